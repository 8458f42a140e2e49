#include "features/battle/control/ControlParts.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/battle/field/SoldierKinds.h"
#include "ui/GraphicsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kIcons = "KarthaneUI/battlecontrol_ui/";
constexpr int kSoldierTypes = 12;
/// The soldier ids that reach the tower: archers, ballistas and catapults.
constexpr int kTowerReachers[] = {6, 10, 12};
/// The all-group buttons' places: from the attackers' side backward then forward, mirrored for the defenders.
constexpr float kAttackBackwardX = 507, kAttackForwardX = 597, kResistBackwardX = 691, kResistForwardX = 413;

struct ActionTab {
    const char* button;
    BattleAction action;
    const char* sound;
};
constexpr ActionTab kActionTabs[] = {
    {"btn_forward_back", BattleAction::Forward, "music/battle_action_forward.ogg"},
    {"btn_defend_back", BattleAction::Defend, "music/battle_action_defend.ogg"},
    {"btn_backward_back", BattleAction::Backward, "music/battle_action_backward.ogg"},
};

void setGrey(Node* node, bool grey) {
    if (!node) return;
    if (grey)
        GraphicsUtil::grayScale(*node);
    else
        GraphicsUtil::setDefaultShader(*node);
}

void mirror(Widget* widget, bool mirrored) {
    if (widget) widget->setFlipX(mirrored);
}

}  // namespace

namespace battleTargets {

std::string smallIcon(int code) {
    if (code >= 1 && code <= kSoldierTypes) return fmt::format("{}soldier_gold_icon_small_{}.png", kIcons, code);
    if (code >= kWall) return fmt::format("{}defence_gold_icon_small_wall.png", kIcons);
    return fmt::format("{}defence_gold_icon_small_{}.png", kIcons, std::clamp(code - kSoldierTypes, 1, 5));
}

std::string actionIcon(int action) {
    const char* word = action == static_cast<int>(BattleAction::Forward)    ? "forward"
                       : action == static_cast<int>(BattleAction::Backward) ? "backward"
                                                                            : "defense";
    return fmt::format("{}battlecontrol_ui_soldier_item_action_icon_{}.png", kIcons, word);
}

bool isValidTarget(int sid, int code) {
    if ((code >= 1 && code <= kSoldierTypes) || code == kWall) return true;
    return code == kTower && std::ranges::find(kTowerReachers, sid) != std::end(kTowerReachers);
}

}  // namespace battleTargets

// The rows.

BattleStrategySoldierItem::BattleStrategySoldierItem(bool attack)
    : GameWidget(attack ? "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_attack_soldier_item.json"
                        : "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_defend_soldier_item.json"),
      attack_(attack) {}

void BattleStrategySoldierItem::bind() {
    child<Widget>("imageview_bg");
    setTouchEnabled(true);
    setTapListener([this] { press(); });
}

void BattleStrategySoldierItem::press() {
    if (!data_.controllable) return;
    const int sid = data_.soldier.sid;
    if (attack_ && sid == 4) GuideManager::getInstance().triggerSignal("open_soldier_1_panel");
    if (attack_ && sid == 6) GuideManager::getInstance().triggerSignal("open_soldier_2_panel");
    if (pressed_) pressed_(*this, attack_, sid);
}

void BattleStrategySoldierItem::prepareShow(const BattleSoldierControlData& data) {
    data_ = data;
    const MemBattleSoldier& soldier = data.soldier;
    setImage("imageview_soldier_small_icon", battleTargets::smallIcon(soldier.target));
    setImage("imageview_bottom_bg/imageview_action",
             soldier.count < 1 ? std::string(kIcons) + "battlecontrol_ui_edit_item_action_dead.png"
                               : battleTargets::actionIcon(soldier.action));
    setImage("imageview_soldier_big_icon", ResourceUtil::getSoldierIconBig(convertSoldierIdToSoldierType(soldier.sid)));
    setText("imageview_bottom_bg/text_count", StringUtil::formatIntWithComma(std::max(soldier.count, 0)));
    setShown("imageview_select", data.selected);
    for (const char* path : {"imageview_soldier_big_icon", "imageview_soldier_small_icon", "imageview_bg"}) {
        auto* part = find<Widget>(path);
        setGrey(part, !data.controllable);
        if (!attack_ && path != std::string_view("imageview_bg")) mirror(part, true);
    }
    if (!attack_) mirror(find<Widget>("imageview_select"), true);
}

