/*
 * Runs the alliance screens against scripted server replies and checks what the player would see
 * and what the client sends. A test opens a screen through a route or as a dialog, feeds it JSON
 * with receive, lets scene time pass with advance, and then compares widget texts, places, toasts
 * and the recorded requests. The viewer's own position lives in the shared player store, so it is
 * written before the screen that depends on it opens. Requests pile up until forget is called, so
 * a test calls it just before the step whose traffic it wants to count. Taps on a freshly opened
 * dialog mostly follow an advance(0.6f), and hidden dialogs get the same time before a test asks
 * whether they are gone.
 */
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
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
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds what these tests share to the common alliance fixture: opening the main window with a known
// alliance, building member lists, and reading the busy overlay and the drop-down's arrow.
class AllianceScreensTest : public AllianceTest {
protected:
    // Opens the alliance window for a viewer of the given position. The position goes into the
    // player store first and is repeated in the reply, so the store and the server agree whichever
    // of them a panel reads. The result is null if no window came up, which is why the first test
    // asserts on it.
    UnionDialog* openWindow(UnionPosition position, std::string_view extra = "") {
        writablePlayer().user.unionPos = position;
        routes::showUnion();
        // Doubled braces are literal ones for fmt, while the lone {} after applyCount takes extra.
        // Extra lands inside the union object behind an existing field, so it must be empty or
        // begin with a comma: passing , "shareTime": 5 ends the object with "applyCount": 2 ,
        // "shareTime": 5}.
        receive("Union/loadUnionInfo",
                fmt::format(R"({{"union": {{"id": 3, "name": "Wolves", "tag": "WLF", "leader": "Isolde", "member": 12,
                                "maxMember": 50, "rank": 3, "prestige": 1840000, "applyCount": 2 {}}},
                                "unionPos": {}}})",
                            extra, static_cast<int>(position)));
        advance(0.6f);
        return view().getDialog<UnionDialog>();
    }

    // Builds a member list reply. Uids count up from 101 in the order given, and positions are
    // plain numbers so that a test can also send one outside the usual range, such as 7. As the
    // tests use them, 0 is a member, 1 the leader, 2 a vice leader and 3 an elder. An empty list
    // gives an empty array, and names go in unescaped, so they must not contain quotes.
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

    // Reads the overlay of the running scene, not of a dialog, so it tells whether the screen as a
    // whole is waiting for a reply.
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }
    // Gives the picture of the drop-down's button in its normal state, to be compared with the two
    // paths below.
    static std::string openerPicture(ChangeLeaderDialog& page) {
        return page.find<engine::Button>("img_input_back/btn_open")->normalPictureName();
    }
};

constexpr auto kComboUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
constexpr auto kComboDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";

// A tab's panel loads its data when the tab is chosen, and again when the player comes back to it.
// The window must therefore open on the hall without having asked for the member list.
TEST_F(AllianceScreensTest, TheWindowOpensOnItsHallAndMakesATabOnlyWhenAnotherIsChosen) {
    UnionDialog* window = openWindow(UnionPosition::Leader);
    ASSERT_NE(window, nullptr);
    auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_name_back/lbl_union_name"), "[WLF] Wolves");
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_info_back/lbl_member"), "12/50");
    EXPECT_EQ(text(*info, "scr_back/pnl_info/img_info_back/lbl_prestige"), "1,840,000");

    forget();
    // The tap and the switch that follows must together send one request: choosing a tab that is
    // already open may not load it a second time.
    tapOn(window->tabs()->getButtonAt(1));
    window->switchToPanel(alliance::UnionTabIndex::Members);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList"));
    window->switchToPanel(alliance::UnionTabIndex::Information);
    window->switchToPanel(alliance::UnionTabIndex::Members);
    // Requests were not forgotten in between, so the list still begins with the first load. Going
    // back to the hall and then to the members adds one request for each switch.
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList", "Union/loadUnionInfo", "Union/loadUnionMemberList"));
}

// The number of entries in the hall's column follows from the viewer's rights, and so does the
// button that edits the announcement, which of these three positions the leader alone gets.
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
        // Positions are measured from the bottom, so the first entry sits one entry below the
        // column's top. If an entry were 40 high, 5 of them would need 200, the column would stay
        // at 300 and the first would stand at 260; 12 would need 480 and put the first at 440.
        EXPECT_EQ(info->entries().front()->position().y, std::max(c.entries * height, 300.f) - height);
        // Hidden at once, so that the next round's lookup finds the window opened for the next
        // position and not this one.
        window->instantHideDialog();
    }
}

