#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "data/records/Hero.h"
#include "data/records/Soldier.h"
#include "features/troops/march/MarchRules.h"
#include "ui/GameWidget.h"
#include "ui/widgets/heroes/StartTroopChoosedHeroPanel.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/troops/ChoiceRow.h"
#include "ui/widgets/troops/SoldierChoiceItem.h"

class ArmyAvatar;
class HeroFace;

/// One soldier kind of a march: how many the city has and how many go.
class ChooseSoldierItem : public SoldierChoiceItem {
public:
    ChooseSoldierItem()
        : SoldierChoiceItem("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_troop_item.json",
                            kSoldierFieldLength) {}

private:
    static constexpr int kSoldierFieldLength = 100;
};

/// The city's soldiers that a march may take, one row a kind, and the figures that follow from the choice.
class StartTroopChooseSoldierPanel : public GameWidget {
public:
    StartTroopChooseSoldierPanel()
        : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel.json") {}

    /// `changed` hears of every count that changes.
    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }
    void setPanelSize(engine::Size size);
    void prepareShow(std::vector<MemSoldierOwned> soldiers, marchRules::Technics technics, StartTroopOrder order);
    void setSelect(int sid, int count);
    int getChoseSoldierCountBySid(int sid) const;
    const marchRules::Choice& choice() const { return choice_; }
    const marchRules::Technics& technics() const { return technics_; }
    const std::vector<MemSoldierOwned>& soldiers() const { return soldiers_; }
    DynamicVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    DynamicVListView* list_ = nullptr;
    std::vector<MemSoldierOwned> soldiers_;
    marchRules::Choice choice_;
    marchRules::Technics technics_;
    std::function<void()> changed_;
};

/// One resource that a march may carry, up to what the city has of it.
class ChooseResourceItem : public GameWidget {
public:
    ChooseResourceItem() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_resource_panel_item.json") {}

    void prepareShow(ResourceType type, const MemCityResource& city, std::function<void(ResourceType, int)> chose);
    /// Both at once, without telling the panel.
    void forceRefresh(int chosen, int maximum);
    ChoiceRow& choice() { return choice_; }

protected:
    void bind() override;

private:
    void showMaximum();

    ChoiceRow choice_;
    ResourceType type_ = ResourceType::Gold;
    std::function<void(ResourceType, int)> chose_;
};

/// What a march carries: a strip of the five amounts, and a list of their rows that a tap slides up and down.
class StartTroopChooseResourcePanel : public GameWidget {
public:
    static constexpr int kKinds = 5;

    StartTroopChooseResourcePanel()
        : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_resource_panel.json") {}

    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }
    void prepareShow(const MemCityResource& city);
    void setSelect(ResourceType type, int amount);
    std::int64_t getTakeResource() const;
    /// By resource type, from gold (0) to iron (4).
    std::map<int, int> getMapChoosedResource() const;
    /// Keeps the food carried within what the march leaves the city.
    void setSoldierNeedFood(int marchFood);
    bool isShown() const { return shown_; }
    ChooseResourceItem* row(ResourceType type) const { return rows_[static_cast<int>(type)]; }
    void toggle();

protected:
    void bind() override;

private:
    void showStrip();
    void onShowEnd();
    void onHideEnd();

    engine::Widget* top_ = nullptr;
    engine::Widget* strip_ = nullptr;
    engine::Widget* rowsBack_ = nullptr;
    std::array<ChooseResourceItem*, kKinds> rows_{};
    std::array<int, kKinds> chosen_{};
    float cityFood_ = 0;
    bool shown_ = false;
    bool animating_ = false;
    std::function<void()> changed_;
};

/// One idle hero of the chooser's list.
class ChooseHeroItem : public GameWidget {
public:
    ChooseHeroItem() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_hero_item.json") {}

    void prepareShow(const MemHero& hero, std::function<void(std::int64_t hid)> chose);
    void setSelect(std::int64_t hid);
    std::int64_t hid() const { return hid_; }

protected:
    void bind() override;

private:
    HeroFace* face_ = nullptr;
    std::function<void(std::int64_t)> chose_;
    std::int64_t hid_ = 0;
};

/// The hero of a march: an avatar that opens the list of idle heroes, highest level first, and closes it again.
class StartTroopChooseHeroPanel : public GameWidget {
public:
    StartTroopChooseHeroPanel()
        : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_hero_dlg.json") {}

    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }
    /// `panel` shows the choice and may be null.
    void prepareShow(const std::vector<MemHero>& heroes, StartTroopOrder order, StartTroopChoosedHeroPanel* panel);
    /// Null while none is chosen.
    const MemHero* getSelectHero() const;
    void setSelect(std::int64_t hid);
    bool mustChooseHero() const { return marchRules::needsHero(order_); }
    bool isOpen() const { return shown_; }
    const std::vector<MemHero>& heroes() const { return heroes_; }
    /// The avatar's, the change button's and the chosen-hero panel's tap.
    void toggle();
    void close();

protected:
    void bind() override;

private:
    void showSelection();
    void onShowEnd();
    void onHideEnd();

    std::vector<MemHero> heroes_;
    std::vector<ChooseHeroItem*> rows_;
    std::int64_t selected_ = 0;
    StartTroopOrder order_{};
    StartTroopChoosedHeroPanel* panel_ = nullptr;
    HeroFace* face_ = nullptr;
    engine::Widget* back_ = nullptr;
    engine::Widget* avatar_ = nullptr;
    engine::Widget* list_ = nullptr;
    bool shown_ = false;
    std::function<void()> changed_;
};

/// Helpers of the march's screens.
namespace marchUi {

/// The server's time in whole seconds.
std::int64_t nowSeconds();
/// Puts `moved` `gap` points to the right of `anchor`'s right edge, at its own height. Either may be null.
void placeRightOf(const engine::Widget* anchor, engine::Widget* moved, float gap);

}  // namespace marchUi
