/*
 * Pure rules behind the profile and vacation dialogs: they work on their arguments alone, so
 * callers pass in the clock, the counts and the price.
 */
#include "features/player/profile/ProfileRules.h"

#include <algorithm>
#include <charconv>

#include "util/Saturate.h"

namespace profile {

namespace {

constexpr auto kNormal = "main_infouser_txt_state_normal";
constexpr auto kProtected = "main_infouser_txt_state_protect";

}  // namespace

std::optional<StateView> stateView(UserState state, std::int64_t registeredAt) {
    switch (state) {
        case UserState::Normal: return StateView{kNormal, StateHelp::Normal, true, 0, false};
        case UserState::NewcomerProtection:
            // The end is computed from the registration time: 1000 gives 1000 + 604800 = 605800.
            return StateView{kProtected, StateHelp::Protect, false, registeredAt + kNewcomerProtection, false};
        case UserState::Shield:
        case UserState::ShieldAgain: return StateView{kProtected, StateHelp::NoWar, true, 0, true};
        case UserState::NationalWar: return StateView{kProtected, StateHelp::NationalWar, false, std::nullopt, false};
        default: return std::nullopt;
    }
}

// Reads leading digits only: "5x" gives 5, "12" is clamped to 10 and "0" is raised to 1. Empty
// text or a leading space fails to parse and gives 1, while "99999999999" overflows int and gives
// 10.
int vacationPasses(std::string_view typed) {
    int passes = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), passes);
    if (error != std::errc{})
        return error == std::errc::result_out_of_range ? kMostVacationPasses : kFewestVacationPasses;
    return std::clamp(passes, kFewestVacationPasses, kMostVacationPasses);
}

VacationView vacationView(int owned, int wanted, std::optional<int> price) {
    if (owned >= wanted) return {.use = true, .buy = false, .cost = 0};
    if (!price) return {.use = false, .buy = false, .cost = 0};
    // Only the shortfall is paid for: 2 owned, 5 wanted at 30 each cost 90. Multiplying as double
    // avoids int overflow before saturatedInt() narrows the result.
    return {.use = false, .buy = true, .cost = saturatedInt(static_cast<double>(*price) * (wanted - owned))};
}

std::string allianceLine(const std::string& tag, const std::string& name) {
    return name.empty() ? "--" : "[" + tag + "] " + name;
}

std::optional<std::int64_t> vipTimeLeft(std::int64_t vipEnd, std::int64_t now) {
    if (vipEnd == 0 || vipEnd <= now) return std::nullopt;
    return vipEnd - now;
}

}  // namespace profile
