/*
 * Runs the city scene inside the game's view and checks what it shows, which pictures it holds and
 * what it asks of the server. A test enters the scene with an optional ground, triggers events or
 * calls the scene, steps the frames, and then looks at the running scene, the recorded events or
 * the recorded requests. Server answers are handed in by the test itself, so a request has to be
 * triggered before its reply is received. The player and city stores are shared state that the
 * tests write to directly. The placing of the level-up lines is tested on its own, without a
 * scene.
 */
#include "app/assets/ResourceManager.h"
#include "app/events/App.h"
#include "app/events/City.h"
#include "app/events/Login.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Layout.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/scene/CitySceneSwitchBanner.h"
#include "features/city/scene/LevelUpBanner.h"
#include "features/city/scene/LevelUpRules.h"
#include "features/city/scene/SceneBaseCity.h"
#include "routes/City.h"
#include "routes/Scenes.h"
#include "support/game/HandlerTest.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

TEST(LevelUpRulesTest, EachGainHasALineAndTheLinesMakeRoomForAWebView) {
    struct Case {
        int prestige;
        int experience;
        std::optional<float> webViewTop;
        LevelUpPlacement expected;
    };
    for (const Case& c : {
             // With both gains the lines share the base height of 740. A single line moves 30 from
             // it: experience alone goes to 710, prestige alone to 770. A web view with its top at
             // 900 lifts the base to 900 + 80 = 980, and the rise starts at the difference, 980 -
             // 740 = 240.
             Case{0, 10, {}, {true, false, 710, 740, 740, 0}},
             Case{5, 10, {}, {true, true, 740, 740, 740, 0}},
             Case{5, 0, {}, {false, true, 740, 770, 740, 0}},
             Case{5, 10, 900.f, {true, true, 980, 980, 980, 240}},
             Case{0, 10, 900.f, {true, false, 950, 980, 980, 240}},
         }) {
        const LevelUpPlacement place = placeLevelUp(c.prestige, c.experience, c.webViewTop);
        EXPECT_EQ(place.showsExperience, c.expected.showsExperience);
        EXPECT_EQ(place.showsPrestige, c.expected.showsPrestige);
        EXPECT_FLOAT_EQ(place.experienceY, c.expected.experienceY) << c.prestige << "/" << c.experience;
        EXPECT_FLOAT_EQ(place.prestigeY, c.expected.prestigeY) << c.prestige << "/" << c.experience;
        EXPECT_FLOAT_EQ(place.backY, c.expected.backY);
        EXPECT_FLOAT_EQ(place.riseFrom, c.expected.riseFrom);
    }
}

class SceneTest : public HandlerTest {
protected:
    SceneTest() {
        // The pictures and one building have to be there before a scene is entered. The building's
        // id, 1, is the one whose window a later test opens.
        ResourceManager::getInstance().loadResource(routes::citySceneResources());
        writableCity().addBuilding({.bid = BuildingKind::Government, .cid = kCityId, .id = 1, .level = 3, .inner = 1});
    }

    SceneBaseCity* enter(std::optional<int> ground = {}) {
        BundleData bundle;
        // Without a value the key is left out of the bundle altogether, which is a different case
        // from a value that names no ground.
        if (ground) bundle.addInt(BundleKey::kCitySceneType, *ground);
        // The step lets the view complete the change, so that the running scene returned below is
        // the new one. Pointers to a scene from an earlier call should not be used after this.
        view().getRunningScene()->enterSubScene(routes::createCityScene(), bundle);
        step();
        return SceneBaseCity::running();
    }

    static bool isInCity() { return view().isInScene(SubSceneType::City); }
};

