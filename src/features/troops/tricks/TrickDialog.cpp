/*
 * Shows the stratagems that fit a city or a troop, lets the player pick the hero who orders one,
 * and sends the order. TrickDialog::prepareShow() starts separate requests for the stratagems, the
 * heroes and the paper offer; the grid waits until the stratagems and the offer have both
 * answered, in either order. Each TrickItem passes its tap back to the dialog, which joins it with
 * the current hero and target. TrickChooseHeroDialog returns its choice through setHero(). A
 * successful order closes the dialog, while a failed one reloads the paper count.
 */
#include "features/troops/tricks/TrickDialog.h"

#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/troops/overview/TroopDetailDialog.h"
#include "protocol/Buffer.h"
#include "protocol/Office.h"
#include "protocol/Shop.h"
#include "protocol/Trick.h"
#include "routes/CityAdmin.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Troops.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/faces/TrickFace.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace trickRules;
namespace Office = VTProtocol::Office;
namespace Shop = VTProtocol::Shop;
namespace Trick = VTProtocol::Trick;

namespace {

constexpr float kTitleY = 962;
constexpr float kBackHeight = 1060;
constexpr auto kBlackBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr auto kSeparator = "KarthaneUI/union_ui/union_ui_info_back_top.png";
constexpr Size kSeparatorSize{720, 10};
constexpr float kSeparatorX = 360;
constexpr float kSeparatorBelowRow = 5;

/// Stratagems up to this id act on cities; the later ones on troops.
constexpr int kLastCityTrick = 9;
/// The stratagem that ends a peace, which is asked about while the player is protected.
constexpr int kPeaceBreaker = 9;

constexpr Color3 kBoostedOnDark{54, 255, 0};
constexpr Color3 kBoostedOnLight{0, 129, 6};

// Only a strict gain is coloured: 80 raised to 100 takes the boosted colour, while 80 left at 80
// takes the plain one. A missing label is skipped, so a layout may leave an attribute out.
void showAttribute(Label* label, const Attribute& attribute, Color3 boosted, Color3 plain) {
    if (!label) return;
    label->setText(StringUtil::intToString(attribute.boosted));
    label->setColor(attribute.boosted > attribute.base ? boosted : plain);
}

/// The labels of a hero's name, level and four attributes, under `prefix`.
void showHero(GameWidget& widget, const std::string& prefix, const MemHero& hero, Color3 boosted, Color3 plain) {
    // The prefix is joined to the label names as it is, so it must end in a slash:
    // "pnl_hero_attri/" gives "pnl_hero_attri/lbl_wisdom".
    widget.setText(prefix + "lbl_hero_name", hero.name);
    widget.setText(prefix + "lbl_hero_level", tr("hotel_hero_txt_level") + StringUtil::intToString(hero.level));
    const std::pair<const char*, Attribute> attributes[] = {{"lbl_brave", bravery(hero)},
                                                            {"lbl_affair", affairs(hero)},
                                                            {"lbl_wisdom", wisdom(hero)},
                                                            {"lbl_command", command(hero)}};
    for (const auto& [name, attribute] : attributes)
        showAttribute(widget.find<Label>(prefix + name), attribute, boosted, plain);
}

/// The bar with the title and the way back, over the dark ground of the two dialogs.
void addTitleAndBack(BaseDialog& dialog, const char* title) {
    auto* bar = engine::create<GeneralTitleBar>();
    if (!bar) return;
    bar->setText(tr(title));
    bar->setPositionY(kTitleY);
    bar->getButtonBack()->setTapListener([&dialog] { dialog.hideDialog(); });
    dialog.addChild(bar);
    dialog.addChild(CommonDialogBack::createWithImgAndHeight(kBlackBack, kBackHeight), -1);
}

}  // namespace

// One stratagem.

void TrickItem::bind() {
    child("lbl_name");
    child("img_back/lbl_count");
    Widget* place = child("img_back/pnl_icon");
    face_ = require<TrickFace>();
    face_->setContentSize(place->size());
    place->addChild(face_);
    onTap("img_back/btn_use", [this] { tapUse(); });
    setTouchEnabled(true);
    setTapListener([this] { showDetail(); });
}

void TrickItem::prepareShow(int paper, const MemTrickInfo& trick, int troopId, TrickDialog& dialog) {
    dialog_ = &dialog;
    paper_ = paper;
    trick_ = trick;
    troopId_ = troopId;
    setText("lbl_name", trick.name);
    setText("img_back/lbl_count", "x" + StringUtil::intToString(trick.cost));
    face_->refresh(trick.id);
    // The cost is not compared with the paper here. A refused order comes back to the error
    // handler of TrickDialog::useTrick(), which fetches the count again.
    setUsable("img_back/btn_use", true);
}

