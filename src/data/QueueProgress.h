#pragma once

/// The rules that every row of a running queue shares, whichever screen shows it: how far the queue has come, and
/// whether its button asks the alliance for help or speeds it up. Times are server seconds.

#include <cstdint>

/// Alliance help can be asked only for a queue that has this much time left.
inline constexpr std::int64_t kUnionHelpSeconds = 180;

/// How far a queue has come, in percent: 100 at its end, below 0 while the end lies beyond `span`. A span of 0 or less
/// counts as one second, so that a queue whose start is its planned end is simply done.
double progressPercent(double remaining, double span);

/// Whether a queue's button offers alliance help rather than a speed-up: the player is in an alliance, has not asked
/// for this queue yet, and it has at least `kUnionHelpSeconds` left.
bool offersUnionHelp(std::int64_t end, std::int64_t now, int unionId, int helpId);
