/*
 * Drives the workshop's skill-book shelf, upgrade dialog, book card, level label and list of
 * materials with the server's part played by the test. A test shows a widget, hands JSON to
 * receive() under a request's name, then reads back cells, label texts, recorded requests and
 * events. Order matters: replies come after the step that asks for them, and forget() clears the
 * record so that the next check sees just the step under test. The upgrade dialog and the
 * materials list also run together, since goods used in one raise the count held by the other.
 */
#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/Workshop.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/lists/DynamicVListView.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WorkshopTest : public HandlerTest {
protected:
    // The level is the last two digits of bookId, so 40107 makes a level 7 book and the two cannot
    // disagree. The doubled braces are fmt's escape for the literal ones of the JSON.
    static std::string book(int id, std::int64_t hid, int bookId) {
        return fmt::format(
            R"({{"id": {}, "hid": {}, "bookId": {}, "level": {}, "name": "Book{}", "heroName": "Rowan"}})", id, hid,
            bookId, bookId % 100, id);
    }
};

TEST(SkillBookRulesTest, TheGridKeepsWholeRowsAndNeverFewerThanTwenty) {
    // The columns are books held, cells there now and cells wanted. Rows are five wide: 23 books
    // need five rows, so 25 cells, and 26 need 30. The count also goes down again: 2 books on 25
    // cells give 20, and 31 books on 40 cells give 35.
    constexpr std::tuple<int, int, int> kCases[] = {{0, 20, 20}, {7, 20, 20},  {20, 20, 20}, {23, 20, 25},
                                                    {2, 25, 20}, {26, 20, 30}, {31, 40, 35}};
    for (const auto& [books, cells, wanted] : kCases) EXPECT_EQ(skillBooks::cellsFor(books, cells), wanted) << books;

    std::vector<MemUserSkillBook> books{
        {.id = 1, .level = 3}, {.id = 2, .level = 5}, {.id = 3, .level = 5}, {.id = 4, .level = 1}};
    skillBooks::sortBookByLevel(books);
    std::vector<int> ids;
    for (const MemUserSkillBook& each : books) ids.push_back(each.id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 1, 4));
    // Each place takes, in turn, every later book of a higher level than the one there now: of two books of one
    // level, the one that the exchanges bring forward first stands first.
    books = {{.id = 1, .level = 5}, {.id = 2, .level = 3}, {.id = 3, .level = 5}, {.id = 4, .level = 7}};
    // Book 1 (5) is passed over by book 3 (5) and changes places with book 4 (7), which sends it
    // to the end. Book 3 then takes the second place from book 2 (3), and book 1 the third. A
    // stable sort would give 4, 1, 3, 2 and fail here.
    skillBooks::sortBookByLevel(books);
    ids.clear();
    for (const MemUserSkillBook& each : books) ids.push_back(each.id);
    EXPECT_THAT(ids, ElementsAre(4, 3, 1, 2));
    // The kind stands in the digits before the two of the level: 403|07 is kind 3.
    EXPECT_EQ(skillBooks::typeOf({.bookId = 40307}), 3);
}

