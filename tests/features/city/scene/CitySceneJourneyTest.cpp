#include "features/city/buildings/BaseBuilding.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/scene/SceneBaseCity.h"
#include "routes/City.h"
#include "support/EngineTest.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

using CitySceneJourney = CityJourneyTest;

CityGround& groundOf(GameDriver& game) {
    SceneBaseCity* scene = SceneBaseCity::running();
    if (!scene || !scene->cityGround()) game.fail("The city scene shows no city ground");
    return *scene->cityGround();
}

TEST_F(CitySceneJourney, ThePlayerLooksAroundTheCityAndGoesOutThroughTheGateAndBack) {
    auto* inner = dynamic_cast<InCityGround*>(&groundOf(game));
    ASSERT_NE(inner, nullptr);
    const auto built = std::ranges::count_if(
        inner->slots(), [](const auto& slot) { return slot.second->getBaseBuilding() != nullptr; });
    EXPECT_GE(built, 30);
    EXPECT_FLOAT_EQ(inner->scale(), 1.13f);

    // A drag pans the city, and it stays where the finger left it. (Taps on buildings and places are the building
    // journeys' concern.)
    const Vec2 before = inner->position();
    // The line runs between the top bar's columns of buttons.
    game.drag({140, 800}, {610, 800});
    game.sleep(1);
    EXPECT_THAT(inner->position() - before, IsNear({470, 0}, 1));

    // Two fingers spread zoom in.
    game.pinch({360, 600}, 1.4f);
    game.sleep(1);
    const float pinched = inner->scale();
    EXPECT_GT(pinched, 1.3f);
    EXPECT_LE(pinched, 2);

    // A double tap zooms out from the upper half of the range, and in again from the lower.
    game.tap(Vec2{360, 600});
    game.tap(Vec2{360, 600});
    game.sleep(1);
    EXPECT_FLOAT_EQ(inner->scale(), 1);
    game.tap(Vec2{360, 600});
    game.tap(Vec2{360, 600});
    game.sleep(1);
    EXPECT_FLOAT_EQ(inner->scale(), 2);

    // Out to the fields, as the bottom bar does it, and in again through the gate.
    routes::loadGround(CitySceneType::OutCity);
    game.sleep(1);
    auto* outer = dynamic_cast<OutCityGround*>(&groundOf(game));
    ASSERT_NE(outer, nullptr);
    const auto fields = std::ranges::count_if(
        outer->slots(), [](const auto& slot) { return slot.second->getBaseBuilding() != nullptr; });
    EXPECT_GE(fields, 30);
    // The gate may stand under the top bar's buttons, so it is brought to the middle first.
    const auto gateOnScreen = [&] {
        return outer->gate()->convertToWorldSpace((Vec2(1040, 1000) - Vec2(761, 832)) / OutCityGround::kGateScale);
    };
    const Vec2 middle{360, 640};
    const Vec2 start{300, 700};
    game.drag(start, start + (middle - gateOnScreen()));
    game.sleep(2);
    game.tap(gateOnScreen());
    game.sleep(1);
    EXPECT_EQ(routes::currentGround(), CitySceneType::InCity);
    EXPECT_NE(dynamic_cast<InCityGround*>(&groundOf(game)), nullptr);
}

}  // namespace
