#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace lexora {

// The program's command line, read once, before anything else happens: --help, --version,
// --stats, --export FILE [--force] (answered without a display), --database FILE (the
// history's file), --game ID (a game to start as soon as the window is up), and Qt's own
// options (-platform NAME, -style NAME, -reverse, ...), which are handed to Qt untouched.
//
// One answer for every line: a line with any mistake ends with one line on standard error
// naming it and status 2, whatever else it holds; --help and --version answer only a line
// that is otherwise sound. A value that begins with '-' is taken for a forgotten value
// (`--export --stats` is a mistake, not a file named "--stats"); such a value is given as
// `--export=-name` or `--export ./-name`. `--export -` writes to standard output.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool stats = false;
    bool force = false;              // --export may replace an existing file
    std::optional<QString> exportTo; // "-" for standard output
    QString database;                // empty: the usual place
    QString gameId;                  // empty: none
    QStringList qtArguments;         // the program's name and Qt's options, for QApplication
    QString error;                   // the mistake, already safe to print; empty when none

    bool windowed() const { return !help && !version && !stats && !exportTo; }
};

CommandLine parseCommandLine(const QStringList& arguments);

// --help's text.
QString helpText();

// Text that came from outside (an argument, a file name, an id), made safe to print on a
// terminal as the user typed it: printable characters of any script are kept; control
// characters (C0, DEL, C1) become escapes such as \e or \x07, and bytes that are not UTF-8
// become \xNN.
QString escapedForTerminal(const QByteArray& utf8);
QString escapedForTerminal(const QString& text);

// Before the application object exists: a -platform option naming no platform plugin that
// is installed would make Qt abort; it is reported instead. Returns the reason, or empty.
QString unusablePlatform(const QStringList& qtArguments);

} // namespace lexora
