/*
 * Stateless lookups and arithmetic: results depend on the arguments, the constants here and, for
 * names, on what `tr` returns. The reward table links two of the functions, since salaryToast
 * takes its names from rewardLook. An unlisted reward type or rank gets a fallback, not an error.
 */
#include "features/player/nobility/NobilityRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "util/LocalizationManager.h"

namespace nobility {
namespace {

struct Reward {
    int type;
    const char* icon;
    // A localization key, translated at lookup, so the table itself can stay constexpr.
    const char* name;
};
constexpr std::array kRewards{
    Reward{1, "KarthaneUI/common_ui/common_resource_food.png", "resource_name_food"},
    Reward{2, "KarthaneUI/common_ui/common_resource_wood.png", "resource_name_wood"},
    Reward{3, "KarthaneUI/common_ui/common_resource_rock.png", "resource_name_stone"},
    Reward{4, "KarthaneUI/common_ui/common_resource_iron.png", "resource_name_iron"},
    Reward{5, "KarthaneUI/common_ui/common_resource_gold.png", "resource_name_gold"},
    Reward{7, "KarthaneUI/common_ui/common_icon_buy_now.png", "resource_name_money"},
    Reward{999900, "KarthaneUI/lottery_ui/lottery_ui_chip_icon.png", "resource_name_casino_chip"},
};

constexpr auto kUnlockBack = "KarthaneUI/nobility_ui/nobility_ui_unlock_back.png";
constexpr auto kCurrentBack = "KarthaneUI/nobility_ui/nobility_ui_current_back.png";
constexpr auto kKingBack = "KarthaneUI/nobility_ui/nobility_ui_king_back.jpg";
constexpr auto kNameUnlocked = "KarthaneUI/nobility_ui/nobility_ui_nobility_name_back_unlock.png";
constexpr auto kNameLocked = "KarthaneUI/nobility_ui/nobility_ui_nobility_name_back_lock.png";
constexpr auto kUpgradeUnlocked = "KarthaneUI/nobility_ui/nobility_ui_upgrade_unlock.png";
constexpr auto kUpgradeLocked = "KarthaneUI/nobility_ui/nobility_ui_upgrade_lock.png";
constexpr float kKingNameY = 19;
constexpr float kNameY = 13;
constexpr int kKingBackZ = 0;
constexpr int kBackZ = 2;

}  // namespace

RewardLook rewardLook(int type) {
    // Types are searched by value because they are not contiguous: 5 is followed by 7, then
    // 999900.
    const auto found = std::ranges::find(kRewards, type, &Reward::type);
    if (found == kRewards.end()) return {};
    return {found->icon, tr(found->name)};
}

GridPlace rewardPlace(int index, float itemWidth, float itemHeight, float panelHeight) {
    const int column = index % kRewardColumns;
    const int row = index / kRewardColumns;
    // y is the item's lower edge counted up from the panel's bottom, hence row + 1. With four
    // columns, index 5 is column 1, row 1: x is one item width, y the panel height less two item
    // heights.
    return {static_cast<float>(column) * itemWidth, panelHeight - static_cast<float>(row + 1) * itemHeight};
}

std::string rankIcon(int rank) {
    return fmt::format("KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_{}.png",
                       rank >= 0 && rank <= kHighest ? rank : 0);
}

TileLook tileLook(int rank, int current) {
    // The king has to be tested first, or the next test would grey his tile for a player of lower
    // rank.
    if (rank == kHighest) {
        // The king's tile has neither band nor arrow, and shows as reached whoever holds the rank.
        return {kKingBack, kKingBackZ, {}, {}, kKingNameY, false};
    }
    if (rank > current) return {{}, kBackZ, kNameLocked, kUpgradeLocked, kNameY, true};
    // With current 4, rank 5 was greyed above, rank 4 gets the current back and rank 3 the
    // unlocked one.
    return {rank == current ? kCurrentBack : kUnlockBack, kBackZ, kNameUnlocked, kUpgradeUnlocked, kNameY, false};
}

std::string salaryToast(const std::vector<MemNobilityRewardInfo>& rewards) {
    std::string text = tr("toast_get_goods_start");
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        text += fmt::format("{}x{}", rewardLook(rewards[i].type).name, rewards[i].count);
        // Two spaces follow an even index and a line break an odd one, with nothing after the last
        // reward. An empty list leaves just the opening text.
        if (i + 1 < rewards.size()) text += i % 2 == 0 ? "  " : "\n";
    }
    return text;
}

}  // namespace nobility
