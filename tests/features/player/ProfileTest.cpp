/*
 * Checks the player profile at two levels: pure rules are called with plain values, and dialogs
 * are opened and driven through the helpers of HandlerTest. A dialog test sets the player store,
 * opens its dialog by a route or by openDialog, answers the requests with receive, moves time with
 * advance, then reads texts and buttons by widget path. Calling forget before a step empties the
 * recorded requests, so the ElementsAre after it lists just what that step sent. End times are
 * built from the server clock, because the countdowns are measured against it.
 */
#include <gmock/gmock.h>

#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/player/cards/CityRankInfoDialog.h"
#include "features/player/profile/AvatarDialogs.h"
#include "features/player/profile/MainInfoDialog.h"
#include "features/player/profile/ProfileRules.h"
#include "features/player/profile/RenameDialogs.h"
#include "features/player/profile/ShieldDialogs.h"
#include "features/player/profile/VacationDialog.h"
#include "routes/Player.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using testing::ElementsAre;

namespace {

class ProfileTest : public HandlerTest {
protected:
    // Seconds of the server clock as a signed 64-bit number, so that tests can place times before
    // or after it, such as now() - 5 for a VIP time that has just run out.
    static std::int64_t now() { return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds()); }
};

// The second argument of stateView is the registration time, which matters for newcomers: their
// protection is counted from it, while the other states here are asked with a time that plays no
// part in the checks.
TEST(ProfileRules, StatesShowTheirLabelHelpAndEnd) {
    const auto normal = profile::stateView(UserState::Normal, 1000);
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->shieldUsable);
    EXPECT_EQ(normal->help, profile::StateHelp::Normal);
    const auto newcomer = profile::stateView(UserState::NewcomerProtection, 1000);
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->shieldUsable);
    // Seven days are 604,800 seconds, so a player registered at 1000 is protected until 605,800.
    EXPECT_EQ(newcomer->endsAt, 1000 + 7 * 24 * 3600);
    for (const auto shield : {UserState::Shield, UserState::ShieldAgain})
        EXPECT_TRUE(profile::stateView(shield, 0)->asksForShield);
    const auto war = profile::stateView(UserState::NationalWar, 0);
    ASSERT_TRUE(war);
    // A war has no end to count down to, so endsAt stays empty and a caller has to test it before
    // use.
    EXPECT_FALSE(war->endsAt);
    EXPECT_EQ(war->help, profile::StateHelp::NationalWar);
    // The number 5 belongs to no state with a view, and the result is an empty optional rather
    // than a default view. Callers must therefore be ready for a state they cannot show.
    EXPECT_FALSE(profile::stateView(UserState{5}, 0));

    EXPECT_EQ(profile::allianceLine("", ""), "--");
    EXPECT_EQ(profile::allianceLine("TWR", "Order"), "[TWR] Order");
    // An end time equal to the present is already over: both 0 and 100, asked at 100, give an
    // empty optional and not a zero. Only the later end 160 leaves something, 160 - 100 = 60
    // seconds.
    EXPECT_FALSE(profile::vipTimeLeft(0, 100));
    EXPECT_FALSE(profile::vipTimeLeft(100, 100));
    EXPECT_EQ(profile::vipTimeLeft(160, 100), 60);
}

