#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

/// The ways into the screens of events, tasks and rewards.
namespace routes {

// From the main screen's bars
void showTasks();
void showTaskDetail(int taskId);
/// The task dialog on its donation tab, offering the refresh that goods pay for.
void showDonationRefresh();
/// The detail of the artifact goods `gid`, growing out of the world point `origin`.
void showArtifactDetail(int gid, engine::Vec2 origin);
void showEvents();
/// The weekly schedule of events.
void showEventSchedule();
void showSign();
void showNewcomerSign();
void showOnlineReward();
void showLottery();
void showTargets();
void showAnniversary();
void showBossEvent();
void showArtifactEvent();
void showInviteFriends();
void showExchange();
/// The gift code to exchange for rewards.
void showGiftCode();

}  // namespace routes
