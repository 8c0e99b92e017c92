/*
 * Reads the program's arguments into a CommandLine and turns text from outside into something that
 * can be printed on a terminal. Qt's own options are passed through in the form they were typed.
 * parseCommandLine walks the arguments once, keeps only the first mistake and stops there; every
 * message it builds goes through quoted, so the text is already escaped when it is printed.
 * unusablePlatform then works on the qtArguments the parser produced, checking a -platform value
 * against the plugin keys found in Qt's plugin folders while no application object exists yet.
 */
#include "app/commandline.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <array>
#include <string_view>

namespace lexora {

namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform), single-dash words that
// Qt also accepts with two dashes. Those that take the next argument as their value:
constexpr std::array<std::string_view, 12> QtOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
// ... and those that stand alone.
constexpr std::array<std::string_view, 5> QtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                  "sync"};

// True when name equals any entry; list is any range of string_views, such as either of the two
// arrays above.
bool among(std::string_view name, auto list) {
    for (const std::string_view n : list)
        if (n == name) return true;
    return false;
}

// Wraps the escaped text in single quotes, so a message still shows where an empty argument, or
// one holding spaces, starts and ends.
QString quoted(const QString& text) {
    return QLatin1Char('\'') + escapedForTerminal(text) + QLatin1Char('\'');
}

} // namespace

// Goes through UTF-8 so that both overloads share one byte-level pass.
QString escapedForTerminal(const QString& text) {
    return escapedForTerminal(text.toUtf8());
}

// Walks the bytes once: a byte below 0x80 is handled on its own, and a byte from 0x80 up starts a
// UTF-8 sequence that is checked as a whole. Reserving the byte count is only a first guess, since
// escapes make the result longer.
QString escapedForTerminal(const QByteArray& utf8) {
    QString out;
    out.reserve(utf8.size());
    const auto hex = [&out](unsigned byte) {
        out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.constData());
    const qsizetype size = utf8.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned c = bytes[i];
        // Below 0x80 a byte is always one character: common controls get short escapes, the other
        // C0 controls and DEL get \xNN, and the rest is copied.
        if (c < 0x80) {
            switch (c) {
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case 0x1b:
                out += QLatin1String("\\e");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            default:
                // For example BEL (0x07) becomes \x07 and DEL becomes \x7f; the width of 2 with
                // '0' fill keeps every hex escape at two digits.
                if (c < 0x20 || c == 0x7f)
                    hex(c);
                else
                    out += QLatin1Char(static_cast<char>(c));
            }
            ++i;
            continue;
        }
        // One UTF-8 sequence, checked whole: its length, its continuation bytes, no overlong
        // form, no surrogate, nothing past U+10FFFF.
        const int length = c >= 0xf0 && c <= 0xf4  ? 4
                           : c >= 0xe0             ? 3
                           : c >= 0xc2 && c < 0xe0 ? 2
                                                   : 0;
        // A sequence cut short by the end of the data is invalid, so a lead byte near the end is
        // escaped and nothing is read past size.
        bool valid = length > 0 && i + length <= size;
        // The lead byte's payload bits are five for a two-byte form, four for three and three for
        // four, and each continuation byte then adds six. For C3 A9, point is 0x03 << 6 | 0x29 =
        // 0xE9, which is kept as é.
        char32_t point = length == 2 ? c & 0x1f : length == 3 ? c & 0x0f : c & 0x07;
        for (int k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xc0) == 0x80;
            point = (point << 6) | (bytes[i + k] & 0x3f);
        }
        // Range checks after decoding: E0 80 80 decodes to 0, below 0x800 and so overlong, and ED
        // A0 80 decodes to 0xD800, a surrogate; both are refused.
        if (valid)
            valid = (length != 3 || (point >= 0x800 && (point < 0xd800 || point > 0xdfff))) &&
                    (length != 4 || (point >= 0x10000 && point <= 0x10ffff));
        // Only the lead byte is escaped and skipped; the bytes after it are examined again one by
        // one, so E0 80 80 prints as \xe0\x80\x80.
        if (!valid) {
            hex(c);
            ++i;
            continue;
        }
        if (point >= 0x80 && point <= 0x9f) // C1 controls (CSI and the like)
            out +=
                QStringLiteral("\\u%1").arg(static_cast<unsigned>(point), 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUtf8(utf8.constData() + i, length);
        i += length;
    }
    return out;
}

