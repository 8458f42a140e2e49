/*
 * Checks the rules and windows of a city's government: tax, pacifying, levying, renaming and the
 * fields held. The fixture sets the server clock, a government building and the city's figures in
 * the stores; a test then opens the window, feeds in the answers it waits for and taps. Order
 * matters, because the pacify and levy controls depend on their answers and on the time since the
 * last action, which is why answers are built from the current server time. The stores are shared
 * by panels, dialogs and tests, so a changed store value steers the next tap or the next window.
 */
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "app/events/World.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/cityadmin/government/ChangeCityNameDialog.h"
#include "features/cityadmin/government/CityInfoPanel.h"
#include "features/cityadmin/government/GovernDialogs.h"
#include "features/cityadmin/government/GovernmentRules.h"
#include "features/cityadmin/government/WildInfoPanel.h"
#include "features/world/tiles/TileInfoDialog.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace governmentRules;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// The city tab of the government window that is open, if it shows one.
CityInfoPanel* cityTabIn(engine::Node& node) {
    // The node itself is tried first, then its children depth first, so the search works however
    // deep the window nests its tab.
    if (auto* panel = dynamic_cast<CityInfoPanel*>(&node)) return panel;
    for (const auto& child : node.children()) {
        if (CityInfoPanel* found = cityTabIn(*child)) return found;
    }
    return nullptr;
}

// Gives null both when no window is open and when the window shows another tab, so callers assert
// on it before use.
CityInfoPanel* shownCityTab() {
    auto* window = ViewController::getInstance().getDialog<FeatureTabsDialog>();
    return window ? cityTabIn(*window) : nullptr;
}

// The building's own id in the city, as passed to the route that opens its window. The kind and
// the level in the answers happen to be 6 as well.
constexpr int kGovernment = 6;

