/*
 * Shows the package of privileges and lets the player claim it, and opens the log and the king's
 * favours. The server's reply to prepareShow() fills the members, from which refreshList() builds
 * the grid and refreshGiftCount() the label. A claim changes the count alone, so it redraws the
 * label and leaves the grid as it is. Four kinds of record go through overloads of one item's
 * prepareShow(), which end in the same show().
 */
#include "features/nationalwar/capital/RightPanel.h"

#include <fmt/format.h>

#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "features/nationalwar/capital/FavourDialog.h"
#include "features/nationalwar/capital/PrivilegeLogDialog.h"
#include "protocol/NationalWar.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr auto kGrid = "img_package_back/pnl_reward";
constexpr auto kIcon = "imageview_icon";
constexpr auto kFrame = "img_color";
constexpr auto kNumber = "img_number_back/lbl_number";

}  // namespace

// An empty icon leaves the picture alone, for a caller that loads it by other means; an empty
// frame hides the frame, so nothing stands around goods and heroes.
void NationalWarPrivilegeGoodsItem::show(const std::string& icon, const std::string& frame, long long number) {
    if (!icon.empty()) setImage(kIcon, icon);
    setShown(kFrame, !frame.empty());
    if (!frame.empty()) setImage(kFrame, frame);
    setText(kNumber, StringUtil::formatIntWithComma(number));
}

void NationalWarPrivilegeGoodsItem::prepareShow(const MemGood& good) {
    // The icon stays empty here because GoodsUtil loads it into the same view on the next line.
    show({}, {}, good.count);
    GoodsUtil::loadGoodsIcon(find<ImageView>(kIcon), good.gid, true);
}

void NationalWarPrivilegeGoodsItem::prepareShow(const MemUserArmorInfo& armor) {
    // An armour piece carries no count, so its number is fixed at 1; its type picks the colour of
    // the frame.
    show(EquipmentUtil::getEquipmentImageByCfgId(armor.cfgId), EquipmentUtil::getBorderSmallImageByColor(armor.type),
         1);
}

void NationalWarPrivilegeGoodsItem::prepareShow(const MemStuff& stuff) {
    show(EquipmentUtil::getStuffImageByGroup(stuff.group), EquipmentUtil::getBorderSmallImageByColor(stuff.type),
         stuff.count);
}

void NationalWarPrivilegeGoodsItem::prepareShow(const MemOneYearHero& hero) {
    show(fmt::format("Images/heroface/{}.jpg", hero.face), {}, 1);
}

void NationalWarRomaRightPanel::bind() {
    child<ScrollView>(kGrid);
    child("img_package_back/lbl_retain_count");
    onTap("btn_log", [] { openDialog<NationalWarPrivilegeLogDialog>(); });
    const auto favour = [] { openDialog<NationalWarRomaKingFavorDialog>(); };
    onTap("img_package_back/img_favor_back/btn_check", favour);
    // The picture behind the button takes touches too, so a tap beside the button opens the same
    // dialog.
    child("img_package_back/img_favor_back")->setTouchEnabled(true);
    onTap("img_package_back/img_favor_back", favour);
    onTap("img_package_back/btn_get_reward", [this] { claim(); });
    onTap("img_package_back/img_server_back/btn_check",
          [] { showToast(ToastType::Fail, tr("toast_message_goal_not_functional")); });
}

void NationalWarRomaRightPanel::prepareShow() {
    request(NationalWar::GetPrivilegeInfoRequest{}, [this](const NationalWar::GetPrivilegeInfoRespons& reply) {
        claimed_ = reply.curCount;
        maximum_ = reply.maxCount;
        goods_ = reply.goodsList;
        armors_ = reply.armorList;
        materials_ = reply.armorStuffList;
        heroes_ = reply.heroList;
        refreshList();
        refreshGiftCount();
    });
}

// Builds the grid anew from the members, so it can be called again without a request. The height
// must be known first, since each icon's place is worked out from it.
void NationalWarRomaRightPanel::refreshList() {
    auto* grid = find<ScrollView>(kGrid);
    if (!grid) return;
    grid->removeAllChildren();
    const std::size_t icons = heroes_.size() + armors_.size() + materials_.size() + goods_.size();
    const float height = capital::rewardGridHeight(icons);
    grid->setInnerSize({grid->contentSize().width, height});
    // One index runs through the four calls of place(), so each kind goes on where the one before
    // it ended: with 2 heroes and 3 armour pieces, the materials start at index 5.
    int index = 0;
    const auto place = [&](const auto& things) {
        for (const auto& thing : things) {
            auto* item = create<NationalWarPrivilegeGoodsItem>();
            if (!item) return;
            item->prepareShow(thing);
            item->setPosition(capital::rewardIconAt(index++, height));
            grid->addChild(item);
        }
    };
    place(heroes_);
    place(armors_);
    place(materials_);
    place(goods_);
    grid->jumpToTop();
}

void NationalWarRomaRightPanel::refreshGiftCount() {
    // What is left comes first, then the maximum: 1 claimed of 3 reads 2/3. The subtraction is
    // done in 64 bits.
    setText("img_package_back/lbl_retain_count",
            tr("national_war_roma_gift_remain_count") +
                StringUtil::formatIntWithComma(static_cast<std::int64_t>(maximum_) - claimed_) + "/" +
                StringUtil::formatIntWithComma(maximum_));
}

void NationalWarRomaRightPanel::claim() {
    request(NationalWar::ReceiveGiftsRequest{}, [this](const NationalWar::ReceiveGiftsRespons&) {
        showToast(ToastType::Success, tr("toast_national_war_roma_get_gift"));
        // The reply's content is not used, so the count is moved on here; the check keeps a claim
        // from pushing it past the maximum.
        if (claimed_ < maximum_) ++claimed_;
        refreshGiftCount();
    });
}