// Fills a CommandLine from the raw arguments, the first of which is the program's name. After a
// mistake, error holds the first one found and the other fields may be partly filled, so callers
// must look at error before anything else.
CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Qt always gets a program name as its argv[0], even when the list is empty.
    line.qtArguments << (arguments.isEmpty() ? QStringLiteral("lexora") : arguments.first());
    // Only the first message is kept, so a later failure in the same argument, such as a missing
    // value after a repeated option, does not overwrite it.
    const auto fail = [&line](const QString& message) {
        if (line.error.isEmpty()) line.error = message;
    };
    bool exportGiven = false, databaseGiven = false, gameGiven = false;
    for (qsizetype i = 1; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        // Bare words and a lone '-' are accepted nowhere; the loop ends at the first one.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            fail(QStringLiteral("unexpected argument %1").arg(quoted(argument)));
            break;
        }
        // -name and --name alike; --name=value gives the value in the same argument.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        std::optional<QString> inlineValue;
        // Splits at the first '=', so '--export=a=b.csv' names the file 'a=b.csv'; '--export='
        // gives an empty value, which value() refuses.
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name.truncate(eq);
        }
        // The name as UTF-8 bytes, so that it can be compared with the string_view literals and
        // tables.
        const QByteArray key = name.toUtf8();
        const std::string_view k(key.constData(), static_cast<std::size_t>(key.size()));
        // The option's value: the rest after '=', or the next argument unless that looks like
        // an option (a forgotten value). Only --export takes "-" (standard output).
        const auto value = [&](bool dashAllowed) -> std::optional<QString> {
            QString v;
            if (inlineValue) {
                v = *inlineValue;
            } else if (i + 1 < arguments.size() &&
                       (!arguments[i + 1].startsWith(QLatin1Char('-')) ||
                        (dashAllowed && arguments[i + 1] == QLatin1String("-")))) {
                // Takes the next argument by advancing the loop's own index, so that argument is
                // not read again as an option.
                v = arguments[++i];
            } else {
                fail(QStringLiteral("option %1 needs a value").arg(quoted(argument)));
                return std::nullopt;
            }
            // An empty value is a mistake whether it came after '=' or as an empty next argument.
            if (v.isEmpty()) {
                fail(QStringLiteral("option %1 needs a value").arg(quoted(argument)));
                return std::nullopt;
            }
            return v;
        };
        // Marks an option as seen; the second sighting fails and names the option in its two-dash
        // form, whichever form was typed. The value is still read afterwards, which may take one
        // more argument.
        const auto once = [&](bool& given) {
            if (given)
                fail(QStringLiteral("option %1 is given twice")
                         .arg(quoted(QLatin1String("--") + name)));
            given = true;
        };
        // A flag refuses '=value' but is still set; the error ends the parse anyway.
        const auto flag = [&](bool& set) {
            if (inlineValue) fail(QStringLiteral("option %1 takes no value").arg(quoted(argument)));
            set = true;
        };
        if (k == "h" || k == "help") {
            flag(line.help);
        } else if (k == "v" || k == "version") {
            flag(line.version);
        } else if (k == "stats") {
            flag(line.stats);
        } else if (k == "force") {
            flag(line.force);
        } else if (k == "export") {
            once(exportGiven);
            if (auto v = value(true)) line.exportTo = *v;
        } else if (k == "database") {
            once(databaseGiven);
            if (auto v = value(false)) line.database = *v;
        } else if (k == "game") {
            once(gameGiven);
            if (auto v = value(false)) line.gameId = *v;
        } else if (among(k, QtOptionsWithValue) && !inlineValue) {
            if (auto v = value(false)) line.qtArguments << argument << *v;
        } else if ((among(k, QtFlags) && !inlineValue) || k == "qmljsdebugger") {
            line.qtArguments << argument;
        } else {
            fail(QStringLiteral("unknown option %1").arg(quoted(argument)));
        }
    }
    // Combinations are judged only when every argument was sound, so the mistake reported is
    // always the first one in the line.
    if (line.error.isEmpty()) {
        if (line.force && !line.exportTo)
            fail(QStringLiteral("option '--force' goes only with --export"));
        else if (gameGiven && (line.stats || line.exportTo))
            fail(QStringLiteral("option '--game' starts a game in the window; it does not go "
                                "with --stats or --export"));
    }
    return line;
}

