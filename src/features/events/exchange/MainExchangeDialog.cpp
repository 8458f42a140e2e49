/*
 * Shows the exchange dialog with its two pages: one describes the current collect event, the other
 * lists offers that turn collected materials into rewards. Each page sends its own request when
 * shown and builds its rows from the reply. On the exchange page the panel holds the offers and
 * the owned counts and hands copies to its rows; a row's button goes back to the panel, whose
 * reply brings new counts and redraws the rows. The dialog joins the pages to the tabs and lets
 * the collect page's button switch to the exchange page.
 */
#include "features/events/exchange/MainExchangeDialog.h"

#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/Event.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kExchangeBackHeight = 1084;
constexpr float kCollectBackHeight = 1060;
constexpr float kDescriptionRoom = 10;
// Index of the third tab, which has no page behind it and answers a tap with a toast.
constexpr int kLockedTab = 2;
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kEnough{54, 255, 0};
/// Equipment ids hold the part in their last digit and the group in their hundreds.
constexpr int kPartDigits = 10;
constexpr int kGroupDigits = 100;
// One path for each material slot, in slot order. bind reads this array up to
// exchange::kMaterialSlots, so raising that number needs more entries here, or it reads past the
// end.
constexpr const char* kHolders[] = {"imageview_thing_1/panel_goods", "imageview_thing_2/panel_goods",
                                    "imageview_thing_3/panel_goods", "imageview_thing_4/panel_goods"};

// The colour of the border comes from the armour's type, the picture from its configuration id:
// 1203 gives part 3 and group 12, and the tens digit is not used. The border is enabled here
// because the other kinds of reward switch it off.
void loadEquipment(ImageView& icon, ImageView& border, const MemUserArmorInfo& armour) {
    border.setEnabled(true);
    border.loadTexture(EquipmentUtil::getBorderSmallImageByColor(armour.type));
    icon.loadTexture(
        EquipmentUtil::getEquipmentImageByPartAndGroup(armour.cfgId % kPartDigits, armour.cfgId / kGroupDigits));
}

// World coordinates, since the introductions take their origin from widgets nested at different
// depths.
Vec2 centreOf(const Widget& widget) {
    return widget.convertToWorldSpace(widget.localBounds().center());
}

void showThingIntroduction(const MemThing& thing, int owned, Vec2 origin) {
    routes::showGoodsIntroduction({.name = thing.name,
                                   .description = thing.description,
                                   .ownedCount = owned,
                                   .iconId = thing.tid,
                                   .kind = GoodsIntroduction::kThing},
                                  origin);
}

}  // namespace

// ---- A material

ExchangeMaterialBaseItem::ExchangeMaterialBaseItem()
    : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_exchange_pnl_exchange_item_thing_item.json") {}

void ExchangeMaterialBaseItem::bind() {
    icon_ = child<ImageView>("imageview_icon");
    child<Label>("text_need_count");
    child<Label>("text_have_count");
    onTap("imageview_icon", [this] { onButtonClick(); });
}

void ExchangeMaterialBaseItem::show(int needed, int owned) {
    setText("text_need_count", StringUtil::formatIntWithComma(needed));
    setText("text_have_count", StringUtil::formatIntWithComma(owned));
    // Owning exactly the needed number counts as enough: 5 of 5 is green, 4 of 5 red.
    setTextColor("text_have_count", owned < needed ? kShort : kEnough);
}

void ExchangeMaterialThingItem::prepareShow(const MemThing& thing, int owned) {
    thing_ = thing;
    // From here the stored copy's count means what the player owns, which the introduction shows
    // on a tap. The needed number is therefore read from the argument below, not from the member.
    thing_.count = owned;
    GoodsUtil::loadThingIcon(icon_, thing.tid);
    show(thing.count, owned);
}

void ExchangeMaterialThingItem::onButtonClick() {
    showThingIntroduction(thing_, thing_.count, centreOf(*icon_));
}

void ExchangeMaterialGoodsItem::prepareShow(const MemGood& goods, int owned) {
    goods_ = goods;
    GoodsUtil::loadGoodsIcon(icon_, goods.gid, true);
    show(goods.count, owned);
}

// Passes only the id and the origin, so the stored goods need no name or description.
void ExchangeMaterialGoodsItem::onButtonClick() {
    routes::showGoodsIntroductionOf(goods_.gid, centreOf(*icon_));
}

