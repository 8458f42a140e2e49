// The pop-ups of the map's tiles, monsters and boss, the stamina, the monster search and the city's decrees: their
// rules as values, and each dialog against replies sent through the real handlers.

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/kinds/UserState.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/cityadmin/cities/CityWarnings.h"
#include "features/troops/march/StartTroopDialog.h"
#include "features/world/places/FavoriteEditDialog.h"
#include "features/world/tiles/CityCommandDialog.h"
#include "features/world/tiles/FieldTileInfoDialog.h"
#include "features/world/tiles/FindMonsterDialog.h"
#include "features/world/tiles/ManageUserPhDialog.h"
#include "features/world/tiles/MonsterDialogs.h"
#include "features/world/tiles/TileInfoDialog.h"
#include "features/world/tiles/TileRules.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace tile_rules;
using testing::ElementsAre;
using testing::HasSubstr;
using enum CityCommand;

namespace {

// ---- The rules

struct CommandCase {
    // Kept as a plain number so that the table stays short; the loop casts it to CityRelation. Of
    // the values used here, 3 is Neutral, as the dialog tests show.
    int relation;
    bool governs;
    bool current;
    int ownerUid;
    // The commands in the order they are listed, since vectors compare element by element. In each
    // place the flag picks the row and the number the column. The dialog test below puts {Tactic,
    // true, 0} at (140, 172), {War, true, 1} at (337, 172) and {Scout, false, 0} at (140, 81), so
    // true is the upper row.
    std::vector<CommandPlace> shown;
    // Set in a single row of the table: a city of relation 2 that the player does not govern has
    // no commands at all and gets the notice in their place. Governing it brings the decree and
    // takes the notice away.
    bool notice = false;
};

// A table of the commands for the city pop-up. For relation 0 the current city drops Transfer and
// Dispatch, which would be marches from the city to itself. War appears for relations 3 and 7 and
// is gone for 4, 5 and 8. Governing adds Decree in column 2 of the upper row for relations 1, 2
// and 4, but not for the case of relation 5 with owner 894.
TEST(TileRules, EachRelationShowsItsCommandsInTheirSlots) {
    const std::vector<CommandCase> cases{
        {0, false, true, 1000, {{Tactic, true, 0}, {Enter, true, 1}}},
        {0, false, false, 1000, {{Tactic, true, 0}, {Enter, true, 1}, {Transfer, false, 0}, {Dispatch, false, 1}}},
        {1, true, false, 1000, {{Dispatch, true, 0}, {Transfer, true, 1}, {Decree, true, 2}}},
        {2, false, false, 1000, {}, true},
        {2, true, false, 1000, {{Decree, true, 2}}},
        {3, false, false, 1000, {{Tactic, true, 0}, {War, true, 1}, {Scout, false, 0}}},
        {4,
         true,
         false,
         1000,
         {{Tactic, true, 0}, {Scout, false, 0}, {Pillage, false, 1}, {Occupy, false, 2}, {Decree, true, 2}}},
        {5, true, false, 894, {{Tactic, true, 0}, {Scout, false, 0}, {Pillage, false, 1}, {Occupy, false, 2}}},
        {8, false, false, 1000, {{Tactic, true, 0}, {Scout, false, 0}, {Pillage, false, 1}, {Occupy, false, 2}}},
        {7,
         false,
         false,
         1000,
         {{Tactic, true, 0}, {War, true, 1}, {Scout, false, 0}, {Pillage, false, 1}, {Occupy, false, 2}}},
    };
    for (const CommandCase& c : cases) {
        const CityCommands commands =
            cityCommands(static_cast<CityRelation>(c.relation), c.governs, c.current, c.ownerUid);
        // The relation and the governing flag go into the message because one loop runs all the
        // rows, and a failure would otherwise not tell which row it came from.
        EXPECT_EQ(commands.shown, c.shown) << "relation " << c.relation << (c.governs ? " governing" : "");
        EXPECT_EQ(commands.friendNotice, c.notice) << "relation " << c.relation;
    }
}

// The first two arguments are the sides of the war, the last two the player and the city's owner.
// The sides may come in either order, but both have to match. When the player is the owner,
// nothing concerns him, even if the numbers agree.
TEST(TileRules, AWarPushConcernsOnlyTheWarBetweenThePlayerAndTheOwner) {
    constexpr int kMe = 7;
    constexpr int kOwner = 1200;
    EXPECT_TRUE(warConcerns(kMe, kOwner, kMe, kOwner));
    EXPECT_TRUE(warConcerns(kOwner, kMe, kMe, kOwner));
    EXPECT_FALSE(warConcerns(kMe, 1300, kMe, kOwner)) << "the player's war on someone else";
    EXPECT_FALSE(warConcerns(kMe, kMe, kMe, kMe)) << "the player's own city";
    EXPECT_EQ(relationAfterWar(0), CityRelation::WarDeclared);
    EXPECT_EQ(relationAfterWar(1), CityRelation::WarEntered);
    // A state without a relation of its own gives an empty optional, which a caller can tell apart
    // from both war relations.
    EXPECT_EQ(relationAfterWar(2), std::nullopt);
}

// The first argument is the holding city, with 0 for a free field, and it is decided on before the
// people are compared. After it come two pairs of uid and alliance. The same uid is enough;
// otherwise the alliances must be equal and not 0, or else two lords without an alliance would
// count as allies.
TEST(TileRules, FieldsAreFriendlyToTheirHolderAndHisAllianceOnly) {
    EXPECT_TRUE(isFriendlyField(100, 7, 0, 7, 0));
    EXPECT_TRUE(isFriendlyField(100, 8, 3, 7, 3));
    EXPECT_FALSE(isFriendlyField(100, 8, 0, 7, 0)) << "no alliance matches no alliance";
    EXPECT_FALSE(isFriendlyField(0, 7, 0, 7, 0)) << "a free field";
}

TEST(TileRules, FiguresOfYieldsBloodAndStamina) {
    // A lake yields two figures and the other kinds tested yield one, which is why the result is a
    // vector. The wild tile's dialog writes the same 17 and 4 into its text for a tile of type 6
    // at level 4.
    EXPECT_EQ(fieldYield(TileKind::Lake, 4), (std::vector<int>{17, 4}));
    EXPECT_EQ(fieldYield(TileKind::Grass, 4), (std::vector<int>{6}));
    EXPECT_EQ(fieldYield(TileKind::Hill, 4), (std::vector<int>{11}));
    // The percentage fits 1 + 99 * hp / full, cut to a whole number: half gives 1 + 49.5, so 50,
    // and a single hit point still gives 1. The hit points lie beyond the range of a 32-bit
    // integer on purpose, so narrowing them anywhere on the way would break these lines.
    EXPECT_EQ(bossBloodPercent(5'000'000'000, 5'000'000'000), 100);
    EXPECT_EQ(bossBloodPercent(2'500'000'000, 5'000'000'000), 50);
    EXPECT_EQ(bossBloodPercent(1, 5'000'000'000), 1);
    // Without full hit points there is nothing to divide by, so the answer is fixed at 0.
    EXPECT_EQ(bossBloodPercent(100, 0), 0) << "a boss without full blood";
    // The arguments are the points bought before, the present stamina and its maximum. Here 10
    // points are missing at 6 gold each, which makes 60; with nothing missing the price is 0
    // whatever was bought before.
    EXPECT_EQ(staminaRefillPrice(37, 90, 100), 60);
    EXPECT_EQ(staminaRefillPrice(37, 100, 100), 0);
    // The flag halves the pace from 360 to 180 seconds, as during the event window in the dialog
    // test. The second figure works as a gain in speed by percent, not as a cut in time: 360 * 100
    // / 120 is 300, and 180 * 100 / 120 is 150.
    EXPECT_EQ(recoverySeconds(false, 0), 360);
    EXPECT_EQ(recoverySeconds(true, 0), 180);
    EXPECT_EQ(recoverySeconds(false, 20), 300);
    EXPECT_EQ(recoverySeconds(true, 20), 150);
    // The next level is one above the highest beaten, held to the top level of 20. Attacking
    // follows the same step: with 4 beaten, level 5 is open, and with 3 beaten it is not.
    EXPECT_EQ(nextMonsterLevel(0), 1);
    EXPECT_EQ(nextMonsterLevel(20), 20);
    EXPECT_TRUE(mayAttackMonster(0, 1));
    EXPECT_FALSE(mayAttackMonster(3, 5));
    EXPECT_TRUE(mayAttackMonster(4, 5));
}

// The result has one entry for each of the 12 ranks, and the rank is the index. Ranks -1 and 12
// lie just outside and would write past the ends if they were not dropped. City type 9 belongs to
// no column, so its 5 must not turn up in any of rank 3's other counts.
TEST(TileRules, CountsOfUnknownRanksAndCityTypesAreLeftOut) {
    const auto counts = CommandCountInfoDialog::countsOf({{.cityType = 2, .nobility = 3, .count = 7},
                                                          {.cityType = 9, .nobility = 3, .count = 5},
                                                          {.cityType = 1, .nobility = 12, .count = 4},
                                                          {.cityType = 1, .nobility = -1, .count = 4}});
    ASSERT_EQ(counts.size(), 12u);
    EXPECT_EQ(counts[3].shire, 7);
    EXPECT_EQ(counts[3].county + counts[3].province + counts[3].capital, 0);
    EXPECT_EQ(counts[0].county, 0) << "a rank absent from the reply keeps zero counts";
}

// ---- The dialogs

class TilesTest : public HandlerTest {
protected:
    // A tile at the fixed place (254, 251), whatever its type, level or holder. The tests rely on
    // this when they compare a request's wid with grid(3).wid although the dialog was given
    // another level. Province 3 is counted from 1, while the names are looked up from 0, so the
    // expected name is the one at index 2.
    static MemWorldGridInfo grid(int type, int level = 4, int ownercid = 0) {
        return {.wid = TilePosition{254, 251}.gridId(),
                .type = static_cast<TileKind>(type),
                .ownercid = ownercid,
                .level = level,
                .province = 3};
    }
    // Another lord's city, Neutral by default. Its name, alliance and tag hold markup characters
    // on purpose, to show where a dialog escapes them and where it writes them as they are. Its
    // cid stands for a place other than grid's tile, which lets a test tell whether a position was
    // taken from the tile or from the city.
    static MemWorldCityInfo rival(int flag = 3) {
        return {.cid = 248'262,
                .cityName = "Wynd<hold>",
                .flag = static_cast<CityRelation>(flag),
                .uid = 1200,
                .unionName = "Oath & Co",
                .unionId = 12,
                .unionTag = "<b>",
                .userName = "Brand"};
    }

    // Goes through the factory, as the map does with a tapped tile, and returns null if the
    // factory chose a class that is not a Dialog, which is why the tests assert on the result
    // before using it. The dialog is filled before it is shown, and the 0.6 seconds let it finish
    // opening before a test taps on it.
    template <class Dialog>
    Dialog* show(const MemWorldGridInfo& tile, const MemWorldCityInfo* city) {
        auto* dialog = dynamic_cast<Dialog*>(TileInfoDialog::create(tile, city));
        if (!dialog) return nullptr;
        dialog->prepareShow(tile, city);
        view().showDialog(dialog);
        advance(0.6f);
        return dialog;
    }
};

TEST_F(TilesTest, TheFactoryPicksThePopUpByTheTileAndTheCity) {
    const MemWorldCityInfo city = rival();
    MemWorldCityInfo shire = rival(5);
    // The type is what separates the two city pop-ups. The relation differs from the plain city's
    // as well, but the plain city stands for a player's own town and the shire for one of the
    // special kinds.
    shire.type = CityType::Shire;
    EXPECT_NE(dynamic_cast<WildTileInfoDialog*>(TileInfoDialog::create(grid(3), &city)), nullptr)
        << "a field with a holder is a wild tile";
    EXPECT_NE(dynamic_cast<AdvanceCityTileInfoDialog*>(TileInfoDialog::create(grid(0), &shire)), nullptr);
    auto* player = TileInfoDialog::create(grid(0), &city);
    EXPECT_NE(dynamic_cast<CityTileInfoDialog*>(player), nullptr);
    // The cast above would also succeed for a class derived from CityTileInfoDialog, so this line
    // is needed to rule the special pop-up out.
    EXPECT_EQ(dynamic_cast<AdvanceCityTileInfoDialog*>(player), nullptr);
}

TEST_F(TilesTest, ACityShowsItsOwnerEscapedAndFollowsOnlyItsOwnersWars) {
    const MemWorldCityInfo city = rival(3);
    auto* dialog = show<CityTileInfoDialog>(grid(0, 1, city.cid), &city);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "text_union_name"), "[&lt;b&gt;] Oath &amp; Co") << "markup is escaped";
    const auto* title = dialog->find<Label>("text_union_name_title");
    const auto* name = dialog->find<Label>("text_union_name");
    // A label's position is that of its anchor point, so the left edge lies the anchor's share of
    // the width further left. An anchor of 0.5 on a label 100 wide at x = 200 gives 150. Comparing
    // edges keeps the check free of how the layout anchors either label.
    const auto left = [](const Label& label) {
        return label.position().x - label.anchorPoint().x * label.size().width;
    };
    // The gap of 6 is counted from the drawn text, not from the title's box, because the title's
    // length changes with the language.
    EXPECT_FLOAT_EQ(left(*name), left(*title) + title->textSize().width + 6) << "the name follows its title";
    EXPECT_TRUE(shown(*dialog, "pnl_commands/btn_war"));
    EXPECT_TRUE(shown(*dialog, "btn_mail")) << "a player's city";

    // The push names both sides of the war and its state. Only the second one names this city's
    // owner, 1200, so the first must leave the relation alone. State 0 then turns Neutral into
    // WarDeclared, and the open pop-up swaps its war button for the pillage button without being
    // shown again.
    trigger<LogicTriggerEvent::WarDeclared>(kUserId, 1300, 0);
    EXPECT_EQ(dialog->city()->flag, CityRelation::Neutral) << "a war with another lord";
    trigger<LogicTriggerEvent::WarDeclared>(kUserId, 1200, 0);
    EXPECT_EQ(dialog->city()->flag, CityRelation::WarDeclared);
    EXPECT_FALSE(shown(*dialog, "pnl_commands/btn_war"));
    EXPECT_TRUE(shown(*dialog, "pnl_commands/btn_pillage"));

    forget();
    tapOn(dialog, "pnl_commands/btn_scout");
    EXPECT_NE(view().getDialog<StartTroopDialog>(), nullptr) << "the march dialog";
}

TEST_F(TilesTest, OnlyACountyOrAShireShowsTheRegionItGoverns) {
    record<LogicTriggerEvent::GovernedRegionShown>();
    struct Case {
        int type;
        bool usable;
        std::string region;
    };
    // Both kinds get their button tapped, though the first one's is not usable. As the events are
    // compared after the loop, a single entry proves that the tap on the unusable button raised
    // nothing.
    for (const Case& c : std::vector<Case>{{3, false, "Wynd<hold>"}, {2, true, "50*50"}}) {
        MemWorldCityInfo city = rival(5);
        city.type = static_cast<CityType>(c.type);
        auto* dialog = show<AdvanceCityTileInfoDialog>(grid(0, 1, city.cid), &city);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(*dialog, "pnl_description/text_region"), c.region);
        EXPECT_EQ(usable(*dialog, "pnl_description/pnl_btn_region/btn_region"), c.usable) << "type " << c.type;
        tapOn(dialog, "pnl_description/pnl_btn_region/btn_region");
    }
    EXPECT_THAT(events, ElementsAre(LogicTriggerEvent::GovernedRegionShown::kNumber)) << "the shire's alone";
}

