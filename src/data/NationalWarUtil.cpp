/*
 * Works out what the client shows of the national war, and how long a march takes. `currentWar()`
 * gathers the stored schedule and the player's alliance position into a `War`; the rules take that
 * and a `now` in server seconds, and the overloads without arguments supply the stored war and the
 * server clock. The times decide whether the war is ahead, running or over, while the stage in
 * `show` decides which action is offered.
 */
#include "data/NationalWarUtil.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "data/NationalWarDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

namespace nationalWar {

namespace {

/// Joining opens this long before the start, and the entry stays this long after the end.
constexpr std::int64_t kSoonSeconds = 28'800;
// The entry is hidden when `now` is greater than the end plus this, so it is last shown 28,799
// seconds after the end and gone at the full eight hours.
constexpr std::int64_t kAfterglowSeconds = 28'799;
/// The supported city stays marked this long after the end.
constexpr std::int64_t kSupportTipSeconds = 7'200;

constexpr engine::Color3 kStartingColor{54, 255, 0};
constexpr engine::Color3 kEndingColor{255, 0, 0};

// Ranges of official types for `officerClass`, both ends included.
constexpr int kFirstBenefit = 1;
constexpr int kLastBenefit = 6;
constexpr int kFirstPenalty = 7;
constexpr int kLastPenalty = 12;

/// The base of every troop's pace, added to its slowest kind's speed.
constexpr float kBasePace = 2500;
// 12,000, by which a distance in tiles is multiplied before it is divided by the pace.
constexpr float kDistanceScale = 60000.0f / 5;

// Null for a stage without a text, such as `BeforeConvene`. `stateString` checks for it before
// translating.
const char* stateKey(NationalWarState state) {
    using enum NationalWarState;
    switch (state) {
        case Convene: return "national_war_part_state_convene";
        case Wait: return "national_war_part_state_wait";
        case Find: return "national_war_part_state_find";
        case Battling: return "national_war_part_state_battling";
        case Adjust: return "national_war_part_state_adjust";
        case Occupy: return "national_war_part_state_occupy";
        case March: return "national_war_part_state_march";
        default: return nullptr;
    }
}

}  // namespace

War currentWar() {
    const NationalWarDataManager& war = writableWorld().nationalWar();
    return {war.startTime, war.endTime, war.showInfo, writablePlayer().user.unionPos};
}

bool leadsAlliance(UnionPosition unionPos) {
    return unionPos == UnionPosition::Leader || unionPos == UnionPosition::ViceLeader;
}

// With a start of 100,000 and an end of 200,000, joining is early up to 71,199, soon from 71,200,
// running from 100,000 and over from 200,000. The early test must come first, since an early time
// also passes the test for soon.
CanJoin canJoinState(const War& war, std::int64_t now) {
    if (now + kSoonSeconds < war.startTime) return CanJoin::Early;
    if (now < war.startTime) return CanJoin::Soon;
    if (now >= war.endTime) return CanJoin::Over;
    return CanJoin::Running;
}

CanJoin canJoinState() {
    return canJoinState(currentWar(), serverSeconds());
}

std::set<NationalWarMainButton> mainShowButtons(const War& war, std::int64_t now) {
    using enum NationalWarState;
    std::set<NationalWarMainButton> buttons;
    if (war.startTime <= 0 || now > war.endTime + kAfterglowSeconds) return buttons;
    buttons.insert(NationalWarMainButton::Entry);
    const NationalWarState state = war.show.state;
    // Added before the end is tested, so this button can still stand beside the entry after the
    // war's end.
    if (state == Battling) buttons.insert(NationalWarMainButton::Battling);
    if (now >= war.endTime) return buttons;
    // At most one of the three action buttons is added. Calling the alliance together is for its
    // leaders, and only once the start has passed; the other two depend on the stage alone.
    if (state == BeforeConvene && leadsAlliance(war.unionPos) && now > war.startTime) {
        buttons.insert(NationalWarMainButton::StartConvene);
    } else if (state == Convene || state == Wait) {
        buttons.insert(NationalWarMainButton::ConveneDetail);
    } else if (state >= Find && state <= March) {
        buttons.insert(NationalWarMainButton::DispatchOrReinforce);
    }
    return buttons;
}

std::set<NationalWarMainButton> mainShowButtons() {
    return mainShowButtons(currentWar(), serverSeconds());
}

// The list is in order of priority. `Entry` and `Battling` are not in it, so a set with only those
// gives no value.
std::optional<NationalWarMainButton> functionButton(const std::set<NationalWarMainButton>& buttons) {
    for (const NationalWarMainButton button :
         {NationalWarMainButton::StartConvene, NationalWarMainButton::ConveneDetail,
          NationalWarMainButton::DispatchOrReinforce}) {
        if (buttons.contains(button)) return button;
    }
    return std::nullopt;
}

std::string stateString(NationalWarState state) {
    const char* key = stateKey(state);
    return key ? tr(key) : std::string();
}

std::string stateStringWithDot(NationalWarState state) {
    std::string text = stateString(state);
    // A stage without a text stays empty instead of showing bare dots.
    if (!text.empty()) text += "...";
    return text;
}

ScheduleText scheduleText(const War& war, std::int64_t now) {
    switch (canJoinState(war, now)) {
        case CanJoin::Early:
        case CanJoin::Soon:
            return {tr("main_ui_event_time_event_will_start"), TimeUtil::getDurationStringSeconds(war.startTime - now)};
        case CanJoin::Running:
            return {tr("event_ui_event_in_progress"), TimeUtil::getDurationStringSeconds(war.endTime - now)};
        case CanJoin::Over: break;
    }
    return {tr("main_ui_event_time_event_ended"), ""};
}

// Changes over at the same moments as `canJoinState`: at the start itself it already counts
// towards the end, and at the end itself it has ended.
Countdown countdown(const War& war, std::int64_t now) {
    if (now < war.startTime) {
        return {false, tr("national_war_part_will_start"), TimeUtil::getDurationFullStringSeconds(war.startTime - now),
                kStartingColor};
    }
    if (now < war.endTime) {
        return {false, tr("national_war_part_will_end"), TimeUtil::getDurationFullStringSeconds(war.endTime - now),
                kEndingColor};
    }
    return {.ended = true};
}

std::string supportTipTime(const War& war, std::int64_t now) {
    // Counts to the end of the mark, not of the war: when the war ends, 7,200 seconds are left.
    // From 7,200 seconds after the end the text is a single space.
    const std::int64_t remaining = war.endTime + kSupportTipSeconds - now;
    if (remaining <= 0) return " ";
    return tr("national_war_des_choose_city_time") + TimeUtil::formatTimeSecondsToHMS(remaining);
}

std::string officerIcon(int officialType) {
    return fmt::format("KarthaneUI/nationalwar_ui/national_war_position_icon_{}.png", officialType);
}

std::string officerSmallIcon(int officialType) {
    return fmt::format("KarthaneUI/chat_ui/main_chat_national_position_icon_{}.png", officialType);
}

int officerClass(int officialType) {
    // Tested before the ranges, so the king's class does not depend on where his number lies.
    if (static_cast<NationalOfficialType>(officialType) == NationalOfficialType::King) return 1;
    if (officialType >= kFirstBenefit && officialType <= kLastBenefit) return 2;
    if (officialType >= kFirstPenalty && officialType <= kLastPenalty) return 3;
    return 0;
}

int totalSoldiers(const IntMap& soldiers) {
    int total = 0;
    // Saturating, so that very large counts cannot overflow the total.
    for (const auto& [sid, count] : soldiers) total = saturatedSum(total, count);
    return total;
}

engine::Vec2 tileOf(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

std::string placeText(int tileId) {
    return tileText(tileId);
}

// The slowest kind sets the pace. For a slowest speed of 500, no bonus and points 3 and 4 tiles
// apart, the distance is 5 and the divisor 3,000, which gives 5 * 12,000 / 3,000 = 20. A bonus of
// 0.5 raises the divisor to 4,500 and gives 13, the fraction being cut off.
int troopTime(const IntMap& soldiers, engine::Vec2 from, engine::Vec2 to, float speedBonus,
              const std::function<std::optional<int>(int sid)>& speedOf) {
    int slowest = std::numeric_limits<int>::max();
    bool known = false;
    for (const auto& [sid, count] : soldiers) {
        const std::optional<int> speed = speedOf(sid);
        // A kind without a known speed does not affect the pace. If none is known, the result is
        // 0.
        if (!speed) continue;
        slowest = std::min(slowest, *speed);
        known = true;
    }
    if (!known || slowest <= 0) return 0;
    const float distance = std::sqrt((from.x - to.x) * (from.x - to.x) + (from.y - to.y) * (from.y - to.y));
    const float divisor = std::trunc((static_cast<float>(slowest) + kBasePace) * (1 + speedBonus));
    // Written as a negation so that it also catches NaN. A bonus of -1 or less ends here too,
    // before the division.
    if (!(divisor > 0)) return 0;
    return saturatedInt(std::trunc(distance * kDistanceScale / divisor));
}

int troopTime(const IntMap& soldiers, engine::Vec2 from, engine::Vec2 to, float speedBonus) {
    // Looks speeds up in the kind store, and turns a missing record into no value, which the
    // calculation skips.
    return troopTime(soldiers, from, to, speedBonus, [](int sid) -> std::optional<int> {
        const MemSoldierInfo* kind = writableKinds().getSoldierInfo(sid);
        if (!kind) return std::nullopt;
        return kind->speed;
    });
}

}  // namespace nationalWar
