#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "ui/widgets/lists/DynamicVListView.h"

class HeroFace;

/// What a city's chief adds to its resources, training, building and research.
class ChiefBuffPanel : public GameWidget {
public:
    ChiefBuffPanel() : GameWidget("KarthaneUI/city_recruithall_dlg_manage_pnl_citychief_buff_pnl.json") {}

    /// Without a chief it says that there is none.
    void prepareShow(const MemHero* chief);
};

/// One hero of the city: face, name, loyalty, attributes, state and the parts of equipment it wears.
class ManageHeroItem : public GameWidget {
public:
    ManageHeroItem() : GameWidget("KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item.json") {}

    /// `onView` opens the hero's page; a captive's row offers summoning instead.
    void prepareShow(const MemHero& hero, std::function<void(const MemHero&)> onView);

protected:
    void bind() override;

private:
    void touched();

    MemHero hero_;
    std::function<void(const MemHero&)> onView_;
    HeroFace* face_ = nullptr;
};

/// The recruit hall's tab of the city's heroes: their count against the hall's level, the chief's bonuses, the way to
/// appoint one, and a row for each hero, captives first.
class ManageHeroPanel : public HeroTabPanel {
public:
    ManageHeroPanel() : HeroTabPanel("KarthaneUI/city_recruithall_dlg_manage_pnl.json") {}

    void prepareShow(int buildingId) override;
    /// Opens the page of a hero of the list.
    void jumpToHeroDetail(const MemHero& hero);
    const std::vector<MemHero>& heroes() const { return heroes_; }
    const MemHero* getChief() const;
    /// The name of a hero of the list, or "" when it holds none of that id.
    std::string getHeroNameByHid(std::int64_t hid) const;
    /// A book fitted to a talent of a hero of the list, or taken off whichever hero held it.
    void putOnBook(std::int64_t hid, const MemHeroTalent& talent);
    void takeOffBook(int bookSysId);

protected:
    void bind() override;

private:
    void onHeroList(std::vector<MemHero> heroes);
    void refreshHero(const MemHero& hero);
    void removeHero(int64_t hid);
    void refreshRows();
    void refreshSummary();

    DynamicVListView* list_ = nullptr;
    ChiefBuffPanel* chief_ = nullptr;
    std::vector<MemHero> heroes_;
};

/// The recruit hall's window: its information, the city's heroes, and the heroes who left it.
class RecruitHallDialog : public HeroBuildingWindow {
public:
    enum Tab { Information = 0, Heroes = 1, Recall = 2 };

    RecruitHallDialog();

    /// Opens the list of heroes, then the page of this hero.
    void setManagePanel(const MemHero& hero);

protected:
    void onTabShown(int tab) override;
    void onHideWillBegin() override;
    void onHideDidEnd() override;
};
