/*
 * Shows one tactic type's overview as a panel that slides in over the tactic tab: switches on top,
 * then a scrolling list of titled soldier tiles. prepareShow takes the records from the tab,
 * builds switches and sections for the type, and starts the slide; slideOut reverses it and
 * removes the dialog. Titles and tiles are also kept in scrolled_, which cull walks to hide
 * whatever lies outside the list's window. The tab's own back panel is hidden while the overview
 * covers it and has to be shown again on leaving.
 */
#include "features/troops/school/TacticDialog.h"

#include <utility>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/troops/school/TacticPanel.h"
#include "ui/ViewController.h"
#include "ui/tactic/SoldierTacticDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace tacticRules;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideWidth = 720;
constexpr float kBackHeight = 900;
// Three tiles to a row, rows 160 apart, each at the place of its kind.
constexpr float kTileLeft = 18;
constexpr float kTileStepX = 235;
constexpr float kTileStepY = 160;
constexpr int kTilesPerRow = 3;
// The 50 of kTitleDrop plus 160, so a single tile stands as far below its title as the first rows
// in the fixed layouts do, such as 510 under 670.
constexpr float kSingleTileDrop = 210;
constexpr float kTitleDrop = 50;
constexpr float kDefenceInnerHeight = 640;
// Defence kinds 3 to 5 are shown, which fills exactly one row of three.
constexpr int kFirstDefenceShown = 3;
constexpr int kLastDefence = 5;
constexpr float kPatrolTipFont = 20;
constexpr Size kPatrolTipSize{660, 100};

constexpr auto kSwitchHeading = "KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item_title.json";

// Indexed by the value of TacticType, so the entries have to follow the enum's order.
constexpr const char* kTitles[kTacticTypeCount] = {
    "army_tactic_txt_antispoilbattle", "army_tactic_txt_defencebattle", "army_tactic_txt_antidetectbattle",
    "army_tactic_txt_spoilbattle",     "army_tactic_txt_siegebattle",   "army_tactic_txt_wildbattle",
    "army_tactic_txt_detectbattle",
};

bool takesSwitches(TacticType type) {
    return type != TacticType::ResistDetect && type != TacticType::TroopDetect;
}

bool hasNpcRow(TacticType type) {
    return type == TacticType::TroopPlunder || type == TacticType::TroopCity;
}

}  // namespace

// The overview.

void TacticDialog::bind() {
    Widget* container = child("pnl_back");
    setTouchEnabled(true);
    // The backdrop hangs on the dialog and not on pnl_back, so it does not move with the slide.
    if (auto* back = CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kBackHeight))
        addChild(back, -1);
    onTap("pnl_back/btn_close", [this] { slideOut(); });
    auto* scroll = child<ScrollView>("pnl_back/scr_back");
    scroll->setScrollListener([this](ScrollEvent) { cull(); });
    // Starts one slide width to the right; prepareShow moves it to 0.
    container->setPosition({kSlideWidth, 0});
}

// The order matters: records_ is set before the switches and tiles that read it, the switches may
// shorten the list before the sections are laid out in it, and cull needs the finished list.
void TacticDialog::prepareShow(TacticPanel& tab, TacticType type) {
    records_ = tab.records();
    tabBack_ = tab.find<Widget>("pnl_back");
    setText("pnl_back/lbl_title", tr(kTitles[static_cast<int>(type)]));
    addSwitches(tab, type);
    addSections(type);
    cull();
    Widget* container = find<Widget>("pnl_back");
    container->runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {0, 0})), call([this] {
                                      // Hidden only at the end of the slide, since the tab is
                                      // still in view while the panel moves.
                                      if (tabBack_) tabBack_->setVisible(false);
                                  })));
}

void TacticDialog::slideOut() {
    // Shown before the panel starts to leave, so that the tab is already there when it is
    // uncovered.
    if (tabBack_) tabBack_->setVisible(true);
    Widget* container = find<Widget>("pnl_back");
    if (!container) return;
    // Closing during the slide in must cancel that sequence too. Otherwise its last step could
    // hide the tab's back panel again after it was shown here.
    container->stopAllActions();
    container->runAction(
        sequence(easeExponentialOut(moveTo(kSlideSeconds, {kSlideWidth, 0})), call([this] { removeFromParent(); })));
}

