/*
 * Fills the warehouse tab from the server's figures and lets the player divide the safe room among
 * four resources. A row turns a tap or typed text into a new share and reports it to the panel,
 * which rebalances all four in its own figures and refills the rows. Nothing reaches the server
 * while the player edits: the shares go out when the tab is left, and are then also written into
 * the reply they came from. The stored amounts come from the city store instead, on timers, and
 * need no figures from the server.
 */
#include "features/cityadmin/StoragePanel.h"

#include <algorithm>

#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Store.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/StringUtil.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace storeRules;

namespace {

// Three digits are enough to type the largest share, 100.
constexpr int kShareDigits = 3;
constexpr float kInputFontSize = 30;
// Indexed by resource number, so the order has to match that of `amounts()` and of `Shares`.
constexpr const char* kIcons[] = {"food", "wood", "stone", "iron"};

/// The city's amounts of food, wood, stone and iron.
std::array<float, 4> amounts() {
    const MemCityResource& city = cityStore().cityResource;
    return {city.food, city.wood, city.rock, city.iron};
}

}  // namespace

// ---- A share

void ModifyStoreRateItem::bind() {
    input_ = require<EditText>();
    input_->setParentRect(child("panel_text_rate"));
    input_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kShareDigits,
                    EditTextFilterType::Digits, EditTextIMEOption::Plain);
    input_->setFontSize(kInputFontSize);
    input_->setFontColor({255, 255, 255});
    // Only the end of editing counts; otherwise typing 70 would first apply a share of 7.
    input_->addTextChangedEvent([this](EditTextEventType kind) {
        if (kind == EditTextEventType::Ended) change(typedShare(input_->getStringValue()));
    });
    // The two buttons check the bounds themselves, so a tap at 100 or at 0 does nothing and
    // reports no change.
    onTap("btn_rate_up", [this] {
        if (share_ < kWhole) change(share_ + 1);
    });
    onTap("btn_rate_down", [this] {
        if (share_ > 0) change(share_ - 1);
    });
    // The city's amount can change while the share stays the same, so the count has a timer of its
    // own.
    schedule("stored", 1, [this](float) { updateStoredCount(); });
}

// `resource` indexes the icons and the amounts without a check, so it must be 0 to 3. Everything
// is set before the refresh, which reads all of it.
void ModifyStoreRateItem::prepareShow(int resource, int share, float factor, std::int64_t capacity, Changed changed) {
    resource_ = resource;
    share_ = share;
    factor_ = factor;
    capacity_ = capacity;
    changed_ = std::move(changed);
    setImage("imageview_resource_icon",
             std::string("KarthaneUI/resource_ui/resource_dlg_") + kIcons[resource] + "_icon.png");
    refreshView();
}

void ModifyStoreRateItem::refreshView() {
    input_->setText(StringUtil::intToString(share_));
    setText("text_store_capacity", StringUtil::intToString(roomOf(share_, factor_, capacity_)));
    updateStoredCount();
}

// Shows the smaller of what the city holds and what the share has room for: with 5000 held and
// room for 3750 it shows 3750, with 2000 held it shows 2000.
void ModifyStoreRateItem::updateStoredCount() {
    const auto held = static_cast<std::int64_t>(amounts()[static_cast<std::size_t>(resource_)]);
    setText("text_store_count", StringUtil::intToString(std::min(held, roomOf(share_, factor_, capacity_))));
}

// Shows the new share at once and reports it last, because the panel answers by setting the rows
// anew from its rebalanced shares.
void ModifyStoreRateItem::change(int share) {
    share_ = share;
    refreshView();
    if (changed_) changed_(resource_, share_);
}

// ---- The tab

void StoreManagePanel::bind() {
    // The background goes in at order -1 to lie behind the tab's other widgets.
    auto* back =
        CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", size().height);
    addChild(back, -1);
    for (const char* label : {"text_food_count", "text_wood_count", "text_rock_count", "text_iron_count"})
        child(std::string("panel_detail/imageview_resource_back/") + label);
    child("panel_detail/text_warehouse_count");
    child("panel_detail/text_warehouse_totalcapacity");
    child("panel_resource/text_left_capacity");
    child("panel_resource/text_left_rate");
    list_ = child<DynamicVListView>("panel_resource/panel_list_items/list_items");
    // Fills in the amounts now, so that they don't wait for the timer's first run.
    updateResourceCount();
    schedule("amounts", 1, [this](float) { updateResourceCount(); });
}

