/*
 * Drives two sales of heroes. The offer for money fills its dialog from a hero handed to
 * prepareShow, counts down each second and starts a platform purchase; buying_ ties a later
 * payment report to that purchase. The legends for gems come from a server request, whose reply is
 * stored, sorted and laid out as a grid of medals. A tap on a medal opens the detail dialog, which
 * sends the purchase request itself. The grid learns of a bought legend through
 * OldLegendHeroBought, marks its medal and asks for the list again.
 */
#include "features/shop/gems/HeroSales.h"

#include <algorithm>

#include "app/events/Shop.h"
#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "data/records/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ScrollView.h"
#include "handlers/asks/Player.h"
#include "platform/PurchasePlatform.h"
#include "protocol/Event.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr int kCentsPerUnit = 100;
constexpr int kMedalsPerRow = 4;
constexpr float kMedalWidth = 164;
constexpr float kMedalHeight = 190;
constexpr float kTalentStep = 105;
constexpr float kTalentShift = 55;
constexpr float kDetailTalentStep = 325;
/// Legends count down from this id; the index of a medal is this less the id.
constexpr int kLegendIdsBelow = 1'000'000;
/// The medal of a hero whose id is unknown.
constexpr int kUnknownLegendIndex = 9;

// Turns a descending id into a small image index: 999'997 gives 3. Id 0 would give a million, so
// it is caught first and gets the fixed index.
int legendIndex(std::int64_t heroId) {
    return heroId == 0 ? kUnknownLegendIndex : static_cast<int>(kLegendIdsBelow - heroId);
}

}  // namespace

// The index runs left to right, then down, and y is measured upwards to the medal's lower edge,
// hence the + 1 on the row. With a height of 380, index 5 is column 1 of row 1: x = 164, y = 380 -
// 2 * 190 = 0.
Vec2 medalPosition(int index, float innerHeight) {
    return {kMedalWidth * static_cast<float>(index % kMedalsPerRow),
            innerHeight - kMedalHeight * static_cast<float>(index / kMedalsPerRow + 1)};
}

// The extra row makes room for the medal still to come, which takes the place after the last hero.
// Three heroes and that medal fill one row (190); with four heroes it starts a second row (380),
// so the division must stay an integer one.
float medalsHeight(int heroes) {
    return static_cast<float>(heroes / kMedalsPerRow + 1) * kMedalHeight;
}

// Later talents stand lower, and the whole column shifts with the count. Two talents stand at 105
// and 0; a single one at 105 - 55 = 50; three at 160, 55 and -50.
float saleTalentY(int index, int count) {
    return kTalentStep - kTalentStep * static_cast<float>(index) - static_cast<float>(2 - count) * kTalentShift;
}

void HeroTalentRow::prepareShow(const MemHeroTalent& talent) {
    setImage("img_skill", RecruitUtil::getSkillIconById(talent.talentId));
    // The result is null for a talent that the tables do not hold, so both texts below test it
    // before use.
    const MemCfgTalentInfo* configured = ConfigManager::getInstance().getCfgHeroSkill(talent.talentId);
    // A talent that the tables lack keeps the effect that the server wrote for it.
    setText("lbl_name", configured ? configured->name : "");
    setText("lbl_description", configured ? configured->description : talent.effectDescription);
}

// ---- The hero for money

SaleSuperHeroDialog::SaleSuperHeroDialog()
    : BaseDialog(DialogType::SaleSuperHeroDialog,
                 playerStore().heroSaleId == kOwnLookHero ? "KarthaneUI/game_main_ui_sale_super_hero_999990_dialog.json"
                                                          : "KarthaneUI/game_main_ui_sale_super_hero_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void SaleSuperHeroDialog::bind() {
    for (const char* closer : {"btn_close", "pnl_close_top", "pnl_close_bottom"}) closeOn(closer);
    onTap("img_back/btn_buy", [this] { buy(); });
    for (const char* part : {"img_back/img_end_back/lbl_time", "img_back/pnl_skill", "img_back/lbl_detail"}) {
        child(part);
    }
    // The event carries no product, so buying_ decides whether it concerns this hero. onPayment
    // clears the flag, and a second report of the same purchase then does nothing.
    listen<ZKPurchaseSucceeded>([this] {
        if (buying_) onPayment(true);
    });
}

