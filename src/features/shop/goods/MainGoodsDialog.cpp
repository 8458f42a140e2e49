/*
 * Shows either the shop's offers or the player's own goods in one list, chosen by a main tab and a
 * catalog tab. A switch stores the pair of tabs and asks the server for it. The reply fills the
 * vectors of one kind of row and rebuilds the list, which reads those vectors by index whenever it
 * fills a row. Purchases, uses and renames arrive as events and change the same vectors in place.
 * A vector must therefore change before the list is told to refresh, and a late reply is dropped
 * unless its pair of tabs is still the one shown.
 */
#include "features/shop/goods/MainGoodsDialog.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/events/CityAdmin.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/GoodsIds.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/shop/NobilityToast.h"
#include "features/shop/goods/GoodsRows.h"
#include "features/shop/special/MoveCityNormalDialog.h"
#include "features/shop/special/MoveCityPointDialogs.h"
#include "handlers/asks/Player.h"
#include "protocol/City.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "protocol/User.h"
#include "routes/Chat.h"
#include "routes/CityAdmin.h"
#include "routes/Events.h"
#include "routes/Hud.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace shop;
using namespace VTProtocol;

namespace {

/// The dialog leaves the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr TabGroup::Font kCatalogFont{22, {171, 154, 138}};
// The selected tab is gold, so its title is light.
constexpr TabGroup::Font kCatalogSelectedFont{22, {247, 243, 239}};
constexpr auto kCatalogNormal = "KarthaneUI/goods_ui/goods_ui_tab_secondary_normal.png";
constexpr auto kCatalogSelected = "KarthaneUI/goods_ui/goods_ui_tab_secondary_select.png";
constexpr auto kMineBanner = "KarthaneUI/goods_ui/goods_ui_mine_back.jpg";
// The position in this array is the button's index in the tab group, and the code casts that index
// to and from GoodsCatalogTabIndex. Reordering the names without the enum would open the wrong
// catalog.
constexpr const char* kCatalogButtons[] = {"btn_miscs", "btn_boost",    "btn_resource", "btn_war",
                                           "btn_hero",  "btn_treasure", "btn_quest"};
constexpr float kFirstCatalogTabX = 60;
constexpr float kCatalogTabStep = 119;
constexpr int kFirstBox = 10001;
constexpr int kNewcomerGuide = 1;

// The banner's glow and sparks.
constexpr Vec2 kGlowAt{360, 75};
constexpr Vec2 kSparksAt{606, 94};
constexpr int kGlowZ = 5;
constexpr int kSparksZ = 7;

int governmentLevel() {
    // A city without a government building counts as level 0, so the donation check in use() needs
    // no case of its own for it.
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    return government ? government->level : 0;
}

/// The first index whose record has `gid`.
template <class Records, class Gid>
std::optional<std::size_t> firstWith(const Records& records, int gid, Gid gidOf) {
    // A linear scan that stops at the first match, so of two records with the same id only the
    // earlier one is found. An empty vector gives nullopt, and callers must test for that before
    // they index.
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (gidOf(records[index]) == gid) return index;
    }
    return std::nullopt;
}

}  // namespace

MainGoodsDialog::MainGoodsDialog()
    : BaseDialog(DialogType::MainGoodsDialog, "KarthaneUI/game_main_ui_goods_dlg_content_pnl.json",
                 DialogMotion::slide(), {.needsMask = false}) {}

