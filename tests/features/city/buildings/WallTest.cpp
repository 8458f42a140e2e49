/*
 * Tests the city wall, which is laid from many sprites around a gate whose picture stays unseen.
 * The level picks a light or a heavy layout for the standing parts, and work on the wall adds
 * scaffolding, a hammer, smoke and a countdown. A test changes the wall's record in the city store
 * first and then calls the matching operation with it, since the wall takes level, state and end
 * time from there. The last test follows the scaffolding's sheet, which is held only during work.
 */
#include <string>
#include <string_view>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextNode.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityBuildingFixture.h"
#include "features/city/buildings/ConstructionSmoke.h"
#include "features/city/buildings/Wall.h"
#include "util/TimeUtil.h"

using namespace engine;
using Strength = WallParts::Layout;

namespace {

// record() splits this into inner 1, x 9 and y 9.
constexpr int kWallPlace = 199;
constexpr Color3 kGreenTime{54, 255, 0};
constexpr Color3 kRedTime{255, 0, 0};
constexpr Color3 kPressed{128, 128, 128};

class WallTest : public CityBuildingTest {
protected:
    // Does what place() does, but hands out a Wall, whose parts the tests need. It throws because
    // the ASSERT macros work only in functions that return void; the test framework reports the
    // exception as a failure.
    Wall& makeWall(int level, int state = 0, int endsIn = 0) {
        const MemBuilding& building = record(BuildingKind::Wall, level, state, endsIn, kWallPlace);
        auto* made = dynamic_cast<Wall*>(BaseBuilding::create(static_cast<int>(BuildingKind::Wall), ground, labels));
        if (!made) throw std::runtime_error("the factory made no wall");
        ground->addChild(made);
        made->setPosition(kPlace);
        made->initBuilding(building);
        return *made;
    }

    static bool scaffoldingLoaded() {
        return engine::Director::get().spriteFrames().isSheetLoaded(WallParts::kScaffoldingSheet);
    }

    // The live record in the store. Writing to it changes nothing on the wall until an operation
    // is called.
    MemBuilding& recordOf(const Wall& wall) { return *writableCity().getBuilding(wall.buildingId()); }

    /// Every part shows the frame of its row of the table, at its place, as large as the wall's art draws it: a
    /// standing part `kStandingPart` pixels of the art, a scaffold `kScaffold`, whatever the pixels of its frame.
    static void expectLaid(const std::vector<Ref<Node>>& parts, std::span<const WallParts::Part> table) {
        constexpr Size kStandingPart{480, 400};
        constexpr Size kScaffold{260, 200};
        // Ends the helper on a difference, since the loop indexes the table with the parts'
        // positions. For a layout of none both are empty and nothing more is checked.
        ASSERT_EQ(parts.size(), table.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(table[i].frame);
            const auto* sprite = dynamic_cast<const Sprite*>(parts[i].get());
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->frame(), frame(table[i].frame));
            EXPECT_EQ(sprite->position(), WallParts::placeOf(table[i].at));
            const Size art = std::string_view(table[i].frame).find("construct") == std::string_view::npos
                                 ? kStandingPart
                                 : kScaffold;
            // Content size times scale is the size as drawn, so a frame with fewer pixels passes
            // as long as its sprite is scaled up to match.
            EXPECT_NEAR(sprite->contentSize().width * sprite->scaleX(), art.width * WallParts::kPartScale, 1);
            EXPECT_NEAR(sprite->contentSize().height * sprite->scaleY(), art.height * WallParts::kPartScale, 1);
        }
    }

    // Plain pointers, used to tell by identity whether the parts were kept or built anew. They may
    // outlive their nodes, so they are for comparing, not for dereferencing.
    static std::vector<const Node*> all(const std::vector<Ref<Node>>& parts) {
        std::vector<const Node*> nodes;
        for (const Ref<Node>& part : parts) nodes.push_back(part.get());
        return nodes;
    }
};