TEST(ProfileRules, AVacationSpendsOneToTenPassesAndBuysOnlyTheMissingOnesAtAKnownPrice) {
    // Typed text is brought into the range 1 to 10 instead of being refused. Nothing, zero and a
    // non-number become 1, and larger numbers become 10; the eleven-digit one does not fit a
    // 32-bit int, so the parser must treat overflow as "too many" and not as "not a number".
    const struct {
        std::string_view typed;
        int passes;
    } typed[] = {{"", 1}, {"0", 1}, {"7", 7}, {"10", 10}, {"11", 10}, {"99", 10}, {"99999999999", 10}, {"x", 1}};
    for (const auto& c : typed) EXPECT_EQ(profile::vacationPasses(c.typed), c.passes) << c.typed;

    // The arguments are the passes owned, the passes wanted and the shop's price. With 2 owned of
    // 5 wanted, 3 are missing, and 3 x 50 gives the cost of 150.
    const profile::VacationView missing = profile::vacationView(2, 5, 50);
    EXPECT_TRUE(missing.buy);
    EXPECT_FALSE(missing.use);
    EXPECT_EQ(missing.cost, 150);
    const profile::VacationView owned = profile::vacationView(5, 5, std::nullopt);
    EXPECT_TRUE(owned.use) << "passes owned are used even when the shop sells none";
    EXPECT_FALSE(owned.buy);
    // With passes missing and no price known, both actions stay off; offering the purchase would
    // show a cost that nobody has given.
    const profile::VacationView unsold = profile::vacationView(0, 1, std::nullopt);
    EXPECT_FALSE(unsold.use || unsold.buy);
    // Ten passes at the largest int would overflow the product, which is undefined for signed
    // numbers. The cost has to be worked out in a wider type or capped beforehand, and it ends at
    // the largest int.
    EXPECT_EQ(profile::vacationView(0, 10, std::numeric_limits<int>::max()).cost, std::numeric_limits<int>::max());
}

TEST(ProfileRules, ANameNeedsThreeLettersInAnyScriptAndToDiffer) {
    // The unchanged name is refused although it is long enough, so the length test alone does not
    // decide.
    EXPECT_FALSE(profile::isNameAcceptable("Edmund", "Edmund"));
    EXPECT_FALSE(profile::isNameAcceptable("Ed", "Edmund"));
    EXPECT_FALSE(profile::isNameAcceptable("\xE7\x8E\x8B\xE5\xB0\x8F", "Edmund"));  // two letters, six bytes
    // Three letters of three bytes each. Together with the case before it this shows that
    // characters of UTF-8 are counted, since a count of bytes would have accepted both.
    EXPECT_TRUE(profile::isNameAcceptable("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "Edmund"));
    EXPECT_TRUE(profile::isNameAcceptable("Eda", "Edmund"));
}

// Follows one open dialog through its life: what it shows before the replies, what the replies
// fill in, and how the events for a rename and a change of state refresh it without reopening.
TEST_F(ProfileTest, TheProfileFillsItsHeaderAndNumbersAndFollowsRenamesAndState) {
    writablePlayer().user.name = "Edmund";
    // Rank 0 stands for no place yet and is shown as "--", just as the cleared alliance name below
    // gives "--" in the header.
    writablePlayer().user.rank = 0;
    writablePlayer().user.state = UserState::NewcomerProtection;
    writablePlayer().user.regtime = now();
    writableAlliance().unionInfo.name.clear();
    routes::showMainInfo();
    auto* dialog = view().getDialog<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    // ElementsAre compares the order as well, so the rank values must be asked before the vacation
    // pass.
    EXPECT_THAT(requests, ElementsAre("User/getUserRankValue", "Goods/getGoodsByGids"));
    EXPECT_EQ(text(*dialog, "text_union_name"), "--");
    auto* panel = dynamic_cast<MainInfoUserInfoPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "text_rank"), "--");
    // The shield button follows stateView, which marks newcomer protection as a state in which a
    // shield is not usable.
    EXPECT_FALSE(usable(*panel, "btn_nowar"));
    EXPECT_EQ(panel->helpKind(), profile::StateHelp::Protect);

    receive("User/getUserRankValue", R"({"soldierRankValue": 12345, "pvpKillRankValue": 7})");
    receive("Goods/getGoodsByGids",
            R"({"goodsList": [{"gid": 150, "count": 2, "name": "Leave", "description": "Rest"}]})");
    EXPECT_EQ(text(*panel, "text_power"), "12,345");
    EXPECT_EQ(text(*panel, "img_vacation_back/lbl_name"), "Leave");
    EXPECT_EQ(panel->vacationItem().count, 2);
    advance(1.1f);
    // Registered at now(), the player has seven days less the second or so that has passed, so the
    // text starts with 6 for the whole days left.
    EXPECT_THAT(text(*panel, "text_state_left_time"), testing::StartsWith("6"));

    // The store is changed before the event is sent, because the event carries just a bool and the
    // header takes the new name from the store.
    writablePlayer().user.name = "Aldric";
    trigger<LogicTriggerEvent::UserRenamed>(false);
    EXPECT_EQ(text(*dialog, "imageview_name_bg/text_user_name"), "Aldric");

    forget();
    writablePlayer().user.state = UserState::Shield;
    // Entering the shield state makes the panel ask when the shield ends. Until that reply comes,
    // the time left is "--" and not the remainder of the newcomer protection.
    trigger<LogicTriggerEvent::UserStateChanged>(UserState::Shield);
    EXPECT_THAT(requests, ElementsAre("Buffer/getMianzhanpaiBuffer"));
    EXPECT_TRUE(usable(*panel, "btn_nowar"));
    EXPECT_EQ(text(*panel, "text_state_left_time"), "--");
    // The end time lies an hour ahead of the server clock, so the countdown has something to show
    // at its next refresh.
    receive("Buffer/getMianzhanpaiBuffer", "{\"mianzhanBuffer\": {\"endtime\": " + std::to_string(now() + 3600) + "}}");
    advance(1.1f);
    EXPECT_NE(text(*panel, "text_state_left_time"), "--");
}

