#pragma once

/// The rules of the main screen's bars, as plain functions of plain values: what the labels say, which badges and
/// entries show, how the left column of the city top bar is stacked, and how the alarms choose their look.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/NationalWarUtil.h"

struct MemCityResource;

namespace bars {

/// A resource amount as the top bars show it: "999", "1.0k", "1.5m".
std::string resourceAmountText(float amount);
/// The city's place from its tile id: "(12, 345)", or "(???, ??? )" off the map.
std::string cityPositionText(int tileId);
/// Any tile, as the world map's view reports it; no check of the range.
std::string tilePositionText(int x, int y);
/// A badge's count: "99+" above 99.
std::string badgeCountText(int count);
/// Completed tasks, unread mail and the like: shown only from 1 on.
inline bool isBadgeShown(int count) {
    return count >= 1;
}

/// The mail badge counts unread mail and reports; it hides only when both are below 1.
std::optional<int> mailBadgeCount(int unreadMail, int unreadReports);

/// Food made minus food eaten by the army, per hour.
float netFood(const MemCityResource& resource);
/// The food reminder shows while the city eats more than it makes.
inline bool isFoodShort(const MemCityResource& resource) {
    return netFood(resource) < 0;
}

/// The alliance-help button's count: at most 10.
int unionHelpCountShown(int helpQueueCount);

/// The two prompts that ask the player to rate the game as the government grows.
enum class RatingPrompt { None, First, Second };
/// Which prompt the government's level calls for, given what was asked before.
RatingPrompt ratingPromptFor(int governmentLevel, bool firstAsked, bool firstValue, bool secondAsked);

// ---- The left column of the city top bar

/// How tall the column's view may be.
inline constexpr float kLeftColumnViewHeight = 566;
/// The column's lowest y.
inline constexpr float kLeftColumnBottom = 40;

struct LeftColumnLayout {
    float viewHeight = 0;
    float innerHeight = 0;
    /// The column's y in the bar.
    float y = 0;
    /// Of each shown entry, from the bottom of the inner container.
    std::vector<float> centres;
    /// The bottom of each shown entry, measured from the top of the container.
    std::vector<float> boundaries;
};

/// The entries of the column, top to bottom.
enum class LeftEntry {
    Goal,
    NationalEntry,
    NationalFunction,
    NewcomerSign,
    Sign,
    HeroSale,
    Anniversary,
    BossEvent,
    ArtifactEvent,
    OldHeroSale,
    MonthCard,
    Lottery,
    Google,
    GoogleQuest,
    Union,
    BindBenefit,
    FirstTopup,
    Help,
};
inline constexpr int kLeftEntryCount = 18;

/// What decides which entries show.
struct LeftColumnFacts {
    int targetStep = 0;
    std::set<NationalWarMainButton> nationalWar;
    bool newcomerSignOpen = false;
    bool signedToday = true;
    bool heroSaleOpen = false;
    bool anniversary = false;
    bool bossRunning = false;
    bool artifactAnnounced = false;
    bool oldHeroSaleOpen = false;
    bool monthCard = false;
    bool freeLottery = false;
    bool hasUnionOnce = false;
    bool firstTopup = false;
    bool help = true;
};
bool isLeftEntryShown(LeftEntry entry, const LeftColumnFacts& facts);

/// Whether the newcomer's sign-in still has a day for today.
bool isNewcomerSignOpen(int signCount, int maxSignCount, bool signedToday);

/// Stacks the shown entries, by their heights, from the top.
LeftColumnLayout layoutLeftColumn(const std::vector<float>& shownHeights, float viewHeight);

/// Where a column that rests between two entries snaps to, as a percentage of its scroll range; none when it rests on
/// an entry's edge. `scrolled` is the distance from the top.
std::optional<float> leftColumnSnapPercent(const std::vector<float>& boundaries, float scrolled, float innerHeight,
                                           float viewHeight);

// ---- Alarms

enum class EnemyAlarmLook { Quiet, Enemy, War };
/// Hostile marches win over a war; a war whose alert was dismissed is quiet.
EnemyAlarmLook judgeEnemyAlarm(bool enemiesComing, bool atWar, bool warAlertDismissed);

/// The enemy panel of both top bars.
inline bool isEnemyPanelShown(int hostileMarches, bool atWar) {
    return hostileMarches > 0 || atWar;
}

// ---- The news line's summary of the city

enum class SummaryIcon { Morale, IdlePeople, Tax };

struct CitySummary {
    SummaryIcon icon = SummaryIcon::Morale;
    std::string text;
    bool glows = false;
};

/// Low morale first, then a heavy tax, then a lack of people; otherwise the morale, quietly.
CitySummary summarizeCity(const MemCityResource& resource);

// ---- The world top bar

struct Stamina {
    int current = 0;
    int maximum = 0;
    /// Server seconds; 0 when nothing recovers.
    std::int64_t nextRecovery = 0;
};

/// One second's recovery: a point when the time has come and the stamina is not full, with the next recovery later.
Stamina recoverStamina(Stamina stamina, std::int64_t now);
std::string staminaText(const Stamina& stamina);

/// The y of the boss and the artifact entries below the national-war entry.
float bossEntryY(float nationalY, bool nationalShown);
float artifactEntryY(float nationalY, bool nationalShown, bool bossShown);

// ---- The national war's entries

/// The entry's clip: 1 "animation", 2 "animation2" (the alliance may act), 3 "animation3" (battling).
int nationalEntryState(const nationalWar::War& war, std::int64_t now);
/// The function shown beside the entry, as its button's number; 0 for none.
int nationalFunctionCode(const std::set<NationalWarMainButton>& buttons);

}  // namespace bars
