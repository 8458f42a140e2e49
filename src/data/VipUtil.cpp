/*
 * Picks the VIP pictures, tells whether VIP is active and words the privileges. The city's top bar
 * and isVipActivated both compare the end time in the player store with the server clock, so their
 * answers can change between calls without any new message.
 */
#include "data/VipUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

namespace {

// The comparison is strict, so VIP is over in the very second of its end time.
bool hasTimeLeft() {
    return writablePlayer().vipEndTime > serverSeconds();
}

// The clamp keeps the file name within the levels from 0 to kMaxLevel: a level of -1 gives the
// picture of 0.
std::string levelImage(std::string_view name, int level) {
    return fmt::format("KarthaneUI/userinfo_ui/{}_{}.png", name, std::clamp(level, 0, VipUtil::kMaxLevel));
}

}  // namespace

std::string VipUtil::getBigVipLevelImage(int level) {
    return levelImage("vip_number", level);
}

std::string VipUtil::getSmallVipLevelImage(int level) {
    return levelImage("vip_small_number", level);
}

std::string VipUtil::getCityTopVipLevelImage(int level) {
    return levelImage(hasTimeLeft() ? "city_top_vip_active" : "city_top_vip_unactive", level);
}

std::string VipUtil::getCityTopVipTitleImage() {
    return hasTimeLeft() ? "KarthaneUI/userinfo_ui/city_top_vip_title_active.png"
                         : "KarthaneUI/userinfo_ui/city_top_vip_title_unactive.png";
}

bool VipUtil::isVipActivated() {
    // Time alone is not enough here: at level 0 with time left, the top bar shows its active
    // pictures while this returns false.
    return writablePlayer().vipLevel >= 1 && hasTimeLeft();
}

int VipUtil::getVipValueByType(int type) {
    return writablePlayer().getVipValueByType(type);
}

std::string VipUtil::getVipDeatailItem(int type, int value) {
    const std::string name = trAtOrUnknown("vip_item_detail_content", type);
    // Privileges not named below read as a percentage gain, so a new type that counts or reduces
    // something needs its own case. The avatar and badge cases leave the value out.
    switch (type) {
        case VipPrivilege::BuildTime: return fmt::format("{}: -{}%", name, value);
        case VipPrivilege::BuildingQueues: return fmt::format("{}: +{}", name, value);
        case VipPrivilege::AnimatedAvatars: return name + " ";
        case VipPrivilege::ChatBadge: return name + ".";
        default: return fmt::format("{}: +{}%", name, value);
    }
}
