/*
 * Fills big and small reward cells and opens the dialog that lists won goods, then checks what
 * they show and what a tap brings up. A cell is filled through a prepareShow or prepareShowMoney
 * call, which sets the picture, the number and the held reward together; a later tap on the
 * picture acts on whatever is held by then. Tests refill one cell where leftovers from the
 * previous reward are the danger, and build a new cell where they would blur the result. The
 * dialog tests hand over a Rewards value, move the clock on with advance, and then read the rows
 * or try to close.
 */
#include <functional>

#include "engine/render/Material.h"
#include "engine/render/NineSlice.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/stable/HorseDetail.h"
#include "support/game/HandlerTest.h"
#include "ui/rewards/EventRewardCells.h"
#include "ui/rewards/GetGoodsDialog.h"

using namespace testing;

namespace {

using Kind = HeldReward::Kind;

// The part decides both the id and how the cell classes the piece: armour(6) gets cfgId 3106 and
// is held as a horse, armour(2) gets 3102 and is held as plain armour. Equal arguments give equal
// pieces, which the gathering test relies on.
MemArmorInfo armour(int part) {
    MemArmorInfo piece;
    piece.cfgId = 3100 + part;
    piece.part = part;
    piece.type = 3;
    return piece;
}

class EventRewardCellsTest : public HandlerTest {
protected:
    // The path has to lead to a Label in the cell's layout, as the result of find is used without
    // a check.
    static std::string textOf(engine::Widget* cell, std::string_view path) {
        return cell->find<engine::Label>(path)->text();
    }
};

// One cell goes through all the fills in turn, so each expectation also proves that the kind
// before it was dropped. The horse comes before the armour because both arrive through the same
// overload and differ in their part alone.
TEST_F(EventRewardCellsTest, EachFillReplacesWhatTheCellHeldSoATapOpensTheLatest) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    EXPECT_EQ(cell->held().kind(), Kind::None) << "never filled";
    const MemStuff steel{.cfgId = 3101, .count = 5, .type = 3, .group = 31};
    cell->prepareShow(armour(6));
    EXPECT_EQ(cell->held().kind(), Kind::Horse);
    cell->prepareShow(armour(2));
    EXPECT_EQ(cell->held().kind(), Kind::Armour);
    cell->prepareShow(steel);
    EXPECT_EQ(cell->held().kind(), Kind::Stuff);
    // The side picture belongs to the stuff just shown. The hero fill below has to hide it again,
    // or a reused cell would carry it over to a reward that has none.
    EXPECT_TRUE(shown(cell, "img_equip_side"));
    cell->prepareShow(MemOneYearHero{.face = 3, .id = 9});
    EXPECT_EQ(cell->held().kind(), Kind::Hero);
    EXPECT_FALSE(shown(cell, "img_equip_side"));
    cell->prepareShow(MemEventGoodInfoItem{.count = 2, .gid = 43});
    EXPECT_EQ(cell->held().kind(), Kind::Goods);
    // Gems open nothing, and leave nothing of the goods behind.
    cell->prepareShowMoney(50, false);
    EXPECT_EQ(cell->held().kind(), Kind::None);

    auto* small = addWidget<EventComoinentGiftRewardItemSmall>();
    // Goods go in first so that Kind::None afterwards shows a real reset; on a new cell it would
    // be the starting value and prove nothing.
    small->prepareShow(MemEventGoodInfoItem{.count = 2, .gid = 43});
    small->prepareShowMoney(80);
    EXPECT_EQ(small->held().kind(), Kind::None);
    EXPECT_EQ(textOf(small, "lbl_number"), "x80");
}

// The count governs the badge and not the tap: with a count of 0 the number is hidden, yet the gid
// is still held and is what the request carries.
TEST_F(EventRewardCellsTest, GoodsWithoutACountShowTheBlankButStillOpenTheirIntroduction) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    cell->prepareShow(MemEventGoodInfoItem{.count = 0, .gid = 43});
    EXPECT_FALSE(shown(cell, "img_number_back"));
    forget();
    tapOn(cell, "img_good");
    // The match is exact, so the tap has to send this one request and no other.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 43);

    // Set before the fill, since the fill is what decides on the badge. The count of 4 would show
    // it otherwise, as a count of 2 does in the table of kinds further down, so the hidden badge
    // can be put down to the flag.
    cell->showCount = false;
    cell->prepareShow(MemEventGoodInfoItem{.count = 4, .gid = 43});
    EXPECT_FALSE(shown(cell, "img_number_back")) << "the owner asked for a bare picture";
}

