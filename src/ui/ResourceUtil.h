#pragma once

#include <string>

#include "data/Kinds.h"

namespace engine {
class Widget;
}

/// The pictures and names of small codes. Unless said otherwise, a code that has none gives an empty string.
class ResourceUtil {
public:
    /// The small icon that stands beside an amount.
    static std::string getResourceIcon(ResourceType type);
    static std::string getResourceNeedIcon(NeedKind kind);

    // Framed pictures of rewards. Each list numbers its resources in its own way.
    static std::string getGoalResourceIcon(ResourceType type);
    static std::string getGoalResourceName(ResourceType type);
    static std::string getUnionGiftIcon(int type);
    static std::string getUnionGiftName(int type);
    static std::string getRewardIcon(int type);

    static std::string getTechnicIcon(int tid);
    // The ids of higher tiers fold onto the twelve kinds.
    static std::string getSoldierIconSmall(int sid);
    static std::string getSoldierIconBig(int sid);
    static std::string getDefenceIconBig(int did);
    /// An unknown rank is shown as the lowest.
    static std::string getPrestigeRankIcon(int rank);
    static std::string getHeroStateIcon(int state);

    // An unknown face is a silhouette.
    static std::string getAvatarIcon(int id);
    static std::string getHeroFaceIcon(int face);
    /// Fills the panel with a player's avatar, in place of its children.
    static void setUserFacePanel(engine::Widget* panel, int avatarId);
};
