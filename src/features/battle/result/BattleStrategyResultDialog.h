#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/Battle.h"
#include "features/battle/BattleStrategyHeroClippingFace.h"
#include "features/battle/result/BattleResultRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class ListView;
class LoadingBar;
}  // namespace engine

/// One side's player and hero on the result screen, whose experience bar runs from before the battle to after it.
class BattleStrategyResultHeroItem : public GameWidget {
public:
    BattleStrategyResultHeroItem()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battleresult_dialog_hero_item.json") {}

    void prepareShow(bool hasHero, int uid, bool attackSide, const std::string& userName, int expAdd,
                     const MemHero& hero);
    /// Only the player's own hero animates; any other row ends at once.
    void showExpAddEffect();
    void addExpAddAnimateEndEventListener(std::function<void()> listener) { onExpEnd_ = std::move(listener); }
    void setShowHeroLevel(int level);

protected:
    void bind() override;

private:
    void playRun(std::size_t index);
    void finishExp();

    BattleStrategyHeroClippingFace* face_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    bool hasHero_ = false;
    int uid_ = 0, expAdd_ = 0;
    MemHero hero_;
    std::vector<battleResult::ExpRun> runs_;
    std::function<void()> onExpEnd_;
};

/// A soldier kind's losses on the result screen.
class BattleStrategyResultSoldierItem : public GameWidget {
public:
    BattleStrategyResultSoldierItem()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battleresult_dialog_soldier_item.json") {}

    void prepareShow(int index, const MemBattleResultSoldier& soldier);
};

/// A hero won or lost in the battle.
class BattleStrategyControlDialog;
class BattleStrategyReplayDialog;
class BattleStrategyResultDialog;

class BattleStrategyResultCaptiveHeroDialog : public BaseDialog {
public:
    BattleStrategyResultCaptiveHeroDialog();

    /// One hero captured or lost; once this closes, `result` shows the next.
    void prepareShow(bool lost, const MemHero& hero, const Owner<BattleStrategyResultDialog>& result);

protected:
    void bind() override;
    void onHideDidEnd() override;

private:
    Owner<BattleStrategyResultDialog> result_;
};

/// The end of a battle over the battle screen: who won, both players and their heroes' experience, the soldiers and
/// defences lost, the gains rising, the captured heroes one by one; then the replay or leaving.
class BattleStrategyResultDialog : public BaseDialog {
public:
    BattleStrategyResultDialog();

    /// From the end of the live battle `battle`, which the replay button replaces with its replay.
    void prepareShow(bool viewOnly, int reportId, const MemBattleResult& result, std::string protocolType,
                     const Owner<BattleStrategyControlDialog>& battle);
    /// From a replay or the tutorial, whose header stands in for the result. The replay button plays `replay` again
    /// (none for the tutorial).
    void prepareShow(bool viewOnly, int reportId, int attackUid, int resistUid, int result,
                     const MemBattleMainInfo& header, std::vector<MemBattleResultSoldier> attack,
                     std::vector<MemBattleResultSoldier> resist, std::vector<MemBattleResultSoldier> defences,
                     std::string protocolType, const Owner<BattleStrategyReplayDialog>& replay);

    engine::Widget* getButtonReplay();
    engine::Widget* getButtonQuit();
    const MemBattleResult& result() const { return result_; }
    battleResult::Watcher watcher() const;
    /// The animation that played on show.
    battleResult::Animation animation() const { return animation_; }

    /// Presents the next captured hero, if any is left.
    void showCaptiveHero();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refreshView();
    void playTopAnimation();
    void onAnimationEnd();
    void showExpAdd();
    void showGotResource();
    void quit();
    void replay();

    MemBattleResult result_;
    std::string protocolType_;
    bool viewOnly_ = false, live_ = false;
    int reportId_ = 0;
    Owner<BattleStrategyControlDialog> battle_;
    Owner<BattleStrategyReplayDialog> replay_;
    bool attackExpDone_ = false, resistExpDone_ = false;
    battleResult::Animation animation_ = battleResult::Animation::None;
    engine::ListView* attackList_ = nullptr;
    engine::ListView* resistList_ = nullptr;
    BattleStrategyResultHeroItem* attackHero_ = nullptr;
    BattleStrategyResultHeroItem* resistHero_ = nullptr;
};
