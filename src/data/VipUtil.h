#pragma once

#include <string>

/// The "type" of the VIP privileges that the client reckons with or words in their own way.
namespace VipPrivilege {
enum {
    BuildTime = 1,
    TroopSize = 2,
    Wounded = 3,
    MarchSpeed = 5,
    Attack = 6,
    Defence = 7,
    HealSpeed = 9,
    BuildingQueues = 11,
    StaminaRecovery = 18,
    AnimatedAvatars = 20,
    CountyAttack = 21,
    ProvinceAttack = 22,
    MonsterMarchSpeed = 23,
    ChatBadge = 24,
};
}  // namespace VipPrivilege

/// The player's VIP state, and its pictures and texts.
class VipUtil {
public:
    /// The highest level that has pictures. Those of a higher one are this one's.
    static constexpr int kMaxLevel = 15;

    static std::string getBigVipLevelImage(int level);
    static std::string getSmallVipLevelImage(int level);
    // Grey once VIP has run out.
    static std::string getCityTopVipLevelImage(int level);
    static std::string getCityTopVipTitleImage();

    static bool isVipActivated();
    /// The value of a privilege at the player's level; 0 once VIP has run out.
    static int getVipValueByType(int type);
    /// "March speed: +10%"
    static std::string getVipDeatailItem(int type, int value);
};
