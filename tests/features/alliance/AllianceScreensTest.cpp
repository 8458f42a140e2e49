#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/alliance/AllianceTest.h"
#include "features/alliance/LeaderDialogs.h"
#include "features/alliance/ManageDialogs.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionMemberInfoDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "handlers/Changes.h"
#include "routes/Alliance.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AllianceScreensTest : public AllianceTest {
protected:
    UnionDialog* openWindow(UnionPosition position, std::string_view extra = "") {
        writablePlayer().user.unionPos = position;
        routes::showUnion();
        receive("Union/loadUnionInfo",
                fmt::format(R"({{"union": {{"id": 3, "name": "Wolves", "tag": "WLF", "leader": "Isolde", "member": 12,
                                "maxMember": 50, "rank": 3, "prestige": 1840000, "applyCount": 2 {}}},
                                "unionPos": {}}})",
                            extra, static_cast<int>(position)));
        advance(0.6f);
        return view().getDialog<UnionDialog>();
    }

    static std::string members(std::initializer_list<std::pair<const char*, int>> list) {
        std::string rows;
        int uid = 100;
        for (const auto& [name, position] : list) {
            if (!rows.empty()) rows += ",";
            rows += fmt::format(R"({{"uid": {}, "name": "{}", "union_pos": {}, "prestige": 1200, "cityCount": 1}})",
                                ++uid, name, position);
        }
        return R"({"memberList": [)" + rows + "]}";
    }
};

TEST_F(AllianceScreensTest, TheWindowOpensOnItsHallAndMakesATabOnlyWhenAnotherIsChosen) {
    UnionDialog* window = openWindow(UnionPosition::Leader);
    ASSERT_NE(window, nullptr);
    auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_name_back/lbl_union_name"), "[WLF] Wolves");
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_info_back/lbl_member"), "12/50");
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_info_back/lbl_prestige"), "1,840,000");

    forget();
    tapOn(window->tabs()->getButtonAt(1));
    window->switchToPanel(alliance::UnionTabIndex::Members);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList"));
    window->switchToPanel(alliance::UnionTabIndex::Information);
    window->switchToPanel(alliance::UnionTabIndex::Members);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList", "Union/loadUnionInfo", "Union/loadUnionMemberList"));
}

TEST_F(AllianceScreensTest, EachPositionSeesTheEntriesItsRightsAllow) {
    const struct {
        UnionPosition position;
        std::size_t entries;
        bool editsAnnouncement;
    } cases[] = {
        {UnionPosition::Leader, 12, true}, {UnionPosition::Officer, 6, false}, {UnionPosition::Member, 5, false}};
    for (const auto& c : cases) {
        UnionDialog* window = openWindow(c.position);
        auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->entries().size(), c.entries) << static_cast<int>(c.position);
        EXPECT_EQ(shown(*info, "scr_back/pnl_info/pnl_announce_back/btn_modify_announce"), c.editsAnnouncement);
        // The column is never lower than 300, and its entries stand from its top down.
        const float height = info->entries().front()->size().height;
        EXPECT_EQ(info->entries().front()->position().y, std::max(c.entries * height, 300.f) - height);
        window->instantHideDialog();
    }
}