TEST_F(WallTest, TheWallShowsTheLayoutsOfItsLevelAndKeepsThemWhileTheLevelStaysOnOneSide) {
    Wall& wall = makeWall(4);
    MemBuilding& record = recordOf(wall);
    EXPECT_EQ(wall.getType(), static_cast<int>(BuildingKind::Wall));
    // A row is an operation, the record it is given and what the wall must show afterwards. The
    // rows run on one wall and build on each other: the upgrade from 4 to 5 stays light while the
    // work lasts and turns heavy on completion.
    struct Step {
        const char* what;
        void (BaseBuilding::*operation)(const MemBuilding&);
        int level;
        int state;
        Strength standing;
        Strength scaffolding;
        std::string icon;  // empty: no countdown
        Color3 time;
    };
    const std::string upgrade = "city_building_upgrade_icon.png", destroy = "city_building_destroy_icon.png";
    const Step steps[] = {
        {"upgrade starts", &BaseBuilding::onConstructStart, 4, 1, Strength::Light, Strength::Light, upgrade,
         kGreenTime},
        {"upgrade cancelled", &BaseBuilding::onConstructCancel, 4, 0, Strength::Light, Strength::None, "", kWhite},
        {"upgrade again", &BaseBuilding::onConstructStart, 4, 1, Strength::Light, Strength::Light, upgrade, kGreenTime},
        {"upgrade done", &BaseBuilding::onConstructComplete, 5, 0, Strength::Heavy, Strength::None, "", kWhite},
        {"demolition starts", &BaseBuilding::onDestroyStart, 5, 2, Strength::Heavy, Strength::Heavy, destroy, kRedTime},
        {"demolition cancelled", &BaseBuilding::onDestroyCancel, 5, 0, Strength::Heavy, Strength::None, "", kWhite},
        {"demolition again", &BaseBuilding::onDestroyStart, 5, 2, Strength::Heavy, Strength::Heavy, destroy, kRedTime},
        {"a level taken down", &BaseBuilding::onDestroyComplete, 4, 0, Strength::Light, Strength::None, "", kWhite},
        {"a new wall", &BaseBuilding::onConstructStart, 0, 1, Strength::Light, Strength::Light, upgrade, kGreenTime},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before the operation, as it may replace the parts.
        const Strength before = wall.parts().trueWallLayout();
        const std::vector<const Node*> standingBefore = all(wall.parts().trueWallParts());
        record.level = step.level;
        record.state = static_cast<BuildingState>(step.state);
        // Set for idle rows as well, where no countdown may appear in spite of it.
        record.stateEndtime = static_cast<int>(kNow) + 65;
        (wall.*step.operation)(record);

        EXPECT_EQ(wall.parts().trueWallLayout(), step.standing);
        EXPECT_EQ(wall.parts().scaffoldingLayout(), step.scaffolding);
        expectLaid(wall.parts().trueWallParts(), WallParts::trueWall(step.standing));
        expectLaid(wall.parts().scaffoldingParts(), WallParts::scaffolding(step.scaffolding));
        // A wall that stays on its side of the limit must keep the same nodes instead of laying
        // equal ones again.
        if (step.standing == before) EXPECT_EQ(all(wall.parts().trueWallParts()), standingBefore);
        // One child besides the parts. Parts left over from an earlier layout, or scaffolding that
        // outlives its work, would break the sum.
        EXPECT_EQ(wall.children().size(),
                  1 + wall.parts().trueWallParts().size() + wall.parts().scaffoldingParts().size());

        // The gate keeps its own picture, unseen, also on a building site.
        const IsometrySprite* gate = wall.buildingImage();
        EXPECT_EQ(gate->frame(), frame(BaseBuilding::getIcon(20, step.level)));
        EXPECT_EQ(gate->opacity(), 0);
        EXPECT_EQ(gate->anchorPoint(), Vec2(0.5f, 0.5f));

        const bool working = !step.icon.empty();
        EXPECT_EQ(scaffoldingLoaded(), working) << "the scaffolding's sheet is loaded only for work";
        EXPECT_EQ(wall.countdownLabel()->isVisible(), working);
        EXPECT_EQ(wall.countdownBack()->isVisible(), working);
        EXPECT_EQ(wall.stateIcon()->isVisible(), working);
        EXPECT_EQ(wall.countdownLabel()->color(), step.time);
        if (working) {
            EXPECT_EQ(wall.stateIcon()->frame(), frame(step.icon));
            EXPECT_EQ(wall.countdownLabel()->text(), TimeUtil::getDurationStringSeconds(65));
        }
        EXPECT_EQ(wall.levelLabel()->isShowable(), !working);
        EXPECT_EQ(wall.hammer() != nullptr, working);
        EXPECT_EQ(wall.smoke() != nullptr, working);
    }
}

