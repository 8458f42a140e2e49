/*
 * Sends an empty field, two refused codes, a good one and the same good one again through the
 * menu's dialog, judging each by the success toast and the sandbox's ticket count.
 */
#include <algorithm>

#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kUse = "ExchangeGiftCodeDialog/img_metal_border/btn_use";
constexpr auto kField = "ExchangeGiftCodeDialog/img_metal_border/code_pnl_back/panel_invite_code";

class GiftCodeJourneyTest : public CityJourneyTest {
protected:
    bool toasted(const std::string& text) { return std::ranges::count(journeys::toastTexts(), text) > 0; }
    int festivalTickets() {
        int tickets = 0;
        game.sandbox().withPlayer([&tickets](sandbox::Player& player) { tickets = player.goods[506]; });
        return tickets;
    }
    void send(std::string_view code) {
        game.fill(kField, code);
        game.tap(kUse);
        game.sleep(1);
    }
};

TEST_F(GiftCodeJourneyTest, AGiftCodeFromTheMenuIsTakenOnceAndAWrongOrExpiredOneIsRefused) {
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/exchange_gift_code_title/btn_item");
    game.wait(kUse);
    game.sleep(0.6);

    // Nothing has been typed yet. The toast is expected at once, without the second that send()
    // leaves for a reply.
    game.tap(kUse);
    EXPECT_TRUE(toasted(tr("exchange_gift_code_cannot_null_code")));

    // Read before the refused codes, so the exact gain of five further down also shows that
    // neither of them gave a ticket.
    const int tickets = festivalTickets();
    for (const char* refused : {"NOSUCHCODE", "HARVEST2020"}) {
        send(refused);
        EXPECT_FALSE(toasted(tr("exchange_gift_code_toast_success"))) << refused;
        EXPECT_TRUE(game.isShown(kUse)) << "the dialog stays open with the code: " << refused;
    }
    send("FESTIVAL");
    EXPECT_TRUE(toasted(tr("exchange_gift_code_toast_success")));
    EXPECT_EQ(festivalTickets(), tickets + 5);
    EXPECT_EQ(game.find<EditText>(kField + std::string("/edit_code")).getStringValue(), "FESTIVAL")
        << "the field keeps the code";

    // The second try must not raise the same success text, so the toast of the first has to be
    // gone before toasted() looks again.
    game.sleep(4);  // the toast fades
    send("FESTIVAL");
    EXPECT_FALSE(toasted(tr("exchange_gift_code_toast_success"))) << "a code is used once";
    EXPECT_EQ(festivalTickets(), tickets + 5);

    game.tap("ExchangeGiftCodeDialog/pnl_title/btn_back_Clone");
    game.waitGone(kUse);
}

}  // namespace