TEST(GovernmentRulesTest, TheTaxGoldTheTypedTaxAndTheCooldowns) {
    // The product is divided by 10,000 and cut: 80 * 50 * 1234 = 4,936,000 gives 493.6, so 493.
    EXPECT_EQ(taxGold(80, 50, 1234), 493);
    EXPECT_EQ(taxGold(80, 0, 1234), 0);
    // Here the product is 4e20, too large even for 64 bits, so the sum needs a wider type or a
    // check before it is held at the largest int.
    EXPECT_EQ(taxGold(2'000'000'000, 100, 2'000'000'000), std::numeric_limits<int>::max()) << "held, not wrapped";
    // Leading digits count and the rest is dropped, blanks in front are skipped, and text without
    // a number is 0. The result is held between 0 and 100, even for twenty nines, which no 64-bit
    // integer can hold.
    const std::pair<const char*, int> typed[] = {
        {"150", 100}, {"-5", 0}, {"42x", 42}, {"", 0}, {"abc", 0}, {"99999999999999999999", 100}, {" 7", 7}};
    for (const auto& [text, tax] : typed) EXPECT_EQ(typedTax(text), tax) << text;

    // Relief and prayer wait longer in a shire or a province.
    EXPECT_EQ(pacifyCooldownMinutes(1, CityType::Province), 45);
    EXPECT_EQ(pacifyCooldownMinutes(0, CityType::Shire), 45);
    EXPECT_EQ(pacifyCooldownMinutes(1, CityType::County), 15);
    EXPECT_EQ(pacifyCooldownMinutes(2, CityType::Province), 15);
    EXPECT_EQ(pacifyCooldownMinutes(-1, CityType::Province), 15);

    // The arguments are the time now, the last time and the span, in seconds: 600 of 900 have
    // passed, so 300 are left.
    EXPECT_EQ(cooldownLeft(10'000, 10'000 - 600, 900), 300);
    // The bar shows the part that has passed: 1 - 300 / 900 is 66.67 percent, cut to 66 by the
    // cast.
    EXPECT_EQ(static_cast<int>(cooldownPercent(300, 900)), 66);
    // One second past the span would give -1, which is held at 0.
    EXPECT_EQ(cooldownLeft(10'000, 10'000 - 901, 900), 0);
    EXPECT_FLOAT_EQ(cooldownLeft(10'000.25, 10'000 - 600, 900), 299.75f) << "from the exact time";
    // Without the upper limit, a last time 10,000 seconds ahead would give a wait of 10,900.
    EXPECT_EQ(cooldownLeft(10'000, 20'000, 900), 900) << "a last time ahead of the clock waits no longer than it";
    EXPECT_EQ(cooldownPercent(900, 900), 1) << "at least 1";
    EXPECT_EQ(cooldownPercent(5, 0), 100) << "an empty span divides nothing";

    // A full bar is a day of 86,400 seconds, so 43,200 is half. Ten seconds are about 0.01 percent
    // and are raised to the least value, which is 5 when the row is filled but 1 on a tick.
    EXPECT_EQ(gatherPercentOnFill(43'200), 50);
    EXPECT_EQ(gatherPercentOnFill(10), 5);
    EXPECT_EQ(gatherPercentOnTick(10), 1);
    EXPECT_LT(gatherPercentOnTick(90'000), 0) << "beyond a day the bar keeps its value";
}

// Gives each test a grand government of level 6 in a city whose type is left at its default. Tests
// about a county or a shire set the type before they open the window.
class GovernmentTest : public HandlerTest {
protected:
    GovernmentTest() {
        constexpr std::int64_t kNow = 1'800'000'000;
        // The answers give times as seconds before now, so the clock needs a known base before any
        // of them is built.
        ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
        writableCity().addBuilding({.bid = BuildingKind::Government, .cid = kCityId, .id = kGovernment, .level = 6});
        writableCity().city = {.cid = kCityId, .name = "Highgarth"};
        // These figures feed the checks directly: tax 50 and 1,234 people lead to the preview of
        // 493, and morale 80 with complaint 4 is shown as "80 / 4".
        writableCity().cityResource = {.cid = kCityId, .complaint = 4, .morale = 80, .people = 1234, .tax = 50};
    }

    /// The window of a grand government, on its city tab once the information has come.
    CityInfoPanel* openCityTab() {
        // The route only starts the opening. Time has to pass and the building's information has
        // to arrive before the tab is looked up, and the result is null if another tab is shown.
        routes::showBuildingWindow(kGovernment);
        advance(0.6f);
        receiveBuildingInfo();
        return shownCityTab();
    }

    static void receiveBuildingInfo() {
        // The doubled braces are fmt's escape for a single one, so only the lone {} pairs take the
        // arguments, in order: the building's id, then the city's.
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 6, "level": 6, "cid": {}, "xy": 120}},
                               "currBuilding": {{"bid": 6, "level": 6}}, "nextBuilding": {{"bid": 6, "level": 7}}}})",
                            kGovernment, kCityId));
    }

    /// The three answers that the city tab waits for, behind the busy overlay.
    static void receiveInfos(std::int64_t levyAgo, std::int64_t pacifyAgo) {
        receive("City/getCityProduct", R"({"productInfo": {"people": 1234, "goldRate": 80}})");
        receivePacifyAndLevy(levyAgo, pacifyAgo);
    }

    // Kept apart from the product answer so that a test can renew the two cooldowns alone, as
    // happens after a pacify.
    static void receivePacifyAndLevy(std::int64_t levyAgo, std::int64_t pacifyAgo) {
        // Read once, so that both ages count from the same second.
        const std::int64_t now = serverSeconds();
        // Each amount differs from the others, so a dialog that shows the wrong one is caught. The
        // lastAction of 2 means a wait of 15 minutes in any type of city.
        receive("City/getPacifyPeopleInfo",
                fmt::format(R"({{"pacifyInfo": {{"lastTime": {}, "zzFood": 500, "qfGold": 300, "jtFood": 400,
                               "jtGold": 150, "zdFood": 1000, "zdPeople": 40, "lastAction": 2}}}})",
                            now - pacifyAgo));
        receive("City/getLevyInfo",
                fmt::format(R"({{"levyInfo": {{"lastTime": {}, "food": 1500, "gold": 400, "wood": 5000, "rock": 900,
                               "iron": 600, "morale": 3}}}})",
                            now - levyAgo));
    }
};

TEST_F(GovernmentTest, AGrandGovernmentOpensOnTheCityWhoseTaxPreviewsAndIsSentOnlyWhenItChanges) {
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    // The window asks for the building and the tab for its three figures; their order is left
    // open.
    EXPECT_THAT(requests, UnorderedElementsAre("Building/getBuildingInfo", "City/getPacifyPeopleInfo",
                                               "City/getLevyInfo", "City/getCityProduct"));
    EXPECT_EQ(text(*panel, "img_name_back/lbl_city_name"), "Highgarth");
    EXPECT_EQ(text(*panel, "img_info_back/txt_city_info_popu"), "1,234");
    receiveInfos(5000, 5000);
    EXPECT_EQ(text(*panel, "img_tax_back/rate_num"), "  493 " + tr("government_rate_num"));

    // The input is reached as the first child of its holder. The cast gives null if something else
    // stands there, hence the assert.
    auto* input = dynamic_cast<EditText*>(
        panel->find<engine::Widget>("img_tax_back/img_tax_input/pnl_tax_pos")->children().front().get());
    ASSERT_NE(input, nullptr);
    forget();
    input->showEdit();
    // Typing moves the slider and corrects the text at once, while the request waits for the end
    // of typing. That way a half-typed number is not sent.
    input->onTyped("150");
    EXPECT_EQ(input->getStringValue(), "100");
    EXPECT_FLOAT_EQ(panel->find<engine::Slider>("img_tax_back/img_tax_back/slider_tax")->percent(), 100);
    EXPECT_THAT(requests, IsEmpty()) << "nothing while typing";
    input->setTypeEnd();
    EXPECT_THAT(requests, ElementsAre("City/changeTax"));
    EXPECT_EQ(lastRequest["newTax"].asInt(), 100);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    // No answer to the change is fed in, so the store is set by hand. The tax in the store is what
    // a new value is compared with.
    writableCity().cityResource.tax = 100;
    forget();
    tapOn(panel, "img_tax_back/img_tax_back/btn_tax_add");
    EXPECT_THAT(requests, IsEmpty()) << "the tax already is 100";
    // The button goes straight to the end of the range, from 100 to 0, and not by a step.
    tapOn(panel, "img_tax_back/img_tax_back/btn_tax_reduce");
    EXPECT_THAT(requests, ElementsAre("City/changeTax"));
    EXPECT_EQ(lastRequest["newTax"].asInt(), 0);
}

