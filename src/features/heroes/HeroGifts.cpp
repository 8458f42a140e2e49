/*
 * Drives the dialogs that give goods to a hero. Each asks the server for its goods, fills the list
 * with what is known, then asks the shop about goods that want an offer and fills the list again
 * when the answer comes. The base dialog holds the list, the offers and the ids of city and hero
 * that the requests carry. Using a book refreshes the experience dialog in place, while a gift
 * taken by the server closes the reward dialog.
 */
#include "features/heroes/HeroGifts.h"

#include "app/events/Heroes.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/ConfigManager.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/heroes/HeroRules.h"
#include "protocol/Goods.h"
#include "protocol/Office.h"
#include "protocol/Shop.h"
#include "routes/Shop.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Goods = VTProtocol::Goods;
namespace Office = VTProtocol::Office;
namespace Shop = VTProtocol::Shop;

namespace {

constexpr auto kBar = "imageview_loadingbar_bg/loadingbar_exp";
constexpr auto kRate = "imageview_loadingbar_bg/loadingbar_exp/text_exp_rate";
constexpr auto kGemPicture = "theme/gem.png";

// Lets a gift be shown by the rows made for goods; the number owned becomes the good's count.
MemGood asGood(const MemLargessInfo& gift) {
    return {.name = gift.name, .description = gift.description, .gid = gift.gid, .count = gift.ownCount};
}

}  // namespace

// ---- Goods given to a hero

HeroGoodsDialog::HeroGoodsDialog(DialogKind kind, std::string layout)
    : BaseDialog(kind, std::move(layout), DialogMotion::slide(DialogSlideDirection::Left)) {}

// Derived dialogs call this first in their own bind(), as it finds the list that their fillList()
// writes to.
void HeroGoodsDialog::bind() {
    closeOn("btn_close");
    onTap("imageview_detail/btn_shop", routes::showMoneyShop);
    gold_ = child<Label>("imageview_detail/imageview_money_count_bg/text_gold_count");
    list_ = child<DynamicVListView>("panel_listview_goods/list_goods");
    const auto showGold = [this] { gold_->setText(StringUtil::formatIntWithComma(playerStore().user.money)); };
    // Called once by hand, since the listener only hears later changes.
    showGold();
    listen<LogicTriggerEvent::MoneyChanged>(showGold);
}

void HeroGoodsDialog::askOffers(const std::set<int>& gids) {
    // With nothing wanted no request goes out, and the list stays as the caller has just filled
    // it.
    if (gids.empty()) return;
    request(Shop::GetShopInfoByGidsRequest{.gids = gids}, [this](const Shop::GetShopInfoByGidsResponse& reply) {
        offers_ = reply.goodsList;
        fillList();
    });
}

// ---- Experience books

HeroAddExpDialog::HeroAddExpDialog()
    : HeroGoodsDialog(DialogType::HeroAddExpDialog,
                      "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_addexp_dlg.json") {}

void HeroAddExpDialog::bind() {
    HeroGoodsDialog::bind();
    // A purchase replays prepareShow() with the stored values, which asks for the goods and their
    // counts anew.
    listen<LogicTriggerEvent::GoodsBought>([this] { prepareShow(cityId_, hid_, hero_); });
    // The counts and buttons follow each book used, here or elsewhere.
    listen<LogicTriggerEvent::HeroExpAdded>([this] { requestGoods(); });
}

// The ids are stored before any request, because the requests and the row buttons read them from
// the members.
void HeroAddExpDialog::prepareShow(int cityId, std::int64_t hid, const MemHero& hero) {
    cityId_ = cityId;
    hid_ = hid;
    freshExp(hero);
    requestGoods();
}

