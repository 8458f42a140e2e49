#include "data/UnionUtil.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Layout.h"
#include "support/game/UiTest.h"
#include "ui/widgets/flags/UnionFlagNode.h"

using namespace engine;

namespace {

using UnionFlagTest = UiTest;

constexpr Vec2 kTrianglesAt{76, 85};
constexpr Vec2 kQuadrantsAt{76, 70};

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
    struct Case {
        int flagId;
        Vec2 holderAt;
        std::array<Color3, 4> pieces;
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
    flag->setIconColor(3);
    EXPECT_EQ(flag->parts(),
              (UnionFlagParts{.style = 3, .backColor = 12, .secondColor = 5, .icon = 7, .iconColor = 3}));
    EXPECT_EQ(pieceColors(flag->pieces()), (std::array{palette(12), palette(5), palette(5), palette(12)}));

    Sprite* piece = flag->pieces().piece(0);
    const Size whole = piece->frame()->size();
    for (int round = 0; round < 20; ++round) flag->setIcon(round % 42);
    EXPECT_EQ(piece->textureRect(), (Rect{1, 1, whole.width - 2, whole.height - 2}));
}

TEST_F(UnionFlagTest, APlaceScalesTheFlagToFitAndTheStyleAloneWaitsForItsFirstColours) {
    auto* place = addWidget<Layout>();
    place->setSize({76, 100});
    UnionFlagNode* flag = UnionFlagNode::placeIn(*place);
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(flag->scale(), 0.5f);
    EXPECT_EQ(flag->parent(), place);

    auto* style = addWidget<UnionFlagStyle>();
    EXPECT_FALSE(style->pieces().piece(0)->isVisible());
    style->setStyle(4);
    EXPECT_TRUE(style->pieces().piece(0)->isVisible());
    EXPECT_EQ(style->pieces().holder()->position(), kQuadrantsAt);
    EXPECT_EQ(pieceColors(style->pieces()), (std::array{palette(0), palette(0), palette(1), palette(1)}));
}
