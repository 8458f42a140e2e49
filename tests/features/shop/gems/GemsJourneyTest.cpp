// The gem shop with real touches against the sandbox: packs bought through the pretend store, cancelled and refused
// there, confirmed by the publisher's push, and the gold dialog that every refusal for want of gems opens.

#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/shop/gems/CityTopBarPromoteDialog.h"
#include "features/shop/gems/HeroSales.h"
#include "features/shop/gems/MoneyShopDialog.h"
#include "features/shop/gems/NoEnoughGoldDialog.h"
#include "features/shop/gems/PackCards.h"
#include "platform/PurchasePlatform.h"
#include "sandbox/game/Player.h"
#include "shell/desktop/DesktopShell.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

namespace {

using Outcome = PretendStore::Outcome;

class GemsJourneyTest : public CityJourneyTest {
protected:
    // Cards exist only once the server has answered, so the wait comes before anything reads them.
    // The extra second lets the dialog settle before a test touches it.
    MoneyShopDialog& openShop() {
        game.tap("imageview_top/btn_purchase");
        auto& shop = game.find<MoneyShopDialog>("MoneyShopDialog");
        game.waitUntil("the cards", [&] { return !shop.cards().empty(); });
        game.sleep(1);
        return shop;
    }

    // Reads the server's side of the balance. Tests compare it with the game's own, so that a gain
    // shown only on the screen, or only booked on the server, does not pass.
    int sandboxMoney() {
        int money = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { money = player.user.money; });
        return money;
    }

    /// Buys the first card's pack, and answers the gems it brings.
    int buyFirst(MoneyShopDialog& shop) {
        // A purchase draws the cards anew, so the card is read before it goes.
        MoneyPurchaseItem& card = *shop.cards().front();
        const int gems = card.pack().count;
        game.tap(*card.find<engine::Widget>("btn_buy"));
        game.sleep(2);
        return gems;
    }
};

TEST_F(GemsJourneyTest, APackBoughtInThePretendStoreBringsItsGemsAndNothingWhenCancelledOrRefused) {
    MoneyShopDialog& shop = openShop();
    const int before = writablePlayer().user.money;
    const int gems = buyFirst(shop);
    EXPECT_EQ(writablePlayer().user.money, before + gems);
    EXPECT_EQ(sandboxMoney(), before + gems);
    EXPECT_TRUE(writablePlayer().purchaseGoods.empty());
    // The purchase makes the shop load its packs again, and the next round reads the front card,
    // which must exist by then.
    game.waitUntil("the cards again", [&] { return !shop.cards().empty(); });

    // The outcome set on the pretend store decides how the next purchase ends. In both cases
    // neither the game's balance nor the server's may move.
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Refuse}) {
        game.shell().store().outcome = outcome;
        const int now = writablePlayer().user.money;
        // The dialog is looked up anew for each round instead of using the reference from the
        // start.
        buyFirst(*ViewController::getInstance().getDialog<MoneyShopDialog>());
        EXPECT_EQ(writablePlayer().user.money, now);
        EXPECT_EQ(sandboxMoney(), now);
    }
}

TEST_F(GemsJourneyTest, APurchaseThatTheServerNeverAnsweredIsSentAgainAfterTheNextLaunchAndCountedOnce) {
    constexpr auto kVerify = "User.userPayMoneyVerifyByMe";
    MoneyShopDialog& shop = openShop();
    const int before = writablePlayer().user.money;
    const CfgMoneyShop pack = shop.cards().front()->pack();
    // The store's purchase reaches the server, which stops while it verifies and comes back without what it did
    // meanwhile; the game is quit before it gives up waiting.
    game.sandbox().swallowNext(kVerify);
    // The purchase starts at the platform layer with the pack's key, without a tap on the card, so
    // the test is about the receipt's way to the server alone.
    PurchasePlatform::getInstance().startPurchase(pack.googleKey);
    game.sleep(1);
    ASSERT_EQ(game.sandbox().requests(kVerify).size(), 1U);
    // Undoes on the server what the unanswered request did. Without this the balance would already
    // hold the gems, and the gain checked later could not be credited to the second request.
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        player.receipts.clear();
        player.user.money = before;
    });
    EXPECT_EQ(writablePlayer().user.money, before);

    // A new launch stands for quitting the game. The receipt has to survive it on the device,
    // since nothing is bought again afterwards.
    game.launchAndLogIn();
    game.sleep(3);
    const auto sent = game.sandbox().requests(kVerify);
    ASSERT_EQ(sent.size(), 2U);
    // The same signed data and signature show that the stored receipt itself was sent again, not a
    // new purchase.
    EXPECT_EQ(sent[1]["signedData"], sent[0]["signedData"]);
    EXPECT_EQ(sent[1]["signature"], sent[0]["signature"]);
    EXPECT_EQ(writablePlayer().user.money, before + pack.count);
    EXPECT_EQ(sandboxMoney(), before + pack.count);

    // Answered, it goes no more.
    game.launchAndLogIn();
    game.sleep(3);
    // The sandbox's list spans all launches, so it still holds two: an answered receipt is not
    // sent on a later start.
    EXPECT_EQ(game.sandbox().requests(kVerify).size(), 2U);
    EXPECT_EQ(sandboxMoney(), before + pack.count);
}

