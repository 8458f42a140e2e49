/*
 * Checks the exchange dialog, its collect and exchange tabs, and the rule that turns an offer into
 * its shown materials. The dialog opens on the collect tab and sends that tab's request at once;
 * switching tabs builds another panel and sends its own request. Tests therefore open or switch
 * first, then feed the matching reply through receive, advance a little so the widgets get built,
 * and only then read them. A panel pointer belongs to one visit of a tab and has to be fetched
 * again after a switch.
 */
#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/exchange/ExchangeRules.h"
#include "features/events/exchange/MainExchangeDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace testing;
using exchange::Material;

namespace {

// Three offers cover the slot cases: five materials, of which gid 71 falls outside the four slots,
// then one material, then none. The player's lists hold tid 1 twice, with 5 and 9, lack tid 2 and
// 3, and own 2 of gid 43, so repeated and absent ids are both met.
constexpr auto kOffers = R"({"exchangeList": [
    {"targetType": 0, "targetId": 43, "name": "Gem Box",
     "needThingsList": [{"tid": 1, "count": 2}, {"tid": 2, "count": 1}, {"tid": 3, "count": 1}],
     "needGoodsList": [{"gid": 70, "count": 4}, {"gid": 71, "count": 1}]},
    {"targetType": 1, "targetId": 3, "name": "Broken Seal", "needGoodsList": [{"gid": 43, "count": 3}]},
    {"targetType": 2, "targetId": 241, "name": "Helm", "armorInfo": {"cfgId": 241, "type": 4}}],
  "userThingsList": [{"tid": 1, "count": 5}, {"tid": 1, "count": 9}],
  "userGoodsList": [{"gid": 43, "count": 2}]})";

class ExchangeDialogTest : public HandlerTest {
protected:
    // Runs the clock past the opening, so that the dialog can be tapped when it is returned. The
    // collect tab's request has been sent by then and is still unanswered.
    MainExchangeDialog* open() {
        auto* dialog = openDialog<MainExchangeDialog>();
        advance(0.6f);
        return dialog;
    }
    // The reply must come after switchTo, since the switch is what sends the request. The further
    // 0.2 seconds let the list create its rows. The cast yields null if another panel is shown,
    // which is why callers assert on the result.
    ExchangeItemsPanel* openOffers() {
        MainExchangeDialog* dialog = open();
        dialog->switchTo(MainExchangeDialog::PanelKind::Exchange);
        receive("Event/getExchangeList", kOffers);
        advance(0.2f);
        return dynamic_cast<ExchangeItemsPanel*>(dialog->shownPanel());
    }
    // Gives null when the widget at that index is not an offer row.
    static ExchangeItemInfoPanel* row(ExchangeItemsPanel* panel, int index) {
        return dynamic_cast<ExchangeItemInfoPanel*>(panel->list()->getCreatedWidgetAt(index));
    }
    /// The kind and owned count that each slot shows, "-" for an empty one.
    static std::vector<std::string> slots(ExchangeItemInfoPanel* offer) {
        std::vector<std::string> shown;
        // Walks the full number of slots instead of stopping at the first empty one, so the result
        // has a fixed length and a gap would show up in its place.
        for (std::size_t i = 0; i < exchange::kMaterialSlots; ++i) {
            ExchangeMaterialBaseItem* item = offer->materialAt(i);
            if (!item) {
                shown.push_back("-");
                continue;
            }
            // The owned count comes before the needed one: "thing 5/2" means 5 owned where 2 are
            // needed.
            const char* kind = item->kind() == Material::Kind::Thing ? "thing " : "goods ";
            shown.push_back(kind + text(item, "text_have_count") + "/" + text(item, "text_need_count"));
        }
        return shown;
    }
};

