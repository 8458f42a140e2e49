#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "ui/AskAgain.h"
#include "ui/Owner.h"

class HeroFace;
class HotelDialog;
class KTNeedPanel;
class RecruitHeroBufInfo;

/// The hotel's star hero: a stronger hero for premium gold, who leaves when his time runs out and another comes.
class StarHeroPanel : public HeroTabPanel {
public:
    StarHeroPanel() : HeroTabPanel("KarthaneUI/main_star_hero_dialog_star_hero_panel.json") {}

    /// Asks for the star hero at once when the tab is on show already; otherwise `dialogShowEnded` asks.
    void prepareShow(int buildingId) override;
    /// The window has slid in, or the tab was made in a window that had: the first call asks for the star hero.
    void dialogShowEnded();
    /// The window whose star hero the tab shows, and which its horn reaches.
    void setHotel(HotelDialog* hotel);
    /// A new star hero, with the seconds until he leaves.
    void refresh(const MemHotelStarHero& hero, int freshTime);
    const MemHotelStarHero& hero() const { return hero_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void getHero();
    void show();
    void recruit();

    MemHotelStarHero hero_;
    Owner<HotelDialog> hotel_;
    bool shown_ = false;
    /// Seconds left; below 0 while the server is asked.
    float countdown_ = -1;
    std::int64_t due_ = 0;
    AskAgain askAgain_;
    HeroFace* face_ = nullptr;
    KTNeedPanel* needs_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
};

/// Calls another star hero to the hotel at once, for one horn, or for the price of one, bought and blown at once.
class HotelRefreshStarHeroDialog : public GoodsUseDialog {
public:
    HotelRefreshStarHeroDialog();

    /// Calls another star hero to `hotel`, which shows him.
    void prepareShow(const Owner<HotelDialog>& hotel) {
        hotel_ = hotel;
        refresh();
    }

protected:
    void bind() override;
    void confirm() override;
    void buy() override;

private:
    Owner<HotelDialog> hotel_;
};

/// The hotel's legend hero: a famed hero who holds a city on the map, with his attributes, skills and the time until
/// another takes his place, and the way to his city.
class LegendHeroPanel : public HeroTabPanel {
public:
    LegendHeroPanel() : HeroTabPanel("KarthaneUI/main_star_hero_dialog_legend_hero_panel.json") {}

    void prepareShow(int buildingId) override;
    const MemLegendHeroInfo& hero() const { return hero_; }

protected:
    void bind() override;

private:
    void show();
    void tick(float dt);
    void showInfo();
    void showSkill();
    void jump();

    MemLegendHeroInfo hero_;
    std::vector<MemHeroTalent> talents_;
    float countdown_ = -1;
    std::int64_t due_ = 0;
    AskAgain askAgain_;
    HeroFace* face_ = nullptr;
};