// The warning comes up only for stratagem 9 while the player is under a shield, and the order then
// waits for onConfirm. Every other tap orders at once.
void TrickItem::tapUse() {
    if (trick_.id == kPeaceBreaker && underShield(playerStore().user.state)) {
        showWarning(*this, {.title = tr("start_troop_under_protect_good_title"),
                            .content = tr("declarewar_under_protect_good_content"),
                            .plainText = true,
                            .onConfirm = [this] { doUseTrick(); }});
        return;
    }
    doUseTrick();
}

void TrickItem::doUseTrick() {
    if (TrickDialog* dialog = dialog_.get()) dialog->useTrick(trick_.id);
}

// Stratagem 9 is still looked up as a city effect, 10 and above on the troop. For a city the id
// doubles as the buffer type in the request.
void TrickItem::showDetail() {
    if (trick_.id > kLastCityTrick) {
        showTroopTrick();
        return;
    }
    const int cityId = cityStore().getCurrentCityId();
    // The callback holds its own copy of the stratagem, because refresh() may have removed this
    // item from the grid before the reply comes.
    request(VTProtocol::Buffer::GetCityBufferByTypeRequest{.cityId = cityId, .bufferType = trick_.id},
            [trick = trick_](const VTProtocol::Buffer::GetCityBufferByTypeResponse& reply) {
                // An end time of 0 is taken as no such effect on the city, so the general
                // description is shown in place of the running one.
                if (reply.cityBuffer.endtime != 0) {
                    routes::showCityTrickDetail(reply.cityBuffer);
                } else {
                    routes::showCityTrickDetail(trick);
                }
            });
}

void TrickItem::showTroopTrick() {
    // The stratagem already running on the troop shows its time; any other shows what it would do.
    auto* detail = engine::create<TroopTrickDetailDialog>();
    if (!detail) return;
    // Points into the trick list of the stored troop, so it is used up within this method and not
    // kept. Should an id occur twice in the list, the last entry wins.
    const MemTroopTrick* running = nullptr;
    if (const MemReportTroop* troop = queueStore().getTroopQueue(troopId_)) {
        for (const MemTroopTrick& trick : troop->trickList) {
            if (trick.trickId == trick_.id) running = &trick;
        }
    }
    // The general description serves both when nothing is running and when prepareShow() turns the
    // running entry down. The null test has to stand first, as the second operand dereferences the
    // pointer.
    if (!running || !detail->prepareShow(*running)) detail->prepareShow(trick_);
    detail->setEnterAnimateOriginPosition(
        face_->convertToWorldSpace({face_->size().width / 2, face_->size().height / 2}));
    ViewController::getInstance().showDialog(detail);
}

// The dialog.

TrickDialog::TrickDialog()
    : BaseDialog(DialogType::TrickDialog, "KarthaneUI/game_main_ui_trick_dialog.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void TrickDialog::bind() {
    addTitleAndBack(*this, "trick_dialog_txt_title");

    child("pnl_hero_back/lbl_paper_count");
    setShown("pnl_hero_back/lbl_no_hero", false);
    setShown("pnl_hero_back/pnl_hero_attri", false);
    grid_ = child<ScrollView>("pnl_trick");
    Widget* icon = child("pnl_hero_back/pnl_hero_icon");
    face_ = require<HeroFace>();
    face_->setFaceSize(icon->size());
    icon->addChild(face_);
    icon->setTouchEnabled(true);
    icon->setEnabled(false);
    onTap("pnl_hero_back/pnl_hero_icon", [this] { chooseHero(); });
    onTap("pnl_hero_back/btn_change_hero", [this] { chooseHero(); });
    onTap("pnl_hero_back/btn_add_paper", [this] { buyPaper(); });
    setUsable("pnl_hero_back/btn_change_hero", false);

    // Whatever goods the event names, only paper changes the count: with 5 sheets, buying 10 more
    // gives 15, and buying something else leaves 5.
    listen<LogicTriggerEvent::GoodsBought>([this](const MemGood& bought, int) {
        paper_ = paperAfterPurchase(paper_, bought);
        refresh();
    });
}