// ---- An offer

ExchangeItemInfoPanel::ExchangeItemInfoPanel()
    : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_exchange_pnl_exchange_item.json") {}

void ExchangeItemInfoPanel::bind() {
    icon_ = child<ImageView>("imageview_reward_bg/imageview_icon");
    border_ = child<ImageView>("imageview_reward_bg/img_border");
    // Only equipment has a border, so it stays off until such a reward is shown.
    border_->setEnabled(false);
    child<Label>("imageview_title_bg/text_title");
    for (std::size_t i = 0; i < exchange::kMaterialSlots; ++i) holders_[i] = child(kHolders[i]);
    // The owner and the offer are read at the tap, so the button acts on what prepareShow stored
    // last. Before the first prepareShow there may be no owner to call.
    onTap("btn_exchange", [this] {
        if (owner_) owner_->exchange(offer_);
    });
    onTap("imageview_reward_bg/imageview_icon", [this] { showRewardDetail(); });
}

// Fills the row and can be called again for another offer. The offer and the counts are copied in
// before anything is drawn, because the reward, the slots and later taps work from the row's own
// members. Slots beyond the offer's materials are emptied, so nothing of an earlier offer stays
// behind.
void ExchangeItemInfoPanel::prepareShow(ExchangeItemsPanel* owner, const MemExchangeInfoItem& offer,
                                        const exchange::Counts& things, const exchange::Counts& goods) {
    owner_ = owner;
    offer_ = offer;
    things_ = things;
    goods_ = goods;
    showReward();
    setText("imageview_title_bg/text_title", offer_.name);
    const std::vector<exchange::Material> materials = exchange::materialsOf(offer_);
    for (std::size_t slot = 0; slot < exchange::kMaterialSlots; ++slot) {
        if (slot < materials.size()) {
            showMaterial(slot, materials[slot]);
        } else {
            emptySlot(slot);
        }
    }
}

void ExchangeItemInfoPanel::showReward() {
    // The server's number is cast without a check. A value that matches no case leaves the switch,
    // keeps the icon as it was and only turns the border off.
    switch (static_cast<exchange::TargetType>(offer_.targetType)) {
        case exchange::TargetType::Goods:
            border_->setEnabled(false);
            return GoodsUtil::loadGoodsIcon(icon_, offer_.targetId, true);
        case exchange::TargetType::Thing:
            border_->setEnabled(false);
            return GoodsUtil::loadThingIcon(icon_, offer_.targetId);
        case exchange::TargetType::Equipment: return loadEquipment(*icon_, *border_, offer_.armorInfo);
    }
    border_->setEnabled(false);
}

// Keeps the slot's widget when it already has the right kind and otherwise replaces it. The casts
// below rest on this: after the block the widget's kind equals the material's, so each cast meets
// its own class.
void ExchangeItemInfoPanel::showMaterial(std::size_t slot, const exchange::Material& material) {
    if (!slots_[slot] || slots_[slot]->kind() != material.kind) {
        emptySlot(slot);
        ExchangeMaterialBaseItem* item = nullptr;
        if (material.kind == exchange::Material::Kind::Thing) {
            item = create<ExchangeMaterialThingItem>();
        } else {
            item = create<ExchangeMaterialGoodsItem>();
        }
        // The slot was emptied above, so on failure it stays null and the next call tries again.
        if (!item) return;
        holders_[slot]->addChild(item);
        slots_[slot] = item;
    }
    if (material.kind == exchange::Material::Kind::Thing) {
        MemThing thing;
        thing.tid = material.id;
        thing.count = material.needed;
        // A Material carries only kind, id and number, so the offer's own entry is looked up again
        // for the name and description that a tap on the thing shows.
        for (const MemThing& need : offer_.needThingsList) {
            if (need.tid == material.id) thing = need;
        }
        static_cast<ExchangeMaterialThingItem*>(slots_[slot])->prepareShow(thing, getThingCount(material.id));
    } else {
        // The id and the number are enough for goods, as their introduction is opened by id.
        MemGood goods;
        goods.gid = material.id;
        goods.count = material.needed;
        static_cast<ExchangeMaterialGoodsItem*>(slots_[slot])->prepareShow(goods, getGoodCount(material.id));
    }
}