// The announcement's scroll view lies inside the hall's scroll view, so both could react to the
// same finger. The inner one has to take the drag for itself, and the outer one must neither
// follow it nor start gliding once the finger is gone.
TEST_F(AllianceScreensTest, ALongAnnouncementScrollsUnderTheFingerWhileTheHallStaysPut) {
    // As long as the editor lets it be, in one paragraph, and then in lines of its own.
    for (const std::string& lines :
         {std::string("Gather at the ford at dawn. Every lord sends his spearmen to the eastern camp, and the archers "
                      "hold the walls until the beacon burns. Shields to the front, horses to the flanks. No one "
                      "marches alone."),
          [] {
              std::string text;
              // The double backslash leaves the two characters \n in the string, which the JSON
              // parser turns into a line break. A real line break inside a JSON string would not
              // be valid.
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
        // Precondition for the rest of the test: a text that fits into its box has nothing to
        // scroll, and the drag below would prove nothing.
        EXPECT_GT(box->innerContainer()->size().height, box->size().height) << "the whole text, taller than its box";

        // A finger drags the announcement up: its later lines come into view, and the hall around it does not move.
        const engine::Rect area = box->toWorld().bounds(box->localBounds());
        // The finger starts a third of the box's height below its centre, which is still inside
        // the box and leaves room for the way up.
        const engine::Vec2 from = area.center() - engine::Vec2{0, area.height / 3};
        const float boxBefore = box->innerContainer()->position().y;
        const float hallBefore = hall->innerContainer()->position().y;
        auto& touches = engine::Director::get().touches();
        touches.dispatch(engine::TouchPhase::Began, {0, from});
        for (int step = 1; step <= 10; ++step) {
            // Time passes between the moves, so the drag has a speed as a real one does: ten steps
            // of 6 make 60 in 0.4 of scene time. A hall that had caught the movement would then
            // have something to glide on with after the release.
            advance(0.04f);
            touches.dispatch(engine::TouchPhase::Moved, {0, from + engine::Vec2{0, 6.f * static_cast<float>(step)}});
        }
        touches.dispatch(engine::TouchPhase::Ended, {0, from + engine::Vec2{0, 60}});
        advance(0.04f);
        // Asks for more than half of the finger's 60 and not for the full distance, so the test
        // does not depend on how exactly the text follows the finger.
        EXPECT_GT(box->innerContainer()->position().y, boxBefore + 30);
        EXPECT_NEAR(hall->innerContainer()->position().y, hallBefore, 0.5f);
        // Long enough for a glide to show. The hall is measured again because it could stand still
        // during the drag and still move afterwards.
        advance(2);
        EXPECT_NEAR(hall->innerContainer()->position().y, hallBefore, 0.5f) << "nor glides after";
        window->instantHideDialog();
        advance(0.6f);
    }
}

// Covers three things the hall works out for itself: the text in place of an announcement that was
// not sent, the time left until sharing is allowed again, and the highest number the help badge
// shows.
TEST_F(AllianceScreensTest, TheHallShowsThePlaceholderTheShareLockAndTheCappedHelpBadge) {
    // The server sends the moment the lock ends, not its length. 3725 seconds are 3600 + 120 + 5,
    // hence the 01:02:05 expected below.
    const long long lockedUntil = serverSeconds() + 3725;
    UnionDialog* window = openWindow(UnionPosition::Member, fmt::format(R"(, "shareTime": {})", lockedUntil));
    handlers::setUnionHelpCount(15);
    auto* info = dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(*info, "scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce/lbl_announce"),
              tr("union_ui_no_announcement"));
    // Finds the entry for a right, or gives null if the viewer has no such entry. The cast on the
    // last return is needed because both returns of a lambda must have the same type, and a bare
    // nullptr has a type of its own.
    const auto entry = [&](UnionRight right) {
        for (UnionInfoRightItem* item : info->entries())
            if (item->right() == right) return item;
        return static_cast<UnionInfoRightItem*>(nullptr);
    };
    ASSERT_NE(entry(UnionRight::Share), nullptr);
    EXPECT_EQ(text(*entry(UnionRight::Share), "lbl_entra"), "(01:02:05)");
    // The badge is read after more than a second of scene time, as the count was changed while the
    // hall was already open. 15 waiting requests show as 10.
    advance(1.1f);
    EXPECT_EQ(text(*entry(UnionRight::Help), "img_count/lbl_count"), "10");

    forget();
    // Scrolls the hall to its lower end so that the Share entry can be reached by the tap.
    info->find<engine::ScrollView>("scr_back")->jumpToPercentVertical(100);
    tapOn(entry(UnionRight::Share), "btn_change_leader");
    // The locked entry still takes the tap, but answers with the warning alone.
    EXPECT_THAT(toasts(), ElementsAre(tr("union_info_share_limited_warning")));
}

// Checks how one reply is split over the sub-panels by position, that a sub-panel builds its rows
// over several frames, and that the list sent back with a kick refills the panel that is open
// without making a new one.
TEST_F(AllianceScreensTest, TheMemberTabGroupsRowsAndAKickReplacesTheListInPlace) {
    UnionDialog* window = openWindow(UnionPosition::Leader);
    window->switchToPanel(alliance::UnionTabIndex::Members);
    // Five members have position 3 and two have 0, which gives the row counts expected below.
    // There is no vice leader, and the 7 belongs to no group looked at here, so it must not swell
    // any of them.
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
    // The leader alone does not fill this panel: Isolde is in the reply, yet there are no rows and
    // the empty notice shows.
    EXPECT_TRUE(leaders->rows().empty());
    EXPECT_TRUE(shown(*leaders, "pnl_empty"));

    tab->switchToPanel(alliance::UnionMemberPanelType::Elders);
    auto* elders = dynamic_cast<UnionMemberNormalPanel*>(tab->subPanel());
    ASSERT_NE(elders, nullptr);
    // A row a frame.
    advance(0.04f);
    // Five rows cannot all be there after so short a time. Code that needs the full list has to
    // let more frames pass, as the next step does.
    EXPECT_LT(elders->rows().size(), 5u);
    advance(0.5f);
    ASSERT_EQ(elders->rows().size(), 5u);
    // Rows stand in two columns: 0 and 1 share a height, and 4, the first of the third line, is
    // below 2, the first of the second.
    EXPECT_EQ(elders->rows()[0]->position().y, elders->rows()[1]->position().y);
    EXPECT_GT(elders->rows()[0]->position().x, -1.f);
    EXPECT_LT(elders->rows()[4]->position().y, elders->rows()[2]->position().y);

    tab->switchToPanel(alliance::UnionMemberPanelType::Members);
    // Elders and members use the same panel object, which is refilled on the switch. The pointer
    // held in elders therefore stays valid, and its rows now belong to the other group.
    EXPECT_EQ(tab->subPanel(), elders);
    advance(0.5f);
    EXPECT_EQ(elders->rows().size(), 2u);
    tab->kickMember("Gil");
    // The answer to a kick carries the whole new member list, so no separate reload is needed. Of
    // Fay and Gil, Fay is left, and the count is read without an advance, so the list must be up
    // to date as soon as the reply is handled.
    receive("Union/kickMember", members({{"Isolde", 1}, {"Fay", 0}}));
    EXPECT_EQ(tab->subPanel(), elders);
    EXPECT_EQ(elders->rows().size(), 1u);
}

// The card weighs the viewer's position against that of the member shown. A vice leader looking at
// an elder may not use the first button, which would make Ada a vice leader too, but may use the
// two demotions.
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
    // A rank of 0 means unranked and shows as two dashes. In the alliance's name, typed by
    // players, markup must come out as plain text and not as formatting.
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_union"), "&lt;b&gt;Wolves&lt;/b&gt;");

    forget();
    tapOn(card, "img_back/btn_fire");
    // The refusal is decided on the client: the button can be tapped, but the toast comes without
    // any request.
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("union_member_kick_member_fail")));

    // Given the viewer's own name, the card turns into one about oneself. The buttons that change
    // or remove a member disappear, and the e-mail button moves to its place in the shorter
    // column.
    card->dealChangePositionOption("Edmund", UnionPosition::ViceLeader);
    EXPECT_FALSE(shown(*card, "img_back/btn_change_0"));
    EXPECT_FALSE(shown(*card, "img_back/btn_fire"));
    EXPECT_EQ(card->find<engine::Widget>("img_back/btn_email")->position(), (engine::Vec2{0, -172}));
}

