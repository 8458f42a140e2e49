#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/kinds/Alliance.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// What a position in an alliance may allow. 14 and 15 concern the server alone.
enum class UnionRight {
    Applications = 0,
    Invitations = 1,
    Gifts = 2,
    Help = 3,
    Events = 4,
    Relations = 5,
    MailAll = 6,
    Share = 7,
    ChangeFlag = 8,
    ChangeIntro = 9,
    Resign = 10,
    ChangeLeader = 11,
    Leave = 12,
    ChangeAnnouncement = 13,
    SetPositions = 16,
    Dissolve = 17,
    SetMinimumPrestige = 18,
    SetFreeJoin = 19,
    StockGoods = 20,
    BuyGoods = 21,
    ClearReservations = 22,
};

/// What waits for the player in the alliance: applications that the position may answer, or outside an alliance the
/// invitations.
struct UnionWaiting {
    bool inUnion = false;
    UnionPosition unionPos = UnionPosition::Member;
    int applyMemberCount = 0;
    int applyRelationCount = 0;
    int unionInvitedCount = 0;
};

/// An alliance's rights, positions, flags and relations.
class UnionUtil {
public:
    static constexpr int kFlagStyleCount = 6;
    static constexpr int kFlagIconCount = 42;

    static constexpr std::array<engine::Color3, 20> UNION_FLAG_COLORS{{
        {222, 222, 220}, {103, 103, 81}, {48, 48, 35},   {25, 18, 12},   {80, 45, 11},   {122, 53, 20},  {212, 11, 28},
        {237, 52, 3},    {255, 84, 0},   {217, 134, 26}, {255, 190, 13}, {255, 205, 34}, {28, 106, 0},   {2, 137, 81},
        {0, 173, 159},   {1, 131, 212},  {0, 64, 141},   {72, 16, 135},  {212, 11, 119}, {255, 96, 178},
    }};
    /// The anchors of a flag's four pieces: first as triangles, then as quadrants.
    static constexpr std::array<engine::Vec2, 8> UNION_FLAG_STYLE_ANCHARS{
        {{1, 0.5f}, {0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}}};

    /// False for an unknown position or right.
    static bool isMeetRight(UnionPosition position, UnionRight right);
    /// What the alliance's badges count.
    static int waitingCount(const UnionWaiting& waiting);
    // Empty for a right that has none.
    static std::string getUnionRightIcon(UnionRight right);
    static std::string getUnionRightTitle(UnionRight right);

    /// -1, 0 or 1 as `a` ranks below, with or above `b`.
    static int compareUnionPosition(UnionPosition a, UnionPosition b);
    // An unknown position is shown as a member.
    static std::string getUnionPositionIcon(UnionPosition position);
    static std::string getUnionPositionName(UnionPosition position);

    // An unknown number gives the first.
    static std::string getUnionFlagIcon(int icon);
    static engine::Color3 getUnionFlagColor(int index);
    /// In pairs of decimal digits: style, two ground colours, icon, icon colour.
    static int randomFlagId();

    // 0 friendly, 1 neutral, 2 hostile. An unknown relation is neutral.
    static std::string getUnionRelationIcon(int relation);
    static engine::Color3 getUnionRelationColor(int relation);
    static std::string getUnionRelationName(int relation);

    static std::string getUnionLanguageByZoneName(std::string_view zone);
    /// "[tag] name" as markup, both escaped, for a label that reads markup.
    static std::string getTaggedNameMarkup(std::string_view tag, std::string_view name);
};
