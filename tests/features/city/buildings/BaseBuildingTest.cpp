/*
 * Builds the city's buildings and checks what they show: picture, countdown, level, badge, hammer,
 * smoke, effects and worker figures. A test changes the building's MemBuilding in the city store
 * first and then hands it to an operation such as onConstructStart, which brings the display in
 * line with it. Two clocks are involved: ServerClock decides what a countdown reads, while advance
 * runs updates and animations. Buildings stand on the ground and several of their parts on the
 * separate label layer, so those parts must be moved and removed along with their building.
 */
#include <cstdlib>
#include <string>

#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"
#include "features/city/buildings/BuildingKinds.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/BuildingQueueState.h"
#include "features/city/buildings/CityBuildingFixture.h"
#include "features/city/buildings/ConstructionSmoke.h"
#include "features/city/buildings/Wall.h"
#include "features/city/ground/GroundTable.h"
#include "ui/BuildingFrames.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

using BaseBuildingTest = CityBuildingTest;

constexpr Color3 kGreenTime{54, 255, 0};
constexpr Color3 kRedTime{255, 0, 0};

TEST_F(BaseBuildingTest, TheFactoryMakesEachOfTheTwentyKindsInItsSize) {
    // Kinds are numbered from 1 to kBuildingKindCount, both included. The numbers just outside, 0
    // and the count plus one, must give null, as checked after the loop.
    for (int kind = 1; kind <= kBuildingKindCount; ++kind) {
        SCOPED_TRACE(kind);
        BaseBuilding* building = BaseBuilding::create(kind, ground, labels);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getType(), kind);
        // The government is drawn 495 wide and high, and the other kinds 150.
        const float side = kind == static_cast<int>(BuildingKind::Government) ? 495 : 150;
        const IsometrySprite* image = building->buildingImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->frame(), frame(buildingFrameName(static_cast<BuildingKind>(kind), 0)));
        // A picture drawn at the size the city first shows it keeps its pixels there: within half of one.
        EXPECT_NEAR(image->scaleX() * image->contentSize().width, side, 0.5f / ground_table::kFirstZoom);
        EXPECT_NEAR(image->scaleY() * image->contentSize().height, side, 0.5f / ground_table::kFirstZoom);
        // These eight kinds carry a queue badge. A building that is not a KindBuilding counts as
        // one without a badge, because the cast then gives null.
        const bool badged =
            kind == 7 || kind == 8 || kind == 9 || kind == 10 || kind == 11 || kind == 12 || kind == 13 || kind == 16;
        const auto* kindBuilding = dynamic_cast<KindBuilding*>(building);
        EXPECT_EQ(kindBuilding && kindBuilding->queueState(), badged);
        EXPECT_EQ(dynamic_cast<Wall*>(building) != nullptr, kind == static_cast<int>(BuildingKind::Wall));
    }
    EXPECT_EQ(BaseBuilding::create(0, ground, labels), nullptr);
    EXPECT_EQ(BaseBuilding::create(kBuildingKindCount + 1, ground, labels), nullptr);
}

