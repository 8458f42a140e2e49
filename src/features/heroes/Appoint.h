#pragma once

#include <vector>

#include "data/records/Hero.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

class ChiefBuffPanel;
class HeroFace;

/// A hero who may govern the city: appointed with its button, or, for the chief, resigned.
class AppointHeroItem : public GameWidget {
public:
    AppointHeroItem() : GameWidget("KarthaneUI/city_recruithall_dlg_manage_pnl_assign_dlg_hero_item.json") {}

    void prepareShow(const MemHero& hero);

protected:
    void bind() override;

private:
    void appoint(int64_t hid);

    MemHero hero_;
    HeroFace* face_ = nullptr;
};

/// The city's chief and what it adds, and the free heroes who could take its seat. It follows every change of chief.
class AppointHeroDialog : public BaseDialog {
public:
    AppointHeroDialog();

    /// From the city summary, the back button leads back there.
    void prepareShow(int cityId, const MemHero* chief, bool fromSummary = false);
    const std::vector<MemHero>& candidates() const { return heroes_; }

protected:
    void bind() override;

private:
    DynamicVListView* list_ = nullptr;
    ChiefBuffPanel* chief_ = nullptr;
    std::vector<MemHero> heroes_;
    int cityId_ = 0;
    bool fromSummary_ = false;
};
