/*
 * Shows the player's forging materials in a tabbed grid, combines several of one colour into one
 * of the next, and lists goods that supply more. A tapped cell opens the material's card, which
 * leads on to the combining dialog with the full set of materials. That dialog keeps its own
 * counts by colour, changes them after each success, and on exit fires StuffSynthesisClosed so
 * that the grid loads again. The shop dialog first collects goods, then asks for their offers, and
 * builds its rows only when those arrive. StuffPicture draws a material for all of these cells.
 */
#include "features/heroes/smith/Materials.h"

#include <algorithm>
#include <set>

#include "app/audio/AudioManager.h"
#include "app/events/Heroes.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/EquipmentSuit.h"
#include "data/EquipmentUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/heroes/smith/CellGrid.h"
#include "features/heroes/smith/SmithRules.h"
#include "protocol/Armor.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/Tweens.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;
namespace Goods = VTProtocol::Goods;
namespace Shop = VTProtocol::Shop;

namespace {

constexpr auto kTabOn = "KarthaneUI/blacksmith_ui/blacksmith_stuff_btn_tab_selected.png";
constexpr auto kTabOff = "KarthaneUI/blacksmith_ui/blacksmith_stuff_btn_tab_unselected.png";
constexpr const char* kTabButtons[] = {"pnl_tab/btn_normal", "pnl_tab/btn_special"};
constexpr const char* kColorCells[] = {"pnl_type_white", "pnl_type_green", "pnl_type_blue", "pnl_type_purple",
                                       "pnl_type_orange"};
constexpr auto kCombineSpine = "Animation/hecheng";
constexpr Vec2 kCombineSpineAt{359, 592};
constexpr float kCombineSeconds = 1.5f;
constexpr float kFinalSoundWait = 0.53333336f;
constexpr float kPulseUp = 0.13333334f;
constexpr float kPulseDown = 0.16666667f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseBright = 2.f;
// The lowest colour that can be made, since white has nothing below it to be combined from.
constexpr int kGreenStuff = 2;
constexpr int kOrange = 5;

void openShop(const std::vector<int>& ids) {
    openDialog<BuyArmorStuffDialog>(ids);
}

}  // namespace

// ---- A material's picture

void StuffPicture::prepareShow(const MemStuff& material) {
    material_ = material;
    // Shows the parts again in case the cell was emptied earlier; cells are reused.
    removeIcon(true);
    setImage("img_item", material.cfgId == equipment::kSpecialStuff
                             ? EquipmentUtil::getSpecialStuffImage()
                             : EquipmentUtil::getStuffImageByGroup(material.group));
    setImage("img_border", smallBorder() ? EquipmentUtil::getBorderSmallImageByColor(material.type)
                                         : EquipmentUtil::getBorderImageByColor(material.type));
    setText("lbl_count", StringUtil::formatIntWithComma(material.count));
}

// The argument is the visibility wanted, so true brings the parts back and false takes them away.
void StuffPicture::removeIcon(bool shown) {
    for (const char* part : {"img_item", "img_border", "lbl_count"}) setShown(part, shown);
}

// ---- A cell of the grid

void BlackSmithStuffItemPanel::bind() {
    setShown("img_upgrade", false);
}

void BlackSmithStuffItemPanel::prepareShow(const MemStuff& material) {
    StuffPicture::prepareShow(material);
    setTouchEnabled(true);
    setShown("img_upgrade", smithRules::canCombine(material));
}

// Goes further than the base version: the upgrade mark disappears too, and the empty cell no
// longer takes touches.
void BlackSmithStuffItemPanel::removeIcon() {
    StuffPicture::removeIcon(false);
    setShown("img_upgrade", false);
    setTouchEnabled(false);
}

// Whatever value is passed, the count and the upgrade mark are hidden as well. A later prepareShow
// brings the count back.
void BlackSmithStuffItemPanel::setItemTouchEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setShown("lbl_count", false);
    setShown("img_upgrade", false);
}

// ---- The materials tab

void BlackSmithStuffPanel::bind() {
    scroll_ = child<ScrollView>("pnl_item");
    for (int tab = Normal; tab <= Special; ++tab) {
        onTap(kTabButtons[tab], [this, tab] {
            // A tap on the open tab is ignored. Only a real change of tab asks for the jump to the
            // top, so a reload after combining keeps the scroll position.
            if (tab == tab_) return;
            jumpToTop_ = true;
            refreshItem(tab);
        });
    }
    // Combining changes what the player holds, so the grid is fetched anew when that dialog
    // closes.
    listen<LogicTriggerEvent::StuffSynthesisClosed>([this] { load(); });
    scheduleUpdate();
}