// Position names exist in more than one list of texts, and the card must take them from
// union_position. The test also fixes which three positions the buttons offer for each kind of
// member, and whether their label speaks of promoting or demoting.
TEST_F(AllianceScreensTest, TheMemberCardNamesPositionsFromTheAlliancesOwnList) {
    // A table of our own whose list of positions differs from every other list of them, so that the card's names
    // can only come from this one.
    const std::array<std::string, 5> names{"Recruit", "Warlord", "Second", "Sage", "Steward"};
    // The names are joined with quote, comma, quote, and the format adds the outer quotes, which
    // gives ["Recruit", "Warlord", "Second", "Sage", "Steward"]. A position's number is its index
    // in this list.
    writeFile("Strings/de/local.json", fmt::format(R"({{"union_position": ["{}"]}})", fmt::join(names, R"(", ")")));
    auto& texts = LocalizationManager::getInstance();
    texts.setLocale(LanguageZoneType::German);
    ASSERT_TRUE(texts.load());
    // Guards the test itself: if the other list also had this name at 2, a card reading the wrong
    // list would pass unnoticed.
    ASSERT_NE(trAt("union_info_txt_position", 2), names[2]);

    writablePlayer().user.unionPos = UnionPosition::Leader;
    // Targets are the positions other than the leader's and the member's own, from the highest
    // down. Whether a change is a promotion cannot be read from the numbers, as the plain member
    // is 0 and yet the lowest: for an elder, 3, both the officer, 4, and the member, 0, are
    // demotions, and only the vice leader, 2, is a promotion.
    const struct {
        UnionPosition member;
        std::array<UnionPosition, 3> targets;
        std::array<bool, 3> promotions;
    } cases[] = {
        {UnionPosition::Member, {UnionPosition::ViceLeader, UnionPosition::Elder, UnionPosition::Officer}, {1, 1, 1}},
        {UnionPosition::ViceLeader, {UnionPosition::Elder, UnionPosition::Officer, UnionPosition::Member}, {0, 0, 0}},
        {UnionPosition::Elder, {UnionPosition::ViceLeader, UnionPosition::Officer, UnionPosition::Member}, {1, 0, 0}},
        {UnionPosition::Officer, {UnionPosition::ViceLeader, UnionPosition::Elder, UnionPosition::Member}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        const int member = static_cast<int>(c.member);
        auto* card = openDialog<UnionMemberInfoDialog>(42);
        receive("User/loadUserDetail",
                fmt::format(R"({{"user": {{"uid": 42, "name": "Ada", "unionPos": {}}}}})", member));
        EXPECT_EQ(text(*card, "img_back/lbl_position"), names[static_cast<std::size_t>(member)]) << member;
        EXPECT_EQ(card->targets(), c.targets) << member;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& target = names[static_cast<std::size_t>(c.targets[i])];
            EXPECT_EQ(text(*card, fmt::format("img_back/btn_change_{}/lbl_change_{}", i, i)),
                      tr(c.promotions[i] ? "union_ui_member_promote_to" : "union_ui_member_demote_to", target))
                << member << " button " << i;
            EXPECT_TRUE(usable(*card, fmt::format("img_back/btn_change_{}", i))) << member << " button " << i;
        }
        card->instantHideDialog();
    }
    // The localization manager is one instance shared by all tests, so the language is put back
    // and loaded again. Otherwise tests that run later in the same process would still read the
    // German table written here.
    texts.setLocale(LanguageZoneType::English);
    texts.load();
}

