#include <algorithm>
#include <array>

#include "app/assets/ResourceManager.h"
#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/ground/SlotRules.h"
#include "features/city/ground/WallBuildSlot.h"
#include "routes/City.h"
#include "routes/Scenes.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;

namespace {

TEST(SlotRulesTest, APointLevelWithACornerOrOnAnEdgeIsOnThePlace) {
    const Rhombus place = rhombusAround({100, 50}, 160, 80);
    struct Case {
        Vec2 point;
        bool hit;
    };
    for (const Case& c : {Case{{100, 50}, true}, Case{{30, 50}, true},   // level with the left and right corners
                          Case{{179, 50}, true}, Case{{180, 50}, true},  // the right corner itself
                          Case{{100, 90}, true},                         // the top corner
                          Case{{140, 70}, true},                         // on the upper right edge
                          Case{{181, 50}, false}, Case{{150, 80}, false}, Case{{100, 9}, false},
                          Case{{60, 70}, true},  // on the upper left edge
                          // Up to a thousandth to the right of an edge counts as on it, to the left it does not.
                          Case{{140.0008f, 70}, true}, Case{{180.0008f, 50}, true}, Case{{140.01f, 70}, false},
                          Case{{19.99f, 50}, false}}) {
        EXPECT_EQ(isInRhombus(c.point, place), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST(SlotRulesTest, TheGovernmentOpensFieldsAndAnyLevelHasARow) {
    struct Case {
        int opening;
        int government;
        bool open;
    };
    for (const Case& c :
         {Case{1, 1, true}, Case{2, 1, false}, Case{5, 5, true}, Case{6, 5, false},
          Case{1, 0, true},                                               // without a government, as at level 1
          Case{2, -3, false}, Case{10, 10, true}, Case{10, 14, true}}) {  // above the table, as at level 10
        EXPECT_EQ(isFieldOpen(c.opening, c.government), c.open) << c.opening << " at " << c.government;
    }
    EXPECT_EQ(constructKindOf(MemBuildingPos::wall()), ConstructKind::Wall);
    EXPECT_EQ(constructKindOf({1, 3, 2}), ConstructKind::InnerPlace);
    EXPECT_EQ(constructKindOf({0, 3, 2}), ConstructKind::OuterField);
    EXPECT_EQ(constructKindOf({0, 9, 9}), ConstructKind::Wall) << "the wall's column and row in any region";
}

/// A city of a few buildings, and its grounds on the sub-scene's game layer.
class GroundTest : public HandlerTest {
protected:
    GroundTest() {
        // Both grounds show here without the scene, which loads the outer one's pictures as it enters it.
        ResourceManager::getInstance().loadResource(routes::citySceneResources());
        ResourceManager::getInstance().loadResource(routes::cityGroundPictures());
        add(1, BuildingKind::Government, 1, 0, 0, 1);  // the government stands on no slot of the grid
        add(2, BuildingKind::House, 1, 5, 2, 3);       // "xy" 152: column 5, row 2
        add(3, BuildingKind::College, 1, 3, 0, 2);     // "xy" 130: no slot there
        add(4, BuildingKind::Wall, 1, 9, 9, 4);
        add(5, BuildingKind::Farmland, 0, 1, 3, 2);  // "xy" 13: row 3, column 1
    }

    MemBuilding& add(int id, BuildingKind kind, int inner, int x, int y, int level) {
        writableCity().addBuilding(
            {.bid = kind, .cid = kCityId, .id = id, .level = level, .inner = inner, .x = x, .y = y});
        return *writableCity().getBuilding(id);
    }

    template <class Ground>
    Ground* show() {
        auto* ground = create<Ground>();
        view().getCurrentSubScene()->getGameLayer()->addChild(ground);
        ground->reload();
        step();
        return ground;
    }

    static Vec2 middleOf(const BuildSlot& slot) {
        return slot.marker()->convertToWorldSpace(slot.marker()->localBounds().center());
    }
};

TEST_F(GroundTest, TheInnerCityPutsEachBuildingOnItsPlace) {
    const auto* ground = show<InCityGround>();
    EXPECT_EQ(ground->slots().size(), 34u);
    ASSERT_NE(ground->slotAt(25), nullptr);
    ASSERT_NE(ground->slotAt(25)->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->slotAt(25)->getBaseBuilding()->getType(), static_cast<int>(BuildingKind::House));
    EXPECT_EQ(ground->slotAt(3), nullptr);  // no place at column 3, row 0
    EXPECT_EQ(ground->wallSlot(), ground->slotAt(InCityGround::kWallKey));
    ASSERT_NE(ground->wallSlot()->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->wallSlot()->zeroLevelLabel()->scaleY(), 0);
    EXPECT_EQ(ground->slotAt(31)->getBaseBuilding(), nullptr);  // the field belongs to the outer city
}

TEST_F(GroundTest, TheInnerCityFollowsTheBuildingEvents) {
    auto* ground = show<InCityGround>();
    BuildSlot* house = ground->slotAt(25);

    // Finished work of the outer city changes nothing here, even where the keys meet.
    MemBuilding field = add(6, BuildingKind::Farmland, 0, 5, 2, 1);
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, field);
    EXPECT_EQ(house->getBaseBuilding()->getType(), static_cast<int>(BuildingKind::House));

    // A new building appears with its construction, and goes when that is called off.
    MemBuilding college = add(7, BuildingKind::College, 1, 4, 1, 0);
    college.state = BuildingState::Upgrading;
    trigger<BuildingWorkStarted>(BuildingOperation::Upgrade, college);
    ASSERT_NE(ground->slotAt(14)->getBaseBuilding(), nullptr);
    college.state = BuildingState::Idle;
    trigger<BuildingWorkCancelled>(BuildingOperation::Upgrade, college);
    EXPECT_EQ(ground->slotAt(14)->getBaseBuilding(), nullptr);

    // A demolition that leaves a level keeps the building; one that leaves none clears the place.
    MemBuilding lowered = *writableCity().getBuilding(2);
    lowered.level = 2;
    trigger<BuildingWorkFinished>(BuildingOperation::Demolish, lowered);
    EXPECT_NE(house->getBaseBuilding(), nullptr);
    lowered.level = 0;
    trigger<BuildingWorkFinished>(BuildingOperation::Demolish, lowered);
    EXPECT_EQ(house->getBaseBuilding(), nullptr);
}

TEST_F(GroundTest, TheInnerCityTakesTheWorkOfTheSecondRegionOnItsPlacesButDoesNotLoadItsBuildings) {
    add(8, BuildingKind::Barrack, 2, 2, 4, 1);  // "xy" 242: column 2, row 4
    auto* ground = show<InCityGround>();
    EXPECT_EQ(ground->slotAt(42)->getBaseBuilding(), nullptr) << "not placed when the ground loads";
    MemBuilding work = add(9, BuildingKind::College, 2, 4, 1, 0);
    work.state = BuildingState::Upgrading;
    trigger<BuildingWorkStarted>(BuildingOperation::Upgrade, work);
    ASSERT_NE(ground->slotAt(14)->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->slotAt(14)->getBaseBuilding()->getType(), static_cast<int>(BuildingKind::College));
}

TEST_F(GroundTest, AKindSwitchReplacesOnlyAnIdleBuilding) {
    auto* ground = show<OutCityGround>();
    MemBuilding field = *writableCity().getBuilding(5);
    field.bid = BuildingKind::Quarry;
    field.state = BuildingState::Upgrading;
    trigger<BuildingKindChanged>(field);
    EXPECT_EQ(ground->slotAt(31)->getBaseBuilding()->getType(), static_cast<int>(BuildingKind::Farmland));
    field.state = BuildingState::Idle;
    trigger<BuildingKindChanged>(field);
    EXPECT_EQ(ground->slotAt(31)->getBaseBuilding()->getType(), static_cast<int>(BuildingKind::Quarry));
}

TEST_F(GroundTest, TheGovernmentOpensTheFieldsOfTheOuterCity) {
    auto* ground = show<OutCityGround>();
    EXPECT_TRUE(ground->slotAt(23)->isConstructible());
    EXPECT_FALSE(ground->slotAt(20)->isConstructible());
    EXPECT_FALSE(ground->slotAt(10)->isConstructible());

    // Another building's upgrade opens nothing; the government's does, at once.
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *writableCity().getBuilding(2));
    EXPECT_FALSE(ground->slotAt(10)->isConstructible());
    MemBuilding government = *writableCity().getBuilding(1);
    government.level = 5;
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, government);
    for (int key : {10, 21, 32}) EXPECT_TRUE(ground->slotAt(key)->isConstructible()) << key;
    EXPECT_FALSE(ground->slotAt(20)->isConstructible());

    // A level beyond the table opens what its last row opens.
    government.level = 12;
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, government);
    for (const auto& [key, slot] : ground->slots()) EXPECT_TRUE(slot->isConstructible()) << key;
}

