#pragma once

#include <map>

#include "data/records/CrossBattle.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
namespace engine {
class LoadingBar;
}

/// A cell of the troop's army: a soldier kind's icon and count.
class CrossBattleTroopDetailArmyItem : public GameWidget {
public:
    CrossBattleTroopDetailArmyItem();

    void prepareShow(int soldierType, int count);
};

/// One of the player's cross-server troops: its hero, its twelve soldier kinds and the progress of its leg, with its
/// call-back and more soldiers; opened without a troop, it stations a new one.
class CrossBattleTroopDetailDialog : public BaseDialog {
public:
    CrossBattleTroopDetailDialog();

    void prepareShow(int troopId);
    void refresh();
    void addArmy(const IntMap& soldiers);
    void setProgressBarPercent(int percent);
    const MemCrossBattleMyTroopInfo& troop() const { return troop_; }
    void update(float dt) override;

protected:
    void bind() override;

private:
    void callBack();
    void addSoldiers();
    void stationTroop();

    int troopId_ = 0;
    MemCrossBattleMyTroopInfo troop_;
    std::map<int, CrossBattleTroopDetailArmyItem*> cells_;
    HeroFace* face_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
};
