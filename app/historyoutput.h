#pragma once

#include "app/commandline.h"

#include <QString>

namespace lexora {

// lexora --stats and --export FILE, with --database FILE or the usual history: prints the
// figures on standard output, writes the export. No display is needed, and the history is
// only read: nothing is created, migrated, moved or written beside it.
//
// The export goes to a regular file, written whole or not at all (a temporary file in the
// same folder, renamed into place), or to standard output with "-". A folder, a pipe, a
// device or a symbolic link is refused, and so is an existing file unless --force is given.
//
// Returns the exit status: 0; 2 when the command line names a file that is refused (a
// --database that is not a Lexora history, an export target of the wrong kind); 1 when the
// history cannot be read or the export cannot be written. The reason is one line on
// standard error.
int runHistoryOutput(const CommandLine& line);

// Why `file` may not be written by --export (with `force`, an existing regular file may be
// replaced), or empty. "-" (standard output) always may.
QString exportTargetRefusal(const QString& file, bool force);

// One CSV field: quoted when it holds a separator, a quote or a line break; a text that a
// spreadsheet would run as a formula (starting with =, +, -, @, a tab or a carriage return)
// is led by an apostrophe so that it stays text.
QString csvField(const QVariant& value);

} // namespace lexora