void BlackSmithStuffPanel::prepareShow(int) {
    tab_ = Normal;
    load();
}

// Replaces the whole list with the answer and draws the tab that is open when it arrives. The
// special material is left out here and so appears in neither tab.
void BlackSmithStuffPanel::load() {
    request(Armor::GetArmorStuffListRequest{}, [this](const Armor::GetArmorStuffListResponse& reply) {
        materials_.clear();
        std::ranges::copy_if(reply.stuffList, std::back_inserter(materials_),
                             [](const MemStuff& material) { return material.cfgId != equipment::kSpecialStuff; });
        refreshItem(tab_);
    });
}

std::vector<MemStuff> BlackSmithStuffPanel::ofTab(int tab) const {
    std::vector<MemStuff> shown;
    std::ranges::copy_if(materials_, std::back_inserter(shown),
                         [tab](const MemStuff& material) { return material.tab == tab; });
    return shown;
}

std::vector<Widget*> BlackSmithStuffPanel::cellWidgets() const {
    return {cells_.begin(), cells_.end()};
}

// Draws one tab from the materials already loaded, without a request. Cells beyond the tab's
// materials remain as empty frames.
void BlackSmithStuffPanel::refreshItem(int tab) {
    tab_ = tab;
    for (int each = Normal; each <= Special; ++each) {
        if (auto* button = find<Button>(kTabButtons[each])) button->loadTextureNormal(each == tab ? kTabOn : kTabOff);
    }
    // Reads the flag and clears it in one step, so a single change of tab causes a single jump.
    if (std::exchange(jumpToTop_, false)) scroll_->jumpToTop();
    const std::vector<MemStuff> shown = ofTab(tab);
    const int wanted = smithRules::stuffCellsFor(static_cast<int>(shown.size()));
    while (static_cast<int>(cells_.size()) > wanted) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
    while (static_cast<int>(cells_.size()) < wanted) {
        auto* cell = engine::create<BlackSmithStuffItemPanel>();
        if (!cell) break;
        scroll_->addChild(cell);
        // The cell is reused for other materials, so its content is read at the tap. The whole
        // list goes along because the combining dialog needs the counts of the other colours.
        cell->setTapListener([this, cell] {
            if (cell->stuff().cfgId > 0) openDialog<BlackSmithStuffDetailDialog>(cell->stuff(), materials_);
        });
        cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i < shown.size()) {
            cells_[i]->prepareShow(shown[i]);
        } else {
            // The base version is called on purpose: it overwrites the old material with an empty
            // one without switching touch on. removeIcon then hides what it drew.
            cells_[i]->StuffPicture::prepareShow({});
            cells_[i]->removeIcon();
        }
    }
    cellGrid::place(cellWidgets(), *scroll_, smithRules::kStuffColumns, smithRules::kStuffGridLeast);
    // Clears what cull carries from one update to the next, as the cells may have been added,
    // removed or moved.
    inView_ = {};
}

void BlackSmithStuffPanel::update(float) {
    cellGrid::cull(cells_, *scroll_, inView_);
}

// ---- A material's card

BlackSmithStuffDetailDialog::BlackSmithStuffDetailDialog()
    : BaseDialog(DialogType::BlackSmithStuffDetailDialog, "KarthaneUI/blacksmith_stuff_detail_dialog.json",
                 DialogMotion::popUp()) {}

void BlackSmithStuffDetailDialog::bind() {
    cell_ = require<BlackSmithStuffItemPanel>();
    child("pnl_item")->addChild(cell_);
    closeOn("btn_close");
    // The full list is handed on along with the target, since the combining dialog counts the
    // group's colours from it.
    onTap("btn_combine", [this] {
        openDialog<BlackSmithSynthStuffDialog>(smithRules::combineTarget(material_), all_);
        hideDialog();
    });
}

void BlackSmithStuffDetailDialog::prepareShow(const MemStuff& material, const std::vector<MemStuff>& all) {
    material_ = material;
    all_ = all;
    setText("lbl_name", material.name);
    setText("lbl_description", material.description);
    setText("lbl_count", tr("goods_btn_have") + " " + StringUtil::formatIntWithComma(material.count));
    cell_->prepareShow(material);
    // Comes after prepareShow, which switches touch on; the cell on the card is only a picture.
    cell_->setTouchEnabled(false);
}

// ---- Combining

void BlackSmithSynthItemPanel::setCountNumber(int count) {
    setText("lbl_count", StringUtil::formatIntWithComma(count));
}

void BlackSmithSynthSmallItemPanel::setCountNumber(int count) {
    setText("lbl_count", StringUtil::formatIntWithComma(count));
}

