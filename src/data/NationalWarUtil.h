#pragma once

/// What the screens of the national war derive from its schedule: whether it can be joined, which buttons the main
/// screen offers, the phase and countdown texts, the officers' icons and classes, and the march time of a troop.
/// Each rule takes the war and the time as plain values; the short forms read the stores and the server clock.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "data/kinds/Alliance.h"
#include "data/records/NationalWar.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "util/StringUtil.h"

/// The main screen's buttons for the war. The three in the middle share the one "function" button.
enum class NationalWarMainButton {
    Entry = 0,
    StartConvene = 1,
    ConveneDetail = 2,
    DispatchOrReinforce = 3,
    Battling = 4
};

/// What the dispatch dialog sends: soldiers to the convening camp, or reinforcements to the war army.
enum class NationalWarStartTroopType { Dispatch = 1, Reinforce = 2 };

/// The offices of the kingdom: 1 to 6 give a benefit, 7 to 12 a penalty, 13 is the king.
enum class NationalOfficialType : int { King = 13 };

namespace nationalWar {

/// The capital's tile.
inline constexpr engine::Vec2 kCapital{230, 225};

/// The war as the stores hold it: its times (server seconds), and the stage and part of the player's alliance.
struct War {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    MemNationalWarShowInfo show;
    UnionPosition unionPos = UnionPosition::Member;
};
War currentWar();

enum class CanJoin { Early = 0, Soon = 1, Running = 2, Over = 3 };
CanJoin canJoinState(const War& war, std::int64_t now);
CanJoin canJoinState();

std::set<NationalWarMainButton> mainShowButtons(const War& war, std::int64_t now);
std::set<NationalWarMainButton> mainShowButtons();
/// The one of the function's buttons in the set, if any.
std::optional<NationalWarMainButton> functionButton(const std::set<NationalWarMainButton>& buttons);

/// The leader and the vice leader act for the alliance.
bool leadsAlliance(UnionPosition unionPos);

/// The phase as the player reads it; empty for "before convening" and anything unknown.
std::string stateString(NationalWarState state);
/// The same with "..." after it, unless it is empty.
std::string stateStringWithDot(NationalWarState state);

/// The schedule as the entry dialogs show it: a title, and the time to the start or to the end.
struct ScheduleText {
    std::string title;
    std::string time;
};
ScheduleText scheduleText(const War& war, std::int64_t now);

/// The countdown of the main detail and the ranking: green to the start, red to the end, then the ended label.
struct Countdown {
    bool ended = false;
    std::string title;
    std::string time;
    engine::Color3 color;
};
Countdown countdown(const War& war, std::int64_t now);

/// The supported city's tip counts the two hours after the end during which it stays marked; a space once they are
/// over.
std::string supportTipTime(const War& war, std::int64_t now);

std::string officerIcon(int officialType);
std::string officerSmallIcon(int officialType);
/// 1 the king, 2 an office of benefit, 3 one of penalty, 0 no office.
int officerClass(int officialType);

/// The sum of a map of soldier kinds to counts, held below the int's ceiling.
int totalSoldiers(const IntMap& soldiers);
/// A tile id as "(x, y)".
std::string placeText(int tileId);
engine::Vec2 tileOf(int tileId);

/// The march time, in seconds, of a troop at the pace of its slowest kind (whatever its count), `speedOf` giving a
/// kind's configured speed, or nothing for a kind it does not know.
int troopTime(const IntMap& soldiers, engine::Vec2 from, engine::Vec2 to, float speedBonus,
              const std::function<std::optional<int>(int sid)>& speedOf);
/// The same with the configured soldiers.
int troopTime(const IntMap& soldiers, engine::Vec2 from, engine::Vec2 to, float speedBonus);

}  // namespace nationalWar
