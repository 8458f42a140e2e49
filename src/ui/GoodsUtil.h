#pragma once

#include <string>
#include <vector>

#include <json/forwards.h>

#include "data/Kinds.h"
#include "data/records/Equipment.h"
#include "data/records/Goods.h"

namespace engine {
class ImageView;
}

/// Draws goods, and tells the player what they have gained.
class GoodsUtil {
public:
    using Goods = std::vector<MemGood>;
    using Resources = std::vector<MemResourceGood>;

    /// Levelled goods share a picture and get a badge; `withLevel` off drops it where the name tells the level.
    /// Unknown goods and things get a general picture.
    static void loadGoodsIcon(engine::ImageView* view, int goodsId, bool withLevel = true);
    static void loadThingIcon(engine::ImageView* view, int thingId);
    static void loadLuckySpinIcon(engine::ImageView* view);
    /// Empty for an unknown box.
    static std::string getUnionGiftIcon(int giftBox);
    /// The heap that stands for a pack of that size in the shop.
    static std::string getShopImgByCount(int gold);

    static bool isLotterySpinGoods(int goodsId);
    /// Whether using the goods has a result to show.
    static bool isNeedOpenGoods(int goodsId);

    static std::string getResourceGoodsName(ResourceType type);
    /// "Axe x 2,Rope x 1"
    static std::string getGoodsListStr(const Goods& goods);
    static std::string getGoodsListStrWithoutCount(const Goods& goods);
    static std::string getResourceListStr(const Resources& resources);

    // Each shows one toast that lists the gains. Gold among the goods is given its name in the list.
    static void toastResources(const Resources& resources);
    static void toastGoods(Goods& goods);
    static void toastResourcesGoods(const Resources& resources, const Goods& goods);
    static void toastGoodsAndArmor(Goods& goods, const std::vector<MemUserArmorInfo>& armor);

    /// Opens the reward dialog.
    static void toastGotGoods(const Resources& resources, const Goods& goods, const std::vector<MemThing>& things,
                              int exp);
    /// The same dialog, with a chest that opens.
    static void showChest(const Goods& goods);
    static void showChest(const std::vector<MemStuff>& stuff);
    /// Shows what came of using goods. `useKind` is the reply's "itemType", which says what `list` holds.
    static void showUseGoods(int useKind, const Json::Value& list, const std::string& message);
    /// One entry for each `cfgId`, in the order of first appearance.
    static std::vector<MemStuff> mergeStuff(const std::vector<MemStuff>& stuff);
    /// The same by `gid`.
    static Goods mergeGoods(const Goods& goods);
};
