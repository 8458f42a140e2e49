/*
 * Checks how a packed flag id or a single setter turns into what a union flag draws: the frames,
 * trims, colours and places of its pieces, and the back, icon and shadow around them. Expected
 * values stand in tables, and one flag is taken through the rows in turn, so a row also shows that
 * nothing of the row before is left over. The helpers read the colours off the sprites and find a
 * picture among a node's children.
 */
#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "support/game/UiTest.h"
#include "ui/widgets/faces/FlagFace.h"
#include "ui/widgets/flags/UnionFlagNode.h"

using namespace engine;

namespace {

using UnionFlagTest = UiTest;

// Where the holder of the pieces stands in the 152 by 144 flag, by kind of layout. Both are
// centred across, 76 being half of 152; only the height differs.
constexpr Vec2 kTrianglesAt{76, 85};
constexpr Vec2 kQuadrantsAt{76, 70};

// Keeps the order of the pieces, so one array comparison shows which piece got which colour.
std::array<Color3, UnionFlagPieces::kPieces> pieceColors(const UnionFlagPieces& pieces) {
    std::array<Color3, UnionFlagPieces::kPieces> colors;
    for (int index = 0; index < UnionFlagPieces::kPieces; ++index) colors[index] = pieces.piece(index)->color();
    return colors;
}

Color3 palette(int index) {
    return UnionUtil::UNION_FLAG_COLORS[index];
}

}  // namespace

TEST_F(UnionFlagTest, AnIdGivesTheShapeThePieceColoursAndTheIcon) {
    // An id is read as decimal digits from the right: two each for the icon colour, the icon, the
    // second colour and the back colour, then the style. So 312050709 is style 3, back colour 12,
    // second colour 5, icon 7 and icon colour 9. Leading zeros vanish, which makes 25050000 style
    // 0 with back colour 25.
    struct Case {
        int flagId;
        Vec2 holderAt;
        std::array<Color3, 4> pieces;
        // A palette index, unlike the pieces above, which hold the colours themselves.
        int iconColor;
    };
    const Color3 c0 = palette(0), c5 = palette(5), c12 = palette(12), c19 = palette(19);
    const Case cases[] = {
        {0, kTrianglesAt, {c0, c0, c0, c0}, 0},
        {312050709, kQuadrantsAt, {c12, c5, c5, c12}, 9},
        {519194119, kQuadrantsAt, {c19, c19, c19, c19}, 19},
        // Colour 1 reads 25, outside the palette: its pieces take colour 0.
        {25050000, kTrianglesAt, {c0, c5, c0, c5}, 0},
        // Style 9 has no row: it looks like style 0.
        {912050000, kTrianglesAt, {c12, c5, c12, c5}, 0},
    };
    auto* flag = addWidget<UnionFlagNode>();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.flagId);
        flag->setFlagId(row.flagId);
        EXPECT_EQ(flag->pieces().holder()->position(), row.holderAt);
        EXPECT_EQ(pieceColors(flag->pieces()), row.pieces);
        EXPECT_EQ(flag->parts().iconColor, row.iconColor);
    }
}

TEST_F(UnionFlagTest, OneSetterKeepsTheOtherPartsAndRedrawsLeaveTheTrimAsItWas) {
    auto* flag = addWidget<UnionFlagNode>();
    EXPECT_EQ(flag->parts(), (UnionFlagParts{.style = 2, .backColor = 0, .secondColor = 1, .icon = 1, .iconColor = 1}));
    flag->setFlagId(312050709);
    // Only the icon colour moves, from 9 to 3; the other parts still come from the id.
    flag->setIconColor(3);
    EXPECT_EQ(flag->parts(),
              (UnionFlagParts{.style = 3, .backColor = 12, .secondColor = 5, .icon = 7, .iconColor = 3}));
    EXPECT_EQ(pieceColors(flag->pieces()), (std::array{palette(12), palette(5), palette(5), palette(12)}));

    Sprite* piece = flag->pieces().piece(0);
    const Size whole = piece->frame()->size();
    // Style 3 cuts one texel from each edge. If a redraw trimmed the rectangle left by the one
    // before, the piece would shrink by 2 each way per round, 40 by the end of the loop.
    for (int round = 0; round < 20; ++round) flag->setIcon(round % 42);
    EXPECT_EQ(piece->textureRect(), (Rect{1, 1, whole.width - 2, whole.height - 2}));
}

TEST_F(UnionFlagTest, APlaceScalesTheFlagToFitAndTheStyleAloneWaitsForItsFirstColours) {
    auto* place = addWidget<Layout>();
    // The width allows a scale of 76 / 152 = 0.5 and the height 100 / 144, about 0.69. The smaller
    // one has to win, or the flag would stick out at the sides.
    place->setSize({76, 100});
    UnionFlagNode* flag = UnionFlagNode::placeIn(*place);
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(flag->scale(), 0.5f);
    EXPECT_EQ(flag->parent(), place);

    auto* style = addWidget<UnionFlagStyle>();
    // Without a style there are no colours to show yet, so the piece is hidden. setStyle(4)
    // reveals it, with colours 0 and 1 as the starting pair.
    EXPECT_FALSE(style->pieces().piece(0)->isVisible());
    style->setStyle(4);
    EXPECT_TRUE(style->pieces().piece(0)->isVisible());
    EXPECT_EQ(style->pieces().holder()->position(), kQuadrantsAt);
    EXPECT_EQ(pieceColors(style->pieces()), (std::array{palette(0), palette(0), palette(1), palette(1)}));
}

