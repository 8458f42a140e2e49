#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
namespace engine {
class ScrollView;
}

/// What a troop of the picker is sent to do.
enum class CrossBattleTroopOrderType { Move = 0, Plunder = 1, StrongPoint = 2 };

/// A troop's hero, its soldiers against the most a troop takes, and the button that acts with it.
class CrossServerTroopHeroPanel : public GameWidget {
public:
    /// `button` is the path of the start or the call-back button, under "pnl_hero_state".
    CrossServerTroopHeroPanel(std::string layout, std::string button);

    void prepareShow(const MemHero& hero, int soldierCount, int troopId);
    void setButtonUsable(bool usable);
    int troopId() const { return troopId_; }
    /// Called with the troop id when the button is pressed.
    void setAction(std::function<void(int troopId)> action) { action_ = std::move(action); }

protected:
    void bind() override;

private:
    std::string button_;
    HeroFace* face_ = nullptr;
    std::function<void(int)> action_;
    int troopId_ = 0;
};

/// The picker's hero panel, whose button sends the troop.
class CrossServerStartTroopHeroPanel : public CrossServerTroopHeroPanel {
public:
    CrossServerStartTroopHeroPanel();

    /// `seconds` is shown as the march's time.
    void prepareShow(const MemHero& hero, int soldierCount, int seconds, int troopId);
};

/// The recall's hero panel, whose button calls the troop home.
class CallBackCrossServerTroopHeroPanel : public CrossServerTroopHeroPanel {
public:
    CallBackCrossServerTroopHeroPanel();

    void prepareShow(const MemHero& hero, int soldierCount, int troopId);
};

/// The picker's panel of one troop: its hero, and its soldiers in rows of three cells.
class CrossServerStartTroopItemPanel : public GameWidget {
public:
    CrossServerStartTroopItemPanel();

    void prepareShow(const MemCrossBattleMyTroopInfo& troop);
    void setWidgetSize(int rows);
    CrossServerStartTroopHeroPanel& hero() const { return *hero_; }

protected:
    void bind() override;

private:
    CrossServerStartTroopHeroPanel* hero_ = nullptr;
    /// Where the hero and the soldier cells stand at one row.
    float heroY_ = 0;
    float cellsY_ = 0;
};

/// The player's troops, at most two, each with a button that sends it on the order of the tile dialog it came from.
class CrossServerStartTroopDialog : public BaseDialog {
public:
    using Target = std::variant<MemCrossGridInfo, MemPvpCampInfo, MemCrossBattleStrongPointTroopInfo>;

    CrossServerStartTroopDialog();

    void prepareShow(CrossBattleTroopOrderType order, const MemCrossGridInfo& grid) { prepaerShow(order, grid); }
    void prepareShow(CrossBattleTroopOrderType order, const MemPvpCampInfo& camp) { prepaerShow(order, camp); }
    void prepareShow(CrossBattleTroopOrderType order, const MemCrossBattleStrongPointTroopInfo& slot) {
        prepaerShow(order, slot);
    }
    void prepaerShow(CrossBattleTroopOrderType order, Target target);
    void startTroop(int troopId);
    const std::vector<CrossServerStartTroopItemPanel*>& panels() const { return panels_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void show(const std::vector<MemCrossBattleMyTroopInfo>& troops);

    CrossBattleTroopOrderType order_ = CrossBattleTroopOrderType::Move;
    Target target_;
    engine::ScrollView* content_ = nullptr;
    std::vector<CrossServerStartTroopItemPanel*> panels_;
};

/// The recall's panel of one troop: its hero and its soldiers in small cells.
class CallBackCrossServerTroopItemPanel : public GameWidget {
public:
    CallBackCrossServerTroopItemPanel();

    void prepareShow(const MemCrossBattleCallBackTroopInfo& troop);
    CallBackCrossServerTroopHeroPanel& hero() const { return *hero_; }

protected:
    void bind() override;

private:
    CallBackCrossServerTroopHeroPanel* hero_ = nullptr;
};

/// The player's troops still on the cross-server map, at most two, each of which can be called home to the current
/// city.
class CallBackCrossServerTroopDialog : public BaseDialog {
public:
    CallBackCrossServerTroopDialog();

    /// The panels still shown: null where a troop was called home.
    CallBackCrossServerTroopItemPanel* first() const { return first_; }
    CallBackCrossServerTroopItemPanel* second() const { return second_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void show(const std::vector<MemCrossBattleCallBackTroopInfo>& troops);
    void callBack(int troopId);
    void calledBack(int troopId);

    std::vector<MemCrossBattleCallBackTroopInfo> troops_;
    engine::Widget* content_ = nullptr;
    CallBackCrossServerTroopItemPanel* first_ = nullptr;
    CallBackCrossServerTroopItemPanel* second_ = nullptr;
};
