/*
 * Builds the main menu's grid and carries out what its buttons do. The menu rules supply the
 * kinds, places, icons and label keys, while the dialog makes the widgets and lays separators
 * beneath them. Every item runs its own timer, which reads the player's and the alliance's stores
 * again, so no event is needed to keep a badge up to date. A tap hides the menu first and then
 * goes by the button's kind to a window, a toast or a page outside the game.
 */
#include "features/player/menu/MainBottomBarDialog.h"

#include "app/settings/Settings.h"
#include "data/UnionUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "platform/SupportPlatform.h"
#include "routes/Alliance.h"
#include "routes/Chat.h"
#include "routes/CityAdmin.h"
#include "routes/CrossBattle.h"
#include "routes/Events.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/Player.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/SpecialUIUtil.h"

using namespace engine;

namespace {

using enum MainBottomButtonType;

constexpr float kBadgeInterval = 0.5f;
constexpr auto kSeparator = "KarthaneUI/main_ui/main_ui_bottom_dialog_sep.png";
constexpr Size kSeparatorSize{676, 30};
// The recruiting window is told whether the hotel is still at or below this level: level 4 passes
// true, level 5 false.
constexpr int kLastLockedHotelLevel = 4;
constexpr auto kSocialPage = "https://valtorre.example/community";

// Both the stored setting and the check for this menu must agree; the check isn't made while the
// setting is below 1.
bool isFestive() {
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial("mainbottombarutil");
}

// The end time is exclusive: in the very second of maxGiftTime the gifts no longer count.
bool giftsWait() {
    return playerStore().user.unionId > 0 && allianceStore().giftCount > 0 &&
           serverSeconds() < allianceStore().maxGiftTime;
}

void clearDialogs() {
    ViewController::getInstance().removeAllDialogs();
}

/// Opens the window of a building the player must have built; once open, it stays as it is.
void openBuildingOf(BuildingKind kind, DialogKind open, const char* missing, void (*show)(const MemBuilding&)) {
    // The order matters. A building that is missing or still at level 0 ends in a toast with the
    // open dialogs untouched, and a window already open returns before clearDialogs() could take
    // it away.
    const MemBuilding* building = cityStore().getFirstBuildingInCity(kind);
    if (!building || building->level < 1) return showToast(ToastType::Fail, tr(missing));
    if (ViewController::getInstance().getDialog(open)) return;
    clearDialogs();
    show(*building);
}

// Three ways in: a member sees his alliance, a player who once had one goes to the join window,
// and one who never had any sees the benefits first.
void openAlliance() {
    clearDialogs();
    if (playerStore().user.unionId > 0) {
        routes::showUnion();
    } else if (playerStore().hasUnionOnce) {
        routes::showUnionJoin();
    } else {
        routes::showUnionBenefit();
    }
}

/// What a button does once the menu has gone.
void act(MainBottomButtonType type) {
    // The dialogs go before the route runs; cleared afterwards, the new window would go with them.
    const auto cleared = [](void (*show)()) {
        clearDialogs();
        show();
    };
    switch (type) {
        case Goods: guideSignal("touch_btm_good_button"); return cleared(routes::showGoods);
        case Alliance: return openAlliance();
        case Mail: guideSignal("touch_btm_mail_button"); return cleared(routes::showMail);
        case Hotel:
            return openBuildingOf(BuildingKind::Hotel, DialogType::HotelDialog, "bottom_toast_no_publichouse",
                                  [](const MemBuilding& hotel) {
                                      routes::showHotelRecruiting(hotel.id, hotel.level <= kLastLockedHotelLevel);
                                  });
        case BlackSmith:
            clearDialogs();
            return openBuildingOf(BuildingKind::BlackSmith, DialogType::BlackSmithDialog, "bottom_toast_no_blacksmith",
                                  [](const MemBuilding& smithy) { routes::showBlacksmithCraft(smithy.id); });
        case Tasks: return cleared(routes::showTasks);
        case Targets: return cleared(routes::showTargets);
        case Workshop:
            return openBuildingOf(BuildingKind::WarHouse, DialogType::WorkShopDialog, "bottom_toast_no_workshop",
                                  [](const MemBuilding& workshop) { routes::showWorkshopBooks(workshop.id); });
        case Exchange: return cleared(routes::showExchange);
        case Ranks: return cleared(routes::showRank);
        case CrossServer: return cleared(routes::showCrossServerEntry);
        case FoodUse: return cleared(routes::showFoodUse);
        case InviteFriends: return cleared(routes::showInviteFriends);
        case GiftCode: return cleared(routes::showGiftCode);
        case Friends: return cleared(routes::showFriends);
        // The page opens in the browser, so the game's dialogs are left as they are.
        case SocialPage: return SupportPlatform::openLinkInBrowser(kSocialPage);
        case Forum: return SupportPlatform::openForum();
        case Help: return cleared(routes::showHelp);
        case Settings: return cleared(routes::showMainSetting);
        case Sign: return cleared(routes::showSign);
        case Lottery: return cleared(routes::showLottery);
        case NewcomerSign: return cleared(routes::showNewcomerSign);
        case Achievements: return;
    }
}

}  // namespace