void MainGoodsDialog::bind() {
    setPositionY(kAboveBottomBar);
    titleBar_ = child<GeneralTitleBar>("pnl_title");
    titleBar_->setText(tr("goods_title"));
    titleBar_->toggleInAppPurchaseBtn(true);
    titleBar_->getButtonBack()->setTapListener([this] {
        guideSignal("touch_close_good_dialog_button");
        hideDialog();
    });
    list_ = child<DynamicAnimateVListView>("panel_goods/list_goods");
    // The empty panel stays off until a reply has come, or its "nothing here" text would show
    // while the rows are still being loaded. rebuild() turns it on.
    list_->setEmptyPanelEnabled(false);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr("game_txt_listview_empty"));
    }
    bindTabs();

    banner_ = child("pnl_discount/imageview_discount");
    // switchTo() enables the picture for the player's own goods only; the shop side shows the glow
    // and sparks in its place.
    banner_->setEnabled(false);
    Widget* discount = child("pnl_discount");
    auto* glow = require<SkeletonNode>("Animation/shop_eff.json", "Animation/shop_eff.atlas");
    glow->setPosition(kGlowAt);
    glow->setAnimation(0, "animation", true);
    discount->addNode(glow, kGlowZ);
    bannerGlow_ = glow;
    auto* sparks = require<ParticleEmitter>("Images/Particles/huopen_shop.plist");
    sparks->setPosition(kSparksAt);
    discount->addNode(sparks, kSparksZ);
    bannerSparks_ = sparks;

    const GuideManager& guide = GuideManager::getInstance();
    // Noted once at opening, so that onHideDidEnd() judges by the guide that ran then, even if the
    // guide has moved on while the dialog was open.
    inFirstCityGuide_ = guide.isGuideState() && static_cast<int>(guide.getGuideType()) == kNewcomerGuide;

    // The record's own count is taken as the amount to add to what the player had, not as a new
    // total.
    listen<GoodsBought>([this](const MemGood& bought, int) { onBought(bought, bought.count); });
    listen<GoodsUsed>([this](const MemGood* used) { onUsed(used); });
    listen<UserRenamed>([this](bool spent) { onRenamed(GoodsIds::kPlayerRename, spent); });
    listen<CityRenamed>([this](bool spent) { onRenamed(GoodsIds::kCityRename, spent); });
}

void MainGoodsDialog::bindTabs() {
    mainTabs_ = require<General2TabGroup>();
    addChild(mainTabs_);
    mainTabs_->setText({tr("goods_txt_shop"), tr("goods_txt_mine")});
    // A main tab keeps the current catalog, and a catalog tab keeps the current main tab. Both
    // listeners go through switchTo(), which settles whether that pair can be shown.
    mainTabs_->addSwitchTabEventLisntener([this](int, int index) {
        const auto tab = static_cast<GoodsTabIndex>(index);
        if (tab == GoodsTabIndex::Mine) guideSignal("touch_my_goods_tab_button");
        switchTo(tab, catalog_);
    });

    catalogTabs_ = child<TabGroup>("panel_goods_catalog");
    for (const char* name : kCatalogButtons)
        catalogTabs_->addButton(child<Button>(fmt::format("panel_goods_catalog/{}", name)));
    catalogTabs_->setNormalTexture(kCatalogNormal);
    catalogTabs_->setSelectTexture(kCatalogSelected);
    catalogTabs_->setNormalFont(kCatalogFont);
    catalogTabs_->setSelectFont(kCatalogSelectedFont);
    for (int index = 0; index < kCatalogTabCount; ++index) {
        // A button of another class yields null here and is left as it is.
        if (auto* sound = dynamic_cast<UISoundButton*>(catalogTabs_->getButtonAt(index))) {
            sound->setClickSound("music/click_tab_second.ogg");
        }
    }
    catalogTabs_->addSwitchTabEventLisntener([this](int, int index) {
        const auto catalog = static_cast<GoodsCatalogTabIndex>(index);
        if (catalog == GoodsCatalogTabIndex::Treasure) guideSignal("touch_box_good_sub_tab_button");
        switchTo(tab_, catalog);
    });
}

// ---- Tabs

void MainGoodsDialog::prepareShow(GoodsTabIndex tab, GoodsCatalogTabIndex catalog) {
    switchTo(tab, catalog);
    markDiscountsSeen();
}

void MainGoodsDialog::markDiscountsSeen() {
    asks::markShopDiscountsSeen();
}