namespace {

// Finds the direct child that shows the named picture, or gives null. Texture and rectangle are
// compared together because one texture can hold many pictures. A name that yields no frame
// matches nothing.
Sprite* pictureChild(Node& parent, std::string_view picture) {
    for (const Ref<Node>& child : parent.children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.get());
        const Ref<SpriteFrame> wanted = Director::get().spriteFrames().picture(picture);
        if (sprite && wanted && sprite->texture() == wanted->texture() && sprite->frame()->rect() == wanted->rect()) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(UnionFlagTest, TheBackTheIconAndTheShadowLieInTheirPlacesAroundTheCentre) {
    auto* flag = addWidget<UnionFlagNode>();
    EXPECT_EQ(flag->contentSize(), (Size{152, 144}));
    EXPECT_EQ(flag->anchorPoint(), (Vec2{0, 0}));
    // The z orders checked in this test run back 0, pieces 1, icon 2, shadow 3, so the shadow lies
    // over all the rest.
    EXPECT_EQ(flag->pieces().holder()->zOrder(), 1);
    EXPECT_EQ(flag->pieces().holder()->anchorPoint(), (Vec2{0.5f, 0.5f}));

    Sprite* back = pictureChild(*flag, "KarthaneUI/union_ui/union_ui_flag_back.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->zOrder(), 0);
    EXPECT_EQ(back->position(), (Vec2{76, 72}));
    Sprite* shadow = pictureChild(*flag, "KarthaneUI/union_ui/union_ui_flag_shadow.png");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->zOrder(), 3);
    // Four units below the back, which sits at the exact centre, (76, 72).
    EXPECT_EQ(shadow->position(), (Vec2{76, 68}));
    EXPECT_EQ(shadow->opacity(), 100);

    ASSERT_NE(flag->icon(), nullptr);
    EXPECT_EQ(flag->icon()->zOrder(), 2);
    EXPECT_EQ(flag->icon()->position(), (Vec2{31, 32}));
    EXPECT_EQ(flag->icon()->contentSize(), (Size{90, 100}));
}

TEST_F(UnionFlagTest, EachLayoutPlacesTrimsAndStacksItsFourPieces) {
    struct Piece {
        Vec2 at;
        int z;
        Vec2 anchor;
        Rect trim;  // added to the frame's own rectangle: x, y, width, height
    };
    struct Case {
        int style;
        std::string frames;
        std::array<Piece, 4> pieces;
    };
    // The anchors tell which way a piece spreads from the meeting point. In style 3 they are
    // corners: piece 0, anchored at its lower right, fills the upper left quarter. In style 1 they
    // are edge middles: piece 0, anchored at the middle of its right edge, points left.
    const Case cases[] = {
        {3,
         "union_ui_flag_0_{}.png",
         {Piece{{1, -1}, 0, {1, 0}, {1, 1, -2, -2}}, Piece{{0, -1}, 1, {0, 0}, {1, 1, -2, -2}},
          Piece{{0, 0}, 2, {0, 1}, {1, 1, -2, -2}}, Piece{{1, 0}, 0, {1, 1}, {1, 1, -2, -2}}}},
        {1,
         "union_ui_flag_1_{}.png",
         {Piece{{0, 0}, 1, {1, 0.5f}, {0, 0, -1, 0}}, Piece{{0, -2}, 1, {0.5f, 0}, {0, 1, 0, -1}},
          Piece{{0, 0}, 1, {0, 0.5f}, {1, 0, -1, 0}}, Piece{{0, 2}, 0, {0.5f, 1}, {0, 0, 0, -1}}}},
    };
    auto* flag = addWidget<UnionFlagNode>();
    for (const Case& row : cases) {
        flag->setStyle(row.style);
        for (int index = 0; index < UnionFlagPieces::kPieces; ++index) {
            SCOPED_TRACE(fmt::format("style {} piece {}", row.style, index));
            Sprite* piece = flag->pieces().piece(index);
            const Piece& want = row.pieces[index];
            // The name pattern comes from the table at run time, so it needs fmt::runtime; fmt
            // checks plain format strings while compiling.
            EXPECT_EQ(piece->frame(),
                      Director::get().spriteFrames().frame(fmt::format(fmt::runtime(row.frames), index)));
            EXPECT_EQ(piece->position(), want.at);
            EXPECT_EQ(piece->zOrder(), want.z);
            EXPECT_EQ(piece->anchorPoint(), want.anchor);
            const Size whole = piece->frame()->size();
            // For a frame of 100 by 80, the trim {1, 1, -2, -2} has to give the rectangle {1, 1,
            // 98, 78}.
            EXPECT_EQ(piece->textureRect(),
                      (Rect{want.trim.x, want.trim.y, whole.width + want.trim.width, whole.height + want.trim.height}));
        }
    }
}