TEST_F(GovernmentTest, PacifyAndLevyWaitForTheirInfoAndThenForTheirCooldowns) {
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    receive("City/getCityProduct", R"({"productInfo": {"people": 1234, "goldRate": 80}})");
    // Only the pacify figures are here, and the levy's are held back on purpose: the next tap must
    // open nothing.
    receive("City/getPacifyPeopleInfo",
            fmt::format(R"({{"pacifyInfo": {{"lastTime": {}, "qfGold": 12000}}}})", serverSeconds() - 5000));
    tapOn(panel, "img_pacify_back/btn_detail_take_wood");
    EXPECT_EQ(view().getDialog<LevyResourceDialog>(), nullptr) << "no levy before its figures";

    receive("City/getLevyInfo",
            fmt::format(R"({{"levyInfo": {{"lastTime": {}, "wood": 5000}}}})", serverSeconds() - 600));
    advance(0.1f);
    // 600 of the 900 seconds have passed. The tolerance allows for the clock running on between
    // the answer and the check.
    EXPECT_NEAR(panel->levySecondsLeft(), 300, 1);
    EXPECT_EQ(panel->pacifySecondsLeft(), 0);
    EXPECT_FALSE(panel->find<engine::Widget>("img_pacify_back/btn_detail_take_wood")->isTouchEnabled());
    EXPECT_TRUE(panel->find<engine::Widget>("img_pacify_back/levy_loadingbar_back")->isEnabled());
    EXPECT_NEAR(panel->find<engine::LoadingBar>("img_pacify_back/levy_loadingbar_back/levy_waitingbar")->percent(),
                66.7, 0.2)
        << "the part of the cool-down that has passed";

    forget();
    // The levy is still cooling down here, yet the prayer opens: the two cooldowns do not block
    // each other.
    tapOn(panel, "img_pacify_back/btn_detail_appease_pray/btn_play");
    auto* pacify = view().getDialog<PacifyDialog>();
    ASSERT_NE(pacify, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*pacify, "img_back/txt_changenum_a"), "-12000") << "the amounts are plain numbers";
    // The answer holds neither 25 nor 5, only the gold, so these two amounts do not come from it.
    EXPECT_EQ(text(*pacify, "img_back/txt_changenum_b"), "+25");
    EXPECT_EQ(text(*pacify, "img_back/txt_changenum_c"), "-5");
    tapOn(pacify, "img_back/btn_pacify_dlg_sure");
    EXPECT_THAT(requests, ElementsAre("City/pacifyPeople"));
    // The same number that the cooldown rule takes as its kind, where 1 is prayer.
    EXPECT_EQ(lastRequest["pacifyAction"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    forget();
    receive("City/pacifyPeople", R"({"cityResource": {"cid": 120034, "morale": 100, "people": 1234}})");
    // A pacify that went through syncs the resources and asks for the pacify figures again. The
    // new cooldown starts from that second answer and not from the tap.
    EXPECT_THAT(requests, ElementsAre(std::string(kSyncResources), "City/getPacifyPeopleInfo"));
    // The pacify is 0 seconds old and its lastAction is 2, so the span is 15 minutes with nearly
    // all of it left.
    receivePacifyAndLevy(600, 0);
    EXPECT_EQ(panel->pacifyCooldownSeconds(), 15 * 60);
    EXPECT_GT(panel->pacifySecondsLeft(), 0);
}

TEST_F(GovernmentTest, ARefusedLevyStartsNoCooldownAndTheLevyShowsItsYield) {
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    // 5000 seconds are longer than even the longest wait of 2700, so both cooldowns are over.
    receiveInfos(5000, 5000);
    advance(0.1f);
    tapOn(panel, "img_pacify_back/btn_detail_take_wood");
    auto* levy = view().getDialog<LevyResourceDialog>();
    ASSERT_NE(levy, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*levy, "img_back/txt_changenum_a"), "+5000");
    // The morale of 3 in the answer is a cost, so it is shown with a minus.
    EXPECT_EQ(text(*levy, "img_back/txt_changenum_b"), "-3");
    EXPECT_EQ(text(*levy, "img_back/txt_pacify_dlg_detail"), tr("levy_intro_count", 5000, tr("resource_name_wood")));
    forget();
    tapOn(levy, "img_back/btn_pacify_dlg_sure");
    EXPECT_THAT(requests, ElementsAre("City/levyResource"));
    EXPECT_EQ(lastRequest["resourceId"].asInt(), 2);
    forget();
    // A ret of 102 is a refusal here. The old last time stays in force, so the levy can be tried
    // again at once.
    receive("City/levyResource", R"({"ret": 102, "msg": "The people were levied a moment ago."})");
    EXPECT_THAT(requests, IsEmpty()) << "no figures are asked for again";
    EXPECT_EQ(panel->levySecondsLeft(), 0);
}

