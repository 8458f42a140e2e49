#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/NineSlice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct RendererTest : EngineTest {
    RendererTest() {
        // Green, with a red top left quarter.
        addPicture("marked.png", 20, 20, kGreen)->update(0, 0, Image(10, 10, kRed));
        addPicture("blue.png", 20, 20, kBlue);
    }

    Sprite* addSprite(std::string_view picture, Vec2 position) {
        auto* sprite = add<Sprite>(picture);
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(RendererTest, RotatesClockwiseAndFlipsOnlyThePicture) {
    addSprite("marked.png", {100, 100});
    addSprite("marked.png", {200, 100})->setRotation(90);
    auto* flipped = addSprite("marked.png", {300, 100});
    flipped->setFlipY(true);
    flipped->addChild(create<Sprite>("blue.png"), -1);
    draw();
    EXPECT_EQ(pixel({95, 105}), kRed);
    EXPECT_EQ(pixel({205, 105}), kRed);
    EXPECT_EQ(pixel({295, 95}), kRed);
    EXPECT_EQ(pixel({285, 85}), kBlue);
}

TEST_F(RendererTest, APictureShownPixelForPixelStaysSharpAndAScaledOneIsFiltered) {
    // A third of a pixel off the grid, the edge between red and green falls inside a pixel.
    addSprite("marked.png", {100.3f, 100});
    auto* flipped = addSprite("marked.png", {140.3f, 100});
    flipped->setFlipX(true);
    draw();
    EXPECT_EQ(pixel({100, 105}), kGreen);
    EXPECT_EQ(pixel({99, 105}), kRed);
    EXPECT_EQ(pixel({140, 105}), kRed);
    EXPECT_EQ(pixel({139, 105}), kGreen);
    addSprite("marked.png", {200, 100})->setScale(2);
    draw();
    const Color4 between = pixel({200, 105});
    EXPECT_GT(between.r, 0);
    EXPECT_GT(between.g, 0);
}

TEST_F(RendererTest, APictureShownTexelForPixelStaysSharpBesideAScaledOneOfItsSheetUnlessTooSmallForACallOfItsOwn) {
    // Green, with a red top left quarter, as "marked.png" but large enough to pay for a draw call of its own.
    addPicture("large.png", 150, 150, kGreen)->update(0, 0, Image(75, 75, kRed));
    struct Case {
        std::string_view picture;
        float side;
        int calls;
        bool sharp;
    };
    // The first frame starts GL, which the renderer needs before it is asked for.
    draw();
    Renderer& renderer = director.renderer();
    for (const Case& shown : {Case{"large.png", 150, 2, true}, Case{"marked.png", 20, 1, false}}) {
        scene->removeAllChildren();
        // A third of a pixel off the grid, the edge between red and green falls inside a pixel.
        addSprite(shown.picture, {200.3f, 300});
        addSprite(shown.picture, {500, 300})->setScale(1.5f);
        renderer.setCountingLayers(true);
        draw();
        const std::vector<LayerPixels> layers = renderer.layerPixels();
        renderer.setCountingLayers(false);
        const std::string where(shown.picture);
        ASSERT_EQ(layers.size(), 1u) << where;
        EXPECT_EQ(layers[0].drawCalls, shown.calls) << where;
        EXPECT_FLOAT_EQ(static_cast<float>(layers[0].nearest), shown.sharp ? shown.side * shown.side : 0) << where;
        const float upperHalf = 300 + shown.side / 4;
        const Color4 right = pixel({200, upperHalf});
        const Color4 left = pixel({199, upperHalf});
        EXPECT_EQ(right == kGreen && left == kRed, shown.sharp) << where;
    }
}

TEST_F(RendererTest, PaintsEachLook) {
    struct Case {
        std::function<void(Sprite&)> change;
        Color3 expected;
    };
    const std::vector<Case> cases{
        {[](Sprite& s) { s.setColor(kRed); }, {200, 0, 0}},
        {[](Sprite& s) { s.setOpacity(128); }, {100, 50, 70}},
        {[](Sprite& s) { s.setColor(kRed), s.setOpacity(128); }, {100, 0, 50}},
        {[](Sprite& s) { s.setBlendFunc(kAdditiveBlend); }, {200, 100, 140}},
        {[](Sprite& s) { s.setBrightness(1.5f); }, {255, 150, 60}},
        {[](Sprite& s) { s.setShaderByName("ShaderPositionTextureGrayScale"); }, {123, 123, 123}},
        {[](Sprite& s) { s.setShader(Shader::AlphaTest), s.setOpacity(100); }, {0, 0, 100}},
        {[](Sprite& s) { s.setScale(0); }, {0, 0, 100}},
    };
    add<ColorLayer>(Color4(0, 0, 100));
    addPicture("orange.png", 10, 10, {200, 100, 40});
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i].change(*addSprite("orange.png", {20 + 20 * i, 20}));
    draw();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_THAT(pixel({20 + 20 * i, 20}), IsColor(cases[i].expected)) << i;
}

TEST_F(RendererTest, PlainColoursAtAnOpacityAreMixedInWhetherWhiteOrNot) {
    add<ColorLayer>(Color4(0, 0, 100));
    add<ColorLayer>(Color4(255, 255, 255, 128), Size(10, 10))->setPosition({10, 10});
    add<ColorLayer>(Color4(255, 0, 0, 128), Size(10, 10))->setPosition({30, 10});
    draw();
    EXPECT_THAT(pixel({15, 15}), IsColor({128, 128, 178}));
    EXPECT_THAT(pixel({35, 15}), IsColor({128, 0, 50}));
}

TEST_F(RendererTest, OnlyAVisibleChangeOfMaterialCostsADrawCall) {
    auto* clip = add<ClippingNode>(Size{5, 5});
    clip->addChild(create<Sprite>("blue.png"));
    addSprite("marked.png", {-50, 100});
    addSprite("blue.png", {100, 100})->setOpacity(10);
    EXPECT_EQ(draw(), 1);
    addSprite("marked.png", {100, 100});
    EXPECT_EQ(draw(), 2);
}

/// The diamond inscribed in its picture, as the world map lays its ground.
struct Diamond : Node {
    Texture* picture = nullptr;
    BlendFunc blend;

    void draw(Renderer& renderer, const Transform& toWorld) override {
        const Size size = picture->size();
        const Color4 white(kWhite);
        const std::array corners{
            Vertex{{size.width / 2, 0}, white, {0.5f, 1}}, Vertex{{size.width, size.height / 2}, white, {1, 0.5f}},
            Vertex{{size.width / 2, size.height}, white, {0.5f, 0}}, Vertex{{0, size.height / 2}, white, {0, 0.5f}}};
        Material shown = material(picture);
        shown.blend = blend;
        renderer.drawPolygon(shown, corners, toWorld);
    }
};

TEST_F(RendererTest, ASolidPartOfAPictureWithClearPixelsIsWrittenWithoutBlendingAndCountsItsOwnArea) {
    // Blue with one clear corner pixel, which the diamond leaves out: the texture as a whole needs blending.
    Texture* cornered = addPicture("cornered.png", 40, 40, kBlue);
    cornered->update(0, 0, Image(1, 1, Color4(0, 0, 0, 0)));
    for (const BlendFunc blend : {kNormalBlend, kReplaceBlend}) {
        scene->removeAllChildren();
        auto* diamond = add<Diamond>();
        diamond->picture = cornered;
        diamond->blend = blend;
        diamond->setPosition({100, 100});
        EXPECT_EQ(draw(), 1);
        const RenderStats& stats = director.renderer().stats();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        const double area = 40.0 * 40 / 2 * scale.x * scale.y;
        EXPECT_NEAR(blend == kReplaceBlend ? stats.writtenPixels : stats.blendedPixels, area, 1);
        EXPECT_EQ(blend == kReplaceBlend ? stats.blendedPixels : stats.writtenPixels, 0);
        EXPECT_EQ(pixel({120, 120}), kBlue);
        // The corners of its box are not the diamond's.
        EXPECT_EQ(pixel({102, 102}), kBlack);
    }
}

/// Translucent colour over the given corners, placed in the world as they stand.
struct Shape : Node {
    std::vector<Vec2> points;

    void draw(Renderer& renderer, const Transform&) override {
        std::vector<Vertex> corners;
        for (const Vec2 point : points) corners.push_back({point, Color4(0, 0, 128, 128), {}});
        renderer.drawPolygon({}, corners);
    }
};