void TacticDialog::addSwitches(TacticPanel& tab, TacticType type) {
    // Neither scouting type gets switches: ResistDetect shows a tip in their place, TroopDetect
    // nothing.
    if (!takesSwitches(type)) {
        if (type == TacticType::ResistDetect) {
            // The anti-scouting overview explains itself instead.
            const Widget* place = find<Widget>("pnl_back/pnl_set");
            auto* tip = engine::create<Label>(tr("army_tactic_des_for_patrol"), kPatrolTipFont);
            if (tip && place) {
                tip->setMarkupEnabled(true);
                tip->setSize(kPatrolTipSize);
                tip->setAlignment(HorizontalAlignment::Left, VerticalAlignment::Center);
                tip->setAnchorPoint({0, 0.5f});
                tip->setPosition(place->position());
                find<Widget>("pnl_back")->addChild(tip);
            }
        }
        return;
    }
    Widget* container = find<Widget>("pnl_back");
    const Widget* place = find<Widget>("pnl_back/pnl_set");
    auto* heading = engine::create<GameWidget>(std::string(kSwitchHeading));
    if (!container || !place || !heading) return;
    heading->setPosition(place->position());
    container->addChild(heading);
    const auto addRow = [&](bool npc, float top, float drop) -> float {
        auto* row = engine::create<SetBattleOperationItem>();
        if (!row) return 0;
        // The callback holds the tab by reference, so the tab has to outlive the row.
        row->prepareShow(records_, type, npc, [&tab] { tab.sendBattleOperation(); });
        // A drop of 0 stands for the row's own height. With the place at 800 and attack rows 100
        // high, the first row stands at 700 and the second at 600.
        row->setPosition({place->position().x, top - (drop > 0 ? drop : row->size().height)});
        container->addChild(row);
        return row->size().height;
    };
    // The heading stands on the place, and the rows hang below it: the defences' first row by the heading's height,
    // the attacks' by its own.
    const bool resist = type == TacticType::ResistPlunder || type == TacticType::ResistCity;
    const float height = addRow(false, place->position().y, resist ? heading->size().height : 0);
    if (!hasNpcRow(type)) return;
    const float second = addRow(true, place->position().y - height, 0);
    if (auto* top = find<Widget>("pnl_back/img_topback")) {
        // It grows downwards: its top edge stays.
        const float edge = top->position().y + (1 - top->anchorPoint().y) * top->size().height;
        top->setHeight(top->size().height + second);
        top->setPositionY(edge - (1 - top->anchorPoint().y) * top->size().height);
    }
    // The list gives up the height that the second row has taken.
    if (auto* scroll = find<ScrollView>("pnl_back/scr_back")) scroll->setHeight(scroll->size().height - second);
}

void TacticDialog::addTitle(const char* key, float y) {
    auto* scroll = find<ScrollView>("pnl_back/scr_back");
    auto* title = engine::create<TacticDialogTitleItem>();
    if (!scroll || !title) return;
    title->prepareShow(tr(key));
    title->setPosition({0, y});
    scroll->addChild(title);
    scrolled_.push_back(title);
}

// index picks the place, not the kind. Index 4 is column 1, row 1: x is 18 + 235 = 253, and y is
// 160 below firstRowY.
void TacticDialog::addTile(BattleType type, int sid, int index, float firstRowY) {
    auto* scroll = find<ScrollView>("pnl_back/scr_back");
    auto* tile = engine::create<TacticSoldierItem>();
    if (!scroll || !tile) return;
    tile->prepareShow(records_, type, sid);
    tile->setPosition({kTileLeft + static_cast<float>(index % kTilesPerRow) * kTileStepX,
                       firstRowY - static_cast<float>(index / kTilesPerRow) * kTileStepY});
    scroll->addChild(tile);
    scrolled_.push_back(tile);
    tiles_.push_back(tile);
}