void ExchangeItemInfoPanel::emptySlot(std::size_t slot) {
    if (!slots_[slot]) return;
    slots_[slot]->removeFromParent();
    // Cleared along with the removal, so showMaterial makes a new widget instead of filling one
    // that has left the row.
    slots_[slot] = nullptr;
}

// Opens the introduction that fits the reward's kind. For a thing, the record is put together from
// the offer's target id and name, with the owned count beside it. A type that matches no case
// opens nothing.
void ExchangeItemInfoPanel::showRewardDetail() {
    const Vec2 origin = centreOf(*icon_);
    switch (static_cast<exchange::TargetType>(offer_.targetType)) {
        case exchange::TargetType::Goods: return routes::showGoodsIntroductionOf(offer_.targetId, origin);
        case exchange::TargetType::Thing: {
            MemThing thing;
            thing.tid = offer_.targetId;
            thing.name = offer_.name;
            return showThingIntroduction(thing, getThingCount(offer_.targetId), origin);
        }
        case exchange::TargetType::Equipment: return routes::showEquipmentDetail(offer_.armorInfo);
    }
}

// ---- The exchange tab

ExchangeItemsPanel::ExchangeItemsPanel() : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_exchange_pnl.json") {}

void ExchangeItemsPanel::bind() {
    addChild(
        CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", kExchangeBackHeight),
        -1);
    list_ = child<DynamicAnimateVListView>("panel_listview_items/list_offers");
    list_->getEmptyPanel()->setStyle(EmptyListViewPanelStyle::Light);
    list_->getEmptyPanel()->setContentOnly(tr("exchange_ui_txt_exchange_items_empty"));
}

void ExchangeItemsPanel::prepareShow() {
    // Off until the reply, so that the word for an empty list doesn't show while the offers are
    // still on their way.
    list_->setEmptyPanelEnabled(false);
    request(VTProtocol::Event::GetExchangeListRequest{},
            [this](const VTProtocol::Event::GetExchangeListResponse& reply) {
                list_->setEmptyPanelEnabled(true);
                // Stored before takeCounts, because that call rebuilds the rows from offers_.
                offers_ = reply.exchangeList;
                takeCounts(reply.userThingsList, reply.userGoodsList);
            });
}

// Names the offer to the server by target type and id. Only the counts are taken from the reply;
// the offers stay, and every row is redrawn, since a material spent on one offer may be needed by
// another.
void ExchangeItemsPanel::exchange(const MemExchangeInfoItem& offer) {
    request(VTProtocol::Event::DoExchangeRequest{.targetType = offer.targetType, .targetId = offer.targetId},
            [this](const VTProtocol::Event::DoExchangeResponse& reply) {
                takeCounts(reply.userThingsList, reply.userGoodsList);
            });
}

void ExchangeItemsPanel::takeCounts(const std::vector<MemUserThingCount>& things,
                                    const std::vector<MemUserGoodsCount>& goods) {
    // Both maps are replaced whole, so an id missing from the reply counts as 0 afterwards. They
    // must be set before the rows are refreshed.
    things_ = exchange::countsOf(things);
    goods_ = exchange::countsOf(goods);
    refreshRows();
}

void ExchangeItemsPanel::refreshRows() {
    list_->setRows<ExchangeItemInfoPanel>(offers_.size(), [this](ExchangeItemInfoPanel& row, int index) {
        // The index is used without a check, so offers_ must not shrink without a new call to
        // setRows.
        row.prepareShow(this, offers_[static_cast<std::size_t>(index)], things_, goods_);
    });
}

// ---- The collect tab's rows and cells

CollectInfoThingItemPanel::CollectInfoThingItemPanel()
    : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_collect_pnl_thing_item.json") {}

void CollectInfoThingItemPanel::prepareShow(int index, const MemThing& thing) {
    // Rows alternate between two backgrounds: index 0 takes the second picture, index 1 the first.
    setImage("imageview_bg", index % 2 == 1 ? "KarthaneUI/nobility_ui/nobility_ui_need_back_1.png"
                                            : "KarthaneUI/nobility_ui/nobility_ui_need_back_2.png");
    if (auto* icon = find<ImageView>("imageview_icon")) GoodsUtil::loadThingIcon(icon, thing.tid);
    setText("text_name", thing.name);
    setText("text_count", "X " + StringUtil::formatIntWithComma(thing.count));
}