void SaleSuperHeroDialog::onEnter() {
    BaseDialog::onEnter();
    // This is a second way to hear of the payment, guarded by the same flag. A null result means
    // that the purchase was not confirmed.
    PurchasePlatform::getInstance().watchPayments(stageLifetime(), [this](const VTProtocol::PurchaseResult* result) {
        if (buying_) onPayment(result != nullptr);
    });
}

void SaleSuperHeroDialog::prepareShow(const MemSaleHero& hero) {
    hero_ = hero;
    const bool onSale = hero_.isSale == 1;
    // The button and the price text appear only while the hero is on sale; otherwise the
    // description takes their place.
    setShown("img_back/btn_buy", onSale);
    setShown("img_back/lbl_detail", onSale);
    // The constructor chooses between two layouts, so this label is touched only if the loaded one
    // has it.
    if (find<Widget>("Label_description")) setShown("Label_description", !onSale);

    Widget* talents = child("img_back/pnl_skill");
    const int count = static_cast<int>(hero_.talentList.size());
    for (int i = 0; i < count; ++i) {
        auto* row = require<SaleSuperHeroSkillItem>();
        row->prepareShow(hero_.talentList[static_cast<std::size_t>(i)]);
        row->setPosition({0, saleTalentY(i, count)});
        talents->addChild(row);
    }
    // The price is held in hundredths of the unit shown: 500 is written as 5.
    setText("img_back/lbl_detail", tr("sale_super_hero_buy_detail_rmb", hero_.price / kCentsPerUnit));
    schedule("second", 1, [this](float) { updatePerSecond(); });
    // Writes the time at once, so the label does not wait for the first tick of the timer.
    updatePerSecond();
}

void SaleSuperHeroDialog::updatePerSecond() {
    // Widened to 64 bits before the subtraction and held at zero: ten seconds past the end the
    // label still reads zero, not -10. The end of the offer changes nothing else in the dialog.
    const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{hero_.endtime} - serverSeconds());
    setText("img_back/img_end_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(left));
}

void SaleSuperHeroDialog::buy() {
    // Set before the platform is called, so that an answer arriving during the call is already
    // taken as this purchase's.
    buying_ = true;
    // What an earlier pack would have brought is not what this hero brings.
    asks::expectPurchase({});
    PurchasePlatform::getInstance().startPurchaseByShopInfo({.price = hero_.price,
                                                             .googleKey = hero_.googleKey,
                                                             .rewardsPackname = tr("buy_hero_card_name"),
                                                             .description = tr("buy_hero_card_des")});
}

// Ends the wait for either outcome. A purchase that was not confirmed leaves the dialog open, so
// the player can tap the button again; a confirmed one is noted and closes it.
void SaleSuperHeroDialog::onPayment(bool confirmed) {
    buying_ = false;
    if (!confirmed) return;
    asks::noteHeroSaleBought();
    hideDialog();
}

// ---- The old legends for gems

void OneYearHeroItem::bind() {
    // Both marks start hidden. The overload for the medal still to come does not touch them, so
    // there they stay hidden.
    setShown("img_got", false);
    setShown("img_got_back", false);
}

void OneYearHeroItem::prepareShow(const MemOneYearHero& hero, bool bought) {
    hero_ = hero;
    const int index = legendIndex(hero_.id);
    setImage("img_icon", RecruitUtil::getOneYearHeroIconByIndex(index));
    // The month's picture has a bought variant, so it must be chosen again whenever the bought
    // state changes.
    setImage("img_month", RecruitUtil::getOneYearHeroMonthByIndex(index, bought));
    setShown("img_got_back", bought);
    setShown("img_got", bought);
}

