/*
 * Draws icons of goods and things, with a badge where the id carries a level, and shows the
 * player's gains. For toasts, records of different types become plain pairs of name and count,
 * which are joined into one line; most toasts also pass them one by one to the scrolling effect.
 * The reward dialog and its chest take the records themselves. `showUseGoods` picks among these
 * ways by the kind in the server's reply.
 */
#include "ui/GoodsUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "util/LocalizationManager.h"
#include "util/LookUp.h"
#include "util/PicturePath.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kUnknownGoods = "KarthaneUI/goods_ui/goods_ui_promote_icon.png";
// `addLevelBadge` hangs the badge on the view under this tag, and `loadIcon` finds it again by the
// same one.
constexpr int kBadgeTag = -100;
/// The width of the icon that the badges are drawn for.
constexpr float kBadgeIconWidth = 130;
constexpr int kMaxBadgeLevel = 10;
constexpr int kGoldGoodsId = 0;

/// Ids of goods that come in levels: the last two digits are the level.
constexpr IdRange kAlwaysLevelled{10001, 10010};
// These get a badge only when the caller wants the level shown; the range above gets one
// regardless.
constexpr IdRange kLevelled{40000, 49999};
constexpr IdRange kSpins{999900, 1000000};
constexpr IdRange kOpenable[] = {{16, 18},       {41, 43},       {200, 499},     {506, 507},
                                 {517, 517},     {10001, 19000}, {20001, 21099}, {31000, 32000},
                                 {33000, 33300}, {50000, 59999}, kSpins};

// The values are those of the reply's "itemType", so they must not be renumbered.
enum class UseKind { Effect = 1, Buff = 2, Goods = 3, Notice = 4, Resources = 5, Things = 6, Stuff = 7 };

struct Gain {
    std::string name;
    int count;
};
using Gains = std::vector<Gain>;

template <class Record>
Gains gainsOf(const std::vector<Record>& records) {
    Gains gains;
    for (const Record& record : records) gains.push_back({record.name, record.count});
    return gains;
}

// The name function is a parameter because the callers name resources in different ways.
Gains gainsOf(const GoodsUtil::Resources& resources, std::string (*nameOf)(ResourceType)) {
    Gains gains;
    for (const MemResourceGood& resource : resources) gains.push_back({nameOf(resource.type), resource.count});
    return gains;
}

/// The server sends gold among goods, without a name; the caller's list keeps the name it is given here. Heroes and
/// materials that come with goods have no kind of goods either, but they have their names.
GoodsUtil::Goods& withGoldNamed(GoodsUtil::Goods& goods, bool onlyUnnamed = false) {
    for (MemGood& entry : goods) {
        // With `onlyUnnamed`, an entry with the gold id that already has a name, such as a hero,
        // keeps it. Otherwise every entry with that id is renamed.
        if (entry.gid == kGoldGoodsId && !(onlyUnnamed && !entry.name.empty())) entry.name = tr("goods_txt_gold");
    }
    return goods;
}

