/*
 * Drives the tabs for a hero's skills and buffs: a test shows a widget, taps a child by its path,
 * checks the names gathered in requests and feeds a JSON reply through receive. The panel is
 * tested alone first, then inside the hero page that fills it from replies, and last come the
 * gifts box and its popup. Calling forget before a tap matters wherever ElementsAre follows, since
 * that matcher wants the exact list of requests. Count-downs, scrolling and closing dialogs need
 * advance before their effect can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/events/Heroes.h"
#include "data/ConfigManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/heroes/HeroGifts.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/skills/HeroBufferPanel.h"
#include "features/heroes/skills/HeroSkills.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr std::int64_t kHid = 4;
constexpr auto kTime = "btn_add/text_name";
constexpr auto kPlus = "btn_add/img_add";

class HeroBufferPanelTest : public HandlerTest {
protected:
    // The two talent ids must cover those that talents() hands out. The parse result is
    // dereferenced at once, so the JSON has to stay valid.
    HeroBufferPanelTest() {
        ConfigManager::getInstance().refresh(
            *json::parse(R"({"cfgBuilding": [], "cfgHeroLevel": [], "cfgTrick": [], "cfgTalentInfoList": [
            {"id": 101001, "name": "Battle Order", "description": "Strikes first."},
            {"id": 101002, "name": "Iron Wall", "description": "Holds the gate."}]})"));
    }

    static std::vector<MemHeroTalent> talents(int count) {
        std::vector<MemHeroTalent> list;
        // The ids alternate through i % 2: three talents are 101001, 101002 and 101001 again, so a
        // longer list never names a talent the config lacks.
        for (int i = 0; i < count; ++i) list.push_back({.activeBookIdList = {40101}, .talentId = 101001 + i % 2});
        return list;
    }
    static MemHero hero(std::int64_t hid, int skills) {
        return {.cid = kCityId, .hid = hid, .level = 12, .name = "Wynne", .icTalentList = talents(skills)};
    }
    static MemBuffer buff(int gid, std::int64_t endtime) { return {.hid = kHid, .endtime = endtime, .gid = gid}; }
};

TEST_F(HeroBufferPanelTest, AHeroWithSkillsOpensOnThemAndOneWithoutOnItsBuffsWithTheirTabInTheFirstPlace) {
    auto* panel = addWidget<HeroBufferPanel>();
    ASSERT_NE(panel, nullptr);
    // Read before the first prepareShow, since the buff tab of a hero without skills is expected
    // at this very place.
    const Vec2 firstTab = panel->find<Widget>("btn_skill")->position();
    const struct {
        std::int64_t hid;
        int skills;
        bool onSkills;
        Vec2 buffTab;
    } kCases[] = {{4, 2, true, {308, 367}}, {5, 0, false, firstTab}, {6, 1, true, {308, 367}}};
    // One panel serves the three heroes in turn, so the last case checks that the layout comes
    // back from the buffs-only form. Each hid differs from the one before, because showing the
    // same hero again would keep the tab already chosen.
    for (const auto& each : kCases) {
        panel->prepareShow(kCityId, each.hid, talents(each.skills));
        EXPECT_EQ(panel->isSkillPanelShown(), each.onSkills) << each.hid;
        EXPECT_EQ(shown(*panel, "btn_skill"), each.onSkills) << each.hid;
        EXPECT_EQ(shown(*panel, "imageview_bg/img_content_back/pnl_buf"), !each.onSkills) << each.hid;
        EXPECT_EQ(panel->find<Widget>("btn_buf")->position(), each.buffTab) << each.hid;
        EXPECT_EQ(panel->skillList()->itemCount(), each.skills) << each.hid;
    }
}

TEST_F(HeroBufferPanelTest, ShowingTheSameHeroAgainKeepsThePlayersTabAndTheReusedRows) {
    auto* panel = addWidget<HeroBufferPanel>();
    panel->prepareShow(kCityId, kHid, talents(3));
    Widget* firstRow = panel->skillList()->itemAt(0);
    advance(0.1f);
    tapOn(panel, "btn_buf");
    ASSERT_FALSE(panel->isSkillPanelShown());

    // Same hid, fewer skills: the tab stays on buffs, the list shrinks from three rows to one, and
    // row 0 is the very same widget, compared by pointer.
    panel->prepareShow(kCityId, kHid, talents(1));
    EXPECT_FALSE(panel->isSkillPanelShown());
    EXPECT_EQ(panel->skillList()->itemCount(), 1);
    EXPECT_EQ(panel->skillList()->itemAt(0), firstRow);
    tapOn(panel, "btn_skill");
    EXPECT_TRUE(panel->isSkillPanelShown());
}

TEST_F(HeroBufferPanelTest, ABuffCountsDownInARowThenTurnsGreyWithAPlusThatOffersItsOwnGoods) {
    auto* panel = addWidget<HeroBufferPanel>();
    panel->prepareShow(kCityId, kHid, {});
    const std::int64_t now = serverSeconds();
    // Buff 26 ends now, 27 in an hour, and 28 ended five seconds ago. A buff expires only once its
    // end lies before the clock, so 26 still shows a time while 28 has its plus from the start.
    for (const MemBuffer& each : {buff(26, now), buff(27, now + 3600), buff(28, now - 5)}) panel->addBuffer(each);
    const std::vector<HeroBufferItem*>& items = panel->buffItems();
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Rows stand 150 apart from x = 25, so the three are at 25, 175 and 325.
        EXPECT_EQ(items[i]->position(), Vec2(25 + 150 * static_cast<float>(i), 55)) << i;
    }
    // Ending this very second: still a time, no plus.
    EXPECT_EQ(text(*items[0], kTime), TimeUtil::getDurationStringSecondsWithoutDay(0));
    EXPECT_TRUE(shown(*items[0], kTime));
    EXPECT_FALSE(shown(*items[0], kPlus));
    EXPECT_FALSE(items[0]->isExpired());
    EXPECT_TRUE(items[2]->isExpired());
    EXPECT_TRUE(shown(*items[2], kPlus));

    // Just over a second takes the clock past the end of buff 26, while 27 still has nearly an
    // hour left.
    advance(1.05f);
    EXPECT_TRUE(items[0]->isExpired());
    EXPECT_FALSE(shown(*items[0], kTime));
    EXPECT_TRUE(shown(*items[0], kPlus));
    EXPECT_FALSE(items[1]->isExpired());

    forget();
    tapOn(items[0], "btn_add");
    auto* goods = view().getDialog<RewardHeroDialog>();
    ASSERT_NE(goods, nullptr);
    EXPECT_TRUE(goods->buffMode());
    EXPECT_THAT(requests, ElementsAre("Office/getHeroBufferGoods"));
    receive("Office/getHeroBufferGoods",
            R"({"infoList": [{"gid": 26, "ownCount": 1}, {"gid": 27, "ownCount": 2}, {"gid": 26, "ownCount": 1}]})");
    // Both entries of gid 26 stay, without being merged, and gid 27 is dropped: three in, two out.
    EXPECT_EQ(goods->gifts().size(), 2u) << "only the goods of the touched buff's kind";

    // The container's children are checked as well as the list, since a row left in the container
    // would still be part of the panel.
    panel->reset();
    EXPECT_TRUE(panel->buffItems().empty());
    EXPECT_EQ(panel->find<Widget>("imageview_bg/img_content_back/pnl_buf")->children().size(), 0u);
}

TEST_F(HeroBufferPanelTest, OnThePageTheSkillsScrollOnlyOnceThePageIsAtItsEndAndNeverWhenShort) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(kHid, 3));
    ASSERT_NE(page, nullptr);
    advance(0.6f);
    HeroBufferPanel* panel = page->buffers();
    auto* outer = page->find<ListView>("listview_detail");
    ASSERT_NE(outer, nullptr);

    // The skill list lies inside the page's own list, so its touch is tied to the position of the
    // outer one. Each jump is followed by a short advance, which gives the page time to bring that
    // state up to date.
    outer->jumpToTop();
    advance(0.05f);
    EXPECT_FALSE(panel->skillList()->isTouchEnabled()) << "the page scrolls first";
    outer->jumpToBottom();
    advance(0.05f);
    EXPECT_TRUE(panel->skillList()->isTouchEnabled());

    page->prepareShow(hero(kHid + 1, 1));
    outer->jumpToBottom();
    advance(0.05f);
    EXPECT_FALSE(panel->skillList()->isTouchEnabled()) << "one row fits: nothing to scroll";
}

TEST_F(HeroBufferPanelTest, ThePageFillsTheBuffsFromItsReplyAndTheSlotsFromTheBooksItHolds) {
    MemHero shown = hero(kHid, 1);
    // The slot refers to its book by sysBookId, which is matched with id in the book list and not
    // with bookId. Book 7 therefore gives the row its level, 3.
    shown.icTalentList[0].sysBookId = 7;
    auto* page = openDialog<ManageHeroDetailPanel>(shown);
    page->getUserBookList();
    EXPECT_THAT(requests, Contains("Buffer/getHeroBuffer"));
    EXPECT_THAT(requests, Contains("Hero/getUserTalentBookList"));
    // A buff without an endtime still gets a row. The endtime that is given exceeds what a 32-bit
    // integer can hold.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [{"gid": 26, "endtime": 99999999999}, {"gid": 27}],
                                      "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
    EXPECT_EQ(page->buffers()->buffItems().size(), 2u);
    receive("Hero/getUserTalentBookList", R"({"userBookList": [
        {"id": 7, "hid": 4, "bookId": 40103, "level": 3}, {"id": 8, "hid": 0, "bookId": 40105, "level": 5}]})");
    auto* row = dynamic_cast<HeroSkillItem*>(page->buffers()->skillList()->itemAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getActiveBook(), nullptr);
    EXPECT_EQ(row->getActiveBook()->level, 3);
    EXPECT_EQ(page->getBookListByHid(4).size(), 1u);

    // A book taken off in the workshop empties the slot, and the page's copy of the book is free again.
    trigger<LogicTriggerEvent::SkillBookTakenOff>(7);
    // The event carries only the book's id, yet three places have to follow: the page's copy of
    // the book, the hero's slot and the icon in the row.
    EXPECT_EQ(page->getBookByBookSysId(7)->hid, 0);
    EXPECT_EQ(page->hero().icTalentList[0].sysBookId, 0);
    EXPECT_EQ(row->skillIcon()->getState(), heroSkills::Empty);

    // Another buff reply rebuilds the row.
    page->prepareShow(page->hero());
    receive("Buffer/getHeroBuffer", R"({"bufferList": [{"gid": 28}], "heroOtherInfo": {"hid": 4}})");
    // The new reply replaces the two old rows instead of adding to them, so one row is left and
    // not three.
    EXPECT_EQ(page->buffers()->buffItems().size(), 1u);
}

TEST_F(HeroBufferPanelTest, TheGiftsBoxOpensOnSkillsOnlyWhenThereAreSomeAndThePopupShowsTheSixLinesAlone) {
    auto* box = addWidget<RecruitHeroBufInfo>();
    MemHero plain = hero(kHid, 0);
    // Three different values show which one each line reads: bravery's 12 for attack, affairs' 0
    // for resources, wisdom's 30 for defence and study. A zero is still written, as +0%.
    plain.braveryBase = 12;
    plain.affairsBase = 0;
    plain.wisdomBase = 30;
    const struct {
        int skills;
        bool onSkills;
    } kCases[] = {{0, false}, {1, true}, {0, false}};
    // The same box goes from no skills to one and back. Without skills both tab buttons are
    // hidden, as only the buff lines are left to show.
    for (const auto& each : kCases) {
        MemHero showing = plain;
        showing.icTalentList = talents(each.skills);
        box->prepareShow(showing);
        EXPECT_EQ(shown(*box, "btn_skill"), each.onSkills) << each.skills;
        EXPECT_EQ(shown(*box, "btn_buf"), each.onSkills) << each.skills;
        EXPECT_EQ(shown(*box, "pnl_skill_info"), each.onSkills) << each.skills;
        EXPECT_EQ(shown(*box, "pnl_buf_info"), !each.onSkills) << each.skills;
    }

    auto* popup = openDialog<RecruitHeroBufInfoDialog>(plain);
    ASSERT_NE(popup, nullptr);
    const std::tuple<const char*, const char*> kLines[] = {
        {"lbl_troop_atk", "+12%"}, {"lbl_chief_res", "+0%"}, {"lbl_troop_def", "+30%"}, {"lbl_chief_study", "+30%"}};
    for (const auto& [line, value] : kLines) {
        const std::string written = text(*popup->content(), std::string("pnl_buf_info/") + line);
        EXPECT_NE(written.find(value), std::string::npos) << line << ": " << written;
    }
    advance(0.6f);
    tapOn(popup, "img_back/btn_close");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<RecruitHeroBufInfoDialog>(), nullptr);
}

TEST_F(HeroBufferPanelTest, ASkillInTheGiftsBoxOpensItsCardAtItsPresentLevel) {
    auto* box = addWidget<RecruitHeroBufInfo>();
    box->prepareShow(hero(kHid, 1));
    auto* list = box->find<DynamicVListView>("pnl_skill_info/list_skill");
    ASSERT_NE(list, nullptr);
    advance(0.1f);
    Widget* row = list->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    forget();
    tapOn(row, "pnl_icon");
    advance(0.6f);
    auto* card = view().getDialog<HeroSkillInfoDialog>();
    ASSERT_NE(card, nullptr) << "the skill's card";
    EXPECT_THAT(requests, ElementsAre("Hero/getTalentLevelInfoList"));
    EXPECT_EQ(text(*card, "img_back/lbl_next"), tr("recruithall_hero_skil_info_effect_title")) << "its present level";
}

TEST_F(HeroBufferPanelTest, TheGiftsBoxWritesEachLineInTwoColoursAndSplitsItsColumnsAtHalfItsWidth) {
    auto* box = addWidget<RecruitHeroBufInfo>();
    // The arguments are bravery, affairs and wisdom, and each feeds two lines: 12 goes to training
    // and attack, 0 to resources and building, 30 to defence and study.
    box->prepareShow(12, 0, 30);
    const auto line = [](std::string_view key, int value) {
        return "<font color='#e8d3b5'>" + tr(key) + " </font><font color='#36ff00'>+" + std::to_string(value) +
               "%</font>";
    };
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_chief_res"), line("starhero_rumor_txt_resourceadd", 0));
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_chief_train"), line("starhero_rumor_txt_trainadd", 12));
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_troop_atk"), line("starhero_rumor_txt_attackadd", 12));
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_troop_def"), line("starhero_rumor_txt_defenceadd", 30));
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_chief_build"), line("starhero_rumor_txt_buildadd", 0));
    EXPECT_EQ(text(*box, "pnl_buf_info/lbl_chief_study"), line("starhero_rumor_txt_scienceadd", 30));

    // Half of 600 is 300, so the same inset of 35 puts the left column at 35 and the right one at
    // 300 + 35 = 335. The tabs are placed from the right edge: 600 - 10 = 590 and 600 - 70 = 530.
    box->setInfoSize({600, 300});
    for (const char* left : {"lbl_troop_titlt", "lbl_troop_atk", "lbl_troop_def"})
        EXPECT_FLOAT_EQ(box->find<Widget>(std::string("pnl_buf_info/") + left)->position().x, 35) << left;
    for (const char* right :
         {"lbl_chief_title", "lbl_chief_res", "lbl_chief_train", "lbl_chief_build", "lbl_chief_study"})
        EXPECT_FLOAT_EQ(box->find<Widget>(std::string("pnl_buf_info/") + right)->position().x, 335) << right;
    EXPECT_FLOAT_EQ(box->find<Widget>("btn_buf")->position().x, 590);
    EXPECT_FLOAT_EQ(box->find<Widget>("btn_skill")->position().x, 530);
    EXPECT_FLOAT_EQ(box->find<Widget>("pnl_skill_info/list_skill")->size().width, 600);
}

}  // namespace
