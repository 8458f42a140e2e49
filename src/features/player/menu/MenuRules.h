#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// The buttons of the main menu, by their fixed numbers.
enum class MainBottomButtonType {
    Goods = 0,
    Alliance = 1,
    Mail = 2,
    Hotel = 3,
    BlackSmith = 4,
    Tasks = 5,
    Targets = 6,
    Workshop = 7,
    Exchange = 8,
    Ranks = 9,
    FoodUse = 10,
    InviteFriends = 11,
    GiftCode = 12,
    Friends = 13,
    SocialPage = 14,
    Forum = 15,
    Help = 16,
    Settings = 17,
    Sign = 18,
    Lottery = 19,
    Achievements = 20,
    NewcomerSign = 22,
    /// The battle of the realms, whose entry tells when it runs and leads onto its map.
    CrossServer = 30,
};

namespace menu {

inline constexpr int kColumns = 5;
inline constexpr float kRowHeight = 126;
inline constexpr float kTopMargin = 20;

/// The buttons in the grid's order; the newcomer's sign-in only while it has days left, the gift codes only while the
/// server takes them.
std::vector<MainBottomButtonType> menuButtons(int signCount, int maxSignCount, bool giftCodes = false);

/// The grid's inner height for `count` buttons in a view `viewHeight` high.
float gridHeight(int count, float viewHeight);
/// Button `index`'s bottom-left corner in an inner container `height` high.
engine::Vec2 buttonPosition(int index, float height, engine::Size item);
/// The bottoms of the row separators, from the top row down.
std::vector<float> separatorBottoms(int count, float height);

/// What decides a button's icon besides its kind.
struct IconLook {
    bool festive = false;
    bool giftsWait = false;
    int turnTableType = 0;
};
/// Empty for a kind the menu does not know.
std::string iconOf(MainBottomButtonType type, const IconLook& look);
/// The label's key; empty for a kind the menu does not know.
std::string labelKeyOf(MainBottomButtonType type);

/// The badge's text, or none when there is nothing to count.
std::optional<std::string> badgeText(int count);

}  // namespace menu
