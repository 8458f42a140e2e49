/*
 * Runs the resource panel: five tabs with the city's amounts, the figures of the selected
 * resource, and the packs that add to it. Everything hangs on tab_: switchTo sets it and then
 * redraws the figures, the packs and the tab buttons from the data held. Answers from the server
 * replace product_, packs_ and offers_ and lead back into the same redraws. The rules for the
 * figures and pack codes come from resourceRules. After a pack is used or bought, the rest of the
 * game is told through resourcesChanged.
 */
#include "features/cityadmin/ResourcePanel.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/City.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Button.h"
#include "features/cityadmin/ResourceBoosts.h"
#include "protocol/City.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Goods.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace resourceRules;
using namespace LogicTriggerEvent;

namespace {

constexpr Color3 kPlain{0, 0, 0};
constexpr Color3 kReduced{129, 0, 6};
constexpr Color3 kSpared{0, 129, 6};
constexpr auto kAddButton = "KarthaneUI/common_ui/common_ui_add_btn.png";
constexpr auto kNoticeButton = "KarthaneUI/common_ui/common_ui_notice.png";
constexpr auto kPacksBack = "KarthaneUI/chat_ui/chat_ui_back.jpg";
constexpr auto kBottomPart = "KarthaneUI/main_ui/main_ui_bottom_up_part.png";
// A tab's number is the index into this list, into the amounts in refreshTabResourceCounts and
// into the tab buttons, so the order must be the same in all of them and follow
// NewResourceTabIndex.
constexpr const char* kTabButtons[kTabCount] = {"btn_food", "btn_wood", "btn_stone", "btn_iron", "btn_silver"};

/// The heights of the packs' area and of their list: below the figures, or on the whole panel.
struct PackArea {
    float items;
    float list;
};
// In both layouts the list is 40 lower than its area: 744 and 704 here, 1006 and 966 on the whole
// panel.
constexpr PackArea kBelowFigures{744, 704};
constexpr PackArea kWholePanel{1006, 966};

std::string valueText(const FigureRow& row) {
    switch (row.figure) {
        case Figure::PerHour: return StringUtil::formatIntWithComma(row.value) + tr("per_hour_postfix");
        case Figure::Percent: return StringUtil::intToString(row.value) + "%";
        case Figure::Limit: return StringUtil::intToFormatString(row.value, 1);
    }
    return {};
}

Color3 colourOf(Tone tone) {
    switch (tone) {
        case Tone::Reduced: return kReduced;
        case Tone::Spared: return kSpared;
        // Plain shares the final return, which also covers a value outside the enum.
        case Tone::Plain: break;
    }
    return kPlain;
}

/// Goods from the panel have changed the city's resources: the need rows follow at once, and the figures soon.
void resourcesChanged() {
    trigger<NeedsChanged>();
    GameController::getInstance().resourceGrowth().syncResource();
}

}  // namespace

// ---- The tabs

void NewResourceTabGroup::bind() {
    setNormalTexture("KarthaneUI/resource_ui/resource_dlg_btn_tab_normal.jpg");
    setSelectTexture("KarthaneUI/resource_ui/resource_dlg_btn_tab_pressed.jpg");
    for (const char* name : kTabButtons) {
        addButton(child<Button>(name));
        child(std::string(name) + "/text_count");
    }
}

void NewResourceTabGroup::setCount(NewResourceTabIndex tab, int count) {
    setText(std::string(kTabButtons[static_cast<int>(tab)]) + "/text_count", StringUtil::formatIntWithComma(count));
}

// ---- A figure

void ResourceDetailInfoItem::bind() {
    button_ = child<Button>("btn_add_buff");
}

void ResourceDetailInfoItem::prepareShow(const FigureRow& row, std::function<void()> onButton) {
    setText("label_name", tr(row.key));
    setText("text_value", valueText(row));
    setTextColor("text_value", colourOf(row.tone));
    // Set on every call, both on and off, so the state does not depend on the figure that the row
    // showed before.
    button_->setEnabled(row.button != ShowButtonType::None);
    if (row.button == ShowButtonType::None) return;
    button_->loadTextureNormal(row.button == ShowButtonType::Breakdown ? kAddButton : kNoticeButton);
    button_->setTapListener(std::move(onButton));
}

