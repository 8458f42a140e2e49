/*
 * Lets the player pick a number of vacation passes and start the vacation, buying first what is
 * missing. prepareShow keeps a copy of the item and asks the shop for its offer; that reply, and
 * each finished edit of the number, lead to refreshCountView, where profile::vacationView decides
 * on the buttons and the cost. buy goes on to start once its reply is in.
 */
#include "features/player/profile/VacationDialog.h"

#include "data/GoodsIds.h"
#include "engine/base/Color.h"
#include "engine/widgets/Label.h"
#include "features/player/profile/ProfileRules.h"
#include "protocol/Shop.h"
#include "protocol/User.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr auto kBuy = "img_back/btn_buy";
constexpr auto kUse = "img_back/btn_use";
constexpr auto kOwned = "img_back/lbl_have_count";
constexpr int kCountDigits = 2;
constexpr float kCountFontSize = 22;
constexpr Color3 kShort{255, 0, 0};
constexpr int kBuyWithMoney = 1;

}  // namespace

UseVacationDialog::UseVacationDialog()
    : SlideDialog(DialogType::UseVacationDialog, "KarthaneUI/game_main_ui_info_dlg_use_vacation_dialog.json") {}

void UseVacationDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    closeOn("img_back/img_close_back/btn_close");
    for (const char* path : {"img_back/btn_buy/img_cost/lbl_cost", "img_back/lbl_use_count", kOwned})
        child<Label>(path);
    child<Label>("img_back/lbl_worning")->setMarkupEnabled(true);
    count_ = require<EditText>();
    count_->setParentRect(child("img_back/img_input_back/pnl_input"));
    count_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kCountDigits,
                    EditTextFilterType::Digits, EditTextIMEOption::Done);
    count_->setFontSize(kCountFontSize);
    count_->setFontColor(kBlack);
    count_->setText("1");
    count_->addTextChangedEvent([this](EditTextEventType event) {
        // Waits for the end of editing, so a half-typed number is not corrected while the player
        // is still typing.
        if (event == EditTextEventType::Ended) onTyped();
    });
    onTap(kBuy, [this] { buy(); });
    onTap(kUse, [this] { start(); });
}

void UseVacationDialog::prepareShow(const MemGood& item) {
    item_ = item;
    // An item without an id still needs one, since the shop is asked by gid and the reply is
    // checked against it.
    if (item_.gid == 0) item_.gid = GoodsIds::kVacation;
    passes_ = profile::kFewestVacationPasses;
    // Neither buying nor using is offered before the shop has told its offer for the passes.
    setShown(kBuy, false);
    setShown(kUse, false);
    request(Shop::GetShopInfoByGidsRequest{.gids = {item_.gid}}, [this](const Shop::GetShopInfoByGidsResponse& reply) {
        // Without a matching offer this returns before the refresh that could show the buttons.
        if (reply.goodsList.empty() || reply.goodsList.front().gid != item_.gid) return;
        offer_ = reply.goodsList.front();
        refreshCountView();
    });
}

void UseVacationDialog::onTyped() {
    passes_ = profile::vacationPasses(count_->getStringValue());
    // Writing the number back shows the player the count in force, whatever was typed.
    count_->setText(std::to_string(passes_));
    refreshCountView();
}

void UseVacationDialog::refreshCountView() {
    // Editing can end before the shop has answered; the price is then passed as absent.
    const auto price = offer_ ? std::optional(offer_->oriPrice) : std::nullopt;
    const profile::VacationView view = profile::vacationView(item_.count, passes_, price);
    setShown(kUse, view.use);
    setShown(kBuy, view.buy);
    setTextColor(kOwned, view.use ? kBlack : kShort);
    if (view.buy) setText("img_back/btn_buy/img_cost/lbl_cost", StringUtil::formatIntWithComma(view.cost));
    setText(kOwned, tr("user_info_ui_vacation_dialog_have_des", StringUtil::formatIntWithComma(item_.count)));
    setText("img_back/lbl_use_count", tr("user_info_ui_vacation_dialog_use_des", passes_));
}

void UseVacationDialog::buy() {
    // Leaves at least one pass to buy: with 2 owned and 5 wanted the request asks for 3, and with
    // 5 owned nothing is sent.
    if (!offer_ || item_.count >= passes_) return;
    request(Shop::BuyGoodsRequest{.id = offer_->id, .count = passes_ - item_.count, .buyType = kBuyWithMoney},
            [this](const Shop::BuyGoodsResponse& reply) {
                // The count grows by what the reply says was bought, not by what was asked for.
                item_.count += reply.buyCount;
                start();
            },
            {.hold = &buying_});
}

// The reply takes the game back to the logon screen.
void UseVacationDialog::start() {
    sendRequest(User::StartVacationRequest{.vacationCount = passes_});
}
