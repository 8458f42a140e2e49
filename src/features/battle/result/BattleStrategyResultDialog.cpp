/*
 * Shows the outcome of a battle, either straight from a live battle or rebuilt from the header of
 * a replayed one. Both `prepareShow` overloads fill `result_` and remember which dialog they came
 * from, and that later decides what the replay button does. Once the dialog has opened, control
 * runs in a chain: the win or lose animation, then the experience bars together with the gains,
 * then the captive heroes one after another. Each link is started by the end of the one before, so
 * a link that has nothing to show must still report its end.
 */
#include "features/battle/result/BattleStrategyResultDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/battle/BattlePlayer.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/BattleStrategyUtil.h"
#include "features/battle/Sideways.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/field/SoldierKinds.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Battle.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/Tweens.h"
#include "ui/widgets/faces/HeroFace.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using ResultAnimation = battleResult::Animation;
using battleResult::Watcher;

namespace {

constexpr Color3 kAttackColour{255, 0, 0}, kResistColour{36, 165, 247};
constexpr Color3 kHeroLostColour{255, 0, 0}, kHeroWonColour{255, 120, 0};
// A run covers at most one whole level, so with this lower bound it lasts between half a second
// and one second.
constexpr float kMinRunSeconds = 0.5f;
constexpr Vec2 kAnimationAt{488, 630};
constexpr float kMessageSize = 28;
/// Below the banner, whose middle is the animation's origin.
constexpr float kMessageBelow = -78;

struct ResultClip {
    std::string_view skeleton, atlas, sound;
};
constexpr ResultClip kWinClip{"Animation/battle_1.json", "Animation/battle_1.atlas", "music/battle_win.ogg"};
constexpr ResultClip kLoseClip{"Animation/lose.json", "Animation/lose.atlas", "music/battle_lose.ogg"};

/// The defence labels of the result by the defence's number in it.
constexpr std::pair<const char*, int> kDefenceLabels[] = {
    {"imageview_defence_lost/text_wall_lost", 6},       {"imageview_defence_lost/text_trap_lost", 1},
    {"imageview_defence_lost/text_barricade_lost", 2},  {"imageview_defence_lost/text_tower_lost", 3},
    {"imageview_defence_lost/text_rollinglog_lost", 4}, {"imageview_defence_lost/text_stone_lost", 5}};

/// The hero of a battle header, with the experience his level starts at.
MemHero headerHero(const std::string& name, int level, int star, int face) {
    MemHero hero;
    hero.name = name;
    hero.level = level;
    hero.star = star;
    hero.face = face;
    // The experience is the configured total of the level; without a row for that level `exp`
    // keeps its default.
    if (const CfgHeroLevel* row = ConfigManager::getInstance().getCfgHeroLevel(level)) hero.exp = row->totalExp;
    return hero;
}

std::string levelText(int level) {
    return "Lv." + std::to_string(level);
}

int playerUid() {
    // The hero rows compare with this uid, while the dialog's `watcher` uses the one that
    // `battlePlayerUid` gives for the protocol.
    return playerStore().user.uid;
}

}  // namespace

// The hero row

void BattleStrategyResultHeroItem::bind() {
    bar_ = child<LoadingBar>("imageview_bg/imageview_progress_bg/progress_exp");
    auto* panel = child<Widget>("imageview_bg/imageview_icon_bg/panel_hero_icon");
    face_ = create<BattleStrategyHeroClippingFace>();
    // The row works without a face too, which is why later uses of `face_` test it.
    if (!face_) return;
    face_->setFaceSize(panel->size());
    panel->addChild(face_);
}