Gains operator+(Gains first, const Gains& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The list texts print plain counts; a toast, which a player reads at a glance, groups their digits.
std::string listed(const Gains& gains, std::string (*countOf)(std::int64_t) = StringUtil::intToString) {
    std::vector<std::string> entries;
    for (const Gain& gain : gains) entries.push_back(fmt::format("{} x {}", gain.name, countOf(gain.count)));
    return StringUtil::getConcatString(entries);
}

void toastGains(const Gains& gains) {
    showToast(ToastType::Treasure,
              gains.empty() ? tr("toast_get_goods_none")
                            : tr("toast_get_goods_start") + listed(gains, StringUtil::formatIntWithComma) + ".");
}

void raiseGains(const Gains& gains) {
    for (const Gain& gain : gains) AcquireScrollEffectManager::getInstance().addScrollElement(gain.name, gain.count);
}

void announceGains(const Gains& gains) {
    toastGains(gains);
    raiseGains(gains);
}

void openChest(Rewards rewards) {
    openDialog<GetGoodsDialog>(std::move(rewards), GetGoodsDialog::Chest::Play);
}

/// A view is reused for other goods, so each new picture takes the old badge away.
void loadIcon(ImageView* view, std::string_view picture) {
    view->removeChildByTag(kBadgeTag);
    view->loadTexture(picture);
}

void addLevelBadge(ImageView* view, int level) {
    auto* ground = create<ImageView>("KarthaneUI/goods_ui/goodicon/good_icon_10001_lv.png");
    ground->setAnchorPoint({1, 0});
    auto* badge = create<ImageView>(fmt::format("KarthaneUI/goods_ui/goodicon/good_icon_10001_{}.png", level));
    badge->setAnchorPoint({1, 0});
    // As a child of the badge, the ground shares its scale and place; -1 puts it behind the
    // number.
    badge->addChild(ground, -1);
    // An icon 65 wide gets its badge at half size.
    badge->setScale(view->size().width / kBadgeIconWidth);
    // The badge's {1, 0} corner meets the right end of the view, at the height of its bounds'
    // origin.
    badge->setPosition(view->localBounds().origin() + Vec2{view->size().width, 0});
    view->addChild(badge, 1, kBadgeTag);
}

// Adds up the counts of entries that share the field `id` points to. The first entry of an id
// keeps its place and its other fields: ids 5, 7, 5 with counts 2, 1, 3 become 5 with 5 and 7 with
// 1. The sum saturates, so large counts do not overflow.
template <class Entry>
std::vector<Entry> mergeCounts(const std::vector<Entry>& entries, int Entry::*id) {
    std::vector<Entry> merged;
    for (const Entry& entry : entries) {
        const auto known = std::ranges::find(merged, entry.*id, id);
        if (known == merged.end())
            merged.push_back(entry);
        else
            known->count = saturatedSum(known->count, entry.count);
    }
    return merged;
}

}  // namespace

void GoodsUtil::loadGoodsIcon(ImageView* view, int goodsId, bool withLevel) {
    const bool always = kAlwaysLevelled.contains(goodsId);
    const bool levelled = always || kLevelled.contains(goodsId);
    // All levels of a good use the picture of level 1: 40307 / 100 * 100 + 1 is 40301.
    const int pictureId = levelled ? goodsId / 100 * 100 + 1 : goodsId;
    loadIcon(view, pictureOr(fmt::format("KarthaneUI/goods_ui/goodicon/good_icon_{}.jpg", pictureId), kUnknownGoods));
    // The level is clamped to the range of badge pictures: 40307 shows 7, 40300 shows 1 and 40325
    // shows 10.
    if (always || (levelled && withLevel)) addLevelBadge(view, std::clamp(goodsId % 100, 1, kMaxBadgeLevel));
}

void GoodsUtil::loadThingIcon(ImageView* view, int thingId) {
    const std::string frame = fmt::format("thing_icon_{}.jpg", thingId);
    const bool inSheet = Director::get().spriteFrames().hasFrame(frame);
    // A frame in a loaded sheet comes first, then a picture file of the same name, then the
    // general picture.
    loadIcon(view, inSheet ? frame : pictureOr("KarthaneUI/goods_ui/goodicon/" + frame, kUnknownGoods));
}

void GoodsUtil::loadLuckySpinIcon(ImageView* view) {
    loadIcon(view, playerStore().turnTableType != 0 ? "KarthaneUI/lottery_ui/special_lottery_ui_lucky_item.jpg"
                                                    : "KarthaneUI/lottery_ui/lottery_ui_lucky_item.jpg");
}

std::string GoodsUtil::getUnionGiftIcon(int giftBox) {
    constexpr std::pair<int, const char*> kBoxes[] = {
        {1, "KarthaneUI/union_ui/union_ui_gift_wood_box.jpg"},
        {2, "KarthaneUI/union_ui/union_ui_gift_brozen_box.jpg"},
        {3, "KarthaneUI/union_ui/union_ui_gift_silver_box.jpg"},
        {4, "KarthaneUI/union_ui/union_ui_gift_gold_box.jpg"},
        {5, "KarthaneUI/union_ui/union_ui_gift_crystal_box.jpg"},
    };
    return lookUp(kBoxes, giftBox, "");
}

std::string GoodsUtil::getShopImgByCount(int gold) {
    // Each number is the largest amount that its heap still stands for. `lower_bound` finds the
    // first one not below `gold`: 2000 gives heap 0, 2001 gives heap 1, and anything above 9999
    // gives heap 4.
    constexpr int kLargestOfHeap[] = {2000, 4000, 7000, 9999};
    const auto heap = std::ranges::lower_bound(kLargestOfHeap, gold) - std::begin(kLargestOfHeap);
    return fmt::format("KarthaneUI/shop_ui/main_shop_ui_gold_{}.png", heap);
}

