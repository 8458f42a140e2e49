/*
 * Keeps a side's soldier groups in step with the server and shows each as a list row. Merged data
 * reaches a row through `prepareShow`, which copies it and redraws every part; a tap later reads
 * that copy to decide whether the group may be commanded and whom to tell. Attackers' and
 * defenders' rows share all of this code and differ in a constant description given at
 * construction.
 */
#include "features/battle/BattleStrategyBaseSoldierItem.h"

#include <algorithm>

#include "features/battle/BattleStrategyUtil.h"
#include "features/battle/field/SoldierKinds.h"
#include "ui/GraphicsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/guide/GuideManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kDeadIcon = "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_action_dead.png";
/// The parts that grey while the group is not the player's to command, and those that face the enemy.
constexpr const char* kGreyed[] = {"imageview_soldier_big_icon", "imageview_soldier_small_icon", "imageview_bg"};
constexpr const char* kFacing[] = {"imageview_select", "imageview_soldier_big_icon", "imageview_soldier_small_icon"};

/// The tutorial's two groups, and what opening each tells it.
struct GuidedGroup {
    int sid;
    const char* signal;
};
// Matched by soldier id in `press`, and only on rows whose side is guided, which are the
// attackers'.
constexpr GuidedGroup kGuidedGroups[] = {{4, "open_soldier_1_panel"}, {6, "open_soldier_2_panel"}};

}  // namespace

// Static because each row keeps a reference to it, so it has to outlive them all.
const BattleStrategyBaseSoldierItem::Side BattleStrategyAttackSoldierItem::kSide{
    .layout = "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_attack_soldier_item.json",
    .attack = true,
    .mirrored = false,
    .guided = true};

const BattleStrategyBaseSoldierItem::Side BattleStrategyResistSoldierItem::kSide{
    .layout = "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_defend_soldier_item.json",
    .attack = false,
    .mirrored = true,
    .guided = false};

// With groups {3: 50 soldiers} and incoming {5: 20, 3: 40} without counts, group 3 keeps 50, group
// 5 is added with 20, and the list ends as 3, 5. Groups that the server leaves out stay as they
// are.
void mergeSoldierGroups(std::vector<BattleSoldierControlData>& groups, std::span<const MemBattleSoldier> incoming,
                        bool withCounts) {
    for (const MemBattleSoldier& soldier : incoming) {
        // Searches the list as it grows, so an id sent twice updates its group instead of adding a
        // second one.
        const auto known = std::ranges::find(groups, soldier.sid,
                                             [](const BattleSoldierControlData& group) { return group.soldier.sid; });
        if (known == groups.end()) {
            groups.push_back({.soldier = soldier, .controllable = soldier.count > 0});
            continue;
        }
        // Saved first, because the assignment below replaces the whole record, count included.
        const int shown = known->soldier.count;
        known->soldier = soldier;
        if (!withCounts) known->soldier.count = shown;
    }
    std::ranges::stable_sort(groups, {}, [](const BattleSoldierControlData& group) { return group.soldier.sid; });
}

void BattleStrategyBaseSoldierItem::bind() {
    for (const char* part : kFacing) child<Widget>(part);
    setTouchEnabled(true);
    setTapListener([this] { press(); });
}

void BattleStrategyBaseSoldierItem::press() {
    if (!data_.controllable) return;
    // Copied before the signal and the listener run, so both concern the same group even if one of
    // them has the row filled anew.
    const int sid = data_.soldier.sid;
    if (side_.guided) {
        for (const GuidedGroup& group : kGuidedGroups)
            if (group.sid == sid) GuideManager::getInstance().triggerSignal(group.signal);
    }
    if (pressed_) pressed_(*this, side_.attack, sid);
}

// Redraws everything from the given data, since a row may have shown another group before. A count
// below 1 gets the dead icon in place of its action, and a negative one is written as 0.
void BattleStrategyBaseSoldierItem::prepareShow(const BattleSoldierControlData& data) {
    data_ = data;
    const MemBattleSoldier& soldier = data.soldier;
    setImage("imageview_soldier_small_icon", BattleStrategyUtil::getTargetIconSmall(soldier.target));
    setImage("imageview_bottom_bg/imageview_action",
             soldier.count < 1 ? kDeadIcon : BattleStrategyUtil::getActionIcon(soldier.action));
    setImage("imageview_soldier_big_icon", ResourceUtil::getSoldierIconBig(convertSoldierIdToSoldierType(soldier.sid)));
    setText("imageview_bottom_bg/text_count", StringUtil::formatIntWithComma(std::max(soldier.count, 0)));
    setShown("imageview_select", data.selected);
    // A part that the layout lacks is skipped. The default shader is set again explicitly, because
    // a reused row may still be grey from its last group.
    for (const char* path : kGreyed) {
        Widget* part = find<Widget>(path);
        if (!part) continue;
        if (data.controllable)
            GraphicsUtil::setDefaultShader(*part);
        else
            GraphicsUtil::grayScale(*part);
    }
    // Turned after every fill, since a new picture may come unturned.
    for (const char* path : kFacing)
        if (Widget* part = find<Widget>(path)) part->setFlipX(side_.mirrored);
}
