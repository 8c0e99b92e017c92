#pragma once

#include <QStringList>

namespace lexora {

// The program's command line: --help, --version, --stats and --export FILE (answered without a
// display), --database FILE (the history's file), --game ID (a game to start, checked before
// any window) and nothing else of its own. Qt's options
// (-platform, -style, ...) are Qt's business.

// Before the application object exists: answers --help and --version on standard output, and
// --stats and --export from the history; a --game ID that names no game ends here (status 2,
// one line on standard error).
// Returns the exit status when the program should end here, or -1 to go on. Arguments it does
// not know are left alone: they may be Qt's, which only QApplication recognises.
int answerInfoOptions(int argc, char* argv[]);

// Before the application object exists: a -platform option without a name, or naming no
// platform plugin that is installed, would make Qt abort; it is reported on standard error
// instead. Returns the exit status (2) or -1 to go on.
int rejectUnusablePlatform(int argc, char* argv[]);

// After QApplication has taken its own options out of the arguments: anything left over is a
// mistake, reported on standard error. Returns the exit status (2) or -1 to go on.
int rejectUnknownArguments(const QStringList& arguments);

// The file --database names, or empty for the usual place.
QString databaseArgument(const QStringList& arguments);
// The id --game names, or empty.
QString gameIdArgument(const QStringList& arguments);

} // namespace lexora