// Sound, swelling and flash all wait the same 0.53 seconds and so start together. The pulse is
// over after about 0.53 + 0.13 + 0.17 = 0.83 seconds, before refreshAfterSpine redraws the cell at
// 1.5.
void BlackSmithSynthItemPanel::showFinalAction() {
    scheduleOnce("final_sound", kFinalSoundWait, [](float) { playEffect("music/sign_success.ogg"); });
    for (const char* part : {"img_border", "img_item", "img_back"}) {
        if (Widget* piece = childByPath(part)) {
            piece->runAction(sequence(delay(kFinalSoundWait), scaleTo(kPulseUp, kPulseScale), scaleTo(kPulseDown, 1)));
        }
    }
    // The new material flashes as it swells.
    if (Widget* picture = childByPath("img_item")) {
        picture->runAction(sequence(delay(kFinalSoundWait), create<ChangeBrightnessAction>(kPulseUp, 1.f, kPulseBright),
                                    create<ChangeBrightnessAction>(kPulseDown, kPulseBright, 1.f)));
    }
}

BlackSmithSynthStuffDialog::BlackSmithSynthStuffDialog()
    : BaseDialog(DialogType::BlackSmithSynthStuffDialog, "KarthaneUI/blacksmith_synth_stuff_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void BlackSmithSynthStuffDialog::bind() {
    closeOn("img_title_back/btn_close");
    onTap("img_title_back/btn_get_stuff", [] { openShop({}); });
    onTap("btn_combine", [this] { combine(); });
    for (int colour = 1; colour <= kColors; ++colour) {
        auto* cell = require<BlackSmithSynthSmallItemPanel>();
        Widget* place = child(kColorCells[colour - 1]);
        place->addChild(cell);
        // Fits the cell to the height of its place: a cell 120 high in a place of 60 is drawn at
        // 0.5.
        cell->setScale(place->size().height / cell->size().height);
        cell->setTouchEnabled(false);
        colorCells_.push_back(cell);
        // White gets no listener, because it cannot be the result of combining.
        if (colour >= kGreenStuff) onTap(kColorCells[colour - 1], [this, colour] { chooseColor(colour); });
    }
    result_ = require<BlackSmithSynthItemPanel>();
    child("pnl_final")->addChild(result_);
    for (int slot = 1; slot <= smithRules::kCombineSources; ++slot) {
        auto* source = require<BlackSmithSynthItemPanel>();
        Widget* place = child("pnl_sub_" + std::to_string(slot));
        place->addChild(source);
        source->setScale(place->size().height / source->size().height);
        source->setTouchEnabled(false);
        sourceCells_.push_back(source);
        // The id is worked out at the tap, so it follows the colour chosen by then. Within a group
        // the ids run with the colours, and one less is the material needed as a source.
        onTap("btn_sub_" + std::to_string(slot), [this] { openShop({target_.cfgId - 1}); });
    }
    animation_ = require<SkeletonNode>(std::string(kCombineSpine) + ".json", std::string(kCombineSpine) + ".atlas");
    animation_->setPosition(kCombineSpineAt);
    animation_->setAnimation(0, "animation", true);
    addChild(animation_, 10);
    setAllItemTouch(true);
}

void BlackSmithSynthStuffDialog::onExit() {
    // Makes the materials tab load again, since the counts changed in this dialog are only its own
    // copy.
    trigger<LogicTriggerEvent::StuffSynthesisClosed>();
    BaseDialog::onExit();
}

void BlackSmithSynthStuffDialog::prepareShow(const MemStuff& target, const std::vector<MemStuff>& materials) {
    target_ = target;
    // A colour the server never sends is taken for the nearest that there is.
    target_.type = std::clamp(target.type, 1, kColors);
    materials_ = materials;
    counts_ = smithRules::colorCounts(materials, target.group);
    // Until this answer arrives, chooseColor and buyStuffRefresh have no ids to work with; the
    // cells drawn below use ids derived by inColor instead.
    request(Armor::getStuffUpgradeInfoRequest{.stuffId = target.cfgId},
            [this](const Armor::getStuffUpgradeInfoResponse& reply) { colorIds_ = reply.groupList; });
    setEveryColorItem();
    setCenterItemColor();
}

// Steps from the target's id by the difference in colour: id 1003 of colour 3 gives 1001 for
// colour 1. The sum is done in double so that an extreme id cannot overflow an int. Name and count
// are still the target's, so callers set the count themselves.
MemStuff BlackSmithSynthStuffDialog::inColor(int colour) const {
    MemStuff material = target_;
    material.type = colour;
    material.cfgId = saturatedInt(static_cast<double>(target_.cfgId) - (target_.type - colour));
    return material;
}

