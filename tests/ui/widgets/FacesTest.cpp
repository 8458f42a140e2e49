/*
 * Shows portraits, buildings, avatars, flags and hero stars in their face widgets and checks the
 * chosen picture, its place and its life in the texture cache. Most tests refresh a single face
 * several times, since what matters is that the new state fully replaces the old one. For
 * buildings, the size has to be set before refresh, because the picture is chosen by comparing the
 * two.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ImageView.h"
#include "support/game/UiTest.h"
#include "ui/BuildingFrames.h"
#include "ui/widgets/faces/BuildingFace.h"
#include "ui/widgets/faces/FlagFace.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/faces/UserFace.h"

using namespace engine;
using testing::EndsWith;

namespace {

using FacesTest = UiTest;

TEST_F(FacesTest, APortraitStaysCachedOnlyWhileItIsShown) {
    const char* first = "Images/heroface/1.jpg";
    const char* second = "Images/heroface/2.jpg";
    auto* face = addWidget<FaceBase>();
    face->setFace(first);
    // A picture that cannot be found changes nothing: the first one stays on the face and in the
    // cache.
    face->setFace("Images/heroface/absent.jpg");
    EXPECT_EQ(face->find<ImageView>("img_face")->pictureName(), first);
    EXPECT_TRUE(director.textures().find(first));

    face->setFace(second);
    // The replaced portrait leaves the cache as soon as the next is shown, and the last one goes
    // when the face leaves its parent.
    EXPECT_FALSE(director.textures().find(first));
    EXPECT_TRUE(director.textures().find(second));
    face->removeFromParent();
    EXPECT_FALSE(director.textures().find(second));
}

TEST_F(FacesTest, AFaceLargerThanTheCitysBuildingShowsItsFullSizePicture) {
    // A 272 by 272 face is larger than the house's city frame and takes the picture from the
    // folder, while a 160 by 150 face makes do with the frame, whose name has no folder.
    const struct {
        Size size;
        BuildingKind kind;
        const char* picture;
    } cases[] = {
        {{272, 272}, BuildingKind::House, "Images/building_faces/inbuilding_house.png"},
        {{160, 150}, BuildingKind::House, "inbuilding_house.png"},
        // The castle's frame is larger than a window shows it; the outer city's are drawn at their full size.
        {{272, 272}, BuildingKind::Government, "inbuilding_goverment.png"},
        {{272, 272}, BuildingKind::Farmland, "outbuilding_farmland.png"},
        // Only windows show the wall's gate, at any size.
        {{160, 150}, BuildingKind::Wall, "Images/building_faces/inbuilding_wall_icon.png"},
    };
    for (const auto& row : cases) {
        auto* face = addWidget<BuildingFace>();
        face->setFaceSize(row.size);
        face->refresh(row.kind, 1);
        // The picture must stay the face's first child and be an ImageView, as the cast is not
        // checked.
        EXPECT_EQ(static_cast<const ImageView&>(*face->children().front()).pictureName(), row.picture);
        face->removeFromParent();
        // A picture of its own goes with the window; the city keeps its frames.
        EXPECT_EQ(director.textures().find(row.picture), nullptr) << row.picture;
    }
}

TEST_F(FacesTest, NothingOfABuildingReachesOutOfItsFace) {
    constexpr std::string_view kFullPictures = "Images/building_faces/";
    for (const Size size : {Size{272, 272}, Size{176, 156}, Size{160, 150}}) {
        auto* face = addWidget<BuildingFace>();
        face->setFaceSize(size);
        // The face's lower left corner in world space, with the size taken unscaled, so the face
        // may not stand under a scaled parent.
        const Rect bounds{face->convertToWorldSpace(face->localBounds().origin()), size};
        for (int kind = 1; kind <= kBuildingKindCount; ++kind) {
            for (const int level : {1, kGrandBuildingLevel}) {
                // The cast needs the building kinds to be numbered from 1 to kBuildingKindCount
                // without a gap.
                face->refresh(static_cast<BuildingKind>(kind), level);
                const auto& image = static_cast<const ImageView&>(*face->children().front());
                // A larger face shows the full-size picture of the frame that the city draws.
                std::string name = image.pictureName();
                const bool full = name.starts_with(kFullPictures);
                // Without the folder the name is that of the city's frame, which is how the full
                // picture finds its trim data.
                if (full) name.erase(0, kFullPictures.size());
                // The drawn part of the picture, in its own points from the lower left: all of the wall's gate.
                Vec2 low;
                // Starts as the whole picture, which is how it stays for the wall; other kinds
                // narrow both corners to what is drawn.
                Vec2 high{image.size().width, image.size().height};
                if (kind != static_cast<int>(BuildingKind::Wall)) {
                    const SpriteFrame* frame = director.spriteFrames().frame(name);
                    ASSERT_NE(frame, nullptr) << image.pictureName();
                    // Converts frame points to points of the full picture: one 400 wide over a
                    // frame 200 wide gives 2. The check below asks for more than 1.5, so that the
                    // larger picture really brings more detail.
                    const float resolution = full ? image.size().width / frame->size().width : 1;
                    if (full) EXPECT_GT(resolution, 1.5f) << image.pictureName();
                    // The trim counts from the top and the widget's points from the bottom, so y
                    // is turned over: in a frame 200 high with a trim of 30 and a drawn height of
                    // 150, the drawing starts at 200 - 30 - 150 = 20.
                    low = Vec2{frame->trim().x, frame->size().height - frame->trim().y - frame->rect().height} *
                          resolution;
                    high = low + Vec2{frame->rect().width, frame->rect().height} * resolution;
                }
                // Half a point of slack, so that rounding in the layout does not count as sticking
                // out.
                constexpr float kRounding = 0.5f;
                for (const Vec2 corner : {low, high}) {
                    const Vec2 at = image.convertToWorldSpace(image.localBounds().origin() + corner);
                    EXPECT_GE(at.x, bounds.minX() - kRounding) << image.pictureName();
                    EXPECT_LE(at.x, bounds.maxX() + kRounding) << image.pictureName();
                    EXPECT_GE(at.y, bounds.minY() - kRounding) << image.pictureName();
                    EXPECT_LE(at.y, bounds.maxY() + kRounding) << image.pictureName();
                }
            }
        }
    }
}

TEST_F(FacesTest, AStillAvatarComesBackAfterAnimatedOnes) {
    auto* face = addWidget<UserFace>();
    face->setFaceSize({100, 100});
    // Counted before the first refresh, so that any child left behind by an animated avatar would
    // show up in the later comparison.
    const std::size_t children = face->children().size();
    face->refresh(101);
    face->refresh(102);
    EXPECT_EQ(face->children().size(), children);
    // The second animation takes the place of the first; a count of 2 would mean that they pile
    // up.
    EXPECT_EQ(face->childByName("pnl_animation")->children().size(), 1u);
    EXPECT_FALSE(face->childByName("img_face")->isVisible());

    face->refresh(3);
    EXPECT_TRUE(face->childByName("pnl_animation")->children().empty());
    EXPECT_TRUE(face->childByName("img_face")->isVisible());
}

TEST_F(FacesTest, AFlagIdHoldsEmblemAndColour) {
    auto* face = addWidget<FlagFace>();
    // Read in pairs of decimal digits from the right: 03 picks the colour at index 3, and 12 picks
    // the picture that ends in _12.png. The digit marks only make the pairs visible.
    face->refreshByFlagId(3'05'07'12'03);
    EXPECT_THAT(face->find<ImageView>("img_face")->pictureName(), EndsWith("_12.png"));
    EXPECT_EQ(face->childByName("img_face")->color(), UnionUtil::UNION_FLAG_COLORS[3]);
}

TEST_F(FacesTest, HeroStarsAndLegendFrame) {
    auto* face = addWidget<HeroFace>();
    // Each case holds the stars, how many of them are lit, and whether the legend frame shows.
    // Five stars light all five and bring the frame; six keep the frame and light none. As one
    // face runs through the cases in order, the last also proves that the five lit stars go out
    // again.
    const std::tuple<int, int, bool> cases[] = {{0, 0, false}, {4, 4, false}, {5, 5, true}, {6, 0, true}};
    for (const auto& [stars, lit, legend] : cases) {
        face->refresh(1, stars);
        const auto isLit = [](Widget* star) {
            // A star counts as lit by the end of its picture's name, so the unlit picture's name
            // may not end in star.png.
            return static_cast<ImageView*>(star)->pictureName().ends_with("star.png");
        };
        EXPECT_EQ(std::ranges::count_if(face->childByName("pnl_star")->widgetChildren(), isLit), lit) << stars;
        EXPECT_EQ(face->childByPath("img_back/img_legend_back")->isVisible(), legend) << stars;
    }
}

}  // namespace
