/*
 * Draws a flag as four tinted back sprites and an icon, all from one sprite sheet. `init` makes
 * the sprites once, and `prepareShow` splits the id into parts and has `refreshView` restyle the
 * same sprites, so `init` must have succeeded first. `setFlagId` goes the same way with the last
 * waving state.
 */
#include "ui/widgets/world/WorldUnionFlag.h"

#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr int kRectangle = 1;
constexpr int kWaveFrames = 8;
constexpr float kWaveDelay = 1.0f / 12;
constexpr Vec2 kIconAt{29, 21};
constexpr std::array<Vec2, WorldUnionFlag::kBackParts> kRectangleOffsets{{{0, 0}, {-1, 0}, {-1, 1}, {0, 1}}};
constexpr std::array<Vec2, WorldUnionFlag::kBackParts> kTriangleOffsets{{{0, 0}, {0, -1}, {0, 0}, {0, 1}}};
constexpr int kWaveTag = 1;
constexpr std::string_view kSheet = "Images/world_union_flag.plist";

std::string backFrames(int shape, int part) {
    // The doubled braces leave a `{}` for the frame number: rectangle and part 2 give
    // "world_union_flag_back_rectangle_2_{}.png". A shape other than `kRectangle` counts as the
    // triangle.
    return fmt::format("world_union_flag_back_{}_{}_{{}}.png", shape == kRectangle ? "rectangle" : "triangle", part);
}

}  // namespace

WorldUnionFlag::WorldUnionFlag() : BatchNode("Images/world_union_flag.png") {}

bool WorldUnionFlag::init() {
    if (!BatchNode::init()) return false;
    // Alliance screens show the flag away from the world map, which loads the sheet for its own.
    SpriteFrameCache& frames = Director::get().spriteFrames();
    // Has to come before the sprites below, which take their frames from the sheet by name.
    if (!frames.isSheetLoaded(kSheet)) frames.loadSheet(kSheet);
    for (int part = 1; part <= kBackParts; ++part) {
        auto* back = create<Sprite>();
        back->setFrameName(fmt::format("world_union_flag_back_rectangle_{}_0.png", part));
        back->setAnchorPoint({0, 0});
        addChild(back);
        // Parts count from 1 as in the frame names, the array from 0.
        backs_[part - 1] = back;
    }
    icon_ = create<Sprite>();
    icon_->setFrameName("world_union_flag_icon_1.png");
    icon_->setPosition(kIconAt);
    addChild(icon_);
    return true;
}

void WorldUnionFlag::prepareShow(int flagId, bool waving) {
    parts_ = UnionFlagParts::of(flagId);
    waving_ = waving;
    refreshView();
}

void WorldUnionFlag::refreshView() {
    const int shape = parts_.shape();
    const auto& offsets = shape == kRectangle ? kRectangleOffsets : kTriangleOffsets;
    for (int part = 1; part <= kBackParts; ++part) {
        Sprite* back = backs_[part - 1];
        const std::string pattern = backFrames(shape, part);
        // The wave repeats for ever, so an old one must be stopped; otherwise it would go on
        // changing the frames of a still flag or run against the new wave.
        back->stopActionByTag(kWaveTag);
        // Frame 0 is what a still flag keeps. The pattern is built at run time, hence
        // `fmt::runtime`.
        back->setFrameName(fmt::format(fmt::runtime(pattern), 0));
        back->setPosition(offsets[part - 1]);
        if (waving_) {
            // Eight frames at a twelfth of a second make a wave of two thirds of a second.
            Animation wave = GraphicsUtil::createAnimation({pattern, kWaveFrames, 0}, kWaveDelay);
            back->runAction(repeatForever(animate(std::move(wave))), kWaveTag);
        }
        back->setColor(
            UnionUtil::getUnionFlagColor(parts_.takesSecondColor(part) ? parts_.secondColor : parts_.backColor));
    }
    const std::string icon = fmt::format("world_union_flag_icon_{}.png", parts_.icon);
    // An icon number without a frame leaves the former icon in place, though it still takes the
    // new colour.
    if (Director::get().spriteFrames().hasFrame(icon)) icon_->setFrameName(icon);
    icon_->setColor(UnionUtil::getUnionFlagColor(parts_.iconColor));
}