// With no city given, each line about a holder ends in two dashes instead of staying empty. The
// yields and the plunder are empty too, since for a plain ground the description is the whole
// text.
TEST_F(TilesTest, AFreeGroundOffersMarchesAMoveAndANewCity) {
    auto* dialog = show<WildTileInfoDialog>(grid(1, 2), nullptr);
    ASSERT_NE(dialog, nullptr);
    for (const char* path : {"btn_occupy", "btn_scout", "btn_pillage", "btn_change_city_pos", "btn_new_city"})
        EXPECT_TRUE(shown(*dialog, path)) << path;
    // Entering is for a tile held by the player's side; the marches above are for the others. A
    // free tile belongs to the others.
    EXPECT_FALSE(shown(*dialog, "btn_enter"));
    EXPECT_EQ(text(*dialog, "text_hero_name"), tr("world_wild_txt_user") + "--");
    EXPECT_EQ(text(*dialog, "text_prestige"), tr("world_wild_txt_prestige") + "--");
    EXPECT_EQ(text(*dialog, "text_union_name"), tr("world_wild_txt_alliance") + "--");
    EXPECT_EQ(text(*dialog, "text_city"), tr("world_wild_txt_city") + "--");
    EXPECT_EQ(text(*dialog, "text_province"), tr("world_city_txt_province") + trAt("common_province_names", 2));
    EXPECT_EQ(text(*dialog, "text_tile_location"), "(254, 251)");
    EXPECT_EQ(text(*dialog, "label_tile_type"), StringUtil::getTileTypeString(TileKind::Ground) + " (Lv.2)");
    // The descriptions are looked up by the tile's type, here 1 for a ground.
    EXPECT_EQ(text(*dialog, "lbl_gather_add"), trAt("wild_tile_description", 1));
    EXPECT_EQ(text(*dialog, "lbl_resource_add"), "");
    EXPECT_EQ(text(*dialog, "lbl_plunder_get"), "");
    const auto* description = dialog->find<Label>("lbl_gather_add");
    const auto* newCity = dialog->find<Widget>("btn_new_city");
    // The left edge of the description, worked out from its anchor as in the city's test. The
    // button has to stand half its width and 5 more to the left of it, on the same height, so it
    // moves along if the layout moves the text.
    const float lineStart = description->position().x - description->anchorPoint().x * description->size().width;
    EXPECT_EQ(newCity->position(), Vec2(lineStart - newCity->size().width / 2 - 5, description->position().y))
        << "the button just before the description";

    tapOn(dialog, "btn_new_city");
    EXPECT_NE(view().getDialog<EmptyCityIntroductionDialog>(), nullptr) << "how a new city is founded";
}

