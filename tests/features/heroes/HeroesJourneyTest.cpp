/*
 * Plays the hero windows from the city view as a player would: the hall, the tavern and the
 * workshop are opened by tapping their buildings, and widgets are found by path or text. The usual
 * rhythm is to wait for a widget, sleep briefly, tap, then wait for the result. Outcomes are
 * checked twice where possible, on the screen and in the sandbox's own player or realm, which is
 * read inside callbacks. Many expected numbers rest on the developed city that the sandbox starts
 * with, so changing that data means changing them too.
 */
#include <algorithm>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/RecruitHall.h"
#include "features/heroes/Workshop.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/Toast.h"

using journeys::placeOf;
using journeys::tapPlace;

namespace {

class HeroesJourneyTest : public CityJourneyTest {
protected:
    // Only taps and pauses; it does not check that a window came up. Callers therefore go on with
    // game.wait for a widget of the window they expect.
    void openWindowOf(BuildingKind kind) {
        tapPlace(game, placeOf(game, kind));
        game.sleep(0.8);
    }

    /// The hall at the chief's page, its skills shown.
    void openChiefsPage() {
        openWindowOf(BuildingKind::Office);
        game.wait("ManageHeroPanel/ManageHeroItem");
        game.sleep(0.5);
        // The row is found by its whole text, level included, so a different starting level for
        // this hero would break the tap.
        game.tap("text=Rowan(Lv.24)");
        game.wait("ManageHeroDetailPanel/HeroBufferPanel/HeroSkillItem");
        game.sleep(0.6);
    }

    // Returns a copy, so the result is a snapshot that stays valid after the callback but does not
    // follow later changes: call it again after each step. An unknown name yields a default hero
    // with an empty name, which tests use to tell that a hero is gone. Should two heroes share a
    // name, the last one wins.
    sandbox::Hero heroInSandbox(const std::string& name) {
        sandbox::Hero found;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            for (const sandbox::Hero& hero : player.heroes) {
                if (hero.name == name) found = hero;
            }
        });
        return found;
    }

    // The callback fills the local count, so this relies on withPlayer having run it before
    // returning.
    int heroesInSandbox() {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = static_cast<int>(player.heroes.size()); });
        return count;
    }
};

TEST_F(HeroesJourneyTest, TheHallListsTheCaptiveFirstUncountedAndAHerosPointsArePlannedAndKept) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    EXPECT_EQ(game.text("ManageHeroPanel/text_manage_title"), "Heroes in the city: 5/6");
    const auto* hall = ViewController::getInstance().getDialog<RecruitHallDialog>();
    ASSERT_NE(hall, nullptr);
    const auto* list = dynamic_cast<const ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr);
    // The captive leads the list but is left out of the title's count of 5.
    EXPECT_EQ(list->heroes().front().name, "Garrick the Red");

    // Wynne stands below the rows in view, the last of them since a hero of the developed city holds the
    // cross-server camp: the list pages down to her, and once more so that she is wholly in view.
    for (int drags = 0; drags < 4 && !game.isShown("text=Wynne(Lv.9)"); ++drags) game.drag({360, 320}, {360, 620});
    game.drag({360, 320}, {360, 620});
    game.sleep(0.5);
    game.tap("text=Wynne(Lv.9)");
    game.wait("ManageHeroDetailPanel/text_unassigned");
    game.sleep(0.6);
    EXPECT_EQ(game.text("ManageHeroDetailPanel/text_unassigned"), "3");
    // Two points for affairs and one for wisdom use up the 3 unassigned ones, after which the add
    // buttons go.
    game.tap("btn_affairs_add");
    game.tap("btn_affairs_add");
    game.tap("btn_wisdom_add");
    EXPECT_FALSE(game.isShown("btn_bravery_add")) << "every point has been planned";
    game.tap("ManageHeroDetailPanel/btn_confirm");
    game.sleep(1);

    // Read only after confirming. Taking off the planned points, affairs rose from 3 to 5 and
    // wisdom from 1 to 2, while bravery stayed at 2.
    const sandbox::Hero wynne = heroInSandbox("Wynne");
    EXPECT_EQ(wynne.affairsAdd, 5);
    EXPECT_EQ(wynne.braveryAdd, 2);
    EXPECT_EQ(wynne.wisdomAdd, 2);
    EXPECT_EQ(game.text("ManageHeroDetailPanel/text_unassigned"), "0");
    EXPECT_FALSE(game.isShown("ManageHeroDetailPanel/btn_confirm"));
}