// The tap on the VIP tab must leave the user tab in front while vipUI is 0, and an end time of 0
// is shown as the text for not active.
TEST_F(ProfileTest, TheVipTabWithVipSwitchedOffOnlyWarns) {
    writablePlayer().vipUI = 0;
    writablePlayer().vipEndTime = 0;
    routes::showMainInfo();
    auto* dialog = view().getDialog<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    tapOn(dialog, "img_button_back/btn_vip");
    EXPECT_EQ(dialog->currentTab(), MainInfoDialog::UserInfo);
    EXPECT_EQ(text(*dialog, "vip_ui_unactive_back/lbl_time"), tr("recruit_hero_skill_icon_no_equip"));
}

TEST_F(ProfileTest, TheFirstNamingChecksAChangedNameAtMostOnceASecondAndRenames) {
    writablePlayer().user.name = "Edmund";
    writablePlayer().userRenamed = false;
    auto* dialog = openDialog<ChangeUserNameDialog>(false, false);
    ASSERT_NE(dialog, nullptr);
    const char* confirm = "panel_content/panel_confirm/btn_confirm";
    dialog->updateCheckName();
    EXPECT_FALSE(usable(*dialog, confirm));
    // The blanks around the name are cut off before its length is judged. Counted with them the
    // text would have six characters and pass; as "Ed" it has two and keeps the button off.
    dialog->typeName("  Ed  ");
    EXPECT_EQ(dialog->typedName(), "Ed");
    dialog->updateCheckName();
    EXPECT_FALSE(usable(*dialog, confirm));
    forget();
    // Both names are acceptable and differ from the old one, yet no time passes between the two
    // checks. The second one falls within the same second and must not send a request of its own.
    dialog->typeName("Osric");
    dialog->updateCheckName();
    dialog->typeName("Osrica");
    dialog->updateCheckName();
    EXPECT_THAT(requests, ElementsAre("User/checkNameExist"));
    receive("User/checkNameExist", R"({"duplicate": 1, "checkType": 1})");
    EXPECT_EQ(text(*dialog, "panel_content/panel_input/text_notification"),
              tr("main_info_change_name_name_notqualify"));
    EXPECT_TRUE(usable(*dialog, confirm));

    advance(0.6f);
    // Drops the name check from the record, so that the list after the tap holds the renaming
    // alone.
    forget();
    tapOn(dialog, confirm);
    EXPECT_THAT(requests, ElementsAre("User/changeUserName"));
}