TEST_F(GovernmentTest, ARenameNeedsThreeCharactersAndANewNameAndTheReplysNameIsShown) {
    // "Ab" is too short and "Highgarth" is the present name. The last entry is three characters in
    // nine UTF-8 bytes and passes like "Abc".
    const std::pair<const char*, bool> names[] = {
        {"Ab", false}, {"Highgarth", false}, {"Abc", true}, {"\xe5\x9f\x8e\xe5\xa0\xa1\xe5\xb8\x82", true}};
    for (const auto& [name, acceptable] : names)
        EXPECT_EQ(ChangeCityNameDialog::isAcceptableName(name, "Highgarth"), acceptable) << name;

    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    receiveInfos(5000, 5000);
    tapOn(panel, "img_name_back/btn_modify_cityname");
    auto* rename = view().getDialog<ChangeCityNameDialog>();
    ASSERT_NE(rename, nullptr);
    advance(0.6f);
    const char* confirm = "panel_content/panel_confirm/btn_confirm";
    EXPECT_FALSE(rename->find<engine::Widget>(confirm)->isTouchEnabled()) << "still the city's name";
    auto* name = dynamic_cast<EditText*>(
        rename->find<engine::Widget>("panel_content/panel_input/panel_input/panel_content")->children().front().get());
    ASSERT_NE(name, nullptr);
    // Both inputs take fifteen characters of any kind on one centred line; only their action keys and sizes differ.
    const auto style = [](const EditText& input) {
        const EditStyle s = input.editStyle();
        return std::tuple{s.maxLength, s.filter, s.option, s.fontSize, s.alignment, s.multiLine};
    };
    // The alignment is a sum of flags, one for each direction.
    const int centred = EditGravity::kCenterHorizontal + EditGravity::kCenterVertical;
    EXPECT_EQ(style(*name), std::tuple(15, 0, 6, 25, centred, false));
    // The blank at the end and the small first letter tell the typed name from the server's: the
    // request carries the typed one, and the label then shows the answer's "Lowmoor".
    name->setText("lowmoor ");
    advance(0.6f);
    forget();
    tapOn(rename, confirm);
    EXPECT_THAT(requests, ElementsAre("City/changeCityName"));
    EXPECT_EQ(lastRequest["newName"], "lowmoor ") << "sent as typed";
    receive("City/changeCityName", R"({"newName": "Lowmoor"})");
    EXPECT_EQ(text(*panel, "img_name_back/lbl_city_name"), "Lowmoor");
    // This flag makes the same button open the dialog that uses goods the next time.
    EXPECT_TRUE(writablePlayer().cityRenamed);

    advance(1);
    forget();
    // The next rename takes the goods, which can be bought only once their offer has come.
    tapOn(panel, "img_name_back/btn_modify_cityname");
    auto* goods = view().getDialog<ChangeCityNameUseGoodDialog>();
    ASSERT_NE(goods, nullptr);
    EXPECT_THAT(requests, UnorderedElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 73, "count": 0, "name": "City Charter"}})");
    advance(0.6f);
    // Buying needs the price from the shop's answer, so the count of goods alone does not free the
    // button.
    EXPECT_FALSE(goods->find<engine::Widget>("btn_buy")->isTouchEnabled()) << "no offer yet";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 73, "gid": 73, "oriPrice": 100}]})");
    EXPECT_TRUE(goods->find<engine::Widget>("btn_buy")->isTouchEnabled());
    EXPECT_EQ(text(*goods, "btn_buy/imageview_cost/lbl_cost"), "100");
    EXPECT_FALSE(goods->find<engine::Widget>("btn_confirm")->isTouchEnabled()) << "none owned";
    EXPECT_FALSE(goods->find<engine::Widget>("btn_confirm")->isEnabled()) << "Use and Buy share a place";

    // A charter bought, by a double tap that buys one, is counted again: Use takes the place of Buy.
    forget();
    tapOn(goods, "btn_buy");
    // The second tap comes before the answer to the first, and must not send a second purchase.
    tapOn(goods, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    receive("Shop/buyGoods", R"({"goods": {"gid": 73, "count": 1}})");
    // The answer to the purchase already has a count, but the goods are asked for again, and Use
    // is checked after that second answer.
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods", "Goods/getSingleGoods"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 73, "count": 1, "name": "City Charter"}})");

    // The government window goes while the rename is on its way.
    auto* typed = goods->find<EditText>("panel_input/panel_content/txt_name");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(style(*typed), std::tuple(15, 0, 1, 20, centred, false));
    typed->setText("Greyhold");
    advance(0.6f);
    EXPECT_TRUE(goods->find<engine::Widget>("btn_confirm")->isEnabled()) << "one owned";
    EXPECT_FALSE(goods->find<engine::Widget>("btn_buy")->isEnabled()) << "one owned";
    forget();
    tapOn(goods, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("City/changeCityName"));
    // Closing the window takes the city tab with it. The answer that follows must still reach the
    // store, without relying on a panel that is gone.
    view().getDialog<FeatureTabsDialog>()->hideDialog();
    advance(1);
    EXPECT_EQ(shownCityTab(), nullptr);
    receive("City/changeCityName", R"({"newName": "Greyhold"})");
    EXPECT_EQ(writableCity().city.name, "Greyhold");
}

