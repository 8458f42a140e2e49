#pragma once

/// The localised title for a report's kind (its "title"), or "Unknown".

#include <string>

std::string getReportTitle(int kind);
std::string getCrossBattleReportTitle(int kind);