TEST_F(SceneTest, TheBundleChoosesTheFirstGround) {
    struct Case {
        std::optional<int> value;
        CitySceneType ground;
    };
    // Values 1 to 4 name a ground. No value, or one outside them such as 5 or -1, falls back to
    // the inner city.
    for (const Case& c :
         {Case{{}, CitySceneType::InCity}, Case{1, CitySceneType::InCity}, Case{2, CitySceneType::OutCity},
          Case{3, CitySceneType::World}, Case{4, CitySceneType::CrossBattle}, Case{5, CitySceneType::InCity},
          Case{-1, CitySceneType::InCity}}) {
        const SceneBaseCity* scene = enter(c.value);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->currentGround(), c.ground) << c.value.value_or(0);
        EXPECT_EQ(routes::currentGround(), c.ground);
        // The two maps are not city grounds, so the scene has to report no ground object for them.
        const bool cityGround = c.ground == CitySceneType::InCity || c.ground == CitySceneType::OutCity;
        EXPECT_EQ(scene->cityGround() != nullptr, cityGround) << c.value.value_or(0);
    }
    EXPECT_NE(dynamic_cast<OutCityGround*>(enter(2)->cityGround()), nullptr);
    EXPECT_NE(dynamic_cast<InCityGround*>(enter(1)->cityGround()), nullptr);
}

TEST_F(SceneTest, AGroundThatIsShownStays) {
    SceneBaseCity* scene = enter(1);
    const CityGround* inner = scene->cityGround();
    record<InCityLoaded, OutCityLoaded, WorldLoaded, WorldTroopsChanged>();
    // Asking for the inner city while it is shown keeps the same ground object but still announces
    // that it is loaded. The second loadWorld below announces nothing, so the list holds one event
    // of each kind. Recording starts after entering, which leaves the events of the entry out.
    routes::loadGround(CitySceneType::InCity);
    EXPECT_EQ(scene->cityGround(), inner);
    scene->loadWorld();
    scene->loadWorld();
    EXPECT_THAT(events, ElementsAre(InCityLoaded::kNumber, WorldLoaded::kNumber, WorldTroopsChanged::kNumber));
    scene->loadOuter();
    EXPECT_NE(dynamic_cast<OutCityGround*>(scene->cityGround()), nullptr);
}

TEST_F(SceneTest, APageOverTheCityHidesTheBackdropBelowTheTopBar) {
    // Without its ground, whose pictures would hide the backdrop from the renderer anyway.
    enter(1)->getGameLayer()->removeAllChildren();
    Renderer& renderer = Director::get().renderer();
    // Measures the backdrop by the area that its layer writes in one draw. Dividing by the pixels
    // per point turns the count into points, so the limits below hold at any resolution. A layer
    // that is not listed counts as 0, and counting is switched off again afterwards.
    const auto backdropPixels = [&] {
        renderer.setCountingLayers(true);
        draw();
        const auto& layers = renderer.layerPixels();
        const auto colour = std::ranges::find(layers, std::string(), &LayerPixels::name);
        const double written = colour == layers.end() ? 0 : colour->written;
        renderer.setCountingLayers(false);
        return written / (renderer.pixelsPerPoint().x * renderer.pixelsPerPoint().y);
    };
    // The bars hide its top and bottom.
    EXPECT_GT(backdropPixels(), 720.0 * 900);
    routes::showBuildingWindow(1);
    // Gives the window a second to open, since the backdrop is measured with the window in place.
    advance(1);
    ASSERT_EQ(view().getDialogCount(), 1);
    // Only the part of the bottom bar, which the bar's own band partly hides.
    EXPECT_LE(backdropPixels(), 720.0 * 220);
}