TEST_F(GovernmentTest, TheFieldsTabCountsAgainstTheLevelAndFollowsAFieldGivenUpOrGathered) {
    routes::showGovernmentCity();
    advance(0.6f);
    receiveBuildingInfo();
    auto* window = view().getDialog<FeatureTabsDialog>();
    ASSERT_NE(window, nullptr);
    window->switchToTab(2);
    auto* fields = dynamic_cast<WildInfoPanel*>(window->featureTab());
    ASSERT_NE(fields, nullptr);
    receive("City/getCityField", R"({"fields": []})");
    // The 6 is the level of the government in the answer, which limits how many fields the city
    // can hold.
    EXPECT_EQ(text(*fields, "img_wild_info_back/txt_wild_control_num"), "0 / 6");
    EXPECT_TRUE(fields->find<engine::Widget>("pnl_list_empty")->isEnabled());

    // Each time the tab is shown it asks again. The field at (107, 235): block 23 by 10, then 5 and 7 within it.
    window->switchToTab(0);
    window->switchToTab(2);
    // The panel is looked up again after the switch instead of trusting the pointer from the tab's
    // first showing.
    fields = dynamic_cast<WildInfoPanel*>(window->featureTab());
    ASSERT_NE(fields, nullptr);
    receive("City/getCityField", R"({"fields": [{"wid": 231057, "type": 2, "level": 3},
                                                 {"wid": 231058, "type": 3, "level": 1}]})");
    EXPECT_FALSE(fields->find<engine::Widget>("pnl_list_empty")->isEnabled());
    auto* list = fields->find<DynamicVListView>("list_wild");
    auto* row = dynamic_cast<WildInfoItem*>(list->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "lbl_position"), "<font color='#4762a7'>(107, 235)</font>");

    int tile = 0;
    listener.listen<LogicTriggerEvent::WorldMovedToTile>([&](int id) { tile = id; });
    // Half a day has passed since the start, so the bar stands at 50. The wid tells which row the
    // event is for, and the other row is left alone.
    trigger<LogicTriggerEvent::GatherStarted>(MemGatherInfo{.starttime = serverSeconds() - 43'200, .wid = 231057});
    row = dynamic_cast<WildInfoItem*>(list->getCreatedWidgetAt(0));
    EXPECT_TRUE(row->find<engine::Widget>("pnl_gather")->isEnabled());
    EXPECT_NEAR(row->find<engine::LoadingBar>("pnl_gather/img_gather_back/barGather")->percent(), 50, 0.1);

    // Only the wid is given, so the field is found by it. The list and the count shrink without
    // another request.
    trigger<LogicTriggerEvent::FieldDiscarded>(MemCityField{.wid = 231058});
    EXPECT_EQ(fields->fields().size(), 1u);
    EXPECT_EQ(text(*fields, "img_wild_info_back/txt_wild_control_num"), "1 / 6");
    tapOn(row, "lbl_position");
    // The wid is turned into the id of a map tile. 231057 has x = 10 * 10 + 7 = 107 and y = 23 *
    // 10 + 5 = 235, and the tile is 235 * 1000 + 107.
    EXPECT_EQ(tile, 235'107);
}

TEST_F(GovernmentTest, TheCityTabShowsItsFiguresInTheirFormsAndCommitsTheTaxWithoutTheOverlay) {
    // Set before the window opens, since the rename button is checked without any later update.
    writableCity().city.type = CityType::County;
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the three figures";
    EXPECT_EQ(text(*panel, "img_info_back/txt_city_info_feel"), "80 / 4");
    EXPECT_FALSE(panel->find<engine::Widget>("img_name_back/btn_modify_cityname")->isEnabled()) << "a county";
    const auto* title = panel->find<engine::Widget>("img_tax_back/rate_title");
    // The number starts where its title ends, so a title of another length in another language
    // moves it along.
    EXPECT_FLOAT_EQ(panel->find<engine::Widget>("img_tax_back/rate_num")->position().x,
                    title->position().x + title->contentSize().width);
    auto* input = dynamic_cast<EditText*>(
        panel->find<engine::Widget>("img_tax_back/img_tax_input/pnl_tax_pos")->children().front().get());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getStringValue(), "50");
    receiveInfos(5000, 5000);
    // The overlay goes once the product, pacify and levy answers are all in.
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());

    forget();
    tapOn(panel, "img_tax_back/img_tax_back/btn_tax_add");
    EXPECT_THAT(requests, ElementsAre("City/changeTax"));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the tax goes without the overlay";
    forget();
    // An empty answer is enough, because the new preview comes from the product asked for next.
    receive("City/changeTax", "{}");
    EXPECT_THAT(requests, testing::Contains("City/getCityProduct")) << "the preview is asked for again";
}

