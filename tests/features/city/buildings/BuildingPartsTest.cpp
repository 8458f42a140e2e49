/*
 * Tests the level label of a building and the smoke of its site on their own, then counts draw
 * calls for groups of placed buildings. The label is put into the `labels` layer, which also holds
 * the digits of its level, so the tests read digits in that layer's coordinates and zoom by
 * scaling it. Slides, pops and puffs take time: a test sets a value, lets time pass with advance()
 * and reads the state. The draw-call tests measure one building and demand that more of them cost
 * nothing extra.
 */
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextNode.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityBuildingFixture.h"
#include "features/city/buildings/ConstructionSmoke.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

using BuildingPartsTest = CityBuildingTest;

// The digits hang in the node that levelDigits() returns, not under the label, so a lone digit
// stands at the label's own x of 100. Going back from 10 to 9 must also take the spare digit out
// of that node, or it would stay on screen.
TEST_F(BuildingPartsTest, TheLevelGainsAndLosesDigitsAndStaysCentred) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setPosition({100, 50});
    label->setLevel(9);
    ASSERT_EQ(label->digits().size(), 1u);
    EXPECT_FLOAT_EQ(label->digits()[0]->position().x, 100);
    label->setLevel(10);
    ASSERT_EQ(label->digits().size(), 2u);
    const float left = label->digits()[0]->position().x, right = label->digits()[1]->position().x;
    EXPECT_FLOAT_EQ((left + right) / 2, 100);
    EXPECT_FLOAT_EQ(right - left, BuildingLevelLabel::kDigitWidth * BuildingLevelLabel::kLevelScale);
    // A digit's picture is cut from a row of cells, each kDigitWidth wide: 0 starts at x 0, 1 a
    // width further, 9 nine widths along. Here digits()[1] is the 0 of 10.
    EXPECT_EQ(label->digits()[1]->textureRect().x, 0);
    EXPECT_EQ(label->digits()[0]->textureRect().x, BuildingLevelLabel::kDigitWidth);
    label->setLevel(9);
    ASSERT_EQ(label->digits().size(), 1u);
    EXPECT_EQ(labels->levelDigits()->children().size(), 1u);
    EXPECT_EQ(label->digits()[0]->textureRect().x, 9 * BuildingLevelLabel::kDigitWidth);
    // A character that is no digit falls back to the cell of 0.
    label->digits()[0]->setChar('x');
    EXPECT_EQ(label->digits()[0]->textureRect().x, 0);
}

TEST_F(BuildingPartsTest, TheLabelShowsOnlyWhileEnabledAndShowable) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setLevel(3);
    const auto shown = [&] {
        return label->isVisible() && label->badge()->isVisible() && label->digits()[0]->isVisible();
    };
    EXPECT_TRUE(shown());
    label->toggleShowable(false);
    EXPECT_FALSE(label->isVisible() || label->badge()->isVisible() || label->digits()[0]->isVisible());
    // Showable comes back while the label is disabled, so a label that let the last call win would
    // show itself here.
    label->toggleEnable(false);
    label->toggleShowable(true);
    EXPECT_FALSE(shown());
    label->toggleEnable(true);
    EXPECT_TRUE(shown());
}

TEST_F(BuildingPartsTest, TheNameSlidesOutWhenZoomedInAndChangesAtMostEveryThreeSeconds) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setScaleX(13.f / 24);
    label->setScaleY(13.f / 24);
    label->setName("Market");
    // The badge is 0.75 of the label, which is 13/24; the ground's scale decides the rest.
    const auto zoom = [&](float onScreen) { labels->setScale(onScreen / (0.75f * 13 / 24)); };
    zoom(0.42f);
    advance(1);
    EXPECT_EQ(label->nameState(), BuildingLevelLabel::NameState::Closed);
    // 0.75 * 13/24 is 0.40625, so this sets the layer's scale to about 1.23. The size at which
    // names come out lies between 0.42 and this 0.5.
    zoom(0.5f);
    advance(0.3f);
    EXPECT_EQ(label->nameState(), BuildingLevelLabel::NameState::Moving);
    advance(1.1f);
    EXPECT_EQ(label->nameState(), BuildingLevelLabel::NameState::Open);
    EXPECT_TRUE(label->namePlate()->isVisible());
    // The slide began at most 1.4 seconds ago. At 2.4 seconds the wait of three still holds the
    // name open although the badge is small again; at 4.9 it is over.
    zoom(0.3f);
    advance(1);
    EXPECT_EQ(label->nameState(), BuildingLevelLabel::NameState::Open);
    advance(2.5f);
    EXPECT_NE(label->nameState(), BuildingLevelLabel::NameState::Open);
    advance(1.2f);
    EXPECT_EQ(label->nameState(), BuildingLevelLabel::NameState::Closed);
    EXPECT_FALSE(label->namePlate()->isVisible());
}