TEST_F(AllianceScreensTest, ALongAnnouncementScrollsUnderTheFingerWhileTheHallStaysPut) {
    // As long as the editor lets it be, in one paragraph, and then in lines of its own.
    for (const std::string& lines :
         {std::string("Gather at the ford at dawn. Every lord sends his spearmen to the eastern camp, and the archers "
                      "hold the walls until the beacon burns. Shields to the front, horses to the flanks. No one "
                      "marches alone."),
          [] {
              std::string text;
              for (int i = 1; i <= 12; ++i) text += fmt::format("Line {} of the orders for the week.\\n", i);
              return text;
          }()}) {
        UnionDialog* window = openWindow(UnionPosition::Member, fmt::format(R"(, "announcement": "{}")", lines));
        auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
        ASSERT_NE(info, nullptr);
        auto* box =
            info->find<engine::ScrollView>("scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce");
        auto* hall = info->find<engine::ScrollView>("scr_back");
        ASSERT_TRUE(box && hall);
        EXPECT_GT(box->innerContainer()->size().height, box->size().height) << "the whole text, taller than its box";

        // A finger drags the announcement up: its later lines come into view, and the hall around it does not move.
        const engine::Rect area = box->toWorld().bounds(box->localBounds());
        const engine::Vec2 from = area.center() - engine::Vec2{0, area.height / 3};
        const float boxBefore = box->innerContainer()->position().y;
        const float hallBefore = hall->innerContainer()->position().y;
        auto& touches = engine::Director::get().touches();
        touches.dispatch(engine::TouchPhase::Began, {0, from});
        for (int step = 1; step <= 10; ++step) {
            advance(0.04f);
            touches.dispatch(engine::TouchPhase::Moved, {0, from + engine::Vec2{0, 6.f * static_cast<float>(step)}});
        }
        touches.dispatch(engine::TouchPhase::Ended, {0, from + engine::Vec2{0, 60}});
        advance(0.04f);
        EXPECT_GT(box->innerContainer()->position().y, boxBefore + 30);
        EXPECT_NEAR(hall->innerContainer()->position().y, hallBefore, 0.5f);
        advance(2);
        EXPECT_NEAR(hall->innerContainer()->position().y, hallBefore, 0.5f) << "nor glides after";
        window->instantHideDialog();
        advance(0.6f);
    }
}

TEST_F(AllianceScreensTest, TheHallShowsThePlaceholderTheShareLockAndTheCappedHelpBadge) {
    const long long lockedUntil = serverSeconds() + 3725;
    UnionDialog* window = openWindow(UnionPosition::Member, fmt::format(R"(, "shareTime": {})", lockedUntil));
    handlers::setUnionHelpCount(15);
    auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(*info, "scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce/lbl_announce"),
              tr("union_ui_no_announcement"));
    const auto entry = [&](UnionRight right) {
        for (UnionInfoRightItem* item : info->entries())
            if (item->right() == right) return item;
        return static_cast<UnionInfoRightItem*>(nullptr);
    };
    ASSERT_NE(entry(UnionRight::Share), nullptr);
    EXPECT_EQ(text(*entry(UnionRight::Share), "lbl_entra"), "(01:02:05)");
    advance(1.1f);
    EXPECT_EQ(text(*entry(UnionRight::Help), "img_count/lbl_count"), "10");

    forget();
    info->find<engine::ScrollView>("scr_back")->jumpToPercentVertical(100);
    tapOn(entry(UnionRight::Share), "btn_change_leader");
    EXPECT_THAT(toasts(), ElementsAre(tr("union_info_share_limited_warning")));
}