TEST_F(GovernmentTest, TheCooldownsCountDownInTheirTextAndBarsFromTheirLastTime) {
    writableCity().city.type = CityType::Shire;
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    receive("City/getCityProduct", R"({"productInfo": {"people": 1234, "goldRate": 80}})");
    const std::int64_t now = serverSeconds();
    // A lastAction of 0 is relief, which in a shire takes 45 minutes: of 2700 seconds, 900 have
    // passed and 1800 are left. The levy below is 901 seconds old, one more than its span.
    receive("City/getPacifyPeopleInfo",
            fmt::format(R"({{"pacifyInfo": {{"lastTime": {}, "lastAction": 0}}}})", now - 900));
    receive("City/getLevyInfo", fmt::format(R"({{"levyInfo": {{"lastTime": {}}}}})", now - 901));
    const double exact = ServerClock::getInstance().getCurrentTimeSeconds();
    // On a whole second, a wait counted from rounded time would look the same as an exact one, and
    // the next check would prove nothing.
    ASSERT_NE(exact, std::floor(exact)) << "a time between two seconds";
    EXPECT_EQ(panel->pacifyCooldownSeconds(), 45 * 60) << "relief in a shire";
    EXPECT_NEAR(panel->pacifySecondsLeft(), 2700 - (exact - static_cast<double>(now - 900)), 0.01)
        << "reckoned from the exact time";
    advance(0.1f);
    const float left = panel->pacifySecondsLeft();
    // The text drops the fraction of the second before it is turned into milliseconds, while the
    // bar below keeps it.
    EXPECT_EQ(text(*panel, "img_pacify_back/txt_detail_pacify_time"),
              tr("txt_aftertime_pacify", TimeUtil::getDurationStringMillis(static_cast<int>(left) * 1000)));
    // About 1800 of 2700 seconds are left, so the bar stands near 33.3.
    EXPECT_NEAR(panel->find<engine::LoadingBar>("img_pacify_back/pacify_loadingbar_back/pacify_waitingbar")->percent(),
                (1 - left / 2700) * 100, 0.1);
    for (const char* button : {"img_pacify_back/btn_detail_appease_disaster", "img_pacify_back/btn_detail_appease_arm"})
        EXPECT_FALSE(panel->find<engine::Widget>(button)->isTouchEnabled()) << button;
    EXPECT_FALSE(usable(*panel, "img_pacify_back/btn_detail_appease_god/btn_god"));
    EXPECT_EQ(panel->levySecondsLeft(), 0) << "more than 900 seconds ago";
    EXPECT_TRUE(panel->find<engine::Widget>("img_pacify_back/btn_detail_take_iron")->isTouchEnabled());
    EXPECT_FALSE(panel->find<engine::Widget>("img_pacify_back/lbl_take")->isEnabled());
    EXPECT_FALSE(panel->find<engine::Widget>("img_pacify_back/levy_loadingbar_back")->isEnabled());
}

TEST_F(GovernmentTest, ASmallGovernmentOpensOnItsInformationWithTheFirstCityPicture) {
    constexpr int kSmall = 16;
    // The fixture's larger government stays in the store as well; the window is chosen by the id
    // passed to the route.
    writableCity().addBuilding({.bid = BuildingKind::Government, .cid = kCityId, .id = kSmall, .level = 4});
    routes::showBuildingWindow(kSmall);
    advance(0.6f);
    auto* window = view().getDialog<FeatureTabsDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownCityTab(), nullptr) << "the information first";
    // Tab 1 is the city and tab 0 the information. A government of level 4 starts on the latter,
    // one of level 6 on the city.
    window->switchToTab(1);
    CityInfoPanel* panel = shownCityTab();
    ASSERT_NE(panel, nullptr);
    auto* picture = panel->find<engine::ImageView>("img_info_back/img_city_icon");
    // The name is searched for inside the path, so the folder is left open.
    EXPECT_NE(picture->pictureName().find("world_tile_city_player_lv1.png"), std::string::npos)
        << picture->pictureName();
}

