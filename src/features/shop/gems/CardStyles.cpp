/*
 * Decides how a large pack card looks and puts that look on its widgets. A kind is first sought
 * among the built-in looks; otherwise its picture names are built from a style of the JSON table,
 * which is read on first need. The positions of the top bar's parts come from separate lists, one
 * for the shop's card and one for the pop-up, each with a fallback for kinds it does not list. The
 * apply functions then change the face, and values left empty keep what the layout has.
 */
#include "features/shop/gems/CardStyles.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"
#include "util/json/TryRead.h"

namespace {

constexpr const char* kTable = "KarthaneUI/shop_ui/high_purchase_config.json";
constexpr const char* kPictures = "KarthaneUI/shop_ui/";
constexpr engine::Color3 kBlack{0, 0, 0};

/// The built-in looks; every other kind takes its look from the table.
const std::map<int, CardLook>& builtInLooks() {
    // The values are positional and follow the order of CardLook's fields, so a field added or
    // moved there shifts every row here.
    static const std::map<int, CardLook> looks{
        {1, {"high_reward_back", "high_common", "bottom_common", "high_common", "", true, "", "", {}, false}},
        {2, {"high_reward_back", "high", "bottom_build", "high", "", false, "", "", {}, false}},
        {3, {"high_reward_back", "high", "bottom_war", "high", "", false, "", "", {}, false}},
        {4, {"low_reward_back", "summer_high", "summer", "summer", "", std::nullopt, "", "", {}, true}},
        {10, {"low_reward_back", "hero_high", "hero", "hero", "best_value_hero", true, "btn_high_hero", "", {}, true}},
        {12, {"low_reward_back", "holiday_high", "holiday", "holiday", "best_value_holiday", true, "", "", {}, true}},
        {13,
         {"low_reward_back",
          "superbox_high",
          "superbox",
          "superbox",
          "best_value_superbox",
          true,
          "btn_high_dragon",
          "",
          {},
          true}},
        {14, {"low_reward_back", "biggold_high", "biggold", "biggold", "best_value_biggold", true, "", "", {}, true}},
        {16,
         {"low_reward_back", "chunji_high", "chunji", "chunji", "best_value_chunji", true, "btn_high_chunji", "",
          kBlack, true}},
    };
    return looks;
}

/// The places by kind; a kind that is not listed is one of the table's styles.
struct KindPlaces {
    int uiType;
    BarPlaces places;
};
// clang-format off
const KindPlaces kCardPlaces[] = {
    {1, {{}, {{}, -34}, {}}},
    {2, {{}, {{}, -34}, {}}},
    {3, {{}, {{}, -34}, {}}},
    {4, {{105, -86}, {{}, -46}, {{}, -46}}},
    {10, {{105, -76}, {-323, -54}, {-15, -54}}},
    {12, {{105, -70}, {-323, -38}, {-15, -38}}},
    {13, {{105, -70}, {-323, -38}, {-15, -38}}},
    {14, {{105, -70}, {-323, -38}, {-15, -38}}},
    {16, {{105, -70}, {-323, -38}, {-15, -38}}},
};
const BarPlaces kCardTablePlaces{{105, -70}, {-323, -38}, {-15, -38}};
// An empty entry is not the same as a missing one: kinds 1 to 3 keep the layout's places, while an
// unlisted kind gets the table places.
const KindPlaces kPromotePlaces[] = {
    {1, {}},
    {2, {}},
    {3, {}},
    {4, {{105, -70}, {}, {}}},
    {10, {{105, -66}, {-323, -28}, {-16, -28}}},
    {12, {{105, -56}, {-323, -28}, {-16, -28}}},
    {13, {{105, -56}, {-323, -28}, {-16, -28}}},
    {14, {{105, -56}, {-323, -28}, {-16, -28}}},
    {16, {{105, -56}, {-323, -28}, {-16, -28}}},
};
const BarPlaces kPromoteTablePlaces{{}, {-323, -28}, {-16, -28}};
// clang-format on

BarPlaces placesOf(std::span<const KindPlaces> kinds, const BarPlaces& table, int uiType) {
    const auto found = std::ranges::find(kinds, uiType, &KindPlaces::uiType);
    return found != kinds.end() ? found->places : table;
}

void place(GameWidget& face, std::string_view path, const BarPlace& at) {
    engine::Widget* part = face.find<engine::Widget>(path);
    engine::Widget* bar = face.find<engine::Widget>("img_top_redbar");
    // A face without the part or the bar is left as it is, and so is a part with no value on
    // either axis.
    if (!part || !bar || (!at.x && !at.y)) return;
    // A part's position counts from the bar's anchor point.
    const engine::Vec2 now = part->position();
    const engine::Size size = bar->size();
    const engine::Vec2 anchor = bar->anchorPoint();
    // Converts from the bar's top centre to its anchor point. A bar of 600 by 100 anchored at its
    // middle has its top centre at (0, 50), so an offset of (105, -70) puts the part at (105,
    // -20).
    const engine::Vec2 topCentre{size.width * (0.5f - anchor.x), size.height * (1 - anchor.y)};
    part->setPosition({at.x ? topCentre.x + *at.x : now.x, at.y ? topCentre.y + *at.y : now.y});
}

// The word "high_common" becomes "KarthaneUI/shop_ui/main_shop_ui_high_common.png".
std::string picture(const std::string& word, const char* extension = "png") {
    return fmt::format("{}main_shop_ui_{}.{}", kPictures, word, extension);
}

}  // namespace

