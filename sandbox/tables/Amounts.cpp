/*
 * Does arithmetic on stored amounts by walking kResources, whose member pointers pick the field,
 * so a resource added to that table is covered by all three functions.
 */
#include "sandbox/tables/Amounts.h"

#include <cmath>
#include <string>

namespace sandbox {

Amounts operator*(Amounts amounts, double factor) {
    for (const Resource& resource : kResources)
        amounts.*resource.amount = std::floor(amounts.*resource.amount * factor);
    return amounts;
}

Amounts& operator+=(Amounts& amounts, const Amounts& more) {
    for (const Resource& resource : kResources) amounts.*resource.amount += more.*resource.amount;
    return amounts;
}

Json::Value describeNeeds(const Amounts& cost) {
    Json::Value needs;
    for (const Resource& resource : kResources) {
        // The cast drops a fraction: 12.9 goes out as 12.
        needs[std::string(resource.key) + "Need"] = static_cast<int>(cost.*resource.amount);
    }
    return needs;
}

}  // namespace sandbox
