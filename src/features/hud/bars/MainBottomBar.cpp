/*
 * Runs the bar at the foot of the screen: it binds the buttons to routes, switches between the
 * grounds and keeps badges and pictures in step with the stores. Changes arrive in two ways:
 * events refresh the badges, the discount tag and the switch button, while a timer polls what
 * depends on the guide or on the clock. Building the bar only hides the badges, so load must
 * follow to fill them from the stores. Entering the stage makes the bar reachable through OnStage
 * and to the task guide.
 */
#include "features/hud/bars/MainBottomBar.h"

#include <array>

#include "app/events/Alliance.h"
#include "app/events/Chat.h"
#include "app/events/City.h"
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "data/UnionUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "routes/Alliance.h"
#include "routes/Chat.h"
#include "routes/City.h"
#include "routes/Events.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"
#include "ui/layout/UISoundButton.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr const char* kStrip = "imageview_bg/sll_bottom_option/";
constexpr const char* kSwitch = "imageview_switch_bg/btn_switch_scene";
// The names serve for the click sounds and for hiding buttons that are scrolled out of view. Taps
// are bound one by one in bindButtons, so a new button needs an entry there too.
constexpr std::array kStripButtons{"btn_btm_props",     "btn_btm_league", "btn_btm_task",  "btn_btm_mail",
                                   "btn_btm_recruit",   "btn_btm_help",   "btn_btm_rank",  "btn_btm_setting",
                                   "btn_btm_hero_book", "btn_btm_invite", "btn_btm_craft", "btn_btm_exchange"};
constexpr int kHotelLevelOfAllTabs = 5;
constexpr Vec2 kTagPosition{33, 0};
constexpr int kTagZ = 20000;
constexpr Vec2 kArrowPosition{0, 60};
constexpr Vec2 kQueuesPosition{0, 220};
constexpr float kQueuesWidth = 550;
constexpr Vec2 kChatPosition{0, 128};

bool isFestive() {
    return bars::isFestive("mainbottombar");
}

std::string strip(std::string_view button) {
    return std::string(kStrip) + "pnl_options/" + std::string(button);
}

struct GroundLook {
    const char* picture;
    const char* destination;
};

// The picture stands for the ground on show, while the text names the one that a tap leads to:
// InCity is paired with the outer city's text. CrossBattle gives a look with null pointers, which
// refreshChangeButton takes as a sign to change nothing.
GroundLook lookOf(CitySceneType ground) {
    switch (ground) {
        case CitySceneType::InCity: return {"main_ui_bottom_switch_incity.png", "bottom_btn_to_outcity"};
        case CitySceneType::OutCity: return {"main_ui_bottom_switch_outcity.png", "bottom_btn_to_world"};
        case CitySceneType::World: return {"main_ui_bottom_switch_world.png", "bottom_btn_to_incity"};
        case CitySceneType::CrossBattle: break;
    }
    return {};
}

void clearDialogs() {
    ViewController::getInstance().removeAllDialogs();
}

/// A feature's button clears the screen before it opens its dialog.
auto clearing(void (*show)()) {
    // Only the function pointer is captured, by value, so the closure stays valid after this call
    // returns.
    return [show] {
        clearDialogs();
        show();
    };
}

}  // namespace

// The layout is chosen once, here, whereas the pictures ask isFestive again at each refresh.
MainBottomBar::MainBottomBar()
    : GameWidget(isFestive() ? "KarthaneUI/game_main_ui_special_bottom.json" : "KarthaneUI/game_main_ui_bottom.json") {}

