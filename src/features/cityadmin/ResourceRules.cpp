/*
 * Turns the production data of a city into the rows and totals that the resource panel shows, and
 * maps resources to the codes used for tabs, packs, speed goods and buffs. Four resources share
 * one scheme, a table of member pointers indexed by tab, so the same code reads the right fields
 * for each. Food adds the army's use to that scheme, and silver is worked out from tax and people
 * instead. The functions keep no state and depend only on their arguments.
 */
#include "features/cityadmin/ResourceRules.h"

#include <array>

#include <fmt/format.h>

namespace resourceRules {
namespace {

constexpr int kSilverPack = 2001;
constexpr int kSilverSpeedType = 5;
constexpr int kSilverBuff = 15;
constexpr int kFullCharge = 100;
constexpr float kFullEfficiency = 100.0f;
constexpr int kPlainSilverRate = 100;

/// The members of the figures that belong to one of the four resources that fields and buildings produce.
struct Produced {
    int ProductInfo::*final;
    int ProductInfo::*base;
    int ProductInfo::*technic;
    int ProductInfo::*vip;
    int CityResAdd::*field;
    int CityResAdd::*goods;
    float MemCityResource::*limit;
};

// The entries stand in tab order, because producedOf uses the tab's number as the index.
constexpr std::array<Produced, 4> kProduced{{
    {&ProductInfo::foodAddFinal, &ProductInfo::foodAddBase, &ProductInfo::foodAddRateTechnic,
     &ProductInfo::foodAddRateVip, &CityResAdd::fieldFoodAdd, &CityResAdd::goodsFoodAdd, &MemCityResource::foodMax},
    {&ProductInfo::woodAddFinal, &ProductInfo::woodAddBase, &ProductInfo::woodAddRateTechnic,
     &ProductInfo::woodAddRateVip, &CityResAdd::fieldWoodAdd, &CityResAdd::goodsWoodAdd, &MemCityResource::woodMax},
    {&ProductInfo::rockAddFinal, &ProductInfo::rockAddBase, &ProductInfo::rockAddRateTechnic,
     &ProductInfo::rockAddRateVip, &CityResAdd::fieldRockAdd, &CityResAdd::goodsRockAdd, &MemCityResource::rockMax},
    {&ProductInfo::ironAddFinal, &ProductInfo::ironAddBase, &ProductInfo::ironAddRateTechnic,
     &ProductInfo::ironAddRateVip, &CityResAdd::fieldIronAdd, &CityResAdd::goodsIronAdd, &MemCityResource::ironMax},
}};

// Must not be called for silver, which has no entry; at() throws std::out_of_range for a number
// past the four.
const Produced& producedOf(NewResourceTabIndex tab) {
    return kProduced.at(static_cast<std::size_t>(tab));
}

// Adds percentages, not factors: 10, 5, 3, 20 and 25 make 63%. These are the same five terms that
// bonusesOf lists, so a change here needs the same change there or the breakdown no longer adds
// up.
int totalBonus(const Produced& produced, const ProductInfo& product) {
    return product.*produced.technic + product.*produced.vip + product.chiefAdd + product.cityResAdd.*produced.field +
           product.cityResAdd.*produced.goods;
}

/// The base, the limit and the total bonus that every tab but silver shows.
std::vector<FigureRow> producedRows(const Produced& produced, const ProductInfo& product, const MemCityResource& city) {
    // Exactly 100 counts as full. Below it the base is coloured as reduced and gets the notice
    // button that explains why.
    const bool reduced = product.produceEffect < kFullEfficiency;
    return {
        {"main_resource_detail_txt_base", product.*produced.base, Figure::PerHour,
         reduced ? Tone::Reduced : Tone::Plain, reduced ? ShowButtonType::Notice : ShowButtonType::None},
        {"main_resource_item_txt_capacitylimit", static_cast<std::int64_t>(city.*produced.limit), Figure::Limit},
        {"main_resource_detail_txt_totaladd", totalBonus(produced, product), Figure::Percent, Tone::Plain,
         ShowButtonType::Breakdown},
    };
}

Figures foodFigures(const ProductInfo& product, const MemCityResource& city) {
    const Produced& food = producedOf(NewResourceTabIndex::Food);
    // The rate is a percentage of the army's use that is really charged. With a final gain of
    // 1000, a use of 300 and a rate of 50, the gain is 1000 - 150 = 850; it goes below zero when
    // the army eats more than is produced.
    const float charged = static_cast<float>(product.foodArmyUseRate) / 100.0f;
    Figures figures{static_cast<std::int64_t>(static_cast<float>(product.foodAddFinal) -
                                              static_cast<float>(product.foodArmyUse) * charged),
                    producedRows(food, product, city)};
    // Both use rows share this tone, as the same rate lowers both.
    const Tone tone = product.foodArmyUseRate < kFullCharge ? Tone::Spared : Tone::Plain;
    // The army's use includes the food used in union members' troops, so that part is taken out
    // here and shown in its own row. With a use of 300, of which 100 in the union, and a rate of
    // 50, the rows show 100 and 50, which make up the 150 charged.
    const int ownUse = product.foodArmyUse - product.foodUseInUnionMemberTroops;
    figures.rows.push_back(
        {"main_resource_detail_txt_selfuse",
         static_cast<std::int64_t>(static_cast<float>(ownUse) * static_cast<float>(product.foodArmyUseRate) / 100.0f),
         Figure::PerHour, tone});
    figures.rows.push_back(
        {"main_resource_detail_txt_unionuse",
         static_cast<std::int64_t>(static_cast<float>(product.foodArmyUseRate * product.foodUseInUnionMemberTroops) /
                                   100.0f),
         Figure::PerHour, tone});
    return figures;
}

Figures silverFigures(const ProductInfo& product, const MemCityResource& city) {
    // The factors come to one hundredth: a tax of 20 and 5000 people give 1000 an hour. Tax is
    // widened first so that the product is not formed in plain int.
    const auto base = static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(city.tax) * city.people) *
                                                0.001 * 10.0);
    // Multiplies before the whole-number division, which would otherwise turn a rate of 120 into
    // 1. A base of 1000 at 120 gives 1200, and a hero fee of 150 leaves a gain of 1050.
    const auto taxed = static_cast<float>(product.goldRate * base / 100);
    return {static_cast<std::int64_t>(taxed - city.heroFee),
            {
                {"main_resource_detail_txt_base", base, Figure::PerHour},
                {"main_resource_item_txt_capacitylimit", static_cast<std::int64_t>(city.goldMax), Figure::Limit},
                {"main_resource_detail_txt_totaladd", product.goldRate - kPlainSilverRate, Figure::Percent, Tone::Plain,
                 ShowButtonType::Breakdown},
                {"main_resource_detail_txt_herofee", static_cast<std::int64_t>(city.heroFee), Figure::PerHour},
            }};
}

}  // namespace

