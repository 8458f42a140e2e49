/// The cross-server battle's tactics, reports, schedule, standing and rankings, which the namespace's table takes in.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

Replies crossStandingReplies();

/// The player's unread reports of the event.
int unreadCrossReports(const Player& player);
/// One of the player's reports of the event as a row of the list shows it; refuses one that he does not have.
Json::Value describeCrossReport(Call& call, int reportId);

}  // namespace sandbox
