#pragma once

#include "history/statistics.h"

#include <QString>

#include <vector>

namespace lexora {

class History;

// The figures of a history as text: overall, the daily games, then each family, kind, length
// and board that has games. `today` ("YYYY-MM-DD") for the current daily streak.
QString statisticsText(const std::vector<GameSummary>& games, const QString& today);
QString statisticsText(const StatisticsSheet& sheet);

// Writes every stored game to `file`: JSON when its name ends in .json, CSV otherwise.
// Written whole or not at all. Returns an empty string, or why it failed.
QString exportHistory(const History& history, const QString& file);

// lexora --stats / --export FILE, with --database FILE or the usual history: prints the
// figures on standard output, writes the export. No display is needed. Returns the exit
// status: 0, or 1 with the reason on standard error.
int runHistoryCommands(bool stats, const QString& exportFile, const QString& database);

} // namespace lexora