// Each government level opens the fields of its row of the table, and every field stands at its map point less the
// middle of the map.
TEST_F(GroundTest, EachGovernmentLevelOpensItsFieldsWhichStandAtTheirMapPoints) {
    using Row = std::vector<std::pair<int, int>>;  // the open columns of rows 0 to 6, as first and last
    const std::vector<Row> table = {
        {{1, 1}, {6, 6}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}},
        {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}}, {{1, 1}, {6, 7}},
    };
    // Rows 1 to 6, as (first, last) for each level; (1, 0) for none.
    const int rows[10][6][2] = {
        {{1, 6}, {2, 5}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}, {{1, 7}, {2, 6}, {1, 0}, {1, 0}, {1, 0}, {1, 0}},
        {{1, 7}, {2, 6}, {3, 5}, {1, 0}, {1, 0}, {1, 0}}, {{1, 8}, {2, 7}, {3, 6}, {1, 0}, {1, 0}, {1, 0}},
        {{0, 8}, {1, 7}, {2, 6}, {1, 0}, {1, 0}, {1, 0}}, {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {1, 0}, {1, 0}},
        {{0, 8}, {1, 8}, {2, 7}, {3, 6}, {1, 0}, {1, 0}}, {{0, 8}, {1, 8}, {2, 7}, {3, 6}, {4, 6}, {1, 0}},
        {{0, 8}, {0, 8}, {1, 7}, {2, 6}, {4, 6}, {1, 0}}, {{0, 8}, {0, 8}, {1, 7}, {2, 6}, {3, 6}, {4, 5}},
    };
    const int counts[10] = {12, 15, 18, 21, 24, 27, 30, 33, 36, 39};
    auto* ground = show<OutCityGround>();
    ASSERT_EQ(ground->slots().size(), 39u);
    MemBuilding government = *writableCity().getBuilding(1);
    for (int level = 1; level <= 10; ++level) {
        government.level = level;
        trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, government);
        std::vector<int> expected;
        for (const auto& [first, last] : table[level - 1])
            for (int column = first; column <= last; ++column) expected.push_back(column);
        for (int row = 1; row <= 6; ++row)
            for (int column = rows[level - 1][row - 1][0]; column <= rows[level - 1][row - 1][1]; ++column)
                expected.push_back(row * 10 + column);
        std::vector<int> open;
        for (const auto& [key, slot] : ground->slots())
            if (slot->isConstructible()) open.push_back(key);
        std::ranges::sort(expected);
        EXPECT_EQ(open, expected) << "level " << level;
        EXPECT_EQ(static_cast<int>(open.size()), counts[level - 1]) << "level " << level;
    }

    const std::pair<int, Vec2> points[] = {
        {1, {556, 916}},  {6, {463, 868}},   {7, {1144, 735}}, {10, {1097, 306}}, {11, {370, 820}},  {12, {656, 862}},
        {13, {563, 814}}, {14, {470, 766}},  {15, {861, 784}}, {16, {767, 735}},  {17, {1051, 688}}, {18, {1210, 533}},
        {20, {334, 537}}, {21, {782, 299}},  {22, {954, 735}}, {23, {861, 688}},  {24, {637, 633}},  {25, {731, 585}},
        {26, {824, 537}}, {27, {1027, 439}}, {28, {554, 417}}, {31, {277, 701}},  {32, {874, 251}},  {33, {531, 579}},
        {34, {625, 531}}, {35, {717, 482}},  {36, {932, 383}}, {37, {456, 367}},  {42, {236, 485}},  {43, {676, 246}},
        {44, {910, 164}}, {45, {769, 198}},  {46, {357, 318}}, {53, {181, 755}},  {54, {442, 478}},  {55, {343, 427}},
        {56, {245, 378}}, {64, {171, 652}},  {65, {75, 705}},
    };
    for (const auto& [key, point] : points) {
        ASSERT_NE(ground->slotAt(key), nullptr) << key;
        EXPECT_THAT(ground->slotAt(key)->position(), IsNear(point - Vec2(650, 650))) << key;
    }
    // The gate's highlight: over the government, clear, above what stands lower on the map.
    IsometrySprite* gate = ground->gate();
    EXPECT_THAT(gate->position(), IsNear({111, 182}));
    EXPECT_EQ(gate->zOrder(), 1118);
    EXPECT_EQ(gate->opacity(), 0);
    EXPECT_FLOAT_EQ(gate->scale(), 3.3333333f);
}