TEST_F(ExchangeDialogTest, AnOfferShowsItsFirstFourMaterialsThingsFirstWithTheCountsOwned) {
    MemExchangeInfoItem offer;
    offer.needThingsList = {{.tid = 1, .count = 2}, {.tid = 2, .count = 1}};
    // Two things and three goods make five materials, one more than fit. Things come first, so the
    // third goods entry is the one cut off. The second has no count set and is expected as 0,
    // which shows that a zero need is kept.
    offer.needGoodsList.resize(3);
    offer.needGoodsList[0].gid = 70;
    offer.needGoodsList[0].count = 4;
    offer.needGoodsList[1].gid = 71;
    EXPECT_THAT(exchange::materialsOf(offer),
                ElementsAre(Material{Material::Kind::Thing, 1, 2}, Material{Material::Kind::Thing, 2, 1},
                            Material{Material::Kind::Goods, 70, 4}, Material{Material::Kind::Goods, 71, 0}));
    EXPECT_THAT(exchange::materialsOf({}), IsEmpty());

    ExchangeItemsPanel* panel = openOffers();
    ASSERT_NE(panel, nullptr);
    // Contains is used because opening the dialog has already sent the collect tab's request, so
    // the log holds more than this one.
    EXPECT_THAT(requests, Contains("Event/getExchangeList"));
    ASSERT_EQ(panel->list()->getItemCount(), 3);
    // The first entry of a repeated id counts; an id the player lacks counts 0.
    EXPECT_THAT(slots(row(panel, 0)), ElementsAre("thing 5/2", "thing 0/1", "thing 0/1", "goods 0/4"));
    EXPECT_THAT(slots(row(panel, 1)), ElementsAre("goods 2/3", "-", "-", "-"));
    EXPECT_THAT(slots(row(panel, 2)), ElementsAre("-", "-", "-", "-"));
    EXPECT_EQ(text(row(panel, 0), "imageview_title_bg/text_title"), "Gem Box");
}

TEST_F(ExchangeDialogTest, ATradeSendsTheOfferEvenWithoutMaterialsAndTheReplyRefreshesTheCountsOnly) {
    ExchangeItemsPanel* panel = openOffers();
    ASSERT_NE(panel, nullptr);
    forget();
    // The third offer lists no materials, yet its button must work and send the type and id from
    // its JSON entry, 2 and 241.
    tapOn(row(panel, 2), "btn_exchange");
    EXPECT_THAT(requests, ElementsAre("Event/doExchange"));
    EXPECT_EQ(lastRequest["targetType"].asInt(), 2);
    EXPECT_EQ(lastRequest["targetId"].asInt(), 241);

    forget();
    // The reply's lists replace the earlier ones and are not merged into them: tid 1 is missing
    // here, so its count drops from 5 to 0, while tid 2 rises from 0 to 7 and gid 43 from 2 to 9.
    receive("Event/doExchange",
            R"({"userThingsList": [{"tid": 2, "count": 7}], "userGoodsList": [{"gid": 43, "count": 9}],
                                    "rewardName": "Helm", "rewardCount": 1})");
    advance(0.2f);
    EXPECT_THAT(requests, IsEmpty()) << "the offers are not asked for again";
    EXPECT_THAT(toasts(), ElementsAre(tr("exchange_ui_txt_reward_success", "Helm", 1)));
    EXPECT_THAT(slots(row(panel, 0)), ElementsAre("thing 0/2", "thing 7/1", "thing 0/1", "goods 0/4"));
    EXPECT_THAT(slots(row(panel, 1)), ElementsAre("goods 9/3", "-", "-", "-"));
}

