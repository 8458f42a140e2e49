#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "support/game/GameDriver.h"
#include "ui/GameWidget.h"
#include "ui/ViewController.h"

/// The list of every screen of the game. Each feature has a file here with one line for each (docs/testing.md).
namespace tour {

/// Where a freshly installed game stands when a screen is opened.
enum class From {
    /// Logged in to the developed city.
    City,
    /// Logged in as a new player.
    NewPlayer,
    /// The logon scene with no dialog, and no login under way.
    Logon,
    /// Not launched yet, so that the sandbox or the options can be set up first.
    Nothing,
};

/// Brings a screen up. It takes the driver, or nothing.
class Opener {
public:
    template <std::invocable<GameDriver&> Open>
    Opener(Open open) : open_(std::move(open)) {}
    template <std::invocable<> Open>
    Opener(Open open) : open_([open](GameDriver&) { open(); }) {}

    void operator()(GameDriver& game) const { open_(game); }

private:
    std::function<void(GameDriver&)> open_;
};

struct Stop {
    std::string name;
    Opener open;
    /// Tapped in turn once it is open: a tab, or the button that leads on. "{key}" in a query is that key's text, and
    /// "{key[2]}" an element of its array, in the language that the game speaks.
    std::vector<std::string> taps{};
    From from = From::City;
    /// The game time between the last of that and the picture.
    double seconds = 1;
};

/// A feature's file defines one of these, which joins the tour as the program starts.
struct Feature {
    Feature(std::string name, std::vector<Stop> stops);

    /// By name.
    static std::vector<const Feature*> all();

    std::string name;
    std::vector<Stop> stops;
};

/// `<feature>-<name>`, which names the screen's picture.
std::string idOf(const Feature& feature, const Stop& stop);

/// A stop with the name that the tour gives its screen, `<feature>-<name>`.
struct NamedStop {
    std::string id;
    const Stop* stop;
};

/// Every stop of the tour that opens from `from`, in the tour's order.
std::vector<NamedStop> stopsFrom(From from);

/// Brings the screen up where the game stands: opens it, takes its taps and waits its time.
void open(GameDriver& game, const Stop& stop);

/// Lays a layer of the tour's own over the scene, above every screen, where no back key takes it away.
void layOverTheScene(engine::Node& page);

/// Takes away what the tour laid over the scene, so that the next screen opens over the city alone.
void closePages();

/// Lays a page of widgets over the scene, for those that no screen shows all at once.
inline GameWidget& openPage(const char* layout) {
    auto* page = engine::create<GameWidget>(layout);
    layOverTheScene(*page);
    // Its close takes it away, as a page is closed, once the touch is over.
    constexpr std::string_view kClose = "img_back/btn_close";
    if (page->find<engine::Button>(kClose)) {
        page->onTap(kClose, [page] {
            engine::Director::get().post([kept = engine::Ref<GameWidget>(page)] { kept->removeFromParent(); });
        });
    }
    return *page;
}

}  // namespace tour