TEST_F(RendererTest, WhatLiesPartlyOffTheScreenCountsThePixelsWithinIt) {
    const Size screen = Director::kDefaultDesignSize;
    const float right = screen.width;
    const float top = screen.height;
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        double area;  ///< Within the screen, in points.
    };
    const std::vector<Case> cases{
        {"upright, half off the left", {{-20, 100}, {20, 100}, {20, 140}, {-20, 140}}, 40 * 40 / 2.0},
        {"upright, over the top right corner",
         {{right - 10, top - 30}, {right + 30, top - 30}, {right + 30, top + 10}, {right - 10, top + 10}},
         10 * 30},
        {"upright, the other way round, off the bottom", {{100, 20}, {100, -20}, {140, -20}, {140, 20}}, 40 * 20},
        {"turned, its middle on the top edge", {{200, top - 20}, {220, top}, {200, top + 20}, {180, top}}, 400},
        {"a triangle of three corners of its bounds, off the right",
         {{right - 20, 100}, {right + 20, 100}, {right + 20, 140}, {right + 20, 140}},
         20 * 20 / 2.0},
        {"a triangle over the bottom left corner", {{-10, -10}, {30, -10}, {-10, 30}}, 20 * 20 / 2.0},
    };
    for (const Case& shown : cases) {
        scene->removeAllChildren();
        add<Shape>()->points = shown.points;
        draw();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        EXPECT_NEAR(director.renderer().stats().blendedPixels, shown.area * scale.x * scale.y, 1) << shown.name;
    }
}

TEST_F(RendererTest, APictureJoinsAnEarlierRunOfItsSheetOnlyPastWhatItDoesNotOverlap) {
    // A label over one picture and between two pictures of one sheet: the second picture joins the first where it
    // does not touch the label, and stays after it where it covers the label.
    struct Case {
        Vec2 secondPicture;
        int drawCalls;
        Color3 onTheLabel;
    };
    const Case cases[] = {
        {{200, 100}, 2, kBlue},
        {{45, 45}, 3, kGreen},
    };
    for (const Case& shown : cases) {
        scene->removeAllChildren();
        addSprite("marked.png", {30, 30});
        addSprite("blue.png", {40, 40});
        addSprite("marked.png", shown.secondPicture);
        EXPECT_EQ(draw(), shown.drawCalls) << shown.secondPicture.x;
        EXPECT_EQ(pixel({48, 42}), shown.onTheLabel) << shown.secondPicture.x;
        EXPECT_EQ(pixel({33, 33}), kBlue) << shown.secondPicture.x;
        EXPECT_EQ(pixel({35, 25}), kGreen) << shown.secondPicture.x;
    }
}

TEST_F(RendererTest, APictureThatOverlapsALabelAnywhereOnTheScreenStaysAboveIt) {
    // As above, the label over the first picture's corner and under the second's, across the lines that the
    // renderer's quick test of overlap divides the screen by, across the screen's edges, and as a label larger than
    // the screen over the first picture.
    struct Case {
        Vec2 label;
        float labelScale = 1;
        Vec2 firstPicture = label - Vec2{12, 12};
        Vec2 secondPicture = label + Vec2{12, 12};
    };
    const Size screen = Director::kDefaultDesignSize;
    const Case cases[] = {
        {.label = {90, 160}},
        {.label = {180, 320}},
        {.label = {screen.width - 20, screen.height - 18}},
        {.label = {5, 5}},
        {.label = {-5, 5}},
        {.label = screen.center(), .labelScale = 100, .firstPicture = {100, 100}, .secondPicture = {500, 900}},
    };
    for (const Case& shown : cases) {
        scene->removeAllChildren();
        addSprite("marked.png", shown.firstPicture);
        addSprite("blue.png", shown.label)->setScale(shown.labelScale);
        addSprite("marked.png", shown.secondPicture);
        draw();
        const std::string place = fmt::format("label at {}, {}", shown.label.x, shown.label.y);
        // The second picture's lower left quarter is green, and the first's upper right lies beneath the label.
        EXPECT_EQ(pixel(shown.secondPicture - Vec2{4, 4}), kGreen) << place;
        const Vec2 beneath = shown.firstPicture + Vec2{4, 4};
        if (beneath.x >= 0 && beneath.y >= 0) EXPECT_EQ(pixel(beneath), kBlue) << place;
    }
}

TEST_F(RendererTest, BarsOnBackdropsOfTheirOwnShareTheirLabelsDrawCalls) {
    // Two bars side by side, each a backdrop of its own picture with a label of one sheet on it, and a last label
    // that lies across both: a backdrop is drawn after nothing that it does not cover, so that the labels on the two
    // are one call, while every label stays over its backdrop.
    addPicture("left.png", 100, 40, kBlue);
    addPicture("right.png", 100, 40, kWhite);
    addPicture("label.png", 20, 10, kRed);
    addSprite("left.png", {50, 20});
    addSprite("label.png", {50, 20});
    addSprite("right.png", {150, 20});
    addSprite("label.png", {150, 20});
    EXPECT_EQ(draw(), 3);
    EXPECT_EQ(pixel({50, 20}), kRed);
    EXPECT_EQ(pixel({150, 20}), kRed);
    EXPECT_EQ(pixel({20, 20}), kBlue);
    EXPECT_EQ(pixel({120, 20}), kWhite);

    // Touching only at an edge is no overlap; a label across the seam must come after both backdrops.
    addSprite("label.png", {100, 30});
    EXPECT_EQ(draw(), 3);
    EXPECT_EQ(pixel({95, 30}), kRed);
    EXPECT_EQ(pixel({105, 30}), kRed);
    addSprite("left.png", {50, 60});
    addSprite("label.png", {50, 45});
    EXPECT_EQ(draw(), 3);
    EXPECT_EQ(pixel({50, 45}), kRed);
}

TEST_F(RendererTest, ARunThatCameTooEarlyMovesDownToTheRestOfItsSheet) {
    // A label away from a backdrop goes before it, and a label on the backdrop after it: the first moves down to the
    // second, past the backdrop that it does not cover.
    addPicture("backdrop.png", 100, 40, kBlue);
    addPicture("label.png", 20, 10, kRed);
    addSprite("backdrop.png", {200, 20});
    addSprite("label.png", {50, 20});
    addSprite("label.png", {200, 20});
    EXPECT_EQ(draw(), 2);
    EXPECT_EQ(pixel({50, 20}), kRed);
    EXPECT_EQ(pixel({200, 20}), kRed);
    EXPECT_EQ(pixel({170, 20}), kBlue);
}

TEST_F(RendererTest, AnOpaqueBackdropOverTheWholeScreenLeavesOutWhatItHides) {
    // A colour and a picture, then a backdrop over the whole screen: what it hides costs nothing unless some of it
    // shows through, because the backdrop is translucent or leaves a corner uncovered; turned, it still hides the
    // picture, which lies well within it.
    struct Case {
        int opacity;
        float rotation;
        int drawCalls;
    };
    const Size screen = Director::kDefaultDesignSize;
    addPicture("backdrop.png", static_cast<int>(screen.width), static_cast<int>(screen.height), kGreen);
    for (const Case& shown : {Case{255, 0, 1}, Case{200, 0, 3}, Case{255, 1, 2}}) {
        scene->removeAllChildren();
        add<ColorLayer>(Color4(kRed));
        addSprite("blue.png", {100, 100});
        Sprite* backdrop = addSprite("backdrop.png", screen.center());
        backdrop->setOpacity(shown.opacity);
        backdrop->setRotation(shown.rotation);
        EXPECT_EQ(draw(), shown.drawCalls) << shown.opacity << " at " << shown.rotation;
        if (shown.opacity == 255) EXPECT_EQ(pixel({100, 100}), kGreen);
    }
}

TEST_F(RendererTest, AnOpaqueBarAcrossAnEdgeOfTheScreenHidesWhatLiesBeneathIt) {
    // A sheet whose upper half is an opaque white bar as wide as the screen, and whose lower half is clear.
    const Size screen = Director::kDefaultDesignSize;
    const int width = static_cast<int>(screen.width);
    Texture* sheet = addPicture("bars.png", width, 100, kWhite);
    sheet->update(0, 50, Image(width, 50));
    const auto bar = makeRef<SpriteFrame>(sheet, Rect{0, 0, screen.width, 50});
    const auto barAndClear = makeRef<SpriteFrame>(sheet, Rect{0, 0, screen.width, 100});
    struct Case {
        SpriteFrame* frame;
        float scale;
        float y;
        int drawCalls;
    };
    // Beneath a bar at the top or the bottom, a picture wholly hidden is not drawn, nor beneath a bar short of the
    // edges; a clear margin hides nothing, and the bar above it is written in a run of its own as a solid interior.
    for (const Case& shown : {Case{bar.get(), 1, screen.height - 25, 2}, Case{bar.get(), 1, 25, 2},
                              Case{barAndClear.get(), 1, screen.height - 50, 4}, Case{bar.get(), 0.9f, 25, 2}}) {
        scene->removeAllChildren();
        const bool atTop = shown.y > screen.height / 2;
        const float hiddenY = atTop ? screen.height - 10 : 10;
        const float edgeY = atTop ? screen.height - 50 : 50;
        addSprite("blue.png", {100, hiddenY});
        addSprite("marked.png", {300, edgeY});
        auto* over = add<Sprite>(shown.frame);
        over->setPosition({screen.width / 2, shown.y});
        over->setScaleX(shown.scale);
        EXPECT_EQ(draw(), shown.drawCalls) << shown.y << " at " << shown.scale;
        EXPECT_EQ(pixel({100, hiddenY}), kWhite);
        EXPECT_EQ(pixel({300, edgeY + (atTop ? 5 : -5)}), kWhite);
        EXPECT_EQ(pixel({295, edgeY + (atTop ? -5 : 5)}), atTop ? kGreen : kRed);
    }
}