void MainBottomBar::bind() {
    switch_ = child<Button>(kSwitch);
    strip_ = child<ScrollView>("imageview_bg/sll_bottom_option");
    strip_->setBounceEnabled(false);
    strip_->setScrollListener([this](ScrollEvent event) {
        if (event == ScrollEvent::Scrolling) checkVisibleButtons();
    });
    for (const char* button : kStripButtons) {
        // A button that is missing or is not a UISoundButton is passed over and keeps whatever
        // sound it has.
        if (auto* sound = child<Button>(strip(button)); auto* clicking = dynamic_cast<UISoundButton*>(sound)) {
            clicking->setClickSound("music/click_bottom.ogg");
        }
    }
    if (auto* more = dynamic_cast<UISoundButton*>(child<Button>("btn_open_dialog"))) {
        more->setClickSound("music/click_bottom.ogg");
    }
    for (const char* badged : {"btn_btm_mail", "btn_btm_task", "btn_btm_league"}) {
        child(strip(badged) + "/img_new_back/lbl_new");
        setShown(strip(badged) + "/img_new_back", false);
    }
    setShown(strip("btn_btm_task") + "/img_new_donation", false);

    auto* tag = require<SkeletonNode>("Animation/biaoqian.json", "Animation/biaoqian.atlas");
    tag->setPosition(kTagPosition);
    tag->setAnimation(0, "animation", true);
    // The tag loops unseen until load or a ShopDiscountChanged event shows it.
    tag->setVisible(false);
    child(strip("btn_btm_props"))->addNode(tag, kTagZ);
    discountTag_ = tag;

    auto* queues = require<MainProgressPanel>();
    queues->setSize({kQueuesWidth, 0});
    queues->setPosition(kQueuesPosition);
    queues->prepareShow();
    addChild(queues);
    if (GameWidget* chat = routes::createMainChatBar()) {
        chat->setPosition(kChatPosition);
        addChild(chat);
    }
    bindButtons();

    // The arrow has to exist before the bar enters the stage, because onEnter hides it without a
    // null check. As a child of the switch button it moves with that button.
    arrow_ = createGuideArrow(0);
    arrow_->setPosition(kArrowPosition);
    switch_->addNode(arrow_);

    listenToAll<UnreadMailsChanged, UnreadReportsChanged>([this] { refreshUnreadCount(); });
    listen<UnionApplicationsChanged>([this] { refreshUnionApplyCount(); });
    listen<ShopDiscountChanged>([this](bool marked) { discountTag_->setVisible(marked); });
    listen<TaskCountsChanged>([this] { refreshTaskCount(); });
    listen<LeavingOutCity>([] { routes::loadGround(CitySceneType::InCity); });
    listen<InCityLoaded>([this] { refreshChangeButton(CitySceneType::InCity); });
    listen<OutCityLoaded>([this] { refreshChangeButton(CitySceneType::OutCity); });
    listen<WorldLoaded>([this] { refreshChangeButton(CitySceneType::World); });

    setZOrder(1);
    schedule("second", 1, [this](float) { updatePerSecond(); });
    // The loaded events tell only of later changes, so the present ground is read once here, with
    // the inner city standing in when there is none.
    refreshChangeButton(routes::currentGround().value_or(CitySceneType::InCity));
    // Run once by hand, so that the league picture and the strip's touch state do not wait for the
    // timer.
    updatePerSecond();
}