bool GoodsUtil::isLotterySpinGoods(int goodsId) {
    return kSpins.contains(goodsId);
}

bool GoodsUtil::isNeedOpenGoods(int goodsId) {
    return std::ranges::any_of(kOpenable, [&](IdRange range) { return range.contains(goodsId); });
}

std::string GoodsUtil::getResourceGoodsName(ResourceType type) {
    if (type == ResourceType::HalloweenSpin) return tr("resource_name_halloween_spin");
    const std::string name = ResourceUtil::getGoalResourceName(type);
    // A type without a name shows its number, so 12 would read "ICResource12".
    return name.empty() ? fmt::format("ICResource{}", static_cast<int>(type)) : name;
}

std::string GoodsUtil::getGoodsListStr(const Goods& goods) {
    return listed(gainsOf(goods));
}

std::string GoodsUtil::getGoodsListStrWithoutCount(const Goods& goods) {
    std::vector<std::string> names;
    for (const MemGood& entry : goods) names.push_back(entry.name);
    return StringUtil::getConcatString(names);
}

std::string GoodsUtil::getResourceListStr(const Resources& resources) {
    return listed(gainsOf(resources, StringUtil::getResourceTypeString));
}

void GoodsUtil::toastResources(const Resources& resources) {
    announceGains(gainsOf(resources, StringUtil::getResourceTypeString));
}

void GoodsUtil::toastGoods(Goods& goods) {
    // The caller's own list is changed here: its gold entries keep the name afterwards.
    announceGains(gainsOf(withGoldNamed(goods)));
}

void GoodsUtil::toastResourcesGoods(const Resources& resources, const Goods& goods) {
    toastGains(gainsOf(resources, getResourceGoodsName) + gainsOf(goods));
    // The effect takes the goods first, while the toast lists the resources first.
    raiseGains(gainsOf(goods) + gainsOf(resources, getResourceGoodsName));
}

void GoodsUtil::toastGoodsAndArmor(Goods& goods, const std::vector<MemUserArmorInfo>& armor) {
    Gains pieces;
    // Armor has no count, so every piece is an entry of 1, and two pieces of the same name are
    // listed twice.
    for (const MemUserArmorInfo& piece : armor) pieces.push_back({piece.name, 1});
    // Only the toast is shown here, without the scrolling effect.
    toastGains(pieces + gainsOf(withGoldNamed(goods, true)));
}

void GoodsUtil::toastGotGoods(const Resources& resources, const Goods& goods, const std::vector<MemThing>& things,
                              int exp) {
    openDialog<GetGoodsDialog>(Rewards{.goods = goods, .resources = resources, .things = things, .experience = exp});
}

void GoodsUtil::showChest(const Goods& goods) {
    openChest({.goods = goods});
}

void GoodsUtil::showChest(const std::vector<MemStuff>& stuff) {
    openChest({.materials = stuff});
}

void GoodsUtil::showUseGoods(int useKind, const Json::Value& list, const std::string& message) {
    // A kind outside the enum matches no case, and nothing is shown.
    switch (UseKind{useKind}) {
        case UseKind::Effect:
        case UseKind::Buff:
        case UseKind::Notice:
            // These kinds leave `list` unread, and an empty message shows no toast.
            if (!message.empty()) showToast(ToastType::Success, message);
            break;
        case UseKind::Goods: showChest(json::read<Goods>(list)); break;
        case UseKind::Resources: toastResources(json::read<Resources>(list)); break;
        case UseKind::Things: openChest({.things = json::read<std::vector<MemThing>>(list)}); break;
        // Repeated materials are merged first, so that each takes one entry in the chest; goods
        // are passed on as they came.
        case UseKind::Stuff: showChest(mergeStuff(json::read<std::vector<MemStuff>>(list))); break;
    }
}

std::vector<MemStuff> GoodsUtil::mergeStuff(const std::vector<MemStuff>& stuff) {
    return mergeCounts(stuff, &MemStuff::cfgId);
}

GoodsUtil::Goods GoodsUtil::mergeGoods(const Goods& goods) {
    return mergeCounts(goods, &MemGood::gid);
}
