/*
 * Words an invitation reward tier's condition, places the tier in the panel and checks the
 * government level for a code of one's own; it keeps no state.
 */
#include "features/events/invite/InviteRules.h"

#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"

namespace invite {
namespace {

constexpr float kFirstRowY = 174;
constexpr float kRowStep = 87;

}  // namespace

bool hasOwnCode(int maxGovernmentLevel) {
    return maxGovernmentLevel >= kOwnCodeLevel;
}

std::string conditionOf(const MemInviteReward& reward) {
    switch (static_cast<RewardKind>(reward.type)) {
        case RewardKind::Senate: return trPrintf("invite_ui_item_lbl_senate", reward.level);
        case RewardKind::Nobility: {
            // A rank outside 0 to 11 takes the name at index 0, which keeps the lookup inside the
            // named ranks.
            const bool named = reward.level >= 0 && reward.level <= kHighestRank;
            return trPrintf("invite_ui_item_lbl_nobility", trAt("rank_name", named ? reward.level : 0));
        }
    }
    return {};
}

engine::Vec2 rewardPosition(int n) {
    // Tier 0 stands at y 174, tier 1 at 87 and tier 2 at 0.
    return {0, kFirstRowY - kRowStep * static_cast<float>(n)};
}

}  // namespace invite