TEST_F(EventRewardCellsTest, AHorseOpensTheHorseDetailAndOtherArmourTheEquipmentDetail) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    cell->prepareShow(armour(6));
    tapOn(cell, "img_good");
    auto* horse = view().getDialog<StableHorseDetailDialog>();
    ASSERT_TRUE(horse);
    EXPECT_FALSE(horse->find<engine::Widget>("pnl_takeoff/btn_takeoff")->isEnabled()) << "a reward is nobody's yet";
    EXPECT_FALSE(view().getDialog<EquipmentDetailDialog>());
    // The horse dialog must be gone before the second half, or the last expectation would still
    // find it and fail.
    view().removeAllDialogs();
    cell->prepareShow(armour(2));
    tapOn(cell, "img_good");
    EXPECT_TRUE(view().getDialog<EquipmentDetailDialog>());
    EXPECT_FALSE(view().getDialog<StableHorseDetailDialog>());
}

// The first fill counts as one piece and each addArmorCount adds one more, so two repeats give 3.
// The big cell writes the bare number and the small one puts an x before it.
TEST_F(EventRewardCellsTest, IdenticalArmourGathersInOneCell) {
    auto* big = addWidget<EventComoinentGiftRewardItemBig>();
    auto* small = addWidget<EventComoinentGiftRewardItemSmall>();
    big->prepareShow(armour(2));
    small->prepareShow(armour(2));
    for (int repeat = 0; repeat < 2; ++repeat) {
        big->addArmorCount();
        small->addArmorCount();
    }
    EXPECT_EQ(textOf(big, "img_number_back/lbl_number"), "3");
    EXPECT_EQ(textOf(small, "lbl_number"), "x3");
}

TEST_F(EventRewardCellsTest, AWideAmountWidensTheMoneyBadge) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    // A short amount first pins the badge at its normal width of 38, so the growth seen after the
    // refill comes from the longer text.
    cell->prepareShowMoney(5, false);
    auto* badge = cell->find<engine::Widget>("img_number_back");
    EXPECT_EQ(badge->contentSize().width, 38);
    cell->prepareShowMoney(123'456'789, false);
    const float label = cell->find<engine::Label>("img_number_back/lbl_number")->textSize().width;
    // Guards the next check: with a narrower text the badge would have no reason to grow, and the
    // formula would not apply.
    ASSERT_GT(label, 35);
    // The text width loses its fraction before 6 is added: a label 70.8 wide gives a badge of 76,
    // not 76.8. The casts repeat that cut so that the comparison can be exact.
    EXPECT_EQ(badge->contentSize().width, static_cast<float>(static_cast<int>(label)) + 6);
}

// The amount is a child of the badge, so hiding or fading the badge widget itself would take the
// number with it. The picture is therefore hidden on the sprite alone, while the badge widget
// stays enabled and the label keeps its full alpha of 255.
TEST_F(EventRewardCellsTest, AnAmountBesideTheIconStaysVisibleWithoutItsBadgeAndAReusedCellShowsTheBadgeAgain) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    auto* badge = cell->find<engine::ImageView>("img_number_back");
    auto* amount = cell->find<engine::Label>("img_number_back/lbl_number");
    cell->prepareShowMoney(300, true);
    EXPECT_FALSE(badge->sprite()->isVisible());
    EXPECT_TRUE(badge->isEnabled() && amount->isVisible());
    EXPECT_EQ(amount->displayedColor().a, 255);
    EXPECT_EQ(amount->text(), "300");
    cell->prepareShowMoney(300, false);
    EXPECT_TRUE(badge->sprite()->isVisible());
    // Opacity set on the cell has to travel down through the badge to the label, so the badge may
    // not cut its child off from the parent's opacity.
    cell->setOpacity(100);
    EXPECT_EQ(amount->displayedColor().a, 100) << "a faded cell fades its amount with it";
}