// Follows one card from its request to the filled figures, then changes the viewer's position, and
// finally opens the viewer's own card.
TEST_F(AllianceScreensTest, TheMemberCardShowsItsFiguresBesideTheirTitlesAndNoWhisperToOneself) {
    writablePlayer().user.name = "Edmund";
    writablePlayer().user.unionPos = UnionPosition::Leader;
    forget();
    auto* card = openDialog<UnionMemberInfoDialog>(42);
    EXPECT_THAT(requests, ElementsAre("User/loadUserDetail"));
    EXPECT_EQ(lastRequest["uid"], 42);
    EXPECT_TRUE(busy());
    // Both helpers measure the widget as laid out, in its parent's coordinates. They can be
    // compared with each other because a value and its title are siblings under img_back.
    const auto left = [&](const char* path) { return card->find<engine::Widget>(path)->boundingBox().minX(); };
    const auto width = [&](const char* path) { return card->find<engine::Widget>(path)->size().width; };
    for (const char* value : {"img_back/lbl_prestige", "img_back/lbl_city", "img_back/lbl_hero"}) {
        const std::string title = std::string(value) + "_title";
        // A value begins 5 to the right of where its title ends: a title at 40 that is 100 wide
        // puts its value at 145. This is checked before the reply arrives, so it must already hold
        // for the empty card.
        EXPECT_FLOAT_EQ(left(value), left(title.c_str()) + width(title.c_str()) + 5) << value;
    }
    EXPECT_FLOAT_EQ(left("img_back/img_nobility"),
                    left("img_back/lbl_nobility_title") + width("img_back/lbl_nobility_title") + 5);
    // The name follows its icon directly, without the gap of 5 that the titles have.
    EXPECT_FLOAT_EQ(left("img_back/lbl_nobility"), left("img_back/img_nobility") + width("img_back/img_nobility"));

    receive("User/loadUserDetail", R"({"user": {"uid": 42, "name": "Ada", "unionPos": 0, "rank": 12345,
        "prestige": 1840000, "cityCount": 3, "heroCount": 1002, "nobilityId": 11, "nobilityName": "Baron"}})");
    EXPECT_FALSE(busy());
    EXPECT_EQ(text(*card, "img_back/lbl_user"), "Ada");
    // The reply has no unionName, and the card shows dashes for it as it does for an unranked
    // player.
    EXPECT_EQ(text(*card, "img_back/lbl_union"), "--");
    EXPECT_EQ(text(*card, "img_back/lbl_rank"), "12,345");
    EXPECT_EQ(text(*card, "img_back/lbl_prestige"), "1,840,000");
    EXPECT_EQ(text(*card, "img_back/lbl_city"), "3");
    EXPECT_EQ(text(*card, "img_back/lbl_hero"), "1,002");
    EXPECT_EQ(text(*card, "img_back/lbl_nobility"), "Baron");
    EXPECT_EQ(card->find<engine::ImageView>("img_back/img_nobility")->pictureName(),
              "KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_11.png");
    EXPECT_TRUE(usable(*card, "img_back/btn_whisper"));
    EXPECT_TRUE(usable(*card, "img_back/btn_fire"));

    // A position that offers no changes leaves the buttons' texts, and a plain member still may use none of them.
    writablePlayer().user.unionPos = UnionPosition::Member;
    const std::string before = text(*card, "img_back/btn_change_0/lbl_change_0");
    // The call describes the member and says nothing of the viewer, so the viewer's new position
    // has to be in the store beforehand. For a position with no options the old label stays, while
    // the buttons are still switched off, not hidden.
    card->dealChangePositionOption("Ada", UnionPosition{7});
    EXPECT_EQ(text(*card, "img_back/btn_change_0/lbl_change_0"), before);
    for (const char* button :
         {"img_back/btn_change_0", "img_back/btn_change_1", "img_back/btn_change_2", "img_back/btn_fire"}) {
        EXPECT_TRUE(shown(*card, button)) << button;
        EXPECT_FALSE(usable(*card, button)) << button;
    }

    card->instantHideDialog();
    card = openDialog<UnionMemberInfoDialog>(7);
    // The name in this reply is the viewer's, which makes this the viewer's own card. A nobility
    // id of -1 falls back to icon 0, so that no picture with a negative number is looked for.
    receive("User/loadUserDetail", R"({"user": {"uid": 7, "name": "Edmund", "unionPos": 1, "nobilityId": -1}})");
    EXPECT_EQ(card->find<engine::ImageView>("img_back/img_nobility")->pictureName(),
              "KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_0.png");
    EXPECT_FALSE(usable(*card, "img_back/btn_whisper")) << "nobody whispers to himself";
    EXPECT_FALSE(shown(*card, "img_back/btn_fire"));
    // The three buttons that remain are spread evenly: they are 102 apart and 80 high, which
    // leaves 22 between them.
    for (const auto& [path, at] : {std::pair{"img_back/btn_add_friend", engine::Vec2{0, -70}},
                                   std::pair{"img_back/btn_email", engine::Vec2{0, -172}},
                                   std::pair{"img_back/btn_whisper", engine::Vec2{0, -274}}}) {
        EXPECT_EQ(card->find<engine::Widget>(path)->position(), at) << path;
        EXPECT_EQ(card->find<engine::Widget>(path)->size(), (engine::Size{404, 80})) << path;
    }
}

