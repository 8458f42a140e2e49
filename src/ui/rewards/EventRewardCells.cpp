/*
 * Fills the two reward cells and opens the matching detail on a tap. Each fill first goes through
 * present(), which clears the held reward and sets scale, frame and, if given, the picture; then
 * the cell writes its amount and stores the new reward in held_. Storing has to come after
 * present(), which would otherwise wipe it. A tap asks held_.kind() which id is valid and picks
 * the route from that; money stores nothing.
 */
#include "ui/rewards/EventRewardCells.h"

#include "data/EquipmentUtil.h"
#include "engine/render/NineSlice.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "routes/Player.h"
#include "ui/GoodsUtil.h"
#include "ui/GraphicsUtil.h"
#include "ui/ResourceUtil.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr int kHorsePart = 6;
/// Equipment ids hold the part in their last digit and the group in their hundreds.
constexpr int kPartDigits = 10;
constexpr int kGroupDigits = 100;
/// Framed pictures stand a little inside the frame.
constexpr float kFramedScale = 0.95f;
constexpr float kSmallFramedScale = 0.9f;
constexpr Size kBadge{38, 26};
constexpr float kMoneyBadgeHeight = 30;
/// A money amount wider than this widens its badge to the amount and this margin.
constexpr float kMoneyBadgeFits = 35;
constexpr float kMoneyBadgeMargin = 6;
constexpr Vec2 kAmountBesideIcon{130, -20};
/// How far above the badge's middle the amount stands: our labels stand by their middle, so the 2 points that lift
/// the amount on the badge count from there.
constexpr float kAmountOnBadgeY = 2;
constexpr Color3 kAmountColour{0, 0, 0};

constexpr const char* kBlankGoods = "KarthaneUI/event_ui/event_ui_detail_gift_blank.jpg";
constexpr const char* kMoney = "KarthaneUI/common_ui/common_icon_buy_now.png";

// Splits the id by its decimal digits: 1203 gives part 1203 % 10 = 3 and group 1203 / 100 = 12,
// and the tens digit is ignored.
std::string armourPicture(const MemUserArmorInfo& armour) {
    return EquipmentUtil::getEquipmentImageByPartAndGroup(armour.cfgId % kPartDigits, armour.cfgId / kGroupDigits);
}

}  // namespace

// Sets the two ids that have no initialiser in the struct, so that kind() finds nothing valid in a
// fresh or cleared reward.
HeldReward::HeldReward() {
    armour.cfgId = -1;
    hero.id = -1;
}

// The first valid id wins, which is unambiguous as long as each fill clears the others. A horse is
// an armour piece whose part is 6, so both share one record and differ only in the detail they
// open.
HeldReward::Kind HeldReward::kind() const {
    if (goods.gid >= 1) return Kind::Goods;
    if (armour.cfgId > 0) return armour.part == kHorsePart ? Kind::Horse : Kind::Armour;
    if (stuff.cfgId >= 1) return Kind::Stuff;
    if (hero.id >= 1) return Kind::Hero;
    return Kind::None;
}

// ---- What both cells share

EventRewardCell::EventRewardCell(std::string layout, bool showsHeroes)
    : GameWidget(std::move(layout)), showsHeroes_(showsHeroes) {}

// The tap listener reads held_ at the time of the tap, so it is set once and serves later fills
// too. The frame stays off until a fill brings a colour.
void EventRewardCell::bind() {
    icon_ = child<ImageView>("img_good");
    frame_ = child<ImageView>("img_equip_side");
    frame_->setEnabled(false);
    icon_->setTouchEnabled(true);
    icon_->setTapListener([this] { showDetail(); });
}

// An empty picture leaves the icon's texture alone, for a caller that loads it another way.
// Without a colour the frame goes off, so that one left by an armour piece doesn't surround the
// goods that follow.
void EventRewardCell::present(std::string_view picture, float scale, std::optional<int> colour) {
    // Every fill starts from nothing, so that no earlier reward is left for a tap to open.
    held_ = {};
    frame_->setEnabled(colour.has_value());
    if (colour) frame_->loadTexture(EquipmentUtil::getBorderSmallImageByColor(*colour));
    if (!picture.empty()) icon_->loadTexture(picture);
    icon_->setScale(scale);
}