void BlackSmithSynthStuffDialog::setEveryColorItem() {
    for (int colour = 1; colour <= kColors; ++colour) {
        BlackSmithSynthSmallItemPanel* cell = colorCells_[colour - 1];
        MemStuff shown = inColor(colour);
        shown.count = counts_[colour - 1];
        cell->prepareShow(shown);
        cell->setSelect(colour >= kGreenStuff && colour == target_.type);
    }
}

// Shows one piece of the target as the result and fills the source slots with what the player has
// of the colour below.
void BlackSmithSynthStuffDialog::setCenterItemColor() {
    MemStuff result = target_;
    result.count = 1;
    result_->prepareShow(result);
    const int below = target_.type - 1;
    // Capped at the number of slots. For a blue target with two greens, the first two slots are
    // filled and the others offer the shop. A white target has no colour below and fills none.
    sources_ = below >= 1 ? std::min(counts_[below - 1], smithRules::kCombineSources) : 0;
    MemStuff source = inColor(std::max(below, 1));
    source.count = 1;
    for (int slot = 0; slot < smithRules::kCombineSources; ++slot) {
        const bool filled = slot < sources_;
        sourceCells_[slot]->prepareShow(source);
        // The picture and the shop button exclude each other: a filled slot shows its material, an
        // empty one only the button.
        sourceCells_[slot]->removeIcon(filled);
        setUsable("btn_sub_" + std::to_string(slot + 1), !filled);
        setShown("btn_sub_" + std::to_string(slot + 1), !filled);
    }
}

void BlackSmithSynthStuffDialog::chooseColor(int colour) {
    // The ids of the group's colours come with the first answer; a list that lacks one is not trusted.
    if (colour < kGreenStuff || colour > kOrange || static_cast<int>(colorIds_.size()) < kColors) return;
    target_.type = colour;
    // The id comes from the answer and not from arithmetic, because it is what combine sends.
    target_.cfgId = colorIds_[colour - 1];
    setEveryColorItem();
    setCenterItemColor();
}

// The blocker stays up from the tap to the end of the animation, so a second request cannot start
// and the colour cannot change in between. On success refreshAfterSpine lifts it.
void BlackSmithSynthStuffDialog::combine() {
    setAllItemTouch(false);
    // A refusal or a time-out lifts the blocker as well as the answer does.
    request(Armor::synthStuffRequest{.stuffId = target_.cfgId},
            [this] {
                animation_->setAnimation(0, "animation2", false);
                result_->showFinalAction();
                scheduleOnce("combined", kCombineSeconds, [this](float) { refreshAfterSpine(); });
            },
            {.onFailure = [this] { setAllItemTouch(true); }});
}

// Books the result locally instead of asking the server again. Making blue adds one to index 2 and
// takes kCombineSources from index 1, never going below zero.
void BlackSmithSynthStuffDialog::refreshAfterSpine() {
    const int made = target_.type;
    counts_[made - 1] = saturatedSum(counts_[made - 1], 1);
    if (made > 1) counts_[made - 2] = std::max(0, saturatedSum(counts_[made - 2], -smithRules::kCombineSources));
    setEveryColorItem();
    setCenterItemColor();
    animation_->setAnimation(0, "animation", true);
    showToast(ToastType::Success, tr("toast_blacnsmith_synth_stuff_success"));
    setAllItemTouch(true);
}

// pnl_click is the blocker, so it is shown exactly when touches are not allowed.
void BlackSmithSynthStuffDialog::setAllItemTouch(bool enabled) {
    setShown("pnl_click", !enabled);
}

// Adds bought materials to the counts without a new request. The place of an id in colorIds_ is
// its colour less one; materials of other groups are not found there and are passed over, and a
// place past the fifth has no count.
void BlackSmithSynthStuffDialog::buyStuffRefresh(const std::vector<MemStuff>& gained) {
    for (const MemStuff& material : gained) {
        const auto found = std::ranges::find(colorIds_, material.cfgId);
        if (found == colorIds_.end() || found - colorIds_.begin() >= kColors) continue;
        int& count = counts_[found - colorIds_.begin()];
        count = saturatedSum(count, material.count);
    }
    setEveryColorItem();
    setCenterItemColor();
}

// ---- The shop of materials

