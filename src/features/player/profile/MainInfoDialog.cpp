/*
 * Fills the player's profile dialog: a header over an area that holds one tab panel at a time. The
 * header reads playerStore() and allianceStore() when shown, then follows the face and rename
 * events and a one-second timer. switchPanel() discards the old panel and creates the next one, so
 * a numbers panel starts from default fields and sends its server requests again each time. That
 * panel takes its protection state from profile::stateView() and keeps the end time in endsAt_,
 * which its own timer turns into a countdown.
 */
#include "features/player/profile/MainInfoDialog.h"

#include "app/events/Player.h"
#include "data/GoodsIds.h"
#include "data/VipUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "protocol/Buffer.h"
#include "protocol/Goods.h"
#include "protocol/User.h"
#include "routes/CityAdmin.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr auto kBack = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr float kHeight = 1060;
constexpr int kVacationGid = 150;
constexpr auto kTabSelected = "KarthaneUI/common_ui/common_dialog_tab2_btn_select.png";
constexpr auto kTabNormal = "KarthaneUI/common_ui/common_dialog_tab2_btn_normal.png";
constexpr Color3 kTabSelectedTitle{255, 255, 255};
constexpr Color3 kTabNormalTitle{200, 97, 10};
constexpr Color3 kVipRunning{54, 255, 0};
constexpr Color3 kVipOff{128, 128, 128};
constexpr auto kUserTab = "img_button_back/btn_userinfo";
constexpr auto kVipTab = "img_button_back/btn_vip";
constexpr auto kVipTime = "vip_ui_unactive_back/lbl_time";
constexpr auto kVipLevel = "vip_ui_back/img_vip_level";
constexpr auto kTimeLeft = "text_state_left_time";

// Server time in whole seconds, the unit in which endsAt_ and vipEndTime are compared with it.
std::int64_t now() {
    return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

}  // namespace

MainInfoUserInfoPanel::MainInfoUserInfoPanel() : GameWidget("KarthaneUI/game_main_ui_user_info_panel.json") {}

void MainInfoUserInfoPanel::bind() {
    for (const char* name :
         {"text_hero_count", "text_rank", "text_prestigerank", "text_prestige", "text_city_count", "text_power",
          "text_kill", "text_state", kTimeLeft, "img_vacation_back/lbl_name", "img_vacation_back/lbl_des"}) {
        child<Label>(name);
    }
    onTap("btn_nowar", routes::showChooseNoWarItem);
    // help_ is read at the tap, so the warning matches the state shown last; the cast passes the
    // page number, for example 2 for StateHelp::Protect.
    onTap("btn_protect_warning", [this] {
        routes::showCityStateWarning(static_cast<int>(help_), child("btn_protect_warning")->convertToWorldSpace({}));
    });
    // Until the goods reply has arrived, vacation_ is still the default record, and that is what a
    // tap hands on.
    onTap("img_vacation_back/btn_check", [this] { routes::showVacation(vacation_); });
    listen<LogicTriggerEvent::UserStateChanged>([this] { prepareShowState(); });
    schedule("second", 1, [this](float) { tick(); });
}

// Store values appear at once, while power, kills and the vacation item are filled in by two
// independent replies that may arrive in either order. A rank of 0 is shown as "--" instead of a
// number.
void MainInfoUserInfoPanel::prepareShow() {
    const MemUser& user = playerStore().user;
    setText("text_hero_count", StringUtil::formatIntWithComma(playerStore().totalHeroCount));
    setText("text_rank", user.rank == 0 ? "--" : StringUtil::formatIntWithComma(user.rank));
    setText("text_prestigerank", StringUtil::getRankTypeString(user.nobility));
    setText("text_prestige", StringUtil::formatIntWithComma(user.prestige));
    setText("text_city_count", StringUtil::formatIntWithComma(playerStore().cityList.size()));
    request(VTProtocol::User::GetUserRankValueRequest{},
            [this](const VTProtocol::User::GetUserRankValueRespons& reply) {
                setText("text_power", StringUtil::formatIntWithComma(reply.soldierRankValue));
                setText("text_kill", StringUtil::formatIntWithComma(reply.pvpKillRankValue));
            });
    request(VTProtocol::Goods::GetGoodsByGidsRequest{.gids = {kVacationGid}},
            [this](const VTProtocol::Goods::GetGoodsByGidsRespons& reply) {
                // An empty list leaves vacation_ and its two labels as they were; front() must not
                // be called on it.
                if (reply.goodsList.empty()) return;
                vacation_ = reply.goodsList.front();
                setText("img_vacation_back/lbl_name", vacation_.name);
                setText("img_vacation_back/lbl_des", vacation_.description);
            });
    prepareShowState();
}

// Runs on first show and again on each state event. A state that stateView() does not know returns
// early and leaves the previous label, help page and countdown in place.
void MainInfoUserInfoPanel::prepareShowState() {
    const auto view = profile::stateView(playerStore().user.state, playerStore().user.regtime);
    if (!view) return;
    setText("text_state", tr(view->label));
    help_ = view->help;
    setUsable("btn_nowar", view->shieldUsable);
    // A missing end leaves endsAt_ and the label alone, whereas 0 is a real value that stops the
    // countdown and shows "--". Any later end gets its text from the next tick().
    if (view->endsAt) {
        endsAt_ = *view->endsAt;
        if (endsAt_ == 0) setText(kTimeLeft, "--");
    }
    // For a running shield the view gives 0, so "--" stands until the reply brings the end time. A
    // reply without a buffer keeps it that way.
    if (!view->asksForShield) return;
    request(VTProtocol::Buffer::GetMianzhanpaiBufferRequest{},
            [this](const VTProtocol::Buffer::GetMianzhanpaiBufferResponse& reply) {
                if (reply.mianzhanBuffer) endsAt_ = reply.mianzhanBuffer->endtime;
            });
}