TEST_F(GovernmentTest, TheDialogsOfEachPacifyShowTheirCostsAndYields) {
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    receiveInfos(5000, 5000);
    advance(0.1f);
    // Kind 1, the prayer, is checked with the cooldowns. The paths name the outer button in two
    // rows and the inner one in the third, and each must open its dialog.
    const struct {
        const char* button;
        int kind;
        const char* a;
        const char* b;
        const char* intro;
    } kinds[] = {
        {"img_pacify_back/btn_detail_appease_disaster", 0, "-500", "+5", "pacify_intro_zz"},
        {"img_pacify_back/btn_detail_appease_god", 2, "-400", "-150", "pacify_intro_jt"},
        {"img_pacify_back/btn_detail_appease_arm/btn_arm", 3, "-1000", "+40", "pacify_intro_zd"},
    };
    for (const auto& k : kinds) {
        tapOn(panel, k.button);
        auto* pacify = view().getDialog<PacifyDialog>();
        ASSERT_NE(pacify, nullptr) << k.kind;
        advance(0.6f);
        EXPECT_EQ(text(*pacify, "img_back/lbl_title"), tr("pacify")) << k.kind;
        // The kind also picks the text from the list of names, and the button and the name share
        // it.
        EXPECT_EQ(text(*pacify, "img_back/btn_pacify_dlg_sure"), trAt("pacify_type", k.kind)) << k.kind;
        EXPECT_EQ(text(*pacify, "img_back/lbl_name"), trAt("pacify_type", k.kind)) << k.kind;
        EXPECT_EQ(text(*pacify, "img_back/txt_changenum_a"), k.a) << k.kind;
        EXPECT_EQ(text(*pacify, "img_back/txt_changenum_b"), k.b) << k.kind;
        EXPECT_EQ(text(*pacify, "img_back/txt_pacify_dlg_intro"), tr(k.intro)) << k.kind;
        EXPECT_EQ(pacify->find<engine::Label>("img_back/txt_changenum_a")->color(), engine::Color3(255, 0, 0));
        // The dialog must be gone before the next round, or the lookup could find the old one.
        pacify->hideDialog();
        advance(1);
    }
    tapOn(panel, "img_pacify_back/btn_detail_take_gold");
    auto* levy = view().getDialog<LevyResourceDialog>();
    ASSERT_NE(levy, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*levy, "img_back/lbl_title"), tr("levy"));
    EXPECT_EQ(text(*levy, "img_back/btn_pacify_dlg_sure"), tr("government_name_levy"));
    EXPECT_EQ(text(*levy, "img_back/txt_changeitem_a"), tr("resource_name_gold"));
    EXPECT_EQ(text(*levy, "img_back/txt_changenum_a"), "+400");
    // Yields are green, where the costs above are red.
    EXPECT_EQ(levy->find<engine::Label>("img_back/txt_changenum_a")->color(), engine::Color3(0, 129, 6));
    // The levy uses the same widget names as the pacify dialog but has no name line, so that label
    // is switched off.
    EXPECT_FALSE(levy->find<engine::Widget>("img_back/lbl_name")->isEnabled());
}