TEST_F(WorkshopTest, TheShelfShowsOneKindHighestFirstAndFollowsBooksTakenOffAndRaised) {
    auto* shelf = addWidget<WorkShopHeroBookPanel>();
    shelf->prepareShow(15);
    EXPECT_THAT(requests, ElementsAre("Hero/getUserTalentBookList"));
    EXPECT_EQ(shelf->cells().size(), 20u) << "four empty rows before the answer";
    // Books 1 and 2 are of kind 1, book 3 of kind 2 and book 4 of kind 9. Book 2 alone has a hero,
    // hid 4. The shelf opens on kind 1, so two cells are filled and the third keeps a bookId of 0.
    receive("Hero/getUserTalentBookList",
            fmt::format(R"({{"userBookList": [{}, {}, {}, {}], "talentStuff": 1200}})", book(1, 0, 40103),
                        book(2, 4, 40107), book(3, 0, 40201), book(4, 0, 40901)));
    EXPECT_EQ(shelf->shownType(), 1);
    EXPECT_EQ(shelf->cells()[0]->getBookInfo().id, 2) << "level 7 before level 3";
    EXPECT_EQ(shelf->cells()[1]->getBookInfo().id, 1);
    EXPECT_EQ(shelf->cells()[2]->getBookInfo().bookId, 0);
    EXPECT_TRUE(shelf->cells()[0]->find<Widget>("img_back/img_equip")->isEnabled()) << "held by a hero";
    EXPECT_EQ(text(*shelf, "img_stuff_back/lbl_stuff"), "1,200");

    // The event carries the book's id, not the hero's: book 2 is in the first cell and its hero is
    // 4. The mark must go without a new list from the server.
    trigger<LogicTriggerEvent::SkillBookTakenOff>(2);
    EXPECT_FALSE(shelf->cells()[0]->find<Widget>("img_back/img_equip")->isEnabled());
    // Level 4 is still below the 7 of book 2, so the raised book is looked for in the same second
    // cell, now with its new bookId.
    const MemUserSkillBook raised{.id = 1, .bookId = 40104, .level = 4};
    trigger<LogicTriggerEvent::SkillBookUpgraded>(raised, nullptr);
    EXPECT_EQ(shelf->cells()[1]->getBookInfo().bookId, 40104);

    // Changing the kind works from the books already received, so the record must still be empty
    // after the loop.
    forget();
    for (int type = 1; type <= WorkShopHeroBookPanel::kKinds; ++type) {
        shelf->refresh(type);
        for (const WorkShopHeroBookItem* cell : shelf->cells())
            EXPECT_NE(cell->getBookInfo().id, 4) << "a kind off the shelf's tabs is never shown";
    }
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(WorkshopTest, RaisingABookSpendsWhatItNeedsAndStopsAtTheTopLevel) {
    auto* dialog = openDialog<WorkShopHeroBookUpgradeDialog>(
        MemUserSkillBook{.id = 5, .bookId = 40109, .level = 9, .name = "Book5"});
    // The dialog asks for the cost of the level after the book's own, 9 + 1.
    EXPECT_EQ(lastRequest["nextLevel"].asInt(), 10);
    receive("Hero/getTalentUpgradeInfo", R"({"nextUpgrade": {"nextLevelStuffNeed": 5}, "talentStuff": 3})");
    // The need comes before the count owned. With 3 of 5 the owned part gets a colour of its own;
    // once it covers the need, both share one font tag.
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "<font color='#24A5F7'>5/</font><font color='#FF0000'>3</font>");
    // Goods add to the count from the reply: 3 + 5 = 8.
    dialog->addGood(5);
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "<font color='#24A5F7'>5/8</font>");

    advance(0.6f);
    ASSERT_NE(dialog->flash(), nullptr);
    EXPECT_FALSE(dialog->flash()->isPlaying()) << "the flash waits for a raise";
    forget();
    record<LogicTriggerEvent::SkillBookUpgraded>();
    tapOn(dialog, "img_back/img_upgrade_back/btn_upgrade");
    EXPECT_THAT(requests, ElementsAre("Hero/upgradeTalentBook"));
    // The reply's talentStuff of 99 is there to differ from the right answer: 8 held less the 5
    // spent leaves 3. It carries neither level nor bookId, so the dialog must step both itself, 9
    // to 10 and 40109 to 40110.
    receive("Hero/upgradeTalentBook",
            R"({"nextUpgrade": {"nextLevelStuffNeed": 0, "id": 5}, "talentStuff": 99, "bookName": "Book5 X"})");
    EXPECT_EQ(dialog->owned(), 3) << "the owned count is reckoned here, not taken from the reply";
    EXPECT_EQ(dialog->book().level, 10);
    EXPECT_EQ(dialog->book().bookId, 40110);
    // The shelf listens for this same event, which is how a raise made in the dialog reaches its
    // cells.
    EXPECT_THAT(events, Are<LogicTriggerEvent::SkillBookUpgraded>());
    EXPECT_TRUE(dialog->flash()->isPlaying());
    EXPECT_FALSE(dialog->levelLabel()->next().isVisible()) << "the top level has no next one";
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "3") << "plain text at the top level";

    // At the top level the tap is answered on the spot with a toast, and no request may go out.
    forget();
    tapOn(dialog, "img_back/img_upgrade_back/btn_upgrade");
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("This book is at its highest level."));
}