TEST_F(GroundTest, APressFocusesThePlaceUnderTheFingerAndItsEndLetsGo) {
    auto* ground = show<OutCityGround>();
    BuildSlot* open = ground->slotAt(23);
    BuildSlot* closed = ground->slotAt(20);
    ASSERT_FALSE(closed->getBaseBuilding());

    ground->handleTouchBegin(middleOf(*closed));
    EXPECT_FALSE(closed->isFocused());  // a field not open yet takes no touch
    ground->handleTouchBegin(middleOf(*open));
    EXPECT_TRUE(open->isFocused());
    ground->handleTouchEnd();
    EXPECT_FALSE(open->isFocused());
}

/// A building that counts its taps, and takes a touch anywhere.
struct ProbeBuilding : BaseBuilding {
    using BaseBuilding::BaseBuilding;
    int getType() const override { return static_cast<int>(BuildingKind::House); }
    bool isTouched(Vec2) override { return true; }
    void onClicked() override { ++clicks; }
    int clicks = 0;
};

TEST_F(GroundTest, ATapOpensTheBuildingOrOffersWhatCanBeBuilt) {
    auto* ground = show<InCityGround>();
    BuildSlot* place = ground->slotAt(14);
    ASSERT_EQ(place->getBaseBuilding(), nullptr);
    ground->handleTouch(middleOf(*place));
    advance(0.3f);
    EXPECT_GT(notices(), 0);

    forget();
    view().removeAllDialogs();
    auto* probe = create<ProbeBuilding>(ground->isometryNode(), ground->labelNode());
    place->setBaseBuilding(probe);
    ground->handleTouch(middleOf(*place));
    advance(0.3f);
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(GroundTest, OfTwoPlacesUnderATapTheOneOfTheLowerZOrderWinsAndTheOtherLetsGo) {
    auto* ground = show<InCityGround>();
    BuildSlot* first = ground->slotAt(14);
    BuildSlot* second = ground->slotAt(25);
    second->removeBaseBuilding();
    auto* probeOfFirst = create<ProbeBuilding>(ground->isometryNode(), ground->labelNode());
    auto* probeOfSecond = create<ProbeBuilding>(ground->isometryNode(), ground->labelNode());
    first->setBaseBuilding(probeOfFirst);
    second->setBaseBuilding(probeOfSecond);
    for (const bool firstIsLower : {true, false}) {
        SCOPED_TRACE(firstIsLower);
        first->setZOrder(firstIsLower ? 3 : 5);
        second->setZOrder(firstIsLower ? 5 : 3);
        const int before[] = {probeOfFirst->clicks, probeOfSecond->clicks};
        (firstIsLower ? second : first)->setFocused(true);
        ground->handleTouch(middleOf(*first));
        advance(0.3f);
        EXPECT_EQ(probeOfFirst->clicks - before[0], firstIsLower ? 1 : 0);
        EXPECT_EQ(probeOfSecond->clicks - before[1], firstIsLower ? 0 : 1);
        EXPECT_FALSE(first->isFocused());
        EXPECT_FALSE(second->isFocused());
    }
}

TEST_F(GroundTest, ATapOnAPlaceNotOpenYetClosesTheDialogsClicksAndOpensNothing) {
    auto* inner = show<InCityGround>();
    inner->handleTouch(middleOf(*inner->slotAt(14)));
    advance(0.3f);
    ASSERT_EQ(view().getDialogCount(), 1) << "the list of what may be built";
    auto* ground = show<OutCityGround>();
    BuildSlot* closed = ground->slotAt(20);
    ASSERT_FALSE(closed->isConstructible());
    AudioManager& audio = AudioManager::getInstance();
    audio.init();
    closed->setFocused(true);
    closed->onClick();
    advance(0.3f);
    EXPECT_EQ(view().getDialogCount(), 0);
    EXPECT_EQ(notices(), 0);
    EXPECT_NE(audio.getSoundIdByName("music/click_button.ogg"), AudioManager::kNotPlaying);
    EXPECT_FALSE(closed->isFocused());
}

TEST_F(GroundTest, TheWallsLabelHidesUnderAWallAndTheOuterMarkersIgnoreThePlaceEvents) {
    auto* inner = show<InCityGround>();
    WallBuildSlot* wall = inner->wallSlot();
    BaseBuilding* standing = wall->getBaseBuilding();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(wall->zeroLevelLabel()->scaleY(), 0);
    wall->removeBaseBuilding();
    EXPECT_FLOAT_EQ(wall->zeroLevelLabel()->scaleX(), 0.5416667f);
    EXPECT_FLOAT_EQ(wall->zeroLevelLabel()->scaleY(), 0.5416667f);
    wall->setBaseBuilding(standing);
    EXPECT_EQ(wall->zeroLevelLabel()->scaleY(), 0);

    auto* outer = show<OutCityGround>();
    Sprite* marker = outer->slotAt(23)->marker();
    ASSERT_TRUE(marker->isVisible());
    ASSERT_EQ(marker->opacity(), 255);
    for (const bool reset : {true, false}) {
        if (reset) {
            trigger<BuildSlotsReset>();
        } else {
            trigger<CityTouchEnded>();
        }
        advance(0.6f);
        EXPECT_TRUE(marker->isVisible()) << reset;
        EXPECT_EQ(marker->opacity(), 255) << reset;
    }
}

TEST_F(GroundTest, AFullInnerCityDrawsInFewCalls) {
    int id = 100;
    for (const ground_table::Slot& place : ground_table::load().inner.slots) {
        ++id;
        add(id, BuildingKind::House, 1, place.column, place.row, 1 + id % 9);
    }
    auto* ground = show<InCityGround>();
    advance(0.5f);
    // The map, the water, and the buildings with their figures, trees and walkers; the labels above them are the
    // buildings' own affair.
    ground->labelNode()->setVisible(false);
    EXPECT_LE(draw(), 8);
}

TEST_F(GroundTest, AtItsFirstZoomTheInnerCityShowsTheBuildingsSheetPixelForPixel) {
    // Small and grand pictures of the kinds, their figures, a site at work with its hammer and dust, and the trees,
    // crowd, falls, fountain and flows. The smith's and the recruit hall's glows are added light, drawn apart.
    const std::array kinds{BuildingKind::House,   BuildingKind::College,  BuildingKind::SchoolField,
                           BuildingKind::Barrack, BuildingKind::Hotel,    BuildingKind::HongluTemple,
                           BuildingKind::Market,  BuildingKind::WarHouse, BuildingKind::Stable,
                           BuildingKind::Barn,    BuildingKind::Inn,      BuildingKind::Tower};
    int id = 100;
    for (const ground_table::Slot& place : ground_table::load().inner.slots) {
        const auto index = static_cast<std::size_t>(++id - 101);
        add(id, kinds[index % kinds.size()], 1, place.column, place.row, index / kinds.size() % 2 == 0 ? 1 : 5);
    }
    MemBuilding& site = *writableCity().getBuilding(101);
    site.state = BuildingState::Upgrading;
    site.stateEndtime = serverSeconds() + 3600;
    show<InCityGround>();
    advance(1.5f);

    Renderer& renderer = Director::get().renderer();
    renderer.setCountingLayers(true);
    draw();
    const std::vector<LayerPixels> layers = renderer.layerPixels();
    renderer.setCountingLayers(false);
    const auto sheet = std::ranges::find(layers, std::string("Images/city_buildings.png"), &LayerPixels::name);
    ASSERT_NE(sheet, layers.end());
    EXPECT_GT(sheet->blended, 100'000);
    EXPECT_DOUBLE_EQ(sheet->nearest, sheet->blended + sheet->written);
}

TEST_F(GroundTest, TheLabelLayerOfAFullInnerCityTakesThreeDrawCallsWithTheNamesOut) {
    int id = 100;
    for (const ground_table::Slot& place : ground_table::load().inner.slots) {
        ++id;
        add(id, BuildingKind::House, 1, place.column, place.row, 1 + id % 12);
    }
    auto* ground = show<InCityGround>();
    // The names slide out at the ground's first zoom.
    advance(1.5f);
    ASSERT_EQ(ground->getBuildSlot({1, 5, 2})->getBaseBuilding()->levelLabel()->nameState(),
              BuildingLevelLabel::NameState::Open);
    ground->labelNode()->setVisible(false);
    const int withoutLabels = draw();
    ground->labelNode()->setVisible(true);
    // The crowd's speech bubble; the plates, badges and digits, all from one sheet; and the names. The two guards at
    // the gate stand in front of the wall, above the labels, so their figures leave the buildings' batch for one more.
    EXPECT_LE(draw(), withoutLabels + 4);
}

TEST_F(GroundTest, TheGateLeadsIntoTheInnerCity) {
    auto* ground = show<OutCityGround>();
    record<LeavingOutCity>();
    // A map point inside the gate's outline, in the gate picture's own pixels.
    const Vec2 gate =
        ground->gate()->convertToWorldSpace((Vec2(1040, 1000) - Vec2(761, 832)) / OutCityGround::kGateScale);
    EXPECT_TRUE(ground->isGateTouched(gate));
    EXPECT_FALSE(ground->isGateTouched(middleOf(*ground->slotAt(23))));

    ground->handleTouchBegin(gate);
    advance(0.3f);
    EXPECT_EQ(ground->gate()->opacity(), 128);
    ground->handleTouch(gate);
    advance(0.3f);
    EXPECT_THAT(events, ElementsAre(LeavingOutCity::kNumber));
    EXPECT_EQ(ground->gate()->opacity(), 0);
}

TEST_F(GroundTest, ATwoFingerTapTogglesTheLevels) {
    auto* ground = show<InCityGround>();
    trigger<GroundTapped>();
    EXPECT_FALSE(ground->isShowLevel());
    EXPECT_FALSE(ground->slotAt(25)->getBaseBuilding()->isShowLevel());
    trigger<GroundTapped>();
    EXPECT_TRUE(ground->isShowLevel());
}

}  // namespace