CollectInfoRewardItemPanel::CollectInfoRewardItemPanel()
    : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_collect_pnl_reward_item.json") {}

void CollectInfoRewardItemPanel::bind() {
    icon_ = child<ImageView>("imageview_icon");
    border_ = child<ImageView>("img_border");
    // A cell starts out blank, with icon and border off and no touch, and stays so until a
    // prepareShow. showRewards uses such blank cells to fill up the list.
    icon_->setEnabled(false);
    border_->setEnabled(false);
    onTap("imageview_icon", [this] { showDetail(); });
    icon_->setTouchEnabled(false);
}

void CollectInfoRewardItemPanel::prepareShow(const MemGood& goods) {
    goods_ = goods;
    // Each prepareShow clears the other kind's record, so a cell holds either goods or equipment.
    armour_ = {};
    icon_->setEnabled(true);
    icon_->setTouchEnabled(true);
    border_->setEnabled(false);
    GoodsUtil::loadGoodsIcon(icon_, goods.gid, true);
}

void CollectInfoRewardItemPanel::prepareShow(const MemUserArmorInfo& armour) {
    // This reset is needed for the tap: showDetail prefers goods whenever their id is above 0, so
    // an id left from an earlier show would open the wrong detail.
    goods_ = {};
    armour_ = armour;
    icon_->setEnabled(true);
    icon_->setTouchEnabled(true);
    loadEquipment(*icon_, *border_, armour);
}

void CollectInfoRewardItemPanel::showDetail() {
    if (goods_.gid > 0) return routes::showGoodsIntroductionOf(goods_.gid, centreOf(*icon_));
    routes::showEquipmentDetail(armour_);
}

// ---- The collect tab

ExchangeCollectInfoPanel::ExchangeCollectInfoPanel()
    : GameWidget("KarthaneUI/exchange_ui_exchange_dialog_collect_pnl.json") {}

void ExchangeCollectInfoPanel::bind() {
    addChild(
        CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_deep.jpg", kCollectBackHeight),
        -1);
    child<Label>("imageview_title_bg/text_title");
    child<Label>("imageview_banner/imageview_time_bg/text_time");
    child<Label>("imageview_description/scrollview_description/text_description_content");
    rewards_ = child<ListView>("listview_rewards");
    list_ = child<DynamicAnimateVListView>("panel_things/list_things");
    EmptyListViewPanel* empty = list_->getEmptyPanel();
    empty->setStyle(EmptyListViewPanelStyle::Dark);
    empty->setContentOnly(tr("exchange_ui_txt_no_event"));
    empty->setBannerVisible(false);
    onTap("btn_goexchange", [this] {
        // The page doesn't know the dialog; without a callback from setGoExchange the button does
        // nothing.
        if (goExchange_) goExchange_();
    });
}

void ExchangeCollectInfoPanel::prepareShow() {
    list_->setEmptyPanelEnabled(false);
    request(VTProtocol::Event::GetCollectEventsRequest{},
            [this](const VTProtocol::Event::GetCollectEventsResponse& reply) { show(reply.event); });
}

// Without an event the page still gets filled: the title and description say that there is none,
// the period shows "--" and the list has no rows.
void ExchangeCollectInfoPanel::show(const std::optional<MemCollectEventsInfo>& event) {
    list_->setEmptyPanelEnabled(true);
    const std::string none = tr("exchange_ui_txt_no_event");
    const std::string period = event ? TimeUtil::formatTimeSecondsToDataTime(event->starttime) + " - " +
                                           TimeUtil::formatTimeSecondsToDataTime(event->endtime)
                                     : std::string("--");
    setText("imageview_title_bg/text_title", event ? event->name : none);
    setText("imageview_banner/imageview_time_bg/text_time", tr("exchange_ui_txt_event_period", period));
    showDescription(event ? event->description : none);
    showRewards(event ? &*event : nullptr);
    // Copied into the member because the row callback reads the things by index and the reply's
    // event isn't kept.
    things_ = event ? event->thingsList : std::vector<MemThing>{};
    list_->setRows<CollectInfoThingItemPanel>(things_.size(), [this](CollectInfoThingItemPanel& row, int index) {
        row.prepareShow(index, things_[static_cast<std::size_t>(index)]);
    });
}