void MainGoodsDialog::switchTo(GoodsTabIndex tab, GoodsCatalogTabIndex catalog) {
    list_->stopScroll();
    // Set on a switch and cleared by the first rebuild after it. A later reload of the same tab,
    // as after opening a box, thus leaves the player's place in the list alone.
    jumpToTop_ = true;
    tab_ = tab;
    // The stored catalog comes from shownCatalogTab(), so the code below reads catalog_ and not
    // the argument.
    catalog_ = shownCatalogTab(tab, catalog);
    mainTabs_->selectButton(static_cast<int>(tab_));
    catalogTabs_->selectButton(static_cast<int>(catalog_));
    const bool mine = tab_ == GoodsTabIndex::Mine;
    // Offers belongs to the shop side alone and Quest to the player's own goods alone. Both
    // buttons must be set before placeCatalogTabs(), which leaves out disabled ones.
    catalogTabs_->getButtonAt(static_cast<int>(GoodsCatalogTabIndex::Offers))->setEnabled(!mine);
    catalogTabs_->getButtonAt(static_cast<int>(GoodsCatalogTabIndex::Quest))->setEnabled(mine);
    placeCatalogTabs();
    // The last tab's rows may have left the panel on, and it must be off again while the new
    // request is under way.
    list_->setEmptyPanelEnabled(false);
    banner_->setEnabled(mine);
    setText("pnl_discount/lbl_banner", tr(mine ? "goods_banner_mine" : "goods_banner"));
    if (mine) setImage("pnl_discount/imageview_discount", kMineBanner);
    bannerGlow_->setVisible(!mine);
    bannerSparks_->setVisible(!mine);
    requestTab();
}

/// Six of the seven tabs are shown at a time, side by side.
void MainGoodsDialog::placeCatalogTabs() {
    // Only enabled buttons move x on, so the hidden tab leaves no gap. Six buttons stand at 60,
    // 179, 298, 417, 536 and 655.
    float x = kFirstCatalogTabX;
    for (int index = 0; index < kCatalogTabCount; ++index) {
        Button* button = catalogTabs_->getButtonAt(index);
        if (!button->isEnabled()) continue;
        button->setPositionX(x);
        x += kCatalogTabStep;
    }
}

bool MainGoodsDialog::stillShown(GoodsTabIndex tab, GoodsCatalogTabIndex catalog) const {
    return tab == tab_ && catalog == catalog_;
}

void MainGoodsDialog::requestTab() {
    // The pair is copied, since tab_ and catalog_ may have changed by the time the reply comes.
    // Going from one tab to another and back makes both replies for the first tab fit, and the
    // last to arrive fills the rows.
    const GoodsTabIndex tab = tab_;
    const GoodsCatalogTabIndex catalog = catalog_;
    const auto shown = [this, tab, catalog] { return stillShown(tab, catalog); };
    if (tab == GoodsTabIndex::Shop) {
        return request(Shop::GetShopInfoByTypeRequest{.goodsType = catalogGoodsType(catalog)},
                       [this, shown](const Shop::GetShopInfoByTypeResponse& reply) {
                           if (shown()) showOffers(reply.goodsList, reply.vipShopList);
                       });
    }
    // Quest goods come from a request of their own and are MemThing records, so they need another
    // vector and another row widget than the rest of the player's goods.
    if (catalog == GoodsCatalogTabIndex::Quest) {
        return request(User::LoadUserTaskGoodsRequest{}, [this, shown](const User::LoadUserTaskGoodsResponse& reply) {
            if (shown()) showThings(reply.thingList);
        });
    }
    request(User::LoadUserGoodsByTypeRequest{.goodsType = catalogGoodsType(catalog)},
            [this, shown](const User::LoadUserGoodsByTypeResponse& reply) {
                if (shown()) showOwned(reply.goodList);
            });
}

// ---- Filling

void MainGoodsDialog::showOwned(std::vector<MemGood> goods) {
    goods_ = std::move(goods);
    // The other vectors must be emptied, not just ignored. onBought() searches goods_ and offers_
    // without looking at rows_, so a leftover record would refresh a list row that shows something
    // else.
    things_.clear();
    offers_.clear();
    vipOffers_.clear();
    rebuild(Rows::Owned);
    guideSignal("to_my_goods_tab_page");
    if (catalog_ != GoodsCatalogTabIndex::Treasure) return;
    guideSignal("to_box_good_sub_tab_page");
    if (boxGuideReached_) return;
    // The guide goes on only if the first box leads the list; empty goods are ruled out before
    // front() is read. Once that has happened, boxGuideReached_ keeps later reloads from sending
    // the closing signal, even when the box has been used up.
    if (!goods_.empty() && goods_.front().gid == kFirstBox) {
        boxGuideReached_ = true;
    } else {
        guideSignal("close_good_dialog");
    }
}

void MainGoodsDialog::showThings(std::vector<MemThing> things) {
    things_ = std::move(things);
    goods_.clear();
    offers_.clear();
    vipOffers_.clear();
    rebuild(Rows::Things);
}