// The edit bar.

BattleStrategyTargetActionEditBar::BattleStrategyTargetActionEditBar(bool attack)
    : GameWidget("KarthaneUI/game_battlecontrol_ui_targetactionedit_bar.json"), attack_(attack) {}

void BattleStrategyTargetActionEditBar::bind() {
    targets_ = child<Widget>("panel_targets");
    setShown("imageview_left_decor", attack_);
    setShown("imageview_right_decor", !attack_);
    actions_ =
        require<GameWidget>(attack_ ? "KarthaneUI/game_battlecontrol_ui_targetactionedit_bar_actions_attack_pnl.json"
                                    : "KarthaneUI/game_battlecontrol_ui_targetactionedit_bar_actions_resist_pnl.json");
    child<Widget>("panel_actions")->addChild(actions_);
    auto* actions = static_cast<GameWidget*>(actions_);
    actions->setShown("imageview_select_bg", false);
    for (const ActionTab& tab : kActionTabs) {
        actions->onTap(tab.button, [this, tab] {
            if (static_cast<int>(tab.action) == selectedAction_) return;
            AudioManager::getInstance().playEffect(tab.sound);
            auto& guide = GuideManager::getInstance();
            if (tab.action != BattleAction::Defend) guide.triggerSignal("touch_action");
            if (tab.action == BattleAction::Forward) guide.triggerSignal("select_soldier_1_action");
            if (tab.action == BattleAction::Backward) guide.triggerSignal("select_soldier_2_action");
            selectAction(static_cast<int>(tab.action));
            if (actionChanged_) actionChanged_(attack_, sid_, static_cast<int>(tab.action));
        });
    }
    auto* mask = create<ImageView>();
    if (!mask) return;
    mask->loadTexture(std::string(kIcons) + "battlecontrol_ui_edit_item_select_mask.png");
    mask->setVisible(false);
    targets_->addChild(mask, 2);
    targetMask_ = mask;
}

void BattleStrategyTargetActionEditBar::prepareShow(int sid, const std::vector<int>& candidates, int target,
                                                    int action) {
    sid_ = sid;
    for (int code : candidates) {
        if (battleTargets::isValidTarget(sid, code)) addTarget(code);
    }
    selectTarget(target);
    selectAction(action);
    layoutBar();
}

void BattleStrategyTargetActionEditBar::addTarget(int code) {
    auto* tab = create<Button>();
    if (!tab) return;
    tab->loadTextureNormal(std::string(kIcons) + "battlecontrol_ui_edit_item_target_bg.png");
    auto* icon = create<ImageView>();
    if (!icon) return;
    icon->loadTexture(battleTargets::smallIcon(code));
    icon->setFlipX(!attack_);
    tab->addChild(icon, 3);
    const int index = static_cast<int>(codes_.size());
    tab->setName(fmt::format("btn_target_{}", index));
    tab->setTapListener([this, code] {
        if (code == selectedTarget_) return;
        auto& guide = GuideManager::getInstance();
        guide.triggerSignal("touch_target");
        if (code == 7) guide.triggerSignal("select_soldier_1_target");
        if (code == 6) guide.triggerSignal("select_soldier_2_target");
        selectTarget(code);
        if (targetChanged_) targetChanged_(attack_, sid_, code);
    });
    targets_->addChild(tab, 1);
    codes_.push_back(code);
    targetTabs_.push_back(tab);
}

void BattleStrategyTargetActionEditBar::selectTarget(int code) {
    selectedTarget_ = code;
    const auto found = std::ranges::find(codes_, code);
    if (!targetMask_) return;
    targetMask_->setVisible(found != codes_.end());
    if (found != codes_.end()) targetMask_->setPosition(targetTabs_[found - codes_.begin()]->position());
}

void BattleStrategyTargetActionEditBar::selectAction(int action) {
    selectedAction_ = action;
    auto* actions = static_cast<GameWidget*>(actions_);
    for (const ActionTab& tab : kActionTabs) {
        if (static_cast<int>(tab.action) != action) continue;
        actions->setShown("imageview_select_bg", true);
        auto* back = actions->find<Widget>("imageview_select_bg");
        auto* button = actions->find<Widget>(tab.button);
        if (back && button) back->setPositionX(button->position().x);
    }
}