TEST_F(BaseBuildingTest, TheStateOperationsFollowTheRecord) {
    auto* building = dynamic_cast<KindBuilding*>(build(BuildingKind::Barrack, 4));
    ASSERT_NE(building, nullptr);
    MemBuilding& barracks = *writableCity().getBuilding(building->buildingId());
    // One change of state: the level and state written to the record, the operation called with
    // it, and what the building must show afterwards.
    struct Step {
        const char* what;
        void (BaseBuilding::*operation)(const MemBuilding&);
        int level;
        int state;
        std::string frame;
        std::string icon;  // empty: no countdown
        Color3 time;
    };
    const std::string upgrade = "city_building_upgrade_icon.png", destroy = "city_building_destroy_icon.png";
    const std::string site = "building_inupgrade.png";
    // The steps run in order on one building, so each also shows that the step before it left
    // nothing behind. The barrack's picture changes between levels 4 and 5, which is why the
    // upgrade ends on barrack2 and the demolition returns to the first picture.
    const Step steps[] = {
        {"upgrade starts", &BaseBuilding::onConstructStart, 4, 1, site, upgrade, kGreenTime},
        {"upgrade cancelled", &BaseBuilding::onConstructCancel, 4, 0, "inbuilding_barrack.png", "", kWhite},
        {"upgrade again", &BaseBuilding::onConstructStart, 4, 1, site, upgrade, kGreenTime},
        {"upgrade done", &BaseBuilding::onConstructComplete, 5, 0, "inbuilding_barrack2.png", "", kWhite},
        {"demolition starts", &BaseBuilding::onDestroyStart, 5, 2, site, destroy, kRedTime},
        {"demolition cancelled", &BaseBuilding::onDestroyCancel, 5, 0, "inbuilding_barrack2.png", "", kWhite},
        {"demolition again", &BaseBuilding::onDestroyStart, 5, 2, site, destroy, kRedTime},
        {"a level taken down", &BaseBuilding::onDestroyComplete, 4, 0, "inbuilding_barrack.png", "", kWhite},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The record is filled in before the call, since the operation reads the level, state and
        // end time from it.
        barracks.level = step.level;
        barracks.state = static_cast<BuildingState>(step.state);
        // The end time is set for the idle steps too, where the countdown must stay hidden in
        // spite of it. For the working steps, 65 seconds from now is the text expected below.
        barracks.stateEndtime = static_cast<int>(kNow) + 65;
        (building->*step.operation)(barracks);
        const bool working = !step.icon.empty();
        EXPECT_EQ(building->buildingImage()->frame(), frame(step.frame));
        EXPECT_EQ(building->countdownLabel()->isVisible(), working);
        EXPECT_EQ(building->countdownBack()->isVisible(), working);
        EXPECT_EQ(building->stateIcon()->isVisible(), working);
        EXPECT_EQ(building->countdownLabel()->color(), step.time);
        if (working) {
            EXPECT_EQ(building->stateIcon()->frame(), frame(step.icon));
            EXPECT_EQ(building->countdownLabel()->text(), TimeUtil::getDurationStringSeconds(65));
        }
        // Level label and worker figures give way to the hammer and the smoke while work goes on,
        // and come back when it ends or is cancelled.
        EXPECT_EQ(building->levelLabel()->isShowable(), !working);
        EXPECT_EQ(building->hammer() != nullptr, working);
        EXPECT_EQ(building->smoke() != nullptr, working);
        for (const auto& figure : building->figures()) EXPECT_EQ(figure->isVisible(), !working);
        // Levels 4 and 5 have one digit, so a second one would mean that the old digit was kept
        // when the level was written again.
        if (!working) EXPECT_EQ(building->levelLabel()->digits().size(), 1u);
    }
}

TEST_F(BaseBuildingTest, TheCountdownRunsDownAndKeepsItsLastValuePastTheEnd) {
    // A house of level 2 in state 1, upgrading, with 3 seconds left.
    BaseBuilding* building = build(BuildingKind::House, 2, 1, 3);
    const auto shows = [&](int seconds) {
        EXPECT_EQ(building->countdownLabel()->text(), TimeUtil::getDurationStringSeconds(seconds));
    };
    shows(3);
    // The server's clock moves by 2000 ms, which takes the countdown from 3 to 1. The advance
    // after it gives the building time to write the new value, and its own 0.4 seconds do not
    // count against the countdown.
    ServerClock::getInstance().advance(2000);
    advance(0.4f);
    shows(1);
    // Now the clock stands 7 seconds past the start and 4 past the end. The label keeps the 1 it
    // showed last, and shows neither zero nor a negative time.
    ServerClock::getInstance().advance(5000);
    advance(0.4f);
    shows(1);
}

TEST_F(BaseBuildingTest, ATapCountsOnlyOnTheOpaquePixelsOfItsPicture) {
    BaseBuilding* building = build(BuildingKind::Farmland, 1);
    const IsometrySprite* image = building->buildingImage();
    const Size size = image->contentSize();
    EXPECT_TRUE(building->isTouched(image->convertToWorldSpace(size.center())));
    // This point lies within the picture's box but in its transparent corner, so a test of the box
    // alone would accept it. The next point lies 5 outside the box.
    EXPECT_FALSE(building->isTouched(image->convertToWorldSpace({2, size.height - 2})));
    EXPECT_FALSE(building->isTouched(image->convertToWorldSpace({size.width + 5, size.height / 2})));
}