TEST_F(AllianceScreensTest, TheMemberTabGroupsRowsAndAKickReplacesTheListInPlace) {
    UnionDialog* window = openWindow(UnionPosition::Leader);
    window->switchToPanel(alliance::UnionTabIndex::Members);
    receive("Union/loadUnionMemberList", members({{"Isolde", 1},
                                                  {"Ada", 3},
                                                  {"Bo", 3},
                                                  {"Cy", 3},
                                                  {"Di", 3},
                                                  {"Ed", 3},
                                                  {"Fay", 0},
                                                  {"Gil", 0},
                                                  {"Odd", 7}}));
    auto* tab = dynamic_cast<UnionMemberPanel*>(window->getCurrentPanel());
    ASSERT_NE(tab, nullptr);
    auto* leaders = dynamic_cast<UnionMemberLeaderPanel*>(tab->subPanel());
    ASSERT_NE(leaders, nullptr);
    EXPECT_TRUE(leaders->rows().empty());
    EXPECT_TRUE(shown(*leaders, "pnl_empty"));

    tab->switchToPanel(alliance::UnionMemberPanelType::Elders);
    auto* elders = dynamic_cast<UnionMemberNormalPanel*>(tab->subPanel());
    ASSERT_NE(elders, nullptr);
    // A row a frame.
    advance(0.04f);
    EXPECT_LT(elders->rows().size(), 5u);
    advance(0.5f);
    ASSERT_EQ(elders->rows().size(), 5u);
    EXPECT_EQ(elders->rows()[0]->position().y, elders->rows()[1]->position().y);
    EXPECT_GT(elders->rows()[0]->position().x, -1.f);
    EXPECT_LT(elders->rows()[4]->position().y, elders->rows()[2]->position().y);

    tab->switchToPanel(alliance::UnionMemberPanelType::Members);
    EXPECT_EQ(tab->subPanel(), elders);
    advance(0.5f);
    EXPECT_EQ(elders->rows().size(), 2u);
    tab->kickMember("Gil");
    receive("Union/kickMember", members({{"Isolde", 1}, {"Fay", 0}}));
    EXPECT_EQ(tab->subPanel(), elders);
    EXPECT_EQ(elders->rows().size(), 1u);
}

TEST_F(AllianceScreensTest, TheMemberCardOffersWhatTheViewersPositionAllows) {
    writablePlayer().user.name = "Edmund";
    writablePlayer().user.unionPos = UnionPosition::ViceLeader;
    auto* card = openDialog<UnionMemberInfoDialog>(42);
    receive("User/loadUserDetail", R"({"user": {"uid": 42, "name": "Ada", "unionPos": 3, "rank": 0, "nobilityId": 12,
                                       "unionName": "<b>Wolves</b>"}})");
    advance(0.6f);
    EXPECT_FALSE(usable(*card, "img_back/btn_change_0"));
    EXPECT_TRUE(usable(*card, "img_back/btn_change_1"));
    EXPECT_TRUE(usable(*card, "img_back/btn_change_2"));
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_union"), "&lt;b&gt;Wolves&lt;/b&gt;");

    forget();
    tapOn(card, "img_back/btn_fire");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("union_member_kick_member_fail")));

    card->dealChangePositionOption("Edmund", UnionPosition::ViceLeader);
    EXPECT_FALSE(shown(*card, "img_back/btn_change_0"));
    EXPECT_FALSE(shown(*card, "img_back/btn_fire"));
    EXPECT_EQ(card->find<engine::Widget>("img_back/btn_email")->position(), (engine::Vec2{0, -172}));
}

TEST_F(AllianceScreensTest, LeadershipGoesOnlyToAChosenViceLeaderAndLeavingClosesTheWindow) {
    openWindow(UnionPosition::Leader);
    auto* handOver = openDialog<ChangeLeaderDialog>();
    receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 3}}));
    advance(0.6f);
    EXPECT_TRUE(handOver->viceLeaders().empty());
    EXPECT_TRUE(handOver->isNeedMask()) << "the hand-over dims the screen behind it; leaving and resigning do not";
    forget();
    tapOn(handOver, "btn_ok");
    EXPECT_THAT(toasts(), ElementsAre(tr("union_info_change_leader_worning")));
    EXPECT_EQ(view().getDialog<CommonWarningDialog>(), nullptr);
    handOver->instantHideDialog();

    auto* leave = openDialog<LeaveUnionDialog>();
    advance(0.6f);
    EXPECT_FALSE(leave->isNeedMask());
    tapOn(leave, "btn_ok");
    auto* question = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(question, nullptr);
    advance(0.6f);
    forget();
    tapOn(question, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Union/leaveUnion"));
    receive("Union/leaveUnion");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<UnionDialog>(), nullptr);
    EXPECT_EQ(writablePlayer().user.unionId, 0);
}