TEST_F(EventRewardCellsTest, GreyingAndRestoringReachesEveryPartAndTheSizeScalesTheWhole) {
    auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
    cell->prepareShow(armour(2));
    const std::vector<std::string_view> parts = {"img_good", "img_number_back", "img_equip_side"};
    cell->setGray(true);
    for (std::string_view part : parts)
        EXPECT_EQ(cell->find<engine::Widget>(part)->shader(), engine::Shader::Gray) << part;
    cell->setGray(false);
    for (std::string_view part : parts)
        EXPECT_EQ(cell->find<engine::Widget>(part)->shader(), engine::Shader::Plain) << part;
    // The size is reached through the scale, so the check multiplies the scale by the content
    // width: a layout 92 wide, say, would need a scale of 0.5 to measure 46.
    cell->setSize(46);
    EXPECT_FLOAT_EQ(cell->scale() * cell->contentSize().width, 46);
}

TEST_F(EventRewardCellsTest, EachRewardScalesItsIconAndSizesItsBadgeAsItsKindWants) {
    // One row of the table for the big cell. iconWidth is the width after scaling, so 84 * 0.95
    // means 79.8 on screen, and a null number skips the text check for a reward whose badge text
    // does not matter.
    struct Case {
        const char* name;
        std::function<void(EventComoinentGiftRewardItemBig*)> fill;
        float iconWidth;
        bool badge;
        const char* number;
    };
    // The stuff lambdas in both tables capture this by reference, so it has to outlive the loops
    // that call them.
    const MemStuff steel{.cfgId = 3101, .count = 5, .type = 3, .group = 31};
    const Case cases[] = {
        {"goods", [](auto* cell) { cell->prepareShow(MemEventGoodInfoItem{.count = 2, .gid = 43}); }, 84, true, "2"},
        {"no goods", [](auto* cell) { cell->prepareShow(MemEventGoodInfoItem{.count = 0, .gid = 43}); }, 84, false,
         nullptr},
        {"stuff", [&](auto* cell) { cell->prepareShow(steel); }, 84 * 0.95f, true, "5"},
        {"armour", [](auto* cell) { cell->prepareShow(armour(2)); }, 84 * 0.95f, true, "1"},
        {"hero", [](auto* cell) { cell->prepareShow(MemOneYearHero{.face = 3, .id = 9}); }, 84 * 0.95f, false, " "},
    };
    for (const Case& each : cases) {
        // A new cell for each case, so that a size or scale left by the case before cannot make
        // this one pass.
        auto* cell = addWidget<EventComoinentGiftRewardItemBig>();
        each.fill(cell);
        auto* icon = cell->find<engine::Widget>("img_good");
        EXPECT_NEAR(icon->contentSize().width * icon->scaleX(), each.iconWidth, 0.01f) << each.name;
        auto* badge = cell->find<engine::Widget>("img_number_back");
        EXPECT_EQ(shown(cell, "img_number_back"), each.badge) << each.name;
        // Width, height and number position are checked even where the badge is hidden, so the
        // hidden badge keeps its standard 38 by 26 and the number its x of 18.
        EXPECT_EQ(badge->contentSize().width, 38) << each.name;
        EXPECT_EQ(badge->contentSize().height, 26) << each.name;
        auto* number = cell->find<engine::Label>("img_number_back/lbl_number");
        if (each.number) EXPECT_EQ(number->text(), each.number) << each.name;
        EXPECT_FLOAT_EQ(number->position().x, 38 / 2.0f - 1) << each.name;
    }

    // Gems: a badge 30 high, the amount in black, on the badge or beside and below the icon.
    auto* gems = addWidget<EventComoinentGiftRewardItemBig>();
    gems->prepareShowMoney(5, false);
    auto* badge = gems->find<engine::Widget>("img_number_back");
    auto* amount = gems->find<engine::Label>("img_number_back/lbl_number");
    auto* icon = gems->find<engine::Widget>("img_good");
    EXPECT_NEAR(icon->contentSize().width * icon->scaleX(), 84, 0.01f);
    EXPECT_EQ(badge->contentSize().height, 30);
    // Positions count from the badge's lower left corner. With a badge 30 high the middle lies at
    // 15, so the amount sits at 17.
    EXPECT_FLOAT_EQ(amount->position().y - badge->contentSize().height / 2, 2) << "the amount's middle, 2 up";
    EXPECT_EQ(amount->color(), (engine::Color3{0, 0, 0}));
    // The same cell is filled again, so the amount has to move away from its place on the badge.
    // The new position is still relative to the badge, its parent, and the negative y puts it
    // below the badge's lower edge.
    gems->prepareShowMoney(5, true);
    EXPECT_FLOAT_EQ(amount->position().x, 130);
    EXPECT_FLOAT_EQ(amount->position().y, -20);

    // The small cell has no case for a hidden number: a count of 0 reads x0 here, where the big
    // cell hides its badge.
    struct SmallCase {
        const char* name;
        std::function<void(EventComoinentGiftRewardItemSmall*)> fill;
        float scale;
        const char* caption;
    };
    const SmallCase smallCases[] = {
        {"goods", [](auto* cell) { cell->prepareShow(MemEventGoodInfoItem{.count = 0, .gid = 43}); }, 1.0f, "x0"},
        {"stuff", [&](auto* cell) { cell->prepareShow(steel); }, 0.9f, "x5"},
        {"armour", [](auto* cell) { cell->prepareShow(armour(2)); }, 0.9f, "x1"},
        {"gems", [](auto* cell) { cell->prepareShowMoney(70); }, 1.0f, "x70"},
    };
    for (const SmallCase& each : smallCases) {
        auto* cell = addWidget<EventComoinentGiftRewardItemSmall>();
        each.fill(cell);
        EXPECT_FLOAT_EQ(cell->find<engine::Widget>("img_good")->scaleX(), each.scale) << each.name;
        EXPECT_EQ(textOf(cell, "lbl_number"), each.caption) << each.name;
    }
}