void BattleStrategyResultHeroItem::prepareShow(bool hasHero, int uid, bool attackSide, const std::string& userName,
                                               int expAdd, const MemHero& hero) {
    // Kept because `showExpAddEffect` runs later, after the top animation, and needs these values
    // to work out the runs.
    hasHero_ = hasHero;
    uid_ = uid;
    expAdd_ = expAdd;
    hero_ = hero;
    const Color3 colour = attackSide ? kAttackColour : kResistColour;
    setImage("imageview_bg/imageview_side", attackSide
                                                ? "KarthaneUI/battlecontrol_ui/battlecontrol_ui_icon_attack.png"
                                                : "KarthaneUI/battlecontrol_ui/battlecontrol_ui_icon_defense.png");
    setText("imageview_bg/label_side",
            tr(attackSide ? "ui_battlereplay_label_side_attack" : "ui_battlereplay_label_side_resist"));
    setTextColor("imageview_bg/label_side", colour);
    setText("imageview_bg/text_user_name", userName.empty() ? "--" : userName);
    setTextColor("imageview_bg/text_user_name", colour);
    setShown("imageview_bg/text_level", hasHero);
    // Hidden on every fill, as the row may be filled again; `showExpAddEffect` shows it when a
    // level is gained.
    setShown("imageview_bg/text_level/imageview_exp_add", false);
    // Without a hero the row still names the side and the user, and clears the hero's name, bar
    // and face so that nothing of an earlier fill remains.
    if (!hasHero) {
        setText("imageview_bg/text_hero_name", "--");
        bar_->setPercent(0);
        if (face_) face_->prepareShow(0, 0);
        return;
    }
    if (face_) face_->prepareShow(hero.face, hero.star);
    setText("imageview_bg/text_hero_name", hero.name);
    // The row first shows the state before the battle: a hero with 1200 experience of which 300
    // were gained starts at the level and bar of 900. Subtracting as double avoids an int
    // overflow.
    const int before = saturatedInt(static_cast<double>(hero.exp) - expAdd);
    setShowHeroLevel(RecruitUtil::getTotalExpCorrespondingLevel(before));
    bar_->setPercent(RecruitUtil::getCorrespondingLevelExpPercent(before) * 100);
}

void BattleStrategyResultHeroItem::setShowHeroLevel(int level) {
    setText("imageview_bg/text_level", levelText(level));
}

void BattleStrategyResultHeroItem::showExpAddEffect() {
    // Just the player's own hero is animated. For any other the end is reported at once, since the
    // dialog waits for both rows before it shows a captive.
    if (!hasHero_ || uid_ != playerUid()) {
        finishExp();
        return;
    }
    const int before = saturatedInt(static_cast<double>(hero_.exp) - expAdd_);
    // The start level is worked out from the experience, while the end level is the one the hero
    // carries.
    runs_ = battleResult::expRuns(RecruitUtil::getTotalExpCorrespondingLevel(before),
                                  RecruitUtil::getCorrespondingLevelExpPercent(before), hero_.level,
                                  RecruitUtil::getCorrespondingLevelExpPercent(hero_.exp));
    // More than one run means that at least one level was passed, so the mark beside the level
    // appears.
    if (runs_.size() > 1) setShown("imageview_bg/text_level/imageview_exp_add", true);
    playRun(0);
}

void BattleStrategyResultHeroItem::playRun(std::size_t index) {
    // Reached after the last run, which is how the end of the chain is reported.
    if (index >= runs_.size()) {
        finishExp();
        return;
    }
    const battleResult::ExpRun run = runs_[index];
    setShowHeroLevel(run.level);
    // A full level from 0 to 1 takes one second; a run from 0.2 to 0.5 would take 0.3 and is
    // stretched to 0.5.
    const float seconds = std::max(kMinRunSeconds, run.to - run.from);
    // Shares run from 0 to 1 and the bar counts in percent, hence the factor of 100. The next run
    // starts from the end of this one's action, so the level text changes just when the bar starts
    // again.
    bar_->runAction(sequence(create<BarProgressFromTo>(seconds, run.from * 100, run.to * 100),
                             call([this, index] { playRun(index + 1); })));
}

void BattleStrategyResultHeroItem::finishExp() {
    if (onExpEnd_) onExpEnd_();
}

// The soldier row

void BattleStrategyResultSoldierItem::prepareShow(int index, const MemBattleResultSoldier& soldier) {
    // Odd rows get the black background and even ones the brown, so neighbouring rows stand apart.
    setImage("imageview_bg", index % 2 == 1
                                 ? "KarthaneUI/battlecontrol_ui/battlecontrol_ui_result_dialog_rect_black.png"
                                 : "KarthaneUI/battlecontrol_ui/battlecontrol_ui_result_dialog_rect_brown.png");
    setText("text_soldier_name", StringUtil::getSoldierTypeString(soldier.sid));
    // The icon goes by the soldier type, which the tiers of one kind share, while the name above
    // goes by the exact id.
    setImage("imageview_icon", BattleStrategyUtil::getSoldierIconSmall(convertSoldierIdToSoldierType(soldier.sid)));
    setText("text_origin_count", StringUtil::formatIntWithComma(soldier.originalCount));
    // The loss is the count before less the count left, so it includes the injured if these are
    // not among those left.
    setText("text_lost_count", StringUtil::formatIntWithComma(
                                   saturatedInt(static_cast<double>(soldier.originalCount) - soldier.leftCount)));
    setText("text_injured_count", StringUtil::formatIntWithComma(soldier.woundedCount));
}