TEST_F(HeroesJourneyTest, TheTavernShowsItsOfferAndHiresAHeroIntoTheHall) {
    openWindowOf(BuildingKind::Hotel);
    game.wait("RecruitHeroPanel/RecruitHeroItem");
    game.sleep(1);
    // A Screen holds the widgets as they were when it was made, so another one is taken after the
    // hiring.
    const Screen screen;
    std::size_t offered = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { offered = player.parts.heroes.offer.size(); });
    EXPECT_EQ(offered, 6u) << "as many as the level-6 tavern says it offers";
    // The list shows as many rows as there is room for.
    const std::size_t rows = screen.findAll("RecruitHeroItem/label_hero_name").size();
    EXPECT_GE(rows, 4u);
    EXPECT_NE(game.text("RecruitHeroPanel/label_refresh_cooldown"), "00:00:00");

    const int before = heroesInSandbox();
    // Copied before the purchase, because the store changes underneath. The test asks only that
    // gold falls, which leaves the price free to change.
    const double gold = writableCity().cityResource.gold;
    game.tap(*screen.findAll("RecruitHeroItem")[0]->node);
    game.wait("RecruitHeroDetailDialog/img_back/btn_recruit");
    game.sleep(0.6);
    game.tap("RecruitHeroDetailDialog/img_back/btn_recruit");
    game.waitGone("RecruitHeroDetailDialog");
    EXPECT_EQ(heroesInSandbox(), before + 1);
    game.sleep(1);
    const Screen after;
    // One offer fewer may or may not shorten the visible list. With 6 offered and room for 4 rows,
    // 4 remain visible, as min(5, 4); with room for 6, only 5 do.
    EXPECT_EQ(after.findAll("RecruitHeroItem/label_hero_name").size(), std::min(offered - 1, rows));
    EXPECT_LT(writableCity().cityResource.gold, gold);
}

}  // namespace

namespace {

TEST_F(HeroesJourneyTest, TheChiefIsAppointedAndResignedAndADismissalAsksFirst) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    game.tap("btn_assign_chief");
    game.wait("AppointHeroDialog/AppointHeroItem");
    game.sleep(0.6);
    EXPECT_EQ(game.text("label_current_chief_value"), "Rowan(Lv.24)");

    game.tap("btn_resign");
    // The label reads "--" when the office is vacant, and the sandbox says the same with a
    // chiefhid of 0.
    game.waitUntil("the chief to resign", [&] { return game.text("label_current_chief_value") == "--"; });
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.city.chiefhid, 0); });

    // Taken after the resignation, so that the buttons found belong to the list as it is now.
    // Index 1 is the second hero that can be appointed.
    const Screen screen;
    game.tap(*screen.findAll("AppointHeroItem/btn_assign")[1]->node);
    game.waitUntil("a new chief", [&] { return game.text("label_current_chief_value") != "--"; });
    // Kept because the steps below look for whichever hero was appointed, without assuming a name.
    const std::string chief = game.text("label_current_chief_value");
    game.sleep(0.5);
    const Screen appointed;
    // Exactly one row offers to resign, since there is a single chief.
    EXPECT_EQ(appointed.findAll("AppointHeroItem/btn_resign").size(), 1u);
    game.back();
    game.sleep(0.6);
    EXPECT_NE(game.text("ManageHeroPanel/text_resourceadd"), "");

    // Dismissal warns before it sends.
    for (int drags = 0; drags < 4 && !game.isShown("text=" + chief); ++drags) game.drag({360, 320}, {360, 500});
    game.sleep(0.5);
    game.tap("text=" + chief);
    game.wait("ManageHeroDetailPanel/btn_dismiss");
    game.sleep(0.6);
    game.tap("ManageHeroDetailPanel/btn_dismiss");
    game.wait("CommonWarningDialog");
    // The label joins name and level, while the sandbox stores the bare name: "Rowan(Lv.24)" is
    // cut at the bracket to "Rowan".
    const std::string chiefName = chief.substr(0, chief.find('('));
    EXPECT_FALSE(heroInSandbox(chiefName).name.empty()) << "nothing is sent before the warning is answered";
    game.sleep(0.4);
    game.tap("CommonWarningDialog/btn_ok");
    game.waitGone("ManageHeroDetailPanel");
    // An empty name here means that the hero was not found, so the dismissal went through.
    EXPECT_TRUE(heroInSandbox(chiefName).name.empty());
    // Dismissing the chief must vacate the office too, or chiefhid would point at a hero who is no
    // longer there.
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.city.chiefhid, 0); });
    EXPECT_EQ(game.text("ManageHeroPanel/text_manage_title"), "Heroes in the city: 4/6");
}

