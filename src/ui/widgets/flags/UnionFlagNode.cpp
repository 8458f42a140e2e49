/*
 * Draws a flag from its parts: four tinted pieces of ground, an icon, a back and a shadow. init
 * builds the sprites once, and show then only changes their frames, places and colours, so it must
 * not run before init has built them. The setters of UnionFlagNode pass through show, which keeps
 * parts_ in step with the picture. UnionFlagStyle reuses the same pieces without icon, back or
 * shadow.
 */
#include "ui/widgets/flags/UnionFlagNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/faces/FlagFace.h"

using namespace engine;

namespace {

constexpr std::string_view kSheet = "Images/union_flag.plist";
constexpr auto kBack = "KarthaneUI/union_ui/union_ui_flag_back.png";
constexpr auto kShadow = "KarthaneUI/union_ui/union_ui_flag_shadow.png";
constexpr Size kIconSize{90, 100};
constexpr int kShadowOpacity = 100;
// Depth from back to front. The shadow lies over the ground and the icon, and the order in which
// init adds the layers does not matter.
enum Z { kBackZ = 0, kPiecesZ = 1, kIconZ = 2, kShadowZ = 3 };
/// A new flag, until its owner sets one.
constexpr UnionFlagParts kFirstFlag{.style = 2, .backColor = 0, .secondColor = 1, .icon = 1, .iconColor = 1};

/// How one shape lays its pieces out: where their holder sits in the flag, and each piece's place, depth and the trim
/// of its picture (added to the frame's x, y, width and height) that keeps neighbours from showing seams.
struct ShapeLayout {
    Vec2 holderAt;
    std::string_view frames;
    std::array<Vec2, UnionFlagPieces::kPieces> at;
    std::array<int, UnionFlagPieces::kPieces> z;
    std::array<Rect, UnionFlagPieces::kPieces> trim;
};

// Each piece loses one pixel on a single side: a width of -1 alone trims the far edge, while x + 1
// with width - 1 trims the near one.
constexpr ShapeLayout kTriangles{{76, 85},
                                 "union_ui_flag_1_{}.png",
                                 {{{0, 0}, {0, -2}, {0, 0}, {0, 2}}},
                                 {1, 1, 1, 0},
                                 {{{0, 0, -1, 0}, {0, 1, 0, -1}, {1, 0, -1, 0}, {0, 0, 0, -1}}}};
// Each piece loses one pixel on all four sides: a 50 by 40 frame at (10, 20) becomes 48 by 38 at
// (11, 21).
constexpr ShapeLayout kQuadrants{{76, 70},
                                 "union_ui_flag_0_{}.png",
                                 {{{1, -1}, {0, -1}, {0, 0}, {1, 0}}},
                                 {0, 1, 2, 0},
                                 {{{1, 1, -2, -2}, {1, 1, -2, -2}, {1, 1, -2, -2}, {1, 1, -2, -2}}}};
// The shape number from the style table, not the digit in the frame names: shape 1 uses the frames
// that begin with union_ui_flag_0_. Other shapes are drawn as triangles.
constexpr int kQuadrantShape = 1;

void loadSheet() {
    SpriteFrameCache& frames = Director::get().spriteFrames();
    if (!frames.isSheetLoaded(kSheet)) frames.loadSheet(kSheet);
}

Sprite* addImage(Node& parent, std::string_view path, Vec2 at, int z) {
    auto* sprite = create<Sprite>(path);
    sprite->setPosition(at);
    parent.addChild(sprite, z);
    return sprite;
}

}  // namespace

void UnionFlagPieces::build(Node& parent, int z) {
    // The pieces take their frames from this sheet by name, so it has to be loaded before the
    // first show.
    loadSheet();
    holder_ = create<Node>();
    holder_->setAnchorPoint({0.5f, 0.5f});
    parent.addChild(holder_, z);
    for (auto& piece : pieces_) {
        piece = create<Sprite>();
        holder_->addChild(piece);
    }
}

