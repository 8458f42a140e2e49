#pragma once

#include <cstdint>
#include <optional>

#include "data/Kinds.h"

/// What a gathering on a field has yielded so far, as the client estimates it between the server's checkpoints.
namespace gatherRules {

/// A gathering as its march tells of it.
struct Gathering {
    /// The field's tile kind, from hill (2) to swamp (7).
    int kind = 0;
    int level = 0;
    /// Banked by the server at the checkpoint.
    int stored = 0;
    std::int64_t start = 0;
    std::int64_t checkpoint = 0;
    int foodUse = 0;
};

struct Estimate {
    ResourceType resource{};
    int amount = 0;
    int experience = 0;
};

/// Nothing can be collected before the first hour.
constexpr std::int64_t kFirstHour = 3600;
/// The estimate at `now`; none for a field kind that yields nothing.
std::optional<Estimate> estimate(const Gathering& gathering, std::int64_t now);

}  // namespace gatherRules
