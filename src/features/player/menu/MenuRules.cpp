/*
 * Decides what the main menu shows without touching a widget: which buttons there are, where they
 * stand and what icon, label and badge they carry. Icons and labels come from one table, found by
 * kind. Places are measured upward from the bottom of the scrolled container, so the height that
 * gridHeight() returns has to be handed on to the functions for buttons and separators.
 */
#include "features/player/menu/MenuRules.h"

#include <algorithm>
#include <array>

#include "data/UnionUtil.h"
#include "util/StringUtil.h"

namespace menu {

namespace {

using enum MainBottomButtonType;

// The pictures are stored without root folder and ending, which iconOf() adds. `icon` names its
// own subfolder, while `festiveIcon` is taken from the special_ui folder. A null festiveIcon keeps
// the plain picture during a festival.
struct ButtonLook {
    MainBottomButtonType type;
    const char* label;
    const char* icon;
    /// The festival skin's picture, or none.
    const char* festiveIcon;
};

// The order here doesn't matter, as entries are found by kind; the grid's order is set by
// menuButtons(). A kind without an entry gets an empty icon and an empty label.
constexpr std::array kLooks{
    ButtonLook{Goods, "main_bottom_txt_items", "main_ui/main_ui_bottom_good", "special_main_ui_bottom_good"},
    ButtonLook{Alliance, "main_bottom_txt_alliance", "main_ui/main_ui_bottom_union", "special_main_ui_bottom_union"},
    ButtonLook{Mail, "main_bottom_txt_mail", "main_ui/main_ui_bottom_mail", "special_main_ui_bottom_mail"},
    ButtonLook{Hotel, "main_bottom_txt_recruit", "main_ui/main_ui_bottom_recruit", "special_main_ui_bottom_recruit"},
    ButtonLook{BlackSmith, "blacksmith_tab_equipment", "main_ui/main_ui_bottom_craft", nullptr},
    ButtonLook{Tasks, "main_bottom_txt_task", "main_ui/main_ui_bottom_task", "special_main_ui_bottom_task"},
    ButtonLook{Targets, "command_ui_lbl_target", "target_ui/target_ui_main_goal", nullptr},
    ButtonLook{Workshop, "main_bottom_txt_hero_book", "main_ui/main_ui_bottom_hero_book",
               "special_main_ui_bottom_hero_book"},
    ButtonLook{Exchange, "main_bottom_txt_exchange", "main_ui/main_ui_bottom_exchange",
               "special_main_ui_bottom_exchange"},
    ButtonLook{Ranks, "main_bottom_txt_rank", "main_ui/main_ui_bottom_rank", "special_main_ui_bottom_rank"},
    ButtonLook{FoodUse, "fooduse_armyuse_title_use", "main_ui/main_ui_bottom_fooduse", nullptr},
    ButtonLook{InviteFriends, "union_invite_btn_invite", "invite_ui/invite_ui_bottom_bar",
               "special_invite_ui_bottom_bar"},
    ButtonLook{GiftCode, "exchange_gift_code_title", "main_ui/main_ui_bottom_gift", nullptr},
    ButtonLook{Friends, "main_bottom_txt_friend", "main_ui/main_ui_bottom_friend", "special_main_ui_bottom_friend"},
    ButtonLook{SocialPage, "main_bottom_txt_facebook", "main_ui/main_ui_bottom_facebook",
               "special_main_ui_bottom_facebook"},
    ButtonLook{Forum, "main_bottom_txt_forum", "main_ui/main_ui_bottom_forum", "special_main_ui_bottom_forum"},
    ButtonLook{Help, "main_bottom_txt_help", "main_ui/main_ui_bottom_help", "special_main_ui_bottom_help"},
    ButtonLook{Settings, "main_bottom_txt_setting", "main_ui/main_ui_bottom_setting", "special_main_ui_bottom_setting"},
    ButtonLook{Sign, "sign_btn_sign", "main_ui/main_ui_top_sign", nullptr},
    ButtonLook{Lottery, "main_bottom_txt_casino", "main_ui/main_ui_bottom_casino", nullptr},
    ButtonLook{Achievements, "main_bottom_txt_achievement", "main_ui/main_ui_bottom_craft_achievement", nullptr},
    ButtonLook{NewcomerSign, "sign_btn_new_commer_sign", "main_ui/main_ui_top_newcommer_sign", nullptr},
    ButtonLook{CrossServer, "main_bottom_txt_cross_server", "main_ui/main_ui_bottom_cross_server", nullptr},
};

// The pointer leads into the constant table, so it stays valid and nobody has to free it.
const ButtonLook* lookOf(MainBottomButtonType type) {
    const auto* found = std::ranges::find(kLooks, type, &ButtonLook::type);
    return found == kLooks.end() ? nullptr : found;
}

// The order is that of the grid, filled row by row with five buttons each.
constexpr std::array kAlways{Goods,         Alliance, Mail,     Hotel,    BlackSmith,  Tasks,
                             Targets,       Workshop, Exchange, Ranks,    CrossServer, FoodUse,
                             InviteFriends, Friends,  Help,     Settings, Sign};
constexpr auto kGiftSuffix = "_gift";
constexpr auto kSpecialLottery = "KarthaneUI/special_ui/special_main_ui_bottom_casino.png";
constexpr int kBadgeLimit = 99;

}  // namespace

// The fixed 17 come first and the lottery closes the list, so there are 18 buttons, or 20 with
// both optional ones. With 3 of 7 days signed the newcomer's button is there; with 7 of 7, or a
// maximum of 0, it is not.
std::vector<MainBottomButtonType> menuButtons(int signCount, int maxSignCount, bool giftCodes) {
    std::vector<MainBottomButtonType> buttons(kAlways.begin(), kAlways.end());
    if (giftCodes) buttons.push_back(GiftCode);
    if (maxSignCount > 0 && signCount < maxSignCount) buttons.push_back(NewcomerSign);
    buttons.push_back(Lottery);
    return buttons;
}

float gridHeight(int count, float viewHeight) {
    // Rounds up to whole rows: 18 buttons give (18 + 4) / 5 = 4 rows, thus 20 + 4 * 126 = 524. A
    // taller view wins, so the grid never falls short of it, and a negative count is taken as
    // none.
    const int rows = (std::max(count, 0) + kColumns - 1) / kColumns;
    return std::max(kTopMargin + static_cast<float>(rows) * kRowHeight, viewHeight);
}

// Index 7 stands in column 2 of the second row: x is 2 * width, y is height - 2 * item height -
// 20. Rows step by the item's own height, so they meet the separators only if that equals
// kRowHeight.
engine::Vec2 buttonPosition(int index, float height, engine::Size item) {
    return {static_cast<float>(index % kColumns) * item.width,
            height - static_cast<float>(index / kColumns + 1) * item.height - kTopMargin};
}

std::vector<float> separatorBottoms(int count, float height) {
    std::vector<float> bottoms;
    int rows = (std::max(count, 0) + kColumns - 1) / kColumns;
    // For 18 buttons and a height of 524, `top` runs 504, 378, 252, 126 and gives the bottoms 378,
    // 252, 126 and 0. It ends early when a full row no longer fits.
    for (float top = height - kTopMargin; top >= kRowHeight && rows > 0; top -= kRowHeight, --rows) {
        bottoms.push_back(top - kRowHeight);
    }
    return bottoms;
}

std::string iconOf(MainBottomButtonType type, const IconLook& look) {
    const ButtonLook* found = lookOf(type);
    if (!found) return {};
    // Comes before the festival's choice, so the special lottery picture shows with or without a
    // festival.
    if (type == Lottery && look.turnTableType != 0) return kSpecialLottery;
    // The suffix goes onto the plain and the festive picture alike, so both need a "_gift" twin: a
    // festive alliance with gifts gives "special_main_ui_bottom_union_gift.png".
    const std::string gift = type == Alliance && look.giftsWait ? kGiftSuffix : "";
    if (look.festive && found->festiveIcon)
        return std::string("KarthaneUI/special_ui/") + found->festiveIcon + gift + ".png";
    return std::string("KarthaneUI/") + found->icon + gift + ".png";
}

std::string labelKeyOf(MainBottomButtonType type) {
    const ButtonLook* found = lookOf(type);
    return found ? found->label : "";
}

// 99 is still written out, 100 becomes "99+", and zero or less gives no badge.
std::optional<std::string> badgeText(int count) {
    if (count <= 0) return std::nullopt;
    return count > kBadgeLimit ? std::string("99+") : StringUtil::intToString(count);
}

}  // namespace menu