void TacticDialog::addSections(TacticType type) {
    auto* scroll = find<ScrollView>("pnl_back/scr_back");
    if (!scroll) return;
    const Records& records = *records_;
    const auto setInner = [&](float height) { scroll->setInnerSize({scroll->size().width, height}); };
    // A tile stands at the place of its kind; kinds that the overview does not know are left out.
    const auto eachOf = [&](const auto& list, BattleType battle, float firstRowY, int first) {
        const int last = battle == BattleType::Defence ? kLastDefence : kSoldierTypeCount;
        for (const auto& entry : list) {
            // The place follows from the kind and not from the position in the list, so a missing
            // kind leaves a gap and the order of the records does not matter. Defence kind 3 gets
            // index 0 because first is 3.
            if (entry.stype >= first && entry.stype <= last)
                addTile(battle, entry.stype, entry.stype - first, firstRowY);
        }
    };
    const float h = scroll->size().height;
    // Heights count upwards from the bottom of the inner area, so a section further down has
    // smaller numbers. Each first row is 160 below its title. From 510 the rows follow at 350, 190
    // and 30, so four rows fit; changing a section's rows means moving the ones above it and the
    // inner height.
    switch (type) {
        case TacticType::ResistPlunder:
            setInner(720);
            addTitle("army_tactic_txt_inner_deplunder", 670);
            eachOf(records.resist.deplunders, BattleType::Deplunder, 510, 1);
            break;
        case TacticType::ResistCity:
            scroll->setHeight(kDefenceInnerHeight);
            setInner(1740);
            addTitle("army_tactic_txt_inner_wall", 1660);
            addTitle("army_tactic_txt_inner_defence", 930);
            addTitle("army_tactic_txt_inner_street", 680);
            // The same records are laid out twice, once for the wall and once for the street; the
            // battle type tells the tiles apart.
            eachOf(records.resist.deinvades, BattleType::DeinvadeWall, 1500, 1);
            eachOf(records.resist.defences, BattleType::Defence, 770, kFirstDefenceShown);
            eachOf(records.resist.deinvades, BattleType::DeinvadeStreet, 520, 1);
            break;
        case TacticType::ResistDetect:
            setInner(h);
            addTitle("army_tactic_txt_inner_depatrol", h - kTitleDrop);
            // The index is 0 and not derived from the kind, so the lone scout tile takes the first
            // place. The inner area is as high as the list, which leaves nothing to scroll.
            addTile(BattleType::Depatrol, static_cast<int>(SoldierType::Scout), 0, h - kSingleTileDrop);
            break;
        case TacticType::TroopPlunder:
            setInner(720);
            addTitle("army_tactic_txt_inner_spoilbattle", 670);
            eachOf(records.attack.plunders, BattleType::Plunder, 510, 1);
            break;
        case TacticType::TroopCity:
            setInner(1430);
            addTitle("army_tactic_txt_inner_wall", 1380);
            addTitle("army_tactic_txt_inner_street", 680);
            eachOf(records.attack.invades, BattleType::InvadeWall, 1220, 1);
            eachOf(records.attack.invades, BattleType::InvadeStreet, 520, 1);
            break;
        case TacticType::TroopWild:
            setInner(720);
            addTitle("army_tactic_txt_inner_field", 670);
            eachOf(records.attack.field, BattleType::Field, 510, 1);
            break;
        case TacticType::TroopDetect:
            setInner(h);
            addTitle("army_tactic_txt_inner_patrol", h - kTitleDrop);
            addTile(BattleType::Patrol, static_cast<int>(SoldierType::Scout), 0, h - kSingleTileDrop);
            break;
    }
    scroll->jumpToTop();
}

// A widget is shown if any part of it lies within the list's height. With an offset of -1100 and a
// height of 640, a title at 1660 lands at 560 and is shown, while one at 930 lands at -170 and is
// hidden unless it is more than 170 high. It runs on scroll events and once from prepareShow, so
// the first view is culled as well.
void TacticDialog::cull() {
    const auto* scroll = find<ScrollView>("pnl_back/scr_back");
    if (!scroll) return;
    const float offset = scroll->innerOffset().y;
    for (Widget* widget : scrolled_) {
        const float y = widget->position().y + offset;
        widget->setVisible(y + widget->size().height > 0 && y < scroll->size().height);
    }
}