// Runs on opening and again with the hero from each reply. The copy in hero_ is what a later
// GoodsBought event shows.
void HeroAddExpDialog::freshExp(const MemHero& hero) {
    hero_ = hero;
    // Progress is measured against the next level's configuration: a hero of level 7 is held
    // against the entry for level 8.
    const heroRules::ExpProgress exp =
        heroRules::expProgress(hero, ConfigManager::getInstance().getCfgHeroLevel(hero.level + 1));
    child<LoadingBar>(kBar)->setPercent(exp.percent);
    // A hero at the top level has nothing left to earn, so the figures are hidden.
    setShown(kRate, !exp.atTop);
    setText(kRate, std::to_string(exp.earned) + "/" + std::to_string(exp.needed));
    setText("lbl_level", tr("recruithall_hero_item_txt_level") + " " + std::to_string(hero.level));
}

void HeroAddExpDialog::requestGoods() {
    request(Goods::GetHeroExpGoodsListRequest{}, [this](const Goods::GetHeroExpGoodsListResponse& reply) {
        goods_ = reply.goodsList;
        // Filled before the shop is asked, so the books appear without waiting for offers.
        fillList();
        std::set<int> unowned;
        for (const MemGood& good : goods_) {
            // Only a book that is neither owned nor already offered is asked about. With counts 3,
            // 0 and 0 and an offer known for the second, just the third goes in.
            if (good.count < 1 && !offerFor(offers(), good.gid)) unowned.insert(good.gid);
        }
        askOffers(unowned);
    });
}

void HeroAddExpDialog::fillList() {
    const auto shown = [this](const MemHero& hero) { freshExp(hero); };
    list()->setRows<AddExpGoodsItem>(goods_.size(), [this, shown](AddExpGoodsItem& row, int index) {
        const MemGood& good = goods_[static_cast<std::size_t>(index)];
        // offerFor() may find nothing, as on the first filling; the row is then shown without an
        // offer until the shop has answered.
        row.show(good, offerFor(offers(), good.gid),
                 {.use =
                      [this, shown](const MemGood& used) {
                          // The reply brings the hero's new level and experience; the counts in
                          // the list follow through the HeroExpAdded listener.
                          request(Goods::UseAddHeroExpBookRequest{.hid = hid_, .gid = used.gid},
                                  [shown](const Goods::UseAddHeroExpBookResponse& reply) { shown(reply.hero); });
                      },
                  .buy =
                      [this, shown](const MemShopInfo& offer) {
                          request(
                              Shop::BuyGoodsAndUseRequest{
                                  .id = offer.id, .count = 1, .buyType = 1, .cityId = cityId_, .hid = hid_},
                              [this, shown](const Shop::BuyGoodsAndUseResponse& reply) {
                                  // The hero in the reply is shown only if it is the one this
                                  // dialog is about.
                                  if (reply.hero.hid == hid_) shown(reply.hero);
                              },
                              {.hold = &buying_});
                      }});
    });
}

// ---- Largess and buff goods

void LargessGoodsItem::show(const MemLargessInfo& gift, std::function<void()> give) {
    // The null offer and the missing buy action leave the row with nothing but its use button,
    // which calls `give`.
    GoodsOfferRow::show(asGood(gift), nullptr, {.use = [give = std::move(give)](const MemGood&) { give(); }});
    // A gift of gems has the gem's picture, no count of its own and no shop: it is given only while there are gems
    // to give.
    setShown("imageview_own_count", gift.gid != 0);
    if (gift.gid == 0) child<ImageView>("imageview_icon")->loadTexture(kGemPicture);
}

RewardHeroDialog::RewardHeroDialog()
    : HeroGoodsDialog(DialogType::RewardHeroDialog,
                      "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_reward_dlg.json") {}

void RewardHeroDialog::bind() {
    HeroGoodsDialog::bind();
    // The loyalty bar and label start hidden; prepareShow() brings them up in largess mode alone.
    setShown("imageview_loadingbar_bg", false);
    setShown("lbl_loyalty", false);
    // Replays the last call, so the list is asked for again with the same hero, loyalty and gid.
    listen<LogicTriggerEvent::GoodsBought>([this] { prepareShow(cityId_, hid_, buffMode_, loyalty_, gid_); });
}

