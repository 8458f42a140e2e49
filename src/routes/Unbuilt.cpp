// The routes into features that the game does not have yet. A feature that arrives takes its lines out of this file.

#include <string_view>

#include <spdlog/spdlog.h>

#include "routes/Alliance.h"
#include "routes/Chat.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/CrossBattle.h"
#include "routes/Events.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "routes/Hud.h"
#include "routes/Login.h"
#include "routes/Player.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "routes/Toast.h"
#include "routes/Troops.h"
#include "routes/World.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

[[maybe_unused]] void unavailable(std::string_view route) {
    spdlog::info("No screen behind the route {}", route);
    showToast(ToastType::Alert, tr("screen_not_available"));
}

}  // namespace

// clang-format off
// A screen's route calls `unavailable(__func__)`. One that would only refresh an open screen has an empty body, and so
// has one that the game opens unasked, since only a player's tap may lead to the notice.
void routes::showPeaceShield(int) { unavailable(__func__); }
void routes::showChooseNoWarItem() { unavailable(__func__); }
void routes::showVacation(const MemGood&) { unavailable(__func__); }
void routes::showChangeAvatar(int) { unavailable(__func__); }
void routes::showSharePacket(const MemGood&) { unavailable(__func__); }
void routes::shareReport(int, const std::string&) { unavailable(__func__); }
void routes::showSendFlowers(const MemGood&) { unavailable(__func__); }
void routes::shareEquipment(int, const std::string&) { unavailable(__func__); }
void routes::showDonationRefresh() { unavailable(__func__); }
void routes::showArtifactDetail(int, engine::Vec2) { unavailable(__func__); }

// The main screen's bars lead to these.
void routes::showNobility() { unavailable(__func__); }
void routes::showGiftCode() { unavailable(__func__); }
void routes::showEventSchedule() { unavailable(__func__); }
void routes::showSign() { unavailable(__func__); }
void routes::showNewcomerSign() { unavailable(__func__); }
void routes::showOnlineReward() { unavailable(__func__); }
void routes::showLottery() { unavailable(__func__); }
void routes::showTargets() { unavailable(__func__); }
void routes::showAnniversary() { unavailable(__func__); }
void routes::showBossEvent() { unavailable(__func__); }
void routes::showArtifactEvent() { unavailable(__func__); }
void routes::showInviteFriends() { unavailable(__func__); }
void routes::showExchange() { unavailable(__func__); }
void routes::showPrivateChat(const std::string&) { unavailable(__func__); }
void routes::showUnionShare() { unavailable(__func__); }
void routes::showUnionFlagChooser() { unavailable(__func__); }
void routes::showUnionIntroEditor() { unavailable(__func__); }
void routes::showUnionAnnouncementEditor() { unavailable(__func__); }
void routes::sharePlace(int, const std::string&) { unavailable(__func__); }
void routes::showHeroRankInfo(int, engine::Vec2) { unavailable(__func__); }
void routes::showRecruitHall(int, bool) { unavailable(__func__); }
void routes::showEmptyCityIntroduction(engine::Vec2) { unavailable(__func__); }