TEST_F(BuildingPartsTest, AnOpenNamePlateIsTwoQuadsWhoseStretchedLeftEndTheBadgeHides) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setPosition(kPlace);
    label->setScaleX(13.f / 24);
    label->setScaleY(13.f / 24);
    label->setLevel(4);
    label->setName("Market");
    labels->setScale(0.5f / (0.75f * 13 / 24));
    advance(0.3f);
    advance(1.1f);
    ASSERT_EQ(label->nameState(), BuildingLevelLabel::NameState::Open);
    // The name's letters would add triangles of their own to the count below.
    label->nameText()->setVisible(false);
    NineSlice* plate = label->namePlate();
    // As tall as its picture, the plate draws its point and the rest as one quad each.
    EXPECT_EQ(plate->contentSize().height, plate->textureRect().height);
    draw();
    EXPECT_EQ(director.renderer().stats().triangles, 2 + 2 + 4) << "the badge, the digit and the plate";
    const Size size = plate->contentSize();
    EXPECT_THAT(pixel(plate->convertToWorldSpace({size.width / 2, size.height / 2})), testing::Not(IsColor({0, 0, 0})));
    // The ribbon's left end, which stretches with the plate, lies beneath the badge: its edge is in the picture's
    // first four columns, after which they are alike, and on a plate up to 250 points wide those four show within 8
    // points of the end.
    std::vector<Vec2> leftEnd;
    for (float x = 0; x <= 8; x += 2) {
        for (float y = 3; y <= size.height - 3; y += 3) leftEnd.push_back(plate->convertToWorldSpace({x, y}));
    }
    // The same points are read with the plate and without it; equal colours mean that the badge
    // covers the plate there.
    std::vector<Color3> withPlate;
    for (const Vec2 point : leftEnd) withPlate.push_back(pixel(point));
    plate->setVisible(false);
    draw();
    for (std::size_t i = 0; i < leftEnd.size(); ++i)
        EXPECT_EQ(pixel(leftEnd[i]), withPlate[i]) << leftEnd[i].x << ", " << leftEnd[i].y;
}

TEST_F(BuildingPartsTest, TheUpgradePopRunsFromTheLabelsScale) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setScaleX(13.f / 24);
    label->setLevel(7);
    label->runUpgradeEffect();
    EXPECT_FLOAT_EQ(label->levelScale(), 0);
    // The first leg ends at about 0.37 seconds with the scale near 1.3. It then falls, and 0.87
    // seconds after the start it rests at kLevelScale.
    advance(0.37f);
    EXPECT_NEAR(label->levelScale(), 1.3f, 0.05f);
    advance(0.2f);
    EXPECT_LT(label->levelScale(), 1.3f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(label->levelScale(), BuildingLevelLabel::kLevelScale);
}

TEST_F(BuildingPartsTest, TheNameSettingHidesAnOpenPlateAndBringsItBackAtOnce) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setScaleX(13.f / 24);
    label->setScaleY(13.f / 24);
    label->setName("Market");
    labels->setScale(0.5f / (0.75f * 13 / 24));
    advance(1.5f);
    ASSERT_EQ(label->nameState(), BuildingLevelLabel::NameState::Open);
    label->setSettingShowName(false);
    EXPECT_FALSE(label->namePlate()->isVisible());
    // Longer than the three seconds between two changes, so a plate that was merely held back for
    // that time would be out again by now.
    advance(4);
    EXPECT_FALSE(label->namePlate()->isVisible());
    label->setSettingShowName(true);
    EXPECT_TRUE(label->namePlate()->isVisible());
}

// Only the x scale is set, so the pop takes its start from that axis. The first frame already
// shows about 13/24 instead of 0. That extra frame puts the second reading just past the peak of
// 1.3, where the next leg jumps back to 13/24 instead of going on from the peak.
TEST_F(BuildingPartsTest, EachLegOfTheUpgradePopStartsFromTheLabelsOwnScale) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setScaleX(13.f / 24);
    label->setLevel(7);
    label->runUpgradeEffect();
    step();
    EXPECT_NEAR(label->levelScale(), 13.f / 24, 0.05f);
    advance(0.37f);
    EXPECT_NEAR(label->levelScale(), 13.f / 24, 0.05f) << "the second leg starts again from 13/24";
    advance(0.37f);
    EXPECT_FLOAT_EQ(label->levelScale(), BuildingLevelLabel::kLevelScale);
}