void RewardHeroDialog::prepareShow(int cityId, std::int64_t hid, bool buffMode, int loyalty, int gid) {
    cityId_ = cityId;
    hid_ = hid;
    // std::exchange returns the old flag: false on the first call, which takes the mode, and true
    // afterwards, when the argument is ignored.
    if (!std::exchange(modeSet_, true)) buffMode_ = buffMode;
    loyalty_ = loyalty;
    gid_ = gid;
    setText("img_des_back/lbl_des",
            tr(buffMode_ ? "recruithall_dlg_hero_add_buffer_des" : "recruithall_dlg_hero_add_loyalty_des"));
    if (!buffMode_) {
        setShown("imageview_loadingbar_bg", true);
        setShown("lbl_loyalty", true);
        setText(kRate, std::to_string(loyalty) + "/" + std::to_string(kMostLoyalty));
        setText("lbl_loyalty", tr("recruithall_hero_info_txt_loyalty") + std::to_string(loyalty));
        // Only the bar is held between 0 and 100; the text above shows the number as it came.
        child<LoadingBar>(kBar)->setPercent(static_cast<float>(std::clamp(loyalty, 0, kMostLoyalty)));
    }
    requestGifts();
}

void RewardHeroDialog::requestGifts() {
    // Both replies carry the same type of list, so one function handles either mode.
    const auto take = [this](const std::vector<MemLargessInfo>& gifts) {
        gifts_.clear();
        std::set<int> wanted;
        for (const MemLargessInfo& gift : gifts) {
            // Buff mode lists one kind of buff goods, and asks for the offer of each even while some are owned.
            if (buffMode_ && gift.gid != gid_) continue;
            gifts_.push_back(gift);
            if (buffMode_ || (gift.ownCount < 1 && !offerFor(offers(), gift.gid))) wanted.insert(gift.gid);
        }
        // The rows appear at once, and askOffers() fills them again if it had anything to ask.
        fillList();
        askOffers(wanted);
    };
    if (buffMode_) {
        request(Office::GetHeroBufferGoodsRequest{.cityId = cityId_, .hid = hid_},
                [take](const Office::GetHeroBufferGoodsResponse& reply) { take(reply.infoList); });
    } else {
        request(Office::GetLargessInfoRequest{.cityId = cityId_, .hid = hid_},
                [take](const Office::GetLargessInfoResponse& reply) { take(reply.infoList); });
    }
}

void RewardHeroDialog::fillList() {
    // Each row action ends here once its reply has come, so the dialog stays open until then.
    const auto done = [this] { hideDialog(); };
    if (!buffMode_) {
        list()->setRows<LargessGoodsItem>(gifts_.size(), [this, done](LargessGoodsItem& row, int index) {
            const MemLargessInfo& gift = gifts_[static_cast<std::size_t>(index)];
            // The index is copied into the action because `gift` refers into gifts_, which the
            // next reply clears.
            row.show(gift, [this, done, typeIndex = gift.index] {
                request(Office::LargessHeroRequest{.cityId = cityId_, .hid = hid_, .typeIndex = typeIndex},
                        [done](const Office::LargessHeroResponse&) { done(); });
            });
        });
        return;
    }
    list()->setRows<HeroBufferGoodItem>(gifts_.size(), [this, done](HeroBufferGoodItem& row, int index) {
        const MemLargessInfo& gift = gifts_[static_cast<std::size_t>(index)];
        // Unlike a largess row, a buff row gets its offer as well, so it can be bought and used on
        // the hero in one request.
        row.show(asGood(gift), offerFor(offers(), gift.gid),
                 {.use =
                      [this, done](const MemGood& used) {
                          request(Goods::UseHeroBufferGoodsRequest{.cityId = cityId_, .hid = hid_, .gid = used.gid},
                                  [done](const Goods::UseHeroBufferGoodsResponse&) { done(); });
                      },
                  .buy =
                      [this, done](const MemShopInfo& offer) {
                          request(
                              Shop::BuyGoodsAndUseRequest{
                                  .id = offer.id, .count = 1, .buyType = 1, .cityId = cityId_, .hid = hid_},
                              [done](const Shop::BuyGoodsAndUseResponse&) { done(); }, {.hold = &buying_});
                      }});
    });
}