TEST_F(GovernmentTest, TheFieldsTabIsBlankUntilItsListAndEachRowGivesItsFiguresInTheirForms) {
    routes::showGovernmentCity();
    advance(0.6f);
    receiveBuildingInfo();
    auto* window = view().getDialog<FeatureTabsDialog>();
    window->switchToTab(2);
    auto* fields = dynamic_cast<WildInfoPanel*>(window->featureTab());
    ASSERT_NE(fields, nullptr);
    EXPECT_THAT(requests, testing::Contains("City/getCityField"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // A single blank replaces the layout's texts until the list arrives. The notice for an empty
    // list stays off too, since nothing is known yet.
    for (const char* label : {"img_wild_info_back/txt_wild_info_ctrlinfo", "img_wild_info_back/txt_wild_control_num",
                              "img_wild_info_back/txt_wild_info_detail"})
        EXPECT_EQ(text(*fields, label), " ") << label;
    EXPECT_FALSE(fields->find<engine::Widget>("pnl_list_empty")->isEnabled());
    const std::int64_t now = serverSeconds();
    // The field is already gathering when it comes, with a start ten seconds ago, so the row must
    // show its bar without a GatherStarted event.
    receive("City/getCityField", fmt::format(R"({{"fields": [{{"wid": 231057, "type": 2, "level": 3, "state": 1,
                                                              "gatherStarttime": {}}}]}})",
                                             now - 10));
    EXPECT_EQ(text(*fields, "img_wild_info_back/txt_wild_info_ctrlinfo"), tr("gov_dlg_wild_own"));
    EXPECT_EQ(text(*fields, "img_wild_info_back/txt_wild_control_num"), "1 / 6");
    EXPECT_EQ(text(*fields, "img_wild_info_back/txt_wild_info_detail"), tr("gov_dlg_wild_intro", 6, 6));
    auto* row = dynamic_cast<WildInfoItem*>(fields->find<DynamicVListView>("list_wild")->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "txt_wild_item_name"), trAt("wild_tile_type_name", 2));
    EXPECT_EQ(text(*row, "txt_wild_item_level"), "3");
    EXPECT_FALSE(row->find<engine::Widget>("txt_wild_item_state")->isEnabled()) << "gathering";
    EXPECT_EQ(text(*row, "pnl_gather/img_gather_back/lblGatherTime"), TimeUtil::getDurationStringSeconds(10));
    auto* bar = row->find<engine::LoadingBar>("pnl_gather/img_gather_back/barGather");
    // Ten seconds are far below one percent of a day, so the bar shows the least value for
    // filling, 5, until the first tick applies its own least value of 1.
    EXPECT_FLOAT_EQ(bar->percent(), 5) << "at first";
    advance(0.35f);
    EXPECT_FLOAT_EQ(bar->percent(), 1) << "at the next tick";
    // The end of a gathering carries only the wid. The row then shows its state from the list
    // again.
    trigger<LogicTriggerEvent::GatherEnded>(231057);
    EXPECT_TRUE(row->find<engine::Widget>("txt_wild_item_state")->isEnabled());
    EXPECT_EQ(text(*row, "txt_wild_item_state"), trAt("wild_tile_state", 1));

    // The check button and the row itself both open the field's tile, held by the current city.
    writableCity().city.province = 4;
    // The empty path taps the row itself instead of a widget in it.
    for (const char* path : {"btn_wild_item_check", ""}) {
        tapOn(row, path);
        auto* tile = view().getDialog<WildTileInfoDialog>();
        ASSERT_NE(tile, nullptr) << path;
        EXPECT_EQ(tile->grid().wid, 231057);
        EXPECT_EQ(static_cast<int>(tile->grid().type), 2);
        EXPECT_EQ(tile->grid().level, 3);
        EXPECT_EQ(tile->grid().state, 1);
        EXPECT_EQ(tile->grid().province, 4);
        ASSERT_TRUE(tile->city().has_value());
        // The list's answer names no owner, so the city and the player are taken from the stores.
        EXPECT_EQ(tile->city()->cid, cityStore().getCurrentCityId());
        EXPECT_EQ(tile->city()->cityName, cityStore().city.name);
        EXPECT_EQ(tile->city()->uid, playerStore().user.uid);
        EXPECT_EQ(tile->city()->userName, playerStore().user.name);
        EXPECT_EQ(tile->city()->unionName, "") << "no alliance";
        // Closes at once, without running time, so that the second round looks up its own dialog.
        tile->instantHideDialog();
    }
}

TEST_F(GovernmentTest, TheRenameWithGoodsNamesWhatItUsesAndHowManyAreOwned) {
    // Set before the window opens, so the first tap on rename already leads to the dialog that
    // uses goods.
    writablePlayer().cityRenamed = true;
    CityInfoPanel* panel = openCityTab();
    ASSERT_NE(panel, nullptr);
    receiveInfos(5000, 5000);
    forget();
    tapOn(panel, "img_name_back/btn_modify_cityname");
    auto* goods = view().getDialog<ChangeCityNameUseGoodDialog>();
    ASSERT_NE(goods, nullptr);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "73");
    EXPECT_EQ(text(*goods, "label_change_username"), tr("goods_special_changename_city_txt_title"));
    EXPECT_EQ(text(*goods, "label_message"), tr("goods_special_changename_city_txt_condition"));
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 73, "count": 2, "name": "City Charter"}})");
    // One charter goes for each rename, however many are owned; the number owned stands in its own
    // label.
    EXPECT_EQ(text(*goods, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " City Charter x 1");
    EXPECT_EQ(text(*goods, "imageview_content_bg/imageview_own_bg/text_own_count"), "2");
    // The offer's id of 90 differs from the goods' 73, unlike in the earlier rename test, where
    // both are the same.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 90, "gid": 73, "oriPrice": 100}]})");
    // Two charters are owned, but a new name is needed as well, so the button is freed only by the
    // text typed below.
    EXPECT_FALSE(goods->find<engine::Widget>("btn_confirm")->isTouchEnabled()) << "still the city's name";
    auto* typed = goods->find<EditText>("panel_input/panel_content/txt_name");
    typed->setText("Greyhold");
    advance(0.6f);
    EXPECT_TRUE(usable(*goods, "btn_confirm"));
}

}  // namespace