void OneYearHeroItem::prepareShow() {
    setImage("img_icon", "KarthaneUI/one_year_sale_hero_ui/one_year_hero_medal_soon.png");
    setImage("img_month", "KarthaneUI/one_year_sale_hero_ui/one_year_time_soon.png");
}

OneYearSaleHeroDialog::OneYearSaleHeroDialog()
    : BaseDialog(DialogType::OneYearSaleHeroDialog, "KarthaneUI/game_one_year_sale_hero_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void OneYearSaleHeroDialog::bind() {
    closeOn("img_back/btn_close");
    child("img_back/lbl_name");
    child<ScrollView>("img_back/panel_scroll_view");
    listen<LogicTriggerEvent::OldLegendHeroBought>([this](std::int64_t heroId) {
        // Marks the medal straight away from the id alone; the request that follows then replaces
        // all medals with what the server reports.
        refreshUIById(heroId);
        prepareShow();
    });
}

// Shows nothing itself: the medals are built when the reply arrives. Each reply replaces the
// stored heroes and the flag that openDetail later hands on as the discount.
void OneYearSaleHeroDialog::prepareShow() {
    request(VTProtocol::Event::GetOldLegendHeroRequest{},
            [this](const VTProtocol::Event::GetOldLegendHeroRespons& reply) {
                heroes_ = reply.heroList;
                firstBuyInTime_ = reply.firstBuyInTime;
                refresh();
            });
}

void OneYearSaleHeroDialog::refresh() {
    // Highest id first. As legendIndex falls when the id rises, the medals run in ascending index,
    // and a hero with id 0 comes last.
    std::ranges::sort(heroes_, std::greater{}, &MemOneYearHero::id);
    auto* scroll = find<ScrollView>("img_back/panel_scroll_view");
    // The old medals leave the scroll view before their pointers are dropped; otherwise they would
    // remain under the new ones with no way to reach them.
    for (OneYearHeroItem* medal : medals_) medal->removeFromParent();
    medals_.clear();
    if (soon_) soon_->removeFromParent();

    const int count = static_cast<int>(heroes_.size());
    // The rows are counted from the top of the medals' own height; a view taller than that holds them at its foot.
    const float height = medalsHeight(count);
    scroll->setInnerSize({scroll->innerSize().width, height});
    for (int k = 0; k < count; ++k) {
        auto* medal = require<OneYearHeroItem>();
        const MemOneYearHero& hero = heroes_[static_cast<std::size_t>(k)];
        medal->prepareShow(hero, hero.hasBuy != 0);
        medal->setPosition(medalPosition(k, height));
        medal->setTouchEnabled(true);
        // Hands over the medal rather than a copy of its hero, so a tap after refreshUIById opens
        // the detail with the bought state.
        medal->setTapListener([this, medal] { openDetail(*medal); });
        scroll->addChild(medal);
        medals_.push_back(medal);
    }
    auto* soon = require<OneYearHeroItem>();
    soon->prepareShow();
    // The index count is the first free place after the heroes, which medalsHeight has allowed
    // for. This medal gets no tap listener.
    soon->setPosition(medalPosition(count, height));
    scroll->addChild(soon);
    soon_ = soon;
    scroll->scrollToTop(0);
}

void OneYearSaleHeroDialog::refreshUIById(std::int64_t heroId) {
    for (OneYearHeroItem* medal : medals_) {
        if (medal->getHero().id != heroId) continue;
        // Works on a copy because getHero gives a const reference; prepareShow stores the changed
        // hero back in the medal. The list heroes_ stays as it was until the next reply.
        MemOneYearHero hero = medal->getHero();
        hero.hasBuy = 1;
        medal->prepareShow(hero, true);
    }
}

