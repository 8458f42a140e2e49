#pragma once

/// The heroes on sale: the strong hero sold for money for a while, and the old legends of the anniversary sold for
/// gems.

#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Widget;
}

/// One talent: its icon, name and description.
class HeroTalentRow : public GameWidget {
public:
    explicit HeroTalentRow(const char* layout) : GameWidget(layout) {}
    void prepareShow(const MemHeroTalent& talent);
};

class SaleSuperHeroSkillItem : public HeroTalentRow {
public:
    SaleSuperHeroSkillItem() : HeroTalentRow("KarthaneUI/game_main_ui_sale_super_hero_skill_item.json") {}
};

class OneYearHeroSkillPanel : public HeroTalentRow {
public:
    OneYearHeroSkillPanel() : HeroTalentRow("KarthaneUI/game_one_year_sale_hero_skill_item.json") {}
};

/// The hero sold for real money while the offer lasts. Only the purchase that it started marks him bought.
class SaleSuperHeroDialog : public BaseDialog {
public:
    /// The hero whose offer has a look of its own.
    static constexpr int kOwnLookHero = 999'990;

    SaleSuperHeroDialog();

    void prepareShow(const MemSaleHero& hero);

protected:
    void bind() override;
    void onEnter() override;

private:
    void updatePerSecond();
    void buy();
    void onPayment(bool confirmed);

    MemSaleHero hero_;
    bool buying_ = false;
};

/// A medal of the anniversary's legends, with its month and the mark of a bought one.
class OneYearHeroItem : public GameWidget {
public:
    OneYearHeroItem() : GameWidget("KarthaneUI/game_one_year_sale_hero_item_pnl.json") {}

    void prepareShow(const MemOneYearHero& hero, bool bought);
    /// The medal of the heroes still to come.
    void prepareShow();
    const MemOneYearHero& getHero() const { return hero_; }

protected:
    void bind() override;

private:
    MemOneYearHero hero_;
};

/// The old legends for gems, as medals four a row.
class OneYearSaleHeroDialog : public BaseDialog {
public:
    OneYearSaleHeroDialog();

    void prepareShow();
    void refreshUIById(std::int64_t heroId);
    const std::vector<OneYearHeroItem*>& medals() const { return medals_; }

protected:
    void bind() override;

private:
    void refresh();
    void openDetail(const OneYearHeroItem& medal);

    std::vector<MemOneYearHero> heroes_;
    std::vector<OneYearHeroItem*> medals_;
    engine::Widget* soon_ = nullptr;
    bool firstBuyInTime_ = false;
};

/// One legend: attributes, talents, price and the buy button, or the mark that he is bought.
class OneYearHeroDetailDialog : public BaseDialog {
public:
    OneYearHeroDetailDialog();

    void prepareShow(const MemOneYearHero& hero, bool discount);

protected:
    void bind() override;

private:
    void refresh();
    void buy();

    MemOneYearHero hero_;
    bool discount_ = false;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// Where a legend's medal stands: four a row from the top of a container `innerHeight` high.
engine::Vec2 medalPosition(int index, float innerHeight);
/// The height of the medals' container for `heroes` heroes and the medal still to come.
float medalsHeight(int heroes);
/// Where the `index`th of `count` talents of a hero on sale stands.
float saleTalentY(int index, int count);
