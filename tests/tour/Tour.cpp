/*
 * Keeps the list that features join from their constructors, hands out their stops sorted by
 * feature name, and brings a stop up by its opener, its taps and its wait, in that order. Pages of
 * the tour's own are known by their node name alone, which layOverTheScene sets and closePages
 * looks for.
 */
#include "tour/Tour.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "util/LocalizationManager.h"

namespace tour {
namespace {

/// The query with its "{key}" or "{key[3]}" replaced by the text in the language that the game speaks.
std::string inTheGamesLanguage(std::string_view query) {
    // Without a "{" the search for "}" starts at npos and gives npos too, so such a query comes
    // back unchanged.
    const std::size_t open = query.find('{');
    const std::size_t close = query.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(query);
    std::string_view key = query.substr(open + 1, close - open - 1);
    std::string text;
    if (const std::size_t bracket = key.find('['); bracket != std::string_view::npos && key.ends_with(']')) {
        int index = 0;
        // For "tab[2]" the bracket is at 3 and the range read is just "2". Text that is no number
        // leaves the index at 0.
        std::from_chars(key.data() + bracket + 1, key.data() + key.size() - 1, index);
        text = trAt(key.substr(0, bracket), index);
    } else {
        text = tr(key);
    }
    return std::string(query.substr(0, open)) + text + std::string(query.substr(close + 1));
}

/// As high as the tour lays its own layers, and the name that tells them from the game's.
constexpr int kAboveTheScene = 1000;
constexpr std::string_view kPageName = "tour_page";

engine::Node* uiLayer() {
    BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    return scene ? scene->getUILayer() : nullptr;
}

// A static inside the function is made at its first use, so a global Feature in another file can
// join whichever file is initialised first.
std::vector<const Feature*>& features() {
    static std::vector<const Feature*> joined;
    return joined;
}

}  // namespace

Feature::Feature(std::string name, std::vector<Stop> stops) : name(std::move(name)), stops(std::move(stops)) {
    // The list keeps this address, so a feature has to stay where it was constructed for as long
    // as the tour runs.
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

void layOverTheScene(engine::Node& page) {
    page.setName(kPageName);
    uiLayer()->addChild(&page, kAboveTheScene);
}

void closePages() {
    engine::Node* layer = uiLayer();
    if (!layer) return;
    std::vector<engine::Ref<engine::Node>> pages;
    // The pages are gathered first because removing one changes the list of children being walked.
    std::ranges::copy_if(layer->children(), std::back_inserter(pages),
                         [](const auto& child) { return child->name() == kPageName; });
    for (const auto& page : pages) page->removeFromParent();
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
    for (const std::string& query : stop.taps) game.tap(inTheGamesLanguage(query));
    game.sleep(stop.seconds);
}

}  // namespace tour
