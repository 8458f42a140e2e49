/*
 * Lays the city wall and its scaffolding as many sprites on one node and replaces them only when
 * the layout changes. A level picks a layout, the layout picks a constant table of frames and
 * places, and lay turns each entry into a child of the wall's node. trueLayout_ and
 * scaffoldingLayout_ record what is laid, so repeated calls cost nothing. The scaffolding's sprite
 * sheet is loaded before its parts are laid and unloaded when they are cleared or this object
 * goes.
 */
#include "features/city/windows/WallParts.h"

#include <array>

#include "app/assets/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "features/city/ground/IsometrySprite.h"
#include "ui/widgets/Tweens.h"

using namespace engine;

namespace {

/// From this level on the wall is the heavy one.
constexpr int kHeavyLevel = 5;
// The scaffolding's higher order draws it over the wall, whichever of the two was laid first.
constexpr int kTrueWallZ = 0;
constexpr int kScaffoldingZ = 1;

// Places are in pixels of the wall's art, and placeOf converts them. The repeated pieces of the
// first run step 30 along x and 15 down in y, so a piece added there has to keep that step to meet
// its neighbours.
constexpr WallParts::Part kLightWall[] = {
    {"inbuilding_wall1_door.png", {0, 375}},   {"inbuilding_wall1_q1.png", {402, 364}},
    {"inbuilding_wall1_q1.png", {432, 349}},   {"inbuilding_wall1_q1.png", {462, 334}},
    {"inbuilding_wall1_q1.png", {492, 319}},   {"inbuilding_wall1_q1.png", {522, 304}},
    {"inbuilding_wall1_q1.png", {552, 289}},   {"inbuilding_wall1_q1.png", {582, 274}},
    {"inbuilding_wall1_q1.png", {612, 259}},   {"inbuilding_wall1_d1.png", {642, 197}},
    {"inbuilding_wall1_hole.png", {751, 130}}, {"inbuilding_wall1_d2.png", {899, 71}},
    {"inbuilding_wall1_q2.png", {1069, 79}},   {"inbuilding_wall1_q2.png", {1152, 79}},
    {"inbuilding_wall1_q2.png", {1232, 79}},   {"inbuilding_wall1_d3.png", {1307, 73}},
    {"inbuilding_wall1_q3.png", {1459, 123}},  {"inbuilding_wall1_d4.png", {1539, 163}},
    {"inbuilding_wall1_q2.png", {1699, 200}},  {"inbuilding_wall1_q2.png", {1774, 200}},
    {"inbuilding_wall1_q2.png", {1832, 200}},  {"inbuilding_wall1_d3.png", {1896, 194}},
};

// The first run steps 31 along x here, and 15 or 16 down in y, so places cannot be carried over
// from the light wall.
constexpr WallParts::Part kHeavyWall[] = {
    {"inbuilding_wall2_door.png", {0, 355}},  {"inbuilding_wall2_q1.png", {410, 355}},
    {"inbuilding_wall2_q1.png", {441, 339}},  {"inbuilding_wall2_q1.png", {472, 324}},
    {"inbuilding_wall2_q1.png", {503, 309}},  {"inbuilding_wall2_q1.png", {534, 294}},
    {"inbuilding_wall2_q1.png", {565, 279}},  {"inbuilding_wall2_q1.png", {596, 264}},
    {"inbuilding_wall2_d1.png", {627, 188}},  {"inbuilding_wall2_hole.png", {779, 135}},
    {"inbuilding_wall2_q1.png", {882, 121}},  {"inbuilding_wall2_d2.png", {913, 64}},
    {"inbuilding_wall2_q2.png", {1082, 70}},  {"inbuilding_wall2_q2.png", {1157, 70}},
    {"inbuilding_wall2_q2.png", {1232, 70}},  {"inbuilding_wall2_d3.png", {1307, 66}},
    {"inbuilding_wall2_q3.png", {1459, 120}}, {"inbuilding_wall2_q3.png", {1493, 136}},
    {"inbuilding_wall2_q3.png", {1516, 147}}, {"inbuilding_wall2_d4.png", {1539, 159}},
    {"inbuilding_wall2_q2.png", {1699, 195}}, {"inbuilding_wall2_q2.png", {1774, 195}},
    {"inbuilding_wall2_q2.png", {1829, 195}}, {"inbuilding_wall2_d3.png", {1896, 192}},
};

// Adjacent string literals are joined at compile time: VT_SCAFFOLD("4") becomes
// "inbuilding_wall_construct_4.png". The argument must therefore be a literal, and the tables can
// stay constexpr.
#define VT_SCAFFOLD(name) "inbuilding_wall_construct_" name ".png"
/// Both walls stand in the same scaffolding but for three parts, the third and the last two.
constexpr std::array<WallParts::Part, 24> scaffoldingWith(WallParts::Part third, WallParts::Part lastButOne,
                                                          WallParts::Part last) {
    // clang-format off
    return {{
        {VT_SCAFFOLD("1"), {0, 524}},     {VT_SCAFFOLD("2"), {133, 557}},   third,
        {VT_SCAFFOLD("4"), {245, 410}},   {VT_SCAFFOLD("5"), {361, 447}},   {VT_SCAFFOLD("5"), {482, 412}},
        {VT_SCAFFOLD("5"), {539, 380}},   {VT_SCAFFOLD("5"), {766, 265}},   {VT_SCAFFOLD("6"), {283, 345}},
        {VT_SCAFFOLD("7"), {431, 324}},   {VT_SCAFFOLD("7"), {469, 305}},   {VT_SCAFFOLD("7"), {508, 286}},
        {VT_SCAFFOLD("8"), {603, 202}},   {VT_SCAFFOLD("7"), {710, 176}},   {VT_SCAFFOLD("7"), {749, 157}},
        {VT_SCAFFOLD("8"), {894, 54}},    {VT_SCAFFOLD("10"), {989, 60}},   {VT_SCAFFOLD("11"), {1211, 59}},
        {VT_SCAFFOLD("12"), {1325, 61}},  {VT_SCAFFOLD("13"), {1565, 179}}, {VT_SCAFFOLD("11"), {1762, 178}},
        {VT_SCAFFOLD("15"), {1894, 179}}, lastButOne,                       last,
    }};
    // clang-format on
}

// Both results are constants with static storage, so the spans that scaffolding() returns remain
// valid for as long as the program runs.
constexpr auto kLightScaffolding =
    scaffoldingWith({VT_SCAFFOLD("a"), {294, 592}}, {VT_SCAFFOLD("9"), {1001, 211}}, {VT_SCAFFOLD("9"), {1624, 332}});
constexpr auto kHeavyScaffolding =
    scaffoldingWith({VT_SCAFFOLD("3"), {176, 647}}, {VT_SCAFFOLD("14"), {1001, 238}}, {VT_SCAFFOLD("14"), {1621, 364}});
#undef VT_SCAFFOLD

// These are in the same art pixels as the parts and are handed out unconverted.
constexpr std::array<Vec2, 13> kSmokeCorners{{{0, 486},
                                              {135, 482},
                                              {0, 341},
                                              {199, 452},
                                              {249, 359},
                                              {623, 43},
                                              {623, 158},
                                              {871, 42},
                                              {847, 159},
                                              {1032, 131},
                                              {1031, 243},
                                              {1300, 266},
                                              {1300, 160}}};

constexpr float kFlareWait = 0.25f;
constexpr float kFlareUp = 0.15f;
constexpr float kFlareDown = 0.75f;
constexpr float kFlareBrightness = 2;

}  // namespace

