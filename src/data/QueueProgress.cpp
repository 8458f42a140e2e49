/*
 * Holds the arithmetic behind a queue row's bar and its button.
 */
#include "data/QueueProgress.h"

#include <algorithm>

#include "util/Saturate.h"

namespace {

constexpr double kFull = 100;

}  // namespace

double progressPercent(double remaining, double span) {
    // With 30 seconds remaining of 120 this gives 75. The floor of 1 avoids dividing by zero.
    return kFull - remaining * kFull / std::max(span, 1.0);
}

bool offersUnionHelp(std::int64_t end, std::int64_t now, int unionId, int helpId) {
    return difference(end, now) >= kUnionHelpSeconds && unionId >= 1 && helpId == 0;
}