void MainGoodsDialog::showOffers(const std::vector<MemShopInfo>& offers, std::vector<MemVipShopInfo> vipOffers) {
    // The server's clock is used here and again in buy(), because an offer can run out while its
    // row is on screen.
    vipOffers_ = liveVipOffers(std::move(vipOffers), serverSeconds());
    goods_.clear();
    things_.clear();
    offers_.clear();
    // Each row starts with an owned count of 0, which countOwned() replaces when the second reply
    // arrives.
    for (const MemShopInfo& offer : arrangeOffers(offers, catalog_)) offers_.push_back({offer});
    // The rows are shown before the owned counts are known, so the shop does not wait for the
    // second request.
    rebuild(Rows::Offers);
    if (catalog_ == GoodsCatalogTabIndex::Quest) return;
    std::vector<int> gids;
    for (const ShopInfoHolder& row : offers_) gids.push_back(row.offer.gid);
    const GoodsTabIndex tab = tab_;
    const GoodsCatalogTabIndex catalog = catalog_;
    request(Goods::GetGoodsByGidsRequest{.gids = gids},
            [this, tab, catalog](const Goods::GetGoodsByGidsRespons& reply) {
                if (stillShown(tab, catalog)) countOwned(reply.goodsList);
            },
            {.busy = false});
}

void MainGoodsDialog::countOwned(const std::vector<MemGood>& owned) {
    for (ShopInfoHolder& row : offers_) {
        // A gid that is missing from the reply leaves its row's count as it was. With offers for
        // gids 11 and 12 and a reply holding three of 12, the second row gets 3 and the first
        // keeps its value.
        const auto found = firstWith(owned, row.offer.gid, [](const MemGood& good) { return good.gid; });
        if (found) row.ownedCount = owned[*found].count;
    }
    list_->refreshItems();
    if (jumpToTop_) {
        list_->stopScroll();
        list_->jumpToTop();
        jumpToTop_ = false;
    }
}

void MainGoodsDialog::rebuild(Rows rows) {
    // Must be set before setRows(), because fillRow() picks both the vector and the widget type
    // from it. A stale value would cast a row to the wrong class.
    rows_ = rows;
    list_->setEmptyPanelEnabled(true);
    const auto fill = [this](Widget& row, int index) { fillRow(row, index); };
    switch (rows) {
        case Rows::Owned: list_->setRows<MainSelfGoodsItem>(goods_.size(), fill); break;
        case Rows::Things: list_->setRows<MainSelfThingItem>(things_.size(), fill); break;
        // VIP offers and ordinary offers share one list, with the VIP ones first.
        case Rows::Offers: list_->setRows<MainShopGoodsItem>(vipOffers_.size() + offers_.size(), fill); break;
    }
    if (jumpToTop_) {
        list_->jumpToTop();
        jumpToTop_ = false;
    }
}

void MainGoodsDialog::fillRow(Widget& widget, int index) {
    // A negative index is turned away before the cast, which would make it a huge unsigned number.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    switch (rows_) {
        case Rows::Owned:
            if (at < goods_.size()) {
                static_cast<MainSelfGoodsItem&>(widget).prepareShow(goods_[at],
                                                                    [this](const MemGood& good) { use(good); });
            }
            break;
        case Rows::Things:
            if (at < things_.size()) static_cast<MainSelfThingItem&>(widget).prepareShow(things_[at]);
            break;
        case Rows::Offers: {
            auto& row = static_cast<MainShopGoodsItem&>(widget);
            const auto buy = [this](const MainShopGoodsItem& from) { this->buy(from); };
            // With 2 VIP offers and 5 ordinary ones, index 1 is the second VIP offer, index 4 is
            // offers_[2], and index 7 is past the end and fills nothing. The subtraction below
            // cannot wrap, since smaller indexes are taken by this branch.
            if (index < vipCount()) {
                row.prepareShow(vipOffers_[at], buy);
            } else if (at - vipOffers_.size() < offers_.size()) {
                const ShopInfoHolder& holder = offers_[at - vipOffers_.size()];
                row.prepareShow(holder.offer, catalog_, buy);
                // The count is handed over separately because prepareShow() gets only the offer.
                // VIP rows are given none.
                row.setOwnCount(holder.ownedCount);
            }
            break;
        }
    }
}