WallParts::~WallParts() {
    // A layout of None means that the sheet was never loaded or that clearWallConstruct has
    // already unloaded it.
    if (scaffoldingLayout_ != Layout::None) unloadConstructImage();
}

WallParts::Layout WallParts::layoutOfLevel(int level) {
    // Level 4 is still light and level 5 is heavy. The answer is never None, so any level, even 0,
    // has a standing wall.
    return level >= kHeavyLevel ? Layout::Heavy : Layout::Light;
}

std::span<const WallParts::Part> WallParts::trueWall(Layout layout) {
    // An empty span makes lay add nothing, so None works as an ordinary layout for taking parts
    // away.
    if (layout == Layout::None) return {};
    return layout == Layout::Heavy ? std::span<const Part>(kHeavyWall) : std::span<const Part>(kLightWall);
}

std::span<const WallParts::Part> WallParts::scaffolding(Layout layout) {
    if (layout == Layout::None) return {};
    return layout == Layout::Heavy ? std::span<const Part>(kHeavyScaffolding)
                                   : std::span<const Part>(kLightScaffolding);
}

std::span<const Vec2> WallParts::smokeCorners() {
    return kSmokeCorners;
}

Vec2 WallParts::placeOf(Vec2 at) {
    // A part at {1232, 79} lands at about x = -650 + 782.03 = 132.03 and y = -242 + 50.15 =
    // -191.85.
    return kOrigin + Vec2{at.x * kPartScale, at.y * kPartScale};
}