TEST_F(ExchangeDialogTest, TheTabsOpenTheirPanelsAnewAndTheLockedOneOnlyToasts) {
    MainExchangeDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->shownKind(), MainExchangeDialog::PanelKind::Collect);
    EXPECT_THAT(requests, ElementsAre("Event/getCollectEvents"));
    engine::Widget* collect = dialog->shownPanel();

    // Answers the first request and empties the log, so that anything the next switch sent would
    // be seen.
    receive("Event/getCollectEvents", "{}");
    forget();
    // Choosing the tab that is already open changes nothing: no request goes out and the same
    // panel object stays.
    dialog->switchTo(MainExchangeDialog::PanelKind::Collect);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(dialog->shownPanel(), collect);

    tapOn(dialog->find<TabGroup>("tabs")->getButtonAt(1));
    EXPECT_EQ(dialog->shownKind(), MainExchangeDialog::PanelKind::Exchange);
    EXPECT_THAT(requests, ElementsAre("Event/getExchangeList"));
    receive("Event/getExchangeList", kOffers);
    forget();
    // The third tab is locked. A tap on it shows a toast, and the exchange panel stays the current
    // one.
    tapOn(dialog->find<TabGroup>("tabs")->getButtonAt(2));
    EXPECT_EQ(dialog->shownKind(), MainExchangeDialog::PanelKind::Exchange);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_goal_not_functional")));
    // The log was last cleared before the locked tab was tapped, so a single entry here proves
    // that the locked tab sent nothing and that coming back sends a new request.
    tapOn(dialog->find<TabGroup>("tabs")->getButtonAt(0));
    EXPECT_THAT(requests, ElementsAre("Event/getCollectEvents")) << "each visit asks again";
}

TEST_F(ExchangeDialogTest, TheCollectTabShowsTheEventOrSaysThereIsNone) {
    MainExchangeDialog* dialog = open();
    receive("Event/getCollectEvents", R"({"event": {"name": "Relics", "description": "Gather them.",
        "starttime": 1700000000, "endtime": 1700086400, "rewardList": [{"gid": 43, "count": 2}],
        "thingsList": [{"tid": 1, "count": 3, "name": "Letter"}, {"tid": 2, "count": 1, "name": "Map"}]}})");
    advance(0.2f);
    auto* panel = dynamic_cast<ExchangeCollectInfoPanel*>(dialog->shownPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "imageview_title_bg/text_title"), "Relics");
    EXPECT_THAT(text(panel, "imageview_banner/imageview_time_bg/text_time"), HasSubstr(" - "));
    // The strip keeps three cells whatever the reply holds. One reward fills the first cell and
    // leaves the other two empty.
    ASSERT_EQ(panel->rewardStrip()->itemCount(), 3);
    const auto cell = [&](int i) { return dynamic_cast<CollectInfoRewardItemPanel*>(panel->rewardStrip()->itemAt(i)); };
    EXPECT_FALSE(cell(0)->isEmpty());
    EXPECT_TRUE(cell(1)->isEmpty());
    EXPECT_TRUE(cell(2)->isEmpty());
    ASSERT_EQ(panel->thingList()->getItemCount(), 2);
    EXPECT_EQ(text(panel->thingList()->getCreatedWidgetAt(0), "text_count"), "X 3");
    EXPECT_EQ(text(panel->thingList()->getCreatedWidgetAt(1), "text_name"), "Map");

    // Leaving and returning builds a new collect panel, so the pointer from the first visit must
    // not be used again. It is fetched afresh after the reply.
    dialog->switchTo(MainExchangeDialog::PanelKind::Exchange);
    dialog->switchTo(MainExchangeDialog::PanelKind::Collect);
    // A reply without an event still fills the whole panel: the title and description say there is
    // none, the period reads "--", the three reward cells are empty, and the thing list turns on
    // its empty notice.
    receive("Event/getCollectEvents", "{}");
    advance(0.2f);
    panel = dynamic_cast<ExchangeCollectInfoPanel*>(dialog->shownPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "imageview_title_bg/text_title"), tr("exchange_ui_txt_no_event"));
    EXPECT_EQ(text(panel, "imageview_description/scrollview_description/text_description_content"),
              tr("exchange_ui_txt_no_event"));
    EXPECT_EQ(text(panel, "imageview_banner/imageview_time_bg/text_time"), tr("exchange_ui_txt_event_period", "--"));
    EXPECT_EQ(panel->rewardStrip()->itemCount(), 3);
    EXPECT_TRUE(dynamic_cast<CollectInfoRewardItemPanel*>(panel->rewardStrip()->itemAt(0))->isEmpty());
    EXPECT_EQ(panel->thingList()->getItemCount(), 0);
    EXPECT_TRUE(panel->thingList()->isEmptyPanelEnabled());
}

