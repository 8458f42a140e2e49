#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/Battle.h"
#include "features/battle/field/BattleStrategyField.h"
#include "ui/dialog/BaseDialog.h"

class BattleStrategyHeroClippingFace;

namespace engine {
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

    BattleStrategyField* field() const { return field_; }
    const MemBattleMainInfo& getBattleMainInfo() const { return header_; }
    std::int64_t currentAttackHealth() const { return attackHealth_; }
    std::int64_t currentResistHealth() const { return resistHealth_; }
    const std::vector<std::pair<int, int>>& defenceList() const { return defences_; }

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

    virtual void onReplayRoundStart(int) {}
    virtual void onReplayRoundEnd(int) {}
    virtual void onReplayStepStart(int, int) {}
    virtual void onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value, int before,
                           int lost);
    virtual void showBattleLogDialog();
    virtual void hideBattleLogDialog() {}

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
    void showHealth(std::string_view panel, std::int64_t current, std::int64_t original);
    BattleStrategyHeroClippingFace* addFace(std::string_view panel);

    BattleStrategyField* field_ = nullptr;
    engine::ListView* defenceView_ = nullptr;
    BattleStrategyHeroClippingFace* attackFace_ = nullptr;
    BattleStrategyHeroClippingFace* resistFace_ = nullptr;
    std::vector<std::pair<int, int>> defences_;
};