bool HighPurchaseManager::init() {
    // Set before the file is read, so there is a style to fall back on however the reading ends.
    default_ = {.id = 1, .name = "chunji", .backName = "low"};
    if (const auto root = engine::Director::get().files().readJson(kTable); root && root->isObject()) {
        styles_.clear();
        if (const auto styles = json::tryRead<std::vector<MemHighPurchaseConfig>>((*root)["configs"], kTable)) {
            // When two lines share an id the first one stays, since emplace does not overwrite.
            for (const MemHighPurchaseConfig& style : *styles) styles_.emplace(style.id, style);
        }
    }
    // Set even when the table could not be read, so that a missing file is not tried again at
    // every lookup.
    isInit_ = true;
    return true;
}

MemHighPurchaseConfig HighPurchaseManager::getConfigByPurchaseId(int id) {
    if (!isInit_) init();
    const auto found = styles_.find(id);
    return found == styles_.end() ? default_ : found->second;
}

CardLook cardLookOf(int uiType) {
    const auto& looks = builtInLooks();
    // Built-in kinds win: a line of the table with id 10 would not change that card here.
    if (const auto found = looks.find(uiType); found != looks.end()) return found->second;
    const MemHighPurchaseConfig style = HighPurchaseManager::getInstance().getConfigByPurchaseId(uiType);
    // Limits the table's numbers to a colour byte; without it 300 would wrap to 44 instead of
    // becoming 255.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    return {.rewardBack = style.backName + "_reward_back",
            .top = style.name + "_high",
            .bottom = style.name,
            .back = style.name,
            .badge = "best_value_" + style.name,
            .badgeShown = true,
            .button = "btn_high_" + style.name,
            .lightBorder = "light_border_" + style.name,
            .description = engine::Color3{channel(style.colorR), channel(style.colorG), channel(style.colorB)}};
}

BarPlaces cardPlacesOf(int uiType) {
    return placesOf(kCardPlaces, kCardTablePlaces, uiType);
}

BarPlaces promotePlacesOf(int uiType) {
    return placesOf(kPromotePlaces, kPromoteTablePlaces, uiType);
}

void applyBarPlaces(GameWidget& face, const BarPlaces& places) {
    place(face, "img_top_redbar/pnl_time_back", places.time);
    place(face, "img_top_redbar/lbl_name", places.name);
    place(face, "img_top_redbar/img_name_back", places.nameBack);
}

// Expects the back's middle pieces to be numbered from 1 up to `middles`; they all get the same
// picture.
void applyCardLook(GameWidget& face, const CardLook& look, int middles) {
    face.setImage("img_reward", picture(look.rewardBack));
    face.setImage("img_top_redbar", picture(look.top));
    face.setImage("img_main_bottom", picture(look.bottom));
    face.setImage("pnl_back/img_back_top", picture(look.back + "_back_top", "jpg"));
    face.setImage("pnl_back/img_back_bottom", picture(look.back + "_back_bottom", "jpg"));
    for (int i = 1; i <= middles; ++i) {
        face.setImage(fmt::format("pnl_back/img_back_{}", i), picture(look.back + "_back_middle", "jpg"));
    }
    // Picture and visibility are set apart: kind 1 names no badge picture but still shows the
    // badge that the layout brings.
    if (!look.badge.empty()) face.setImage("img_best_value", picture(look.badge));
    if (look.badgeShown) face.setShown("img_best_value", *look.badgeShown);
    if (!look.button.empty()) {
        if (auto* buy = face.find<engine::Button>("btn_buy")) buy->loadTextureNormal(picture(look.button));
    }
    if (!look.lightBorder.empty()) {
        const std::string own = picture(look.lightBorder);
        // A style may come without a border picture of its own, so the file is looked up before
        // its name is used.
        face.setImage("img_light_border", engine::Director::get().files().exists(own) ? own : picture("light_border"));
    }
    if (look.description) face.setTextColor("img_gold_type/lbl_description", *look.description);
    face.setShown("img_top_redbar/img_name_back", look.nameBack);
}