TEST_F(SceneTest, TheMapsLetGoOfTheCitysGroundPicturesAndEachGroundKeepsOnlyItsOwn) {
    SceneBaseCity* scene = enter(1);
    const auto isLoaded = [this](std::string_view path) { return director.spriteFrames().isSheetLoaded(path); };
    const auto loaded = [&] {
        return std::ranges::count_if(routes::cityGroundPictures(), isLoaded, &BaseResource::path);
    };
    // Tells whether a texture put pixels on the screen in one draw. A layer that is listed without
    // any pixels does not count, so a loaded but hidden picture is not enough.
    const auto drawn = [this](std::string_view texture) {
        Renderer& renderer = director.renderer();
        renderer.setCountingLayers(true);
        draw();
        const bool found = std::ranges::any_of(renderer.layerPixels(), [texture](const LayerPixels& layer) {
            return layer.name.find(texture) != std::string::npos && layer.blended + layer.written > 0;
        });
        renderer.setCountingLayers(false);
        return found;
    };
    const auto all = static_cast<std::ptrdiff_t>(routes::cityGroundPictures().size());
    // The inner city holds neither the outer ground nor the outer buildings' sheet.
    EXPECT_EQ(loaded(), all - 2);
    EXPECT_FALSE(isLoaded("Images/city_out_background.plist"));
    EXPECT_FALSE(isLoaded("Images/city_buildings_out.plist"));
    for (const CitySceneType map : {CitySceneType::World, CitySceneType::CrossBattle}) {
        routes::loadGround(map);
        step();
        EXPECT_EQ(loaded(), 0);
        // The manager's own list must drop the picture as well as the sheet cache, since the two
        // are kept separately and have to agree when the ground is loaded again.
        EXPECT_THAT(ResourceManager::getInstance().getLoadedResourceSetting(),
                    Not(Contains(routes::cityGroundPictures().front())));
        scene->loadOuter();
        step();
        // The outer city goes without one sheet, the inner ground, while the inner city goes
        // without two. The sheet of the inner buildings therefore stays loaded in both.
        EXPECT_EQ(loaded(), all - 1);
        EXPECT_FALSE(isLoaded("Images/city_background.plist"));
        EXPECT_TRUE(drawn("city_out_background"));
        EXPECT_TRUE(drawn("city_buildings_out"));
        scene->loadInner();
        step();
        EXPECT_EQ(loaded(), all - 2);
        EXPECT_TRUE(drawn("city_background"));
        // The dot at the end keeps this from matching the outer buildings' sheet, whose name
        // begins in the same way.
        EXPECT_TRUE(drawn("city_buildings."));
    }
    // A picture that was asked for after it had been let go would be listed here, even if the
    // checks on the loaded sheets pass.
    EXPECT_FALSE(std::ranges::any_of(engine::missingThings(), [](const std::string& missing) {
        return missing.find("background") != std::string::npos || missing.find("building") != std::string::npos;
    }));
}

TEST_F(SceneTest, EachSwitchNamesItsGroundAndANewOneTakesThePlaceOfTheLast) {
    SceneBaseCity* scene = enter(1);
    ASSERT_NE(scene->switchBanner(), nullptr);
    EXPECT_EQ(scene->switchBanner()->regionText(), "Highmoor");

    // Holds the banner so that its parent can still be asked for after the scene has dropped it.
    // Without the reference the pointer could be dangling by then.
    const Ref<CitySceneSwitchBanner> inner = scene->switchBanner();
    scene->loadOuter();
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_EQ(scene->switchBanner()->regionText(), "Fields of Highmoor");
    scene->loadWorld();
    EXPECT_EQ(scene->switchBanner()->regionText(), "The Realm");

    // The extra 0.2 s carries the time safely past the end of the fade, when the scene has to have
    // given up its pointer too.
    advance(CitySceneSwitchBanner::kStaySeconds + CitySceneSwitchBanner::kFadeSeconds + 0.2f);
    EXPECT_EQ(scene->switchBanner(), nullptr);
}

TEST_F(SceneTest, TheInnerCityTakesTheRatingPromptsAwayWhileATutorialRuns) {
    // Starts in the outer city, because loading the inner one is what removes the prompt. The
    // prompt is confirmed to be there first, so that its absence later means something.
    SceneBaseCity* scene = enter(2);
    GuideManager::getInstance().showGuideType(GuideType::SecondCity);
    ASSERT_TRUE(GuideManager::getInstance().isGuideState());
    scene->getUILayer()->addChild(engine::create<ScoreLayer>());
    step();
    ASSERT_TRUE(isAnyScoreLayerExist());
    scene->loadInner();
    step();
    EXPECT_FALSE(isAnyScoreLayerExist());
}