// ---- Using and buying

void MainGoodsDialog::use(const MemGood& good) {
    switch (useOf(good)) {
        case GoodsUse::Nothing: return;
        case GoodsUse::Direct:
            guideSignal("touch_open_box_button");
            // The reply is only used to announce a medal's rank. The row's count changes through
            // the GoodsUsed listener instead.
            return request(useOne(good.gid), [](const Goods::UseGoodsResponse& reply) {
                if (reply.goods.gid == GoodsIds::kFirstMedal || reply.goods.gid == GoodsIds::kSecondMedal) {
                    announceNobility(reply.data, reply.goods, true);
                }
            });
        // The whole stack is the starting number: 8 owned goods open the dialog at 8.
        case GoodsUse::InNumbers: openDialog<UseMultiGoodsDialog>(good)->setDefaultNumber(good.count); return;
        case GoodsUse::ProvinceRelocation: openDialog<MoveCityNormalDialog>(); return;
        case GoodsUse::PointRelocation: openDialog<MoveCityAdvancedDialog>()->enterFrom(1, 1); return;
        case GoodsUse::FreeRelocation: openDialog<MoveCityAdvancedNoLimitDialog>(); return;
        case GoodsUse::MoreBuildingQueue: return routes::showMoreBuildingQueue();
        case GoodsUse::PlayerRename: return routes::showChangeUserName(playerStore().userRenamed);
        case GoodsUse::CityRename: return routes::showChangeCityName(playerStore().cityRenamed);
        case GoodsUse::PeaceShield: return routes::showPeaceShield(good.gid);
        case GoodsUse::DonationRefresh:
            // The check comes before the route, so a locked refresh shows the toast and leaves
            // this dialog open. Otherwise the refresh is shown first and this dialog goes away at
            // once.
            if (donationRefreshLocked(static_cast<int>(playerStore().cityList.size()), governmentLevel())) {
                return showToast(ToastType::Fail, tr("toast_donation_need_level_three"));
            }
            routes::showDonationRefresh();
            return instantHideDialog();
        case GoodsUse::RedPacket: return routes::showSharePacket(good);
        case GoodsUse::Flowers: return routes::showSendFlowers(good);
    }
}

void MainGoodsDialog::buy(const MainShopGoodsItem& row) {
    if (row.isVip()) {
        const MemVipShopInfo& offer = row.vipOffer();
        // The offer can still be bought in its last second: with an end time of 1000, a tap at
        // 1000 is sent and one at 1001 does nothing.
        if (serverSeconds() > offer.endtime) return;
        return request(Shop::BuyVipGoodsRequest{.sid = offer.sid, .count = 1},
                       [this](const Shop::BuyVipGoodsResponse& reply) { onVipOfferBought(reply.goods.sid); },
                       {.hold = &buying_});
    }
    const MemShopInfo& offer = row.offer();
    // The first two ways only open a dialog with the offer; the third sends the purchase of a
    // single item from here. The catalog sent along is the one the row was filled for.
    switch (buyWayOf(offer.gid)) {
        case BuyWay::InNumbers: openDialog<BuyMultiGoodsDialog>(offer); return;
        case BuyWay::InNumbersAndUse: openDialog<BuySpinDialog>(offer, static_cast<int>(row.catalogTab())); return;
        case BuyWay::One:
            request(Shop::BuyGoodsRequest{.id = offer.id, .count = 1, .buyType = static_cast<int>(row.catalogTab())},
                    [this](const Shop::BuyGoodsResponse& reply) { onOfferBought(reply.goods.gid); },
                    {.hold = &buying_});
            return;
    }
}

void MainGoodsDialog::onOfferBought(int gid) {
    if (catalog_ != GoodsCatalogTabIndex::Offers) return;
    // The row is looked up again by gid rather than remembered from the tap, because a switch may
    // have replaced the offers before the reply came. If it is gone, nothing is counted down.
    const auto found = firstWith(offers_, gid, [](const ShopInfoHolder& row) { return row.offer.gid; });
    if (found) offers_[*found].offer.buycnt -= 1;
    list_->refreshItems();
}

