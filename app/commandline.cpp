#include "app/commandline.h"

#include "history/historycommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace lexora {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption stats;
    QCommandLineOption exportTo;
    QCommandLineOption database;

    Parser()
        : help({QStringLiteral("h"), QStringLiteral("help")},
               QStringLiteral("Show these options and exit.")),
          version({QStringLiteral("v"), QStringLiteral("version")},
                  QStringLiteral("Show the version and exit.")),
          stats(QStringLiteral("stats"),
                QStringLiteral("Print the statistics of the games played and exit.")),
          exportTo(QStringLiteral("export"),
                   QStringLiteral("Write every game played to FILE (JSON if it ends in .json, "
                                  "else CSV) and exit."),
                   QStringLiteral("FILE")),
          database(QStringLiteral("database"),
                   QStringLiteral("Keep the history of games in FILE instead of the usual "
                                  "place."),
                   QStringLiteral("FILE")) {
        parser.setApplicationDescription(
            QStringLiteral("Lexora: find the hidden word by typing trial lines. Every checked "
                           "character turns green (right place), red (elsewhere in the "
                           "answer) or grey (absent).\nQt's own options, such as -platform "
                           "NAME, are accepted too."));
        // Qt's options are single-dash words (-platform, -reverse): read them as words, never
        // as bundles of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(stats);
        parser.addOption(exportTo);
        parser.addOption(database);
    }
};

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

} // namespace

int answerInfoOptions(int argc, char* argv[]) {
    if (argc <= 1) return -1; // the usual start pays nothing
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    Parser p;
    p.parser.parse(QCoreApplication::arguments()); // unknown ones may be Qt's: judged later
    if (p.parser.isSet(p.help)) {
        print(stdout, p.parser.helpText());
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        print(stdout, QStringLiteral("lexora " LEXORA_VERSION "\n"));
        return 0;
    }
    if (p.parser.isSet(p.stats) || p.parser.isSet(p.exportTo)) {
        // The history lives in the window's data folder, which its name decides.
        QCoreApplication::setApplicationName(QStringLiteral("Lexora"));
        return runHistoryCommands(p.parser.isSet(p.stats), p.parser.value(p.exportTo),
                                  p.parser.value(p.database));
    }
    return -1;
}

int rejectUnknownArguments(const QStringList& arguments) {
    if (arguments.size() <= 1) return -1;
    Parser p;
    if (!p.parser.parse(arguments)) {
        print(stderr,
              QStringLiteral("lexora: %1\nTry 'lexora --help'.\n").arg(p.parser.errorText()));
        return 2;
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("lexora: unexpected argument '%1'\nTry 'lexora --help'.\n")
                          .arg(p.parser.positionalArguments().constFirst()));
        return 2;
    }
    return -1;
}

QString databaseArgument(const QStringList& arguments) {
    Parser p;
    p.parser.parse(arguments);
    return p.parser.value(p.database);
}

} // namespace lexora