// ---- The panel

void NewResourcePanel::bind() {
    stats_ = child("panel_content/panel_stats");
    title_ = child<Label>("panel_content/panel_stats/text_final_add");
    figureList_ = child<DynamicVListView>("panel_content/panel_stats/listview_stats");
    items_ = child("panel_content/panel_items");
    listHolder_ = child("panel_content/panel_items/panel_list");
    packList_ = child<DynamicVListView>("panel_content/panel_items/panel_list/list_packs");
    tabs_ = require<NewResourceTabGroup>();
    child("panel_content/panel_tabs")->addChild(tabs_);
    // The index is checked before the cast, because switchTo uses the tab as an array index
    // further down.
    tabs_->addSwitchTabEventLisntener([this](int, int index) {
        if (index >= 0 && index < kTabCount) switchTo(static_cast<NewResourceTabIndex>(index));
    });
    auto* back = CommonDialogBack::createWithImgAndHeight(kPacksBack, kBelowFigures.items);
    items_->addChild(back, 0);
    // changeTypeLayout finds the background by this name when the area changes its height.
    back->setName("img_packs_back");
    // The layers within the area are the background at 0, the list at 1 and the bottom part at 2.
    listHolder_->setZOrder(1);

    // A used good may have changed the production, so it is asked for again. An event that carries
    // no good is ignored.
    listen<GoodsUsed>([this](const MemGood* goods) {
        if (goods) requestProduct();
    });
    listen<MultiGoodsUsed>([this](const MemGood& used) { onPacksUsed(used); });
    // Reads the amounts from the city store once a second, which keeps the tabs in step with the
    // store without an event for each change.
    schedule("counts", 1, [this](float) { refreshTabResourceCounts(); });
}

// Draws at once from the data already held, while the answers for production and packs redraw
// their parts later. The type is stored first because changeTypeLayout reads it, and the tab
// selected before stays selected.
void NewResourcePanel::prepareShow(NewResourceShowType type) {
    type_ = type;
    requestProduct();
    refreshTabResourceCounts();
    changeTypeLayout();
    request(VTProtocol::Goods::GetResourcePackListRequest{},
            [this](const VTProtocol::Goods::GetResourcePackListResponse& reply) {
                // Packs and offers come in one answer and are both replaced before the redraw, so
                // a row does not pair a new pack with an old offer.
                packs_ = reply.goodsList;
                offers_ = reply.shopList;
                refreshResourcePackItems();
            });
    switchTo(tab_);
}

void NewResourcePanel::requestProduct() {
    request(VTProtocol::City::GetCityProductRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const VTProtocol::City::GetCityProductResponse& reply) {
                product_.refresh(reply.sent);
                // Uses the tab selected when the answer arrives, which may differ from the one at
                // the time of the request.
                switchTo(tab_);
                // An open breakdown is filled again for the current tab, so its rows agree with
                // the figures behind it.
                if (NewResourceBuffDetailDialog* breakdown = breakdown_.get()) breakdown->prepareShow(tab_, product_);
            });
}

void NewResourcePanel::refreshTabResourceCounts() {
    const MemCityResource& city = cityStore().cityResource;
    // The amounts are floats and the cast below drops the fraction: 1234.9 is shown as 1234.
    const float amounts[kTabCount] = {city.food, city.wood, city.rock, city.iron, city.gold};
    for (int tab = 0; tab < kTabCount; ++tab)
        tabs_->setCount(static_cast<NewResourceTabIndex>(tab), static_cast<int>(amounts[tab]));
}