/// The attackers' tabs run from the left, the defenders' from the right end, so that both open away from their list.
void BattleStrategyTargetActionEditBar::layoutBar() {
    const float targetsWidth = kTabWidth * static_cast<float>(codes_.size());
    const float width = std::max(targetsWidth, actions_->size().width);
    const float height = kTabWidth / 2 + 1;
    for (std::size_t i = 0; i < targetTabs_.size(); ++i) {
        const float offset = kTabWidth / 2 + static_cast<float>(i) * kTabWidth;
        targetTabs_[i]->setPosition({attack_ ? offset : width - offset, height});
    }
    selectTarget(selectedTarget_);
    actions_->setPositionX(attack_ ? 0 : width - actions_->size().width);
    auto* decorLeft = child<Widget>("imageview_left_decor");
    auto* decorRight = child<Widget>("imageview_right_decor");
    const float decor = decorLeft->size().width;
    for (const char* panel : {"panel_targets", "panel_actions"}) {
        auto* holder = child<Widget>(panel);
        holder->setContentSize({width, holder->size().height});
        holder->setPositionX(decor);
    }
    for (const char* mask : {"mask_targets", "mask_actions"}) {
        auto* back = child<Widget>(mask);
        back->setContentSize({width + 2 * decor, back->size().height});
    }
    decorRight->setPositionX(width + decor);
    setContentSize({width + 2 * decor, size().height});
}

// The bottom panel.

void BattleStrategyBottomControlPanel::bind() {
    log_ = child<Button>("btn_battlelog");
    logLine_ = child<Label>("btn_battlelog/text_log_item");
    endRound_ = child<Button>("btn_endround");
    allBackward_ = child<Button>("btn_allbackward");
    allDefend_ = child<Button>("btn_alldefend");
    allForward_ = child<Button>("btn_allforward");
    revert_ = child<Button>("btn_revert");
    goLive_ = child<Button>("btn_go_live");
    setShown("btn_go_live", false);
    setShown("pnl_observer_count", false);
}

void BattleStrategyBottomControlPanel::placeAllButtons(float backwardX, float forwardX, bool mirrored) {
    allBackward_->setPositionX(backwardX);
    allForward_->setPositionX(forwardX);
    for (Button* button : {allBackward_, allForward_}) mirror(button->find<Widget>("imageview_icon"), mirrored);
}

void BattleStrategyBottomControlPanel::setAsAttackActive() {
    placeAllButtons(kAttackBackwardX, kAttackForwardX, false);
}

void BattleStrategyBottomControlPanel::setAsResistActive() {
    placeAllButtons(kResistBackwardX, kResistForwardX, true);
}

void BattleStrategyBottomControlPanel::toggleState(bool enabled) {
    enabled_ = enabled;
    endRound_->setTouchEnabled(enabled);
    endRound_->setBright(enabled);
    for (Button* button : {allBackward_, allDefend_, allForward_}) {
        button->setTouchEnabled(enabled);
        setGrey(button->find<Widget>("imageview_icon"), !enabled);
    }
    refreshRevert();
}

void BattleStrategyBottomControlPanel::toggleRevertState(bool available) {
    revertible_ = available;
    refreshRevert();
}

void BattleStrategyBottomControlPanel::refreshRevert() {
    const bool usable = enabled_ && revertible_;
    revert_->setTouchEnabled(usable);
    setGrey(revert_->find<Widget>("imageview_icon"), !usable);
}

void BattleStrategyBottomControlPanel::prepareShowLogItem(Color3 colour, const std::string& text) {
    logLine_->setColor(colour);
    logLine_->setText(text);
}

void BattleStrategyBottomControlPanel::prepareShowObserverView(int round, int observers, bool commanding, bool shared) {
    constexpr int kLastSharedRound = 2;
    if (DataManager::getInstance().user.unionId <= 0) {
        setShown("btn_go_live", false);
        setShown("pnl_observer_count", false);
        return;
    }
    setShown("btn_go_live", commanding && !shared && round <= kLastSharedRound);
    setShown("pnl_observer_count", observers > 0);
    if (observers > 0)
        setText("pnl_observer_count/text_observer_count",
                tr("ui_battlereplay_observer_count", StringUtil::formatIntWithComma(observers)));
}
