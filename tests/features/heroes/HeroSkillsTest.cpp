/*
 * Drives the widgets and dialogs for a hero's skill slots and skill books, with server answers
 * supplied by hand. A test puts up a row or dialog, taps it and reads the outgoing request, then
 * passes JSON to receive() and checks what the widgets show and which events were recorded. Rows
 * also react to triggered book events, so a slot can change without being shown again. Time moves
 * only through advance(), which is why it stands before steps that depend on a dialog having
 * appeared or closed.
 */
#include "app/events/Heroes.h"
#include "data/ConfigManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/heroes/Workshop.h"
#include "features/heroes/skills/HeroSkills.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Has to equal the id of the talent row in SetUp, where the expected name and texts come from, and
// the talentId in the put-on answer.
constexpr int kSkill = 101001;
// Deliberately unsorted: the levels run 3, 5, 5, 1, and book 9 has a non-zero hid, so a hero holds
// it. Dropping it and sorting by level gives 8, 7, 6.
constexpr auto kBooks = R"({"activeBookIdList": [40101], "userBookList": [
    {"id": 7, "hid": 0, "bookId": 40103, "level": 3}, {"id": 8, "hid": 0, "bookId": 40105, "level": 5},
    {"id": 9, "hid": 4, "bookId": 40105, "level": 5}, {"id": 6, "hid": 0, "bookId": 40101, "level": 1}]})";

class HeroSkillsTest : public HandlerTest {
protected:
    // The base set-up runs first, then the configuration is replaced before a test builds its
    // widgets. Of the four tables only the talent one has a row; its three texts are the ones
    // expected on rows and cards.
    void SetUp() override {
        HandlerTest::SetUp();
        ConfigManager::getInstance().refresh(
            *json::parse(R"({"cfgBuilding": [], "cfgHeroLevel": [], "cfgTrick": [], "cfgTalentInfoList": [
            {"id": 101001, "name": "Battle Order", "description": "Strikes first.", "active_info": "Fit Tactics."}]})"));
    }

    // A sysBookId of 0 means no book is fitted. Tests that need another state copy this and change
    // the copy, leaving talentId equal to kSkill.
    MemHeroTalent emptySlot() { return {.activeBookIdList = {40101}, .sysBookId = 0, .talentId = kSkill}; }

    // Agrees with book 9 of kBooks in id, hid, bookId and level. It is a fixture member because
    // the lookup lambda hands out its address, which must stay valid as long as the row may use
    // it.
    MemUserSkillBook held_{.id = 9, .hid = 4, .bookId = 40105, .level = 5, .name = "Book9", .heroName = "Rowan"};
};

TEST(HeroSkillRulesTest, TheCardNamesTheLevelOrWhyThereIsNone) {
    const std::vector<MemTalentLevelInfo> levels{{1, "one"}, {10, "ten"}};
    // The levels have a gap on purpose. 11 lies past the last entry and gives the maximum text, 0
    // gives the not-equipped text, and 4 falls between 1 and 10, so the fallback passed in comes
    // back unchanged.
    const std::tuple<int, std::string> kCases[] = {{1, "one"},
                                                   {10, "ten"},
                                                   {11, tr("workshop_skill_max_level")},
                                                   {0, tr("recruit_hero_skill_no_equip")},
                                                   {4, "kept"}};
    for (const auto& [level, wanted] : kCases) EXPECT_EQ(heroSkills::levelText(levels, level, "kept"), wanted) << level;
}

TEST_F(HeroSkillsTest, AnEmptySlotShowsAGreyHintAndOpensTheChooserOfFreeBooksHighestFirst) {
    auto* row = addWidget<HeroSkillItem>();
    // The lookup finds no book for any id, so the icon falls back on the first entry of
    // activeBookIdList, 40101.
    row->prepareShow(4, emptySlot(), [](int) { return nullptr; });
    EXPECT_EQ(row->bookIcon()->getBookInfo().bookId, 40101) << "the first book that fits, as a hint";
    EXPECT_EQ(row->bookIcon()->getState(), heroSkills::Empty);
    EXPECT_TRUE(shown(*row->skillIcon(), "lbl_no_equip"));
    EXPECT_EQ(text(*row, "lbl_name"), "Battle Order");
    EXPECT_EQ(text(*row, "lbl_des"), "Strikes first.") << "no effect yet, so the skill's description";

    tapOn(row, "pnl_book_icon");
    auto* chooser = ViewController::getInstance().getDialog(DialogType::HeroPutOnSkillDialog);
    ASSERT_NE(chooser, nullptr);
    advance(1.0f);
    EXPECT_EQ(lastRequest["talentId"].asInt(), kSkill);
    receive("Hero/getActiveTalentBookList", kBooks);
    auto* dialog = static_cast<HeroPutOnSkillDialog*>(chooser);
    std::vector<int> ids;
    for (const MemUserSkillBook& book : dialog->candidates()) ids.push_back(book.id);
    EXPECT_THAT(ids, ElementsAre(8, 7, 6)) << "free books only, highest level first";
    EXPECT_EQ(dialog->find<ListView>("pnl_content/img_back/list_book")->itemCount(), 3);
    EXPECT_FALSE(shown(*dialog, "pnl_content/img_back/lbl_no_valid_book"));

    forget();
    record<LogicTriggerEvent::HeroSkillPutOn>();
    // The first row is book 8, the level-5 one. The request must carry that own id, 8, and not its
    // bookId 40105, which book 9 shares.
    tapOn(dialog->find<ListView>("pnl_content/img_back/list_book")->itemAt(0));
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    EXPECT_EQ(lastRequest["bookSysId"].asInt(), 8);
    // The test never touches the row here: its new talent and text follow from this answer alone.
    receive("Hero/putOnTalentBook", R"({"heroTalent": {"talentId": 101001, "level": 5, "sysBookId": 8,
        "activeBookIdList": [40101], "effectDescription": "Strikes first, hard."}})");
    EXPECT_THAT(events, Are<LogicTriggerEvent::HeroSkillPutOn>());
    EXPECT_EQ(row->talent().sysBookId, 8);
    EXPECT_EQ(text(*row, "lbl_des"), "Strikes first, hard.");
}

