#pragma once

/// The ways into the screens of events, tasks and rewards.
namespace routes {

/// If the anniversary's hero sale is open, it shows that hero as bought.
void refreshOneYearSaleHero(int heroId);

// From the main screen's bars
void showTasks();
void showTaskDetail(int taskId);
void showEvents();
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

}  // namespace routes