TEST_F(BaseBuildingTest, TheTouchTestFollowsThePictureThatIsShownNow) {
    // Two pictures of the same size, of which only the finished building is opaque.
    director.spriteFrames().addFrame("outbuilding_quarry.png",
                                     create<SpriteFrame>(addPicture("opaque", 300, 300, kWhite)));
    director.spriteFrames().addFrame("building_inupgrade.png",
                                     create<SpriteFrame>(addPicture("clear", 300, 300, kTransparent)));
    BaseBuilding* building = build(BuildingKind::Quarry, 1);
    MemBuilding& quarry = *writableCity().getBuilding(building->buildingId());
    // The middle of a 300 by 300 picture is (150, 150). It is worked out once in world space and
    // holds for both pictures because they share that size, so a changed answer comes from the
    // pixels alone.
    const Vec2 middle = building->buildingImage()->convertToWorldSpace({150, 150});
    EXPECT_TRUE(building->isTouched(middle));
    quarry.state = BuildingState::Upgrading;
    building->onConstructStart(quarry);
    EXPECT_FALSE(building->isTouched(middle));
    quarry.state = BuildingState::Idle;
    building->onConstructComplete(quarry);
    EXPECT_TRUE(building->isTouched(middle));
}

TEST_F(BaseBuildingTest, WhatStandsOnABuildingDoesNotDependOnTheSizeOfItsPicture) {
    // Each place is measured from the building's: the chimney's smoke in the world, the hammer on the label layer and
    // the site's smoke outline.
    struct Places {
        Vec2 effect, effectScale, hammer, hammerScale, smokeCorner;
        Size effectSize, hammerSize;
    };
    const auto measure = [&] {
        // The function runs twice, and the second run needs a new smith that takes up the replaced
        // frames. Building ids here are 100 plus the kind, so the earlier record is removed by
        // that number.
        writableCity().removeBuilding(100 + static_cast<int>(BuildingKind::BlackSmith));
        auto* smith = dynamic_cast<KindBuilding*>(build(BuildingKind::BlackSmith, 5));
        const int id = smith->buildingId();
        Places places;
        const IsometrySprite& effect = *smith->effectSprite();
        // Both places are taken in the world and subtracted, which leaves the effect's offset from
        // the building, wherever the building stands.
        places.effect = effect.convertToWorldSpace({}) - smith->parent()->convertToWorldSpace(smith->position());
        places.effectScale = {effect.scaleX(), effect.scaleY()};
        // The smoke shows its frames from the next step.
        const Size smoke = director.spriteFrames().frame("inbuilding_blacksmith_effect_0.png")->size();
        places.effectSize = {smoke.width * effect.scaleX(), smoke.height * effect.scaleY()};
        MemBuilding& work = *writableCity().getBuilding(id);
        work.state = BuildingState::Upgrading;
        smith->onConstructStart(work);
        // The hammer's place can be compared with the building's directly, since the label layer
        // uses the same coordinates as the ground.
        places.hammer = smith->hammer()->position() - smith->position();
        places.hammerScale = {smith->hammer()->scaleX(), smith->hammer()->scaleY()};
        places.hammerSize = smith->hammer()->contentSize() * smith->hammer()->scaleX();
        places.smokeCorner = smith->smoke()->polygon().front();
        smith->removeFromParent();
        return places;
    };
    // This has to be measured before the frames are replaced below, because from then on the same
    // names give the reference pictures.
    const Places shown = measure();
    // The same frames, drawn at the reference size.
    director.spriteFrames().addFrame("inbuilding_blacksmith2.png",
                                     create<SpriteFrame>(addPicture("reference", 300, 300, kWhite)));
    director.spriteFrames().addFrame("building_inupgrade.png",
                                     create<SpriteFrame>(addPicture("reference site", 300, 300, kWhite)));
    const Places reference = measure();
    // The picture at its shown size is shown within half a pixel of the reference's size, and what is drawn on it with
    // it: 169 of its pixels for the reference's 150 points. The hammer stands where it stands over any picture.
    constexpr float kShown = 169 / (150 * ground_table::kFirstZoom);
    const auto same = [](Vec2 one, Vec2 other) {
        EXPECT_NEAR(one.x, other.x, 1e-3f);
        EXPECT_NEAR(one.y, other.y, 1e-3f);
    };
    // The effect's offset and scale, the hammer's scale and the smoke's outline shrink or grow
    // with the picture. The hammer's offset is compared without the factor.
    same(shown.effect, reference.effect * kShown);
    same(shown.effectScale, reference.effectScale * kShown);
    same(shown.hammer, reference.hammer);
    same(shown.hammerScale, reference.hammerScale * kShown);
    same(shown.smokeCorner, reference.smokeCorner * kShown);
    // Both are as large as their art draws them for the reference picture, whatever the pixels of their frames.
    const float scale = BaseBuilding::kVisibleSize.width / BaseBuilding::kReferenceWidth;
    EXPECT_NEAR(reference.hammerSize.width, 128 * scale, 1);
    EXPECT_NEAR(reference.effectSize.width, 80 * scale, 1);
    EXPECT_NEAR(reference.effectSize.height, 110 * scale, 1);
}

