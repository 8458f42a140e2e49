/*
 * Binds the buttons under the live battle's field and keeps their place, colour and touch state in
 * step with the battle. The lookup in bind has to come before the other methods, which use the
 * button pointers without checking them. Two flags decide the revert button: toggleState sets one,
 * toggleRevertState the other, and refreshRevert joins them. The observer view works from its
 * arguments and the player's alliance alone.
 */
#include "features/battle/control/ControlParts.h"

#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/GraphicsUtil.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

/// The all-group buttons' places: from the attackers' side backward then forward, mirrored for the defenders.
constexpr float kAttackBackwardX = 507, kAttackForwardX = 597, kResistBackwardX = 691, kResistForwardX = 413;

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

// The defend button keeps its place. The attackers' forward lies to the right (597 against 507)
// and the defenders' to the left (413 against 691), so the two icons are flipped along with the
// places.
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

// The battle log and share buttons are left as they are. The flag is stored before refreshRevert
// reads it.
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

// Both flags start true. Enabling the panel does not wake the revert button while
// toggleRevertState(false) still holds.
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
    if (playerStore().user.unionId <= 0) {
        setShown("btn_go_live", false);
        setShown("pnl_observer_count", false);
        return;
    }
    // Round 2 is the last that can still be shared: with 2 the button shows, with 3 it goes,
    // whoever commands.
    setShown("btn_go_live", commanding && !shared && round <= kLastSharedRound);
    setShown("pnl_observer_count", observers > 0);
    if (observers > 0)
        setText("pnl_observer_count/text_observer_count",
                tr("ui_battlereplay_observer_count", StringUtil::formatIntWithComma(observers)));
}
