/*
 * Shows the heroes who have left the player and can be called back or, if captive, negotiated for.
 * The panel asks the server for the list, keeps it sorted and fills the rows from it. A row counts
 * down on its own copy of the hero and sends HeroFleeTimeChanged when the time is over; the panel
 * hears that, as it hears HeroRecalled, and takes the hero out. The rows are rebuilt a frame
 * later, since the sender may be one of them.
 */
#include "features/heroes/Recall.h"

#include <algorithm>

#include "app/events/Heroes.h"
#include "features/heroes/Help.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/TakeIn.h"
#include "protocol/Office.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Office = VTProtocol::Office;

namespace {

constexpr float kCountdownSeconds = 0.3f;
constexpr auto kButtons = "KarthaneUI/common_ui/common_ui_button_scale9_";

}  // namespace

// ---- A hero who left

void RecallHeroItem::bind() {
    face_ = placeFace(*this, "pnl_hero_icon");
    setShown("panel_hero_state/imageview_icon", false);
    onTap("btn_callback", [this] {
        // A captive is seen as his captor shows him.
        if (hero_.state != heroRules::Captive) {
            openDialog<TryRecallHeroDialog>(hero_);
            return;
        }
        const Widget* button = find<Widget>("btn_callback");
        // The rank information opens at the button's centre in world coordinates, or at the origin
        // if there is no button.
        routes::showHeroRankInfo(hero_.hid, button ? button->convertToWorldSpace(button->size().center()) : Vec2{});
    });
    // The elapsed time is not used: update reads the server's clock anew, so late ticks do not
    // make the countdown drift.
    schedule("countdown", kCountdownSeconds, [this](float dt) { update(dt); });
}

void RecallHeroItem::prepareShow(const MemHero& hero) {
    hero_ = hero;
    // A row can be filled again for another hero, whose end would go untold if the mark stayed
    // set.
    told_ = false;
    face_->refresh(hero.face, hero.star);
    setText("label_hero_name", heroRules::nameWithLevel(hero));
    showAttributes(*this, kRowAttributeLabels, hero);
    const bool captive = hero.state == heroRules::Captive;
    setText("panel_hero_state/label_hero_state",
            tr(captive ? "recruithall_recall_hero_txt_captured" : "recruithall_recall_hero_txt_exile"));
    setShown("panel_hero_state/imageview_icon", captive);
    if (auto* button = find<Button>("btn_callback")) {
        button->loadTextureNormal(std::string(kButtons) + (captive ? "blue.png" : "orange.png"));
        button->setTitleText(
            tr(captive ? "recruithall_recall_hero_btn_negotiate" : "recruithall_recall_hero_btn_recall"));
    }
    // Shown under the same conditions under which update writes it.
    setShown("lbl_time", !captive && hero.time > 0);
    // Fills the label at once. For a hero whose time has already passed, this call sends the news
    // too.
    update(0);
}

void RecallHeroItem::update(float) {
    if (hero_.state == heroRules::Captive || hero_.time <= 0) return;
    const std::int64_t left = std::max<std::int64_t>(0, hero_.time - serverSeconds());
    // The label is written before the news goes out, since the news takes the row away.
    setText("lbl_time", TimeUtil::getDurationFullStringSeconds(left));
    // While time is left the exchange is not reached. At 0 the first tick sets the mark and goes
    // on, and later ones stop here.
    if (left > 0 || std::exchange(told_, true)) return;
    // The listeners get a copy, which stays whole even if the row is filled again or removed while
    // they work.
    const MemHero gone = hero_;
    trigger<HeroFleeTimeChanged>(gone);
}

// ---- The list

void RecallHeroPanel::bind() {
    list_ = child<DynamicVListView>("pnl_heros/list_heros");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setTitleContent(tr("recruithall_hero_empty_title"), tr("recruithall_recall_hero_empty_content"));
    }
    auto* help = child("img_sep_back/btn_info");
    help->setTapListener([help] { popUpFrom<RecallHeroIntroductionDialog>(*help); });
    listenToAll<HeroRecalled, HeroFleeTimeChanged>([this](const MemHero& hero) { remove(hero.hid); });
}

void RecallHeroPanel::prepareShow(int) {
    // Off until the answer is there, so that waiting does not look like an empty list.
    list_->setEmptyPanelEnabled(false);
    request(Office::GetCallbackHeroListRequest{}, [this](const Office::GetCallbackHeroListResponse& reply) {
        heroes_ = reply.callbackHeroList;
        // Rising order, the reverse of sortForHall: a captive, with state 5, comes after heroes of
        // lower states. Equal states keep the order of the answer.
        std::ranges::stable_sort(heroes_, std::less{}, &MemHero::state);
        list_->setEmptyPanelEnabled(true);
        refreshRows();
    });
}

void RecallHeroPanel::remove(int64_t hid) {
    const auto gone = std::ranges::find(heroes_, hid, &MemHero::hid);
    // The news may concern a hero who is not in this list; then the rows are left alone.
    if (gone == heroes_.end()) return;
    heroes_.erase(gone);
    // Removed on the next frame: the row that told of its end is still at work.
    scheduleOnce("refresh", 0, [this](float) { refreshRows(); });
}

void RecallHeroPanel::refreshRows() {
    list_->setRows<RecallHeroItem>(heroes_.size(), [this](RecallHeroItem& row, int index) {
        row.prepareShow(heroes_[static_cast<std::size_t>(index)]);
    });
}
