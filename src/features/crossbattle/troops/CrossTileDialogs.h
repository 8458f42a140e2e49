#pragma once

#include <vector>

#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
namespace engine {
class ListView;
}

/// A tile of the cross-server map that holds nothing: its place, a troop moved there, and sharing it.
class CrossBattleWildInfoDialog : public BaseDialog {
public:
    CrossBattleWildInfoDialog();

    void prepareShow(const MemCrossGridInfo& grid);

protected:
    void bind() override;

private:
    MemCrossGridInfo grid_;
};

/// A player's camp: its place, a troop sent to plunder it, and sharing it.
class CrossBattleCampInfoDialog : public BaseDialog {
public:
    CrossBattleCampInfoDialog();

    void prepareShow(const MemPvpCampInfo& camp);

protected:
    void bind() override;

private:
    MemPvpCampInfo camp_;
};

/// One slot of a strong point: who holds it, and what the player may do there.
class StrongPointTroopItem : public GameWidget {
public:
    StrongPointTroopItem();

    void prepareShow(const MemCrossBattleStrongPointTroopInfo& slot);
    /// The panel that the slot shows beside its holder.
    enum class Kind { Mine, Enemy, Empty };
    Kind kind() const { return kind_; }

protected:
    void bind() override;

private:
    void take();
    void tellTroop();

    MemCrossBattleStrongPointTroopInfo slot_;
    HeroFace* face_ = nullptr;
    Kind kind_ = Kind::Empty;
};

/// A strong point: its place, its score, what an attack needs, and its slots one a row.
class CrossBattleStrongPointInfoDialog : public BaseDialog {
public:
    CrossBattleStrongPointInfoDialog();

    void prepareShow(const MemCrossMapStrongPointInfo& point);
    void refresh();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    MemCrossMapStrongPointInfo point_;
    std::vector<MemCrossBattleStrongPointTroopInfo> slots_;
    int currentScore_ = 0;
    int perMinuteScore_ = 0;
    int reqAttackScore_ = 0;
    int reqAttackSoldier_ = 0;
    engine::ListView* list_ = nullptr;
};