TEST_F(AllianceScreensTest, FoundingChecksNamesOncePerChangeAndStopsOnAWarning) {
    routes::showUnionJoin();
    auto* join = view().getDialog<UnionJionDialog>();
    ASSERT_NE(join, nullptr);
    auto* found = dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(found, nullptr);
    found->find<EditText>("pnl_step_name/img_input_back/pnl_input_size")->setText("Wolves");
    forget();
    advance(1.1f);
    advance(1.1f);
    EXPECT_THAT(requests, ElementsAre("User/checkNameExist"));
    EXPECT_EQ(lastRequest["checkType"].asInt(), 2);
    receive("User/checkNameExist", R"({"duplicate": 1, "checkType": 2})");
    EXPECT_TRUE(shown(*found, "pnl_step_name/lbl_name_used"));

    found->find<EditText>("pnl_step_tag/img_input_back/pnl_input_size")->setText("WLF");
    forget();
    found->createUnion();
    EXPECT_THAT(toasts(), ElementsAre(trAt("union_create_worning", 4)));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(AllianceScreensTest, TheListOfAlliancesAsksForEachPageOnce) {
    routes::showUnionFind();
    auto* join = view().getDialog<UnionJionDialog>();
    ASSERT_NE(join, nullptr);
    auto* find = dynamic_cast<AddUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(find, nullptr);
    receive("Union/getUnionApplyInvite", R"({"applys": [{"id": 2}], "invites": []})");
    EXPECT_EQ(lastRequest["page"].asInt(), 0);
    std::string rows;
    for (int id = 1; id <= 4; ++id)
        rows += fmt::format(R"({}{{"id": {}, "name": "A{}", "tag": "A", "rank": 0}})", id > 1 ? "," : "", id, id);
    forget();
    receive("Union/searchUnion", R"({"page": 0, "pageCount": 3, "unionList": [)" + rows + "]}");
    advance(0.1f);
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Union/searchUnion"));
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    EXPECT_TRUE(find->isApplied(2));
    EXPECT_FALSE(find->isApplied(3));
}

TEST_F(AllianceScreensTest, AnInvitationShowsItsRankPlainlyAndOnlyWhenItHasOne) {
    routes::showUnionFind();
    auto* join = view().getDialog<UnionJionDialog>();
    ASSERT_NE(join, nullptr);
    join->switchToPanel(UnionJoinTab::Invitations);
    auto* invitations = dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(invitations, nullptr);
    receive("Union/getUnionApplyInvite",
            R"({"applys": [], "invites": [{"id": 4, "name": "Wolves", "tag": "WLF", "rank": 12345, "language": "en"},
                                         {"id": 5, "name": "Ravens", "tag": "RVN", "rank": 0, "language": "en"}]})");
    advance(0.1f);
    auto* list = invitations->find<RecyclingListView>("pnl_list/list_invites");
    ASSERT_NE(list, nullptr);
    std::array<engine::Widget*, 2> rows{list->getCreatedWidgetAt(0), list->getCreatedWidgetAt(1)};
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    EXPECT_EQ(text(*rows[0], "lbl_rank"), "12345");
    EXPECT_TRUE(shown(*rows[0], "lbl_rank_title"));
    EXPECT_EQ(text(*rows[0], "lbl_language"), tr("setting_language_en"));
    EXPECT_FALSE(shown(*rows[1], "lbl_rank_title")) << "an alliance without a rank has no rank line";
    EXPECT_FALSE(shown(*rows[1], "lbl_rank"));
}

TEST_F(AllianceScreensTest, TheBenefitsSheetDimsItsWayInWithoutAnEmbassy) {
    // The player's city has no embassy yet.
    routes::showUnionBenefit();
    auto* sheet = view().getDialog<UnionBenefitDialog>();
    ASSERT_NE(sheet, nullptr);
    advance(0.6f);
    EXPECT_FALSE(usable(*sheet, "img_back/btn_union_list"));
    tapOn(sheet, "img_back/btn_union_list");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<UnionJionDialog>(), nullptr);
}

