#include "tour/Tour.h"

#include <algorithm>

namespace tour {
namespace {

std::vector<const Feature*>& features() {
    static std::vector<const Feature*> joined;
    return joined;
}

}  // namespace

Feature::Feature(std::string name, std::vector<Stop> stops) : name(std::move(name)), stops(std::move(stops)) {
    features().push_back(this);
}

std::vector<const Feature*> Feature::all() {
    std::vector<const Feature*> sorted = features();
    std::sort(sorted.begin(), sorted.end(), [](const Feature* a, const Feature* b) { return a->name < b->name; });
    return sorted;
}

}  // namespace tour