TEST_F(BaseBuildingTest, TheYardsDrawnWithoutBlendingAreOpaqueThroughout) {
    // Runs from the house up to, but not including, the wall, so it relies on the order of the
    // kinds' numbers.
    for (int kind = static_cast<int>(BuildingKind::House); kind < static_cast<int>(BuildingKind::Wall); ++kind) {
        for (const int level : {1, kGrandBuildingLevel}) {
            for (const int state : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", level " << level << ", state " << state);
                // One kind is built four times, for two levels and two states, under the same id.
                // The record of the build before has to go first.
                writableCity().removeBuilding(100 + kind);
                BaseBuilding* building = build(static_cast<BuildingKind>(kind), level, state, 50);
                const IsometrySprite& image = *building->buildingImage();
                // The test stops here if there is no diamond, since the next line reads the
                // optional's value.
                ASSERT_TRUE(image.solidDiamond().has_value());
                const SolidDiamond yard = *image.solidDiamond();
                constexpr int kSteps = 24;
                int misses = 0;
                for (int i = -kSteps; i <= kSteps; ++i) {
                    for (int j = -kSteps; j <= kSteps; ++j) {
                        // Keeps the points of the grid that lie in the diamond, where |i| + |j| is
                        // at most 24. That leaves 1201 points, with (24, 0) on a tip and (12, 12)
                        // on an edge.
                        if (std::abs(i) + std::abs(j) > kSteps) continue;
                        // i and j are scaled by 1/24, so the tips lie exactly one reach away from
                        // the centre.
                        const Vec2 at = yard.centre + Vec2{yard.reach.x * i, yard.reach.y * j} * (1.f / kSteps);
                        // Misses are counted and compared once, so a bad picture gives one failure
                        // with a number instead of one for each point.
                        if (image.alphaAt(at) < 255) ++misses;
                    }
                }
                EXPECT_EQ(misses, 0);
                building->removeFromParent();
            }
        }
    }
    // The outer city's pictures and the wall's have none.
    EXPECT_FALSE(build(BuildingKind::Farmland, 1)->buildingImage()->solidDiamond().has_value());
    EXPECT_FALSE(build(BuildingKind::Wall, 1)->buildingImage()->solidDiamond().has_value());
}