TEST_F(TilesTest, AnAllysFieldIsManagedNotAttackedAndItsYieldIsTold) {
    // The same alliance number as rival's. It alone makes the field friendly, because the holder's
    // uid is not the player's.
    writableAlliance().unionInfo.id = 12;
    const MemWorldCityInfo holder = rival(1);
    auto* dialog = show<WildTileInfoDialog>(grid(6, 4, holder.cid), &holder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown(*dialog, "btn_enter"));
    for (const char* path : {"btn_occupy", "btn_scout", "btn_pillage", "btn_change_city_pos"})
        EXPECT_FALSE(shown(*dialog, path)) << path;
    // The number at the end of the key is the tile's type, and the figures are those of fieldYield
    // for level 4.
    EXPECT_EQ(text(*dialog, "lbl_resource_add"), tr("wild_tile_description_item_6", 17, 4));
    EXPECT_EQ(text(*dialog, "text_hero_name"), tr("world_wild_txt_user") + "Brand");
    EXPECT_EQ(text(*dialog, "text_city"), tr("world_wild_txt_city") + "Wynd<hold>");
    // Here the tag and the name are expected as they came, while the city pop-up escapes them. The
    // two dialogs are not to be treated alike.
    EXPECT_EQ(text(*dialog, "text_union_name"), tr("world_wild_txt_alliance") + "[<b>] Oath & Co");
    EXPECT_FALSE(shown(*dialog, "btn_new_city")) << "only a ground tells of a new city";

    // A free field at level 0 is the lower end: its yield is written as 0, not left out, and
    // gathering there has no condition.
    auto* empty = show<WildTileInfoDialog>(grid(3, 0), nullptr);
    EXPECT_EQ(text(*empty, "lbl_resource_add"), tr("wild_tile_description_item_3", 0));
    EXPECT_EQ(text(*empty, "lbl_gather_add"), tr("wild_gather_item", tr("rank_unioninfo_txt_nocondition")));
}

// The type used is the size of the array, which is the first index past its end. Taking it from
// the loaded texts keeps the test at the edge when a description is added. The dialog must leave
// all three lines empty and not read beyond the array.
TEST_F(TilesTest, AKindBeyondTheDescriptionsWritesNoYield) {
    const auto* descriptions = LocalizationManager::getInstance().getStringArray("wild_tile_description");
    ASSERT_NE(descriptions, nullptr);
    auto* dialog = show<WildTileInfoDialog>(grid(static_cast<int>(descriptions->size()), 3), nullptr);
    ASSERT_NE(dialog, nullptr);
    for (const char* path : {"lbl_resource_add", "lbl_gather_add", "lbl_plunder_get"})
        EXPECT_EQ(text(*dialog, path), "") << path;
}

// All three cases look at a monster of level 5. With nothing beaten there is a text of its own;
// with 3 beaten the text names 3, the 4 still missing and the 5 wanted; with 4 beaten the attack
// is open. Text and button are checked together so that they cannot drift apart.
TEST_F(TilesTest, AMonsterMayBeAttackedOnceTheLevelBelowIsBeaten) {
    struct Case {
        int beaten;
        std::string toast;
        bool allowed;
    };
    const std::vector<Case> cases{{0, tr("monster_info_ui_attack_toast_level_0"), false},
                                  {3, tr("monster_info_ui_attack_toast", 3, 4, 5), false},
                                  {4, tr("monster_info_ui_attack_success_toast"), true}};
    for (const Case& c : cases) {
        auto* dialog = openDialog<MonsterInfoDialog>(1005, 5, TilePosition{248, 247}.gridId());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(*dialog, "lbl_name"), "(Lv.5)") << "a level the tables lack has no name";
        EXPECT_EQ(lastRequest["level"].asInt(), 5);
        // Doubled braces are how fmt writes a single one, so what the dialog receives is plain
        // JSON with the case's level put in.
        receive("City/getMonsterInfo",
                fmt::format(R"({{"userAttackLevel": {}, "dropList": [{{"type": 0, "image": 3}}]}})", c.beaten));
        EXPECT_EQ(text(*dialog, "lbl_toast"), c.toast);
        EXPECT_EQ(usable(*dialog, "btn_attack"), c.allowed) << "beaten " << c.beaten;
        // Each round closes its dialog, so that the next reply reaches a newly opened one with
        // nothing left of the last answer.
        dialog->instantHideDialog();
    }
}

