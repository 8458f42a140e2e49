/*
 * Builds the bar in which a player picks a target and an action for one group of soldiers.
 * Preparing the bar fills the target tabs with the codes this group may aim at, selects the
 * present order and then sizes the panels. A switched tab comes back as an index, is turned into a
 * target code or an action, is reported to the tutorial where it matters, and goes out through a
 * callback with the side and the group's id. The attackers' and defenders' bars share this code
 * and differ by their Side record, which also mirrors the layout.
 */
#include "features/battle/control/BattleStrategyTargetActionEditBar.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/battle/BattleStrategyUtil.h"
#include "ui/guide/GuideManager.h"

using namespace engine;

namespace {

// Target codes from 1 to this number stand for soldier types; the wall and the tower have codes of
// their own.
constexpr int kSoldierTypes = 12;
/// The soldier ids that reach the tower: archers, ballistas and catapults.
constexpr int kTowerReachers[] = {6, 10, 12};
constexpr std::string_view kTabBack = "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_target_bg.png";
constexpr std::string_view kSelectMask = "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_select_mask.png";
constexpr float kTabY = 35;
// The first two order the children of the tab group, with the mask above the tabs; the last one
// orders the icon inside its own tab.
constexpr int kTabZ = 1, kMaskZ = 2, kIconZ = 3;

// Ties an action to its button by the widget's name. bind() fetches the buttons by these names and
// getActionIdByIndex() searches by them, so a renamed widget must be renamed here too.
struct ActionTab {
    const char* button;
    int action;
    const char* sound;
    /// What the tutorial hears when this action is chosen.
    const char* signal;
};
constexpr ActionTab kActionTabs[] = {
    {"btn_forward_back", 1, "music/battle_action_forward.ogg", "select_soldier_1_action"},
    {"btn_defend_back", 2, "music/battle_action_defend.ogg", nullptr},
    {"btn_backward_back", 3, "music/battle_action_backward.ogg", "select_soldier_2_action"},
};

/// The targets the tutorial asks for, and what choosing each tells it.
struct GuidedTarget {
    int code;
    const char* signal;
};
constexpr GuidedTarget kGuidedTargets[] = {{7, "select_soldier_1_target"}, {6, "select_soldier_2_target"}};

// Gives null for an action outside the table, which onActionTab() takes as a reason to do nothing.
const ActionTab* actionTab(int action) {
    const auto found = std::ranges::find(kActionTabs, action, &ActionTab::action);
    return found == std::end(kActionTabs) ? nullptr : &*found;
}

}  // namespace

// The target tabs.

void TabGroupBattleStrategyTargets::bind() {
    mask_ = require<ImageView>();
    mask_->loadTexture(kSelectMask);
    // Stays hidden until selectButton() finds a selected tab to lay it over.
    mask_->setVisible(false);
    addChild(mask_, kMaskZ);
}

void TabGroupBattleStrategyTargets::addTargetBySid(int code) {
    auto* tab = create<Button>();
    auto* icon = create<ImageView>();
    // Leaves before anything is changed, so codes_ never gets an entry without a tab.
    if (!tab || !icon) return;
    tab->loadTextureNormal(kTabBack);
    icon->loadTexture(BattleStrategyUtil::getTargetIconSmall(code));
    icon->setFlipX(fromRight_);
    tab->addChild(icon, kIconZ);
    // The name takes the size before the new code is added, so the first tab is btn_target_0. The
    // index of a tab is also the index of its code in codes_, and both must grow together.
    tab->setName(fmt::format("btn_target_{}", codes_.size()));
    codes_.push_back(code);
    addChild(tab, kTabZ);
    layoutTabs();
}

void TabGroupBattleStrategyTargets::layoutTabs() {
    const float width = kTabWidth * static_cast<float>(codes_.size());
    setContentSize({width, 2 * kTabY});
    for (int i = 0; i < getButtonsCount(); ++i) {
        // Tab centres lie half a tab width from the edge and then one width apart: 0.5, 1.5 and
        // 2.5 widths for three tabs. From the right the same offsets are taken off the whole
        // width, so the first tab is the rightmost.
        const float offset = kTabWidth / 2 + static_cast<float>(i) * kTabWidth;
        getButtonAt(i)->setPosition({fromRight_ ? width - offset : offset, kTabY});
    }
    // Selecting the same index again brings the mask to the tab's new place; when counted from the
    // right, every earlier tab moves as the group widens.
    selectButton(selectedIndex());
}