TEST_F(HeroesJourneyTest, ExperienceBooksAreUsedAndBoughtAndLargessWaitsForItsCoolDown) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    game.sleep(0.5);
    game.tap("text=Rowan(Lv.24)");
    game.wait("ManageHeroDetailPanel/btn_add_exp");
    game.sleep(0.6);
    game.tap("ManageHeroDetailPanel/btn_add_exp");
    game.wait("HeroAddExpDialog/AddExpGoodsItem/btn_buy");
    game.sleep(0.6);
    game.tap("HeroAddExpDialog/AddExpGoodsItem/btn_use");
    // The use is answered some time after the tap, so the sandbox is polled instead of read once.
    game.waitUntil("the book's experience", [&] { return heroInSandbox("Rowan").exp == 500; });
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.goods[113], 2); });

    // None of the largest books is owned: one is bought with gems and used at once.
    const std::int64_t gems = writablePlayer().user.money;
    game.sleep(0.5);
    game.tap("HeroAddExpDialog/AddExpGoodsItem/btn_buy");
    // The total counts both books: 500 from the first and 50,000 from the bought one.
    game.waitUntil("the bought book's experience", [&] { return heroInSandbox("Rowan").exp == 50'500; });
    game.sleep(0.5);
    EXPECT_LT(writablePlayer().user.money, gems);
    game.tap("HeroAddExpDialog/btn_close");
    game.waitGone("HeroAddExpDialog");

    game.tap("ManageHeroDetailPanel/btn_add_loyal");
    game.wait("RewardHeroDialog/LargessGoodsItem/btn_use");
    game.sleep(0.6);
    game.tap("RewardHeroDialog/LargessGoodsItem/btn_use");
    game.waitGone("RewardHeroDialog");
    // The time of the last gift is set by the first one, and it is what makes the second attempt
    // below end in a toast.
    EXPECT_GT(heroInSandbox("Rowan").lastLargess, 0);
    game.sleep(0.5);
    game.tap("ManageHeroDetailPanel/btn_add_loyal");
    game.waitUntil("the toast of the wait", [] {
        return std::ranges::any_of(ViewController::getInstance().toastManager().toasts(), [](const Toast* toast) {
            // Only the beginning is compared, since the rest of the message depends on the time
            // left.
            return toast->text().starts_with("Your hero can take another gift in");
        });
    });
    EXPECT_FALSE(game.isShown("RewardHeroDialog")) << "the hero waits for its next gift";
}

TEST_F(HeroesJourneyTest, AHerosBuffsAreRenewedWithTheirOwnGoodsAndItsGiftsAreShownAndShared) {
    openChiefsPage();
    // The baseline for the longer buff. Indexing works on the copy that heroInSandbox returns, so
    // reading it cannot alter the sandbox's hero.
    const std::int64_t bravery = heroInSandbox("Rowan").buffs[28];

    // The skills and buffs are below the attributes: the page is scrolled to its end first.
    game.drag({360, 300}, {360, 1000});
    game.sleep(1);
    game.tap("ManageHeroDetailPanel/HeroBufferPanel/btn_buf");
    game.wait("HeroBufferPanel/HeroBufferItem");
    const Screen screen;
    const auto items = screen.findAll("HeroBufferPanel/HeroBufferItem/btn_add");
    ASSERT_EQ(items.size(), 2u) << "the chief's two running buffs";
    // The second of the two buffs is the one stored under 28, which is also the number of the
    // goods counted below.
    game.tap(*items[1]->node);
    game.wait("RewardHeroDialog/HeroBufferGoodItem/btn_use");
    game.sleep(0.6);
    {
        // The earlier Screen predates this dialog and would not contain its goods, so a new one is
        // made in a scope of its own.
        const Screen goods;
        EXPECT_EQ(goods.findAll("RewardHeroDialog/HeroBufferGoodItem").size(), 1u) << "only the goods of that buff";
    }
    game.tap("RewardHeroDialog/HeroBufferGoodItem/btn_use");
    // The test asks for growth rather than an exact value, which leaves the buff's length open.
    game.waitUntil("the longer buff", [&] { return heroInSandbox("Rowan").buffs[28] > bravery; });
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.goods[28], 2); });
    game.back();
    game.waitGone("RewardHeroDialog");

    // Dragged the opposite way to the earlier drag, to bring the upper part of the page back
    // before its info and share buttons are tapped.
    game.drag({360, 600}, {360, 100});
    game.sleep(1);
    game.tap("ManageHeroDetailPanel/btn_info");
    game.wait("RecruitHeroBufInfoDialog/lbl_troop_atk");
    EXPECT_NE(game.text("RecruitHeroBufInfoDialog/lbl_troop_atk").find("%"), std::string::npos);
    game.tap("RecruitHeroBufInfoDialog/btn_close");
    game.waitGone("RecruitHeroBufInfoDialog");

    game.tap("ManageHeroDetailPanel/btn_share");
    game.wait("MainChatShareDialog/btn_send");
    game.sleep(0.6);
    game.tap("MainChatShareDialog/chk_global");
    game.tap("MainChatShareDialog/btn_send");
    game.waitGone("MainChatShareDialog");
    int heroShares = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The comparison adds 1 for a matching line and 0 otherwise. All chat lines of the realm
        // are counted, so the expected 1 also requires that no such share was there beforehand.
        for (const sandbox::parts::chat::Line& line : realm.parts.chat.lines) heroShares += line.shareType == 2;
    });
    EXPECT_EQ(heroShares, 1);
}