void EventRewardCell::presentGoods(int gid, float scale) {
    present({}, scale, std::nullopt);
    GoodsUtil::loadGoodsIcon(icon_, gid, true);
}

// Counts on from the 1 that an armour fill sets, so a second piece makes 2, and redraws through
// the cell's own showAmount(). Other fills leave the count at 0.
void EventRewardCell::addArmorCount() {
    ++held_.armourCount;
    showAmount(held_.armourCount);
}

void EventRewardCell::showDetail() {
    const Vec2 origin = icon_->convertToWorldSpace(icon_->localBounds().center());
    switch (held_.kind()) {
        case HeldReward::Kind::Goods: return routes::showGoodsIntroductionOf(held_.goods.gid, origin);
        case HeldReward::Kind::Horse: return routes::showHorseDetail(held_.armour);
        case HeldReward::Kind::Armour: return routes::showEquipmentDetail(held_.armour);
        case HeldReward::Kind::Stuff: return routes::showStuffIntroduction(held_.stuff, origin);
        case HeldReward::Kind::Hero:
            if (showsHeroes_) routes::showOfferedHero(held_.hero, origin);
            return;
        case HeldReward::Kind::None: return;
    }
}

// ---- The big cell

EventComoinentGiftRewardItemBig::EventComoinentGiftRewardItemBig()
    : EventRewardCell("KarthaneUI/game_main_ui_event_detail_gift_my_reward_item.json", true) {}

void EventComoinentGiftRewardItemBig::bind() {
    EventRewardCell::bind();
    badge_ = child<ImageView>("img_number_back");
    number_ = child<Label>("img_number_back/lbl_number");
    badge_->setEnabled(false);
}

// Puts back the badge's picture, size and amount position, which a money fill changes; without
// this a cell reused after money beside the icon would keep a hidden badge picture. The amount
// lands at 38 / 2 - 1 = 18 across and 26 / 2 = 13 up.
void EventComoinentGiftRewardItemBig::showBadge(bool shown, std::string_view text) {
    badge_->setEnabled(shown && showCount);
    badge_->sprite()->setVisible(true);
    badge_->setContentSize(kBadge);
    number_->setText(text);
    number_->setPosition({kBadge.width / 2 - 1, kBadge.height / 2});
}

void EventComoinentGiftRewardItemBig::showAmount(int count) {
    showBadge(true, StringUtil::formatIntWithComma(count));
}

// A count below 1 gives the blank picture with the badge off, whatever the gid.
void EventComoinentGiftRewardItemBig::prepareShow(const MemEventGoodInfoItem& goods) {
    if (goods.count >= 1) {
        presentGoods(goods.gid, 1);
        showBadge(true, StringUtil::formatIntWithComma(goods.count));
    } else {
        present(kBlankGoods, 1, std::nullopt);
        showBadge(false, number_->text());
    }
    held_.goods = goods;
}

void EventComoinentGiftRewardItemBig::prepareShow(const MemGood& goods) {
    prepareShow(MemEventGoodInfoItem{.count = goods.count,
                                     .description = goods.description,
                                     .gid = goods.gid,
                                     .name = goods.name,
                                     .type = goods.type});
}

void EventComoinentGiftRewardItemBig::prepareShow(const MemStuff& stuff) {
    present(EquipmentUtil::getStuffImageByGroup(stuff.group), kFramedScale, stuff.type);
    showBadge(true, StringUtil::formatIntWithComma(stuff.count));
    held_.stuff = stuff;
}

void EventComoinentGiftRewardItemBig::prepareShow(const MemArmorInfo& armour) {
    present(armourPicture(armour), kFramedScale, armour.type);
    held_.armour = armour;
    held_.armourCount = 1;
    showBadge(true, "1");
}

// Copies just the part both records share; the fields that MemArmorInfo adds keep their defaults.
void EventComoinentGiftRewardItemBig::prepareShow(const MemUserArmorInfo& armour) {
    MemArmorInfo wrapped;
    static_cast<MemUserArmorInfo&>(wrapped) = armour;
    prepareShow(wrapped);
}

void EventComoinentGiftRewardItemBig::prepareShow(const MemOneYearHero& hero) {
    present(ResourceUtil::getHeroFaceIcon(hero.face), kFramedScale, std::nullopt);
    showBadge(false, " ");
    held_.hero = hero;
}