TEST_F(WallTest, TheHammerAndTheSmokeWorkAlongTheWallAndFollowIt) {
    Wall& wall = makeWall(3, 1, 90);
    const IsometrySprite& gate = *wall.buildingImage();
    const Size size = gate.contentSize();
    ASSERT_GT(size.width, 0);
    const auto expectAt = [&](Vec2 at) {
        ASSERT_NE(wall.hammer(), nullptr);
        // For a gate of 300 by 300 the hammer would stand at (100 - 150, 300 / 12), which is (-50,
        // 25) from the wall.
        EXPECT_EQ(wall.hammer()->position(), at + Vec2(100 - size.width / 2, size.height / 12));
        // The hammer's frames are drawn at the size that the city shows a building.
        EXPECT_FLOAT_EQ(wall.hammer()->scaleX(), gate.scaleX() * size.width / 300 / BaseBuilding::kEffectResolution);
        EXPECT_FLOAT_EQ(wall.hammer()->scaleY(), gate.scaleY() * size.height / 300 / BaseBuilding::kEffectResolution);
        ConstructionSmoke* smoke = wall.smoke();
        ASSERT_NE(smoke, nullptr);
        // The smoke belongs to the label layer and not to the wall, so a move of the wall does not
        // carry it along; the wall has to set its place.
        EXPECT_EQ(smoke->parent(), labels);
        EXPECT_EQ(smoke->position(), at + WallParts::kOrigin);
        EXPECT_EQ(smoke->zOrder(), Wall::kSmokeZ);
        // The level and the countdown share this spot, which is why the level label is not
        // showable during work.
        EXPECT_EQ(wall.levelLabel()->position(), at + Vec2(-200, 0));
        EXPECT_EQ(wall.countdownLabel()->position(), at + Vec2(-200, 0));
    };
    expectAt(kPlace);
    const std::span<const Vec2> corners = WallParts::smokeCorners();
    EXPECT_EQ(wall.smoke()->polygon(), std::vector<Vec2>(corners.begin(), corners.end()));
    EXPECT_FLOAT_EQ(wall.smoke()->smokeSizeScale(), 1);
    EXPECT_GT(wall.smoke()->totalArea(), 0);

    const Vec2 moved = kPlace + Vec2(-40, 25);
    wall.setPosition(moved);
    expectAt(moved);
    // Work is announced a second time while it is already running, which must not leave another
    // smoke behind.
    wall.onConstructStart(recordOf(wall));
    EXPECT_EQ(wall.smoke()->position(), moved + WallParts::kOrigin) << "one smoke, not a second";

    MemBuilding& record = recordOf(wall);
    record.state = BuildingState::Idle;
    record.level = 4;
    wall.onConstructComplete(record);
    EXPECT_EQ(wall.hammer(), nullptr);
    EXPECT_EQ(wall.smoke(), nullptr);
    // Looks through the whole layer, because wall.smoke() alone would not reveal a second smoke
    // that the wall has lost track of.
    for (const Node* child : labels->children()) EXPECT_EQ(dynamic_cast<const ConstructionSmoke*>(child), nullptr);
}