// Fits the label's height to the text and the scroll area to the label. The inner height is never
// less than the view: with a view 300 high, a text of 200 makes a label of 210 and an inner height
// of 300, while a text of 500 makes both 510.
void ExchangeCollectInfoPanel::showDescription(std::string_view text) {
    auto* scroll = find<ScrollView>("imageview_description/scrollview_description");
    auto* label = find<Label>("imageview_description/scrollview_description/text_description_content");
    if (!scroll || !label) return;
    // Read before the text changes, so that the label keeps its width and only its height follows
    // the text.
    const float width = label->contentSize().width;
    label->setText(text);
    label->setContentSize({width, 0});
    const Size text_size{width, label->textSize().height + kDescriptionRoom};
    label->setContentSize(text_size);
    const Size view = scroll->contentSize();
    scroll->setInnerSize({view.width, std::max(view.height, text_size.height)});
    // Has to come after setInnerSize, as the label's position is taken from the new inner height.
    label->setPositionY(scroll->innerSize().height);
}

// Rebuilds the row of rewards from nothing, armour first and goods after it, then adds blank cells
// up to kLeastRewardCells. A null event gives blank cells only.
void ExchangeCollectInfoPanel::showRewards(const MemCollectEventsInfo* event) {
    rewards_->removeAllItems();
    const auto add = [this] {
        auto* cell = create<CollectInfoRewardItemPanel>();
        if (cell) rewards_->pushBackItem(cell);
        return cell;
    };
    if (event) {
        for (const MemArmorInfo& armour : event->rewardArmorList) {
            if (auto* cell = add()) cell->prepareShow(armour);
        }
        for (const MemGood& goods : event->rewardList) {
            if (auto* cell = add()) cell->prepareShow(goods);
        }
    }
    while (static_cast<std::size_t>(rewards_->itemCount()) < kLeastRewardCells) {
        // Without this break a cell that can't be made would keep the loop running for good, since
        // the item count would stop growing.
        if (!add()) break;
    }
}

// ---- The dialog

MainExchangeDialog::MainExchangeDialog()
    : SlideDialog(DialogType::MainExchangeDialog, "KarthaneUI/exchange_ui_exchange_dialog.json") {}

void MainExchangeDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom, kSlideSeconds);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("exchange_ui_txt_dialog_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    tabs_ = child<TabGroup>("tabs");
    tabs_->setText({tr("exchange_ui_txt_tab_collect"), tr("exchange_ui_txt_tab_exchange"),
                    tr("exchange_ui_txt_tab_legend_collection")});
    tabs_->setButtonLockAt(kLockedTab);
    pages_ = TabbedPages::placeIn(*this);
    if (pages_) {
        // The collection's button leads to the exchange's page.
        auto collect = [this, fill = pages_->filledInPlace<ExchangeCollectInfoPanel>()]() -> engine::Widget* {
            // Null when the page couldn't be made or is of another type; the callback is then left
            // out and null is passed on.
            auto* page = dynamic_cast<ExchangeCollectInfoPanel*>(fill());
            if (page) page->setGoExchange([this] { switchTo(PanelKind::Exchange); });
            return page;
        };
        // The order fixes the page numbers: collect is 0 and exchange is 1. switchTo and shownKind
        // use these numbers directly and must change with it.
        pages_->setPages(tabs_, {std::move(collect), pages_->filledInPlace<ExchangeItemsPanel>()});
    }
    tabs_->addSwitchLockTabEventLisntener(
        [](int) { showToast(ToastType::Fail, tr("toast_message_goal_not_functional")); });
}

void MainExchangeDialog::switchTo(PanelKind kind) {
    // Does nothing for None or when the pages could not be placed in bind.
    if (pages_ && kind != PanelKind::None) pages_->showPage(kind == PanelKind::Collect ? 0 : 1);
}

MainExchangeDialog::PanelKind MainExchangeDialog::shownKind() const {
    // Without pages the index is taken as -1, which falls to the default and gives None.
    switch (pages_ ? pages_->currentIndex() : -1) {
        case 0: return PanelKind::Collect;
        case 1: return PanelKind::Exchange;
        default: return PanelKind::None;
    }
}

engine::Widget* MainExchangeDialog::shownPanel() const {
    return pages_ ? pages_->current() : nullptr;
}