void UnionFlagPieces::show(const UnionFlagParts& parts) {
    const int shape = parts.shape();
    const ShapeLayout& layout = shape == kQuadrantShape ? kQuadrants : kTriangles;
    holder_->setPosition(layout.holderAt);
    for (int index = 0; index < kPieces; ++index) {
        Sprite* piece = pieces_[index];
        // A frame sets the whole picture again, so the trim never builds up over redraws.
        piece->setFrameName(fmt::format(fmt::runtime(layout.frames), index));
        // Read after the new frame is set, as the trim is relative to that frame's place in the
        // sheet.
        const Rect whole = piece->textureRect();
        const Rect& trim = layout.trim[index];
        piece->setTextureRect(
            {whole.x + trim.x, whole.y + trim.y, whole.width + trim.width, whole.height + trim.height});
        piece->setPosition(layout.at[index]);
        piece->setZOrder(layout.z[index]);
        // The table holds four anchors for each shape in a row: shape 1, piece 2 reads entry 1 * 4
        // + 2 = 6.
        piece->setAnchorPoint(UnionUtil::UNION_FLAG_STYLE_ANCHARS[shape * kPieces + index]);
        // Pieces count from 0 here but parts from 1, hence index + 1.
        piece->setColor(
            UnionUtil::getUnionFlagColor(parts.takesSecondColor(index + 1) ? parts.secondColor : parts.backColor));
    }
}

bool UnionFlagNode::init() {
    if (!Layout::init()) return false;
    setAnchorPoint({0, 0});
    setSize(kSize);
    const Vec2 centre{kSize.width / 2, kSize.height / 2};
    pieces_.build(*this, kPiecesZ);
    addImage(*this, kBack, centre, kBackZ);
    icon_ = create<FlagFace>();
    icon_->setFaceSize(kIconSize);
    // The centre is (76, 72), so this gives (31, 32). Taking off 40 rather than half of the icon's
    // height sets it 10 higher than the middle.
    icon_->setPosition({centre.x - kIconSize.width / 2, centre.y - 40});
    addChild(icon_, kIconZ);
    addImage(*this, kShadow, {centre.x, centre.y - 4}, kShadowZ)->setOpacity(kShadowOpacity);
    // Comes last, because show uses both the pieces and the icon.
    show(kFirstFlag);
    return true;
}

void UnionFlagNode::setColor(int color1, int color2, int style, int icon, int iconColor) {
    show({.style = style, .backColor = color1, .secondColor = color2, .icon = icon, .iconColor = iconColor});
}

void UnionFlagNode::show(const UnionFlagParts& parts) {
    parts_ = parts;
    pieces_.show(parts_);
    icon_->refresh(parts_.icon);
    icon_->refreshColor(parts_.iconColor);
}

void UnionFlagNode::setStyle(int style) {
    // Works on a copy with one part changed, so that the other parts survive the redraw. The
    // setters below do the same.
    UnionFlagParts parts = parts_;
    parts.style = style;
    show(parts);
}

void UnionFlagNode::setFlagColor(int color1, int color2) {
    UnionFlagParts parts = parts_;
    parts.backColor = color1;
    parts.secondColor = color2;
    show(parts);
}

void UnionFlagNode::setIcon(int icon) {
    UnionFlagParts parts = parts_;
    parts.icon = icon;
    show(parts);
}

void UnionFlagNode::setIconColor(int iconColor) {
    UnionFlagParts parts = parts_;
    parts.iconColor = iconColor;
    show(parts);
}

UnionFlagNode* UnionFlagNode::placeIn(Widget& place, int z) {
    auto* flag = create<UnionFlagNode>();
    if (!flag) return nullptr;
    const Size room = place.size();
    // A room without height is fitted by its width alone. Otherwise the tighter side decides: 76
    // by 144 gives min(0.5, 1) = 0.5.
    const float scale =
        room.height > 0 ? std::min(room.width / kSize.width, room.height / kSize.height) : room.width / kSize.width;
    flag->setScale(scale);
    // The anchor is the lower left corner, so half of the spare room goes before the flag: at
    // scale 0.5 in 76 by 144, that is (0, 36).
    flag->setPosition({(room.width - kSize.width * scale) / 2, (room.height - kSize.height * scale) / 2});
    place.addNode(flag, z);
    return flag;
}

bool UnionFlagStyle::init() {
    if (!Node::init()) return false;
    setContentSize(UnionFlagNode::kSize);
    pieces_.build(*this, 0);
    // The pieces have no frames yet, so they stay hidden until setStyle or setColor draws them.
    for (int index = 0; index < UnionFlagPieces::kPieces; ++index) pieces_.piece(index)->setVisible(false);
    return true;
}

void UnionFlagStyle::setStyle(int style) {
    parts_.style = style;
    // Passing the present colours back redraws the pieces in the new style.
    setColor(parts_.backColor, parts_.secondColor);
}

void UnionFlagStyle::setColor(int color1, int color2) {
    parts_.backColor = color1;
    parts_.secondColor = color2;
    pieces_.show(parts_);
    for (int index = 0; index < UnionFlagPieces::kPieces; ++index) pieces_.piece(index)->setVisible(true);
}
