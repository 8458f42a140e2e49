/// The cross-server battle's tactics, reports, schedule, standing and rankings, which the namespace's table takes in.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

Replies crossStandingReplies();

/// The player's unread reports of the event.
int unreadCrossReports(const Player& player);
/// The player's score in the event, and his place by it among the ranked players, as his standing and his card show.
int crossScoreOf(Call& call, const Player& player);
int crossRankOf(Call& call, const Player& player);
/// One of the player's reports of the event as a row of the list shows it; refuses one that he does not have.
Json::Value describeCrossReport(Call& call, int reportId);

}  // namespace sandbox