// The card sends its position changes and kicks through the member tab it was given, so the tab
// can reload its list afterwards. Friend requests, position changes and kicks are played through
// in turn.
TEST_F(AllianceScreensTest, TheMemberCardBefriendsMovesAndRemovesThroughTheMemberTab) {
    UnionDialog* window = openWindow(UnionPosition::Leader);
    window->switchToPanel(alliance::UnionTabIndex::Members);
    receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 0}, {"Bo", 3}}));
    auto* tab = dynamic_cast<UnionMemberPanel*>(window->getCurrentPanel());
    ASSERT_NE(tab, nullptr);
    // Shows a card that is tied to the member tab. The tab has to be set before the dialog is
    // shown, which is why the card is prepared first and not opened in one go. The closing forget
    // drops the card's own load, so a test sees just what its taps send.
    const auto openCard = [&](const char* name, UnionPosition position) {
        auto* card = prepareDialog<UnionMemberInfoDialog>(42);
        card->setMembers(tab);
        view().showDialog(card);
        card->dealChangePositionOption(name, position);
        receive("User/loadUserDetail", fmt::format(R"({{"user": {{"uid": 42, "name": "{}", "unionPos": {}}}}})", name,
                                                   static_cast<int>(position)));
        advance(0.6f);
        forget();
        return card;
    };

    auto* card = openCard("Ada", UnionPosition::Member);
    // The request is the same both times, with friendType 0. The toast follows the type in the
    // reply: 0 reports a new friend, 1 an entry on the blacklist.
    for (const auto& [type, toast] : {std::pair{0, "friend_add_success"}, std::pair{1, "blacklist_add_success"}}) {
        forget();
        tapOn(card, "img_back/btn_add_friend");
        EXPECT_THAT(requests, ElementsAre("Friend/addUserRelation"));
        EXPECT_EQ(lastRequest["tName"], "Ada");
        EXPECT_EQ(lastRequest["friendType"], 0);
        EXPECT_TRUE(busy());
        receive("Friend/addUserRelation", fmt::format(R"({{"friend": {{"name": "Ada", "type": {}}}}})", type));
        EXPECT_THAT(toasts(), Contains(tr(toast)));
    }

    forget();
    // For a plain member the buttons offer vice leader, elder and officer in this order, so button
    // 1 asks for elder.
    tapOn(card, "img_back/btn_change_1");
    EXPECT_THAT(requests, ElementsAre("Union/setUnionProvicy"));
    EXPECT_EQ(lastRequest["targetUid"], 42);
    EXPECT_EQ(lastRequest["position"], static_cast<int>(UnionPosition::Elder));
    EXPECT_TRUE(busy());
    // A ret other than success leaves card and position as they are, and the same button can be
    // tapped again.
    receive("Union/setUnionProvicy", R"({"ret": 3, "msg": "No."})");
    EXPECT_EQ(view().getDialog<UnionMemberInfoDialog>(), card) << "a refusal leaves the card open";
    tapOn(card, "img_back/btn_change_1");
    // Forgotten after the second tap, so the list below holds nothing but the reload that the
    // successful reply sets off.
    forget();
    receive("Union/setUnionProvicy");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<UnionMemberInfoDialog>(), nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList")) << "the tab reloads";
    EXPECT_THAT(toasts(), Contains(tr("union_member_change_position_success")));

    receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 3}, {"Bo", 0}}));

    card = openCard("Bo", UnionPosition::Member);
    tapOn(card, "img_back/btn_fire");
    EXPECT_THAT(requests, ElementsAre("Union/kickMember"));
    EXPECT_EQ(lastRequest["username"], "Bo");
    advance(0.6f);
    // No reply to the kick has been given at this point: the card closes when the request is sent,
    // unlike with a position change, which waits for the answer.
    EXPECT_EQ(view().getDialog<UnionMemberInfoDialog>(), nullptr);
}

// Two ways of giving up the alliance: handing it over, which needs a chosen vice leader before it
// even asks, and leaving, which asks first and then closes the alliance window.
TEST_F(AllianceScreensTest, LeadershipGoesOnlyToAChosenViceLeaderAndLeavingClosesTheWindow) {
    openWindow(UnionPosition::Leader);
    auto* handOver = openDialog<ChangeLeaderDialog>();
    // Position 3 is an elder, so this list offers nobody to hand over to, and the OK button can do
    // no more than warn.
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
    // Success takes down the window opened at the start of the test as well, and clears the
    // alliance from the player store, so later screens see a player without one.
    EXPECT_EQ(view().getDialog<UnionDialog>(), nullptr);
    EXPECT_EQ(writablePlayer().user.unionId, 0);
}