// The captive hero

BattleStrategyResultCaptiveHeroDialog::BattleStrategyResultCaptiveHeroDialog()
    : BaseDialog(DialogType::BattleStrategyResultCaptiveHeroDialog,
                 "KarthaneUI/game_battlecontrol_ui_battleresult_dialog_captive_hero_dialog.json",
                 DialogMotion::popUp(0.25f)) {}

void BattleStrategyResultCaptiveHeroDialog::bind() {
    closeOn("btn_close");
    auto* panel = child<Widget>("panel_hero_icon");
    auto* face = create<HeroFace>();
    if (!face) return;
    // `prepareShow` finds the face again by this name, under "panel_hero_icon/hero_face", as no
    // member keeps it.
    face->setName("hero_face");
    face->setFaceSize(panel->size());
    panel->addChild(face);
    turnBattleScreenSideways(*this);
}

void BattleStrategyResultCaptiveHeroDialog::prepareShow(bool lost, const MemHero& hero,
                                                        const Owner<BattleStrategyResultDialog>& result) {
    // Kept so that `onHideDidEnd` can ask the result dialog for the next captive.
    result_ = result;
    setText("text_message", tr(lost ? "ui_battlereplay_message_hero_lost" : "ui_battlereplay_message_hero_get"));
    setTextColor("text_message", lost ? kHeroLostColour : kHeroWonColour);
    setShown("imageview_icon_mask", lost);
    // `bind` may have left without adding a face, so the search can come back empty.
    if (auto* face = find<HeroFace>("panel_hero_icon/hero_face")) face->refresh(hero.face, hero.star);
    setText("text_hero_name", hero.name);
    setText("text_hero_level", levelText(hero.level));
}

void BattleStrategyResultCaptiveHeroDialog::onHideDidEnd() {
    BaseDialog::onHideDidEnd();
    // Closing one captive opens the next: with two in the list, hiding the first dialog shows the
    // second, and the chain ends when the list is empty or the result dialog is gone.
    if (BattleStrategyResultDialog* result = result_.get()) result->showCaptiveHero();
}

// The result

BattleStrategyResultDialog::BattleStrategyResultDialog()
    : BaseDialog(DialogType::BattleStrategyResultDialog, "KarthaneUI/game_battlecontrol_ui_battleresult_dialog.json",
                 DialogMotion::popUp(), {.backable = false}) {}

void BattleStrategyResultDialog::bind() {
    child<Widget>("btn_quit")->setTapListener([this] { quit(); });
    child<Widget>("btn_replay")->setTapListener([this] { replay(); });
    setShown("btn_view_report", false);
    const auto heroRow = [this](const char* panel, bool& done) {
        auto* row = create<BattleStrategyResultHeroItem>();
        if (!row) return row;
        row->setName("hero");
        child<Widget>(panel)->addChild(row);
        // `done` refers to `attackExpDone_` or `resistExpDone_`, so capturing it by reference
        // binds the member itself and stays valid after `heroRow` has returned.
        row->addExpAddAnimateEndEventListener([this, &done] {
            done = true;
            // Whichever row ends last sees both flags set and goes on to the captives; the first
            // finds the other flag still false.
            if (attackExpDone_ && resistExpDone_) showCaptiveHero();
        });
        return row;
    };
    attackList_ = child<ListView>("imageview_soldiers/panel_attack_soldier/list");
    resistList_ = child<ListView>("imageview_soldiers/panel_resist_soldier/list");
    attackHero_ = heroRow("panel_attack_hero", attackExpDone_);
    resistHero_ = heroRow("panel_resist_hero", resistExpDone_);
    turnBattleScreenSideways(*this);
}

Widget* BattleStrategyResultDialog::getButtonReplay() {
    return find<Widget>("btn_replay");
}

Widget* BattleStrategyResultDialog::getButtonQuit() {
    return find<Widget>("btn_quit");
}

void BattleStrategyResultDialog::prepareShow(bool viewOnly, int reportId, const MemBattleResult& result,
                                             std::string protocolType,
                                             const Owner<BattleStrategyControlDialog>& battle) {
    // The entry from a live battle: the result comes complete, and `live_` makes `animationFor`
    // show a spectator the defender's side.
    viewOnly_ = viewOnly;
    reportId_ = reportId;
    result_ = result;
    protocolType_ = std::move(protocolType);
    live_ = true;
    battle_ = battle;
    // Exactly one of `battle_` and `replay_` is set by each overload, so an origin left from an
    // earlier showing cannot mislead `replay`.
    replay_ = {};
    refreshView();
}