void OneYearSaleHeroDialog::openDetail(const OneYearHeroItem& medal) {
    // A hero without an id has no detail to open and could not be named in a purchase request.
    if (medal.getHero().id == 0) return;
    auto* detail = prepareDialog<OneYearHeroDetailDialog>(medal.getHero(), firstBuyInTime_);
    if (!detail) return;
    // The centre of the medal in world coordinates, so the detail dialog enters from the medal
    // that was tapped.
    detail->setEnterAnimateOriginPosition(medal.convertToWorldSpace({medal.size().width / 2, medal.size().height / 2}));
    ViewController::getInstance().showDialog(detail);
}

OneYearHeroDetailDialog::OneYearHeroDetailDialog()
    : BaseDialog(DialogType::OneYearHeroDetailDialog, "KarthaneUI/game_one_year_sale_hero_hero_detail_dialog.json",
                 DialogMotion::popUp()) {}

void OneYearHeroDetailDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_buy", [this] { buy(); });
    // Neither button shows until refresh knows whether the hero is bought. The second one is a
    // mere mark, so it takes no touches.
    setShown("img_back/btn_buy", false);
    setShown("img_back/btn_cannot_buy", false);
    child("img_back/btn_cannot_buy")->setTouchEnabled(false);
}

void OneYearHeroDetailDialog::prepareShow(const MemOneYearHero& hero, bool discount) {
    hero_ = hero;
    discount_ = discount;
    refresh();
}

// Call it once per dialog: the medal and the talent panels are added to their holders, and earlier
// ones are not removed.
void OneYearHeroDetailDialog::refresh() {
    const bool bought = hero_.hasBuy != 0;
    setShown("img_back/btn_cannot_buy", bought);
    setShown("img_back/btn_buy", !bought);
    setText("img_back/lbl_description", tr(bought ? "sale_one_year_hero_has_buy" : "buy_hero_detail_not_captured"));
    auto* medal = require<OneYearHeroItem>();
    medal->prepareShow(hero_, bought);
    child("img_back/pnl_hero")->addChild(medal);
    setText("img_back/lbl_name", hero_.name);
    const std::pair<const char*, int> attributes[] = {{"img_back/pnl_attri/lbl_level", hero_.level},
                                                      {"img_back/pnl_attri/lbl_affair", hero_.affairsBase},
                                                      {"img_back/pnl_attri/lbl_bravery", hero_.braveryBase},
                                                      {"img_back/pnl_attri/lbl_wisdom", hero_.wisdomBase},
                                                      {"img_back/pnl_attri/lbl_leadership", hero_.commandBase}};
    for (const auto& [path, value] : attributes) setText(path, std::to_string(value));
    // Both prices come with the hero; the flag from the list's reply picks the one shown.
    setText("img_back/btn_buy/imageview_cost/lbl_cost", std::to_string(discount_ ? hero_.discountPrice : hero_.price));
    Widget* talents = child("img_back/pnl_skill");
    for (std::size_t i = 0; i < hero_.talentList.size(); ++i) {
        auto* panel = require<OneYearHeroSkillPanel>();
        panel->prepareShow(hero_.talentList[i]);
        // Talents stand side by side here, not in a column: the third one is at x = 650.
        panel->setPosition({kDetailTalentStep * static_cast<float>(i), 0});
        talents->addChild(panel);
    }
}

// The toast and the closing wait for the server's reply, so until then the dialog stays open. The
// medal list is not updated from here; it listens for its own event.
void OneYearHeroDetailDialog::buy() {
    request(VTProtocol::Event::BuyOldLegendHeroRequest{.heroId = hero_.id, .cityId = cityStore().getCurrentCityId()},
            [this](const VTProtocol::Event::BuyOldLegendHeroRespons&) {
                showToast(ToastType::Success, tr("toast_message_hero_recruit_success", hero_.name));
                hideDialog();
            },
            {.hold = &buying_});
}
