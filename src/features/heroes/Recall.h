#pragma once

#include <vector>

#include "data/records/Hero.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "ui/widgets/lists/DynamicVListView.h"

class HeroFace;

/// A hero who left the city: an exile, with the time it may still be called back, or a captive of another lord.
class RecallHeroItem : public GameWidget {
public:
    RecallHeroItem() : GameWidget("KarthaneUI/city_recruithall_dlg_recall_hero_item.json") {}

    void prepareShow(const MemHero& hero);

    void update(float dt) override;

protected:
    void bind() override;

private:
    MemHero hero_;
    HeroFace* face_ = nullptr;
    bool told_ = false;
};

/// The recruit hall's tab of the heroes who left: exiles first by the server's order, each until its time runs out.
class RecallHeroPanel : public HeroTabPanel {
public:
    RecallHeroPanel() : HeroTabPanel("KarthaneUI/city_recruithall_dlg_recall_hero_pnl.json") {}

    void prepareShow(int buildingId) override;
    const std::vector<MemHero>& heroes() const { return heroes_; }

protected:
    void bind() override;

private:
    void remove(int64_t hid);
    void refreshRows();

    DynamicVListView* list_ = nullptr;
    std::vector<MemHero> heroes_;
};