TEST_F(TilesTest, TheBossBarAndTheGateWithoutABoss) {
    writableWorld().bosses().refreshBoss(
        {{.wid = 250'244, .hp = 2'500'000'000, .oriHp = 5'000'000'000, .name = "Tyrant"}});
    auto* boss = openDialog<BossInfoDialog>(250'244);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(text(*boss, "img_dialog_bg/img_blood_bar/lbl_progress"), "50%");
    // The store is changed before the event goes out, since the event carries no more than the wid
    // and the dialog has to take the new hit points from the store. In the other order the bar
    // would be drawn from the old figure. One point out of five thousand million still shows as
    // 1%.
    writableWorld().bosses().onBossHpChanged(250'244, 1);
    trigger<LogicTriggerEvent::BossHitPointsChanged>(250'244);
    EXPECT_EQ(text(*boss, "img_dialog_bg/img_blood_bar/lbl_progress"), "1%");

    forget();
    auto* gate = openDialog<BossKillDetailDialog>(MemBoss{.wid = -1});
    ASSERT_NE(gate, nullptr);
    // The gate asks for its ranking only once it has come in, so the time has to pass first.
    // Without it the empty list of requests would prove nothing.
    advance(0.6f);
    EXPECT_TRUE(shown(*gate, "img_content_back/pnl_content/lbl_no_data"));
    EXPECT_TRUE(requests.empty()) << "no ranking is asked for a gate without a boss";
}

// Follows one dialog through the whole purchase: the price from the first reply, a point gained by
// waiting, a refused purchase and one that goes through. The steps build on each other, so their
// order matters.
TEST_F(TilesTest, TheStaminaCostsWhatIsMissingAndComesBackOnePointAtATime) {
    auto* dialog = openDialog<ManageUserPhDialog>();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t now = serverSeconds();
    // The next point is due one second from now. In the 2.5 seconds that follow it comes in and
    // turns 90 into 91, and the one after it is minutes off, so a second point would mean that the
    // due time had not been moved on.
    receive("User/getUserPh",
            fmt::format(R"({{"userPh": 90, "maxUserPh": 100, "buyPh": 37, "recoverTime": {}}})", now + 1));
    EXPECT_EQ(text(*dialog, "img_back/btn_buy/imageview_cost/lbl_cost"), "60");
    EXPECT_TRUE(usable(*dialog, "img_back/btn_buy"));
    advance(2.5f);
    EXPECT_EQ(text(*dialog, "img_back/img_loading_back/loading_bar/lbl_process"), "91 / 100")
        << "one point, and the next a whole pace away";

    forget();
    tapOn(dialog, "img_back/btn_buy");
    tapOn(dialog, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("User/recoverUserPhFull")) << "a double tap buys once";
    // An answer with a ret other than 0 is a refusal. It ends the wait for the server, but the tap
    // that follows at once still does not count; another 0.6 seconds have to go by. Both guards
    // are needed, since the answer may come between the two taps of one double tap.
    receive("User/recoverUserPhFull", R"({"ret": 1, "msg": "Not now"})");
    tapOn(dialog, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("User/recoverUserPhFull"))
        << "the second tap of a double tap, after a quick answer";
    advance(0.6f);
    tapOn(dialog, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("User/recoverUserPhFull", "User/recoverUserPhFull"))
        << "a refusal lets it try again";
    // The reply brings the new totals themselves, not differences, and they go into the player's
    // store. With 100 of 100 there is nothing left to buy, so the price falls to 0 and the button
    // is switched off.
    receive("User/recoverUserPhFull", R"({"userPh": 100, "money": 940, "buyPh": 47})");
    advance(1.1f);
    EXPECT_EQ(writablePlayer().user.money, 940);
    EXPECT_EQ(writablePlayer().userPh, 100);
    EXPECT_FALSE(usable(*dialog, "img_back/btn_buy"));
    EXPECT_EQ(text(*dialog, "img_back/btn_buy/imageview_cost/lbl_cost"), "0");
}

// Three states of the search: the top level reached, a search with no monster near, and one that
// finds something. The first reply chooses the level; until it comes the level is 0.
TEST_F(TilesTest, TheSearchPreselectsTheNextLevelAndMovesTheMapOrSaysThereIsNone) {
    record<LogicTriggerEvent::WorldMovedToTile>();
    auto* dialog = openDialog<FindMonsterDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->monsterLevel(), 0);
    receive("City/getMonsterInfo", R"({"userAttackLevel": 20})");
    EXPECT_EQ(dialog->monsterLevel(), 20) << "the highest level stays the highest";
    dialog->instantHideDialog();

    dialog = openDialog<FindMonsterDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    forget();
    // Searching is possible before the first reply and then sends level 0. The reply to the level
    // question arrives afterwards and still moves the choice to 1, while the search is on its way.
    tapOn(dialog, "btn_search");
    EXPECT_EQ(lastRequest["level"].asInt(), 0) << "before the first reply";
    receive("City/getMonsterInfo", R"({"userAttackLevel": 0})");
    EXPECT_EQ(dialog->monsterLevel(), 1);
    // A wid of 0 stands for no monster found. It must not be taken for a place on the map: the
    // player gets a message, and the dialog stays for another try.
    receive("World/findAdjacentMonster", R"({"wid": 0})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_find_monster_no_monster")));
    EXPECT_EQ(view().getDialog<FindMonsterDialog>(), dialog) << "it stays";

    // The same open dialog is used again, which shows that an unsuccessful search leaves the
    // button working. Since the events were last cleared before the first search, the single event
    // also proves that the search without a result moved nothing.
    tapOn(dialog, "btn_search");
    receive("World/findAdjacentMonster", fmt::format(R"({{"wid": {}}})", TilePosition{123, 45}.gridId()));
    EXPECT_THAT(events, ElementsAre(LogicTriggerEvent::WorldMovedToTile::kNumber));
}

TEST_F(TilesTest, TheDecreeTargetIsHeldToTheMapAndTheLastDecreeNeedsNoConfirmation) {
    auto* dialog = openDialog<CityCommandDialog>();
    ASSERT_NE(dialog, nullptr);
    // More decrees given than allowed would leave -2. The label must hold at 0, and that is also
    // the state in which a decree goes out without the confirmation.
    receive("World/getGovernGeneralInfo", R"({"governCount": 5, "maxGovernCount": 3})");
    EXPECT_THAT(text(*dialog, "img_city_back/lbl_remain_time"), testing::EndsWith("  0"));
    auto* x = dialog->find<EditText>("panel_position_x/panel_num_x/edit_x");
    ASSERT_NE(x, nullptr);
    for (const auto& [typed, read] : std::vector<std::pair<std::string, int>>{{"999", 500}, {"-5", 0}, {"ab", 0}}) {
        // The three calls play a player's typing: open the field, change its text, finish. The
        // target is read after the end of typing, when 999 has been cut to 500, -5 raised to 0 and
        // letters taken as 0.
        x->showEdit();
        x->onTyped(typed);
        x->setTypeEnd();
        EXPECT_EQ(dialog->target().x, read) << typed;
    }
    dialog->setEditBoxContent(12, 34);
    advance(0.6f);

    forget();
    tapOn(dialog, "pnl_command_item/btn_shoubian");
    EXPECT_THAT(requests, ElementsAre("World/governOthers"));
    EXPECT_EQ(lastRequest["governType"].asInt(), 3);
    // The target goes out as one number, y * 1000 + x: (12, 34) becomes 34 * 1000 + 12.
    EXPECT_EQ(lastRequest["targetCid"].asInt(), 34'012);
    EXPECT_EQ(view().getDialog<MakeCommandSureDialog>(), nullptr);
}

// The counterpart of the test before: with 1 of 3 used, two remain, and the tap only opens a
// confirmation. The request leaves with the tap on its button, and the confirmation stays until
// the server has answered.
TEST_F(TilesTest, ADecreeIsConfirmedFirstWhileSomeRemainAndTheConfirmationClosesWithTheAnswer) {
    auto* dialog = openDialog<CityCommandDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("World/getGovernGeneralInfo", R"({"governCount": 1, "maxGovernCount": 3})");
    dialog->setEditBoxContent(12, 34);
    advance(0.6f);

    forget();
    tapOn(dialog, "pnl_command_item/btn_zhengliang");
    EXPECT_TRUE(requests.empty()) << "nothing goes before it is confirmed";
    auto* sure = view().getDialog<MakeCommandSureDialog>();
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(text(*sure, "img_back/img_icon/lbl_name"), trAt("command_ui_method_list", 2));
    advance(0.6f);
    tapOn(sure, "img_back/btn_sure");
    EXPECT_THAT(requests, ElementsAre("World/governOthers"));
    EXPECT_EQ(lastRequest["governType"].asInt(), 2);
    EXPECT_EQ(lastRequest["targetCid"].asInt(), 34'012);
    // The reply holds a list of log lines and no new count, yet the label goes from 2 to 1, so the
    // dialog takes the used decree off by itself.
    receive("World/governOthers", R"({"userGovernLogList": []})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<MakeCommandSureDialog>(), nullptr);
    EXPECT_THAT(text(*dialog, "img_city_back/lbl_remain_time"), testing::EndsWith("  1"));
}

TEST_F(TilesTest, ALogLineTellsWhatTheDecreeBroughtWithTheTargetEscaped) {
    // The target is split back into x = 12 and y = 34. The text for type 3 takes the count of 40
    // and also twice that, 80, each followed by the soldier's name. The city's name is markup, so
    // it has to come out escaped.
    const MemGovernLog guard{.target_id = 34'012, .type = 3, .count = 40, .object_id = 1, .targetCityName = "<i>"};
    const std::string soldier = StringUtil::getSoldierTypeString(1);
    EXPECT_THAT(GovernLogItem::textOf(guard),
                HasSubstr(tr("command_ui_des_method_3", 12, 34, 40, soldier, 80, soldier, "&lt;i&gt;")));
    // A count of 0 picks the text with the ending for nothing gained. The last check uses type 7,
    // for which there is no text, and gets an empty line and not a key shown to the player.
    EXPECT_THAT(GovernLogItem::textOf({.target_id = 34'012, .type = 0, .count = 0, .targetCityName = "Wynd"}),
                HasSubstr(tr("command_ui_des_method_0_nothing", 12, 34, "Wynd")));
    EXPECT_EQ(GovernLogItem::textOf({.type = 7, .count = 3}), "");
}

// Both indexes are part of the range, so 0 to 9 is ten cities. A full page means there may be
// more, and the next one is asked for when the last row comes into view, starting at 10.
TEST_F(TilesTest, TheCitiesInReachArePagedByTens) {
    auto* dialog = openDialog<CommandCityListDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 9);
    std::string cities;
    // Builds the page's JSON by hand. The comma goes in front of every entry but the first, and
    // the ids run from 1.
    for (int i = 0; i < 10; ++i) cities += fmt::format(R"({}{{"cid": {}, "cityName": "C{}"}})", i ? "," : "", i + 1, i);
    // Cleared before the reply is handed in, so that a request for the next page is seen wherever
    // it is sent from: the reply or the scrolling.
    forget();
    receive("World/getGovernCityList", R"({"cityList": [)" + cities + "]}");
    auto* list = dialog->find<RecyclingListView>("img_back/pnl_city_list/list_city");
    ASSERT_NE(list, nullptr);
    list->scrollToItem(9);
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("World/getGovernCityList")) << "the tenth row asks for the next page";
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 10);
}

// The dialog is built directly here and shown before it is prepared, the reverse of what show
// does. prepareShow sends the request for the field's detail, so the reply can only be handed in
// after it.
TEST_F(TilesTest, AFieldsGatheringFillsItsBarInADay) {
    const MemWorldCityInfo holder{.cid = kCityId, .uid = kUserId, .userName = "Aldric"};
    auto* dialog = engine::create<FieldTileInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    view().showDialog(dialog);
    dialog->prepareShow(grid(3, 5, kCityId), &holder);
    const std::int64_t now = serverSeconds();
    receive("City/getFieldDetail",
            fmt::format(R"({{"troopInfos": [{{"id": 5, "uid": {}, "cid": {}}}, {{"id": 6, "uid": 99, "cid": 1}}],
                            "gatherInfo": {{"troopid": 5, "starttime": {}, "wid": {}}}}})",
                        kUserId, kCityId, now - 12 * 3600, grid(3).wid));
    advance(1.1f);
    auto* bar =
        dialog->overall().find<LoadingBar>("panel_gathering_info/imageview_gather_progress_bg/loadingbar_progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->percent(), 50, 1);
    EXPECT_EQ(text(dialog->overall(), "btn_func"), tr("world_field_btn_collect"));

    // Both pushes reach the open dialog. The end of the gathering turns the button back to its
    // first text, and the removal of troop 6 leaves just the gatherer in the list.
    trigger<LogicTriggerEvent::GatherEnded>(grid(3).wid);
    EXPECT_EQ(text(dialog->overall(), "btn_func"), tr("world_field_btn_gather"));
    trigger<LogicTriggerEvent::TroopQueueRemoved>(6);
    EXPECT_EQ(dialog->overall().troops().size(), 1u);
}

// ---- Figures, places and requests, each as its dialog sets them

bool waitingOnServer() {
    // The scene's mask is up while a request that blocks the player is under way, and stays down
    // for one sent in the background. The tests below use it to tell the two ways of sending
    // apart, which the list of requests does not show.
    return ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown();
}

TEST_F(TilesTest, ACitysLinesAndItsCommandsStandInTheirSlotsAndAWarIsDeclaredUnawaited) {
    const MemWorldCityInfo city = rival(3);
    auto* dialog = show<CityTileInfoDialog>(grid(0, 1, city.cid), &city);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "text_tile_location"), "(254, 251)");
    EXPECT_EQ(text(*dialog, "text_hero_name"), tr("world_city_txt_user") + "Brand");
    EXPECT_EQ(text(*dialog, "text_province"), tr("world_city_txt_province") + trAt("common_province_names", 2));
    EXPECT_EQ(dialog->find<ImageView>("pnl_city/img_city_ground")->pictureName(),
              "KarthaneUI/world_ui/world_ui_city_low_bg.png")
        << "a player's city stands on the low ground";
    // Where the rows and columns of the rules' table end up: the columns start at 140 and 337, the
    // upper row is at 172 and the lower one at 81. A change here must go together with the places
    // that cityCommands gives out.
    const std::pair<const char*, Vec2> slots[] = {{"pnl_commands/btn_tactic", {140, 172}},
                                                  {"pnl_commands/btn_war", {337, 172}},
                                                  {"pnl_commands/btn_scout", {140, 81}}};
    for (const auto& [path, place] : slots) {
        ASSERT_TRUE(shown(*dialog, path)) << path;
        EXPECT_EQ(dialog->find<Widget>(path)->position(), place) << path;
    }

    forget();
    tapOn(dialog, "pnl_commands/btn_war");
    EXPECT_THAT(requests, ElementsAre("World/startWar"));
    EXPECT_EQ(lastRequest["targetUid"].asInt(), 1200);
    EXPECT_EQ(lastRequest["targetCid"].asInt(), 248'262);
    // A request that blocked the player would wait for a reply, while the change of relation comes
    // by the WarDeclared push, as in the earlier test. For the same reason the pop-up has to stay
    // open, to take that push.
    EXPECT_FALSE(waitingOnServer()) << "the answer comes as the war's push";
    EXPECT_EQ(view().getDialog<CityTileInfoDialog>(), dialog) << "the pop-up stays";

    MemWorldCityInfo camp = rival(4);
    // An owner without prestige or alliance to tell of. The prestige line keeps its title in front
    // of the dashes, but the alliance line is the dashes alone, because its title is a label of
    // its own.
    camp.uid = 894;
    auto* barbarians = show<CityTileInfoDialog>(grid(0, 1, camp.cid), &camp);
    ASSERT_NE(barbarians, nullptr);
    EXPECT_EQ(text(*barbarians, "text_prestige"), tr("world_city_txt_prestige") + "--");
    EXPECT_EQ(text(*barbarians, "text_union_name"), "--");
}

TEST_F(TilesTest, AFieldsLinesAndItsTroopsRowsAndTheRequestsOfItsButton) {
    const MemWorldCityInfo holder{.cid = kCityId, .uid = kUserId, .userName = "Aldric"};
    auto* dialog = engine::create<FieldTileInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    view().showDialog(dialog);
    // Cleared after the dialog is shown, so the one request that follows is known to come from
    // prepareShow.
    forget();
    dialog->prepareShow(grid(3, 5, kCityId), &holder);
    EXPECT_THAT(requests, ElementsAre("City/getFieldDetail"));
    EXPECT_EQ(lastRequest["wid"].asInt(), grid(3).wid);
    EXPECT_TRUE(waitingOnServer());
    EXPECT_EQ(text(dialog->overall(), "text_tile_location"), "(254, 251)");
    EXPECT_EQ(text(dialog->overall(), "text_tile_level"), "Lv.5");
    receive("City/getFieldDetail",
            fmt::format(R"({{"troopInfos": [{{"id": 6, "uid": {}, "cid": {}}}]}})", kUserId, kCityId));
    advance(0.6f);
    const FieldTroopItem* row = nullptr;
    // The row is created from the reply, so it is looked for by its type and not by a path. The
    // stack starts at the overall panel and takes in the children of each node until the first row
    // turns up; if there is none, the loop ends with a null and the assertion below stops the
    // test.
    std::vector<const Node*> nodes{&dialog->overall()};
    while (!nodes.empty() && !row) {
        const Node* node = nodes.back();
        nodes.pop_back();
        row = dynamic_cast<const FieldTroopItem*>(node);
        for (const auto& child : node->children()) nodes.push_back(child.get());
    }
    ASSERT_NE(row, nullptr) << "the troop's row";
    // The search walks over const nodes, and the text helper is given a widget that may be
    // changed, so the const is taken off again. The row itself is only read.
    auto* line = const_cast<FieldTroopItem*>(row);
    // The reply names no hero for this troop, so the row shows dashes. The city's place is written
    // without a space after the comma here, unlike in the dialogs' own lines.
    EXPECT_EQ(text(*line, "text_hero_name"), "--");
    EXPECT_EQ(text(*line, "text_source_location"), "(34,120)");

    forget();
    tapOn(&dialog->overall(), "btn_func");
    EXPECT_THAT(requests, ElementsAre("City/gatherFieldStart"));
    EXPECT_EQ(lastRequest["wid"].asInt(), grid(3).wid);
    // Troop 6 stands on the field, but the request to start gathering carries 0 and not that
    // troop's number.
    EXPECT_EQ(lastRequest["troopId"].asInt(), 0);
    EXPECT_TRUE(waitingOnServer());
}

TEST_F(TilesTest, TheDecreesDialogNamesItsCityAndAsksForTheDayAtOnce) {
    forget();
    auto* dialog = openDialog<CityCommandDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("World/getGovernGeneralInfo"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(waitingOnServer());
    const std::string name = cityStore().city.name;
    EXPECT_EQ(text(*dialog, "img_city_back/lbl_city_name"), name + "(34, 120)");
    auto* x = dialog->find<EditText>("panel_position_x/panel_num_x/edit_x");
    ASSERT_NE(x, nullptr);
    // Three characters are enough for the largest coordinate the dialog accepts, 500. The other
    // style values are pinned as they are, so that a change to the input field does not pass
    // unnoticed.
    EXPECT_EQ(x->editStyle().maxLength, 3);
    EXPECT_EQ(x->editStyle().filter, 2);
    EXPECT_EQ(x->editStyle().option, 6);
    EXPECT_EQ(x->editStyle().fontSize, 30);
    EXPECT_EQ(x->editStyle().fontColor, 0);
    receive("World/getGovernGeneralInfo", R"({"governCount": 1, "maxGovernCount": 3})");
    EXPECT_EQ(text(*dialog, "img_city_back/lbl_remain_time"), tr("command_ui_lbl_remain_time") + "  2");
    advance(0.6f);

    // The border guard and the disbandment explain themselves with each other's texts.
    const std::pair<const char*, const char*> methods[] = {{"pnl_command_item/btn_shoubian", "command_ui_detail_des_4"},
                                                           {"pnl_command_item/btn_caijun", "command_ui_detail_des_3"}};
    // The confirmation is closed and a moment given in each round. Otherwise the next round could
    // find the old one and compare its text with the wrong key.
    for (const auto& [button, key] : methods) {
        tapOn(dialog, button);
        auto* sure = view().getDialog<MakeCommandSureDialog>();
        ASSERT_NE(sure, nullptr) << button;
        EXPECT_EQ(text(*sure, "img_back/lbl_intro"), tr(key, 2, "", trAt("rank_name", 0), 3)) << button;
        sure->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(TilesTest, TheRanksCountsComeUnawaitedAndTheCitiesPagesToo) {
    forget();
    auto* counts = openDialog<CommandCountInfoDialog>();
    ASSERT_NE(counts, nullptr);
    EXPECT_THAT(requests, ElementsAre("World/getGovernCountInfo"));
    // Both lists load in the background: the request goes out on opening, but the player is not
    // held up by the mask. In contrast, the decrees' dialog above does wait for its answer.
    EXPECT_FALSE(waitingOnServer());
    counts->instantHideDialog();
    forget();
    auto* cities = openDialog<CommandCityListDialog>();
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_FALSE(waitingOnServer());
}

TEST_F(TilesTest, AMonstersDropsStandInAStripAndItsAttackIsAMonsterMarch) {
    forget();
    auto* dialog = openDialog<MonsterInfoDialog>(1005, 1, TilePosition{248, 247}.gridId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getMonsterInfo"));
    EXPECT_EQ(lastRequest["sid"].asInt(), 1005);
    EXPECT_FALSE(waitingOnServer());
    // Level 1 with nothing beaten is the lowest monster that may be attacked. The third drop has
    // no image number, and it must still get its place in the strip.
    receive("City/getMonsterInfo", R"({"userAttackLevel": 0, "dropList": [{"type": 0, "image": 3, "name": "Gold"},
        {"type": 0, "image": 9, "name": "More"}, {"type": 7, "name": "Goods"}]})");
    EXPECT_EQ(dialog->find<Label>("lbl_toast")->color(), (Color3{54, 255, 0}));
    std::vector<Vec2> drops;
    // The panel may hold other children, so only the reward items are collected. They stand 150
    // apart from the left edge, in the order of the reply: 0, 150, 300.
    for (const auto& node : dialog->find<Widget>("img_reward_back/pnl_reward")->children()) {
        if (dynamic_cast<const MonsterInfoRewardItem*>(node.get())) drops.push_back(node->position());
    }
    EXPECT_THAT(drops, ElementsAre(Vec2{0, 0}, Vec2{150, 0}, Vec2{300, 0}));
    advance(0.6f);
    tapOn(dialog, "btn_attack");
    auto* march = view().getDialog<StartTroopDialog>();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->order(), StartTroopOrder::Monster);

    auto* higher = openDialog<MonsterInfoDialog>(1005, 5, TilePosition{248, 247}.gridId());
    // Level 5 with 1 beaten is refused, and the same label turns red. Together with the green
    // above, this shows that the colour follows the permission.
    receive("City/getMonsterInfo", R"({"userAttackLevel": 1, "dropList": []})");
    EXPECT_EQ(higher->find<Label>("lbl_toast")->color(), (Color3{255, 0, 0}));
}

TEST_F(TilesTest, AWholeBossShows100AndItsGateAsksForTheRankingOnceItIsIn) {
    // With 7 of 7 the formula gives 1 + 99, so a whole boss reaches exactly 100 and not 99 or 101.
    writableWorld().bosses().refreshBoss({{.wid = 250'244, .hp = 7, .oriHp = 7, .name = "Tyrant"}});
    auto* boss = openDialog<BossInfoDialog>(250'244);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(text(*boss, "img_dialog_bg/img_blood_bar/lbl_progress"), "100%");

    forget();
    // Prepared but not yet shown. That separates the filling from the coming in: the ranking is
    // asked for after the second step, and the 0.8 seconds cover the opening.
    auto* gate = prepareDialog<BossKillDetailDialog>(MemBoss{.wid = 250'244, .type = 0});
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(requests.empty()) << "not before it is in";
    view().showDialog(gate);
    advance(0.8f);
    EXPECT_THAT(requests, ElementsAre("Boss/getABossUnionRank"));
    EXPECT_EQ(lastRequest["wid"].asInt(), 250'244);
    EXPECT_TRUE(waitingOnServer());
    receive("Boss/getABossUnionRank", R"({"unionRankList": [{"unionName": "A", "unionTag": "a", "damage": 9},
        {"unionName": "B", "unionTag": "b", "damage": 3}], "finalBlowUserName": "Brand", "finalBlowGold": 1200})");
    std::vector<const Widget*> rows;
    for (const auto& node : gate->find<Widget>("img_content_back/pnl_content/pnl_rank_list")->children()) {
        if (const auto* row = dynamic_cast<const BossKillRankItem*>(node.get())) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u);
    // The rows hang down from a height of 105. A position is a row's lower edge, so the first
    // stands at 105 less its own height and each further one that much lower than the row above
    // it.
    EXPECT_FLOAT_EQ(rows[0]->position().y, 105 - rows[0]->size().height);
    EXPECT_FLOAT_EQ(rows[1]->position().y, rows[0]->position().y - rows[1]->size().height);
    EXPECT_EQ(text(*gate, "img_content_back/pnl_content/lbl_reward"), StringUtil::formatIntWithComma(1200));
    EXPECT_EQ(text(*gate, "img_content_back/pnl_content/lbl_final_blow_name"), "Brand");
}

TEST_F(TilesTest, TheTwentyLevelsStandInRowsOfSevenAndTheSearchStartsFromTheCurrentCity) {
    forget();
    auto* dialog = openDialog<FindMonsterDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getMonsterInfo"));
    EXPECT_EQ(lastRequest["sid"].asInt(), 0);
    EXPECT_EQ(lastRequest["level"].asInt(), 1);
    EXPECT_FALSE(waitingOnServer());
    std::vector<const FindMonsterLevelItem*> items;
    for (const auto& node : dialog->find<Widget>("pnl_level")->children()) {
        if (const auto* item = dynamic_cast<const FindMonsterLevelItem*>(node.get())) items.push_back(item);
    }
    ASSERT_EQ(items.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const FindMonsterLevelItem* item = items[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->getLevel(), i + 1);
        // Seven columns of 92 and rows of 70, filled from the top left. The row is counted from 1
        // because a position is the item's lower edge: level 1 is at (0, 140), level 8 starts the
        // second row at (0, 70), and level 20, with i = 19, is at (460, 0).
        EXPECT_EQ(item->position(),
                  (Vec2{92.0f * static_cast<float>(i % 7), 210.0f - 70.0f * static_cast<float>(i / 7 + 1)}))
            << i;
        EXPECT_EQ(text(*const_cast<FindMonsterLevelItem*>(item), "btn_confirm"), "Lv." + std::to_string(i + 1));
    }
    // With 2 beaten the search goes out with level 3 without a tap on a level. Its x and y are
    // those of the player's current city, so the monster found is one near home and not near the
    // map's present view.
    receive("City/getMonsterInfo", R"({"userAttackLevel": 2})");
    advance(0.6f);
    forget();
    tapOn(dialog, "btn_search");
    EXPECT_THAT(requests, ElementsAre("World/findAdjacentMonster"));
    EXPECT_EQ(lastRequest["x"].asInt(), 34);
    EXPECT_EQ(lastRequest["y"].asInt(), 120);
    EXPECT_EQ(lastRequest["level"].asInt(), 3);
    EXPECT_FALSE(waitingOnServer());
}

TEST_F(TilesTest, TheStaminaTellsItsPaceAndCountsDownToTheNextPoint) {
    struct Case {
        bool inWindow;
        int minutes;
    };
    // The two paces of recoverySeconds in minutes, 360 and 180 seconds. The window alone makes the
    // difference, as the rest of the reply is the same.
    for (const Case& one : {Case{false, 6}, Case{true, 3}}) {
        SCOPED_TRACE(one.minutes);
        forget();
        auto* dialog = openDialog<ManageUserPhDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_THAT(requests, ElementsAre("User/getUserPh"));
        EXPECT_FALSE(waitingOnServer());
        const std::int64_t now = serverSeconds();
        // An optional piece of JSON that brings its own leading comma, so the reply stays valid
        // with or without it. The window began a minute ago and runs for another hour, so the
        // present lies well inside it.
        const std::string window =
            one.inWindow
                ? fmt::format(R"(, "eventTimeShort": {{"starttime": {}, "endtime": {}}})", now - 60, now + 3600)
                : "";
        receive("User/getUserPh", fmt::format(R"({{"userPh": 40, "maxUserPh": 80, "buyPh": 0, "recoverTime": {}{}}})",
                                              now + 125, window));
        EXPECT_EQ(text(*dialog, "img_back/lbl_description"), tr("monster_user_ph_lbl_description", one.minutes));
        EXPECT_EQ(text(*dialog, "img_back/img_loading_back/loading_bar/lbl_process"), "40 / 80");
        EXPECT_NEAR(dialog->find<LoadingBar>("img_back/img_loading_back/loading_bar")->percent(), 50, 0.01);
        EXPECT_TRUE(shown(*dialog, "img_back/lbl_time"));
        // Read without letting time pass, so the countdown still shows all 125 seconds to the next
        // point.
        EXPECT_EQ(text(*dialog, "img_back/lbl_time"), TimeUtil::formatTimeSecondsToHMS(125));
        dialog->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(TilesTest, TheRanksRowsAlternateWithTheirParityTurnedAfterThePlayersOwn) {
    writablePlayer().realNobilityInfo = MemNobilityInfo{.id = 2};
    const std::string light = "KarthaneUI/world_ui/world_ui_item_bg_light.png";
    const std::string dark = "KarthaneUI/world_ui/world_ui_item_bg_dark.png";
    const std::string own = "KarthaneUI/main_ui/building_level_detail.png";
    // Even rows are light and odd ones dark up to the player's own rank, 2, which has its own
    // picture. After it the parity turns, so row 3 is light and not dark. Without the turn the row
    // after the own one would repeat the dark of row 1 and the light tone would follow late.
    const std::string expected[] = {light, dark, own, light, dark, light};
    for (int row = 0; row < 6; ++row) {
        auto* item = addWidget<CommandCountInfoItem>();
        ASSERT_NE(item, nullptr);
        item->prepareShow(MemCommandCount{.nobility = row, .county = 3, .shire = 40}, row);
        EXPECT_EQ(item->find<ImageView>("img_back")->pictureName(), expected[row]) << "row " << row;
        EXPECT_EQ(text(*item, "lbl_nobility"), trAt("rank_name", row));
        EXPECT_EQ(text(*item, "lbl_large"), "40");
    }
    // Rank 12 is one past the last name. The row falls back to the name at index 0 and does not
    // read beyond the list.
    auto* high = addWidget<CommandCountInfoItem>();
    high->prepareShow(MemCommandCount{.nobility = 12}, 7);
    EXPECT_EQ(text(*high, "lbl_nobility"), trAt("rank_name", 0)) << "a rank beyond the names";

    auto* city = addWidget<CommandCityItem>();
    ASSERT_NE(city, nullptr);
    // The cid is taken apart into (12, 34), the reverse of how a decree's target is put together.
    // The alliance here has a tag but no name, and a tag alone is not shown.
    city->prepareShow(MemControlCity{.cid = 34'012, .unionTag = "TWR", .userName = "Brand", .cityName = "Wynd"}, 1);
    EXPECT_EQ(text(*city, "lbl_city_coor"), "(12, 34)");
    EXPECT_EQ(text(*city, "lbl_union"), "--") << "no alliance's name";
    EXPECT_EQ(city->find<ImageView>("img_back")->pictureName(), dark) << "an odd row";
}

// Both lines depend on the event's state, and in state 3 also on the boss: no hit points left
// reads as killed, 9 left as ended. The time of the next wave is set for all the cases, so the
// dashes come from the state and not from a missing time. In state 4 the label is hidden and the
// countdown runs, with 3725 seconds being 1:02:05.
TEST_F(TilesTest, TheGateTellsTheEventsStateAndCountsDownToTheNextWave) {
    const std::int64_t now = serverSeconds();
    struct Case {
        int state;
        MemBoss boss;
        const char* stateKey;  // null: hidden
        std::string countdown;
    };
    const Case cases[] = {
        {0, {.wid = 250'244, .hp = 5}, "boss_event_ui_lbl_boss_state_end", "-- : -- : --"},
        {2, {.wid = 250'244, .type = 0}, "boss_event_ui_lbl_boss_state_killed", "-- : -- : --"},
        {3, {.wid = 250'244, .hp = 0}, "boss_event_ui_lbl_boss_state_killed", "-- : -- : --"},
        {3, {.wid = 250'244, .hp = 9}, "boss_event_ui_lbl_boss_state_end", "-- : -- : --"},
        {4, {.wid = 250'244, .hp = 0}, nullptr, TimeUtil::formatTimeSecondsToHMS(3725)},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.state);
        writableWorld().bosses().curState = static_cast<BossEventState>(one.state);
        writableWorld().bosses().nextBossFreshTime = now + 3725;
        auto* gate = prepareDialog<BossKillDetailDialog>(one.boss);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(shown(*gate, "img_top/lbl_state"), one.stateKey != nullptr);
        if (one.stateKey) EXPECT_EQ(text(*gate, "img_top/lbl_state"), tr(one.stateKey));
        EXPECT_EQ(text(*gate, "img_top/lbl_next_wave"), one.countdown);
        gate->instantHideDialog();
    }
}

TEST_F(TilesTest, TheSelectedLevelIsLitAndTheOthersDim) {
    auto* dialog = openDialog<FindMonsterDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("City/getMonsterInfo", R"({"userAttackLevel": 4})");
    // Children that are not level items are skipped, so with no items at all the colour check
    // would never run. Counting the lit ones makes such an empty pass fail.
    int lit = 0;
    for (const auto& node : dialog->find<Widget>("pnl_level")->children()) {
        auto* item = dynamic_cast<FindMonsterLevelItem*>(node.get());
        if (!item) continue;
        const auto* button = item->find<Button>("btn_confirm");
        ASSERT_NE(button, nullptr);
        const bool selected = item->getLevel() == 5;
        lit += selected;
        EXPECT_EQ(button->titleLabel()->color(), selected ? (Color3{255, 233, 46}) : (Color3{232, 211, 181}))
            << item->getLevel();
    }
    EXPECT_EQ(lit, 1);
}

TEST_F(TilesTest, ACitysDecreeAimsAtItAndEnteringAnOwnCityGoesInThere) {
    // The player's own city decides whether he may give decrees. The other city is Neutral, and
    // the button appears all the same, in column 2 at x = 535.
    writableCity().city.type = CityType::County;
    const MemWorldCityInfo city = rival(3);
    auto* dialog = show<CityTileInfoDialog>(grid(0, 1, city.cid), &city);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(shown(*dialog, "pnl_commands/btn_decree")) << "the player governs from a county";
    EXPECT_EQ(dialog->find<Widget>("pnl_commands/btn_decree")->position(), (Vec2{535, 172}));
    tapOn(dialog, "pnl_commands/btn_decree");
    advance(0.6f);
    auto* decree = view().getDialog<CityCommandDialog>();
    ASSERT_NE(decree, nullptr);
    // The decree aims at the tapped tile, (254, 251). The city's cid would have given (262, 248),
    // so these lines show which of the two is used.
    EXPECT_EQ(decree->target().x, 254);
    EXPECT_EQ(decree->target().y, 251);
    decree->instantHideDialog();
    dialog->instantHideDialog();
    // Both dialogs have to be gone before the second part, which opens a pop-up of the same class
    // and looks at the events it raises.
    advance(0.1f);

    std::vector<CitySwitch> switches;
    listener.listen<LogicTriggerEvent::CitySwitched>([&](const CitySwitch& to) { switches.push_back(to); });
    MemWorldCityInfo own = rival(0);
    own.uid = kUserId;
    const MemWorldGridInfo tile = grid(0, 1, own.cid);
    auto* home = show<CityTileInfoDialog>(tile, &own);
    ASSERT_NE(home, nullptr);
    tapOn(home, "pnl_commands/btn_enter");
    ASSERT_EQ(switches.size(), 1u);
    // The switch also names the city by the tile's position, not by the cid that the city brought
    // along.
    EXPECT_EQ(switches[0].cityId, (TilePosition{254, 251}.tileId()));
    EXPECT_EQ(switches[0].ground, CitySceneType::InCity);
}

// Two panels lie side by side and slide together by the width of one. The way in is checked in the
// middle and at the end: after 0.3 seconds the detail is still moving, after 0.55 it has arrived.
// The way back is done within 0.3 seconds, so the two speeds cannot be swapped unnoticed.
TEST_F(TilesTest, AFieldsDetailComesInInHalfASecondAndGoesBackInAQuarter) {
    const MemWorldCityInfo holder{.cid = kCityId, .uid = kUserId, .userName = "Aldric"};
    auto* dialog = engine::create<FieldTileInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    view().showDialog(dialog);
    dialog->prepareShow(grid(3, 5, kCityId), &holder);
    receive("City/getFieldDetail",
            fmt::format(R"({{"troopInfos": [{{"id": 6, "uid": {}, "cid": {}}}]}})", kUserId, kCityId));
    advance(0.6f);
    const float w = dialog->overall().size().width;
    dialog->viewTroop(false, dialog->overall().troops().at(0));
    advance(0.3f);
    EXPECT_GT(dialog->detail().position().x, 0) << "still on its way after 0.3 s";
    advance(0.25f);
    EXPECT_EQ(dialog->detail().position(), (Vec2{0, 0}));
    // The overall panel moves out to the left by its own width and is not hidden, which is why
    // going back has to return it to 0.
    EXPECT_EQ(dialog->overall().position(), (Vec2{-w, 0}));
    tapOn(&dialog->detail(), "btn_back");
    advance(0.3f);
    EXPECT_EQ(dialog->overall().position(), (Vec2{0, 0}));
    EXPECT_EQ(dialog->detail().position(), (Vec2{w, 0}));
}

TEST_F(TilesTest, GivingAFieldUpIsWarnedOfAndReinforcingItIsADispatchFromTheCity) {
    const MemWorldCityInfo holder{.cid = kCityId, .uid = kUserId, .userName = "Aldric"};
    auto* dialog = engine::create<FieldTileInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    view().showDialog(dialog);
    // The tile's holding city is deliberately not the cid of the holder passed beside it. The
    // request checked below shows that the tile's number is the one sent.
    dialog->prepareShow(grid(3, 5, 130'040), &holder);
    receive("City/getFieldDetail", R"({"troopInfos": []})");
    advance(0.6f);
    forget();
    tapOn(&dialog->overall(), "btn_giveup");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(requests.empty()) << "nothing before the answer";
    EXPECT_EQ(text(*warning, "img_back/txt_context"), tr("worning_giveup_wild_content"));
    EXPECT_EQ(text(*warning, "img_back/lbl_title"), tr("union_warning_lbl_title")) << "the warning's own title";
    EXPECT_TRUE(shown(*warning, "img_back/btn_cancel"));
    // The field is given up with this tap. The request blocks the player until the answer, and
    // only the answer closes the dialog.
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("City/discardField"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), 130'040) << "the tile's holder";
    EXPECT_EQ(lastRequest["wid"].asInt(), grid(3).wid);
    EXPECT_TRUE(waitingOnServer());
    receive("City/discardField", "{}");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<FieldTileInfoDialog>(), nullptr);

    // The first dialog is gone after the field was given up, so the reinforcement needs a new one.
    // Here the pop-up makes way for the march dialog right away, without waiting for a reply.
    auto* again = engine::create<FieldTileInfoDialog>();
    view().showDialog(again);
    again->prepareShow(grid(3, 5, kCityId), &holder);
    receive("City/getFieldDetail", R"({"troopInfos": []})");
    advance(0.6f);
    tapOn(&again->overall(), "btn_dispatch");
    auto* march = view().getDialog<StartTroopDialog>();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->order(), StartTroopOrder::Dispatch);
    advance(0.1f);
    EXPECT_EQ(view().getDialog<FieldTileInfoDialog>(), nullptr) << "closed at once";
}

TEST_F(TilesTest, TheBossIsAttackedWithABossMarch) {
    writableWorld().bosses().refreshBoss({{.wid = 250'244, .hp = 3, .oriHp = 7, .name = "Tyrant"}});
    auto* boss = openDialog<BossInfoDialog>(250'244);
    ASSERT_NE(boss, nullptr);
    // 99 * 3 / 7 is 42.43, and with the 1 added 43.43. Cutting and rounding agree here; the
    // half-full boss of the rules' test, at 50.5, is what tells them apart.
    EXPECT_EQ(text(*boss, "img_dialog_bg/img_blood_bar/lbl_progress"), "43%") << "1 + 3/7 of 99, cut";
    advance(0.6f);
    tapOn(boss, "btn_attack");
    auto* march = view().getDialog<StartTroopDialog>();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->order(), StartTroopOrder::Boss);
}

// Each dialog is opened and looked at before any reply is handed in. Values that are not known yet
// must not look like real ones: no countdown, no price to pay, no attack, no monster and no word
// of an empty list.
TEST_F(TilesTest, BeforeTheirRepliesTheDialogsShowNothingTheyHaveNotBeenTold) {
    auto* stamina = openDialog<ManageUserPhDialog>();
    ASSERT_NE(stamina, nullptr);
    EXPECT_FALSE(shown(*stamina, "img_back/lbl_time"));
    EXPECT_FALSE(usable(*stamina, "img_back/btn_buy"));
    EXPECT_FLOAT_EQ(stamina->find<LoadingBar>("img_back/img_loading_back/loading_bar")->percent(), 0);
    stamina->instantHideDialog();

    auto* monster = openDialog<MonsterInfoDialog>(1005, 2, TilePosition{248, 247}.gridId());
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(usable(*monster, "btn_attack"));
    monster->instantHideDialog();

    auto* find = openDialog<FindMonsterDialog>();
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->find<Widget>("img_monster")->isVisible());
    find->instantHideDialog();

    auto* decrees = openDialog<CommandCityListDialog>();
    ASSERT_NE(decrees, nullptr);
    auto* list = decrees->find<RecyclingListView>("img_back/pnl_city_list/list_city");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEmptyPanelEnabled()) << "no word of emptiness before the answer";
    receive("World/getGovernCityList", R"({"cityList": []})");
    // An empty answer is an answer, so now the list may say that it is empty. The panel is
    // switched on by the reply and not by the number of rows.
    EXPECT_TRUE(list->isEmptyPanelEnabled());
    decrees->instantHideDialog();

    auto* counts = openDialog<CommandCountInfoDialog>();
    ASSERT_NE(counts, nullptr);
    auto* rows = counts->find<RecyclingListView>("img_back/pnl_count_list/list_count");
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->isEmptyPanelEnabled());
    receive("World/getGovernCountInfo", R"({"countInfoList": []})");
    EXPECT_TRUE(rows->isEmptyPanelEnabled());
    // The 12 rows come from the ranks and not from the reply, so an empty reply gives 12 rows with
    // zero counts.
    EXPECT_EQ(rows->getItemCount(), 12) << "a row for each rank all the same";
}

TEST_F(TilesTest, UnderAShieldAWarIsAskedAboutFirstAndAFavouriteReplacesThePopUp) {
    // The shield is the player's own. It puts a question between the war button and the request,
    // and the request goes out with the answer; without a shield the same tap sends it at once.
    writablePlayer().user.state = UserState::ShieldAgain;
    const MemWorldCityInfo city = rival(3);
    auto* dialog = show<CityTileInfoDialog>(grid(0, 1, city.cid), &city);
    ASSERT_NE(dialog, nullptr);
    forget();
    tapOn(dialog, "pnl_commands/btn_war");
    advance(0.6f);
    EXPECT_TRUE(requests.empty()) << "not before the answer";
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(text(*warning, "img_back/lbl_title"), tr("start_troop_under_protect_good_title"));
    EXPECT_EQ(text(*warning, "img_back/txt_context"), tr("declarewar_under_protect_good_content"));
    EXPECT_TRUE(shown(*warning, "img_back/btn_cancel"));
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("World/startWar"));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<CityTileInfoDialog>(), dialog) << "the pop-up stays";

    // The favourite's dialog takes the pop-up's place, while the war's question lay over it and
    // left it there. The name is handed on as it came, with its markup not escaped, so that the
    // player edits the real name.
    tapOn(dialog, "btn_favorite");
    advance(0.1f);
    auto* favourite = view().getDialog<FavoriteEditDialog>();
    ASSERT_NE(favourite, nullptr);
    EXPECT_EQ(favourite->favourite().name, "Wynd<hold>");
    EXPECT_EQ(view().getDialog<CityTileInfoDialog>(), nullptr) << "closed at once";
}

// The other side of the paging by tens: nine cities are not a full page, so the last of them
// coming into view asks for nothing more.
TEST_F(TilesTest, FewerThanTenCitiesEndThePagingAndATappedLevelIsChosen) {
    auto* dialog = openDialog<CommandCityListDialog>();
    ASSERT_NE(dialog, nullptr);
    std::string cities;
    for (int i = 0; i < 9; ++i) cities += fmt::format(R"({}{{"cid": {}, "cityName": "C{}"}})", i ? "," : "", i + 1, i);
    forget();
    receive("World/getGovernCityList", R"({"cityList": [)" + cities + "]}");
    auto* list = dialog->find<RecyclingListView>("img_back/pnl_city_list/list_city");
    ASSERT_NE(list, nullptr);
    list->scrollToItem(8);
    advance(0.6f);
    EXPECT_TRUE(requests.empty()) << "the tenth row never shows";
    dialog->instantHideDialog();

    auto* levels = openDialog<FindMonsterDialog>();
    ASSERT_NE(levels, nullptr);
    receive("City/getMonsterInfo", R"({"userAttackLevel": 2})");
    advance(0.6f);
    FindMonsterLevelItem* seventh = nullptr;
    for (const auto& node : levels->find<Widget>("pnl_level")->children()) {
        // Level 7 is not the one preselected, which is 3 after the reply, so the tap has to change
        // something for the check to hold.
        if (auto* item = dynamic_cast<FindMonsterLevelItem*>(node.get()); item && item->getLevel() == 7) seventh = item;
    }
    ASSERT_NE(seventh, nullptr);
    tapOn(seventh, "btn_confirm");
    EXPECT_EQ(levels->monsterLevel(), 7);
    EXPECT_TRUE(levels->find<Widget>("img_monster")->isVisible());
}

// The region is a size for a county and a shire, the town's own name for a province and a fixed
// text for the capital. A new kind of town needs an entry in each column: description, region and
// badge.
TEST_F(TilesTest, EachKindOfTownDescribesItselfAndTheRegionItGoverns) {
    struct Case {
        CityType type;
        const char* description;
        std::string region;
        const char* badge;
    };
    const Case cases[] = {
        {CityType::County, "world_city_txt_county_description", "10*10", "city_type_countycity"},
        {CityType::Shire, "world_city_txt_shire_description", "50*50", "city_type_chow"},
        {CityType::Province, "world_city_txt_province_description", "Wynd<hold>", "city_type_provincialcity"},
        {CityType::Capital, "world_city_txt_capital_description", tr("world_city_txt_capital_govern_region"),
         "city_type_capitalcity"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.description);
        MemWorldCityInfo city = rival(5);
        city.type = one.type;
        auto* dialog = show<AdvanceCityTileInfoDialog>(grid(0, 1, city.cid), &city);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(*dialog, "pnl_description/text_description"), tr(one.description));
        // The province's region is the city name with its angle brackets as they came, so this
        // line is not escaped.
        EXPECT_EQ(text(*dialog, "pnl_description/text_region"), one.region);
        EXPECT_TRUE(shown(*dialog, "img_type_back"));
        EXPECT_EQ(text(*dialog, "img_type_back/lbl_city_type"), tr(one.badge));
        dialog->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(TilesTest, ADropOfTheGamesOwnIsPicturedByItsImageNumber) {
    const std::string folder = "KarthaneUI/world_ui/";
    // The type is looked at before the image. For type 0 the numbers 2, 3, 4 and 9 have pictures
    // of their own, and 5 falls back to the goods. Type 7 shows the goods even with image 3, which
    // for type 0 would be the gold.
    const std::pair<MemDropListItem, std::string> cases[] = {
        {{.type = 0, .image = 2, .name = "Event"}, folder + "world_ui_pve_reward_event.jpg"},
        {{.type = 0, .image = 3, .name = "Gold"}, folder + "world_ui_pve_reward_gold.jpg"},
        {{.type = 0, .image = 4, .name = "Feast"}, folder + "world_ui_pve_reward_halloween.jpg"},
        {{.type = 0, .image = 9, .name = "More"}, folder + "world_ui_pve_reward_more.jpg"},
        {{.type = 0, .image = 5, .name = "Other"}, folder + "world_ui_pve_reward_goods.jpg"},
        {{.type = 7, .image = 3, .name = "Unknown"}, folder + "world_ui_pve_reward_goods.jpg"},
    };
    for (const auto& [drop, picture] : cases) {
        auto* item = addWidget<MonsterInfoRewardItem>();
        ASSERT_NE(item, nullptr);
        item->prepareShow(drop);
        EXPECT_EQ(item->find<ImageView>("img_item")->pictureName(), picture) << drop.name;
        EXPECT_EQ(text(*item, "lbl_name"), drop.name);
    }
}

}  // namespace