TEST_F(WorkshopTest, ABooksCardScrollsALongDescriptionAndFillsItsViewWithAShortOne) {
    auto* card = openDialog<HeroBookInfoDialog>(MemUserSkillBook{.id = 1, .bookId = 40103, .description = "Short."});
    auto* scroll = card->find<ScrollView>("img_back/scr_des");
    ASSERT_NE(scroll, nullptr);
    // The content is stretched to the height of the view when the text is shorter, so the two are
    // equal and there is nothing to scroll.
    EXPECT_EQ(scroll->innerSize().height, scroll->size().height);
    std::string longer;
    for (int line = 0; line < 30; ++line) longer += "Raises the hero's skill a little more. ";
    // The card already on show is filled a second time, so the height must be measured anew and
    // not kept from the short text.
    card->prepareShow(MemUserSkillBook{.id = 1, .bookId = 40103, .description = longer});
    auto* text = card->find<Label>("img_back/scr_des/lbl_des");
    EXPECT_GT(scroll->innerSize().height, scroll->size().height);
    EXPECT_EQ(text->size().height, scroll->innerSize().height) << "the whole text is in the content";
}

TEST_F(WorkshopTest, TheLevelIsDrawnInDigitsWithTheNextOneBelowTheTop) {
    constexpr float kDigit = 34;  // the width of one digit's picture
    // level, width of the current number, whether the next one shows, its width
    constexpr std::tuple<int, float, bool, float> kCases[] = {
        {3, kDigit, true, kDigit}, {9, kDigit, true, 2 * kDigit}, {10, 2 * kDigit, false, 0}};
    auto* label = addWidget<HeroBookLevelLabel>();
    // Level 9 is the case where the widths differ: one digit now, two for the 10 that follows, so
    // 34 and 68. At 10 the next number is hidden and its width is not looked at.
    for (const auto& [level, width, more, nextWidth] : kCases) {
        label->prepareShow(level);
        EXPECT_EQ(label->current().getWidth(), width) << level;
        EXPECT_EQ(label->next().isVisible(), more) << level;
        if (more) EXPECT_EQ(label->next().getWidth(), nextWidth) << level;
    }
    // The same label last drew 10, so a digit left over from it would make this 68 wide.
    label->prepareShow(4);
    EXPECT_EQ(label->current().getWidth(), kDigit) << "the tens go again";
}

TEST_F(WorkshopTest, MaterialGoodsAreUsedOrBoughtOnlyWithTheirOfferAndAddToTheBookBeingRaised) {
    auto* upgrade = openDialog<WorkShopHeroBookUpgradeDialog>(MemUserSkillBook{.id = 5, .bookId = 40103, .level = 3});
    receive("Hero/getTalentUpgradeInfo", R"({"nextUpgrade": {"nextLevelStuffNeed": 20}, "talentStuff": 4})");
    advance(0.6f);
    forget();
    // The list of materials opens over the upgrade dialog, which stays alive beneath it and takes
    // the gains checked below.
    tapOn(upgrade, "img_back/btn_add_good");
    auto* goods = view().getDialog<WorkShopAddGoodDialog>();
    ASSERT_NE(goods, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "999800,999801,999802");
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 999800, "name": "Vellum", "count": 1},
        {"gid": 999801, "count": 0}, {"gid": 999802, "count": 0}]})");
    EXPECT_EQ(lastRequest["gids"].asString(), "999800,999801,999802");

    auto* list = goods->find<DynamicVListView>("img_back/list_back");
    const auto row = [&](int index) { return list->getCreatedWidgetAt(index); };
    // A button counts as offered when it is enabled; rows hold both a use and a buy button and the
    // tests look at each by name.
    const auto shown = [&](int index, std::string_view button) {
        return row(index)->find<Widget>(button)->isEnabled();
    };
    ASSERT_EQ(list->getItemCount(), 3);
    EXPECT_TRUE(shown(0, "btn_use"));
    EXPECT_FALSE(shown(1, "btn_buy")) << "nothing to buy before the shop has answered";
    // The shop's answer leaves out 999802, so the third row has neither stock nor price and offers
    // nothing. The price drawn is oriPrice.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 71, "gid": 999800, "oriPrice": 20},
        {"id": 72, "gid": 999801, "oriPrice": 90}]})");
    EXPECT_TRUE(shown(1, "btn_buy"));
    EXPECT_EQ(text(*row(1), "btn_buy/imageview_cost/text_cost"), "90");
    EXPECT_FALSE(shown(2, "btn_buy")) << "a good the shop does not sell is not bought";

    forget();
    tapOn(row(0), "btn_use");
    EXPECT_EQ(lastRequest["gid"].asInt(), 999800);
    // The gain is the count inside value, 4 + 10 = 14, while the count inside goods is the stock
    // left. As that falls to 0, the row changes from using to buying.
    receive("Goods/useGoods", R"({"goods": {"gid": 999800, "count": 0}, "value": [{"count": 10}]})");
    EXPECT_EQ(upgrade->owned(), 14);
    EXPECT_TRUE(shown(0, "btn_buy")) << "the last one used, it is bought now";
    EXPECT_FALSE(shown(0, "btn_use"));

    tapOn(row(1), "btn_buy");
    // Buying names the shop's own id, 72, where using named the gid, 999801.
    EXPECT_EQ(lastRequest["id"].asInt(), 72);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId) << "the workshop's own city";
    // What is bought is used at once: the stock stays 0 and the gain goes straight to the book, 14
    // + 50 = 64.
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 999801, "count": 0}, "value": [{"count": 50}]})");
    EXPECT_EQ(upgrade->owned(), 64);
    EXPECT_EQ(text(*upgrade, "img_back/lbl_cost"), "<font color='#24A5F7'>20/64</font>");
    tapOn(row(1), "btn_buy");
    receive("Shop/buyGoodsAndUse", R"({"value": []})");
    EXPECT_EQ(upgrade->owned(), 64) << "a reply without its gain adds nothing";
}

