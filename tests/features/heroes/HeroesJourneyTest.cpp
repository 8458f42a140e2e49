#include <algorithm>

#include "data/DataManager.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/RecruitHall.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using journeys::placeOf;
using journeys::tapPlace;

namespace {

class HeroesJourneyTest : public CityJourneyTest {
protected:
    void openWindowOf(BuildingKind kind) {
        tapPlace(game, placeOf(game, kind));
        game.sleep(0.8);
    }

    sandbox::Hero heroInSandbox(const std::string& name) {
        sandbox::Hero found;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            for (const sandbox::Hero& hero : player.heroes) {
                if (hero.name == name) found = hero;
            }
        });
        return found;
    }

    int heroesInSandbox() {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = static_cast<int>(player.heroes.size()); });
        return count;
    }
};

TEST_F(HeroesJourneyTest, TheHallListsTheCaptiveFirstUncountedAndAHerosPointsArePlannedAndKept) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    EXPECT_EQ(game.text("ManageHeroPanel/text_manage_title"), "Heroes in the city: 5/6");
    const auto* hall = ViewController::getInstance().getDialog<RecruitHallDialog>();
    ASSERT_NE(hall, nullptr);
    const auto* list = dynamic_cast<const ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->heroes().front().name, "Garrick the Red");

    // Wynne stands below the rows in view: the list pages down to her.
    for (int drags = 0; drags < 4 && !game.isShown("text=Wynne(Lv.9)"); ++drags) game.drag({360, 320}, {360, 620});
    game.sleep(0.5);
    game.tap("text=Wynne(Lv.9)");
    game.wait("ManageHeroDetailPanel/text_unassigned");
    game.sleep(0.6);
    EXPECT_EQ(game.text("ManageHeroDetailPanel/text_unassigned"), "3");
    game.tap("btn_affairs_add");
    game.tap("btn_affairs_add");
    game.tap("btn_wisdom_add");
    EXPECT_FALSE(game.isShown("btn_bravery_add")) << "every point has been planned";
    game.tap("ManageHeroDetailPanel/btn_confirm");
    game.sleep(1);

    const sandbox::Hero wynne = heroInSandbox("Wynne");
    EXPECT_EQ(wynne.affairsAdd, 5);
    EXPECT_EQ(wynne.braveryAdd, 2);
    EXPECT_EQ(wynne.wisdomAdd, 2);
    EXPECT_EQ(game.text("ManageHeroDetailPanel/text_unassigned"), "0");
    EXPECT_FALSE(game.isShown("ManageHeroDetailPanel/btn_confirm"));
}

TEST_F(HeroesJourneyTest, TheTavernShowsItsOfferAndHiresAHeroIntoTheHall) {
    openWindowOf(BuildingKind::Hotel);
    game.wait("RecruitHeroPanel/RecruitHeroItem");
    game.sleep(1);
    const Screen screen;
    EXPECT_EQ(screen.findAll("RecruitHeroItem/label_hero_name").size(), 4u);
    EXPECT_NE(game.text("RecruitHeroPanel/label_refresh_cooldown"), "00:00:00");

    const int before = heroesInSandbox();
    const double gold = DataManager::getInstance().cityResource.gold;
    game.tap(*screen.findAll("RecruitHeroItem")[0]->node);
    game.wait("RecruitHeroDetailDialog/img_back/btn_recruit");
    game.sleep(0.6);
    game.tap("RecruitHeroDetailDialog/img_back/btn_recruit");
    game.waitGone("RecruitHeroDetailDialog");
    EXPECT_EQ(heroesInSandbox(), before + 1);
    game.sleep(1);
    const Screen after;
    EXPECT_EQ(after.findAll("RecruitHeroItem/label_hero_name").size(), 3u);
    EXPECT_LT(DataManager::getInstance().cityResource.gold, gold);
}

}  // namespace
