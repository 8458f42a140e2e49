/*
 * Builds the two bars laid over the cross-server map and turns their taps into route calls, server
 * requests or events. Each bar wires its children once in bind. The top bar keeps its own toggle
 * state and announces presses through an event, while the bottom bar holds no count itself: it
 * reads the unread number from the chat store whenever the matching event fires. Both ask the view
 * controller on every visit whether to draw.
 */
#include "features/crossbattle/CrossBattleBars.h"

#include <fmt/format.h>

#include "app/events/Chat.h"
#include "app/events/CrossBattle.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "protocol/CrossBattle.h"
#include "routes/Chat.h"
#include "routes/City.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol::CrossBattle;

namespace {

constexpr Vec2 kChatPosition{0, 128};
constexpr int kBarZ = 1;
constexpr int kBadgeMost = 99;
constexpr const char* kLocationOn = "KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_on.png";
constexpr const char* kLocationOff = "KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_off.png";

}  // namespace

namespace cross_battle {

std::string unreadBadge(int count) {
    if (count <= 0) return {};
    // 99 shows as "99" and 100 as "99+", so the formatter only ever gets one or two digits here.
    return count > kBadgeMost ? "99+" : StringUtil::formatIntWithComma(count);
}

// Sends nothing to the server, so a caller that must also quit the battle has to request that
// itself.
void leaveToOuterCity() {
    ViewController::getInstance().removeAllDialogs();
    routes::loadGround(CitySceneType::OutCity);
}

}  // namespace cross_battle

// The top bar

CrossBattleTopBar::CrossBattleTopBar() : GameWidget("KarthaneUI/game_cross_battle_top_bar.json") {}

void CrossBattleTopBar::bind() {
    setZOrder(kBarZ);
    child<Label>("panel_loading/text_current_location");
    onTap("imageview_background/btn_back", cross_battle::leaveToOuterCity);
    toggle_ = child<Button>("panel_loading/btn_toggle_location");
    onTap("panel_loading/btn_toggle_location", [this] {
        // Flipped before the picture is chosen: the first tap turns false into true and shows the
        // "on" picture. The event carries no state.
        locationsShown_ = !locationsShown_;
        toggle_->loadTextures(locationsShown_ ? kLocationOn : kLocationOff, "");
        trigger<LogicTriggerEvent::CrossTopBarPressed>();
    });
}

void CrossBattleTopBar::setDestLocation(int x, int y) {
    setText("panel_loading/text_current_location", fmt::format("({}, {})", x, y));
}

// The bottom bar

CrossBattleBottomBar::CrossBattleBottomBar() : GameWidget("KarthaneUI/game_cross_battle_buttom_bar.json") {}

void CrossBattleBottomBar::bind() {
    setZOrder(kBarZ);
    setTouchEnabled(true);
    setTapListener(cross_battle::leaveToOuterCity);
    onTap("imageview_bg/btn_myinfo", routes::showCrossServerMyInfo);
    onTap("imageview_bg/btn_report", routes::showCrossBattleReports);
    onTap("imageview_bg/btn_tactic", routes::showCrossServerTactics);
    // The shop of the battle and its ranks are not open on this map.
    child("imageview_bg/btn_item");
    child("imageview_bg/btn_rank");
    // Leaving is passed as the request's callback, not run at the tap as the top bar's back button
    // does.
    onTap("imageview_bg/btn_goout", [this] { request(ExitBattleRequest{}, [] { cross_battle::leaveToOuterCity(); }); });
    onTap("pnl_troop_0", [] {
        // Read at the tap, not at binding, so the troop is stationed from the city that is current
        // then.
        const CityStore& data = cityStore();
        routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
    });
    onTap("pnl_troop_1", [] { sendRequest(GetAllTroopQueueRequest{}); });
    child("imageview_bg/btn_report/img_new_back/lbl_new");
    if (GameWidget* rows = routes::createCrossTroopProgressPanel()) child("pnl_progress")->addChild(rows);
    if (GameWidget* chat = routes::createCrossServerChatBar()) {
        chat->setPosition(kChatPosition);
        addChild(chat);
    }
    listen<LogicTriggerEvent::UnreadCrossReportsChanged>([this] { refreshReportBadge(); });
    // The event reports only later changes, so a count already in the store needs this first
    // refresh.
    refreshReportBadge();
}

void CrossBattleBottomBar::prepareShow() {
    sendRequest(GetUnreadCountRequest{});
}

void CrossBattleBottomBar::refreshReportBadge() {
    const std::string badge = cross_battle::unreadBadge(chatStore().unreadCrossBattleCount);
    // An empty badge text doubles as the signal to hide the picture behind it.
    setShown("imageview_bg/btn_report/img_new_back", !badge.empty());
    setText("imageview_bg/btn_report/img_new_back/lbl_new", badge);
}

void CrossBattleTopBar::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Skipping the base call leaves out the drawing for this pass only; the widget's own shown
    // state stays untouched.
    if (!ViewController::getInstance().isHidden(*this)) GameWidget::visit(renderer, parentToWorld);
}

void CrossBattleBottomBar::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!ViewController::getInstance().isHidden(*this)) GameWidget::visit(renderer, parentToWorld);
}