TEST_F(WorkshopTest, TheLevelMarksAndNumbersStandTenApartAroundTheArrow) {
    // The widths are read from the pictures themselves, so the expected places follow the art if
    // it is redrawn.
    const auto widthOf = [this](std::string_view picture) {
        auto* image = addWidget<ImageView>();
        image->loadTexture(picture);
        return image->size().width;
    };
    const float arrow = widthOf("KarthaneUI/workshop_ui/workshop_hero_book_upgrade_num_arrow.png");
    const float mark = widthOf("KarthaneUI/workshop_ui/workshop_hero_book_upgrade_num_lv.png");
    auto* label = addWidget<HeroBookLevelLabel>();
    label->prepareShow(9);
    // Places are reckoned from the middle of the arrow. With an arrow 40 wide, a one-digit number
    // would stand at -34 - 20 - 10 = -64, and the next one beyond half the arrow, a gap, the level
    // mark and another gap.
    EXPECT_FLOAT_EQ(label->current().position().x, -label->current().getWidth() - arrow * 0.5f - 10);
    EXPECT_FLOAT_EQ(label->next().position().x, arrow * 0.5f + 10 + mark + 10);
    // With no next number there is nothing to make room for, and the current one goes to 0.
    label->prepareShow(10);
    EXPECT_FLOAT_EQ(label->current().position().x, 0);
}

TEST_F(WorkshopTest, TheShelfAsksForTheBooksUnderTheOverlayAndLaysWholeRowsFromTheTop) {
    auto* shelf = addWidget<WorkShopHeroBookPanel>();
    ASSERT_NE(shelf, nullptr);
    shelf->prepareShow(15);
    EXPECT_THAT(requests, ElementsAre("Hero/getUserTalentBookList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    ASSERT_EQ(shelf->cells().size(), 20u);
    std::vector<std::string> books;
    // All 23 books are of kind 1, with levels from 1 to 9 out of order, so they share one tab and
    // the sort has work to do.
    for (int id = 1; id <= 23; ++id) books.push_back(book(id, 0, 40100 + 1 + id % 9));
    receive("Hero/getUserTalentBookList",
            fmt::format(R"({{"userBookList": [{}], "talentStuff": 123}})", fmt::join(books, ",")));
    ASSERT_EQ(shelf->cells().size(), 25u);
    EXPECT_EQ(text(*shelf, "img_stuff_back/lbl_stuff"), "123");
    const auto* grid = shelf->find<ScrollView>("scr_books");
    const Size cell = shelf->cells()[0]->size();
    // Five rows may be lower than the view; the content then takes the height of the view, so that
    // the rows still start at its top.
    const float height = std::max(5 * cell.height, grid->size().height);
    EXPECT_EQ(grid->innerSize(), (Size{grid->size().width, height}));
    // Cell 7 is the third in the second row, as 7 = 1 * 5 + 2. Heights count from the bottom,
    // hence two rows taken off the full height.
    EXPECT_EQ(shelf->cells()[7]->position(), (Vec2{2 * cell.width, height - 2 * cell.height}));
    EXPECT_EQ(shelf->cells()[0]->getBookInfo().level, 9) << "the highest level first";
}

}  // namespace
