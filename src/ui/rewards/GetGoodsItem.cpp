/*
 * Turns one reward into a dialog row: each fill chooses the icon, then describe() writes the name
 * and amount, and materials and equipment also get a coloured border. No fill switches a border
 * off again, so a second fill of the same row could keep the first one's border.
 */
#include "ui/rewards/GetGoodsItem.h"

#include "data/EquipmentUtil.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

void GetGoodsItem::bind() {
    icon_ = child<engine::ImageView>("good_icon");
}

void GetGoodsItem::prepareShow(const MemGood& goods) {
    GoodsUtil::loadGoodsIcon(icon_, goods.gid);
    describe(goods.name, goods.count);
}

// People are shown by a separate picture in the layout, so the icon is disabled for them and no
// icon texture is loaded.
void GetGoodsItem::prepareShow(const MemResourceGood& resource) {
    const bool people = resource.type == ResourceType::People;
    icon_->setEnabled(!people);
    setShown("img_population", people);
    if (!people) icon_->loadTexture(ResourceUtil::getGoalResourceIcon(resource.type));
    describe(ResourceUtil::getGoalResourceName(resource.type), resource.count);
}

void GetGoodsItem::prepareShow(const MemThing& thing) {
    GoodsUtil::loadThingIcon(icon_, thing.tid);
    describe(thing.name, thing.count);
}

void GetGoodsItem::prepareShow(const MemStuff& material) {
    icon_->loadTexture(EquipmentUtil::getStuffImageByGroup(material.group));
    showBorder(material.type);
    describe(material.name, material.count);
}

// Each piece has a row of its own, so the amount is fixed at 1 and two identical pieces make two
// rows.
void GetGoodsItem::prepareShow(const MemUserArmorInfo& equipment) {
    icon_->loadTexture(EquipmentUtil::getEquipmentImageByCfgId(equipment.cfgId));
    showBorder(equipment.type);
    describe(equipment.name, 1);
}

void GetGoodsItem::prepareShowGift(int level) {
    icon_->loadTexture(GoodsUtil::getUnionGiftIcon(level));
    describe(trAtOrUnknown("union_ui_union_gift_list", level, 1), 1);
}

void GetGoodsItem::prepareShowExperience(int amount) {
    icon_->loadTexture("KarthaneUI/common_ui/common_ui_icon_exp.png");
    describe(tr("gather_goods_exp"), amount);
}

void GetGoodsItem::describe(std::string_view name, int count) {
    setText("good_name", name);
    setText("good_num", "x" + StringUtil::formatIntWithComma(count));
}

void GetGoodsItem::showBorder(int colour) {
    setImage("img_border", EquipmentUtil::getBorderSmallImageByColor(colour));
    setShown("img_border", true);
}
