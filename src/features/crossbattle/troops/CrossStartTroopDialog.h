#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Hero.h"
#include "data/records/Soldier.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/troops/SoldierChoiceItem.h"
#include "util/StringUtil.h"

class DynamicVListView;
class HeroFace;
class StartTroopChoosedHeroPanel;
namespace engine {
class CheckBox;
class ListView;
}  // namespace engine

enum class CrossBattleStartTroopStep { None = 0, ChooseHero = 1, ChooseSoldiers = 2 };

class CrossBattleStartTroopDialog;

/// One idle hero that may lead the troop, with its raised attributes and a check box.
class CrossBattleChooseHeroItem : public GameWidget {
public:
    CrossBattleChooseHeroItem();

    void prepareShow(const MemHero& hero, std::function<void(const MemHero&)> select, std::int64_t selectedHid);
    void setSelect(bool selected);

protected:
    void bind() override;

private:
    void setAttributeText(int base, int shown, std::string_view label);

    MemHero hero_;
    HeroFace* face_ = nullptr;
    engine::CheckBox* check_ = nullptr;
    std::function<void(const MemHero&)> select_;
};

/// The city's idle heroes, one of which leads a new troop.
class CrossBattleStartTroopChooseHeroPanel : public GameWidget {
public:
    void setSize(engine::Size size);
    void prepareShow(const std::vector<MemHero>& heroes, const MemHero& selected, CrossBattleStartTroopDialog* dialog);
    void selectHero(const MemHero& hero);
    const std::vector<MemHero>& heroes() const { return heroes_; }

protected:
    void bind() override;

private:
    CrossBattleStartTroopDialog* dialog_ = nullptr;
    MemHero selected_;
    std::vector<MemHero> heroes_;
    DynamicVListView* list_ = nullptr;
};

/// One soldier kind: how many the city has and how many go. The soldier rows of other troop dialogs take its form.
class CrossBattleChooseSoldierItem : public SoldierChoiceItem {
public:
    CrossBattleChooseSoldierItem()
        : SoldierChoiceItem("KarthaneUI/game_cross_battle_start_troop_troop_item.json", kSoldierFieldLength) {}

private:
    /// The field takes this many characters; a count typed beyond the soldiers owned is cut to them.
    static constexpr int kSoldierFieldLength = 100;
};

/// The city's soldiers, one row a kind, and how many of each go.
class CrossBattleStartTroopChooseSoldierPanel : public GameWidget {
public:
    void setSize(engine::Size size);
    void prepareShow(const std::vector<MemSoldierOwned>& soldiers, CrossBattleStartTroopDialog* dialog);
    void setSelect(int sid, int count);
    int getChoseSoldierCountBySid(int sid) const;
    const IntMap& chosen() const { return chosen_; }
    const std::vector<MemSoldierOwned>& soldiers() const { return soldiers_; }

protected:
    void bind() override;

private:
    CrossBattleStartTroopDialog* dialog_ = nullptr;
    std::vector<MemSoldierOwned> soldiers_;
    IntMap chosen_;
    DynamicVListView* list_ = nullptr;
};

/// Sends a new troop from one of the player's cities to the cross-server battle, a hero first and then its soldiers,
/// or adds soldiers to a troop that is there.
class CrossBattleStartTroopDialog : public BaseDialog {
public:
    CrossBattleStartTroopDialog();

    void prepareShow(int cityId, bool newTroop, int troopId, const std::string& cityName);
    /// Another city, the rest kept.
    void prepareShow(int cityId, const std::string& cityName);
    void setSelectedHero(const MemHero& hero);
    const MemHero& getSelectedHero() const { return hero_; }
    void refresh();
    void refreshHeroView();
    void setStep(CrossBattleStartTroopStep step);
    CrossBattleStartTroopStep step() const { return step_; }
    void startTroop();
    int cityId() const { return cityId_; }
    CrossBattleStartTroopChooseSoldierPanel& soldiers() const { return *soldiers_; }
    CrossBattleStartTroopChooseHeroPanel& heroes() const { return *heroes_; }

protected:
    void bind() override;

private:
    void pressStart();

    int cityId_ = 0;
    bool newTroop_ = true;
    int troopId_ = 0;
    CrossBattleStartTroopStep step_ = CrossBattleStartTroopStep::None;
    MemHero hero_;
    std::vector<MemHero> cityHeroes_;
    std::vector<MemSoldierOwned> citySoldiers_;
    HeroFace* face_ = nullptr;
    StartTroopChoosedHeroPanel* attributes_ = nullptr;
    CrossBattleStartTroopChooseHeroPanel* heroes_ = nullptr;
    CrossBattleStartTroopChooseSoldierPanel* soldiers_ = nullptr;
};

class CrossBattleStartTroopChooseCityDialog;

/// One of the player's cities, from which the troop may come instead.
class CrossBattleStartTroopChooseCityItem : public GameWidget {
public:
    CrossBattleStartTroopChooseCityItem();

    void prepareShow(const MemCityShortInfo& city, int cityId, CrossBattleStartTroopChooseCityDialog& chooser);

protected:
    void bind() override;

private:
    void choose();

    MemCityShortInfo city_;
    Owner<CrossBattleStartTroopChooseCityDialog> chooser_;
};

/// The player's cities, to send the troop from another.
class CrossBattleStartTroopChooseCityDialog : public BaseDialog {
public:
    CrossBattleStartTroopChooseCityDialog();

    /// For `march`, which takes the city chosen.
    void prepareShow(int cityId, CrossBattleStartTroopDialog& march);
    void refresh();
    void chooseCity(int cityId, const std::string& name);

protected:
    void bind() override;

private:
    Owner<CrossBattleStartTroopDialog> march_;
    int cityId_ = 0;
    std::vector<MemCityShortInfo> cities_;
    engine::ListView* list_ = nullptr;
};
