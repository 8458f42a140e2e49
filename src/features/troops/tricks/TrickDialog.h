#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "data/records/Troop.h"
#include "features/troops/tricks/TrickRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class HeroFace;
class TrickDialog;
class TrickFace;
namespace engine {
class Label;
}

/// One stratagem of the grid: its cost and the button that gives the order.
class TrickItem : public GameWidget {
public:
    TrickItem() : GameWidget("KarthaneUI/game_main_ui_trick_dialog_trick_item.json") {}

    /// A stratagem that `dialog` orders.
    void prepareShow(int paper, const MemTrickInfo& trick, int troopId, TrickDialog& dialog);
    const MemTrickInfo& trick() const { return trick_; }

protected:
    void bind() override;

private:
    void tapUse();
    void doUseTrick();
    void showDetail();
    void showTroopTrick();

    MemTrickInfo trick_;
    Owner<TrickDialog> dialog_;
    int paper_ = 0;
    int troopId_ = 0;
    TrickFace* face_ = nullptr;
};

/// The stratagems that fit a target, the hero who gives the order and the paper it costs, with a way to buy more.
class TrickDialog : public SlideDialog {
public:
    TrickDialog();

    void prepareShow(bool own, int targetCityId, int troopId, std::int64_t heroId);
    void setHero(const MemHero& hero);
    void useTrick(int trickId);

    const std::vector<MemTrickInfo>& tricks() const { return tricks_; }
    const std::vector<TrickItem*>& items() const { return items_; }
    const std::vector<MemHero>& eligible() const { return eligible_; }
    const std::optional<MemHero>& hero() const { return hero_; }
    int paper() const { return paper_; }

protected:
    void bind() override;

private:
    void onTricks(const std::vector<MemTrickInfo>& tricks, int paper);
    void onHeroes(const std::vector<MemHero>& heroes);
    void onOffers(const std::vector<MemShopInfo>& offers);
    void requestTricks();
    void refresh();
    void showPaper();
    void chooseHero();
    void buyPaper();

    trickRules::Target target_;
    std::vector<MemTrickInfo> tricks_;
    int paper_ = 0;
    std::optional<MemHero> hero_;
    std::vector<MemHero> eligible_;
    std::optional<MemShopInfo> offer_;
    bool onlyPaper_ = false;
    bool tricksArrived_ = false;
    bool offerArrived_ = false;

    engine::Widget* grid_ = nullptr;
    HeroFace* face_ = nullptr;
    std::vector<TrickItem*> items_;
    std::vector<engine::Widget*> separators_;
};

/// A hero that may give the order, in the list to choose from.
class TrickChooseHeroItem : public GameWidget {
public:
    TrickChooseHeroItem() : GameWidget("KarthaneUI/game_main_ui_trick_dialog_hero_item.json") {}

    /// `chosen` hears of the hero when he is chosen.
    void prepareShow(const MemHero& hero, std::function<void(const MemHero&)> chosen);

protected:
    void bind() override;

private:
    void choose();

    MemHero hero_;
    std::function<void(const MemHero&)> chosen_;
    HeroFace* face_ = nullptr;
};

/// The heroes that may give the order, best in wisdom first.
class TrickChooseHeroDialog : public SlideDialog {
public:
    TrickChooseHeroDialog();

    /// Hands the hero chosen to `dialog` and closes.
    void prepareShow(const std::vector<MemHero>& heroes, TrickDialog& dialog);

protected:
    void bind() override;

private:
    Owner<TrickDialog> dialog_;
};