TEST_F(BaseBuildingTest, NamesAreHiddenFromTheStartWhenThePlayerHasHiddenThem) {
    // The setting is changed before the building is made, as the test is about a name that is
    // hidden from the start.
    Settings::kHideBuildingNames.set(true);
    BaseBuilding* building = build(BuildingKind::Market, 3);
    labels->setScale(3);
    advance(1.5f);
    // The label still reaches its open state at this scale, and just the plate is hidden. Turning
    // names on can therefore show the plate at once, without time passing.
    EXPECT_EQ(building->levelLabel()->nameState(), BuildingLevelLabel::NameState::Open);
    EXPECT_FALSE(building->levelLabel()->namePlate()->isVisible());
    building->setSettingShowName(true);
    EXPECT_TRUE(building->levelLabel()->namePlate()->isVisible());
}

TEST_F(BaseBuildingTest, LevelEffectsChangeAtLevelFive) {
    auto* smith = dynamic_cast<KindBuilding*>(build(BuildingKind::BlackSmith, 4));
    MemBuilding& record = *writableCity().getBuilding(smith->buildingId());
    ASSERT_NE(smith->effectSprite(), nullptr);
    // The height is kept as a number and the sprite is asked for again after the upgrade, so the
    // comparison does not depend on the old sprite still being in use.
    const float lowY = smith->effectSprite()->position().y;
    record.level = 5;
    smith->onConstructComplete(record);
    EXPECT_EQ(smith->buildingImage()->frame(), frame("inbuilding_blacksmith2.png"));
    ASSERT_NE(smith->effectSprite(), nullptr);
    EXPECT_GT(smith->effectSprite()->position().y, lowY);
    record.state = BuildingState::Demolishing;
    smith->onDestroyStart(record);
    // Demolition takes the effect away altogether, so a caller must expect null from effectSprite
    // while that work goes on.
    EXPECT_EQ(smith->effectSprite(), nullptr);

    // The recruit hall's glows are made again, not added to.
    auto* hall = dynamic_cast<Office*>(build(BuildingKind::Office, 3));
    EXPECT_EQ(hall->glows().size(), 3u);
    MemBuilding& hallRecord = *writableCity().getBuilding(hall->buildingId());
    hallRecord.level = 5;
    hall->onConstructComplete(hallRecord);
    // Level 3 has three glows and level 5 has two. Adding the new ones to the old would give five.
    EXPECT_EQ(hall->glows().size(), 2u);
    hallRecord.state = BuildingState::Upgrading;
    hall->onConstructStart(hallRecord);
    for (const auto& glow : hall->glows()) EXPECT_FALSE(glow->isVisible());
}

TEST_F(BaseBuildingTest, AFinishedUpgradeFlashesAndAPressBrightens) {
    BaseBuilding* building = build(BuildingKind::Inn, 2);
    IsometrySprite* image = building->buildingImage();
    building->runUpgradeEffect();
    // The flash is at twice the normal brightness after 0.45 seconds. By 1.65 seconds both the
    // brightness and the level label's scale are back to normal.
    advance(0.45f);
    EXPECT_FLOAT_EQ(image->brightness(), 2);
    advance(1.2f);
    EXPECT_FLOAT_EQ(image->brightness(), 1);
    EXPECT_FLOAT_EQ(building->levelLabel()->levelScale(), BuildingLevelLabel::kLevelScale);
    building->lightUp();
    advance(0.5f);
    EXPECT_FLOAT_EQ(image->brightness(), 1.3f);
    // The press brightens the picture to 1.3 over time, but lightOff takes effect at once, so no
    // time is advanced before the check.
    building->lightOff();
    EXPECT_FLOAT_EQ(image->brightness(), 1);
}

TEST_F(BaseBuildingTest, RemovingABuildingTakesItsPartsOffTheLabelLayer) {
    BaseBuilding* building = build(BuildingKind::College, 3, 1, 50);
    ASSERT_NE(building->smoke(), nullptr);
    // Parts on the label layer are not the building's children and would stay behind unless the
    // building took them off itself. The countdown, level label, icon and badge still exist
    // afterwards without a parent, while smoke and hammer are gone.
    building->removeFromParent();
    EXPECT_EQ(building->countdownLabel()->parent(), nullptr);
    EXPECT_EQ(building->levelLabel()->parent(), nullptr);
    EXPECT_EQ(building->stateIcon()->parent(), nullptr);
    EXPECT_EQ(building->smoke(), nullptr);
    EXPECT_EQ(building->hammer(), nullptr);
    EXPECT_TRUE(labels->levelDigits()->children().empty());
    // The cast is to a reference, so a building that is not a KindBuilding would throw here
    // instead of giving null.
    EXPECT_EQ(dynamic_cast<KindBuilding&>(*building).queueState()->parent(), nullptr);
}

}  // namespace

