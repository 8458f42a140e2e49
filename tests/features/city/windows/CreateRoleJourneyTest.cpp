/*
 * Drives the running game from log-in through the form for a new lord, has the first submission
 * refused, and checks that a second tap on the same confirm button still reaches the city with the
 * entered names stored.
 */
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "ui/ViewController.h"

namespace {

class CreateRoleJourneyTest : public JourneyTest {
protected:
    CreateRoleJourneyTest() : JourneyTest(sandbox::Start::New) {}
};

TEST_F(CreateRoleJourneyTest, ANewPlayerNamesALordAndEntersTheCityAlsoAfterARefusal) {
    game.launchAndLogIn();
    journeys::fillTheLordsForm(game);

    // Only the next call is refused with 1005, so the second tap below goes through.
    game.sandbox().failNext("User.createRole", 1005);
    game.tap("SceneCreateRole/TextButtonConfirm");
    game.sleep(1);
    const auto& confirm = game.find<engine::Button>("SceneCreateRole/TextButtonConfirm");
    EXPECT_TRUE(confirm.isTouchEnabled()) << "the form comes back after a refusal";

    game.tap("SceneCreateRole/TextButtonConfirm");
    game.waitUntil("the city", [] { return ViewController::getInstance().isInScene(SubSceneType::City); });
    EXPECT_EQ(writablePlayer().user.name, "Aldric");
    EXPECT_EQ(writableCity().city.name, "Highmoor");
}

}  // namespace
