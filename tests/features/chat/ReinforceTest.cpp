/*
 * Checks the call for reinforcements, from the rules for amounts and texts up to the request the
 * dialog sends. The rules are called directly, while the dialog is opened either from the chat's
 * emotion panel or through open, which also forgets the requests of opening. The chosen city, the
 * page shown and the amounts typed together make up the Chat/ShareSth request.
 */
#include "app/ChatEmotionManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/chat/ChatEmotionPanel.h"
#include "features/chat/reinforce/ReinforceRules.h"
#include "features/chat/reinforce/RequestReinforceDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace testing;
using namespace reinforce;

namespace {

class ReinforceTest : public HandlerTest {
protected:
    // The city loads the emotions' sheet before any of its screens.
    ReinforceTest() { director.spriteFrames().loadSheet(ChatEmotionManager::kSheet); }

    RequestReinforceDialog* open() {
        auto* dialog = openDialog<RequestReinforceDialog>();
        advance(0.6f);
        forget();
        return dialog;
    }
};

TEST_F(ReinforceTest, TheLimitFollowsTheGovernmentAndTheNeedsAreWrittenInFull) {
    // Pairs of a government level and the most that may be asked for. Levels 0 and 1 share 20,000,
    // and level 11, past the last raised limit tested, falls back to the same amount.
    for (const auto& [level, most] : {std::pair{0, 20'000}, std::pair{1, 20'000}, std::pair{2, 30'000},
                                      std::pair{10, 1'500'000}, std::pair{11, 20'000}}) {
        EXPECT_EQ(mostOf(level), most) << level;
    }
    // The text starts with the number of resources, 5, followed by pairs of id and amount.
    // Resources that were not given are written with 0, so 500 of resource 1 still yields five
    // pairs.
    EXPECT_EQ(needText({{1, 500}}), "5,1,500,2,0,3,0,4,0,5,0");
    EXPECT_TRUE(isResourceStrAllZero(""));
    EXPECT_TRUE(isResourceStrAllZero("5,1,0,2,0,3,0,4,0,5,0"));
    // Ids are never zero, so the test has to look at the amounts alone: the closing 7 is the
    // amount of resource 5 and makes the answer false.
    EXPECT_FALSE(isResourceStrAllZero("5,1,0,2,0,3,0,4,0,5,7"));
    // A city id is y * 1000 + x, and x is shown first: 123045 becomes (45, 123), and 45 becomes
    // (45, 0). An empty name is replaced by the word for a city.
    EXPECT_EQ(destinationName(123 * 1000 + 45, "Ashford"), "Ashford (45, 123)");
    EXPECT_EQ(destinationName(45, ""), tr("common_text_city") + " (45, 0)");
}

TEST_F(ReinforceTest, TheChatsCallForHelpListsEachCityOnce) {
    writablePlayer().addCityListInfo({.cid = 200 * 1000 + 204, .name = "Highgarth"});
    writablePlayer().addCityListInfo({.cid = 300 * 1000 + 10, .name = "Ashford"});
    writablePlayer().user.unionId = 7;
    auto* picker = addWidget<ChatEmotionPanel>();
    picker->prepareShow(ChatChannelType::Union);
    picker->show();
    tapOn(picker, "pnl_option/btn_requirement");
    const auto* dialog = view().getDialog<RequestReinforceDialog>();
    ASSERT_TRUE(dialog);
    // Comparing with the size of the city list catches a city that is listed twice as well as one
    // left out.
    EXPECT_EQ(dialog->destinations().itemCount(), static_cast<int>(writablePlayer().cityList.size()));
    EXPECT_EQ(dialog->selectedIndex(), 0);
}

TEST_F(ReinforceTest, ResourcesNeedAnAmountThatSurvivesTheTroopTabAndTroopsNone) {
    writablePlayer().addCityListInfo({.cid = 200 * 1000 + 204, .name = "Highgarth"});
    writablePlayer().addCityListInfo({.cid = 300 * 1000 + 10, .name = "Ashford"});
    RequestReinforceDialog* dialog = open();
    EXPECT_EQ(dialog->selectedIndex(), 0);
    tapOn(dialog, "btn_send");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_reinforce_request_resource_empty")));
    EXPECT_THAT(requests, IsEmpty());

    // The page's order matters, as index 1 is used again after the tabs were switched. The assert
    // pins it to food.
    ReinforceResourceItem* food = dialog->resourcePage()->items()[1];
    ASSERT_EQ(food->need(), Need::Food);
    EditText* typed = nullptr;
    // The field is found by its type among the panel's children, and the last match is kept.
    for (const auto& part : food->find<engine::Widget>("imageview_input_bg/panel_input")->children()) {
        if (auto* field = dynamic_cast<EditText*>(part.get())) typed = field;
    }
    ASSERT_TRUE(typed);
    typed->setText("999999999", true);
    EXPECT_EQ(food->getCount(), 20'000) << "a city without its government asks for 20,000 at most";
    food->setCount(500);
    dialog->switchTo(RequestReinforceType::Troop);
    // The 500 of food is still set, but a troop request sends an empty resNeed and does not ask
    // for an amount.
    tapOn(dialog, "btn_send");
    EXPECT_THAT(requests, ElementsAre("Chat/ShareSth"));
    EXPECT_EQ(lastRequest["helpType"], 1);
    EXPECT_EQ(lastRequest["resNeed"], "");
    EXPECT_EQ(lastRequest["cityId"], writablePlayer().cityList.begin()->cid);

    // This reply carries a ret of 102 and a message. The dialog has to stay usable after it, with
    // the 500 still in place for the second request.
    receive("Chat/ShareSth", R"({"ret": 102, "msg": "Not now."})");
    forget();
    dialog->switchTo(RequestReinforceType::Resource);
    EXPECT_EQ(dialog->resourcePage()->items()[1]->getCount(), 500);
    tapOn(dialog, "btn_send");
    EXPECT_EQ(lastRequest["helpType"], 0);
    EXPECT_EQ(lastRequest["resNeed"], "5,1,500,2,0,3,0,4,0,5,0");
    EXPECT_EQ(lastRequest["shareType"], 6);
}

}  // namespace