// Checks the drop-down from loading through layout and opening to the choice of a name.
TEST_F(AllianceScreensTest, TheHandOverListsTheViceLeadersDownFromTheDropDownsTopAndSwapsTheOpenersArrow) {
    openWindow(UnionPosition::Leader);
    forget();
    auto* page = openDialog<ChangeLeaderDialog>();
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionMemberList"));
    EXPECT_TRUE(busy()) << "the member list is loaded behind the busy overlay";
    EXPECT_FALSE(shown(*page, "pnl_combo"));
    receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 2}, {"Bo", 3}, {"Cy", 2}, {"Di", 2}}));
    EXPECT_FALSE(busy());
    advance(0.6f);
    // The list keeps the order of the reply and leaves out Isolde, the leader, and Bo, an elder.
    EXPECT_THAT(page->viceLeaders(), ElementsAre("Ada", "Cy", "Di"));

    // Three rows of 54 from the panel's top, which stays at 624.
    auto* combo = page->find<engine::Widget>("pnl_combo");
    // The panel grows downwards: 3 x 54 = 162, and 624 - 162 = 462 is its new lower edge. Changing
    // the height without the position would push the top up over the input field.
    EXPECT_EQ(combo->size().height, 162);
    EXPECT_EQ(combo->position().y, 462);
    EXPECT_FALSE(shown(*page, "pnl_combo/lbl_no_viceleader"));
    // Name and place are compared together, so a right order at wrong heights fails too. Row i
    // stands at 162 - 54 * (i + 1), which gives 108, 54 and 0.
    std::vector<std::pair<std::string, engine::Vec2>> rows;
    for (ChangeLeaderItem* row : page->rows()) rows.emplace_back(row->getName(), row->position());
    EXPECT_THAT(rows, ElementsAre(std::pair{std::string("Ada"), engine::Vec2{0, 108}},
                                  std::pair{std::string("Cy"), engine::Vec2{0, 54}},
                                  std::pair{std::string("Di"), engine::Vec2{0, 0}}));
    EXPECT_EQ(text(*page->rows()[1], "lbl_name"), "Cy");

    // The opener shows the list with its arrow up, and hides it with its arrow down.
    EXPECT_EQ(openerPicture(*page), kComboDown);
    tapOn(page, "img_input_back/btn_open");
    EXPECT_TRUE(shown(*page, "pnl_combo"));
    EXPECT_FALSE(shown(*page, "pnl_combo/lbl_no_viceleader")) << "not over the names";
    EXPECT_EQ(openerPicture(*page), kComboUp);
    tapOn(page, "img_input_back/btn_open");
    EXPECT_FALSE(shown(*page, "pnl_combo"));
    EXPECT_EQ(openerPicture(*page), kComboDown);

    // A row chosen: its name in black, the list closed, the arrow down.
    tapOn(page, "img_input_back/btn_open");
    tapOn(page->rows()[1]);
    EXPECT_EQ(page->chosen(), "Cy");
    EXPECT_EQ(text(*page, "img_input_back/lbl_default"), "Cy");
    EXPECT_EQ(page->find<engine::Label>("img_input_back/lbl_default")->color(), (engine::Color3{0, 0, 0}));
    EXPECT_FALSE(shown(*page, "pnl_combo"));
    EXPECT_EQ(openerPicture(*page), kComboDown);
}

// With no names to list, the panel keeps the height of one row, 54, for the notice. Its position
// is taken before the reply and must be the same after it.
TEST_F(AllianceScreensTest, WithoutViceLeadersTheDropDownSaysSoInOneRow) {
    openWindow(UnionPosition::Leader);
    auto* page = openDialog<ChangeLeaderDialog>();
    auto* combo = page->find<engine::Widget>("pnl_combo");
    const float y = combo->position().y;
    receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Bo", 3}}));
    advance(0.6f);
    tapOn(page, "img_input_back/btn_open");
    EXPECT_TRUE(shown(*page, "pnl_combo/lbl_no_viceleader"));
    EXPECT_EQ(combo->size().height, 54);
    EXPECT_EQ(combo->position().y, y);
    EXPECT_TRUE(page->rows().empty());
}

// Walks the hand-over from the choice to the result in three settings: confirmed from the hall,
// confirmed from the members' tab, and cancelled. Just the hall is reloaded after a success, as
// the third check at the end of the loop shows.
TEST_F(AllianceScreensTest, TheHandOverAsksFirstAndReloadsTheHallItWasOpenedFrom) {
    struct Case {
        bool onHall;
        bool confirmed;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        UnionDialog* window = openWindow(UnionPosition::Leader);
        if (!c.onHall) {
            window->switchToPanel(alliance::UnionTabIndex::Members);
            receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 2}}));
        }
        auto* page = openDialog<ChangeLeaderDialog>();
        // The page loads a member list of its own even if the tab behind it already has one, so it
        // needs this reply in both cases.
        receive("Union/loadUnionMemberList", members({{"Isolde", 1}, {"Ada", 2}}));
        advance(0.6f);
        ASSERT_EQ(page->rows().size(), 1u);
        tapOn(page, "img_input_back/btn_open");
        tapOn(page->rows()[0]);
        forget();
        tapOn(page, "btn_ok");
        auto* question = view().getDialog<CommonWarningDialog>();
        ASSERT_NE(question, nullptr);
        // Up to here the choice exists on the client alone. The request may not leave before the
        // question is confirmed.
        EXPECT_THAT(requests, IsEmpty());
        EXPECT_EQ(text(*question, "img_back/lbl_title"), tr("union_info_change_leader_title"));
        EXPECT_EQ(text(*question, "img_back/txt_context"), tr("union_info_change_leader_warning_content"));
        EXPECT_TRUE(shown(*question, "img_back/btn_cancel"));
        EXPECT_FALSE(shown(*question, "img_back/img_warning_1")) << "a plain question, without warning signs";
        advance(0.6f);
        tapOn(question, c.confirmed ? "img_back/btn_ok" : "img_back/btn_cancel");
        advance(0.6f);
        if (!c.confirmed) {
            EXPECT_THAT(requests, IsEmpty()) << "a cancelled question sends nothing";
            EXPECT_EQ(view().getTopDialog(), page);
            // Closes page and window by hand, since a cancelled hand-over leaves both open and the
            // next round opens its own.
            page->instantHideDialog();
            window->instantHideDialog();
            continue;
        }
        EXPECT_THAT(requests, ElementsAre("Union/changeLeader"));
        EXPECT_EQ(lastRequest["username"], "Ada");
        EXPECT_TRUE(busy());

        receive("Union/changeLeader", R"({"ret": 3, "msg": "No."})");
        EXPECT_EQ(view().getDialog<ChangeLeaderDialog>(), page) << "a refusal leaves the page open";
        forget();
        // The chosen name survives the refusal, so OK leads straight back to the question without
        // a new choice in the drop-down.
        tapOn(page, "btn_ok");
        advance(0.6f);
        tapOn(view().getDialog<CommonWarningDialog>(), "img_back/btn_ok");
        // Drops the repeated changeLeader request, so that what is left to compare is the traffic
        // caused by the successful reply.
        forget();
        receive("Union/changeLeader");
        advance(0.6f);
        EXPECT_EQ(view().getDialog<ChangeLeaderDialog>(), nullptr);
        EXPECT_THAT(toasts(), Contains(tr("toast_message_change_leader_success")));
        if (c.onHall) {
            EXPECT_THAT(requests, ElementsAre("Union/loadUnionInfo"));
        } else {
            EXPECT_THAT(requests, IsEmpty()) << "the members' tab stays as it is";
        }
        window->instantHideDialog();
    }
}