NewResourceTabIndex tabOf(ResourceType type) {
    const int value = static_cast<int>(type);
    // Types 1 to 4 become tabs 0 to 3, and any other value falls to silver, so the result is a
    // valid tab for every input.
    return value >= 1 && value < kTabCount ? static_cast<NewResourceTabIndex>(value - 1) : NewResourceTabIndex::Silver;
}

ResourceType resourceOf(NewResourceTabIndex tab) {
    return tab == NewResourceTabIndex::Silver ? ResourceType::Gold
                                              : static_cast<ResourceType>(static_cast<int>(tab) + 1);
}

int packCode(NewResourceTabIndex tab) {
    // Silver comes first among the pack codes although its tab is handled apart: silver is 2001,
    // and tabs 0 to 3 are 2002 to 2005.
    return tab == NewResourceTabIndex::Silver ? kSilverPack : kSilverPack + 1 + static_cast<int>(tab);
}

int speedTypeOf(ResourceType type) {
    const int value = static_cast<int>(type);
    // Silver's number does not follow from its type, so it is tested first. Types 1 to 4 give 0 to
    // 3, and any other type gives 0 as well, the same as type 1.
    if (type == ResourceType::Gold) return kSilverSpeedType;
    return value >= 1 && value < kTabCount ? value - 1 : 0;
}

int buffTypeOf(ResourceType type) {
    // Apart from silver, a resource's own number is its buff type, which buffIcon then finds among
    // its numbered pictures.
    return type == ResourceType::Gold ? kSilverBuff : static_cast<int>(type);
}

std::string buffIcon(int buffType) {
    constexpr int kLastNumbered = 6;
    constexpr int kSilverPicture = 7;
    const auto picture = [](int number) {
        return fmt::format("KarthaneUI/buffer_ui/buffer_icon_subtype_{}.jpg", number);
    };
    // Types 1 to 6 have the picture of their own number and 15 has picture 7. An empty result
    // tells the caller to try buffGoodsIcon.
    if (buffType >= 1 && buffType <= kLastNumbered) return picture(buffType);
    if (buffType == kSilverBuff) return picture(kSilverPicture);
    return {};
}

int buffGoodsIcon(int buffType) {
    // Pairs of buff type and good: type 9 gives good 25. A type not listed gives 0, which the
    // caller takes as no icon.
    constexpr std::array<std::pair<int, int>, 5> kGoodsOfBuff{{{7, 12}, {9, 25}, {11, 57}, {16, 117}, {18, 124}}};
    for (const auto& [buff, gid] : kGoodsOfBuff) {
        if (buff == buffType) return gid;
    }
    return 0;
}

Figures figuresOf(NewResourceTabIndex tab, const ProductInfo& product, const MemCityResource& city) {
    switch (tab) {
        case NewResourceTabIndex::Food: return foodFigures(product, city);
        case NewResourceTabIndex::Silver: return silverFigures(product, city);
        default: {
            const Produced& produced = producedOf(tab);
            // These tabs have nothing to deduct, so the final production is the gain as it stands.
            return {product.*produced.final, producedRows(produced, product, city)};
        }
    }
}

std::vector<BonusRow> bonusesOf(NewResourceTabIndex tab, const ProductInfo& product) {
    if (tab == NewResourceTabIndex::Silver) {
        // The share of items is what remains of the rate: 135 with 10 from vip leaves 135 - 10 -
        // 100 = 25. The two rows then add up to the 35% that silverFigures shows as the total.
        return {{"main_resource_detail_txt_itemadd", product.goldRate - product.goldAddRateVip - kPlainSilverRate},
                {"main_resource_detail_txt_vipadd", product.goldAddRateVip}};
    }
    const Produced& produced = producedOf(tab);
    return {{"main_resource_detail_txt_techniqueadd", product.*produced.technic},
            {"main_resource_detail_txt_heroadd", product.chiefAdd},
            {"main_resource_detail_txt_fieldadd", product.cityResAdd.*produced.field},
            {"main_resource_detail_txt_itemadd", product.cityResAdd.*produced.goods},
            {"main_resource_detail_txt_vipadd", product.*produced.vip}};
}

}  // namespace resourceRules