// Some names differ: hid becomes id and icTalentList becomes talentList. The id must be at least 1
// for a tap to open the hero.
void EventComoinentGiftRewardItemBig::prepareShow(const MemHero& hero) {
    prepareShow(MemOneYearHero{.commandBase = hero.commandBase,
                               .affairsBase = hero.affairsBase,
                               .braveryBase = hero.braveryBase,
                               .wisdomBase = hero.wisdomBase,
                               .face = hero.face,
                               .level = hero.level,
                               .name = hero.name,
                               .id = hero.hid,
                               .star = hero.star,
                               .talentList = hero.icTalentList});
}

// showBadge() goes first, because it writes the text measured here and sets the size and position
// overridden below. The width is cut to whole points: 35.8 counts as 35 and keeps the 38 wide
// badge, while 50.4 counts as 50 and gives 50 + 6 = 56.
void EventComoinentGiftRewardItemBig::prepareShowMoney(int amount, bool besideIcon) {
    present(kMoney, 1, std::nullopt);
    showBadge(true, StringUtil::formatIntWithComma(amount));
    const float width = static_cast<float>(static_cast<int>(number_->textSize().width));
    const Size badge{width <= kMoneyBadgeFits ? kBadge.width : width + kMoneyBadgeMargin, kMoneyBadgeHeight};
    badge_->setContentSize(badge);
    number_->setColor(kAmountColour);
    if (besideIcon) {
        // The amount stands on its own: the badge keeps holding it, and only the badge's picture goes, since a fade of
        // the badge would take the amount with it.
        badge_->sprite()->setVisible(false);
        number_->setPosition(kAmountBesideIcon);
    } else {
        // For a 56 wide badge this is 56 / 2 - 1 = 27 across and 2 + 30 / 2 = 17 up.
        number_->setPosition({badge.width / 2 - 1, kAmountOnBadgeY + badge.height / 2});
    }
}

// The scale is relative to the content width: size 60 on a 120 wide cell gives 0.5. A width of 0
// leaves the scale as it was, which avoids a division by zero.
void EventComoinentGiftRewardItemBig::setSize(int size) {
    const float width = contentSize().width;
    if (width > 0) setScale(static_cast<float>(size) / width);
}

// The fills don't call this, so whoever reuses a grey cell has to pass false here to bring its
// colours back.
void EventComoinentGiftRewardItemBig::setGray(bool gray) {
    for (Node* part : std::initializer_list<Node*>{icon_, badge_, frame_}) {
        if (gray) {
            GraphicsUtil::grayScale(*part);
        } else {
            GraphicsUtil::setDefaultShader(*part);
        }
    }
}

// ---- The small cell

EventComoinentGiftRewardItemSmall::EventComoinentGiftRewardItemSmall()
    : EventRewardCell("KarthaneUI/game_main_ui_event_detail_gift_my_reward_item_small.json", false) {}

void EventComoinentGiftRewardItemSmall::bind() {
    EventRewardCell::bind();
    caption_ = child<Label>("lbl_number");
}

void EventComoinentGiftRewardItemSmall::showAmount(int count) {
    caption_->setText("x" + StringUtil::formatIntWithComma(count));
}

// Unlike the big cell, this one has no blank picture: a count of 0 still loads the goods icon and
// is written as the amount.
void EventComoinentGiftRewardItemSmall::prepareShow(const MemEventGoodInfoItem& goods) {
    presentGoods(goods.gid, 1);
    held_.goods = goods;
    showAmount(goods.count);
}

void EventComoinentGiftRewardItemSmall::prepareShow(const MemStuff& stuff) {
    present(EquipmentUtil::getStuffImageByGroup(stuff.group), kSmallFramedScale, stuff.type);
    held_.stuff = stuff;
    showAmount(stuff.count);
}

void EventComoinentGiftRewardItemSmall::prepareShow(const MemArmorInfo& armour) {
    present(armourPicture(armour), kSmallFramedScale, armour.type);
    held_.armour = armour;
    held_.armourCount = 1;
    showAmount(1);
}

void EventComoinentGiftRewardItemSmall::prepareShowMoney(int amount) {
    present(kMoney, 1, std::nullopt);
    showAmount(amount);
}