// The seal with gid 63 is what a later renaming costs. The two buttons exclude each other: buying
// while the count is 0, confirming once it is 1.
TEST_F(ProfileTest, TheLaterRenamingOffersToBuyTheSealUntilOneIsOwned) {
    writablePlayer().user.name = "Edmund";
    routes::showChangeUserName(true);
    auto* dialog = view().getDialog<ChangeAfterUserNameDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "label_change_username"), tr("main_info_change_name_title"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 63, "count": 0, "name": "Seal"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 9, "gid": 63, "oriPrice": 300}]})");
    EXPECT_TRUE(usable(*dialog, "btn_buy"));
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_confirm")->isEnabled());
    EXPECT_EQ(text(*dialog, "btn_buy/imageview_cost/lbl_cost"), "300");
    advance(0.6f);
    forget();
    tapOn(dialog, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    // The reply to the purchase is empty, so the switch from buying to confirming rests on the new
    // count that the next Goods/getSingleGoods reply brings.
    receive("Shop/buyGoods", "{}");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 63, "count": 1, "name": "Seal"}})");
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_buy")->isEnabled());
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_confirm")->isEnabled());
    EXPECT_EQ(text(*dialog, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Seal x 1");
}

TEST_F(ProfileTest, AShieldInItsCoolDownCountsDownAndIsUsableOnceItEnds) {
    routes::showPeaceShield(120);
    auto* dialog = view().getDialog<UseNoWarDialog>();
    ASSERT_NE(dialog, nullptr);
    // Three answers are needed before the dialog can decide: how many shields are owned, what the
    // shop asks for one, and whether a cool-down is running.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids", "Buffer/getMianzhanpaiBuffer"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 120, "count": 1, "name": "Long Truce"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 120, "gid": 120, "oriPrice": 400}]})");
    // The cool-down ends three seconds from now. One shield is owned, so it is the cool-down alone
    // that holds the button back.
    receive("Buffer/getMianzhanpaiBuffer", "{\"cdBuffer\": {\"endtime\": " + std::to_string(now() + 3) + "}}");
    EXPECT_FALSE(usable(*dialog, "btn_confirm"));
    EXPECT_EQ(text(*dialog, "btn_confirm/lbl_cd_time"), "00:00:03");
    EXPECT_EQ(text(*dialog, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Long Truce x 1");
    advance(1.1f);
    EXPECT_EQ(text(*dialog, "btn_confirm/lbl_cd_time"), "00:00:02");
    // Together with the 1.1 seconds before, 3.2 seconds have passed and the end lies behind. The
    // button must come back by the passing of time, with no further reply.
    advance(2.1f);
    EXPECT_TRUE(usable(*dialog, "btn_confirm"));
    // Either hiding the label or disabling it is enough; the check fails just when the countdown
    // is both visible and enabled.
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_confirm/lbl_cd_time")->isVisible() &&
                 dialog->find<engine::Widget>("btn_confirm/lbl_cd_time")->isEnabled());
}

TEST_F(ProfileTest, AShieldIsUsedByItsOwnIdAndBoughtOnlyWithAnOfferAndNoCoolDown) {
    routes::showPeaceShield(12);
    auto* dialog = view().getDialog<UseNoWarDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 12, "count": 1}})");
    // An empty offer list and a shield in hand: using it must not depend on anything the shop
    // says.
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    receive("Buffer/getMianzhanpaiBuffer");
    forget();
    trigger<LogicTriggerEvent::GoodsBought>(MemGood{.gid = 12, .count = 1}, 0);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods")) << "a purchase elsewhere counts the shields again";
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 12, "count": 1}})");
    forget();
    tapOn(dialog, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 12) << "the shield's own id, though the shop does not sell it";

    // The state is that of the player and cdTime is the reply of Goods/getGoodsCdTime. In state 0
    // a cool-down of 600 stops the purchase, while states 2 and 7 buy in spite of the same 600.
    const struct {
        int state;
        int cdTime;
        bool bought;
    } cases[] = {{0, 0, true}, {0, 600, false}, {2, 600, true}, {7, 600, true}};
    for (const auto& c : cases) {
        // Clears the dialog of the round before, so that getDialog finds the one just opened with
        // this round's state.
        view().removeAllDialogs();
        writablePlayer().user.state = UserState{c.state};
        routes::showPeaceShield(12);
        auto* shield = view().getDialog<UseNoWarDialog>();
        ASSERT_NE(shield, nullptr);
        receive("Goods/getSingleGoods", R"({"goods": {"gid": 12, "count": 0}})");
        forget();
        tapOn(shield, "btn_buy");
        EXPECT_THAT(requests, testing::IsEmpty()) << "no offer yet, nothing to buy";
        receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 150}]})");
        // The same tap now has an offer to work with. It first asks for the cool-down, and the
        // reply below decides between buying and refusing.
        tapOn(shield, "btn_buy");
        receive("Goods/getGoodsCdTime", "{\"cdTime\": " + std::to_string(c.cdTime) + "}");
        EXPECT_EQ(requests.back() == "Shop/buyGoodsAndUse", c.bought) << c.state << " " << c.cdTime;
        // Buying and telling are opposites: a refused purchase shows a toast, and a purchase that
        // goes ahead shows none.
        EXPECT_EQ(toasts().empty(), c.bought) << c.state << " " << c.cdTime;
    }
}

