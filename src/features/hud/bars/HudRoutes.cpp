// The ways from the city scene and the tutorial to the main screen's bars.

#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/MainBottomBar.h"
#include "features/hud/bars/WorldTopBar.h"
#include "routes/Hud.h"
#include "ui/OnStage.h"

// The guide buttons are hidden before the bar is prepared, so the caller gets it with that done.
// Null comes back if the bar cannot be created.
GameWidget* routes::createCityTopBar() {
    auto* bar = engine::create<CityTopBar>();
    if (!bar) return nullptr;
    bar->hideGuideEffectButtons();
    bar->prepareShow();
    return bar;
}

GameWidget* routes::createWorldTopBar(int x, int y) {
    auto* bar = engine::create<WorldTopBar>();
    if (!bar) return nullptr;
    bar->prepareShow();
    bar->setDestLocation(x, y);
    return bar;
}

// A bar of another kind is left as it is.
void routes::setWorldTopBarLocation(GameWidget& bar, int x, int y) {
    if (auto* world = dynamic_cast<WorldTopBar*>(&bar)) world->setDestLocation(x, y);
}

GameWidget* routes::createMainBottomBar() {
    auto* bar = engine::create<MainBottomBar>();
    if (!bar) return nullptr;
    bar->load();
    return bar;
}

bool routes::isShowingGuideButtons(const GameWidget& cityTopBar) {
    const auto* bar = dynamic_cast<const CityTopBar*>(&cityTopBar);
    // A widget that is not a city top bar counts as showing its guide buttons.
    return !bar || bar->isShowGuideButtons();
}

void routes::hideGuideButtons(GameWidget& cityTopBar) {
    if (auto* bar = dynamic_cast<CityTopBar*>(&cityTopBar)) bar->hideGuideEffectButtons();
}

// The bar is found through OnStage, so the call does nothing while no city top bar is on stage.
void routes::showGuideButtons() {
    if (CityTopBar* bar = OnStage<CityTopBar>::get()) bar->showGuideEffectButtons();
}

// Each bar is asked on its own, so one that is off stage does not keep the other from being told.
void routes::fireBattleGuide() {
    if (CityTopBar* bar = OnStage<CityTopBar>::get()) bar->fireBattleGuide();
    if (WorldTopBar* bar = OnStage<WorldTopBar>::get()) bar->fireBattleGuide();
}

void routes::scrollBottomBarToStart() {
    if (MainBottomBar* bar = OnStage<MainBottomBar>::get()) bar->scrollViewScrollToLeft();
}
