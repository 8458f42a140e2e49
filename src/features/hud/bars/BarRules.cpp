/*
 * Turns plain values from the stores into what the bars show: label texts, badge counts, the
 * visible entries, the left column's geometry and the looks of the alarms. The functions keep no
 * state and read no clock; a caller passes the time in where it matters. For the left column,
 * isLeftEntryShown picks the entries, layoutLeftColumn stacks their heights, and
 * leftColumnSnapPercent works on the boundaries which that layout returns.
 */
#include "features/hud/bars/BarRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/UnionUtil.h"
#include "data/records/City.h"
#include "data/records/NationalWar.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace bars {

namespace {

constexpr int kBadgeLimit = 99;
constexpr int kUnionHelpLimit = 10;
constexpr int kFirstRatingLevel = 3;
constexpr int kSecondRatingLevel = 5;
constexpr int kLowMorale = 29;
constexpr int kHighTax = 70;
// A point of stamina takes six minutes.
constexpr std::int64_t kStaminaRecoverySeconds = 360;
constexpr float kEntryStep = 120;
constexpr float kSnapMargin = 10;

}  // namespace

std::string resourceAmountText(float amount) {
    // A plain cast of a float beyond the integer's range is undefined in C++, so the amount goes
    // through saturatedInt64 first.
    return StringUtil::intToFormatString(saturatedInt64(amount), 1);
}

std::string cityPositionText(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return tile.isInWorld() ? tilePositionText(tile.x, tile.y) : "(???, ??? )";
}

std::string tilePositionText(int x, int y) {
    return fmt::format("({}, {})", x, y);
}

std::string badgeCountText(int count) {
    // The limit itself is still written out: 99 gives "99" and 100 gives "99+".
    return count > kBadgeLimit ? "99+" : StringUtil::intToString(count);
}

std::optional<int> mailBadgeCount(int unreadMail, int unreadReports) {
    if (unreadMail < 1 && unreadReports < 1) return std::nullopt;
    return unreadMail + unreadReports;
}

float netFood(const MemCityResource& resource) {
    // The rate is a percentage of the army's use. At a rate of 100, 1000 made and 1500 used give
    // -500, which isFoodShort reports.
    return resource.foodAdd - resource.foodArmyUseRate / 100 * resource.foodArmyUse;
}

int unionHelpCountShown(int helpQueueCount) {
    return std::min(helpQueueCount, kUnionHelpLimit);
}

RatingPrompt ratingPromptFor(int governmentLevel, bool firstAsked, bool firstValue, bool secondAsked) {
    // The levels are compared for equality, so level 4 asks nothing. The second prompt also stays
    // away once the first one's stored value is true.
    if (governmentLevel == kFirstRatingLevel && !firstAsked) return RatingPrompt::First;
    if (governmentLevel == kSecondRatingLevel && !firstValue && !secondAsked) return RatingPrompt::Second;
    return RatingPrompt::None;
}

bool isLeftEntryShown(LeftEntry entry, const LeftColumnFacts& facts) {
    constexpr int kLastGoalStep = 24;
    const auto war = [&](NationalWarMainButton code) { return facts.nationalWar.contains(code); };
    switch (entry) {
        // Step 23 still shows the goal; step 24 hides it.
        case LeftEntry::Goal: return facts.targetStep < kLastGoalStep;
        case LeftEntry::NationalEntry: return war(NationalWarMainButton::Entry);
        case LeftEntry::NationalFunction: return nationalWar::functionButton(facts.nationalWar).has_value();
        case LeftEntry::NewcomerSign: return facts.newcomerSignOpen;
        case LeftEntry::Sign: return !facts.signedToday;
        case LeftEntry::HeroSale: return facts.heroSaleOpen;
        case LeftEntry::Anniversary: return facts.anniversary;
        case LeftEntry::BossEvent: return facts.bossRunning;
        case LeftEntry::ArtifactEvent: return facts.artifactAnnounced;
        case LeftEntry::OldHeroSale: return facts.oldHeroSaleOpen;
        case LeftEntry::MonthCard: return facts.monthCard;
        case LeftEntry::Lottery: return facts.freeLottery;
        case LeftEntry::Union: return !facts.hasUnionOnce;
        case LeftEntry::FirstTopup: return facts.firstTopup;
        case LeftEntry::Help: return facts.help;
        // These entries keep their places in the column's order but are not shown, whatever the
        // facts say.
        case LeftEntry::Google:
        case LeftEntry::GoogleQuest:
        case LeftEntry::BindBenefit: return false;
    }
    // Reached only by a value outside the enumeration, since each entry has its case above.
    return false;
}

bool isNewcomerSignOpen(int signCount, int maxSignCount, bool signedToday) {
    // A maximum of 0 keeps the sign-in closed. With a maximum of 7, a count of 6 is still open and
    // a count of 7 is not.
    return maxSignCount >= 1 && signCount < maxSignCount && !signedToday;
}