TEST_F(ProfileTest, TheShieldChoiceOffersUseForAnOwnedShieldAndBuyForTheOther) {
    routes::showChooseNoWarItem();
    auto* dialog = view().getDialog<ChooseNoWarItemDialog>();
    ASSERT_NE(dialog, nullptr);
    // Both shields are asked for by the same route, so the two replies are given in turn and told
    // apart by their gid.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 12, "count": 2, "name": "Peace Treaty"}})");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 120, "count": 0, "name": "Long Truce"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 150},
                                                        {"id": 120, "gid": 120, "oriPrice": 400}]})");
    // Each panel stands for one shield and shows one action. Gid 12 has a count of 2 and offers
    // use; gid 120 has none and offers itself for 400.
    EXPECT_TRUE(usable(*dialog, "panel_movecity_two/btn_use"));
    EXPECT_FALSE(usable(*dialog, "panel_movecity_two/btn_buy"));
    EXPECT_TRUE(usable(*dialog, "panel_movecity_three/btn_buy"));
    EXPECT_FALSE(usable(*dialog, "panel_movecity_three/btn_use"));
    EXPECT_EQ(text(*dialog, "panel_movecity_three/btn_buy/imageview_cost/text_cost"), "400");
    forget();
    tapOn(dialog, "panel_movecity_two/btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 12);
}

TEST_F(ProfileTest, TheCityCardShowsItsPeopleWholeAndItsGlowAsSet) {
    auto* card = openDialog<CityRankInfoDialog>(12'345, "Aldric", "Highgarth", 3);
    ASSERT_NE(card, nullptr);
    // The population is written without a separator, unlike the power in the profile, where the
    // same number reads "12,345".
    EXPECT_EQ(text(*card, "img_back/pnl_content/lbl_population"), "12345");
    engine::ParticleEmitter* glow = nullptr;
    // The emitter is found by its type among the direct children of the panel, so it must not be
    // moved deeper into the tree.
    for (engine::Node* node : card->find<engine::Widget>("img_back/pnl_city")->children())
        if (auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node)) glow = emitter;
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible()) << "a provincial city glows";
    EXPECT_FLOAT_EQ(glow->settings().rate, 10);
    EXPECT_FLOAT_EQ(glow->settings().speed.value, 20);
    EXPECT_FLOAT_EQ(glow->settings().startSize.value, 20);
}