void StoreManagePanel::updateResourceCount() {
    // The labels follow the order of `amounts()`; the loop pairs them by index.
    const char* labels[] = {"text_food_count", "text_wood_count", "text_rock_count", "text_iron_count"};
    const auto held = amounts();
    for (std::size_t i = 0; i < held.size(); ++i) {
        setText(std::string("panel_detail/imageview_resource_back/") + labels[i],
                StringUtil::intToFormatString(static_cast<std::int64_t>(held[i]), 1));
    }
}

void StoreManagePanel::onBuildingInfo(Json::Value& reply) {
    // Keeps the address of the caller's reply and not a copy, because `onExit` writes the shares
    // back into it. The reply therefore has to live until the tab is left.
    reply_ = &reply;
    figures_ = json::tryRead<MemStoreInfo>(json::member(reply, "storeInfo"), "the warehouses' figures");
    refreshView();
}

// Gives four zeros as long as there are no figures.
Shares StoreManagePanel::shares() const {
    if (!figures_) return {};
    return {figures_->foodRate, figures_->woodRate, figures_->rockRate, figures_->ironRate};
}

// Changes only the panel's own figures. All four are stored, since raising one share can shrink
// the other three, and the refresh then shows the new values in every row.
void StoreManagePanel::setShare(int resource, int share) {
    if (!figures_) return;
    const Shares next = withShare(shares(), resource, share);
    figures_->foodRate = next[0];
    figures_->woodRate = next[1];
    figures_->rockRate = next[2];
    figures_->ironRate = next[3];
    refreshView();
}

void StoreManagePanel::refreshView() {
    if (!figures_) return;
    const MemStoreInfo& store = *figures_;
    setText("panel_detail/text_warehouse_count", StringUtil::intToString(store.storageCount));
    setText("panel_detail/text_warehouse_totalcapacity",
            StringUtil::intToString(
                static_cast<std::int64_t>(static_cast<float>(store.totalCapacity) * store.storageTechFactor)));
    // What the four shares leave over, including the percents lost to rounding when shares are
    // shrunk.
    const int free = freeShare(shares());
    setText("panel_resource/text_left_rate", StringUtil::intToString(free));
    setText("panel_resource/text_left_capacity",
            StringUtil::intToFormatString(roomOf(free, store.storageTechFactor, store.totalCapacity), 1));
    // The callback reads the shares and the factor when it fills a row, so a row filled later
    // still gets the current values.
    list_->setRows<ModifyStoreRateItem>(shares().size(), [this](ModifyStoreRateItem& row, int index) {
        row.prepareShow(index, shares()[static_cast<std::size_t>(index)], figures_->storageTechFactor,
                        figures_->totalCapacity, [this](int resource, int share) { setShare(resource, share); });
    });
}

void StoreManagePanel::onExit() {
    BuildingTabPanel::onExit();
    // Without the figures there is nothing to say, and without the warehouse nobody to say it to.
    const MemBuilding* warehouse = cityStore().getBuilding(buildingId_);
    if (!figures_ || !warehouse) return;
    const Shares now = shares();
    // Sent on each exit that gets this far, whether or not a share was changed.
    sendRequest(VTProtocol::Store::ModifyStoreRateRequest{.cityId = warehouse->cid,
                                                          .x = warehouse->x,
                                                          .y = warehouse->y,
                                                          .foodRate = now[0],
                                                          .woodRate = now[1],
                                                          .rockRate = now[2],
                                                          .ironRate = now[3]});
    // Updates the reply without waiting for an answer, so that reading it again gives the shares
    // just sent and not the earlier ones.
    if (!reply_) return;
    Json::Value& kept = (*reply_)["storeInfo"];
    kept["foodRate"] = now[0];
    kept["woodRate"] = now[1];
    kept["rockRate"] = now[2];
    kept["ironRate"] = now[3];
}