TEST_F(HeroSkillsTest, WithOnlyHeldBooksTheChooserSaysNoneFitsAndATouchBesideClosesIt) {
    auto* dialog = openDialog<HeroPutOnSkillDialog>(4, emptySlot(), 300.0f, nullptr);
    advance(1.0f);
    // The single book has hid 4, so the filter for free books leaves nothing, although the
    // answer's list is not empty.
    receive("Hero/getActiveTalentBookList",
            R"({"activeBookIdList": [], "userBookList": [{"id": 9, "hid": 4, "bookId": 40105, "level": 5}]})");
    EXPECT_TRUE(dialog->candidates().empty());
    EXPECT_TRUE(shown(*dialog, "pnl_content/img_back/lbl_no_valid_book"));
    tapOn(dialog, "pnl_content");
    advance(1.0f);
    EXPECT_EQ(ViewController::getInstance().getDialog(DialogType::HeroPutOnSkillDialog), nullptr);
}

TEST_F(HeroSkillsTest, AFittedSlotOpensTheBookAndEmptiesOnlyWhenItsOwnBookIsTakenOff) {
    auto* row = addWidget<HeroSkillItem>();
    MemHeroTalent fitted = emptySlot();
    fitted.sysBookId = 9;
    fitted.level = 5;
    fitted.effectDescription = "Strikes first, hard.";
    row->prepareShow(4, fitted, [this](int id) { return id == held_.id ? &held_ : nullptr; });
    EXPECT_EQ(row->bookIcon()->getBookInfo().id, 9);
    EXPECT_EQ(row->skillIcon()->getState(), heroSkills::Fitted);
    EXPECT_FALSE(shown(*row->skillIcon(), "lbl_no_equip"));

    tapOn(row, "pnl_book_icon");
    EXPECT_NE(ViewController::getInstance().getDialog(DialogType::HeroBookInfoDialog), nullptr);

    // The slot compares the event's book id with its own sysBookId: 7 passes by, 9 empties it.
    trigger<LogicTriggerEvent::SkillBookTakenOff>(7);
    EXPECT_EQ(row->talent().level, 5) << "another book leaves the slot alone";
    trigger<LogicTriggerEvent::SkillBookTakenOff>(9);
    EXPECT_EQ(row->talent().level, 0);
    // An emptied slot is told by its level of 0; a sysBookId that is still set does not prove that
    // a book is fitted.
    EXPECT_EQ(row->talent().sysBookId, 9) << "kept until the row is shown again";
    EXPECT_EQ(row->bookIcon()->getState(), heroSkills::Empty);
    EXPECT_EQ(text(*row, "lbl_des"), "Strikes first.");

    // The sysBookId matches the slot and only talentId differs, so matching by book alone would
    // wrongly raise the level to 6.
    const MemHeroTalent raised{.level = 6, .sysBookId = 9, .talentId = 999, .effectDescription = "other"};
    trigger<LogicTriggerEvent::SkillBookUpgraded>(held_, &raised);
    EXPECT_EQ(row->talent().level, 0) << "another skill's talent changes nothing here";
}

TEST_F(HeroSkillsTest, TheSkillCardNamesTheNextLevelAndListsEveryLevel) {
    MemHeroTalent top = emptySlot();
    // The next level would be 11, while the answer below ends at 10, hence the maximum text.
    top.level = 10;
    auto* card = openDialog<HeroSkillInfoDialog>(top, false);
    EXPECT_EQ(text(*card, "img_back/lbl_name"), "Battle Order");
    EXPECT_EQ(text(*card, "img_back/lbl_puton_des"), "Fit Tactics.");
    EXPECT_EQ(lastRequest["talentId"].asInt(), kSkill);
    receive("Hero/getTalentLevelInfoList",
            R"({"levelList": [{"level": 1, "description": "a"}, {"level": 10, "description": "j"}]})");
    EXPECT_EQ(text(*card, "img_back/lbl_next_des"), tr("workshop_skill_max_level")) << "past the top level";

    advance(1.0f);
    tapOn(card, "img_back/btn_info");
    auto* table = static_cast<HeroSkillLevelInfoDialog*>(
        ViewController::getInstance().getDialog(DialogType::HeroSkillLevelInfoDialog));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    // Showing an open table again replaces its content: two rows become one, with no stale level
    // left behind.
    table->prepareShow({{3, "c"}});
    EXPECT_EQ(table->rows(), 1) << "surplus rows go";
}

