/*
 * Fires events and checks who hears them when listeners come and go meanwhile, or when a node
 * enters and leaves the stage.
 */
#include <memory>
#include <vector>

#include "app/events/City.h"
#include "support/game/UiTest.h"

using namespace LogicTriggerEvent;
using testing::ElementsAre;

using EventBusTest = UiTest;

TEST_F(EventBusTest, ListenersMayComeAndGoDuringAFiring) {
    std::vector<int> heard;
    auto first = std::make_unique<Subscriber>();
    auto second = std::make_unique<Subscriber>();
    Subscriber third;
    first->listen<CitySwitched>([&](const CitySwitch& to) {
        heard.push_back(to.cityId);
        // `second` goes before its turn, so its 2 is not heard.
        second.reset();
        // Both new listeners still hear the current event, after the 3 that was registered
        // earlier.
        for (int i = 0; i < 2; ++i) third.listen<CitySwitched>([&] { heard.push_back(4); });
        // Destroys the subscriber whose callback is running, so it comes last.
        first.reset();
    });
    second->listen<CitySwitched>([&] { heard.push_back(2); });
    third.listen<CitySwitched>([&] { heard.push_back(3); });

    trigger<CitySwitched>(CitySwitch{1001});
    EXPECT_THAT(heard, ElementsAre(1001, 3, 4, 4));
}

TEST_F(EventBusTest, ANodeHearsOnlyWhileOnStage) {
    int heard = 0;
    const engine::Ref<GameWidget> panel = engine::create<GameWidget>();
    panel->listen<NeedsChanged>([&] { ++heard; });

    trigger<NeedsChanged>();
    EXPECT_EQ(heard, 0);
    for (int visit = 1; visit <= 2; ++visit) {
        // The listener outlives the removal, so each visit adds exactly one.
        scene->addChild(panel);
        trigger<NeedsChanged>();
        panel->removeFromParent();
        trigger<NeedsChanged>();
        EXPECT_EQ(heard, visit);
    }
}