/// Red squares of plain colour, given to the renderer in one call or one at a time.
struct Squares : Node {
    std::vector<Rect> squares;
    bool oneCall = true;

    void draw(Renderer& renderer, const Transform& toWorld) override {
        std::vector<Quad> quads;
        for (const Rect& square : squares) quads.push_back(Quad::of(square, {}, Color4(kRed)));
        if (oneCall) return renderer.drawQuads(material(nullptr), quads, toWorld);
        for (const Quad& quad : quads) renderer.drawQuad(material(nullptr), quad, toWorld);
    }
};

TEST_F(RendererTest, QuadsGivenInOneCallAreGatheredAsIfGivenOneAtATime) {
    // Red squares, one under the corner of a blue picture, and then red squares in one call, the first beside the
    // picture and the second on it, once inside a clip and once across its edge: the first joins the earlier squares
    // beneath the picture, and the second is drawn over it all the same.
    for (const bool acrossTheClip : {false, true}) {
        int drawCalls[2] = {};
        for (const bool oneCall : {false, true}) {
            scene->removeAllChildren();
            auto* clip = add<ClippingNode>(Size{acrossTheClip ? 105.f : 300.f, 300});
            auto* first = create<Squares>();
            first->squares = {{80, 80, 12, 12}, {-30, -30, 10, 10}};
            clip->addChild(first);
            auto* picture = create<Sprite>("blue.png");
            picture->setPosition({100, 100});
            clip->addChild(picture);
            auto* second = create<Squares>();
            second->squares = {{40, 10, 20, 20}, {95, 95, 20, 20}};
            clip->addChild(second);
            for (Squares* squares : {first, second}) squares->oneCall = oneCall;
            drawCalls[oneCall] = draw();
            const std::string shown = fmt::format("across the clip {}, in one call {}", acrossTheClip, oneCall);
            EXPECT_EQ(pixel({100, 100}), kRed) << shown;
            EXPECT_EQ(pixel({92, 92}), kBlue) << shown;
            EXPECT_EQ(pixel({85, 85}), kRed) << shown;
            EXPECT_EQ(pixel({45, 15}), kRed) << shown;
            EXPECT_EQ(pixel({110, 100}), acrossTheClip ? kBlack : kRed) << shown;
        }
        EXPECT_EQ(drawCalls[0], drawCalls[1]) << acrossTheClip;
    }
}

/// Diamonds of an opaque picture laid edge to edge over the screen from a point between pixels, as an isometric
/// ground lays its tiles; one of them may be left out.
struct Diamonds : Node {
    Texture* picture = nullptr;
    BlendFunc blend = kNormalBlend;
    std::optional<Vec2> missing;

    void draw(Renderer& renderer, const Transform& toWorld) override {
        constexpr Vec2 kReach{90, 64};
        const Material shown{picture, Shader::Plain, blend};
        for (int row = -1; row * kReach.y <= 1300; ++row) {
            for (int column = -1; column * 2 * kReach.x <= 760; ++column) {
                const Vec2 middle{(2 * column + row % 2) * kReach.x + 0.37f, row * kReach.y + 0.61f};
                if (missing && distance(*missing, middle) < 1) continue;
                const std::array<Vertex, 4> corners{Vertex{{middle.x, middle.y - kReach.y}, Color4(kWhite), {0.5f, 1}},
                                                    Vertex{{middle.x + kReach.x, middle.y}, Color4(kWhite), {1, 0.5f}},
                                                    Vertex{{middle.x, middle.y + kReach.y}, Color4(kWhite), {0.5f, 0}},
                                                    Vertex{{middle.x - kReach.x, middle.y}, Color4(kWhite), {0, 0.5f}}};
                renderer.drawPolygon(shown, corners, toWorld);
            }
        }
    }
};

TEST_F(RendererTest, AFrameIsClearedUnlessWhatItWritesOverWhatIsThereCoversEveryPixel) {
    // Each frame follows a white one. Opaque diamonds edge to edge, or written over what is there, leave nothing of
    // it to clear; one diamond missing, a picture that may blend, or nothing at all, and the frame is black beneath.
    Texture* solid = addPicture("solid.png", 8, 8, kBlue);
    // Its clear corner is never shown.
    Texture* clearCorner = addPicture("clear-corner.png", 8, 8, kBlue);
    clearCorner->update(0, 0, Image(1, 1));
    const Size screen = Director::kDefaultDesignSize;
    addPicture("white.png", static_cast<int>(screen.width), static_cast<int>(screen.height), kWhite);
    const Vec2 oneMiddle{2 * 90 * 2 + 0.37f, 10 * 64 + 0.61f};
    struct Case {
        const char* name;
        Texture* picture;
        BlendFunc blend;
        bool oneMissing;
        bool cleared;
        Color3 atTheMissingOne;
    };
    for (const Case& shown : {Case{"opaque", solid, kNormalBlend, false, false, kBlue},
                              Case{"written over", clearCorner, kReplaceBlend, false, false, kBlue},
                              Case{"one missing", solid, kNormalBlend, true, true, kBlack},
                              Case{"translucent", clearCorner, kNormalBlend, false, true, kBlue},
                              Case{"nothing", nullptr, kNormalBlend, false, true, kBlack}}) {
        scene->removeAllChildren();
        addSprite("white.png", screen.center());
        draw();
        EXPECT_FALSE(director.renderer().stats().cleared) << shown.name;
        scene->removeAllChildren();
        if (shown.picture) {
            auto* diamonds = add<Diamonds>();
            diamonds->picture = shown.picture;
            diamonds->blend = shown.blend;
            if (shown.oneMissing) diamonds->missing = oneMiddle;
        }
        draw();
        EXPECT_EQ(director.renderer().stats().cleared, shown.cleared) << shown.name;
        // The middle of a diamond, and two corners of the screen.
        EXPECT_EQ(pixel(oneMiddle), shown.atTheMissingOne) << shown.name;
        EXPECT_EQ(pixel({5, 5}), shown.picture ? kBlue : kBlack) << shown.name;
        EXPECT_EQ(pixel({715, 1275}), shown.picture ? kBlue : kBlack) << shown.name;
    }
}

TEST_F(RendererTest, AColourWhollyBeneathTheSolidTilesAfterItIsNotDrawn) {
    // The colour behind a map, over all but a band at the top, and the map's tiles over it; with a tile missing the
    // colour shows there, and over the tiles it hides them.
    Texture* solid = addPicture("solid.png", 8, 8, kBlue);
    const Size screen = Director::kDefaultDesignSize;
    const Vec2 oneMiddle{2 * 90 * 2 + 0.37f, 10 * 64 + 0.61f};
    const Color3 green(0, 120, 0);
    struct Case {
        const char* name;
        bool oneMissing;
        bool colourOnTop;
        int drawCalls;
        Color3 atTheMissingOne;
    };
    for (const Case& shown : {Case{"beneath", false, false, 1, kBlue}, Case{"one missing", true, false, 2, green},
                              Case{"on top", false, true, 2, green}}) {
        scene->removeAllChildren();
        auto* colour = add<ColorLayer>(Color4(green), Size(screen.width, screen.height - 100));
        auto* diamonds = add<Diamonds>();
        diamonds->picture = solid;
        if (shown.oneMissing) diamonds->missing = oneMiddle;
        if (shown.colourOnTop) colour->setZOrder(1);
        EXPECT_EQ(draw(), shown.drawCalls) << shown.name;
        EXPECT_EQ(pixel(oneMiddle), shown.atTheMissingOne) << shown.name;
    }
}

