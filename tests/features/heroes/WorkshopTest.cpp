#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "engine/widgets/Label.h"
#include "features/heroes/Workshop.h"
#include "support/game/HandlerTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WorkshopTest : public HandlerTest {
protected:
    static std::string text(Widget& root, std::string_view path) {
        auto* label = root.find<Label>(path);
        return label ? std::string(label->text()) : "(none)";
    }

    static std::string book(int id, int hid, int bookId) {
        return fmt::format(
            R"({{"id": {}, "hid": {}, "bookId": {}, "level": {}, "name": "Book{}", "heroName": "Rowan"}})", id, hid,
            bookId, bookId % 100, id);
    }
};

TEST(SkillBookRulesTest, TheGridKeepsWholeRowsAndNeverFewerThanTwenty) {
    constexpr std::tuple<int, int, int> kCases[] = {{0, 20, 20}, {7, 20, 20},  {20, 20, 20}, {23, 20, 25},
                                                    {2, 25, 20}, {26, 20, 30}, {31, 40, 35}};
    for (const auto& [books, cells, wanted] : kCases) EXPECT_EQ(skillBooks::cellsFor(books, cells), wanted) << books;

    std::vector<MemUserSkillBook> books{
        {.id = 1, .level = 3}, {.id = 2, .level = 5}, {.id = 3, .level = 5}, {.id = 4, .level = 1}};
    skillBooks::sortBookByLevel(books);
    std::vector<int> ids;
    for (const MemUserSkillBook& each : books) ids.push_back(each.id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 1, 4));
    EXPECT_EQ(skillBooks::typeOf({.bookId = 40307}), 3);
}

TEST_F(WorkshopTest, TheShelfShowsOneKindHighestFirstAndFollowsBooksTakenOffAndRaised) {
    auto* shelf = addWidget<WorkShopHeroBookPanel>();
    shelf->prepareShow(15);
    EXPECT_THAT(requests, ElementsAre("Hero/getUserTalentBookList"));
    EXPECT_EQ(shelf->cells().size(), 20u) << "four empty rows before the answer";
    receive("Hero/getUserTalentBookList",
            fmt::format(R"({{"userBookList": [{}, {}, {}, {}], "talentStuff": 1200}})", book(1, 0, 40103),
                        book(2, 4, 40107), book(3, 0, 40201), book(4, 0, 40901)));
    EXPECT_EQ(shelf->shownType(), 1);
    EXPECT_EQ(shelf->cells()[0]->getBookInfo().id, 2) << "level 7 before level 3";
    EXPECT_EQ(shelf->cells()[1]->getBookInfo().id, 1);
    EXPECT_EQ(shelf->cells()[2]->getBookInfo().bookId, 0);
    EXPECT_TRUE(shelf->cells()[0]->find<Widget>("img_back/img_equip")->isEnabled()) << "held by a hero";
    EXPECT_EQ(text(*shelf, "img_stuff_back/lbl_stuff"), "1,200");

    trigger<LogicTriggerEvent::SkillBookTakenOff>(2);
    EXPECT_FALSE(shelf->cells()[0]->find<Widget>("img_back/img_equip")->isEnabled());
    const MemUserSkillBook raised{.id = 1, .bookId = 40104, .level = 4};
    trigger<LogicTriggerEvent::SkillBookUpgraded>(raised, nullptr);
    EXPECT_EQ(shelf->cells()[1]->getBookInfo().bookId, 40104);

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
    EXPECT_EQ(lastRequest["nextLevel"].asInt(), 10);
    receive("Hero/getTalentUpgradeInfo", R"({"nextUpgrade": {"nextLevelStuffNeed": 5}, "talentStuff": 3})");
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "<font color='#24A5F7'>5/</font><font color='#FF0000'>3</font>");
    dialog->addGood(5);
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "<font color='#24A5F7'>5/8</font>");

    advance(0.6f);
    forget();
    record<LogicTriggerEvent::SkillBookUpgraded>();
    tapOn(dialog, "img_back/img_upgrade_back/btn_upgrade");
    EXPECT_THAT(requests, ElementsAre("Hero/upgradeTalentBook"));
    receive("Hero/upgradeTalentBook",
            R"({"nextUpgrade": {"nextLevelStuffNeed": 0, "id": 5}, "talentStuff": 99, "bookName": "Book5 X"})");
    EXPECT_EQ(dialog->owned(), 3) << "the owned count is reckoned here, not taken from the reply";
    EXPECT_EQ(dialog->book().level, 10);
    EXPECT_EQ(dialog->book().bookId, 40110);
    EXPECT_THAT(events, Are<LogicTriggerEvent::SkillBookUpgraded>());
    EXPECT_EQ(text(*dialog, "img_back/lbl_cost"), "3") << "plain text at the top level";

    forget();
    tapOn(dialog, "img_back/img_upgrade_back/btn_upgrade");
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("This book is at its highest level."));
}

}  // namespace