void BuyArmorStuffItem::prepareShow(const MemGood& goods, const MemShopInfo* offer) {
    // An offer for different goods is dropped, so a row cannot show the price of something else.
    const MemShopInfo* own = offer && offer->gid == goods.gid ? offer : nullptr;
    show(goods, smithRules::sellsStuffGoods(goods.gid) ? own : nullptr,
         {.use =
              [](const MemGood& good) {
                  // The amount to use starts at everything the player holds.
                  if (auto* dialog = openDialog<UseMultiGoodsDialog>(good)) dialog->setDefaultNumber(good.count);
              },
          .buy = [](const MemShopInfo& shopOffer) { openDialog<BuySpinDialog>(shopOffer, 1); }});
}

BuyArmorStuffDialog::BuyArmorStuffDialog()
    : BaseDialog(DialogType::BuyArmorStuffDialog, "KarthaneUI/blacksmith_buy_armor_stuff_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void BuyArmorStuffDialog::bind() {
    list_ = require<ListView>();
    Widget* area = child("panel_listview_goods");
    list_->setContentSize(area->size());
    list_->setDirection(ScrollDirection::Vertical);
    area->addChild(list_);
    closeOn("btn_close");
    // Only the matching entry is replaced, so a row whose goods are used up stays in its place
    // until the next offers arrive.
    listen<LogicTriggerEvent::GoodsUsed>([this](const MemGood* used) {
        if (!used) return;
        for (MemGood& goods : shown_) {
            if (goods.gid == used->gid) goods = *used;
        }
        refreshRows();
    });
    const auto showGold = [this] {
        setText("imageview_detail/imageview_money_count_bg/text_gold_count",
                StringUtil::formatIntWithComma(playerStore().user.money));
    };
    // Called once by hand, because the event only reports later changes.
    showGold();
    listen<LogicTriggerEvent::MoneyChanged>(showGold);
}

void BuyArmorStuffDialog::prepareShow(const std::vector<int>& materialIds) {
    request(Goods::getArmorStuffGoodsRequest{.stuffIds = materialIds},
            [this](const Goods::getArmorStuffGoodsResponse& reply) { onGoods(reply.goodsList); });
}

void BuyArmorStuffDialog::prepareShow(ByGroup materials) {
    request(Goods::GetArmorStuffGoodsByGroupRequest{.group = materials.group},
            [this](const Goods::GetArmorStuffGoodsByGroupRespons& reply) { onGoods(reply.goodsList); });
}

// Gathers the goods worth listing and asks for the offers of those that can be sold. The set makes
// sure each gid is asked for once.
void BuyArmorStuffDialog::onGoods(const std::vector<MemGood>& goods) {
    std::set<int> sold;
    for (const MemGood& each : goods) {
        if (!smithRules::listsStuffGoods(each.gid, each.count)) continue;
        collected_.push_back(each);
        if (smithRules::sellsStuffGoods(each.gid)) sold.insert(each.gid);
    }
    refreshRows();
    if (sold.empty()) return;
    request(Shop::GetShopInfoByGidsRequest{.gids = sold},
            [this](const Shop::GetShopInfoByGidsResponse& reply) { onOffers(reply.goodsList); });
}

void BuyArmorStuffDialog::onOffers(const std::vector<MemShopInfo>& offers) {
    // Has to be filled before the goods are sorted out below, as offerOf searches it.
    offers_.clear();
    std::ranges::copy_if(offers, std::back_inserter(offers_),
                         [](const MemShopInfo& offer) { return offer.gid >= 50000 && offer.gid <= 59999; });
    shown_.clear();
    // Goods stay if the player has some or can buy them; the rest would give a row with nothing to
    // do.
    std::ranges::copy_if(collected_, std::back_inserter(shown_),
                         [this](const MemGood& goods) { return goods.count > 0 || offerOf(goods.gid); });
    list_->removeAllItems();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (auto* row = engine::create<BuyArmorStuffItem>()) list_->pushBackItem(row);
    }
    refreshRows();
}

// Points into offers_, so the result holds only until the next onOffers clears that list.
const MemShopInfo* BuyArmorStuffDialog::offerOf(int gid) const {
    const auto found = std::ranges::find(offers_, gid, &MemShopInfo::gid);
    return found == offers_.end() ? nullptr : &*found;
}

// Rows and goods are matched by position alone, which is why onOffers adds the rows in the order
// of shown_. The shorter of the two sets the limit.
void BuyArmorStuffDialog::refreshRows() {
    const std::vector<Widget*> rows = list_->items();
    for (std::size_t i = 0; i < rows.size() && i < shown_.size(); ++i) {
        if (auto* row = dynamic_cast<BuyArmorStuffItem*>(rows[i])) row->prepareShow(shown_[i], offerOf(shown_[i].gid));
    }
    list_->refreshView();
}