TEST_F(HeroesJourneyTest, TheTopBarsReminderLeadsToTheHerosDetailsAndOnToItsPage) {
    game.tap("img_hero_back/btn_remind_hero");
    game.wait("HeroDetailDialog/btn_manage");
    game.sleep(0.5);
    // Read while the details are still open, because the next tap closes them and the name is
    // needed for the comparison on the page.
    const std::string name = game.text("HeroDetailDialog/text_hero_name");
    EXPECT_FALSE(name.empty());
    game.tap("HeroDetailDialog/btn_manage");
    game.wait("ManageHeroDetailPanel/lbl_name");
    game.waitGone("HeroDetailDialog");
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test. The page's label may go on with the level after the name.
    EXPECT_EQ(game.text("ManageHeroDetailPanel/lbl_name").rfind(name, 0), 0u);
    EXPECT_NE(ViewController::getInstance().getDialog<RecruitHallDialog>(), nullptr);
}

}  // namespace

namespace {

TEST_F(HeroesJourneyTest, AnExileIsCalledBackIntoTheLastRoomAndThenTheCaptiveFindsNone) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    game.tap("btn_tab_3");
    game.wait("RecallHeroPanel/RecallHeroItem");
    EXPECT_FALSE(game.text("RecallHeroItem/lbl_time").empty());
    game.tap("RecallHeroItem/btn_callback");
    game.wait("TryRecallHeroDialog/KTNeedItem");
    game.sleep(0.6);
    game.tap("TryRecallHeroDialog/btn_summon");
    game.waitGone("TryRecallHeroDialog");
    // State 0 is that of a hero back in the city; the captive at the end of this test still has
    // state 5.
    EXPECT_EQ(heroInSandbox("Maelis").state, 0);
    game.waitGone("RecallHeroItem");