void MainBottomBar::bindButtons() {
    onTap(kSwitch, [this] { onSwitch(); });
    onTap(strip("btn_btm_props"), [] {
        guideSignal("touch_btm_good_button");
        clearDialogs();
        routes::showGoods();
    });
    onTap(strip("btn_btm_league"), [] {
        clearDialogs();
        const PlayerStore& data = playerStore();
        // Members go to their union. Others go to the join page if they have ever been in a union,
        // and to the page of benefits if not.
        if (data.user.unionId >= 1) {
            routes::showUnion();
        } else if (data.hasUnionOnce) {
            routes::showUnionJoin();
        } else {
            routes::showUnionBenefit();
        }
    });
    onTap(strip("btn_btm_task"), clearing(routes::showTasks));
    onTap(strip("btn_btm_mail"), [] {
        guideSignal("touch_btm_mail_button");
        clearDialogs();
        routes::showMail();
    });
    onTap(strip("btn_btm_recruit"), [] {
        const MemBuilding* hotel = cityStore().getFirstBuildingInCity(BuildingKind::Hotel);
        // A hotel at level 0 counts as none. The toast comes before the dialogs are cleared, so
        // whatever is open stays open.
        if (!hotel || hotel->level < 1) return showToast(ToastType::Fail, tr("bottom_toast_no_publichouse"));
        // Checked before the clearing, so a hotel dialog that is already open is kept instead of
        // being closed and opened anew.
        if (ViewController::getInstance().getDialog(DialogType::HotelDialog)) return;
        clearDialogs();
        // The last argument is true below level 5: a level 4 hotel passes true, a level 5 hotel
        // false.
        routes::showHotelRecruiting(hotel->id, hotel->level < kHotelLevelOfAllTabs);
    });
    onTap(strip("btn_btm_help"), clearing(routes::showHelp));
    onTap(strip("btn_btm_rank"), clearing(routes::showRank));
    onTap(strip("btn_btm_setting"), clearing(routes::showMainSetting));
    onTap(strip("btn_btm_invite"), clearing(routes::showInviteFriends));
    onTap(strip("btn_btm_hero_book"), [this] {
        openBuildingOf(BuildingKind::WarHouse, DialogType::WorkShopDialog, "bottom_toast_no_workshop",
                       routes::showWorkshopBooks);
    });
    onTap(strip("btn_btm_craft"), [this] {
        openBuildingOf(BuildingKind::BlackSmith, DialogType::BlackSmithDialog, "bottom_toast_no_blacksmith",
                       routes::showBlacksmithCraft);
    });
    onTap(strip("btn_btm_exchange"), clearing(routes::showExchange));
    onTap("btn_open_dialog", routes::showMoreButtons);
}

// The dialogs are cleared before the building is looked up, so they close even when only the toast
// follows. The route is given the id of the first building of that kind.
void MainBottomBar::openBuildingOf(BuildingKind kind, DialogKind open, const char* missing, void (*show)(int)) {
    clearDialogs();
    const MemBuilding* building = cityStore().getFirstBuildingInCity(kind);
    if (!building || building->level < 1) return showToast(ToastType::Fail, tr(missing));
    if (ViewController::getInstance().getDialog(open)) return;
    show(building->id);
}

// Goes round from inner city to outer city to world and back. With no current ground it returns
// before the dialogs are cleared; in CrossBattle they are cleared but no ground is loaded. The
// button's picture is not changed here but when the loaded event of the new ground arrives.
void MainBottomBar::onSwitch() {
    const std::optional<CitySceneType> ground = routes::currentGround();
    if (!ground) return;
    clearDialogs();
    switch (*ground) {
        case CitySceneType::InCity:
            routes::loadGround(CitySceneType::OutCity);
            TaskGuideManager::getInstance().onTouchBtmSwitchButton();
            break;
        case CitySceneType::OutCity:
            routes::loadGround(CitySceneType::World);
            TaskGuideManager::getInstance().onTouchToInnerSwitchButton();
            break;
        case CitySceneType::World:
            routes::loadGround(CitySceneType::InCity);
            TaskGuideManager::getInstance().onTouchToInnerSwitchButton();
            break;
        case CitySceneType::CrossBattle: break;
    }
}

void MainBottomBar::onEnter() {
    GameWidget::onEnter();
    OnStage<MainBottomBar>::enter(*this);
    // The task guide gets the stage lifetime together with the bar, the same lifetime that OnStage
    // watches to forget a bar that has left.
    TaskGuideManager::getInstance().setBtmBar(*this, stageLifetime());
    // The arrow starts hidden on each entry and appears when showArrow is called.
    hideArrow();
}

// The config is not looked at: the arrow sits on the switch button whichever one is passed.
void MainBottomBar::showArrow(const MemTaskGuideConfig&) {
    arrow_->setVisible(true);
}

void MainBottomBar::hideArrow() {
    arrow_->setVisible(false);
}

// Brings the badges and the discount tag up to date with the stores. It needs the widgets that
// bind sets up, and without it they would stay hidden until the next matching event.
void MainBottomBar::load() {
    refreshUnreadCount();
    refreshUnionApplyCount();
    refreshTaskCount();
    discountTag_->setVisible(playerStore().hasNewShopDiscount);
}

void MainBottomBar::scrollViewScrollToLeft() {
    strip_->jumpToLeft();
    // Called directly, so that the buttons' visibility is right even if the jump reports no
    // scrolling.
    checkVisibleButtons();
}

