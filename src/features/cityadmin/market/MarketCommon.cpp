/*
 * Answers questions about the current city's market and stock by reading cityStore() on each call,
 * and maps resources to their labels and pictures. One table serves both labels and pictures, so a
 * resource added there gets the two together; stockOf has its own switch and must be extended
 * beside it.
 */
#include "features/cityadmin/market/MarketCommon.h"

#include "data/stores/CityStore.h"
#include "features/cityadmin/market/MarketRules.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace market {
namespace {

struct Shown {
    ResourceType resource;
    const char* label;
    const char* icon;
};
// Gold goes by "silver" in both its label and its picture, and stone's label says "rock".
constexpr Shown kShown[] = {
    {ResourceType::Gold, "img_res_back/lbl_silver", "silver"}, {ResourceType::Food, "img_res_back/lbl_food", "food"},
    {ResourceType::Wood, "img_res_back/lbl_wood", "wood"},     {ResourceType::Stone, "img_res_back/lbl_rock", "stone"},
    {ResourceType::Iron, "img_res_back/lbl_iron", "iron"},
};

const Shown* shownOf(ResourceType resource) {
    for (const Shown& shown : kShown) {
        if (shown.resource == resource) return &shown;
    }
    return nullptr;
}

}  // namespace

int marketLevel() {
    const MemBuilding* market = cityStore().getFirstBuildingInCity(BuildingKind::Market);
    return market ? market->level : 0;
}

bool hasMarket() {
    return cityStore().getFirstBuildingInCity(BuildingKind::Market) != nullptr;
}

std::int64_t currentCap() {
    return tradeCap(marketLevel());
}

double stockOf(ResourceType resource) {
    const MemCityResource& city = cityStore().cityResource;
    switch (resource) {
        case ResourceType::Gold: return city.gold;
        case ResourceType::Food: return city.food;
        case ResourceType::Wood: return city.wood;
        case ResourceType::Stone: return city.rock;
        case ResourceType::Iron: return city.iron;
        default: return 0;
    }
}

std::string resourceIcon(ResourceType resource) {
    const Shown* shown = shownOf(resource);
    // A resource outside the table, such as the None of an unknown market code, gets the silver
    // picture. Code 2 becomes Stone and ends in resource_dlg_stone_icon.png.
    return std::string("KarthaneUI/resource_ui/resource_dlg_") + (shown ? shown->icon : "silver") + "_icon.png";
}

std::string marketIcon(int marketCode) {
    return resourceIcon(resourceOf(marketCode));
}

void showStock(GameWidget& panel) {
    for (const Shown& shown : kShown) {
        panel.setText(shown.label, StringUtil::intToFormatString(saturatedInt64(stockOf(shown.resource)), 1));
        // The colour is set with each amount, so a label tinted earlier turns white again.
        panel.setTextColor(shown.label, kPlainText);
    }
}

std::string stockLabel(ResourceType resource) {
    const Shown* shown = shownOf(resource);
    return shown ? shown->label : "";
}

}  // namespace market