void MainGoodsDialog::onVipOfferBought(int sid) {
    if (catalog_ != GoodsCatalogTabIndex::Offers) return;
    // VIP offers are told apart by sid, the id their purchase was sent with, and not by gid.
    const auto found = firstWith(vipOffers_, sid, [](const MemVipShopInfo& offer) { return offer.sid; });
    if (found) vipOffers_[*found].buycnt -= 1;
    list_->refreshItems();
}

// ---- What the handlers announce

void MainGoodsDialog::onBought(const MemGood& bought, int count) {
    const auto gidOf = [](const MemGood& good) { return good.gid; };
    if (const auto owned = firstWith(goods_, bought.gid, gidOf)) {
        MemGood& row = goods_[*owned];
        // Copying the record overwrites the count, so the old one is saved first. With 5 owned and
        // 3 bought, the copy sets 3 and the next line makes it 8.
        const int before = row.count;
        row = bought;
        row.count = before + count;
        list_->forceRefreshItem(static_cast<int>(*owned));
    }
    // Goods without a row in either vector are not added here; they appear when their tab is next
    // asked for.
    const auto offer = firstWith(offers_, bought.gid, [](const ShopInfoHolder& row) { return row.offer.gid; });
    if (offer) {
        offers_[*offer].ownedCount += count;
        // Ordinary offers come after the VIP ones in the list, so with 2 VIP offers the offer at
        // index 1 is list row 3.
        list_->forceRefreshItem(vipCount() + static_cast<int>(*offer));
    }
}

void MainGoodsDialog::onUsed(const MemGood* used) {
    if (!used) return;
    // After a box is opened on the Treasure tab, the whole catalog is asked for again instead of
    // one row being changed. The player's own tab is rebuilt from the reply, while the shop tab
    // only takes the new counts from it.
    if (GoodsUtil::isNeedOpenGoods(used->gid) && catalog_ == GoodsCatalogTabIndex::Treasure) {
        const GoodsTabIndex tab = tab_;
        return request(User::LoadUserGoodsByTypeRequest{.goodsType = catalogGoodsType(GoodsCatalogTabIndex::Treasure)},
                       [this, tab](const User::LoadUserGoodsByTypeResponse& reply) {
                           if (!stillShown(tab, GoodsCatalogTabIndex::Treasure)) return;
                           tab == GoodsTabIndex::Mine ? showOwned(reply.goodList) : countOwned(reply.goodList);
                       },
                       {.busy = false});
    }
    const auto owned = firstWith(goods_, used->gid, [](const MemGood& good) { return good.gid; });
    if (!owned) return;
    // Here the record's count is what remains, unlike in onBought(), where it is added. A
    // remaining 4 refreshes the row, and 0 takes it away.
    goods_[*owned] = *used;
    setOwnedCount(*owned, used->count);
}

void MainGoodsDialog::onRenamed(int gid, bool spentGoods) {
    // A rename that cost no goods leaves the counts alone.
    if (!spentGoods) return;
    const auto owned = firstWith(goods_, gid, [](const MemGood& good) { return good.gid; });
    // The event carries no count, so the new one is worked out from the row: 3 becomes 2, and 1
    // becomes 0 and removes the row.
    if (owned) setOwnedCount(*owned, goods_[*owned].count - 1);
}

void MainGoodsDialog::setOwnedCount(std::size_t index, int count) {
    if (count > 0) {
        goods_[index].count = count;
        return list_->forceRefreshItem(static_cast<int>(index));
    }
    // The vector and the list must lose the same index together, since every later row moves up by
    // one in both. Owned goods have no rows before them, so the vector's index is also the list's.
    goods_.erase(goods_.begin() + static_cast<std::ptrdiff_t>(index));
    list_->removeItemAt(static_cast<int>(index));
}

// ---- Coming and going

void MainGoodsDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    guideSignal("open_good_dialog");
}

void MainGoodsDialog::onExit() {
    BaseDialog::onExit();
    guideSignal("close_good_dialog");
}

void MainGoodsDialog::onHideDidEnd() {
    BaseDialog::onHideDidEnd();
    // Only a dialog that was opened during the newcomer guide goes on to the position check.
    if (!inFirstCityGuide_) return;
    // The city scene waits for the answer, which gives the newcomer's city its place.
    if (!TilePosition::fromTileId(cityStore().getCurrentCityId()).isInWorld()) {
        sendRequest(City::DummyChangePositionRequest{.userId = playerStore().user.uid});
    }
}