TEST_F(GemsJourneyTest, APurchaseConfirmedByThePushRefreshesTheShop) {
    MoneyShopDialog& shop = openShop();
    // Cancelling in the store leaves the purchase without a result there, so the push that follows
    // is the only thing that can confirm it.
    game.shell().store().outcome = Outcome::Cancel;
    buyFirst(shop);
    game.sandbox().creditPurchase(writablePlayer().user.uid, shop.cards().front()->pack().googleKey);
    game.sleep(2);
    EXPECT_TRUE(writablePlayer().purchaseGoods.empty());
    EXPECT_FALSE(ViewController::getInstance().getDialog<MoneyShopDialog>()->cards().empty());
}

TEST_F(GemsJourneyTest, ARefusalForWantOfGemsOpensTheGoldDialogAndFromItTheShop) {
    // Only the next request fails. The shop's first load is refused and opens the gold dialog,
    // while the load after btn_buy gets through and brings the cards.
    game.sandbox().failNext("User.getPayInfo", 900001);
    game.tap("imageview_top/btn_purchase");
    game.wait("NoEnoughGoldDialog");
    game.sleep(1);
    game.tap("NoEnoughGoldDialog/btn_buy");
    game.waitGone("NoEnoughGoldDialog");
    auto* shops = ViewController::getInstance().getDialog<MoneyShopDialog>();
    ASSERT_NE(shops, nullptr);
    game.waitUntil("the cards",
                   [&] { return !ViewController::getInstance().getDialog<MoneyShopDialog>()->cards().empty(); });
}

}  // namespace

namespace {

// Built on the plain journey and not on the city one, because the test has to decide itself when
// the game is launched and logged in.
class PromotedPackJourneyTest : public JourneyTest {};

TEST_F(PromotedPackJourneyTest, TheOfferShowsOnceAfterALoginAndBuyingItClosesIt) {
    // A device that offered the rename and last showed the pack long ago.
    game.launchAndLogIn();
    // The settings are written after a first launch and read by the login that follows, which is
    // why the game is launched twice before the offer is expected.
    Settings::kRenameOffered.set(true);
    // The time 1 lies so far back that the six hours between two offers have long passed.
    Settings::kGoldOfferTime.set(1);
    game.launchAndLogIn();
    auto& offer = game.find<CityTopBarPromoteDialog>("CityTopBarPromoteDialog");
    game.sleep(1);
    const int before = writablePlayer().user.money;
    game.tap(*offer.find<engine::Widget>("btn_buy"));
    game.waitGone("CityTopBarPromoteDialog");
    EXPECT_GT(writablePlayer().user.money, before);

    // Within six hours another login brings no offer.
    game.launchAndLogIn();
    game.sleep(3);
    EXPECT_FALSE(game.isShown("CityTopBarPromoteDialog"));
}

}  // namespace

namespace {

// Two kinds of sale in one run: the first hero is paid through the store and its entry leaves the
// top bar, the legends are paid in gems and stay listed.
TEST_F(GemsJourneyTest, TheTopBarSellsTheHeroForMoneyOnceAndTheLegendsForGems) {
    game.tap("pnl_hero_scale_pnl/pnl_hero/SpineButton");
    game.wait("SaleSuperHeroDialog");
    game.sleep(1);
    game.tap("SaleSuperHeroDialog/img_back/btn_buy");
    game.waitGone("SaleSuperHeroDialog");
    EXPECT_TRUE(writablePlayer().heroSaleBought);
    game.sleep(2);
    EXPECT_FALSE(game.isShown("pnl_hero_scale_pnl/pnl_hero/SpineButton"));

    const int money = writablePlayer().user.money;
    hudJourney::tapLeftEntry(game, "pnl_hero_old_scale_pnl/pnl_hero_old/SpineButton");
    auto& list = game.find<OneYearSaleHeroDialog>("OneYearSaleHeroDialog");
    game.waitUntil("the medals", [&] { return !list.medals().empty(); });
    game.sleep(1);
    // Id and price are copied before the purchase, since the list may be filled anew by it and the
    // medals are then other ones.
    const int heroId = list.medals().front()->getHero().id;
    const int price = list.medals().front()->getHero().discountPrice;
    game.tap(*list.medals().front());
    game.wait("OneYearHeroDetailDialog");
    game.sleep(1);
    game.tap("OneYearHeroDetailDialog/img_back/btn_buy");
    game.waitGone("OneYearHeroDetailDialog");
    game.sleep(1);
    EXPECT_EQ(writablePlayer().user.money, money - price);
    ASSERT_FALSE(list.medals().empty());
    // The bought hero keeps its place at the front and is only marked as bought, so the same
    // position can be compared.
    EXPECT_EQ(list.medals().front()->getHero().id, heroId);
    EXPECT_EQ(list.medals().front()->getHero().hasBuy, 1);
}

}  // namespace