TEST_F(SceneTest, TheCityGlowsWhileEnemiesMarchOnIt) {
    SceneBaseCity* scene = enter();
    // The end times are a few seconds after the epoch, so these marches have long arrived, though
    // they stay in the list until the scene removes them.
    writablePlayer().attackTroopList = {
        {.troopId = 1, .endtime = 1}, {.troopId = 2, .endtime = 2}, {.troopId = 3, .endtime = 3}};
    trigger<EnemyTroopsChanged>(3);
    EXPECT_TRUE(scene->isGlowing());
    // Reading the news ends the glow while the three marches are still listed. The next trigger
    // lights it again for the second half of the test.
    trigger<EnemyInfoRead>();
    EXPECT_FALSE(scene->isGlowing());
    trigger<EnemyTroopsChanged>(3);

    // Marches that have arrived leave the list one a second, and the glow ends with the last.
    record<EnemyTroopsChanged>();
    std::vector<size_t> left;
    for (int second = 0; second < 4; ++second) {
        advance(1);
        left.push_back(writablePlayer().attackTroopList.size());
    }
    EXPECT_THAT(left, ElementsAre(2, 1, 0, 0));
    // Three removals bring one event and not three. Recording began after the trigger above, so
    // that one is not counted.
    EXPECT_THAT(events, ElementsAre(EnemyTroopsChanged::kNumber));
    EXPECT_FALSE(scene->isGlowing());
}

