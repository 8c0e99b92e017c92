#include "app/commandline.h"

#include "game/gameid.h"
#include "history/historycommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstdio>
#include <cstring>

namespace lexora {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption stats;
    QCommandLineOption exportTo;
    QCommandLineOption database;
    QCommandLineOption game;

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
                   QStringLiteral("FILE")),
          game(QStringLiteral("game"),
               QStringLiteral("Start the game ID names (a game id from a board, the statistics "
                              "or a friend) as soon as the window is up."),
               QStringLiteral("ID")) {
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
        parser.addOption(game);
    }
};

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

// The platform names (plugin keys) the plugins in these folders provide. Only each plugin's
// metadata is read; no plugin is loaded.
QStringList platformKeys(const QStringList& folders) {
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto key : meta.value(QStringLiteral("MetaData"))
                                      .toObject()
                                      .value(QStringLiteral("Keys"))
                                      .toArray())
                keys << key.toString().toLower();
        }
    }
    return keys;
}

int usageError(const QString& message) {
    print(stderr, QStringLiteral("lexora: %1\nTry 'lexora --help'.\n").arg(message));
    return 2;
}

} // namespace

int rejectUnusablePlatform(int argc, char* argv[]) {
    const char* asked = nullptr;
    QStringList folders;
    for (int i = 1; i < argc; ++i) {
        const bool platform =
            std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
        const bool pluginPath = std::strcmp(argv[i], "-platformpluginpath") == 0 ||
                                std::strcmp(argv[i], "--platformpluginpath") == 0;
        if (!platform && !pluginPath) continue;
        if (i + 1 >= argc || argv[i + 1][0] == '\0')
            return usageError(
                QStringLiteral("option '%1' needs a value").arg(QString::fromLocal8Bit(argv[i])));
        if (platform)
            asked = argv[i + 1];
        else
            folders << QString::fromLocal8Bit(argv[i + 1]);
        ++i;
    }
    if (!asked) return -1;
    // Where Qt looks for platform plugins.
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    folders.removeAll(QString());
    const QStringList keys = platformKeys(folders);
    // NAME, NAME:OPTIONS, or a list of them to try in turn separated by ';'.
    const QString value = QString::fromLocal8Bit(asked);
    for (const QString& choice : value.split(u';', Qt::SkipEmptyParts))
        if (keys.contains(choice.section(u':', 0, 0).trimmed().toLower())) return -1;
    QStringList known = keys;
    known.removeDuplicates();
    known.sort();
    return usageError(QStringLiteral("no platform '%1' (installed: %2)")
                          .arg(value, known.isEmpty() ? QStringLiteral("none")
                                                      : known.join(QStringLiteral(", "))));
}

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
    if (p.parser.isSet(p.game)) {
        // A game id is read before any window: a wrong one ends the program here.
        const QString id = p.parser.value(p.game);
        const DecodedGameId decoded = decodeGameId(id.trimmed().toStdString());
        if (!decoded.identity) {
            print(stderr, QStringLiteral("lexora: --game %1: %2\n")
                              .arg(id, QString::fromStdString(decoded.problem)));
            return 2;
        }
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

namespace lexora {

QString gameIdArgument(const QStringList& arguments) {
    Parser p;
    p.parser.parse(arguments);
    return p.parser.value(p.game);
}

} // namespace lexora
