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

std::string idOf(const Feature& feature, const Stop& stop) {
    return feature.name + "-" + stop.name;
}

std::vector<NamedStop> stopsFrom(From from) {
    std::vector<NamedStop> stops;
    for (const Feature* feature : Feature::all()) {
        for (const Stop& stop : feature->stops) {
            if (stop.from == from) stops.push_back({idOf(*feature, stop), &stop});
        }
    }
    return stops;
}

void open(GameDriver& game, const Stop& stop) {
    try {
        stop.open(game);
    } catch (const DriverError&) {
        throw;
    } catch (const std::exception& error) {
        // What play has done to the city may have taken away what the way there stands on.
        game.fail(std::string("The way to the screen could not be set up: ") + error.what());
    }
    for (const std::string& query : stop.taps) game.tap(query);
    game.sleep(stop.seconds);
}

}  // namespace tour