using GetGoodsDialogTest = HandlerTest;

// Rows are 110 apart and are placed from the top of the inner area. Three rows need 330, but the
// area stays 499 high, so the first sits at 499 - 110 = 389. Six goods and the experience make
// seven rows, which need 770, so the area grows and the last row ends at 0.
TEST_F(GetGoodsDialogTest, RowsFillTheListFromTheTopAndTheExperienceComesLast) {
    const MemGood charm{.name = "Charm", .gid = 3, .count = 2};
    const struct {
        Rewards rewards;
        float innerHeight;
        std::vector<float> rows;
    } cases[] = {
        {{.goods = {charm, charm, charm}}, 499, {389, 279, 169}},
        {{.goods = std::vector(6, charm), .experience = 50}, 770, {660, 550, 440, 330, 220, 110, 0}},
    };
    for (const auto& c : cases) {
        auto* dialog = openDialog<GetGoodsDialog>(c.rewards);
        advance(0.6f);
        auto* list = dialog->find<engine::ScrollView>("panel/list_bg/pnl_item");
        EXPECT_EQ(list->innerSize().height, c.innerHeight);
        std::vector<float> rows;
        for (engine::Widget* row : list->widgetChildren()) rows.push_back(row->position().y);
        EXPECT_EQ(rows, c.rows);
        view().removeAllDialogs();
    }
}

TEST_F(GetGoodsDialogTest, APopulationRowShowsItsOwnPicture) {
    auto* dialog = openDialog<GetGoodsDialog>(Rewards{.resources = {{.type = ResourceType::People, .count = 40}}});
    advance(0.6f);
    // The at call throws when the list is empty, so a missing row fails the test instead of
    // reading past the end.
    engine::Widget* row = dialog->find<engine::ScrollView>("panel/list_bg/pnl_item")->widgetChildren().at(0);
    EXPECT_TRUE(shown(row, "img_population"));
    EXPECT_FALSE(shown(row, "good_icon"));
    EXPECT_EQ(text(row, "good_num"), "x40");
}

// The clock stands at 2.4 s for the two refused attempts, the close button and the back key, and
// at 2.5 s when the dialog is found still on top. Another 0.2 s brings it to 2.7 s, past the limit
// of about 2.53 s, so the confirm button is obeyed. The last 0.6 s leave time for the dialog to
// go.
TEST_F(GetGoodsDialogTest, AChestKeepsTheBoxOpenUntilItHasPlayedAndThePanelHasPoppedOut) {
    auto* dialog = openDialog<GetGoodsDialog>(Rewards{.goods = {{.name = "Charm", .gid = 3, .count = 1}}},
                                              GetGoodsDialog::Chest::Play);
    advance(2.4f);
    tapOn(dialog, "panel/btn_close");
    director.backKey().press();
    advance(0.1f);
    EXPECT_EQ(view().getTopDialog(), dialog) << "about 2.53 s before it may be closed";
    advance(0.2f);
    tapOn(dialog, "panel/btn_confirm");
    advance(0.6f);
    EXPECT_EQ(view().getDialogCount(), 0);
}

}  // namespace