TEST_F(WallTest, ATapCountsOnTheGateAlsoWhileTheWallIsWorkedOn) {
    // The gate is opaque, a building site would not be.
    director.spriteFrames().addFrame("inbuilding_wall.png", create<SpriteFrame>(addPicture("gate", 150, 150, kWhite)));
    director.spriteFrames().addFrame("building_inupgrade.png",
                                     create<SpriteFrame>(addPicture("clear", 150, 150, kTransparent)));
    Wall& wall = makeWall(2);
    const IsometrySprite& gate = *wall.buildingImage();
    // The gate is 150 wide: 75 is its middle, 160 lies ten pixels beyond its right edge.
    const Vec2 middle = gate.convertToWorldSpace({75, 75});
    const Vec2 beside = gate.convertToWorldSpace({160, 75});
    EXPECT_TRUE(wall.isTouched(middle));
    EXPECT_FALSE(wall.isTouched(beside));
    MemBuilding& record = recordOf(wall);
    record.state = BuildingState::Upgrading;
    wall.onConstructStart(record);
    // If the tap were tested against the clear picture of the building site, it would miss here.
    EXPECT_TRUE(wall.isTouched(middle));
    record.state = BuildingState::Demolishing;
    wall.onDestroyStart(record);
    EXPECT_TRUE(wall.isTouched(middle));
    EXPECT_FALSE(wall.isTouched(beside));
}

TEST_F(WallTest, APressGreysEveryPartAndAFinishedLevelFlaresTheStandingWall) {
    Wall& wall = makeWall(6, 1, 30);
    // The tint runs on the wall node alone, so the wall has to hand each colour on to the gate and
    // to its parts.
    wall.runAction(tintTo(0.15f, kPressed));
    advance(0.2f);
    const auto expectColour = [&](Color3 colour) {
        EXPECT_EQ(wall.buildingImage()->color(), colour);
        for (const auto* parts : {&wall.parts().trueWallParts(), &wall.parts().scaffoldingParts()})
            for (const Ref<Node>& part : *parts) EXPECT_EQ(part->color(), colour);
    };
    // Without scaffolding the loop over its parts would check nothing.
    ASSERT_FALSE(wall.parts().scaffoldingParts().empty());
    expectColour(kPressed);
    wall.setColor(kWhite);
    expectColour(kWhite);

    MemBuilding& record = recordOf(wall);
    record.level = 7;
    record.state = BuildingState::Idle;
    wall.onConstructComplete(record);
    const auto expectBrightness = [&](float brightness) {
        for (const Ref<Node>& part : wall.parts().trueWallParts()) EXPECT_FLOAT_EQ(part->brightness(), brightness);
    };
    // The flare is at double brightness 0.45 seconds after completion and gone by 1.65. By then
    // the pop of the level has ended too, so its scale is back at rest.
    advance(0.45f);
    expectBrightness(2);
    advance(1.2f);
    expectBrightness(1);
    EXPECT_FLOAT_EQ(wall.levelLabel()->levelScale(), BuildingLevelLabel::kLevelScale);
}

TEST_F(WallTest, TheScaffoldingsSheetAndItsPictureGoWithTheWorkAndWithTheWall) {
    constexpr const char* kPicture = "Images/city_wall_construct.png";
    Wall& wall = makeWall(5, 2, 30);
    ASSERT_TRUE(scaffoldingLoaded());
    // The picture is looked up apart from the sheet, since unloading the frames alone could leave
    // the texture in the cache.
    EXPECT_NE(director.textures().find(kPicture), nullptr);
    MemBuilding& record = recordOf(wall);
    record.state = BuildingState::Idle;
    wall.onConstructComplete(record);
    EXPECT_FALSE(scaffoldingLoaded());
    EXPECT_EQ(director.textures().find(kPicture), nullptr);

    record.state = BuildingState::Upgrading;
    wall.onConstructStart(record);
    ASSERT_TRUE(scaffoldingLoaded());
    // The wall goes in the middle of its work, so no completing operation can release the sheet.
    // From here on `wall` may refer to a destroyed node and is not used again; a moment passes
    // before the sheet is checked.
    wall.removeFromParent();
    advance(0.1f);
    EXPECT_FALSE(scaffoldingLoaded());
    EXPECT_EQ(director.textures().find(kPicture), nullptr);
}

}  // namespace