void WallParts::showNormal(int level) {
    initTrueWall(layoutOfLevel(level));
    clearWallConstruct();
}

void WallParts::showWork(int level) {
    // Going from level 2 to 3 keeps the light layout and relays nothing; going from 4 to 5
    // replaces both the wall and the scaffolding.
    initTrueWall(layoutOfLevel(level));
    initScaffolding(layoutOfLevel(level));
}

bool WallParts::initTrueWall(Layout layout) {
    if (layout == trueLayout_) return false;
    trueLayout_ = layout;
    clear(trueParts_);
    lay(trueWall(layout), kTrueWallZ, kStandingPartScale, trueParts_);
    return true;
}

bool WallParts::initScaffolding(Layout layout) {
    if (layout == scaffoldingLayout_) return false;
    scaffoldingLayout_ = layout;
    clear(scaffoldingParts_);
    // The sheet has to be in the cache before lay runs, because the sprites are looked up by frame
    // name.
    if (layout != Layout::None) Director::get().spriteFrames().loadSheet(kScaffoldingSheet);
    lay(scaffolding(layout), kScaffoldingZ, kPartScale, scaffoldingParts_);
    return true;
}

void WallParts::clearWallConstruct() {
    clear(scaffoldingParts_);
    // Without this reset the next showWork for the same layout would take the scaffolding as
    // already laid and return early.
    scaffoldingLayout_ = Layout::None;
    unloadConstructImage();
}

void WallParts::lay(std::span<const Part> parts, int z, float scale, std::vector<Ref<Node>>& into) {
    for (const Part& part : parts) {
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(part.frame);
        // A frame that is not found gives an empty sprite, so the list still has one entry for
        // each entry of the table.
        if (!sprite) sprite = engine::create<IsometrySprite>();
        // The tables give the corner of each frame, not its centre.
        sprite->setAnchorPoint({0, 0});
        // Only the size depends on the kind of part: about 0.885 for the standing wall and 0.635
        // for the scaffolding. The position goes through placeOf with the same scale for both.
        sprite->setScale(scale);
        sprite->setPosition(placeOf(part.at));
        wall_.addChild(sprite, z);
        into.emplace_back(sprite);
    }
}

void WallParts::clear(std::vector<Ref<Node>>& parts) {
    // The parts must leave the node before the references are dropped, or the node would go on
    // drawing them.
    for (const Ref<Node>& part : parts) part->removeFromParent();
    parts.clear();
}

void WallParts::unloadConstructImage() {
    // The parts that were laid keep their frames; the cache lets the picture go with them.
    ResourceManager::getInstance().unloadResource({PlistImageRes(std::string(kScaffoldingSheet))});
}

// Tints the parts that are laid now. The colour is not kept, so parts laid by a later change of
// layout do not have it.
void WallParts::setColor(Color3 color) {
    for (auto* parts : {&trueParts_, &scaffoldingParts_}) {
        for (const Ref<Node>& part : *parts) part->setColor(color);
    }
}

void WallParts::runUpgradeEffect() {
    for (const Ref<Node>& part : trueParts_) {
        // Stopping the old run and going back to brightness 1 lets a second call in the middle of
        // a flare start cleanly. It also ends any other action on the part.
        part->stopAllActions();
        part->setBrightness(1);
        // Each part waits 0.25 s, brightens from 1 to 2 in 0.15 s, holds for 0.25 s and fades back
        // in 0.75 s, which makes 1.4 s in all.
        part->runAction(
            sequence(delay(kFlareWait), engine::create<ChangeBrightnessAction>(kFlareUp, 1.f, kFlareBrightness),
                     delay(kFlareWait), engine::create<ChangeBrightnessAction>(kFlareDown, kFlareBrightness, 1.f)));
    }
}