LeftColumnLayout layoutLeftColumn(const std::vector<float>& shownHeights, float viewHeight) {
    LeftColumnLayout layout;
    float total = 0;
    for (const float height : shownHeights) total += height;

    if (total < kLeftColumnViewHeight) {
        // The view takes the entries' height whatever it was before: a view kept from a shorter column would hide the
        // entries above it, and one kept from a longer column would stand its empty top over the news strip.
        layout.viewHeight = total;
        layout.innerHeight = total;
        // A short column hangs from the top of the space. Heights 100 and 120 give a total of 220
        // and y = 566 - 220 + 40 = 386, so its top is at 606, where a full view's top is as well.
        layout.y = kLeftColumnViewHeight - total + kLeftColumnBottom;
    } else {
        layout.viewHeight = viewHeight < kLeftColumnViewHeight ? kLeftColumnViewHeight : viewHeight;
        layout.innerHeight = total;
        layout.y = kLeftColumnBottom;
    }

    float top = 0;
    for (const float height : shownHeights) {
        // Centres count up from the bottom, boundaries down from the top. Heights 100 and 120 give
        // centres 170 and 60, and boundaries 100 and 220.
        layout.centres.push_back(layout.innerHeight - top - height / 2);
        top += height;
        layout.boundaries.push_back(top);
    }
    return layout;
}

std::optional<float> leftColumnSnapPercent(const std::vector<float>& boundaries, float scrolled, float innerHeight,
                                           float viewHeight) {
    const float range = innerHeight - viewHeight;
    // Nothing can scroll when the view holds it all; this also keeps the division below from a
    // zero range.
    if (range <= 0) return std::nullopt;
    float lower = 0;
    for (const float upper : boundaries) {
        if (scrolled > lower && scrolled < upper) {
            // The nearer edge wins and the exact middle goes to the lower one. With boundaries 100
            // and 220, 130 scrolled and a range of 234, the target is 100; less the margin of 10
            // that is 90, about 38.5 percent.
            const float target = scrolled > (lower + upper) / 2 ? upper : lower;
            return 100 * (target - kSnapMargin) / range;
        }
        lower = upper;
    }
    return std::nullopt;
}

EnemyAlarmLook judgeEnemyAlarm(bool enemiesComing, bool atWar, bool warAlertDismissed) {
    if (enemiesComing) return EnemyAlarmLook::Enemy;
    if (atWar && !warAlertDismissed) return EnemyAlarmLook::War;
    return EnemyAlarmLook::Quiet;
}

CitySummary summarizeCity(const MemCityResource& resource) {
    const CitySummary morale{SummaryIcon::Morale, fmt::format("{}/{}", resource.morale, resource.complaint)};
    // The first match wins. Morale 29 glows and 30 passes on; a tax of 70 passes and 71 glows.
    if (resource.morale <= kLowMorale) return {morale.icon, morale.text, true};
    if (resource.tax > kHighTax) return {SummaryIcon::Tax, fmt::format("{}%", resource.tax), true};
    const int idle = resource.people - resource.peopleBuilding - resource.peopleWorking;
    // A lack of people counts only once the population has reached peopleStable. With 100 people,
    // 30 building and 80 working, idle is -10.
    if (resource.people >= resource.peopleStable && idle < 0) {
        return {SummaryIcon::IdlePeople, StringUtil::intToString(idle), true};
    }
    return morale;
}

Stamina recoverStamina(Stamina stamina, std::int64_t now) {
    if (stamina.nextRecovery != 0 && stamina.nextRecovery - now < 1 && stamina.current != stamina.maximum) {
        ++stamina.current;
        // The next time is counted from the one just due, not from now, so a late call loses
        // nothing. Each call gives one point: due at 1000 and asked at 1800, three calls move it
        // to 1360, 1720 and 2080.
        stamina.nextRecovery += kStaminaRecoverySeconds;
    }
    return stamina;
}

std::string staminaText(const Stamina& stamina) {
    return fmt::format("{}/{}", stamina.current, stamina.maximum);
}

float bossEntryY(float nationalY, bool nationalShown) {
    return nationalY + (nationalShown ? kEntryStep : 0);
}

float artifactEntryY(float nationalY, bool nationalShown, bool bossShown) {
    // Each entry shown before it moves this one by a step: from 300, with both shown, it stands at
    // 540.
    return nationalY + kEntryStep * static_cast<float>(int{nationalShown} + int{bossShown});
}

int nationalEntryState(const nationalWar::War& war, std::int64_t now) {
    using nationalWar::CanJoin;
    constexpr int kPlain = 1;
    constexpr int kCanAct = 2;
    constexpr int kBattling = 3;
    // A battle outranks the checks below, whatever the player's position in the alliance.
    if (war.show.state == NationalWarState::Battling) return kBattling;
    const CanJoin join = nationalWar::canJoinState(war, now);
    const bool supports = war.show.state != NationalWarState::None && war.show.supportCid > 0;
    // The acting clip needs three things together: no support given yet, a leading position, and a
    // war that can be joined soon or now.
    if (supports || !nationalWar::leadsAlliance(war.unionPos) || (join != CanJoin::Soon && join != CanJoin::Running)) {
        return kPlain;
    }
    return kCanAct;
}

int nationalFunctionCode(const std::set<NationalWarMainButton>& buttons) {
    const auto button = nationalWar::functionButton(buttons);
    // 0 selects the empty first name in kNationalFunctionSkeletons.
    return button ? static_cast<int>(*button) : 0;
}

}  // namespace bars