// Fixed text for standard output; nothing in it comes from outside, so it is not escaped.
QString helpText() {
    return QStringLiteral(
        "Usage: lexora [options]\n"
        "Lexora: find the hidden word by typing trial lines. Every checked character turns "
        "green (right place), red (elsewhere in the answer) or grey (absent).\n"
        "\n"
        "Options:\n"
        "  -h, --help        Show these options and exit.\n"
        "  -v, --version     Show the version and exit.\n"
        "  --stats           Print the statistics of the games played and exit.\n"
        "  --export FILE     Write every game played to FILE (JSON if it ends in .json, else\n"
        "                    CSV) and exit; '-' writes CSV to standard output. An existing\n"
        "                    file is left alone unless --force is given.\n"
        "  --force           Let --export replace an existing regular file.\n"
        "  --database FILE   Keep the history of games in FILE instead of the usual place.\n"
        "                    Only a Lexora history (or a file not there yet) is used; any\n"
        "                    other file is refused and left as it is.\n"
        "  --game ID         Start the game ID names (a game id from a board, the statistics\n"
        "                    or a friend) as soon as the window is up.\n"
        "\n"
        "Qt's own options, such as -platform NAME, are accepted too. A mistake anywhere in\n"
        "the line is reported (status 2) before --help or --version is answered.\n");
}

namespace {

// The platform names (plugin keys) the plugins in these folders provide. Only each plugin's
// metadata is read; no plugin is loaded.
QStringList platformKeys(const QStringList& folders) {
    // Keys are lowercased so that the match in unusablePlatform ignores case. A folder that does
    // not exist lists no files and a file that is not a plugin has no metadata, so neither adds a
    // key.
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

} // namespace

// Scans the forwarded Qt arguments from index 1, skipping the program name; the bound i + 1 < size
// makes sure each option read here has a value after it. A later -platform replaces an earlier
// one, while each -platformpluginpath adds a folder.
QString unusablePlatform(const QStringList& qtArguments) {
    QString asked;
    QStringList folders;
    for (qsizetype i = 1; i + 1 < qtArguments.size(); ++i) {
        const QString& a = qtArguments[i];
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform"))
            asked = qtArguments[++i];
        else if (a == QLatin1String("-platformpluginpath") ||
                 a == QLatin1String("--platformpluginpath"))
            folders << qtArguments[++i];
    }
    // Without -platform, Qt picks a platform itself and nothing is checked.
    if (asked.isEmpty()) return {};
    // Where Qt looks for platform plugins.
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    // Drops the empty entry left by an unset QT_QPA_PLATFORM_PLUGIN_PATH, which QDir would read as
    // the current folder.
    folders.removeAll(QString());
    const QStringList keys = platformKeys(folders);
    // NAME, NAME:OPTIONS, or a list of them to try in turn separated by ';'.
    for (const QString& choice : asked.split(u';', Qt::SkipEmptyParts))
        if (keys.contains(choice.section(u':', 0, 0).trimmed().toLower())) return {};
    // Reached only when no choice matched; for 'xcb;wayland:foo' the names tried were 'xcb' and
    // 'wayland'. The report lists each installed key once, sorted, or 'none' when the folders held
    // no plugin.
    QStringList known = keys;
    known.removeDuplicates();
    known.sort();
    return QStringLiteral("no platform %1 (installed: %2)")
        .arg(quoted(asked),
             known.isEmpty() ? QStringLiteral("none") : known.join(QStringLiteral(", ")));
}

} // namespace lexora