TEST_F(RendererTest, ABatchTooLargeForItsIndicesIsSplit) {
    addPicture("dot.png", 2, 2);
    for (int i = 0; i < 17'000; ++i) addSprite("dot.png", {10, 10});
    addSprite("dot.png", {50, 50});
    EXPECT_EQ(draw(), 2);
    EXPECT_EQ(pixel({50, 50}), kWhite);
}

TEST_F(RendererTest, ClipsNestAtAnyAngleAndMirrored) {
    auto* diamond = add<ClippingNode>(Size{100, 100});
    diamond->setAnchorPoint({0.5f, 0.5f});
    diamond->setPosition({300, 300});
    diamond->setRotation(45);
    diamond->setScaleX(-1);
    auto* half = create<ClippingNode>(Size{500, 50});
    diamond->addChild(half);
    auto* fill = create<ColorLayer>(kRed, Size{900, 900});
    fill->setPosition({-400, -400});
    half->addChild(fill);
    addSprite("blue.png", {600, 600});
    draw();
    EXPECT_EQ(pixel({298, 240}), kRed);
    EXPECT_EQ(pixel({280, 280}), kRed);
    EXPECT_EQ(pixel({255, 255}), kBlack);
    EXPECT_EQ(pixel({320, 320}), kBlack);
    EXPECT_EQ(pixel({600, 600}), kBlue);
}

TEST_F(RendererTest, ClippingCutsThePictureAndDoesNotSqueezeIt) {
    add<ClippingNode>(Size{4, 4})->addChild(create<Sprite>("marked.png"));
    scene->children().front()->children().front()->setPosition({2, 2});
    draw();
    EXPECT_EQ(pixel({1, 2}), kRed);
    EXPECT_EQ(pixel({2, 2}), kGreen);
    EXPECT_EQ(pixel({4, 2}), kBlack);
}

TEST_F(RendererTest, WithinAnUprightClipOnlyWhatCrossesAnEdgeIsCutAtAnyDepth) {
    // Mirrored, so that it spans x from 100 to 200, and y from 100 to 200.
    auto* upright = add<ClippingNode>(Size{100, 100});
    upright->setPosition({200, 100});
    upright->setScaleX(-1);
    const auto blueAt = [upright](Vec2 position) {
        auto* sprite = create<Sprite>("blue.png");
        sprite->setPosition(position);
        upright->addChild(sprite);
    };
    blueAt({50, 50});
    // A turned clip within it, a diamond about (150, 130), still cuts the corners of an upright picture within the
    // diamond's box.
    auto* turned = create<ClippingNode>(Size{20, 20});
    turned->setAnchorPoint({0.5f, 0.5f});
    turned->setPosition({50, 30});
    turned->setRotation(45);
    upright->addChild(turned);
    auto* square = create<Sprite>("blue.png");
    square->setPosition({10, 10});
    square->setRotation(-45);
    turned->addChild(square);
    // Drawn after the turned clip is gone, across the upright one's edge at x = 100.
    blueAt({95, 80});
    draw();
    EXPECT_EQ(pixel({150, 150}), kBlue);
    EXPECT_EQ(pixel({150, 130}), kBlue);
    EXPECT_EQ(pixel({158, 122}), kBlack);
    EXPECT_EQ(pixel({110, 180}), kBlue);
    EXPECT_EQ(pixel({97, 180}), kBlack);
}

TEST_F(RendererTest, NineSliceKeepsItsCornersAndShrinksThemWhenItMust) {
    auto* panel = add<NineSlice>("marked.png");
    panel->setAnchorPoint({0, 0});
    panel->setCapInsets({12, 12, 4, 4});
    panel->setContentSize({200, 100});
    draw();
    EXPECT_EQ(pixel({9, 90}), kRed);
    EXPECT_EQ(pixel({10, 90}), kGreen);
    EXPECT_EQ(pixel({9, 89}), kGreen);
    EXPECT_EQ(pixel({199, 0}), kGreen);

    panel->setContentSize({8, 8});
    draw();
    EXPECT_EQ(pixel({3, 7}), kRed);
    EXPECT_EQ(pixel({7, 7}), kGreen);
    EXPECT_EQ(pixel({8, 7}), kBlack);
}

TEST_F(RendererTest, NineSliceWritesItsLargeSolidPartsWithoutBlendingAndLeavesOutItsClearOnes) {
    // Blue, 30 by 30, with a clear corner in one picture and a clear top band in the other. A part counts as solid or
    // clear with the texel beyond each of its sides, which filtering reads too; a solid border is too small to be
    // worth a draw call of its own.
    Texture* cornered = addPicture("cornered.png", 30, 30, kBlue);
    cornered->update(0, 0, Image(5, 5));
    Texture* banded = addPicture("banded.png", 30, 30, kBlue);
    banded->update(0, 0, Image(30, 10));
    struct Case {
        std::string_view picture;
        float border;
        int opacity;
        double written;  ///< Of the 400 by 200 points shown, the rest being blended or left out.
        double blended;
        int drawCalls;
    };
    for (const Case& shown :
         {Case{"cornered.png", 10, 255, 380 * 180, 400 * 200 - 380 * 180, 2},
          Case{"cornered.png", 10, 200, 0, 400 * 200, 1}, Case{"banded.png", 5, 255, 0, 400 * 195, 1}}) {
        scene->removeAllChildren();
        auto* panel = add<NineSlice>(shown.picture);
        panel->setAnchorPoint({0, 0});
        panel->setInsets({shown.border, shown.border, shown.border, shown.border});
        panel->setContentSize({400, 200});
        panel->setOpacity(shown.opacity);
        EXPECT_EQ(draw(), shown.drawCalls) << shown.picture << " at " << shown.opacity;
        const RenderStats& stats = director.renderer().stats();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        EXPECT_NEAR(stats.writtenPixels, shown.written * scale.x * scale.y, 1) << shown.picture;
        EXPECT_NEAR(stats.blendedPixels, shown.blended * scale.x * scale.y, 1) << shown.picture;
        if (shown.opacity == 255) {
            EXPECT_EQ(pixel({200, 100}), kBlue);
            EXPECT_EQ(pixel({1, 198}), kBlack);
            EXPECT_EQ(pixel({200, 1}), kBlue);
        }
    }
}

TEST_F(RendererTest, ALongBorderOfANineSliceIsWrittenWithItsMiddleButForItsOuterBandThatIsNotSolid) {
    // Blue, 30 by 30, within a clear frame two texels wide, as a card's edge is drawn; borders of 10. The inner part of
    // a border begins a texel further in, since filtering reads the one beyond, and is written only where it is long
    // enough to pay for the quad more.
    Texture* framed = addPicture("edged.png", 30, 30, kBlue);
    framed->update(0, 0, Image(30, 2));
    framed->update(0, 28, Image(30, 2));
    framed->update(0, 0, Image(2, 30));
    framed->update(28, 0, Image(2, 30));
    struct Case {
        Size shown;
        double written;  ///< In points; the rest is blended.
    };
    for (const Case& shown : {Case{{700, 600}, 680.0 * (580 + 2 * 7)}, Case{{400, 200}, 380.0 * 180}}) {
        scene->removeAllChildren();
        auto* panel = add<NineSlice>("edged.png");
        panel->setAnchorPoint({0, 0});
        panel->setInsets({10, 10, 10, 10});
        panel->setContentSize(shown.shown);
        const auto where = fmt::format("at {} x {}", shown.shown.width, shown.shown.height);
        EXPECT_EQ(draw(), 2) << where;
        const RenderStats& stats = director.renderer().stats();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        const double all = static_cast<double>(shown.shown.width) * shown.shown.height;
        EXPECT_NEAR(stats.writtenPixels, shown.written * scale.x * scale.y, 1) << where;
        EXPECT_NEAR(stats.blendedPixels, (all - shown.written) * scale.x * scale.y, 1) << where;
        const float middleX = shown.shown.width / 2;
        const float top = shown.shown.height;
        for (const auto& [point, color] :
             {std::pair{Vec2{middleX, top - 1}, kBlack}, std::pair{Vec2{middleX, top - 4}, kBlue},
              std::pair{Vec2{middleX, 1}, kBlack}, std::pair{Vec2{middleX, 4}, kBlue},
              std::pair{Vec2{1, top / 2}, kBlack}, std::pair{Vec2{4, top / 2}, kBlue},
              std::pair{Vec2{middleX, top / 2}, kBlue}}) {
            EXPECT_EQ(pixel(point), color) << where << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(RendererTest, NineSliceDrawsItsPartsInOneLineAsOneQuadWhereItIsShownAtItsOwnLengthThatWay) {
    // 30 by 30: red corners, green sides, a blue middle, or a clear one that is left out.
    for (const bool clearMiddle : {false, true}) {
        const std::string name = clearMiddle ? "framed.png" : "tiled.png";
        Texture* tiled = addPicture(name, 30, 30, kRed);
        tiled->update(10, 0, Image(10, 30, kGreen));
        tiled->update(0, 10, Image(30, 10, kGreen));
        // A part counts as clear with the texel beyond each of its sides, which filtering reads too.
        tiled->update(9, 9, clearMiddle ? Image(12, 12) : Image(12, 12, kBlue));
        struct Case {
            Size shown;
            int triangles;
        };
        for (const Case& shown : {Case{{30, 30}, clearMiddle ? 8 : 2}, Case{{200, 30}, clearMiddle ? 8 : 6},
                                  Case{{30, 120}, clearMiddle ? 8 : 6}, Case{{200, 120}, clearMiddle ? 16 : 18}}) {
            scene->removeAllChildren();
            auto* panel = add<NineSlice>(name);
            panel->setAnchorPoint({0, 0});
            panel->setInsets({10, 10, 10, 10});
            panel->setContentSize(shown.shown);
            draw();
            const auto where = fmt::format("{} at {} x {}", name, shown.shown.width, shown.shown.height);
            EXPECT_EQ(director.renderer().stats().triangles, shown.triangles) << where;
            const float right = shown.shown.width - 5;
            const float top = shown.shown.height - 5;
            const float middleX = shown.shown.width / 2;
            const float middleY = shown.shown.height / 2;
            for (const auto& [point, color] :
                 {std::pair{Vec2{5, 5}, kRed}, std::pair{Vec2{right, top}, kRed}, std::pair{Vec2{middleX, 5}, kGreen},
                  std::pair{Vec2{5, middleY}, kGreen}, std::pair{Vec2{right, middleY}, kGreen},
                  std::pair{Vec2{middleX, middleY}, clearMiddle ? kBlack : kBlue}}) {
                EXPECT_EQ(pixel(point), color) << where << " at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(RendererTest, NineSliceIsSampledNearestWhereWhatItStretchesIsOneTexelAndEveryOtherPartTexelForTexel) {
    // Borders of 10: a picture 21 texels across has one texel to stretch that way, one 30 across has ten.
    addPicture("narrow.png", 21, 30, kBlue);
    addPicture("narrow_low.png", 21, 21, kBlue);
    addPicture("wide.png", 30, 30, kBlue);
    struct Case {
        std::string_view picture;
        Size shown;
        bool nearest;
    };
    for (const Case& shown :
         {Case{"narrow.png", {200, 30}, true}, Case{"narrow_low.png", {200, 120}, true},
          Case{"narrow.png", {200, 60}, false}, Case{"wide.png", {200, 30}, false}, Case{"wide.png", {30, 30}, true}}) {
        scene->removeAllChildren();
        auto* panel = add<NineSlice>(shown.picture);
        panel->setAnchorPoint({0, 0});
        panel->setPosition({40, 40});
        panel->setInsets({10, 10, 10, 10});
        panel->setContentSize(shown.shown);
        Renderer& renderer = director.renderer();
        renderer.setCountingLayers(true);
        draw();
        const std::vector<LayerPixels> layers = renderer.layerPixels();
        renderer.setCountingLayers(false);
        const auto where = fmt::format("{} at {} x {}", shown.picture, shown.shown.width, shown.shown.height);
        ASSERT_EQ(layers.size(), 1u) << where;
        EXPECT_GT(layers[0].blended + layers[0].written, 0) << where;
        EXPECT_EQ(layers[0].nearest, shown.nearest ? layers[0].blended + layers[0].written : 0) << where;
    }
}

TEST_F(RendererTest, WeighingABlendedPictureTellsItsSolidPixelsFromThoseItMixesAndThoseItLeavesAsTheyWere) {
    // Of 40 rows, the top 20 solid, the next 10 half clear and the last 10 clear.
    Texture* thirds = addPicture("thirds.png", 40, 40, kTransparent);
    thirds->update(0, 0, Image(40, 20, kRed));
    thirds->update(0, 20, Image(40, 10, Color4{128, 0, 0, 128}));
    struct Case {
        std::string_view look;
        std::function<void(Sprite&)> change;
        double solid;
        double mixed;
    };
    const std::vector<Case> cases{
        {"as it is", [](Sprite&) {}, 800, 400},
        {"at half its opacity", [](Sprite& s) { s.setOpacity(128); }, 0, 1200},
        {"added to what lies beneath", [](Sprite& s) { s.setBlendFunc(kAdditiveBlend); }, 0, 1200},
    };
    // The first frame starts GL, which the renderer needs before it is asked for.
    draw();
    Renderer& renderer = director.renderer();
    const Vec2 screen = renderer.pixelsPerPoint();
    for (const Case& shown : cases) {
        scene->removeAllChildren();
        // Texel for pixel, on the pixels' grid; a second picture over the first counts its pixels once.
        for (int copy = 0; copy < 2; ++copy) {
            Sprite* sprite = addSprite("thirds.png", Vec2{100, 100} / screen.x);
            sprite->setAnchorPoint({0, 0});
            sprite->setScale(1 / screen.x);
            shown.change(*sprite);
        }
        renderer.setCountingLayers(true);
        renderer.setWeighingBlends(true);
        draw();
        const std::vector<LayerPixels> layers = renderer.layerPixels();
        renderer.setCountingLayers(false);
        renderer.setWeighingBlends(false);
        const std::string where(shown.look);
        ASSERT_EQ(layers.size(), 1u) << where;
        EXPECT_NEAR(layers[0].blended, 2 * 1600, 1) << where;
        EXPECT_EQ(layers[0].solid, shown.solid) << where;
        EXPECT_EQ(layers[0].mixed, shown.mixed) << where;
        EXPECT_EQ(layers[0].unchanged, 400) << where;
    }
}

TEST_F(RendererTest, ANineSliceWhoseMiddleIsFilteredHasItsLargeCornersFilteredWithItSoThatItsSeamsMeet) {
    // Corners of 70 by 70 are large enough for a draw call of their own, and a middle of ten texels is stretched.
    addPicture("framed.png", 150, 150, kBlue);
    auto* panel = add<NineSlice>("framed.png");
    panel->setAnchorPoint({0, 0});
    panel->setPosition({40.4f, 40.4f});
    panel->setInsets({70, 70, 70, 70});
    panel->setContentSize({400, 150});
    draw();
    Renderer& renderer = director.renderer();
    renderer.setCountingLayers(true);
    EXPECT_EQ(draw(), 1);
    const std::vector<LayerPixels> layers = renderer.layerPixels();
    renderer.setCountingLayers(false);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].nearest, 0);
}

TEST_F(RendererTest, APictureDrawnAtSeveralDensitiesIsSampledTexelForTexelAtEachScaleThatOneWasDrawnFor) {
    // The picture is 10 points square: drawn at 2 texels to a point on the left of the texture, and again at 1 on
    // its right, whose top left lies where the first one's does.
    Texture* texture = addPicture("dense.png", 30, 20, kBlue);
    auto picture = makeRef<SpriteFrame>(texture, Rect{0, 0, 20, 20}, Vec2{}, Size{20, 20}, 2.f);
    picture->addDrawing(makeRef<SpriteFrame>(texture, Rect{20, 0, 10, 10}), {});
    struct Case {
        float pixelsPerPoint;
        float firstTexel;
        bool nearest;
    };
    Renderer& renderer = director.renderer();
    draw();
    const Vec2 screen = renderer.pixelsPerPoint();
    ASSERT_FLOAT_EQ(screen.x, screen.y);
    for (const Case& shown : {Case{2, 0, true}, Case{1, 20, true}, Case{1.6f, 0, false}, Case{1.3f, 20, false}}) {
        scene->removeAllChildren();
        auto* sprite = add<Sprite>(picture.get());
        EXPECT_EQ(sprite->contentSize(), Size(10, 10));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({40, 40});
        sprite->setScale(shown.pixelsPerPoint / screen.x);
        const auto quad = sprite->quad(shown.pixelsPerPoint);
        ASSERT_TRUE(quad);
        const auto where = fmt::format("shown at {} pixels to a point", shown.pixelsPerPoint);
        EXPECT_FLOAT_EQ(quad->topLeft.uv.x * 30, shown.firstTexel) << where;
        renderer.setCountingLayers(true);
        draw();
        const std::vector<LayerPixels> layers = renderer.layerPixels();
        renderer.setCountingLayers(false);
        ASSERT_EQ(layers.size(), 1u) << where;
        EXPECT_NEAR(layers[0].written, 100 * shown.pixelsPerPoint * shown.pixelsPerPoint, 40) << where;
        EXPECT_EQ(layers[0].nearest, shown.nearest ? layers[0].written : 0) << where;
    }
}

TEST_F(RendererTest, ABandAtTheTopTakesFromTheCountWhatItHidesOfATurnedPolygonNotOfItsBounds) {
    // A diamond whose upper half lies beneath an opaque band across the top.
    const Size screen = Director::kDefaultDesignSize;
    Texture* cornered = addPicture("cornered.png", 40, 40, kBlue);
    cornered->update(0, 0, Image(1, 1, Color4(0, 0, 0, 0)));
    auto* diamond = add<Diamond>();
    diamond->picture = cornered;
    diamond->setPosition({100, screen.height - 120});
    auto* band = addSprite("blue.png", {0, screen.height});
    band->setAnchorPoint({0, 1});
    band->setScaleX(screen.width / 20);
    band->setScaleY(5);
    draw();
    const RenderStats& stats = director.renderer().stats();
    const Vec2 scale = director.renderer().pixelsPerPoint();
    EXPECT_NEAR(stats.blendedPixels, 40.0 * 40 / 4 * scale.x * scale.y, 1);
    EXPECT_NEAR(stats.writtenPixels, screen.width * 100.0 * scale.x * scale.y, 1);
}

TEST_F(RendererTest, ASolidBandOfANineSliceAcrossTheTopHidesWhatLiesBeneathIt) {
    // A picture opaque within its frame, from a sheet with a clear pixel elsewhere, stretched across the top.
    const Size screen = Director::kDefaultDesignSize;
    Texture* sheet = addPicture("sheet.png", 40, 100, kBlue);
    sheet->update(39, 99, Image(1, 1));
    const auto band = makeRef<SpriteFrame>(sheet, Rect{0, 0, 30, 80});
    // Wholly beneath the band's top row, which meets the edge.
    addSprite("marked.png", {100, screen.height - 5})->setScale(0.4f);
    auto* over = add<NineSlice>(band.get());
    over->setInsets({0, 50, 0, 0});
    over->setAnchorPoint({0, 1});
    over->setPosition({0, screen.height});
    over->setContentSize({screen.width, 120});
    EXPECT_EQ(draw(), 1);
    EXPECT_GT(director.renderer().stats().writtenPixels, 0);
    EXPECT_EQ(pixel({100, screen.height - 5}), kBlue);
}

TEST_F(RendererTest, OpaqueRectanglesThatMeetAlongAWholeEdgeCutWhatLiesBeneathAsOne) {
    // A ground beneath five panels, each drawn as three rectangles one above the other as a panel's parts are: the
    // ground is cut into the strips around five rectangles, not fifteen, which would be too many to cut it into.
    addPicture("white.png", 10, 10, kWhite);
    auto* ground = addSprite("blue.png", {60, 300});
    ground->setAnchorPoint({0, 0});
    ground->setScale(30);
    for (int panel = 0; panel < 5; ++panel) {
        float bottom = 320 + 110.f * static_cast<float>(panel);
        for (const float height : {12.f, 60.f, 12.f}) {
            auto* part = addSprite("white.png", {160, bottom});
            part->setAnchorPoint({0, 0});
            part->setScaleX(40);
            part->setScaleY(height / 10);
            bottom += height;
        }
    }
    draw();
    const Vec2 scale = director.renderer().pixelsPerPoint();
    EXPECT_NEAR(director.renderer().stats().writtenPixels, 600.0 * 600 * scale.x * scale.y, 1);
    EXPECT_EQ(pixel({360, 360}), kWhite);
    EXPECT_EQ(pixel({360, 410}), kBlue);
}

TEST_F(RendererTest, AnOpaquePanelInTheMiddleLeavesOutWhatCameBeforeItBeneathIt) {
    // A filtered ground stretched behind everything, a picture wholly beneath the panel, a turned one partly beneath
    // it, the panel, and a picture over the panel after it.
    addPicture("white.png", 10, 10, kWhite);
    addPicture("hidden.png", 10, 10, kRed);
    auto* ground = addSprite("marked.png", {360, 640});
    ground->setScaleX(30);
    ground->setScaleY(50);
    addSprite("hidden.png", {300, 600});
    addSprite("blue.png", {160, 500})->setRotation(30);
    auto* panel = addSprite("white.png", {360, 640});
    panel->setScaleX(40);
    panel->setScaleY(30);
    addSprite("blue.png", {500, 700});
    const Rect shown{160, 490, 400, 300};

    panel->setVisible(false);
    EXPECT_EQ(draw(), 3);
    const Image without = director.capture();
    panel->setVisible(true);
    EXPECT_EQ(draw(), 4);
    const Image with = director.capture();
    // The ground is written around the panel alone, and the hidden picture not at all.
    const Vec2 scale = director.renderer().pixelsPerPoint();
    EXPECT_NEAR(director.renderer().stats().writtenPixels, (600 * 1000 + 2 * 400) * scale.x * scale.y, 2);
    // Outside the panel every pixel is as it was, to the last bit of the ground's filtering; within it, the panel shows
    // and the picture laid over it.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const Vec2 point = director.frameToDesign({x + 0.5f, y + 0.5f});
            if (!shown.contains(point)) changed += with.pixel(x, y) != without.pixel(x, y);
        }
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(pixel({300, 600}), kWhite);
    EXPECT_EQ(pixel({165, 500}), kWhite);
    EXPECT_EQ(pixel({152, 500}), kBlue);
    EXPECT_EQ(pixel({500, 700}), kBlue);
}

TEST_F(RendererTest, AnOpaquePanelHidesAPictureBeneathItWhoseRunGoesOnAfterIt) {
    // The first picture lies beneath the panel; the second, of the same sheet and drawn after the panel, lies beside
    // it, and so joins the first one's run.
    addPicture("white.png", 10, 10, kWhite);
    addSprite("blue.png", {300, 600});
    auto* panel = addSprite("white.png", {360, 640});
    panel->setScaleX(40);
    panel->setScaleY(30);
    addSprite("blue.png", {60, 200});

    EXPECT_EQ(draw(), 2);
    const Vec2 scale = director.renderer().pixelsPerPoint();
    EXPECT_NEAR(director.renderer().stats().writtenPixels, (400 * 300 + 20 * 20) * scale.x * scale.y, 2);
    EXPECT_EQ(pixel({300, 600}), kWhite);
    EXPECT_EQ(pixel({60, 200}), kBlue);
}

TEST_F(RendererTest, ASolidInteriorOfAPictureHidesWhatLiesBeneathItAndALargeOneIsWrittenWithoutBlending) {
    // A translucent frame 20 texels wide around a solid blue middle of 160 by 120, over a ground that fills the
    // screen. Of the middle, the texels that filtering reads only with solid ones around them count: 158 by 118.
    Texture* framed = addPicture("framed.png", 200, 160, Color4(0, 64, 0, 128));
    framed->update(20, 20, Image(160, 120, kBlue));
    const Size screen = Director::kDefaultDesignSize;
    const double everyPoint = static_cast<double>(screen.width) * screen.height;
    const double interior = 158.0 * 118;
    // Green at half opacity, premultiplied, over blue.
    const Color3 frameOverBlue(0, 32, 127);
    struct Case {
        float scale;
        double written;  ///< In points, the ground's and the picture's together.
        double blended;
        int drawCalls;
        bool nineSlice = false;  ///< As a widget shows a picture at its own size.
    };
    // Large enough to be written (a run of its own), where what it writes hides the ground beneath it; large enough
    // only to hide the ground beneath it, blended with the frame around it; too small for either.
    for (const Case& shown :
         {Case{1, everyPoint, 200 * 160 - interior, 3}, Case{1, everyPoint, 200 * 160 - interior, 3, true},
          Case{0.8f, everyPoint - 0.64 * interior, 0.64 * 200 * 160, 2},
          Case{0.5f, everyPoint - 0.25 * interior, 0.25 * 200 * 160, 2}, Case{0.4f, everyPoint, 0.16 * 200 * 160, 2}}) {
        scene->removeAllChildren();
        auto* ground = addSprite("blue.png", {screen.width / 2, screen.height / 2});
        ground->setScaleX(screen.width / 20);
        ground->setScaleY(screen.height / 20);
        Sprite* picture = shown.nineSlice ? add<NineSlice>("framed.png") : add<Sprite>("framed.png");
        picture->setPosition({300, 600});
        picture->setScale(shown.scale);
        EXPECT_EQ(draw(), shown.drawCalls) << "at " << shown.scale;
        const RenderStats& stats = director.renderer().stats();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        EXPECT_NEAR(stats.writtenPixels, shown.written * scale.x * scale.y, 2) << "at " << shown.scale;
        EXPECT_NEAR(stats.blendedPixels, shown.blended * scale.x * scale.y, 2) << "at " << shown.scale;
        // The middle, the solid texels around the interior and the translucent frame show as they would whole.
        const float half = 100 * shown.scale;
        EXPECT_EQ(pixel({300, 600}), kBlue) << "at " << shown.scale;
        // At its own size, the solid texel outside the interior too.
        if (shown.scale == 1) EXPECT_EQ(pixel({300 - half * 0.795f, 600}), kBlue);
        EXPECT_EQ(pixel({300, 600 + half * 0.5f}), kBlue) << "at " << shown.scale;
        EXPECT_EQ(pixel({300 - half * 0.9f, 600}), frameOverBlue) << "at " << shown.scale;
        EXPECT_EQ(pixel({300, 600 - half * 0.7f}), frameOverBlue) << "at " << shown.scale;
    }
}

/// Shows its picture as one whole quad, as a sprite did before it was drawn in bands.
struct WholeQuadSprite : Sprite {
    using Sprite::Sprite;
    void draw(Renderer& renderer, const Transform& toWorld) override {
        if (const auto shown = quad(renderer.pixelsPerPointOf(toWorld)))
            renderer.drawQuad(material(texture()), *shown, toWorld);
    }
};

TEST_F(RendererTest, APictureDrawnInBandsShowsWhatItsWholeQuadShowsForFewerBlendedPixels) {
    // A solid disc 112 texels across, shaded so that filtering shows, with a translucent rim of 4 and clear around
    // it, over a filtered ground that fills the screen.
    Image disc(140, 140);
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 140; ++x) {
            const float apart = std::hypot(x + 0.5f - 70, y + 0.5f - 70);
            const Color4 solid(static_cast<std::uint8_t>(x * 255 / 140), static_cast<std::uint8_t>(y * 255 / 140), 90);
            if (apart < 56)
                disc.setPixel(x, y, solid);
            else if (apart < 60)
                disc.setPixel(x, y, Color4(solid.r / 2, solid.g / 2, 45, 128));
        }
    }
    addPicture("disc.png", 140, 140)->update(0, 0, disc);
    const Size screen = Director::kDefaultDesignSize;
    struct Case {
        float scale;
        bool flipped = false;
        Color3 tint = kWhite;
        /// Texel for texel between pixels, it is drawn as it was before it had bands.
        Vec2 at{300, 600};
    };
    for (const Case& shown : {Case{1}, Case{1.45f, true}, Case{1, false, {200, 120, 255}},
                              Case{1.6f, false, {90, 255, 160}}, Case{1, false, kWhite, {300.25f, 600}}}) {
        const auto drawWith = [&]<class Shown>() {
            scene->removeAllChildren();
            auto* ground = addSprite("marked.png", {screen.width / 2, screen.height / 2});
            ground->setScaleX(screen.width / 20);
            ground->setScaleY(screen.height / 20);
            auto* picture = add<Shown>("disc.png");
            picture->setPosition(shown.at);
            picture->setScale(shown.scale);
            picture->setFlipX(shown.flipped);
            picture->setColor(shown.tint);
            draw();
            return std::pair(director.capture(), director.renderer().stats());
        };
        const auto [whole, wholeStats] = drawWith.operator()<WholeQuadSprite>();
        const auto [inBands, bandStats] = drawWith.operator()<Sprite>();
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const Color4 one = whole.pixel(x, y), other = inBands.pixel(x, y);
                differ +=
                    std::abs(one.r - other.r) > 1 || std::abs(one.g - other.g) > 1 || std::abs(one.b - other.b) > 1;
            }
        }
        EXPECT_EQ(differ, 0) << "at " << shown.scale;
        // On the pixels' grid the clear corners are left out, and no more is blended than the whole quad blends.
        const double square = 140.0 * 140 * shown.scale * shown.scale;
        const Vec2 pixels = director.renderer().pixelsPerPoint();
        if (shown.at == Vec2{300, 600})
            EXPECT_LT(bandStats.blendedPixels, 0.9 * square * pixels.x * pixels.y) << "at " << shown.scale;
        EXPECT_NEAR(wholeStats.blendedPixels, square * pixels.x * pixels.y, 2);
        // A few bands, each of three quads at most.
        EXPECT_LE(bandStats.triangles, 2 + 10 * 6);
    }
    // Large enough, its solid middle is written without blending: of the disc's 9,852 texels, what its bands write
    // leaves less than three tenths of the square blended.
    scene->removeAllChildren();
    add<Sprite>("disc.png")->setPosition({300, 600});
    scene->children().back()->setScale(1.6f);
    EXPECT_EQ(draw(), 2);
    const double shownPixels =
        1.6 * 1.6 * director.renderer().pixelsPerPoint().x * director.renderer().pixelsPerPoint().y;
    EXPECT_LT(director.renderer().stats().blendedPixels, 0.3 * 140 * 140 * shownPixels);
    EXPECT_GT(director.renderer().stats().writtenPixels, 0.7 * 9852 * shownPixels);
}