TEST_F(HeroSkillsTest, TheChooserStandsItsBoxByTheRowAndAsksForBooksOnlyOnceItHasAppeared) {
    // Prepared but not yet shown, so the box's place can be checked before any request goes out.
    auto* chooser = prepareDialog<HeroPutOnSkillDialog>(std::int64_t{4}, emptySlot(), 500.0f, nullptr);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(chooser->find<Widget>("pnl_content/img_back")->position().y, 615);
    EXPECT_TRUE(requests.empty()) << "not before the dialog has appeared";
    view().showDialog(chooser);
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Hero/getActiveTalentBookList"));
    EXPECT_EQ(lastRequest["talentId"].asInt(), kSkill);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    const Widget& title = *chooser->find<Widget>("pnl_content/img_back/lbl_name");
    // size() ignores scaling, so the width is multiplied by the scale first. A title 100 wide at
    // scale 0.5 gives 25 + 10 = 35 to either side.
    const float half = title.size().width * title.scaleX() / 2 + 10;
    EXPECT_FLOAT_EQ(chooser->find<Widget>("pnl_content/img_back/img_side_1")->position().x, title.position().x - half);
    EXPECT_FLOAT_EQ(chooser->find<Widget>("pnl_content/img_back/img_side_2")->position().x, title.position().x + half);
}

TEST_F(HeroSkillsTest, ABookIconWidensToItsLeftWithThePictureInTheMiddleOfItsNewPart) {
    auto* icon = addWidget<HeroBookIcon>();
    icon->setViewOffsetX(30);
    EXPECT_EQ(icon->size(), (Size{150, 120}));
    // The 30 added leaves 120 of the 150 width; the middle of that part is 30 + 60 = 90.
    EXPECT_FLOAT_EQ(icon->find<Widget>("img_book")->position().x, 90);
    EXPECT_FLOAT_EQ(icon->find<Widget>("img_border")->position().x, 90);
}

TEST_F(HeroSkillsTest, ABooksCardNamesItsHolderOrABlankAndTakesOffOnlyAHeldBook) {
    auto* card = openDialog<HeroBookInfoDialog>(MemUserSkillBook{.id = 7, .hid = 0, .bookId = 40103, .level = 3});
    ASSERT_NE(card, nullptr);
    // A single space, not an empty string, stands for a book without a holder.
    EXPECT_EQ(text(*card, "img_back/lbl_hero"), " ");
    EXPECT_FALSE(usable(*card, "img_back/btn_take_off"));

    card->prepareShow(held_);
    EXPECT_EQ(text(*card, "img_back/lbl_hero"), tr("recruit_hero_book_equip_hero_name", "Rowan"));
    EXPECT_EQ(text(*card, "img_back/lbl_name"), "Book9");
    ASSERT_TRUE(usable(*card, "img_back/btn_take_off"));
    advance(0.6f);
    record<LogicTriggerEvent::SkillBookTakenOff>();
    tapOn(card, "img_back/btn_take_off");
    EXPECT_THAT(requests, ElementsAre("Hero/takeOffTalentBook"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    EXPECT_EQ(lastRequest["bookSysId"].asInt(), 9);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // Sending the request does not close the card; the event too is expected only after the
    // answer.
    EXPECT_EQ(view().getDialog<HeroBookInfoDialog>(), card) << "the card waits for the answer";
    receive("Hero/takeOffTalentBook");
    EXPECT_THAT(events, Are<LogicTriggerEvent::SkillBookTakenOff>());
}

TEST_F(HeroSkillsTest, TheLevelTableWritesEachLevelRightAfterItsWord) {
    auto* table = openDialog<HeroSkillLevelInfoDialog>(std::vector<MemTalentLevelInfo>{{1, "one"}, {2, "two"}});
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    std::vector<HeroSkillLevelInfoItem*> rows;
    // A std::function, because the lambda must call itself by name. It visits children in order
    // and at any depth, so rows are gathered from top to bottom wherever the table nests them.
    std::function<void(Node&)> collect = [&](Node& node) {
        for (const auto& child : node.children()) {
            if (auto* row = dynamic_cast<HeroSkillLevelInfoItem*>(child.get())) rows.push_back(row);
            collect(*child);
        }
    };
    collect(*table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text(*rows[1], "lbl_level"), tr("hotel_hero_txt_level") + "2");
    EXPECT_EQ(text(*rows[1], "lbl_detail"), "two");
    table->prepareShow({{3, "three"}});
    EXPECT_EQ(table->rows(), 1) << "surplus rows go";
}

}  // namespace