int TabGroupBattleStrategyTargets::getTargetSidByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(codes_.size()) ? codes_[static_cast<std::size_t>(index)] : 0;
}

// A code that has no tab leaves the selection as it is.
void TabGroupBattleStrategyTargets::selectButtonBySid(int code) {
    const auto found = std::ranges::find(codes_, code);
    if (found != codes_.end()) selectButton(static_cast<int>(found - codes_.begin()));
}

void TabGroupBattleStrategyTargets::selectButton(int index) {
    TabGroup::selectButton(index);
    // Reads the index back from the base class instead of trusting the argument, so the mask
    // follows the tab that is really selected.
    const Button* tab = getButtonAt(selectedIndex());
    if (!mask_ || !tab) return;
    mask_->setVisible(true);
    mask_->setPosition(tab->position());
}

// The action tabs.

void TabGroupBattleStrategyActions::bind() {
    for (const ActionTab& tab : kActionTabs) addButton(child<Button>(tab.button));
    setShown("imageview_select_bg", false);
}

// Goes by the button's name and not by its place in the table, so the order of the buttons may
// differ from the order of the actions. Gives 0 for an index without a button.
int TabGroupBattleStrategyActions::getActionIdByIndex(int index) const {
    const Button* button = getButtonAt(index);
    if (!button) return 0;
    const auto found = std::ranges::find(kActionTabs, button->name(), &ActionTab::button);
    return found == std::end(kActionTabs) ? 0 : found->action;
}

void TabGroupBattleStrategyActions::selectButtonByAction(int action) {
    for (int index = 0; index < getButtonsCount(); ++index)
        if (getActionIdByIndex(index) == action) return selectButton(index);
}

void TabGroupBattleStrategyActions::selectButton(int index) {
    TabGroup::selectButton(index);
    const Button* tab = getButtonAt(selectedIndex());
    auto* back = find<Widget>("imageview_select_bg");
    if (!tab || !back) return;
    back->setVisible(true);
    // Only x is set; the height comes from the layout.
    back->setPositionX(tab->position().x);
}

// The bar.

const BattleStrategyTargetActionEditBar::Side BattleStrategyAttackTargetActionEditBar::kSide{
    .attack = true,
    .targets = []() -> TabGroupBattleStrategyTargets* { return require<TabGroupBattleStrategyTargetsAttack>(); },
    .actions = []() -> TabGroupBattleStrategyActions* { return require<TabGroupBattleStrategyActionsAttack>(); }};

// The tab groups are created when bind() calls these functions, not when the record itself is set
// up.
const BattleStrategyTargetActionEditBar::Side BattleStrategyResistTargetActionEditBar::kSide{
    .attack = false,
    .targets = []() -> TabGroupBattleStrategyTargets* { return require<TabGroupBattleStrategyTargetsResist>(); },
    .actions = []() -> TabGroupBattleStrategyActions* { return require<TabGroupBattleStrategyActionsResist>(); }};

// Every group may aim at the soldier types and the wall, but the tower depends on who shoots: sid
// 10 may choose it, sid 9 may not.
bool BattleStrategyTargetActionEditBar::checkIsTargetValid(int sid, int code) {
    if ((code >= 1 && code <= kSoldierTypes) || code == battleTargets::kWall) return true;
    return code == battleTargets::kTower && std::ranges::find(kTowerReachers, sid) != std::end(kTowerReachers);
}

void BattleStrategyTargetActionEditBar::bind() {
    setShown("imageview_left_decor", side_.attack);
    setShown("imageview_right_decor", !side_.attack);
    targets_ = side_.targets();
    actions_ = side_.actions();
    child<Widget>("panel_targets")->addChild(targets_);
    child<Widget>("panel_actions")->addChild(actions_);
    targets_->addSwitchTabEventLisntener([this](int, int index) { onTargetTab(index); });
    actions_->addSwitchTabEventLisntener([this](int, int index) { onActionTab(index); });
}