TEST_F(ProfileTest, AVacationBuysTheMissingPassesAndStartsAtOnce) {
    MemGood passes;
    passes.gid = 150;
    passes.count = 2;
    routes::showVacation(passes);
    auto* dialog = view().getDialog<UseVacationDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    EXPECT_FALSE(usable(*dialog, "img_back/btn_use")) << "nothing is offered before the shop answers";
    EXPECT_FALSE(usable(*dialog, "img_back/btn_buy"));
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 151, "gid": 151, "oriPrice": 9}]})");
    EXPECT_FALSE(usable(*dialog, "img_back/btn_use")) << "an offer of other goods is not the passes' offer";
    // Prepares the open dialog again with the same two passes, so that the shop can be heard a
    // second time, now with the offer for gid 150.
    dialog->prepareShow(passes);
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 150, "gid": 150, "oriPrice": 50}]})");
    EXPECT_TRUE(usable(*dialog, "img_back/btn_use"));
    EditText* field = nullptr;
    for (engine::Node* node : dialog->find<engine::Widget>("img_back/img_input_back/pnl_input")->children()) {
        if (auto* typed = dynamic_cast<EditText*>(node)) field = typed;
    }
    ASSERT_NE(field, nullptr);
    // Goes through a whole editing session. The number is read after setTypeEnd, so the typed text
    // has been handed over when passes() is asked.
    field->showEdit();
    field->onTyped("5");
    field->setTypeEnd();
    EXPECT_EQ(dialog->passes(), 5);
    EXPECT_TRUE(usable(*dialog, "img_back/btn_buy"));
    EXPECT_FALSE(usable(*dialog, "img_back/btn_use"));
    // Five wanted less two owned leaves three, and 3 x 50 is 150.
    EXPECT_EQ(text(*dialog, "img_back/btn_buy/img_cost/lbl_cost"), "150");
    forget();
    tapOn(dialog, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["count"].asInt(), 3);
    receive("Shop/buyGoods", R"({"buyCount": 3, "goods": {"gid": 150}})");
    // Nothing is forgotten between the purchase and its reply, so both requests are listed, in the
    // order in which they must go out.
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods", "User/startVacation"));
    // The vacation is started with the five passes wanted, not with the three just bought.
    EXPECT_EQ(lastRequest["vacationCount"].asInt(), 5);
}

TEST_F(ProfileTest, TheAvatarChooserKeepsTheWornOneAndPricesOnlyLaterStillOnes) {
    // Marks the first change of face as used up, which is why a still avatar has a price below.
    writablePlayer().faceChanged = true;
    routes::showChangeAvatar(3);
    auto* dialog = view().getDialog<ChangUserAvatarDialog>();
    ASSERT_NE(dialog, nullptr);
    // Three animated faces, one for each case: 101 is open, 109 is locked with no goods to unlock
    // it, and 104 is locked but can be opened for one piece of gid 63.
    receive("User/getUserDynamicFace", R"({"hasFinalBlow": 7, "userGoodsList": [],
        "dynamicFaces": [{"face": 101, "locked": 0}, {"face": 109, "locked": 1},
                         {"face": 104, "locked": 1, "needGoodsList": [{"gid": 63, "count": 1}]}]})");
    ASSERT_EQ(dialog->animatedItems().size(), 3u);
    // The route is given face 3, and the still items are counted from 0, so the worn one is item
    // 2.
    EXPECT_TRUE(dialog->stillItem(2)->isSelected()) << "the worn avatar";
    // The worn avatar cannot be confirmed, another still one costs 500, and the open animated one
    // is free. A tapped value of 100 means animatedItems()[0], that is face 101.
    const struct {
        int tapped;  // a still index, or an animated one from 100
        bool confirm;
        std::string price;
    } cases[] = {{2, false, ""}, {4, true, "500"}, {100, true, tr("main_txt_free")}};
    for (const auto& c : cases) {
        if (c.tapped >= 100)
            dialog->clickOnDynamic(dialog->animatedItems()[static_cast<std::size_t>(c.tapped - 100)]);
        else
            dialog->clickOnNormalFace(c.tapped);
        EXPECT_EQ(usable(*dialog, "img_button_back/btn_ok"), c.confirm) << c.tapped;
        EXPECT_EQ(usable(*dialog, "img_button_back/btn_no_gold"), !c.confirm) << c.tapped;
        if (c.confirm) EXPECT_EQ(text(*dialog, "img_button_back/btn_ok/lbl_gold"), c.price) << c.tapped;
    }
    // Face 109 has no goods list, so the tap explains the condition instead of opening a dialog;
    // the 7 comes from hasFinalBlow in the reply.
    dialog->clickOnDynamic(dialog->animatedItems()[1]);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_unlock_by_final_blow") + " (7/20)"));

    dialog->clickOnDynamic(dialog->animatedItems()[2]);
    auto* unlock = view().getDialog<UnlockDynamicAvatarDialog>();
    ASSERT_NE(unlock, nullptr);
    auto* need = unlock->find<UnlockGoodItem>("img_back/pnl_good/good_0");
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(text(*need, "lbl_have"), "(" + tr("goods_btn_have") + "0)");
    forget();
    tapOn(unlock, "img_back/btn_no_gold");
    // The reply names the face it opened. The chooser behind the dialog has to unlock that item
    // and make it ready to confirm, without being opened again.
    receive("User/unlockUserDynamicFace", R"({"face": 104, "userGoodsList": []})");
    EXPECT_FALSE(dialog->animatedItems()[2]->getLockState());
    EXPECT_TRUE(usable(*dialog, "img_button_back/btn_ok"));
    forget();
    tapOn(dialog, "img_button_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("User/changeUserFace"));
    EXPECT_EQ(lastRequest["face"].asInt(), 104);
}