TEST_F(BuildingPartsTest, AScaleOfNothingHidesTheDigitsUntilBothAxesAreScaledAgain) {
    auto* label = create<BuildingLevelLabel>(labels);
    labels->addChild(label);
    label->setLevel(12);
    label->setScale(0);
    EXPECT_EQ(label->scaleY(), 0);
    EXPECT_EQ(label->badge()->scaleY(), 0);
    for (const auto& digit : label->digits()) EXPECT_EQ(digit->scaleX(), 0);
    // The parts have to be worked out anew from the label's scale. One that was multiplied up from
    // its own last scale would stay at 0 for good.
    label->setScaleX(1);
    label->setScaleY(1);
    EXPECT_FLOAT_EQ(label->badge()->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(label->badge()->scaleY(), 0.75f);
    for (const auto& digit : label->digits()) EXPECT_FLOAT_EQ(digit->scaleX(), BuildingLevelLabel::kLevelScale);
}

// A building site with the area and the bounds of the wait between puffs expected of it. Four
// times the area halves the wait, from 0.15-0.25 to 0.075-0.125 seconds.
struct SmokeCase {
    const char* what;
    std::vector<Vec2> outline;
    float area;
    float minDelay;
    float maxDelay;
};

class ConstructionSmokeTest : public CityBuildingTest, public testing::WithParamInterface<SmokeCase> {};

TEST_P(ConstructionSmokeTest, PuffsComeAsOftenAsTheSiteIsLarge) {
    const SmokeCase& site = GetParam();
    auto* smoke = add<ConstructionSmoke>();
    for (const Vec2 corner : site.outline) smoke->addSpawnPolygonVertex(corner);
    EXPECT_NEAR(smoke->totalArea(), site.area, 0.5f);
    // The wait is random, hence fifty draws. For the flat site both bounds are infinity, so no
    // finite wait passes.
    for (int draw = 0; draw < 50; ++draw) {
        const float delay = smoke->nextDelay();
        EXPECT_GE(delay, site.minDelay);
        EXPECT_LE(delay, site.maxDelay);
    }
}

// The corners run in a zigzag, not round the square. Read as a strip of triangles the first square
// gives 5000 + 5000, while a walk round them in this order would enclose 0.
INSTANTIATE_TEST_SUITE_P(
    Sites, ConstructionSmokeTest,
    testing::Values(SmokeCase{"a square of 10000", {{0, 0}, {0, 100}, {100, 0}, {100, 100}}, 10000, 0.15f, 0.25f},
                    SmokeCase{"a square of 40000", {{0, 0}, {0, 200}, {200, 0}, {200, 200}}, 40000, 0.075f, 0.125f},
                    SmokeCase{"a flat site", {{0, 0}, {50, 0}, {100, 0}}, 0, INFINITY, INFINITY}));

TEST_F(BuildingPartsTest, SmokeRisesInsideItsSiteAndEachPuffSoonGoes) {
    auto* smoke = add<ConstructionSmoke>();
    smoke->addSpawnPolygonVertex({0, 0});
    smoke->addSpawnPolygonVertex({100, 0});
    smoke->start();
    advance(2);
    EXPECT_TRUE(smoke->children().empty());

    smoke->addSpawnPolygonVertex({0, 100});
    smoke->addSpawnPolygonVertex({100, 100});
    for (int draw = 0; draw < 200; ++draw) {
        const Vec2 point = smoke->randomPoint();
        EXPECT_TRUE(Rect(0, 0, 100, 100).contains(point)) << point.x << ", " << point.y;
    }
    smoke->start();
    advance(1);
    EXPECT_FALSE(smoke->children().empty());
    for (const auto& puff : smoke->children()) EXPECT_EQ(puff->opacity(), ConstructionSmoke::kPuffOpacity);
    // No new puffs start from here on, while those in the air live out their time, which must end
    // within 0.8 seconds.
    smoke->unscheduleUpdate();
    advance(0.8f);
    EXPECT_TRUE(smoke->children().empty());
}

}  // namespace

namespace {

/// Cells four to a row, far enough apart for buildings not to overlap.
Vec2 gridCell(int cell) {
    // Cell 5 is column 1 of row 1: x is 90 + 180 and y is 100 + 240, so (270, 340).
    return {90.f + 180 * static_cast<float>(cell % 4), 100.f + 240 * static_cast<float>(cell / 4)};
}

TEST_F(BuildingPartsTest, MoreBuildingsWithTheirLabelsCostNoMoreDrawCalls) {
    // Houses of one record, each with its figure and level label, apart from each other.
    const MemBuilding& house = record(BuildingKind::House, 3);
    // The houses share one record because record() gives each kind a single id.
    const auto put = [&](int cell) { return place(house, gridCell(cell)); };
    put(0);
    advance(0.5f);
    const int one = draw();
    for (int cell = 1; cell < 20; ++cell) put(cell);
    advance(0.5f);
    EXPECT_LE(draw(), one);
}

TEST_F(BuildingPartsTest, NamesThatHaveSlidOutCostNoMoreDrawCallsForMoreBuildings) {
    const MemBuilding& house = record(BuildingKind::House, 3);
    const auto put = [&](int cell) { return place(house, gridCell(cell)); };
    // Far enough in for the names, and each name clear of its neighbours.
    labels->setScale(1.2f);
    // The layers are separate nodes, so the ground is scaled along with the labels to keep
    // buildings and labels together.
    ground->setScale(1.2f);
    const BaseBuilding* first = put(0);
    advance(1.5f);
    // The baseline must already contain an open plate and its text, or names sliding out later
    // would raise the count by themselves.
    ASSERT_EQ(first->levelLabel()->nameState(), BuildingLevelLabel::NameState::Open);
    ASSERT_TRUE(first->levelLabel()->nameText()->isVisible());
    const int one = draw();
    for (int cell = 1; cell < 12; ++cell) put(cell);
    advance(1.5f);
    EXPECT_LE(draw(), one);
}

}  // namespace