namespace {

TEST_F(BaseBuildingTest, ABuildingThatLeavesTheStageAndComesBackKeepsItsAnimations) {
    auto* smith = dynamic_cast<KindBuilding*>(build(BuildingKind::BlackSmith, 5));
    MemBuilding& record = *writableCity().getBuilding(smith->buildingId());
    IsometrySprite* worker = smith->figures().back();
    // Tells whether a sprite is being animated, by comparing its frame before and after 0.35
    // seconds. It moves time forward, so each call also advances the rest of the scene.
    const auto moves = [&](Sprite& sprite) {
        const SpriteFrame* before = sprite.frame();
        advance(0.35f);
        return sprite.frame() != before;
    };
    ASSERT_TRUE(moves(*worker));
    // The reference holds on to the ground while it has no parent, so that it can be added to the
    // scene again below.
    const engine::Ref<IsometryNode> kept = ground;
    // Passing false leaves out the cleanup, which would otherwise stop the actions of the ground
    // and of what stands on it.
    ground->removeFromParent(false);
    advance(0.5f);
    scene->addChild(ground);
    EXPECT_TRUE(moves(*worker));
    EXPECT_TRUE(moves(*smith->effectSprite()));
    // A whole upgrade after the return checks that animations hidden or made anew by the work run
    // again too, and not just those that were kept.
    record.state = BuildingState::Upgrading;
    smith->onConstructStart(record);
    record.state = BuildingState::Idle;
    record.level = 6;
    smith->onConstructComplete(record);
    // The upgrade may have replaced the effect, so it is fetched again and checked before use.
    ASSERT_NE(smith->effectSprite(), nullptr);
    EXPECT_TRUE(moves(*smith->effectSprite()));
    EXPECT_TRUE(moves(*worker));
}

}  // namespace

namespace {

TEST_F(BaseBuildingTest, TheCountdownLevelPlateAndIconStandBesideTheBuildingAndBesideTheWallsGate) {
    const Vec2 at{400, 300};
    struct Case {
        BuildingKind kind;
        // Offsets from the building's position, except imageAnchor, which is the anchor point of
        // the picture itself.
        Vec2 countdown, level, back, icon, imageAnchor;
    };
    // With the building at (400, 300), the house's countdown stands at (397, 302) and its icon at
    // (353, 302). The wall's stand at (200, 300) and (156, 300), far to the left of its position.
    for (const Case& c : {Case{BuildingKind::House, {-3, 2}, {-55, 5}, {7, 2}, {-47, 2}, {0.5f, 0.38f}},
                          Case{BuildingKind::Wall, {-200, 0}, {-200, 0}, {-190, 0}, {-244, 0}, {0.5f, 0.5f}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BaseBuilding* building = build(c.kind, 3, 1, 60);
        // The building is moved after it was built, so the parts on the label layer must follow
        // the move and not just start in the right place.
        building->setPosition(at);
        EXPECT_EQ(building->countdownLabel()->position(), at + c.countdown);
        EXPECT_EQ(building->levelLabel()->position(), at + c.level);
        EXPECT_EQ(building->countdownBack()->position(), at + c.back);
        EXPECT_EQ(building->stateIcon()->position(), at + c.icon);
        // A braced list in a for loop needs one common type, so the three pointers are cast to
        // Node.
        for (const Node* satellite :
             {static_cast<const Node*>(building->countdownLabel()), static_cast<const Node*>(building->countdownBack()),
              static_cast<const Node*>(building->stateIcon())}) {
            EXPECT_EQ(satellite->scaleX(), 0.5f);
        }
        EXPECT_EQ(building->buildingImage()->anchorPoint(), c.imageAnchor);
    }
}

}  // namespace