// The timer starts before prepareShow() has set the kind. Until then type_ is Goods, for which
// refreshView() merely hides the badge.
void MainBottomBarItem::bind() {
    button_ = child<Button>("btn_item");
    onTap("btn_item", [this] { onTouch(); });
    schedule("badge", kBadgeInterval, [this](float) { refreshView(); });
}

void MainBottomBarItem::prepareShow(MainBottomButtonType type) {
    // Set first, because loadIcon() and refreshView() both go by type_.
    type_ = type;
    loadIcon();
    const std::string label = menu::labelKeyOf(type);
    // Named after its feature, so that a driver finds it.
    setName(label);
    setText("lbl_name", label.empty() ? "" : tr(label));
    setShown("btn_item/img_new_back", false);
    refreshView();
}

void MainBottomBarItem::loadIcon() {
    const std::string icon = menu::iconOf(
        type_, {.festive = isFestive(), .giftsWait = giftsWait(), .turnTableType = playerStore().turnTableType});
    // An unknown kind has no icon and keeps the picture it has.
    if (!icon.empty()) button_->loadTextures(icon, "");
}

// Runs at every tick. A kind without a counter leaves `badge` empty, which hides the badge's back;
// a count of zero does the same through badgeText().
void MainBottomBarItem::refreshView() {
    std::optional<std::string> badge;
    switch (type_) {
        case Alliance:
            // Gifts may come or run out while the menu is open, and the icon tells of them, so it
            // is loaded again here. Other kinds get theirs once, in prepareShow().
            loadIcon();
            badge = menu::badgeText(UnionUtil::waitingCount({.inUnion = allianceStore().unionInfo.id > 0,
                                                             .unionPos = playerStore().user.unionPos,
                                                             .applyMemberCount = allianceStore().applyMemberCount,
                                                             .applyRelationCount = allianceStore().applyRelationCount,
                                                             .unionInvitedCount = allianceStore().unionInvitedCount}));
            break;
        case Mail: badge = menu::badgeText(playerStore().unreadMailCount + playerStore().unreadReportCount); break;
        case Tasks: badge = menu::badgeText(playerStore().taskCompleteCount); break;
        default: break;
    }
    setShown("btn_item/img_new_back", badge.has_value());
    if (badge) setText("btn_item/img_new_back/lbl_new", *badge);
}

void MainBottomBarItem::onTouch() {
    // Copied before the menu is hidden, since hiding may take this item with it. After that call
    // nothing here touches the item: act() is a free function and gets the copy.
    const MainBottomButtonType type = type_;
    ViewController::getInstance().hideDialog(DialogType::MainBottomBarDialog);
    act(type);
}

MainBottomBarDialog::MainBottomBarDialog()
    : BaseDialog(DialogType::MainBottomBarDialog, "KarthaneUI/game_main_ui_bottom_dialog.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void MainBottomBarDialog::bind() {
    closeOn("img_back/btn_close");
    closeOn("pnl_back");
    grid_ = child<ScrollView>("img_back/scr_back");
}

// Adds to the grid and to items_ without emptying either, so it is meant to run once for a dialog.
// It needs grid_, which bind() sets.
void MainBottomBarDialog::prepareShow() {
    const NewComerSignInfo& sign = playerStore().newComerSignInfo;
    const std::vector<MainBottomButtonType> buttons =
        menu::menuButtons(sign.signCount, sign.maxSignCount, playerStore().giftCodeSwitch != 0);
    const int count = static_cast<int>(buttons.size());
    // Comes before the placing, as places are counted from the container's bottom and so depend on
    // its height. With 18 buttons there are four rows and a height of at least 524.
    const float height = menu::gridHeight(count, grid_->size().height);
    grid_->setInnerSize({grid_->size().width, height});
    for (int i = 0; i < count; ++i) {
        auto* item = create<MainBottomBarItem>();
        // Stops at the first item that can't be made, so items_ stays in the grid's order without
        // a gap.
        if (!item) return;
        item->prepareShow(buttons[static_cast<std::size_t>(i)]);
        // buttonPosition() gives the bottom-left corner, so the anchor must lie there too.
        item->setAnchorPoint({0, 0});
        item->setPosition(menu::buttonPosition(i, height, item->size()));
        grid_->addChild(item, 1);
        items_.push_back(item);
    }
    for (const float bottom : menu::separatorBottoms(count, height)) {
        auto* line = create<ImageView>(kSeparator);
        if (!line) continue;
        line->setSize(kSeparatorSize);
        line->setAnchorPoint({0, 0});
        line->setPosition({0, bottom});
        // Order 0 keeps the lines under the buttons, which were added with order 1.
        grid_->addChild(line, 0);
    }
}