std::string applicants(int first, int count, int page, int pageCount) {
    std::string rows;
    for (int uid = first; uid < first + count; ++uid)
        rows += fmt::format(R"({}{{"uid": {}, "name": "P{}"}})", uid > first ? "," : "", uid, uid);
    return fmt::format(R"({{"page": {}, "pageCount": {}, "applyList": [{}]}})", page, pageCount, rows);
}

TEST_F(AllianceScreensTest, ApplicationsPageOnOnceEachAndAnAnswerReplacesThePageItWasOn) {
    writablePlayer().user.unionPos = UnionPosition::Leader;
    auto* applications = openDialog<ManageUnionApplyDialog>(0, 0, 0);
    receive("Union/getApplyList", applicants(1, 3, 0, 3));
    advance(0.6f);
    receive("Union/getApplyList", applicants(4, 3, 1, 3));
    advance(0.1f);
    ASSERT_EQ(applications->applicants().size(), 6u);

    // Accepting player 5 on page 1: the server's page 1 takes the place of the old one, once.
    applications->acceptApply(5);
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    receive("Union/acceptApply", applicants(4, 1, 1, 2));
    std::vector<int> uids;
    for (const auto& each : applications->applicants()) uids.push_back(each.uid);
    EXPECT_EQ(uids, (std::vector<int>{1, 2, 3, 4}));

    // A page that is already asked for is not asked for again.
    forget();
    applications->getApplyListByPage(1);
    applications->getApplyListByPage(1);
    EXPECT_THAT(requests, ElementsAre("Union/getApplyList"));
}

TEST_F(AllianceScreensTest, ARefusedSettingPutsItsBoxBack) {
    writablePlayer().user.unionPos = UnionPosition::ViceLeader;
    auto* applications = openDialog<ManageUnionApplyDialog>(0, 1500, 0);
    receive("Union/getApplyList", applicants(1, 0, 0, 1));
    advance(0.6f);
    auto* free = applications->find<engine::CheckBox>("chk_free_jion");
    auto* limit = applications->find<engine::CheckBox>("chk_limit");
    forget();
    tapOn(free);
    EXPECT_TRUE(free->isSelected());
    receive("Union/changeFreeAddSetting", R"({"ret": 2})");
    EXPECT_FALSE(free->isSelected());

    forget();
    tapOn(limit);
    EXPECT_THAT(requests, ElementsAre("Union/setLeastPresitige", "Union/changePresitigeSetting"));
    receive("Union/changePresitigeSetting", R"({"ret": 2})");
    EXPECT_FALSE(limit->isSelected());
    EXPECT_FALSE(shown(*applications, "img_input_back"));
}

TEST_F(AllianceScreensTest, AnInvitationSearchShowsInviteButtonsAndClearingGoesBack) {
    writablePlayer().user.unionPos = UnionPosition::Leader;
    auto* invitations = openDialog<UnionInviteDialog>();
    receive("Union/getInviteList", R"({"inviteList": [{"uid": 5, "name": "Nesta"}]})");
    advance(0.6f);
    EXPECT_FALSE(invitations->showsResults());
    forget();
    invitations->doSearch("");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("common_txt_error_key_word_empty")));
    invitations->doSearch("Os");
    receive("Union/searchUser", R"({"searchList": [{"uid": 6, "name": "Osric"}]})");
    EXPECT_TRUE(invitations->showsResults());
    ASSERT_EQ(invitations->rows().size(), 1u);
    invitations->inviteUser("Osric");
    receive("Union/inviteUser", R"({"inviteList": [{"uid": 5, "name": "Nesta"}, {"uid": 6, "name": "Osric"}]})");
    EXPECT_FALSE(invitations->showsResults());
    EXPECT_EQ(invitations->rows().size(), 2u);
}

}  // namespace