void BattleStrategyResultDialog::prepareShow(bool viewOnly, int reportId, int attackUid, int resistUid, int result,
                                             const MemBattleMainInfo& header,
                                             std::vector<MemBattleResultSoldier> attack,
                                             std::vector<MemBattleResultSoldier> resist,
                                             std::vector<MemBattleResultSoldier> defences, std::string protocolType,
                                             const Owner<BattleStrategyReplayDialog>& replay) {
    viewOnly_ = viewOnly;
    reportId_ = reportId;
    protocolType_ = std::move(protocolType);
    live_ = false;
    battle_ = {};
    replay_ = replay;
    // Cleared before it is filled, because the header gives just some of the fields; captives or
    // goods of a result shown earlier would otherwise stay.
    result_ = {};
    result_.result = result;
    result_.attackName = header.attackuser;
    result_.resistName = header.resistuser;
    result_.attackUid = attackUid;
    result_.resistUid = resistUid;
    // A hero level of 0 in the header stands for a side without a hero, whose row then shows
    // placeholders.
    result_.hasAttackHero = header.attackheroLevel > 0;
    if (result_.hasAttackHero)
        result_.attackHero =
            headerHero(header.attackhero, header.attackheroLevel, header.attackheroStar, header.attackheroFace);
    result_.hasResistHero = header.resistheroLevel > 0;
    if (result_.hasResistHero)
        result_.resistHero =
            headerHero(header.resisthero, header.resistheroLevel, header.resistheroStar, header.resistheroFace);
    result_.attackSoldierList = std::move(attack);
    result_.resistSoldierList = std::move(resist);
    result_.defenceList = std::move(defences);
    refreshView();
}

Watcher BattleStrategyResultDialog::watcher() const {
    return battleResult::watcherOf(battlePlayerUid(protocolType_), result_.attackUid, result_.resistUid);
}

void BattleStrategyResultDialog::refreshView() {
    for (auto [list, view] :
         {std::pair{&result_.attackSoldierList, attackList_}, std::pair{&result_.resistSoldierList, resistList_}}) {
        // Sorts the lists inside `result_` by soldier id, so the rows come in the same order
        // whatever order the result had.
        std::ranges::sort(*list, {}, &MemBattleResultSoldier::sid);
        // Emptied first, so a second `prepareShow` does not add its rows below the old ones.
        view->removeAllItems();
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto* row = create<BattleStrategyResultSoldierItem>();
            if (!row) return;
            row->prepareShow(static_cast<int>(i), (*list)[i]);
            view->pushBackItem(row);
        }
    }
    // `bind` leaves the pointer null when the row could not be created.
    if (attackHero_)
        attackHero_->prepareShow(result_.hasAttackHero, result_.attackUid, true, result_.attackName,
                                 result_.attackHeroExpAdd, result_.attackHero);
    if (resistHero_)
        resistHero_->prepareShow(result_.hasResistHero, result_.resistUid, false, result_.resistName,
                                 result_.resistHeroExpAdd, result_.resistHero);
    for (const auto& [label, number] : kDefenceLabels)
        setText(label, StringUtil::formatIntWithComma(battleResult::defenceLoss(result_.defenceList, number)));
}

void BattleStrategyResultDialog::onShowDidEnd() {
    GuideManager::getInstance().triggerSignal("battle_result_dialog_show");
    BaseDialog::onShowDidEnd();
    // Started once the opening motion has ended, so the clip does not play while the dialog is
    // still popping up.
    playTopAnimation();
}