TEST_F(RendererTest, APictureOverwrittenAfterItWasDrawnInBandsShowsItsNewPixels) {
    // Clear when first drawn; its bands are learnt again once its texture changes.
    Texture* late = addPicture("late.png", 100, 100, kTransparent);
    add<Sprite>("late.png")->setPosition({300, 600});
    draw();
    EXPECT_EQ(pixel({300, 600}), kBlack);
    late->update(0, 0, Image(100, 100, kRed));
    draw();
    EXPECT_EQ(pixel({300, 600}), kRed);
    EXPECT_EQ(pixel({260, 640}), kRed);
}

TEST_F(RendererTest, APictureKeepsWhatWasLearntOfItsBandsWhileOnlyOtherPartsOfItsSheetChange) {
    // A sheet of a shaded picture and of room that is drawn into, as texts are drawn into theirs.
    Texture* sheet = addPicture("shared.png", 256, 256, kTransparent);
    sheet->update(0, 0, Image(100, 100, kRed));
    const auto picture = makeRef<SpriteFrame>(sheet, Rect{0, 0, 100, 100});
    const Rect whole{0, 0, 100, 100};
    const PictureBand* learnt = picture->bands(whole).data();
    struct Case {
        Rect patch;
        bool relearnt;
    };
    // What filtering reads of it reaches one texel beyond its edges.
    for (const Case& change : {Case{{150, 150, 20, 20}, false}, Case{{101, 0, 8, 8}, false},
                               Case{{100, 50, 8, 8}, true}, Case{{10, 10, 4, 4}, true}}) {
        const std::uint32_t before = sheet->changes();
        sheet->update(static_cast<int>(change.patch.x), static_cast<int>(change.patch.y),
                      Image(static_cast<int>(change.patch.width), static_cast<int>(change.patch.height), kBlue));
        EXPECT_EQ(sheet->changedWithin(picture->texelsRead(whole), before), change.relearnt) << change.patch.x;
        EXPECT_FALSE(sheet->changedWithin(picture->texelsRead(whole), sheet->changes())) << change.patch.x;
        const PictureBand* now = picture->bands(whole).data();
        if (!change.relearnt) EXPECT_EQ(now, learnt) << change.patch.x;
        learnt = now;
    }
    // Past the overwrites that the texture keeps track of, it cannot tell, and the picture learns again.
    const std::uint32_t long_ago = sheet->changes();
    for (int i = 0; i < 40; ++i) sheet->update(200, 200, Image(4, 4, kGreen));
    EXPECT_TRUE(sheet->changedWithin(picture->texelsRead(whole), long_ago));
}