// Needs bind() to have run, as that creates the tab groups. The tabs must exist before the present
// target can be selected, and the layout comes last because its width depends on how many
// candidates were valid. Tabs are only added, so the bar should be newly bound.
void BattleStrategyTargetActionEditBar::prepareShow(int sid, const std::vector<int>& candidates, int target,
                                                    int action) {
    sid_ = sid;
    for (int code : candidates)
        if (checkIsTargetValid(sid, code)) targets_->addTargetBySid(code);
    targets_->selectButtonBySid(target);
    actions_->selectButtonByAction(action);
    layoutBar();
}

void BattleStrategyTargetActionEditBar::onTargetTab(int index) {
    const int code = targets_->getTargetSidByIndex(index);
    auto& guide = GuideManager::getInstance();
    // This signal goes out for every target, the table's signal only for its own codes. Code 7
    // sends touch_target, then select_soldier_1_target, and then the change itself.
    guide.triggerSignal("touch_target");
    for (const GuidedTarget& target : kGuidedTargets)
        if (target.code == code) guide.triggerSignal(target.signal);
    fireSoldierItemTargetChaneEvent(code);
}

void BattleStrategyTargetActionEditBar::onActionTab(int index) {
    const int action = actions_->getActionIdByIndex(index);
    const ActionTab* tab = actionTab(action);
    if (!tab) return;
    AudioManager::getInstance().playEffect(tab->sound);
    // An action without a signal, such as 2, still plays its sound and reports the change, but the
    // tutorial hears nothing, not even touch_action.
    if (tab->signal) {
        GuideManager::getInstance().triggerSignal("touch_action");
        GuideManager::getInstance().triggerSignal(tab->signal);
    }
    fireSoldierItemActionChaneEvent(action);
}

void BattleStrategyTargetActionEditBar::fireSoldierItemTargetChaneEvent(int target) {
    // The callback is optional; without one the choice ends here.
    if (targetChanged_) targetChanged_(side_.attack, sid_, target);
}

void BattleStrategyTargetActionEditBar::fireSoldierItemActionChaneEvent(int action) {
    if (actionChanged_) actionChanged_(side_.attack, sid_, action);
}

/// The bar is as wide as the wider tab group; the attackers' groups keep to the left, the defenders' to the right.
void BattleStrategyTargetActionEditBar::layoutBar() {
    const float width = std::max(targets_->size().width, actions_->size().width);
    const float decor = child<Widget>("imageview_left_decor")->size().width;
    // The left decoration's width counts for both ends. With target tabs 300 wide, action tabs 180
    // and a decoration of 20, the panels are 300 wide and the bar 340.
    const float whole = width + 2 * decor;
    const std::pair<const char*, TabGroup*> panels[] = {{"panel_targets", targets_}, {"panel_actions", actions_}};
    for (const auto& [panel, group] : panels) {
        auto* holder = child<Widget>(panel);
        holder->setContentSize({width, holder->size().height});
        holder->setPositionX(decor);
        // The narrower group is pushed to the defenders' edge: in that example the actions start
        // at 300 - 180 = 120 inside their panel.
        group->setPositionX(side_.attack ? 0 : width - group->size().width);
    }
    const std::pair<const char*, TabGroup*> masks[] = {{"mask_targets", targets_}, {"mask_actions", actions_}};
    for (const auto& [mask, group] : masks) {
        auto* back = child<Widget>(mask);
        // Each mask is as wide as its own group plus both decorations, not as the whole bar. For
        // the 180 wide actions that is 220, placed at 0 for attackers and at 340 - 220 = 120 for
        // defenders.
        const float maskWidth = group->size().width + 2 * decor;
        back->setContentSize({maskWidth, back->size().height});
        back->setPositionX(side_.attack ? 0 : whole - maskWidth);
    }
    child<Widget>("imageview_right_decor")->setPositionX(width + decor);
    setContentSize({whole, size().height});
}