TEST_F(ExchangeDialogTest, TheCollectTabAsksAtOnceAndWritesThePeriodTheStripedThingsAndTheMeasuredDescription) {
    auto* dialog = openDialog<MainExchangeDialog>();
    EXPECT_THAT(requests, ElementsAre("Event/getCollectEvents")) << "asked as the dialog is prepared";
    // The overlay is wanted from the moment of the request, before the dialog has finished
    // opening.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    advance(0.6f);
    auto* waiting = dynamic_cast<ExchangeCollectInfoPanel*>(dialog->shownPanel());
    ASSERT_NE(waiting, nullptr);
    // An empty list means two different things before and after the reply, and the notice may
    // appear only for the second.
    EXPECT_FALSE(waiting->thingList()->isEmptyPanelEnabled()) << "nothing is said before the reply";
    // Three things are enough to see the stripes alternate. The reply leaves out the rewards and
    // the things' names, which the panel has to cope with.
    receive("Event/getCollectEvents", R"({"event": {"name": "Relics", "description": "Gather them.",
        "starttime": 1700000000, "endtime": 1700086400,
        "thingsList": [{"tid": 1, "count": 3}, {"tid": 2, "count": 1}, {"tid": 3, "count": 12}]}})");
    advance(0.2f);
    auto* panel = dynamic_cast<ExchangeCollectInfoPanel*>(dialog->shownPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "imageview_banner/imageview_time_bg/text_time"),
              tr("exchange_ui_txt_event_period", TimeUtil::formatTimeSecondsToDataTime(1700000000) + " - " +
                                                     TimeUtil::formatTimeSecondsToDataTime(1700086400)));
    for (int i = 0; i < 3; ++i) {
        engine::Widget* thing = panel->thingList()->getCreatedWidgetAt(i);
        ASSERT_NE(thing, nullptr) << i;
        // Odd rows take the first background and even rows the second, so rows 0, 1 and 2 show
        // back_2, back_1, back_2.
        EXPECT_EQ(thing->find<engine::ImageView>("imageview_bg")->pictureName(),
                  i % 2 == 1 ? "KarthaneUI/nobility_ui/nobility_ui_need_back_1.png"
                             : "KarthaneUI/nobility_ui/nobility_ui_need_back_2.png")
            << i;
    }
    auto* scroll = panel->find<engine::ScrollView>("imageview_description/scrollview_description");
    auto* description = scroll->find<engine::Label>("text_description_content");
    // The label is as tall as its measured text plus 10, so its height follows the reply's
    // description instead of the layout.
    EXPECT_FLOAT_EQ(description->contentSize().height, description->textSize().height + 10);
    // The scrolled area is at least as tall as the view. Without that lower bound a short text
    // would make it smaller than its window.
    EXPECT_FLOAT_EQ(scroll->innerSize().height,
                    std::max(description->contentSize().height, scroll->contentSize().height));
    // Height counts upwards, so placing the label at the full inner height ties it to the top
    // edge, also when the text is shorter than the view.
    EXPECT_FLOAT_EQ(description->position().y, scroll->innerSize().height);
}

TEST_F(ExchangeDialogTest, AMaterialShowsWhatIsOwnedInRedUntilItIsEnough) {
    ExchangeItemsPanel* panel = openOffers();
    ASSERT_NE(panel, nullptr);
    ExchangeItemInfoPanel* offer = row(panel, 0);
    // The slot has to be a filled one, because materialAt gives null for an empty slot and the
    // result is used unchecked.
    const auto colour = [&](std::size_t slot) {
        return offer->materialAt(slot)->find<engine::Label>("text_have_count")->color();
    };
    // Slot 0 owns 5 of 2 and turns green, slot 1 owns 0 of 1 and stays red. Both come from the
    // first offer, so the colour is chosen per material and not per offer.
    EXPECT_EQ(colour(0), (engine::Color3{54, 255, 0})) << "5 of 2";
    EXPECT_EQ(colour(1), (engine::Color3{255, 0, 0})) << "0 of 1";
}

}  // namespace