void TrickDialog::prepareShow(bool own, int targetCityId, int troopId, std::int64_t heroId) {
    target_ = {.own = own, .cityId = targetCityId, .troopId = troopId, .heroId = heroId};
    // Cleared before the requests go out, since onTricks() and onOffers() read the two flags to
    // tell which of them came second.
    offer_.reset();
    tricksArrived_ = false;
    offerArrived_ = false;
    requestTricks();
    request(Office::GetHeroListWithLargessResquest{.cityId = cityStore().getCurrentCityId()},
            [this](const Office::GetHeroListWithLargessRespons& reply) { onHeroes(reply.heroList); });
    // An error is handled as an empty offer list. Otherwise offerArrived_ would stay false and
    // onTricks() would go on waiting to build the grid.
    request(Shop::GetShopInfoByGidsRequest{.gids = {kPaperGoods}},
            [this](const Shop::GetShopInfoByGidsResponse& reply) { onOffers(reply.goodsList); },
            {.onError = [this](const VTProtocol::ErrorResponse&) { onOffers({}); }});
    // A prescribed hero is also fetched by id, because onHeroes() can only find him among the
    // eligible heroes of the current city.
    if (heroId > 0) {
        request(Office::GetHeroDetailRequest{.hid = static_cast<int>(heroId)},
                [this](const Office::GetHeroDetailResponse& reply) { setHero(reply.hero); });
        setUsable("pnl_hero_back/btn_change_hero", false);
    }
}

void TrickDialog::requestTricks() {
    request(Trick::GetTrickListRequest{},
            [this](const Trick::GetTrickListRespons& reply) { onTricks(reply.trickList, reply.trickPoint.count); });
}

// A reply asked for after a failed order only updates the number shown, so the grid keeps its
// items and its scroll position. Otherwise the grid is built here if the offer came first, or by
// onOffers() if it did not.
void TrickDialog::onTricks(const std::vector<MemTrickInfo>& tricks, int paper) {
    tricks_ = fittingTricks(tricks, target_);
    paper_ = paper;
    tricksArrived_ = true;
    if (onlyPaper_) {
        onlyPaper_ = false;
        showPaper();
    } else if (offerArrived_) {
        refresh();
    }
}

// With no eligible hero and none prescribed, the notice is shown and changing is off. A prescribed
// hero keeps the portrait locked and is shown from the list if he is in it. Otherwise the player
// may choose, starting with the first of eligible_, who has the highest wisdom.
void TrickDialog::onHeroes(const std::vector<MemHero>& heroes) {
    eligible_ = eligibleHeroes(heroes);
    if (eligible_.empty() && target_.heroId <= 0) {
        setShown("pnl_hero_back/lbl_no_hero", true);
        setUsable("pnl_hero_back/btn_change_hero", false);
        return;
    }
    setShown("pnl_hero_back/pnl_hero_attri", true);
    setShown("pnl_hero_back/pnl_hero_icon", true);
    if (target_.heroId > 0) {
        setUsable("pnl_hero_back/pnl_hero_icon", false);
        for (const MemHero& hero : eligible_) {
            if (hero.hid == target_.heroId) setHero(hero);
        }
        return;
    }
    setUsable("pnl_hero_back/pnl_hero_icon", true);
    setUsable("pnl_hero_back/btn_change_hero", true);
    if (!eligible_.empty()) setHero(eligible_.front());
}

void TrickDialog::onOffers(const std::vector<MemShopInfo>& offers) {
    // The grid waits for the shop's answer. Where paper is not sold the stratagems are still shown; only paper
    // cannot be bought.
    if (!offers.empty()) offer_ = offers.front();
    offerArrived_ = true;
    if (tricksArrived_) refresh();
}

// Called from the replies and from the hero list. For a prescribed hero both replies may call it,
// and the later one stands; useTrick() orders with whatever hero_ holds at the tap.
void TrickDialog::setHero(const MemHero& hero) {
    hero_ = hero;
    showHero(*this, "pnl_hero_back/pnl_hero_attri/", hero, kBoostedOnDark, Color3{255, 255, 255});
    face_->refresh(hero.face, hero.star);
}