TEST_F(ProfileTest, TheTimesLeftTakeTheirFormsAndColoursAndTheTabsTheirTitles) {
    writablePlayer().user.state = UserState::NewcomerProtection;
    // Registered 100 seconds ago, the player has 604,800 - 100 = 604,700 seconds of protection
    // left on opening.
    writablePlayer().user.regtime = now() - 100;
    writablePlayer().vipUI = 1;
    writablePlayer().vipEndTime = now() + 3725;
    routes::showMainInfo();
    auto* dialog = view().getDialog<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    // The replies to the opening requests have not been given, so the screen is still held busy.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    auto* panel = dynamic_cast<MainInfoUserInfoPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    advance(1.0f);
    // Worked out after the time has advanced, so that the expected text and the label are measured
    // from the same moment.
    const std::int64_t protectionLeft = writablePlayer().user.regtime + 604'800 - now();
    EXPECT_EQ(text(*panel, "text_state_left_time"), TimeUtil::getDurationFullStringSeconds(protectionLeft));
    // The label is kept for the rest of the test, which relies on the dialog changing this widget
    // and not building another.
    const auto* vipTime = dialog->find<engine::Label>("vip_ui_unactive_back/lbl_time");
    EXPECT_EQ(vipTime->text(), TimeUtil::getDurationStringSeconds(writablePlayer().vipEndTime - now()));
    EXPECT_EQ(vipTime->color(), (engine::Color3{54, 255, 0}));

    const auto* userTab = dialog->find<engine::Button>("img_button_back/btn_userinfo");
    const auto* vipTab = dialog->find<engine::Button>("img_button_back/btn_vip");
    EXPECT_EQ(userTab->titleLabel()->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(vipTab->titleLabel()->color(), (engine::Color3{200, 97, 10}));

    // Once the VIP time has run out the label turns grey and says so, never a negative time.
    writablePlayer().vipEndTime = now() - 5;
    // The store is changed without an event here, so the label has to notice the end by itself at
    // its next refresh.
    advance(1.0f);
    EXPECT_EQ(vipTime->text(), tr("recruit_hero_skill_icon_no_equip"));
    EXPECT_EQ(vipTime->color(), (engine::Color3{128, 128, 128}));
}

}  // namespace
