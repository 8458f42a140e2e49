/*
 * Gives the sandbox player the goods for a single trade, walks from the bottom bar through the
 * collection to the offers, and trades twice. The outcome is read from the toast, from the
 * sandbox's own counts and, after the first trade, from the counts drawn on the offers. Both
 * trades act on the same player, so the second starts from what the first left.
 */
#include <algorithm>

#include "engine/widgets/Label.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kOffer = "MainExchangeDialog/ExchangeItemsPanel/ExchangeItemInfoPanel";
constexpr int kLetter = 1;
constexpr int kMap = 2;
constexpr int kGemBox = 43;

class ExchangeJourneyTest : public CityJourneyTest {
protected:
    // Only a toast with exactly this text counts, so the item's name and amount have to match too.
    bool toasted(const std::string& text) { return std::ranges::count(journeys::toastTexts(), text) > 0; }
    /// The owned counts that the offers' slots show, the first offer's first.
    std::vector<std::string> haveCounts() {
        // A new Screen on each call, so that counts read after a trade come from the widgets as
        // they are then.
        const Screen screen;
        std::vector<std::string> counts;
        for (const auto* item : screen.findAll(std::string(kOffer) + "/text_have_count")) {
            counts.push_back(static_cast<const engine::Label&>(*item->node).text());
        }
        return counts;
    }
    void tapFirstTrade() {
        const Screen screen;
        // front() needs at least one match, so the offers must already be on screen.
        game.tap(*screen.findAll(std::string(kOffer) + "/btn_exchange").front()->node);
        game.sleep(1);
    }
    int owned(int tid) {
        int count = 0;
        // A thing with no entry reads as 0, so it makes no difference whether a spent thing is
        // kept at zero or removed.
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.parts.shop.things[tid]; });
        return count;
    }
};

TEST_F(ExchangeJourneyTest, TheCollectionLeadsToTheOffersWhereATradeTakesTheThingsAndToastsTheReward) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // The trade takes one of each: 2 - 1 leaves a letter and 1 - 1 leaves no map, so the
        // second try fails for want of the map alone.
        player.parts.shop.things = {{kLetter, 2}, {kMap, 1}};
        player.goods[kGemBox] = 0;
    });
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/main_bottom_txt_exchange/btn_item");
    EXPECT_EQ(game.text("MainExchangeDialog/imageview_title_bg/text_title"), "The Lost Relics");
    game.wait("MainExchangeDialog/list_things/CollectInfoThingItemPanel");
    game.sleep(0.6);

    game.tap("MainExchangeDialog/btn_goexchange");
    game.wait(kOffer);
    game.sleep(0.5);
    const Screen offers;
    ASSERT_GE(offers.findAll(kOffer).size(), 3U);
    const std::vector<std::string> before = haveCounts();
    ASSERT_GE(before.size(), 2U);
    EXPECT_EQ(before[0], "2") << "the letters that the gem box takes";
    EXPECT_EQ(before[1], "1") << "and the map";

    tapFirstTrade();
    EXPECT_TRUE(toasted(tr("exchange_ui_txt_reward_success", "Golden Gem Box", 1)));
    EXPECT_EQ(owned(kLetter), 1);
    EXPECT_EQ(owned(kMap), 0);
    int boxes = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { boxes = player.goods[kGemBox]; });
    EXPECT_EQ(boxes, 1);
    const std::vector<std::string> after = haveCounts();
    EXPECT_EQ(after.at(0), "1") << "the letter's count follows the reply";
    EXPECT_EQ(after.at(1), "0") << "and so does the map's";

    // The first toast has the very text that must be absent below; while it still showed, the
    // refusal would look like a success.
    game.sleep(4);  // the toast fades
    tapFirstTrade();
    EXPECT_FALSE(toasted(tr("exchange_ui_txt_reward_success", "Golden Gem Box", 1))) << "without the map it is refused";
    EXPECT_EQ(owned(kLetter), 1);

    game.back();
    game.waitGone("MainExchangeDialog");
}

}  // namespace