void NewResourcePanel::changeTypeLayout() {
    const bool figures = type_ == NewResourceShowType::FiguresAndPacks;
    const PackArea area = figures ? kBelowFigures : kWholePanel;
    stats_->setEnabled(figures);
    // The order matters from here on: the area is sized first, then the list's holder, then the
    // list from the holder, and the background and the bottom part read the area's new size.
    // Widths stay as they are.
    items_->setContentSize({items_->contentSize().width, area.items});
    listHolder_->setContentSize({listHolder_->contentSize().width, area.list});
    packList_->setContentSize(listHolder_->contentSize());
    if (auto* back = dynamic_cast<CommonDialogBack*>(items_->childByName("img_packs_back")))
        back->refreshSize(items_->contentSize());
    // The bottom part exists only while the packs fill the panel. Testing the pointer makes
    // repeated calls harmless: a second call in the same layout neither adds another part nor
    // removes one twice.
    if (figures && bottomPart_) {
        bottomPart_->removeFromParent();
        // Cleared so that the next change to the packs alone creates a new part and the removed
        // one is not touched again.
        bottomPart_ = nullptr;
    } else if (!figures && !bottomPart_) {
        auto* part = create<ImageView>();
        part->loadTexture(kBottomPart);
        part->setPosition({items_->contentSize().width / 2, area.items});
        items_->addChild(part, 2);
        bottomPart_ = part;
    }
}

void NewResourcePanel::switchTo(NewResourceTabIndex tab) {
    // Set before the two refreshes, since both read tab_ and take no argument.
    tab_ = tab;
    refreshFigures();
    refreshResourcePackItems();
    tabs_->selectButton(static_cast<int>(tab));
}

void NewResourcePanel::refreshFigures() {
    // Kept in a member because the row callback below reads the rows by index.
    figures_ = figuresOf(tab_, product_, cityStore().cityResource);
    title_->setText(tr("main_resource_detail_txt_add") + ": " + StringUtil::formatIntWithComma(figures_.gain) +
                    tr("per_hour_postfix"));
    figureList_->setRows<ResourceDetailInfoItem>(figures_.rows.size(), [this](ResourceDetailInfoItem& row, int index) {
        const FigureRow& figure = figures_.rows[static_cast<std::size_t>(index)];
        // The button kind is captured by value, so a tap acts on what the row showed even if
        // figures_ has been replaced since.
        row.prepareShow(figure, [this, button = figure.button] {
            if (button == ShowButtonType::Breakdown) return openBreakdown();
            // A row without a button gets no listener, so what is left here is the notice about
            // reduced production.
            showWarning(*this, {.title = tr("main_resource_detail_txt_buff_detail"),
                                .content = tr("main_resource_detail_low_produce_effect"),
                                .plainText = true,
                                .showCancel = false,
                                .plainQuestion = true});
        });
    });
}

void NewResourcePanel::openBreakdown() {
    // The dialog is remembered so that requestProduct can refill it when a new answer comes.
    breakdown_ = openDialog<NewResourceBuffDetailDialog>(tab_, product_);
}

// Picks the selected tab's packs out of the full list by their sub type. The full list stays
// untouched, so changing tabs needs no new request.
void NewResourcePanel::refreshResourcePackItems() {
    const int code = packCode(tab_);
    shown_.clear();
    std::ranges::copy_if(packs_, std::back_inserter(shown_),
                         [code](const MemGood& pack) { return pack.subType == code; });
    packList_->setRows<NewResourcePackItem>(shown_.size(), [this](NewResourcePackItem& row, int index) {
        const MemGood& pack = shown_[static_cast<std::size_t>(index)];
        row.show(pack, getCorrespondingShopInfo(pack.gid),
                 {.use = [](const MemGood& good) { routes::showUseMultiGoods(good, good.count, true); },
                  .buy = [this](const MemShopInfo& offer) { buy(offer); }});
    });
}

const MemShopInfo* NewResourcePanel::getCorrespondingShopInfo(int gid) const {
    return offerFor(offers_, gid);
}

void NewResourcePanel::buy(const MemShopInfo& offer) {
    // The hold keeps a second purchase from starting while one is unanswered. The resources are
    // refreshed only once the answer is there.
    request(buyOneAndUse(offer), [](const VTProtocol::Shop::BuyGoodsAndUseResponse&) { resourcesChanged(); },
            {.hold = &buying_});
}

void NewResourcePanel::onPacksUsed(const MemGood& used) {
    // A pack that was bought and used at once has none left, and keeps its count of 0.
    for (std::vector<MemGood>* list : {&packs_, &shown_}) {
        for (MemGood& pack : *list) {
            // The event's count replaces the old one and is not subtracted from it: a pack of 5
            // whose event says 3 now shows 3.
            if (pack.gid == used.gid && pack.count > 0) pack.count = used.count;
        }
    }
    refreshResourcePackItems();
    resourcesChanged();
}