void MainBottomBar::refreshChangeButton(CitySceneType ground) {
    const GroundLook look = lookOf(ground);
    if (!look.picture) return;
    // The festive file name is the plain one with a prefix: main_ui_bottom_switch_world.png
    // becomes special_main_ui_bottom_switch_world.png in the special_ui folder.
    const std::string picture = isFestive() ? std::string("KarthaneUI/special_ui/special_") + look.picture
                                            : std::string("KarthaneUI/main_ui/") + look.picture;
    switch_->loadTextures(picture, picture);
    setText("imageview_switch_bg/lbl_switch", tr(look.destination));
}

void MainBottomBar::refreshUnreadCount() {
    const ChatStore& data = chatStore();
    setBadge("btn_btm_mail", bars::mailBadgeCount(data.unreadMailCount, data.unreadReportCount));
}

void MainBottomBar::refreshTaskCount() {
    const int done = playerStore().taskCompleteCount;
    setBadge("btn_btm_task", bars::isBadgeShown(done) ? std::optional(done) : std::nullopt);
}

void MainBottomBar::refreshUnionApplyCount() {
    const AllianceStore& alliance = allianceStore();
    // The union id comes from the alliance store but the position from the player store, so both
    // must be current when this runs.
    const int count = UnionUtil::waitingCount({.inUnion = alliance.unionInfo.id > 0,
                                               .unionPos = playerStore().user.unionPos,
                                               .applyMemberCount = alliance.applyMemberCount,
                                               .applyRelationCount = alliance.applyRelationCount,
                                               .unionInvitedCount = alliance.unionInvitedCount});
    setBadge("btn_btm_league", count > 0 ? std::optional(count) : std::nullopt);
}

// No count hides the badge and leaves its old text in place, which is harmless as the text is set
// again whenever a count is shown.
void MainBottomBar::setBadge(std::string_view button, std::optional<int> count) {
    const std::string badge = strip(button) + "/img_new_back";
    setShown(badge, count.has_value());
    if (count) setText(badge + "/lbl_new", bars::badgeCountText(*count));
}

// Hides the buttons that lie wholly outside the strip's window, taking a position as the button's
// centre. With a width of 100, a button at x -60 ends at -10 and is hidden, while one at -40 still
// reaches 10 and stays visible.
void MainBottomBar::checkVisibleButtons() {
    const float innerX = strip_->innerOffset().x;
    const float width = strip_->size().width;
    for (const char* name : kStripButtons) {
        // This button's visibility is left alone, wherever the strip is scrolled.
        if (std::string_view(name) == "btn_btm_exchange") continue;
        Widget* button = childByPath(strip(name));
        if (!button) continue;
        const float x = innerX + button->position().x;
        const float half = button->size().width / 2;
        button->setVisible(x + half > 0 && x - half < width);
    }
}

void MainBottomBar::updatePerSecond() {
    const PlayerStore& data = playerStore();
    // Polled, so the strip can be locked or freed up to about a second after the guide starts or
    // ends.
    strip_->setTouchEnabled(!GuideManager::getInstance().isGuideState());
    // Gifts wait only for a union member, with at least one gift and before the latest gift time.
    // That time passes without an event, which is why the picture is judged here every second.
    const bool giftsWait =
        data.user.unionId > 0 && allianceStore().giftCount > 0 && serverSeconds() < allianceStore().maxGiftTime;
    const std::string picture = isFestive() ? (giftsWait ? "KarthaneUI/special_ui/special_main_ui_bottom_union_gift.png"
                                                         : "KarthaneUI/special_ui/special_main_ui_bottom_union.png")
                                            : (giftsWait ? "KarthaneUI/main_ui/main_ui_bottom_union_gift.png"
                                                         : "KarthaneUI/main_ui/main_ui_bottom_union.png");
    if (auto* league = find<Button>(strip("btn_btm_league"))) league->loadTextures(picture, "");
}

// Only the drawing is skipped, for the bar and its children alike; the timer and the listeners are
// not touched here.
void MainBottomBar::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!ViewController::getInstance().isHidden(*this)) GameWidget::visit(renderer, parentToWorld);
}
