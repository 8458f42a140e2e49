#pragma once

#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/World.h"
#include "features/troops/march/MarchPanels.h"
#include "features/troops/march/MarchRules.h"
#include "protocol/ErrorResponse.h"
#include "protocol/School.h"
#include "ui/dialog/BaseDialog.h"

/// The reason a march cannot start, with an arrow at the part of the dialog concerned, shown for two seconds.
class StartTroopErrorPanel : public GameWidget {
public:
    StartTroopErrorPanel() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_error_pnl.json") {}

    void refresh(marchRules::MarchError error);
    void onShow();

protected:
    // Out of sight it is switched off, not only hidden: its back swallows touches, and would take the first soldier
    // row's.
    void bind() override {
        setEnabled(false);
        setTouchEnabled(false);
        setCascadeOpacity(true);
    }
};

/// Every march from a city: who goes, with which hero and what they carry, the time, load, food and troop limit that
/// follow, the reasons that keep it home, and the start.
class StartTroopDialog : public BaseDialog {
public:
    StartTroopDialog();

    void prepareShow(int cityId, StartTroopOrder order, int targetTileId);

    /// Recomputes the figures within a moment, so that a run of changes costs one recomputation.
    void refreshTroopData();
    /// The march food, passed on to the resources so that what is carried leaves enough.
    void setNeedFood();
    /// After a buff was used or bought.
    void refreshDoubleList(std::vector<MemBuffer> buffs, std::vector<MemGood> goods);
    void setCityFood(float food);
    /// The info button goes once the player has switched the tips off.
    void dealInfoBtn();

    StartTroopOrder order() const { return order_; }
    const std::vector<marchRules::MarchError>& errors() const { return errors_; }
    const marchRules::BuffSummary& buffs() const { return summary_; }
    int troopLimit() const { return limit_; }
    int marchSeconds() const { return seconds_; }
    int marchFood() const { return food_; }
    bool isReady() const { return infoReceived_ && targetReceived_; }
    StartTroopChooseSoldierPanel* soldierPanel() const { return soldiers_; }
    StartTroopChooseResourcePanel* resourcePanel() const { return resources_; }
    StartTroopChooseHeroPanel* heroPanel() const { return heroes_; }
    StartTroopErrorPanel* errorPanel() const { return error_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void layOutOrder();
    void onInfo(const VTProtocol::School::GetStartTroopInfoRespons& info);
    void onTarget(const VTProtocol::School::GetStartTroopIndoByXYRespons& target);
    ReplyOptions watchOptions(bool start);
    void refresh();
    void refreshBufUI();
    void refreshTroopDataReal();
    void updateRefresh(float dt);
    void updateSoldierEndTime();
    int troopSpeed(const MemHero& hero) const;
    void showFigures();
    void tapStart();
    void startTroop();
    void openBuffs();
    void openFood();

    int cityId_ = 0;
    int targetTileId_ = 0;
    StartTroopOrder order_{};
    float distance_ = 0;
    std::vector<MemSoldierOwned> soldierList_;
    std::vector<MemGood> goods_;
    std::vector<MemHero> heroList_;
    marchRules::Technics technics_;
    std::vector<MemBuffer> buffList_;
    MemCityResource city_;
    int schoolLevel_ = 0;
    int postLevel_ = 0;
    MemWorldCityInfo target_;
    TileKind gridType_ = TileKind::City;
    int gridLevel_ = 0;
    bool infoReceived_ = false;
    bool targetReceived_ = false;
    std::vector<marchRules::MarchError> errors_;
    marchRules::BuffSummary summary_;
    float recompute_ = -1;
    int limit_ = 0;
    int seconds_ = 0;
    int food_ = 0;
    StartTroopChooseResourcePanel* resources_ = nullptr;
    StartTroopChooseSoldierPanel* soldiers_ = nullptr;
    StartTroopChooseHeroPanel* heroes_ = nullptr;
    StartTroopChoosedHeroPanel* chosenHero_ = nullptr;
    StartTroopErrorPanel* error_ = nullptr;
    engine::Widget* soldierPlace_ = nullptr;
    engine::Widget* resourcePlace_ = nullptr;
};
