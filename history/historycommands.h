#pragma once

#include "history/statistics.h"

#include <QString>

#include <vector>

namespace lexora {

// The figures of a history as text: overall, the daily games, then each family, kind, length
// and board that has games. `today` ("YYYY-MM-DD") for the current daily streak.
QString statisticsText(const std::vector<GameSummary>& games, const QString& today);
QString statisticsText(const StatisticsSheet& sheet);

} // namespace lexora