// Resigning a position and leaving the alliance share the same kind of page but not the same care:
// the first sends its request on the tap, the second puts a question in between.
TEST_F(AllianceScreensTest, ResigningGoesOnTheFirstTapAndLeavingOnlyAfterTheQuestion) {
    UnionDialog* window = openWindow(UnionPosition::Elder);
    forget();
    auto* resign = openDialog<PositionDemissionDialog>();
    advance(0.6f);
    EXPECT_FALSE(resign->isNeedMask());
    EXPECT_THAT(requests, IsEmpty());
    tapOn(resign, "btn_ok");
    EXPECT_EQ(view().getDialog<CommonWarningDialog>(), nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/demissionUnion"));
    EXPECT_TRUE(busy());
    forget();
    receive("Union/demissionUnion");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<PositionDemissionDialog>(), nullptr);
    EXPECT_THAT(toasts(), Contains(tr("union_info_denission_success")));
    // After a resignation the hall is loaded again, because the viewer's rights, and with them the
    // entries, have changed. The reply that follows reports position 0, a plain member.
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionInfo"));
    receive("Union/loadUnionInfo", R"({"union": {"id": 3, "name": "Wolves"}, "unionPos": 0})");

    // Both ways out of both pages, four rounds in all, must close the page without sending
    // anything.
    for (const char* away : {"btn_cancel", "pnl_title/btn_back_Clone"}) {
        for (const bool leaving : {false, true}) {
            // The two branches have different pointer types, and the conditional operator finds no
            // common one by itself. Casting one branch to the base lets the other convert to it.
            UnionPageDialog* page = leaving ? static_cast<UnionPageDialog*>(openDialog<LeaveUnionDialog>())
                                            : openDialog<PositionDemissionDialog>();
            advance(0.6f);
            forget();
            tapOn(page, away);
            advance(0.6f);
            EXPECT_THAT(requests, IsEmpty()) << away;
            EXPECT_NE(view().getTopDialog(), page) << away;
        }
    }

    auto* leave = openDialog<LeaveUnionDialog>();
    advance(0.6f);
    forget();
    tapOn(leave, "btn_ok");
    auto* question = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(text(*question, "img_back/lbl_title"), tr("union_info_txt_leave"));
    EXPECT_EQ(text(*question, "img_back/txt_context"), tr("union_info_leave_worning"));
    EXPECT_THAT(requests, IsEmpty());
    advance(0.6f);
    tapOn(question, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Union/leaveUnion"));
    EXPECT_TRUE(busy());
    // A refused leave must change nothing: neither the page nor the alliance window behind it may
    // close before the server has agreed.
    receive("Union/leaveUnion", R"({"ret": 3, "msg": "No."})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<LeaveUnionDialog>(), leave) << "a refusal leaves both open";
    EXPECT_EQ(view().getDialog<UnionDialog>(), window);
}

// The founding form checks a typed name with the server after a delay, without the player asking
// for it. Time passes twice, but the text changed once, so one request is expected.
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
    // The reply repeats the checkType of the request, 2, and a duplicate of 1 brings up the notice
    // at the name field.
    receive("User/checkNameExist", R"({"duplicate": 1, "checkType": 2})");
    EXPECT_TRUE(shown(*found, "pnl_step_name/lbl_name_used"));

    found->find<EditText>("pnl_step_tag/img_input_back/pnl_input_size")->setText("WLF");
    forget();
    // Called directly and without letting time pass after the tag was typed, with the name known
    // to be taken. The form has to stop at a single warning and send nothing.
    found->createUnion();
    EXPECT_THAT(toasts(), ElementsAre(trAt("union_create_worning", 4)));
    EXPECT_THAT(requests, IsEmpty());
}

// The list loads its next page by itself, without any scrolling here, and must not ask for it
// again on every frame while the answer is on its way.
TEST_F(AllianceScreensTest, TheListOfAlliancesAsksForEachPageOnce) {
    routes::showUnionFind();
    auto* join = view().getDialog<UnionJionDialog>();
    ASSERT_NE(join, nullptr);
    auto* find = dynamic_cast<AddUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(find, nullptr);
    // Alliances already applied to come in a reply of their own. Id 2 is in it and id 3 is not,
    // which isApplied has to tell apart at the end.
    receive("Union/getUnionApplyInvite", R"({"applys": [{"id": 2}], "invites": []})");
    EXPECT_EQ(lastRequest["page"].asInt(), 0);
    std::string rows;
    for (int id = 1; id <= 4; ++id)
        rows += fmt::format(R"({}{{"id": {}, "name": "A{}", "tag": "A", "rank": 0}})", id > 1 ? "," : "", id, id);
    forget();
    receive("Union/searchUnion", R"({"page": 0, "pageCount": 3, "unionList": [)" + rows + "]}");
    // Two frames' worth of updates with page 1 still unanswered: a list without a note of its open
    // request would send it twice.
    advance(0.1f);
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Union/searchUnion"));
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    EXPECT_TRUE(find->isApplied(2));
    EXPECT_FALSE(find->isApplied(3));
}

// Here rank and member counts are plain numbers, 12345 and not 12,345 as on the member card. A
// rank of 0 hides the title along with the number.
TEST_F(AllianceScreensTest, AnInvitationShowsItsRankPlainlyAndOnlyWhenItHasOne) {
    routes::showUnionFind();
    auto* join = view().getDialog<UnionJionDialog>();
    ASSERT_NE(join, nullptr);
    join->switchToPanel(UnionJoinTab::Invitations);
    auto* invitations = dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(invitations, nullptr);
    receive("Union/getUnionApplyInvite",
            R"({"applys": [], "invites": [{"id": 4, "name": "Wolves", "tag": "WLF", "rank": 12345, "language": "en",
                                          "member": 1200, "max_member": 1500},
                                         {"id": 5, "name": "Ravens", "tag": "RVN", "rank": 0, "language": "en"}]})");
    advance(0.1f);
    auto* list = invitations->find<RecyclingListView>("pnl_list/list_invites");
    ASSERT_NE(list, nullptr);
    // The list makes its row widgets as it needs them, so both are checked for null before
    // anything is read from them.
    std::array<engine::Widget*, 2> rows{list->getCreatedWidgetAt(0), list->getCreatedWidgetAt(1)};
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    EXPECT_EQ(text(*rows[0], "lbl_rank"), "12345");
    EXPECT_TRUE(shown(*rows[0], "lbl_rank_title"));
    EXPECT_EQ(text(*rows[0], "lbl_language"), tr("setting_language_en"));
    EXPECT_EQ(text(*rows[0], "lbl_member"), "1200/1500") << "members and room, as plain numbers";
    EXPECT_FALSE(shown(*rows[1], "lbl_rank_title")) << "an alliance without a rank has no rank line";
    EXPECT_FALSE(shown(*rows[1], "lbl_rank"));
}