    game.tap("btn_tab_2");
    game.wait("ManageHeroPanel/ManageHeroItem");
    // The returned exile brings the count to 6/6. The recruiting below depends on this order,
    // since with a room free it would not be refused for lack of space.
    EXPECT_EQ(game.text("ManageHeroPanel/text_manage_title"), "Heroes in the city: 6/6");
    game.tap("ManageHeroItem/btn_recruit");
    game.wait("TrySummonHeroDialog/KTNeedItem");
    game.sleep(0.6);
    game.tap("TrySummonHeroDialog/btn_summon");
    // A fixed pause, because there is no change to wait for: the dialog is expected to stay open.
    game.sleep(1);
    EXPECT_TRUE(game.isShown("TrySummonHeroDialog")) << "the hall has no room, and the server says so";
    EXPECT_EQ(heroInSandbox("Garrick the Red").state, 5);
}

}  // namespace

namespace {

TEST_F(HeroesJourneyTest, AHeroIsRenamedForAQuill) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    game.tap("text=Rowan(Lv.24)");
    game.wait("ManageHeroDetailPanel/btn_change_name");
    game.sleep(0.6);
    game.tap("ManageHeroDetailPanel/btn_change_name");
    game.wait("ChangeHeroNameDialog/btn_confirm");
    game.sleep(0.8);
    game.fill("ChangeHeroNameDialog/txt_name", "Rowan Greybeard");
    game.sleep(0.6);
    game.tap("ChangeHeroNameDialog/btn_confirm");
    game.waitGone("ChangeHeroNameDialog");
    // Looked up by the new name, so a rename that reached only the screen would return an empty
    // hero and fail here.
    EXPECT_FALSE(heroInSandbox("Rowan Greybeard").name.empty());
    // The label still appends the level to the new name.
    EXPECT_EQ(game.text("ManageHeroDetailPanel/lbl_name"), "Rowan Greybeard(Lv.24)");
}

}  // namespace