void TrickDialog::refresh() {
    auto* grid = static_cast<ScrollView*>(grid_);
    Widget* inner = grid->innerContainer();
    // Old widgets leave the inner container before the pointers to them are cleared; otherwise a
    // refresh would lay the new grid over the old one.
    for (Widget* widget : items_) widget->removeFromParent();
    for (Widget* widget : separators_) widget->removeFromParent();
    items_.clear();
    separators_.clear();

    const int count = static_cast<int>(tricks_.size());
    // Seven stratagems fill three rows, 825 high; the first row then stands at y 550, as heights
    // are measured from the bottom.
    const float height = grid::height(count);
    grid->setInnerSize({grid->size().width, height});
    for (int i = 0; i < count; ++i) {
        auto* item = engine::create<TrickItem>();
        // Skipping leaves a gap, since positions follow i and not the number of items made.
        if (!item) continue;
        item->prepareShow(paper_, tricks_[i], target_.troopId, *this);
        item->setAnchorPoint({0, 0});
        item->setPosition(grid::itemPosition(i, height));
        inner->addChild(item);
        items_.push_back(item);
    }
    // One line goes between neighbouring rows and none under the last: three rows of 275 get lines
    // at y 545 and 270.
    for (int row = 0; row + 1 < grid::rows(count); ++row) {
        auto* line = engine::create<ImageView>(kSeparator);
        if (!line) continue;
        line->setSize(kSeparatorSize);
        line->setPosition({kSeparatorX, height - static_cast<float>(row + 1) * grid::kRowHeight - kSeparatorBelowRow});
        inner->addChild(line);
        separators_.push_back(line);
    }
    grid->scrollToTop(0);
    showPaper();
}

void TrickDialog::showPaper() {
    setText("pnl_hero_back/lbl_paper_count", StringUtil::formatIntWithComma(paper_));
}

void TrickDialog::useTrick(int trickId) {
    if (!hero_ || hero_->hid < 1) {
        showToast(ToastType::Fail, tr("toast_message_trick_choose_hero_first"));
        return;
    }
    request(Trick::UseTrickRequest{.hid = hero_->hid, .trickId = trickId, .trickTarget = target_.orderTarget()},
            [this](const Trick::UseTrickRespons&) { hideDialog(); },
            {.onError = [this](const VTProtocol::ErrorResponse&) {
                // Set before the request, so that onTricks() treats its reply as a paper update.
                onlyPaper_ = true;
                requestTricks();
            }});
}

void TrickDialog::chooseHero() {
    openChildDialog<TrickChooseHeroDialog>(this, eligible_, *this);
}

void TrickDialog::buyPaper() {
    // Paper is sold only through its offer; without one there is nothing to buy.
    if (!offer_ || offer_->id <= 0) return;
    openChildDialog<BuyMultiGoodsDialog>(this, *offer_);
}

// Choosing the hero.

void TrickChooseHeroItem::bind() {
    Widget* place = child("pnl_face");
    face_ = require<HeroFace>();
    face_->setFaceSize(place->size());
    place->addChild(face_);
    // The box only displays the choice: the row takes the tap and choose() ticks it.
    setUsable("checkbox_select", false);
    setTouchEnabled(true);
    setTapListener([this] { choose(); });
}

void TrickChooseHeroItem::prepareShow(const MemHero& hero, std::function<void(const MemHero&)> chosen) {
    hero_ = hero;
    chosen_ = std::move(chosen);
    showHero(*this, "pnl_hero_attri/", hero, kBoostedOnLight, Color3{0, 0, 0});
    face_->refresh(hero.face, hero.star);
}

void TrickChooseHeroItem::choose() {
    if (auto* box = find<CheckBox>("checkbox_select")) box->setSelected(true);
    if (chosen_) chosen_(hero_);
}

TrickChooseHeroDialog::TrickChooseHeroDialog()
    : BaseDialog(DialogType::TrickChooseHeroDialog, "KarthaneUI/game_main_ui_trick_dialog_choose_hero_dialog.json",
                 DialogMotion::slide(), {.needsMask = false}) {}

void TrickChooseHeroDialog::bind() {
    addTitleAndBack(*this, "trick_choose_hero_txt_title");
    child("list_hero");
}

void TrickChooseHeroDialog::prepareShow(const std::vector<MemHero>& heroes, TrickDialog& dialog) {
    dialog_ = &dialog;
    auto* list = find<DynamicVListView>("list_hero");
    if (!list) return;
    // The heroes are captured by value, so rows built later do not depend on the dialog's
    // eligible_, which onHeroes() may replace meanwhile.
    list->setRows<TrickChooseHeroItem>(heroes.size(), [this, heroes](TrickChooseHeroItem& row, int index) {
        row.prepareShow(heroes[index], [this](const MemHero& hero) {
            hideDialog();
            if (TrickDialog* trickDialog = dialog_.get()) trickDialog->setHero(hero);
        });
    });
}