// The entry to the list of alliances depends on an embassy. It is not enough that it looks dimmed,
// so the test also taps it and expects no dialog to open.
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

// Builds one page of applicants with uids from first up to first + count - 1: applicants(4, 3, 1,
// 3) is page 1 of 3 with players 4, 5 and 6. A count of 0 gives an empty page.
std::string applicants(int first, int count, int page, int pageCount) {
    std::string rows;
    for (int uid = first; uid < first + count; ++uid)
        rows += fmt::format(R"({}{{"uid": {}, "name": "P{}"}})", uid > first ? "," : "", uid, uid);
    return fmt::format(R"({{"page": {}, "pageCount": {}, "applyList": [{}]}})", page, pageCount, rows);
}

// Applicants are kept by the page they came with, so that an answer about one of them can replace
// that page and leave the others alone.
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
    // The request names the page player 5 was on, which lets the server send that same page back.
    EXPECT_EQ(lastRequest["page"].asInt(), 1);
    // The new page 1 holds player 4 alone. Players 1 to 3 of page 0 stay, and 5 and 6 go with the
    // old page; adding the reply to the end would have left 4 in the list twice.
    receive("Union/acceptApply", applicants(4, 1, 1, 2));
    std::vector<int> uids;
    for (const auto& each : applications->applicants()) uids.push_back(each.uid);
    EXPECT_EQ(uids, (std::vector<int>{1, 2, 3, 4}));

    // A page that is already asked for is not asked for again.
    forget();
    // The second call comes while the first is unanswered and is dropped.
    applications->getApplyListByPage(1);
    applications->getApplyListByPage(1);
    EXPECT_THAT(requests, ElementsAre("Union/getApplyList"));
}

// A box shows its new state as soon as it is tapped, before the server has agreed, so a refusal
// has to undo it.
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
    // One tap sends two requests, the amount and the switch. The refusal answers the switch, and
    // it must clear the box and hide the input field that belongs to it.
    EXPECT_THAT(requests, ElementsAre("Union/setLeastPresitige", "Union/changePresitigeSetting"));
    receive("Union/changePresitigeSetting", R"({"ret": 2})");
    EXPECT_FALSE(limit->isSelected());
    EXPECT_FALSE(shown(*applications, "img_input_back"));
}

// The dialog shows either the open invitations or the results of a search, and showsResults tells
// which.
TEST_F(AllianceScreensTest, AnInvitationSearchShowsInviteButtonsAndClearingGoesBack) {
    writablePlayer().user.unionPos = UnionPosition::Leader;
    auto* invitations = openDialog<UnionInviteDialog>();
    receive("Union/getInviteList", R"({"inviteList": [{"uid": 5, "name": "Nesta"}]})");
    advance(0.6f);
    EXPECT_FALSE(invitations->showsResults());
    forget();
    // An empty search word is turned away on the client with a toast, and the dialog stays on its
    // invitations.
    invitations->doSearch("");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("common_txt_error_key_word_empty")));
    invitations->doSearch("Os");
    receive("Union/searchUser", R"({"searchList": [{"uid": 6, "name": "Osric"}]})");
    EXPECT_TRUE(invitations->showsResults());
    ASSERT_EQ(invitations->rows().size(), 1u);
    invitations->inviteUser("Osric");
    // The answer to an invitation is the complete new list of invitations. It replaces the search
    // results, so the dialog is back on its first view with both Nesta and Osric.
    receive("Union/inviteUser", R"({"inviteList": [{"uid": 5, "name": "Nesta"}, {"uid": 6, "name": "Osric"}]})");
    EXPECT_FALSE(invitations->showsResults());
    EXPECT_EQ(invitations->rows().size(), 2u);
}

}  // namespace