namespace {

TEST_F(HeroesJourneyTest, TheWorkshopTakesABookOffAndRaisesAnotherWithMaterialGoodsUpToTheTop) {
    openWindowOf(BuildingKind::WarHouse);
    game.wait("btn_tab_2");
    game.sleep(0.6);
    game.tap("btn_tab_2");
    game.wait("WorkShopHeroBookPanel/WorkShopHeroBookItem");
    game.sleep(0.6);
    EXPECT_EQ(game.text("WorkShopHeroBookPanel/lbl_stuff"), "80");

    // Of the first kind, highest first: level 9 and 7 free, then level 3 on the chief, then level 1.
    const auto shown = [](std::string_view query) {
        const Screen screen;
        return screen.findAll(query).size();
    };
    // The index starts at 0. A failed ASSERT leaves only this lambda, not the test, so the steps
    // after it still run and may fail in turn; the first reported failure is the one to look at.
    const auto tapNth = [&](std::string_view query, std::size_t index) {
        const Screen screen;
        const auto found = screen.findAll(query);
        ASSERT_GT(found.size(), index) << query;
        game.tap(*found[index]->node);
    };
    EXPECT_EQ(shown("WorkShopHeroBookItem/img_equip"), 1u);
    // The third cell, after the free books of level 9 and 7, is the one on the chief.
    tapNth("WorkShopHeroBookPanel/WorkShopHeroBookItem", 2);
    game.wait("HeroBookInfoDialog/btn_take_off");
    game.sleep(0.6);
    game.tap("HeroBookInfoDialog/btn_take_off");
    game.waitGone("HeroBookInfoDialog");
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.parts.heroes.books[0].hid, 0); });
    EXPECT_EQ(shown("WorkShopHeroBookItem/img_equip"), 0u) << "the cell follows at once";

    // The first cell is the level-9 book, one step below the top, so a single raise is enough to
    // reach the limit.
    tapNth("WorkShopHeroBookPanel/WorkShopHeroBookItem", 0);
    game.wait("HeroBookInfoDialog/btn_upgrade");
    game.sleep(0.6);
    game.tap("HeroBookInfoDialog/btn_upgrade");
    game.wait("WorkShopHeroBookUpgradeDialog/btn_upgrade");
    game.sleep(0.8);

    // Material from its goods: one used from the bag, and one bought, since none is owned, and used at once.
    game.tap("WorkShopHeroBookUpgradeDialog/btn_add_good");
    game.wait("WorkShopAddGoodDialog/WorkShopAddGoodItem/btn_buy");
    game.sleep(0.3);
    // Adds 10 to the 80 on the shelf, hence the 90 waited for; the bought goods then add 200 more,
    // giving 290.
    tapNth("WorkShopAddGoodDialog/WorkShopAddGoodItem/btn_use", 0);
    game.waitUntil("the vellum used", [&] {
        int stuff = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { stuff = player.parts.heroes.talentStuff; });
        return stuff == 90;
    });
    game.tap("WorkShopAddGoodDialog/WorkShopAddGoodItem/btn_buy");
    game.waitUntil("the hoard bought and used", [&] {
        int stuff = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { stuff = player.parts.heroes.talentStuff; });
        return stuff == 290;
    });
    game.sleep(0.3);
    game.tap("WorkShopAddGoodDialog/btn_close");
    game.waitGone("WorkShopAddGoodDialog");
    EXPECT_EQ(game.text("WorkShopHeroBookPanel/lbl_stuff"), "290") << "the shelf hears of the material too";

    game.tap("WorkShopHeroBookUpgradeDialog/btn_upgrade");
    game.waitUntil("the book raised", [&] {
        int level = 0;
        // The last two digits of bookId are the level, so an id ending in 10 gives 10.
        game.sandbox().withPlayer([&](sandbox::Player& player) { level = player.parts.heroes.books[8].bookId % 100; });
        return level == 10;
    });
    // Kept short on purpose: the flash must still be playing when it is checked below.
    game.sleep(0.2);
    const auto* upgrade = ViewController::getInstance().getDialog<WorkShopHeroBookUpgradeDialog>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->flash()->isPlaying()) << "the raise's flash";
    // The raise took 50 of the 290, and this label and the sandbox must agree on the 240 left.
    EXPECT_EQ(game.text("WorkShopHeroBookUpgradeDialog/lbl_cost"), "240");
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.parts.heroes.talentStuff, 240); });

    // The book is now at level 10, so this second raise must end in a message.
    game.tap("WorkShopHeroBookUpgradeDialog/btn_upgrade");
    game.waitUntil("the top level refused", [] {
        return std::ranges::any_of(ViewController::getInstance().toastManager().toasts(), [](const Toast* toast) {
            return toast->text() == "This book is at its highest level.";
        });
    });
}

TEST_F(HeroesJourneyTest, AFreeBookGoesIntoAHerosEmptySkillSlot) {
    openChiefsPage();
    // The skill slots lie below the attributes, so the page is scrolled before they are looked up
    // and tapped.
    game.drag({360, 300}, {360, 1000});
    game.sleep(1);

    // The chief's first skill takes a book of husbandry, and none is in its slot.
    const Screen page;
    const auto slots = page.findAll("HeroBufferPanel/HeroSkillItem/pnl_book_icon");
    ASSERT_EQ(slots.size(), 2u);
    game.tap(*slots[0]->node);
    game.wait("HeroPutOnSkillDialog/HeroBookIcon");
    game.sleep(0.6);
    // Tapping a book in the chooser is enough to fit it; no confirmation follows.
    game.tap("HeroPutOnSkillDialog/HeroBookIcon");
    game.waitGone("HeroPutOnSkillDialog");
    // A free book has a hid of 0, so the 1 shows that it now belongs to the hero whose slot was
    // tapped.
    game.sandbox().withPlayer([](sandbox::Player& player) { EXPECT_EQ(player.parts.heroes.books[3].hid, 1); });
}

}  // namespace
