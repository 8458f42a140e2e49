#pragma once

#include "data/records/Hero.h"
#include "data/records/Rank.h"
#include "ui/GameWidget.h"

class HeroFace;
class UnionFlagNode;

/// The rows of the four leaderboards. Each keeps a copy of what it shows, and a tap opens the card of it.

class UserRankItem : public GameWidget {
public:
    UserRankItem() : GameWidget("KarthaneUI/game_new_rank_user_item.json") {}
    /// `ranking`: 0 prestige, 1 soldiers, 2 kills.
    void prepareShow(const MemRankUserItem& row, int ranking);

protected:
    void bind() override;

private:
    MemRankUserItem row_;
};

class UnionRankItem : public GameWidget {
public:
    UnionRankItem() : GameWidget("KarthaneUI/game_new_rank_union_item.json") {}
    /// `ranking`: 0 prestige, 1 kills, 2 power.
    void prepareShow(const MemRankUnionItem& row, int ranking);

protected:
    void bind() override;

private:
    MemRankUnionItem row_;
    UnionFlagNode* flag_ = nullptr;
};

class HeroRankItem : public GameWidget {
public:
    HeroRankItem() : GameWidget("KarthaneUI/game_new_rank_hero_item.json") {}
    void prepareShow(const MemRankHeroItem& row, int ranking = 0);

protected:
    void bind() override;

private:
    MemRankHeroItem row_;
    HeroFace* face_ = nullptr;
};

class CityRankItem : public GameWidget {
public:
    CityRankItem() : GameWidget("KarthaneUI/game_new_rank_city_item.json") {}
    void prepareShow(const MemRankCityItem& row, int ranking = 0);

protected:
    void bind() override;

private:
    MemRankCityItem row_;
    /// Where the layout puts the alliance's title, unless the lord's name reaches past it.
    float unionTitleX_ = 0;
};