TEST_F(RendererTest, ASlantedSolidPolygonLeavesOutTheRectangleWithinItOfTheGroundBeneath) {
    // A filtered ground stretched behind everything and a large solid diamond written over it, as the city writes a
    // building's middle: drawn blended, the diamond hides nothing; written, the ground is left out of the upright
    // rectangle within it, and the picture is the same to the last bit.
    Texture* cornered = addPicture("cornered-large.png", 400, 200, kBlue);
    cornered->update(0, 0, Image(1, 1, Color4(0, 0, 0, 0)));
    auto* ground = addSprite("marked.png", {360, 640});
    ground->setScaleX(30);
    ground->setScaleY(50);
    auto* diamond = add<Diamond>();
    diamond->picture = cornered;
    diamond->setPosition({160, 540});
    std::array<Image, 2> shown;
    for (const BlendFunc blend : {kNormalBlend, kReplaceBlend}) {
        diamond->blend = blend;
        EXPECT_EQ(draw(), 2);
        const RenderStats& stats = director.renderer().stats();
        const Vec2 scale = director.renderer().pixelsPerPoint();
        const double area = scale.x * scale.y;
        if (blend == kNormalBlend) {
            EXPECT_NEAR(stats.writtenPixels, 600 * 1000 * area, 2);
            shown[0] = director.capture();
        } else {
            // Half the diamond's 40,000 points, less the room left along the rectangle's edges.
            EXPECT_NEAR(stats.writtenPixels, (600 * 1000 + 40000 - 20000) * area, 800 * area);
            shown[1] = director.capture();
        }
    }
    int changed = 0;
    for (int y = 0; y < shown[0].height(); ++y) {
        for (int x = 0; x < shown[0].width(); ++x) changed += shown[0].pixel(x, y) != shown[1].pixel(x, y);
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(pixel({360, 640}), kBlue);
    EXPECT_EQ(pixel({165, 640}), kBlue);
}

/// A ground that fills the screen, and solid diamonds of 128 by 80 points written over it, as a developed city writes
/// its buildings' middles.
struct CutGroundTest : RendererTest {
    static constexpr Size kDiamond{128, 80};
    const Size screen = Director::kDefaultDesignSize;
    Texture* cornered = addPicture("cornered-small.png", kDiamond.width, kDiamond.height, kBlue);

    CutGroundTest() {
        cornered->update(0, 0, Image(1, 1, Color4(0, 0, 0, 0)));
        auto* ground = addSprite("marked.png", {screen.width / 2, screen.height / 2});
        ground->setScaleX(screen.width / 20);
        ground->setScaleY(screen.height / 20);
    }

    Diamond* addDiamond(Vec2 position, float scale = 1) {
        auto* diamond = add<Diamond>();
        diamond->picture = cornered;
        diamond->blend = kReplaceBlend;
        diamond->setScale(scale);
        diamond->setPosition(position);
        return diamond;
    }

    /// In points, what the frame did not write of the ground and of `diamonds` of that scale.
    double hidden(int diamonds, float scale = 1) {
        const Vec2 pixels = director.renderer().pixelsPerPoint();
        return static_cast<double>(screen.width) * screen.height +
               diamonds * kDiamond.width * kDiamond.height / 2 * scale * scale -
               director.renderer().stats().writtenPixels / (pixels.x * pixels.y);
    }
};

TEST_F(CutGroundTest, EachSolidDiamondOfACrowdedGroundLeavesOutTheGroundWithinIt) {
    // Forty diamonds side by side: each leaves the ground out of the rectangle within it, about 63 by 39 points.
    constexpr int kAcross = 5, kDown = 8;
    for (int row = 0; row < kDown; ++row) {
        for (int column = 0; column < kAcross; ++column) addDiamond({40.f + 128 * column, 300.f + 80 * row});
    }
    EXPECT_EQ(draw(), 2);
    EXPECT_GT(hidden(kAcross * kDown), kAcross * kDown * 60 * 36);
    EXPECT_LT(hidden(kAcross * kDown), kAcross * kDown * 64 * 40);
    EXPECT_EQ(pixel({40 + 64, 300 + 40}), kBlue);
    EXPECT_EQ(pixel({40 + 2, 300 + 2}), kGreen);
}

TEST_F(CutGroundTest, WhatACutLeavesOfAPolygonReachesAcrossOneCellOfTheSurfacesGridAtMost) {
    // One diamond leaves the ground out of the rectangle within it. The ground is first split along a grid of the
    // surface, 384 pixels apart, and only the cell that holds the rectangle is cut into the four strips around it: a
    // strip above and one below it as wide as the screen would cost the rasteriser for each tile that they cross.
    // Pieces that meet along a whole edge join again: on a screen of two cells by four, the row of cells beneath, the
    // column beside, the strips below, left and right of the rectangle within its cell, and the strip above it with
    // the cells above that: six pieces.
    draw();
    const Vec2 pixels = director.renderer().pixelsPerPoint();
    ASSERT_EQ(pixels, Vec2(1, 1));
    // Large enough for its rectangle to be worth cutting out, and wholly within one cell.
    constexpr float kCell = 384, kScale = 1.5f;
    const Diamond* diamond = addDiamond({kCell + 40, kCell + 40}, kScale);
    EXPECT_EQ(draw(), 2);
    EXPECT_EQ(director.renderer().stats().triangles, 2 * 6 + 2);
    EXPECT_GT(hidden(1, kScale), 60 * 36 * kScale * kScale);
    EXPECT_LT(hidden(1, kScale), 64 * 40 * kScale * kScale);
    EXPECT_EQ(pixel(diamond->position() + Vec2{64, 40} * kScale), kBlue);
    EXPECT_EQ(pixel(diamond->position() + Vec2{2, 2}), kGreen);
}

TEST_F(RendererTest, ATextureUpdatedAfterUploadShowsTheChangeAndKnowsItsAlpha) {
    Texture* texture = addSprite("marked.png", {10, 10})->texture();
    draw();
    texture->update(10, 15, Image(50, 50));
    texture->update(0, 2, Image(5, 1, kBlue));
    add<ColorLayer>(kWhite)->setZOrder(-1);
    draw();
    EXPECT_EQ(pixel({15, 2}), kWhite);
    EXPECT_EQ(pixel({2, 17}), kBlue);
    EXPECT_EQ(pixel({15, 10}), kGreen);
    EXPECT_FALSE(texture->isOpaque());
    EXPECT_EQ(texture->alphaAt(12, 16), 0);
    EXPECT_EQ(texture->alphaAt(2, 2), 255);
    EXPECT_EQ(texture->alphaAt(15, 10), 255);
}

TEST_F(RendererTest, RendersOffScreenUprightWithAlpha) {
    needGraphics();
    auto* sprite = addSprite("marked.png", {10, 10});
    const Image image = renderToImage(*sprite, {30, 20});
    EXPECT_EQ(image.pixel(0, 0), Color4(kRed));
    EXPECT_EQ(image.pixel(0, 19), Color4(kGreen));
    EXPECT_EQ(image.pixel(25, 5), kTransparent);
    EXPECT_EQ(renderToImage(*sprite, {}).size(), Size());
    draw();
    EXPECT_EQ(pixel({5, 15}), kRed);
}

TEST_F(RendererTest, ShowAllLeavesBordersForTheStripsAndExactFitStretches) {
    add<ColorLayer>(kWhite, Size{2000, 2000});
    director.setFrameSize({560, 640});
    director.setBorderStrip(Border::Left, "marked.png", false);
    director.setBorderStrip(Border::Right, "marked.png", true);
    EXPECT_THAT(director.frameToDesign({100, 0}), IsNear({0, 1280}));
    draw();
    EXPECT_EQ(pixel({-190, 1200}), kRed);
    EXPECT_EQ(pixel({-4, 1200}), kGreen);
    EXPECT_EQ(pixel({2, 1200}), kWhite);
    EXPECT_EQ(pixel({724, 1200}), kGreen);
    EXPECT_EQ(pixel({910, 1200}), kRed);

    director.setDesignResolution({720, 1280}, ResolutionPolicy::ExactFit);
    EXPECT_THAT(director.frameToDesign({560, 640}), IsNear({720, 0}));
    EXPECT_EQ(draw(), 1);
}

TEST_F(RendererTest, ATurnedFrameShowsTheDesignAreaAQuarterTurnClockwiseAndTouchesFollow) {
    auto* corner = addSprite("marked.png", {0, 0});
    corner->setAnchorPoint({0, 0});
    director.setTurned(true);
    EXPECT_EQ(director.frameSize(), (Size{1280, 720}));
    EXPECT_EQ(director.designSize(), (Size{720, 1280})) << "nodes keep their upright points";
    // The design area's left edge runs along the frame's top, its lower left corner at the frame's top left.
    EXPECT_THAT(director.designToFrame({5, 15}), IsNear({15, 5}));
    EXPECT_THAT(director.frameToDesign({15, 5}), IsNear({5, 15}));
    EXPECT_THAT(director.frameToDesign({1280, 720}), IsNear({720, 1280}));
    draw();
    EXPECT_EQ(pixel({5, 15}), kRed);
    EXPECT_EQ(pixel({15, 5}), kGreen);

    director.setTurned(false);
    EXPECT_EQ(director.frameSize(), (Size{720, 1280}));
    EXPECT_THAT(director.designToFrame({5, 15}), IsNear({5, 1265}));
}

TEST_F(RendererTest, APictureLetsGoOfItsPixelsOnceDrawnAndStillKnowsItsAlpha) {
    addPicture("glass.png", 20, 20, {0, 0, 255, 40});
    // Clear, solid and between, within a byte of the kept alpha and across bytes.
    struct Dot {
        int x, y, alpha;
    };
    Image edges(7, 3);
    for (const Dot dot : {Dot{1, 0, 255}, Dot{2, 0, 1}, Dot{3, 0, 254}, Dot{4, 0, 255}, Dot{6, 2, 255}}) {
        edges.setPixel(dot.x, dot.y, Color4{0, 0, dot.alpha, dot.alpha});
    }
    Texture* patterned = director.textures().add("edges.png", edges);
    Sprite* opaque = addSprite("blue.png", {10, 10});
    Sprite* translucent = addSprite("glass.png", {40, 10});
    addSprite("edges.png", {70, 10});
    draw();
    EXPECT_TRUE(opaque->texture()->image().pixels().empty());
    EXPECT_TRUE(translucent->texture()->image().pixels().empty());
    EXPECT_TRUE(patterned->image().pixels().empty());
    EXPECT_EQ(opaque->alphaAt({5, 5}), 255);
    EXPECT_EQ(opaque->alphaAt({25, 5}), 0);
    EXPECT_EQ(translucent->alphaAt({5, 5}), 128) << "neither clear nor solid";
    const int row[] = {0, 255, 128, 128, 255, 0, 0};
    for (int x = 0; x < 7; ++x) EXPECT_EQ(patterned->alphaAt(x, 0), row[x]) << x;
    EXPECT_EQ(patterned->alphaAt(6, 2), 255);
    EXPECT_EQ(patterned->alphaAt(5, 2), 0);
    EXPECT_EQ(opaque->texture()->byteSize(), 20u * 20 * 4);
    draw();
    EXPECT_EQ(pixel({10, 10}), kBlue);
}

}  // namespace