// Writes the label only while at least one second remains: with endsAt_ at 1000 and a clock of 940
// it shows 60 seconds, and from 1000 on it writes nothing. The test for a positive endsAt_ keeps
// the "--" set by prepareShowState() from being overwritten.
void MainInfoUserInfoPanel::tick() {
    const std::int64_t left = endsAt_ - now();
    if (endsAt_ > 0 && left >= 1) setText(kTimeLeft, TimeUtil::getDurationFullStringSeconds(left));
}

MainInfoDialog::MainInfoDialog()
    : BaseDialog(DialogType::MainInfoDialog, "KarthaneUI/game_main_ui_info_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void MainInfoDialog::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight(kBack, kHeight), -1);
    // The layout's own title bar, below the city's top bar: a second one made here would take its taps nowhere.
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("main_info_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    for (const char* name : {"imageview_name_bg/text_user_name", "lbl_uuid", "text_union_name", kVipTime}) {
        child<Label>(name);
    }
    child("pnl_content");
    child(kVipLevel);
    onTap("pnl_avator", [] { routes::showChangeAvatar(playerStore().user.face); });
    // Tapping the open tab does nothing, which avoids rebuilding the panel and repeating its
    // requests.
    onTap(kUserTab, [this] {
        if (tab_ != UserInfo) switchPanel(UserInfo);
    });
    onTap(kVipTab, [this] { tapVip(true); });
    onTap("btn_change_name", [] { routes::showChangeUserName(playerStore().userRenamed); });
    onTap("btn_activate", [this] { tapVip(false); });
    // The lock is drawn from vipUI as it stands at binding, while tapVip() reads the value again
    // at each tap.
    setShown("img_button_back/btn_vip/img_lock", playerStore().vipUI == 0);
    listen<LogicTriggerEvent::UserFaceChanged>(
        [this](int face) { ResourceUtil::setUserFacePanel(childByPath("pnl_avator"), face); });
    listen<LogicTriggerEvent::UserRenamed>(
        [this] { setText("imageview_name_bg/text_user_name", playerStore().user.name); });
    schedule("second", 1, [this](float) { updatePerSecond(); });
}

// Calls switchPanel() directly because tab_ already starts as UserInfo: going through the tab's
// tap check would leave the content area without a panel.
void MainInfoDialog::prepareShow() {
    setText("imageview_name_bg/text_user_name", playerStore().user.name);
    setText("text_union_name", profile::allianceLine(allianceStore().unionInfo.tag, allianceStore().unionInfo.name));
    ResourceUtil::setUserFacePanel(childByPath("pnl_avator"), playerStore().user.face);
    setText("lbl_uuid", "UID: " + playerStore().gameUUID);
    setImage(kVipLevel, VipUtil::getBigVipLevelImage(playerStore().vipLevel));
    updatePerSecond();
    switchPanel(UserInfo);
}

void MainInfoDialog::switchPanel(int index) {
    tab_ = index;
    if (index != UserInfo && index != Vip) return;
    const bool user = index == UserInfo;
    showTab(kUserTab, user);
    showTab(kVipTab, !user);
    // The old panel is detached and panel_ cleared before the new one is made. Creation can yield
    // null on both branches, and getCurrentPanel() then returns null, not a removed widget.
    if (panel_) panel_->removeFromParent();
    panel_ = nullptr;
    if (user) {
        // The local pointer keeps the concrete type, since panel_ is a plain Widget and has no
        // prepareShow().
        auto* panel = engine::create<MainInfoUserInfoPanel>();
        if (!panel) return;
        panel_ = panel;
        child("pnl_content")->addChild(panel);
        panel->prepareShow();
        return;
    }
    panel_ = routes::createVipPanel();
    if (panel_) child("pnl_content")->addChild(panel_);
}

void MainInfoDialog::showTab(const char* path, bool selected) {
    child<Button>(path)->loadTextureNormal(selected ? kTabSelected : kTabNormal);
    setTextColor(path, selected ? kTabSelectedTitle : kTabNormalTitle);
}

// Shared by the VIP tab (true) and the activate button (false). With vipUI at 0 both end in the
// toast; otherwise the button opens the VIP items and the tab switches panels unless it is already
// open.
void MainInfoDialog::tapVip(bool tab) {
    if (playerStore().vipUI == 0) return showToast(ToastType::Fail, tr("toast_message_goal_not_functional"));
    if (!tab) return routes::showBuyVipItems();
    if (tab_ != Vip) switchPanel(Vip);
}

// An end of 5000 at time 4990 gives 10 seconds in the running colour; at 5000 vipTimeLeft()
// returns none and the grey text replaces it. The level image is set here too, so a changed
// vipLevel shows within a second without an event.
void MainInfoDialog::updatePerSecond() {
    const auto left = profile::vipTimeLeft(playerStore().vipEndTime, now());
    setTextColor(kVipTime, left ? kVipRunning : kVipOff);
    setText(kVipTime, left ? TimeUtil::getDurationStringSeconds(*left) : tr("recruit_hero_skill_icon_no_equip"));
    setImage(kVipLevel, VipUtil::getBigVipLevelImage(playerStore().vipLevel));
}