void BattleStrategyResultDialog::playTopAnimation() {
    animation_ = battleResult::animationFor(watcher(), live_, result_.result);
    if (animation_ == ResultAnimation::None) {
        // A spectator of a replay gets no clip, so the next link of the chain is started directly.
        onAnimationEnd();
        return;
    }
    const ResultClip& clip = animation_ == ResultAnimation::Win ? kWinClip : kLoseClip;
    auto* node = create<SkeletonNode>(clip.skeleton, clip.atlas);
    // The sound does not depend on the skeleton: it plays even when the node cannot be created.
    AudioManager::getInstance().playEffect(std::string(clip.sound));
    // Without a playing clip the end callback would never come, and neither experience nor gains
    // would show, so the chain goes on from here.
    if (!node || !node->hasAnimation("animation")) {
        onAnimationEnd();
        return;
    }
    node->setName("result_animation");
    node->setPosition(kAnimationAt);
    addChild(node, 1);
    // Set before the animation is started, so the callback is in place whenever the clip ends.
    node->setEndCallback([this, node](int) {
        const std::string_view key = battleResult::messageKeyFor(watcher(), result_.result);
        // The key is empty for a spectator, so one who watches a live battle sees the animation
        // without a message.
        if (!key.empty()) {
            auto* message = create<Label>(tr(key), kMessageSize);
            message->setName("text_result_message");
            message->setColor({255, 255, 255});
            message->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Top);
            // Anchored at its top middle, so a message of several lines grows downwards from
            // `kMessageBelow` and does not climb into the banner.
            message->setAnchorPoint({0.5f, 1});
            message->setPositionY(kMessageBelow);
            node->addChild(message);
        }
        onAnimationEnd();
    });
    node->setAnimation(0, "animation", false);
}

void BattleStrategyResultDialog::onAnimationEnd() {
    // Every route out of `playTopAnimation` ends here once: no clip, no usable skeleton or a clip
    // played to its end.
    showExpAdd();
    showGotResource();
}

void BattleStrategyResultDialog::showExpAdd() {
    // Must come before either row is started, because a row without an animation reports its end
    // from inside `showExpAddEffect`. Cleared any later, its flag would be lost and the captives
    // would never show.
    attackExpDone_ = resistExpDone_ = false;
    if (attackHero_) attackHero_->showExpAddEffect();
    if (resistHero_) resistHero_->showExpAddEffect();
}

void BattleStrategyResultDialog::showGotResource() {
    auto& gains = AcquireScrollEffectManager::getInstance();
    for (const battleResult::Gain& gain : battleResult::gainsFor(watcher(), result_)) {
        // Named goods carry the default resource of -1. Gold has the code 0, so the test has to
        // let zero through.
        if (gain.resource >= 0)
            gains.addScrollElement(ResourceType{gain.resource}, gain.amount);
        else
            gains.addScrollElement(gain.name, gain.amount);
    }
}

void BattleStrategyResultDialog::showCaptiveHero() {
    const Watcher who = watcher();
    // A spectator is shown no captives, and an empty list is the normal end of the chain.
    if (who == Watcher::Spectator || result_.captiveHeroList.empty()) return;
    // The same captive is a loss to the defender and a win to the attacker, so the first argument
    // chooses the wording.
    if (!openDialog<BattleStrategyResultCaptiveHeroDialog>(who == Watcher::Defender, result_.captiveHeroList.front(),
                                                           this))
        return;
    // Removed after the dialog has opened: until then the dialog's argument refers to this entry,
    // and a failed opening leaves the captive in the list.
    result_.captiveHeroList.erase(result_.captiveHeroList.begin());
}

void BattleStrategyResultDialog::quit() {
    auto& guide = GuideManager::getInstance();
    guide.triggerSignal("touch_close_battle_dialog");
    guide.triggerSignal("close_battle_dialog");
    auto& view = ViewController::getInstance();
    // The other battle dialogs are hidden before this one, so that leaving the result leaves the
    // battle as a whole.
    for (DialogKind type : {DialogType::BattleStrategyReplayDialog, DialogType::BattleStrategyControlDialog,
                            DialogType::BattleStrategyLogDialog, DialogType::BattleStrategyGuideDialog})
        view.hideDialog(type);
    instantHideDialog();
}

void BattleStrategyResultDialog::replay() {
    hideDialog();
    // From a live battle no replay dialog exists yet, so one is prepared for the same battle in
    // place of the control dialog.
    if (auto* live = battle_.get()) {
        // Read before the control dialog is hidden, as `live` is not used after that.
        const int battleId = live->getBattleMainInfo().battleid;
        live->instantHideDialog();
        auto* replayDialog = prepareDialog<BattleStrategyReplayDialog>(viewOnly_, reportId_, battleId, false,
                                                                       std::string(kBattleProtocol));
        if (!replayDialog) return;
        // The result known from the live battle is handed over before the replay is shown.
        replayDialog->setBattleControlResult(result_.result);
        ViewController::getInstance().showDialog(replayDialog);
        return;
    }
    // From a replay the same dialog starts over. If neither origin is alive any more, the button
    // just closes the result.
    if (auto* replayDialog = replay_.get()) replayDialog->resetReplay();
}
