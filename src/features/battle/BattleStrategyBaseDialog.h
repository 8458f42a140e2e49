#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/Battle.h"
#include "features/battle/BattleStrategyBaseSoldierItem.h"
#include "features/battle/field/BattleStrategyField.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class BattleStrategyDefenceItem;
class BattleStrategyLogDialog;
class BattleStrategyHeroClippingFace;

namespace engine {
class ImageView;
class Label;
class ListView;
class LoadingBar;
}  // namespace engine

/// The strategy battle screen, turned sideways: the battle field in the middle, each player with his health bar
/// above it, the round and the field's length, the defences and the quit button. The replay and the live battle are
/// built on it.
class BattleStrategyBaseDialog : public BaseDialog {
public:
    static constexpr float kListWidth = 262;

    explicit BattleStrategyBaseDialog(DialogKind type);
    /// The last battle screen to go takes the battle's sheets and pictures out of the caches.
    ~BattleStrategyBaseDialog() override;

    BattleStrategyField* field() const { return field_; }
    /// The log opened over this screen, which follows the steps the field plays while it is open.
    void setLog(BattleStrategyLogDialog* log);
    const MemBattleMainInfo& getBattleMainInfo() const { return header_; }
    std::int64_t currentAttackHealth() const { return attackHealth_; }
    std::int64_t currentResistHealth() const { return resistHealth_; }
    const std::vector<std::pair<int, int>>& defenceList() const { return defences_; }
    /// The row of a defence (1..5, the wall 0) while the list shows it.
    BattleStrategyDefenceItem* defenceRow(int number) const;
    const std::vector<BattleSoldierControlData>& attackSoldiers() const { return attack_; }
    const std::vector<BattleSoldierControlData>& resistSoldiers() const { return resist_; }
    /// The row of a side's group at a list index, while the list shows it.
    BattleStrategyBaseSoldierItem* soldierRow(bool attack, int index) const;
    void unselectAllSoldierItems();

    void onEnter() override;
    void onExit() override;

protected:
    void bind() override;

    /// The players' names, cities and places, the field's length.
    void prepareShowBattleMainInfo(const MemBattleMainInfo& header);
    virtual void countCurrentSoldiersCount();
    void refreshHealthBar();
    /// Redraws the rows of the defence list that stay, and adds or removes rows at its end.
    void refreshDefenceView(std::vector<std::pair<int, int>> entries);
    void hidePlayerLocations();
    /// Sets a defence's count and redraws its row; a loss floats up from the row, which shows the hit.
    void killDefenceCount(int number, int count, int lost);
    /// Flashes the defence row that a target code names, and stops any other; a soldier's code flashes none.
    void flashDefenceTarget(int target);
    void stopDefenceFlash();

    virtual void onReplayRoundStart(int) {}
    virtual void onReplayRoundEnd(int) {}
    virtual void onReplayStepStart(int, int) {}
    virtual void onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value, int before,
                           int lost);
    virtual void showBattleLogDialog();
    virtual void hideBattleLogDialog() {}

    // The soldier lists, in ascending soldier id.
    std::vector<BattleSoldierControlData>& groups(bool attack) { return attack ? attack_ : resist_; }
    BattleSoldierControlData* findGroup(bool attack, int sid);
    /// Merges the server's groups into a side's list (`mergeSoldierGroups`) and gives the list a row for each.
    void mergeGroups(bool attack, const std::vector<MemBattleSoldier>& incoming, bool withCounts);
    void refreshSoldierView(bool attack);
    /// A side's groups with soldiers become commandable, or none of them.
    void toggleSoldierItemsControlState(bool attack, bool on);
    static const char* soldierPanel(bool attack);
    engine::ListView* soldierView(bool attack) const { return attack ? attackView_ : resistView_; }
    /// A tap on a commandable row.
    virtual void onSoldierItemClick(BattleStrategyBaseSoldierItem&, bool, int) {}

    static int singleSoldierHp(int soldierId);
    /// The log line of a step that the field plays; none for a step it does not have.
    std::optional<BattleLogLine> logLineOfStep(int round, int step) const;

    /// The battle's music, which the result fades out.
    int music_ = 0;
    MemBattleMainInfo header_;
    std::int64_t attackHealth_ = 0, resistHealth_ = 0;
    std::int64_t originalAttackHealth_ = 0, originalResistHealth_ = 0;

private:
    void fillPlayer(std::string_view panel, const std::string& user, const std::string& city, int cityId);
    struct HealthBar {
        engine::LoadingBar* bar = nullptr;
        engine::ImageView* glow = nullptr;
        /// The glow's picture and size before any cut.
        engine::Size glowPicture, glowSize;
        /// The defenders' bar fills from its right edge.
        bool fromRight = false;
    };
    HealthBar bindHealthBar(std::string_view panel, bool fromRight);
    void showHealth(HealthBar& bar, std::string_view panel, std::int64_t current, std::int64_t original);
    void floatLoss(engine::Widget& row, int lost);
    BattleStrategyHeroClippingFace* addFace(std::string_view panel);

    BattleStrategyField* field_ = nullptr;
    Owner<BattleStrategyLogDialog> log_;
    engine::ListView* defenceView_ = nullptr;
    engine::ListView* attackView_ = nullptr;
    engine::ListView* resistView_ = nullptr;
    std::vector<BattleSoldierControlData> attack_, resist_;
    BattleStrategyHeroClippingFace* attackFace_ = nullptr;
    BattleStrategyHeroClippingFace* resistFace_ = nullptr;
    HealthBar attackBar_, resistBar_;
    std::vector<std::pair<int, int>> defences_;
    /// Counted among the battle screens that keep the battle's art loaded.
    bool holdsArt_ = false;
};