TEST_F(SceneTest, TheGlowRunsAlongTheEdgesDeeperInTheCornersAndPulses) {
    needGraphics();  // before the scene's pictures load, so that its frames show them
    SceneBaseCity* scene = enter(1);
    // The end time lies far ahead, so the march stays in the list and the glow lasts through both
    // measurements.
    writablePlayer().attackTroopList = {{.troopId = 1, .endtime = 2'000'000'000}};
    trigger<EnemyTroopsChanged>(1);
    advance(0.8f);  // at its reddest
    // The glow is found by its order, the highest there is, which puts it over the other children
    // of the layer.
    const auto glow = std::ranges::find(scene->getUILayer()->children(), INT_MAX, &Node::zOrder);
    ASSERT_NE(glow, scene->getUILayer()->children().end());
    Renderer& renderer = Director::get().renderer();
    // Draws one frame with or without the glow and returns the blended area in points. The
    // difference between the two leaves the area of the glow, as the rest of the scene is blended
    // in both.
    const auto blended = [&](bool glowing) {
        (*glow)->setVisible(glowing);
        draw();
        return renderer.stats().blendedPixels / (renderer.pixelsPerPoint().x * renderer.pixelsPerPoint().y);
    };
    // A band about the edges, a tenth or so of the screen: the clear middle is left out.
    const double ring = blended(true) - blended(false);
    // The screen has 921,600 square points, so the glow has to cover between about 73,700 and
    // 129,000 of them.
    EXPECT_GT(ring, 720.0 * 1280 * 0.08);
    EXPECT_LT(ring, 720.0 * 1280 * 0.14);

    // Each point with the least share of the way that it goes towards the glow's red at its reddest; 0: untouched.
    struct Spot {
        Vec2 at;
        double least;
    };
    const std::vector<Spot> spots{
        {{1, 640}, 0.3}, {{718, 640}, 0.3},  {{360, 1}, 0.3},  {{360, 1278}, 0.3},  // the middles of the edges
        {{1, 1}, 0.3},   {{718, 1}, 0.3},    {{1, 1278}, 0.3}, {{718, 1278}, 0.3},  // the corners
        {{45, 45}, 0.1}, {{675, 1235}, 0.1},  // within the corners, deeper than a side's band reaches
        {{40, 640}, 0},  {{360, 1240}, 0},    // just beyond the band beside the edges
        {{360, 640}, 0}, {{200, 300}, 0}};
    // Reads the spots without the glow first and then with it, which also leaves the glow visible
    // for the next measurement. A share is the part of the distance to red that the glow takes
    // away: a colour 200 away that ends 140 away gives 1 - 140 / 200 = 0.3. The lower bound of 1
    // avoids dividing by zero where the scene is already that red.
    const auto reddening = [&] {
        std::vector<Color3> beneath;
        blended(false);
        for (const Spot& spot : spots) beneath.push_back(pixel(spot.at));
        blended(true);
        std::vector<double> shares;
        for (size_t i = 0; i < spots.size(); ++i) {
            const auto fromRed = [](Color3 colour) {
                return std::hypot(colour.r - 224.0, colour.g - 48.0, colour.b - 30.0);
            };
            shares.push_back(1 - fromRed(pixel(spots[i].at)) / std::max(1.0, fromRed(beneath[i])));
        }
        return shares;
    };
    const std::vector<double> reddest = reddening();
    advance(0.8f);  // at its faintest
    const std::vector<double> faintest = reddening();
    for (size_t i = 0; i < spots.size(); ++i) {
        const Vec2 at = spots[i].at;
        if (spots[i].least == 0) {
            EXPECT_NEAR(reddest[i], 0, 0.01) << at.x << ", " << at.y;
            EXPECT_NEAR(faintest[i], 0, 0.01) << at.x << ", " << at.y;
            continue;
        }
        EXPECT_GT(reddest[i], spots[i].least) << at.x << ", " << at.y;
        // At its faintest the glow is still there, but with less than half of its strongest
        // effect.
        EXPECT_GT(faintest[i], 0.02) << at.x << ", " << at.y;
        EXPECT_LT(faintest[i], reddest[i] / 2) << at.x << ", " << at.y << ": it pulses";
    }
}

TEST_F(SceneTest, AReconnectedSceneLogsInAgainWithTheStoredPassport) {
    enter();
    Settings::kPassport.set("device-passport");
    trigger<NetConnected>();
    EXPECT_THAT(requests, Contains("User/doLogin"));
    EXPECT_EQ(lastRequest["passport"].asString(), "device-passport");

    // Clears the requests recorded so far. Otherwise the login from the first half would still be
    // found below.
    forget();
    Settings::kPassport.set("");
    trigger<NetConnected>();
    EXPECT_THAT(requests, Not(Contains("User/doLogin")));
}

TEST_F(SceneTest, ANewLanguageIsStoredAndTheGameLogsInAgainInIt) {
    enter();
    Settings::kPassport.set("device-passport");
    trigger<LanguageChosen>(LanguageZoneType::French);
    // The language has to be stored by the time the login is sent, because the request carries the
    // stored locale.
    EXPECT_EQ(Settings::kLanguage.get(), LocalizationManager::getLocaleString(LanguageZoneType::French));
    EXPECT_THAT(requests, Contains("User/doLogin"));
    EXPECT_EQ(lastRequest["locale"].asString(), Settings::kLanguage.get());
}

TEST_F(SceneTest, AGooglePlaySignInIsBoundOnce) {
    enter();
    trigger<GoogleSignedIn>(std::string("player@play"));
    EXPECT_THAT(requests, Contains("User/bindGoogle"));
    receive("User/bindGoogle", R"({"username": "player@play"})");
    EXPECT_THAT(toasts(), Contains("Your Google Play account is linked."));

    forget();
    // The mark in the player's account, not the earlier answer, is what keeps the second sign-in
    // from being sent.
    writablePlayer().accountBinding.googleBound = true;
    trigger<GoogleSignedIn>(std::string("player@play"));
    EXPECT_THAT(requests, Not(Contains("User/bindGoogle")));
}

TEST_F(SceneTest, AVacationAnswerLeavesForTheLogonSceneAndKeepsAStoredPassport) {
    struct Case {
        const char* reply;
        const char* stored;
    };
    // An answer without a passport, or with an empty one, leaves the stored value alone, and a
    // filled one replaces it. The city is entered anew for each case because the answer before it
    // has left the city.
    for (const Case& c : {Case{R"({"ret": 900006, "startime": 10, "endtime": 20, "serverTime": 15})", "old"},
                          Case{R"({"ret": 900006, "passport": "", "endtime": 20})", "old"},
                          Case{R"({"ret": 900006, "passport": "renewed", "endtime": 20})", "renewed"}}) {
        enter();
        Settings::kPassport.set("old");
        trigger<NetConnected>();
        receive("User/doLogin", c.reply);
        step();
        EXPECT_FALSE(isInCity()) << c.reply;
        EXPECT_EQ(Settings::kPassport.get(), c.stored) << c.reply;
    }
}

TEST_F(SceneTest, MaintenanceLeavesForTheLogonSceneAndOtherRefusalsStay) {
    enter();
    Settings::kPassport.set("device-passport");
    trigger<NetConnected>();
    // This refusal must not leave the scene, since the second login below is triggered from the
    // same one.
    receive("User/doLogin", R"({"ret": 17, "msg": "Busy"})");
    step();
    EXPECT_TRUE(isInCity());

    trigger<NetConnected>();
    receive("User/doLogin", R"({"ret": 3002, "msg": "Maintenance"})");
    step();
    EXPECT_FALSE(isInCity());
}

TEST_F(SceneTest, ACitySwitchGoesToTheInnerCityOrTheWorld) {
    const SceneBaseCity* first = enter(1);
    // Forgets earlier requests so that the check finds the one from this switch, then answers it
    // and steps once. One step is enough for a direct change of scene; a change through the
    // loading scene is only begun by it.
    const auto switchTo = [&](CitySceneType ground, std::optional<bool> throughLoading, const char* reply = "{}") {
        forget();
        trigger<CitySwitched>(CitySwitch{.cityId = kCityId, .ground = ground, .throughLoading = throughLoading});
        EXPECT_THAT(requests, Contains("User/getCityInfo"));
        receive("User/getCityInfo", reply);
        step();
    };

    // A refused switch changes nothing, but a switch that does not say goes the way of the last one: here at once.
    switchTo(CitySceneType::World, false, R"({"ret": 5, "msg": "No"})");
    EXPECT_EQ(SceneBaseCity::running(), first);
    switchTo(CitySceneType::OutCity, std::nullopt);
    const SceneBaseCity* second = SceneBaseCity::running();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The outer city's switch lands in the inner city.
    EXPECT_EQ(second->currentGround(), CitySceneType::InCity);

    // A new scene goes through the loading scene again; the cross-server map's switch lands on the world map.
    switchTo(CitySceneType::CrossBattle, std::nullopt);
    EXPECT_TRUE(view().isInScene(SubSceneType::Loading));
    // The inner city had let the outer city's pictures go, which the loading scene decodes again.
    for (int frame = 0; frame < 600 && !isInCity(); ++frame) {
        director.textures().waitForLoads();
        step();
    }
    ASSERT_NE(SceneBaseCity::running(), nullptr);
    EXPECT_EQ(SceneBaseCity::running()->currentGround(), CitySceneType::World);
}

TEST_F(SceneTest, ACityOffTheMapAsksForAPlaceOnceTheTutorialIsDone) {
    // The tutorial is set to its last step first, because the request for a place depends on its
    // being done.
    GuideManager::getInstance().saveStep(GuideManager::getInstance().maxStep());
    writableCity().city.cid = 700'900;  // row 700 lies beyond the map
    enter();
    EXPECT_THAT(requests, Contains("City/dummyChangePosition"));
    EXPECT_EQ(lastRequest["userId"].asInt(), kUserId);

    forget();
    // With the city back on the map the same entry sends no such request, so the position is what
    // decides.
    writableCity().city.cid = kCityId;
    enter();
    EXPECT_THAT(requests, Not(Contains("City/dummyChangePosition")));
}

TEST_F(SceneTest, AnUpgradeShowsOnlyTheGainsItBrings) {
    SceneBaseCity* scene = enter();
    trigger<BuildingLevelGranted>(MemBuildingLevelUpInfo{.prestigeAdd = 0, .expAdd2Chief = 10});
    const LevelUpBanner* banner = scene->levelUpBanner();
    EXPECT_TRUE(banner->experiencePanel()->isVisible());
    EXPECT_FALSE(banner->prestigePanel()->isVisible());
    // The same height as in the placing rules for experience alone: 740 - 30.
    EXPECT_FLOAT_EQ(banner->experiencePanel()->position().y, 710);
    advance(1.2f);
    EXPECT_GT(banner->experiencePanel()->opacity(), 200);
    advance(2);
    // By 3.2 s after the event the panel has faded out completely.
    EXPECT_EQ(banner->experiencePanel()->opacity(), 0);
}

}  // namespace
