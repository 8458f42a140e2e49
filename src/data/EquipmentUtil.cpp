/*
 * Turns equipment records into what the interface shows: picture paths, colours, names and
 * attribute lines. Everything that depends on colour goes through colorClass, and pictures named
 * by a group, suit or part fall back to a default picture. The readers for armour, horses and
 * suits differ only in what they hand to getAttrData, which builds the lines. No state is kept
 * between calls.
 */
#include "data/EquipmentUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "util/CheckedFormat.h"
#include "util/LookUp.h"
#include "util/PicturePath.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace {

constexpr std::string_view kDefaultEquipment = "KarthaneUI/blacksmith_ui/equipment_icon_default.jpg";
constexpr std::string_view kDefaultStuff = "KarthaneUI/blacksmith_ui/blacksmith_ui_stuff_default.jpg";
// The hate type for extra damage; hateLine treats every other type as reduced damage.
constexpr int kExtraDamage = 0;

// One colour in the forms the interface needs: the number used in picture names, the engine's
// colour, the hex text, and the key of its name. A null key means that the name is not shown.
struct ColorClass {
    int number;
    engine::Color3 color;
    const char* hex;
    const char* nameKey;
};

// The first row must stay first, because colorClass falls back to it. Its hex text is a grey,
// unlike its white Color3; in the other rows both forms give the same colour.
constexpr ColorClass kColorClasses[] = {
    {1, {255, 255, 255}, "#969696", nullptr},
    {2, {18, 111, 29}, "#126f1d", "blacksmith_color_type_name_green"},
    {3, {34, 128, 245}, "#2280f5", "blacksmith_color_type_name_blue"},
    {4, {156, 0, 255}, "#9c00ff", "blacksmith_color_type_name_purple"},
    {5, {255, 120, 0}, "#ff7800", "blacksmith_color_type_name_orange"},
};

// An attribute missing from this table gets no line, since getAttrData skips types without a key.
constexpr std::pair<EquipmentAttribute, const char*> kAttributeKeys[] = {
    {EquipmentAttribute::Command, "blacksmith_ui_equipment_attr_des_command"},
    {EquipmentAttribute::Affairs, "blacksmith_ui_equipment_attr_des_affair"},
    {EquipmentAttribute::Bravery, "blacksmith_ui_equipment_attr_des_bravery"},
    {EquipmentAttribute::Wisdom, "blacksmith_ui_equipment_attr_des_wisdom"},
    {EquipmentAttribute::Hp, "blacksmith_ui_equipment_attr_des_hp"},
    {EquipmentAttribute::Attack, "blacksmith_ui_equipment_attr_des_atk"},
    {EquipmentAttribute::Defence, "blacksmith_ui_equipment_attr_des_def"},
    {EquipmentAttribute::Range, "blacksmith_ui_equipment_attr_des_range"},
    {EquipmentAttribute::Speed, "blacksmith_ui_equipment_attr_des_speed"},
    {EquipmentAttribute::Carry, "blacksmith_ui_equipment_attr_des_carry"},
};

// Never fails: an unknown number gets the first row, so colour 9 takes the border picture of
// colour 1.
const ColorClass& colorClass(int colour) {
    const auto found = std::ranges::find(kColorClasses, colour, &ColorClass::number);
    return found == std::end(kColorClasses) ? kColorClasses[0] : *found;
}

/// One word when all kinds are meant.
std::vector<std::string> soldierNames(const std::vector<int>& soldiers) {
    // Only the length is compared, so the list is expected to name each kind once.
    if (std::ssize(soldiers) == kSoldierTypeCount) return {tr("armyinfo_tab_btn_soldier")};
    std::vector<std::string> names;
    for (int sid : soldiers) names.push_back(StringUtil::getSoldierTypeString(sid));
    return names;
}

// Reduced damage is stored as a positive value and becomes negative here: 15 turns into -15.
// Negating in 64 bits keeps the lowest int from overflowing, and saturatedInt brings the result
// back into range.
MemEquipmentAttrDataItem hateLine(const MemArmorDamageHateInfo& hate) {
    const bool extra = hate.type == kExtraDamage;
    const char* key =
        extra ? "blacksmith_ui_equipment_attr_des_damage_hate" : "blacksmith_ui_equipment_attr_des_anti_damage_hate";
    return {
        EquipmentAttribute::None,
        trPrintf(key, StringUtil::getSoldierTypeString(hate.srcSid), StringUtil::getSoldierTypeString(hate.targetSid)),
        extra ? hate.value : saturatedInt(-std::int64_t{hate.value}), true};
}

}  // namespace

std::string MemEquipmentAttrDataItem::getValueString() const {
    return fmt::format("{}{}{}", value < 0 ? "" : "+", std::abs(std::int64_t{value}), isPercent ? "%" : "");
}

std::string EquipmentUtil::getStuffImageByGroup(int group) {
    return pictureOr(fmt::format("KarthaneUI/blacksmith_ui/blacksmith_ui_stuff_{}.jpg", group), kDefaultStuff);
}

std::string EquipmentUtil::getSpecialStuffImage() {
    return "KarthaneUI/blacksmith_ui/blacksmith_ui_stuff_special.jpg";
}

std::string EquipmentUtil::getSuitImage(int suitId) {
    return pictureOr(fmt::format("KarthaneUI/blacksmith_ui/equipment_suit_icon_{}.png", suitId), kDefaultEquipment);
}

std::string EquipmentUtil::getEquipmentImageByPartAndGroup(int part, int group) {
    return pictureOr(fmt::format("KarthaneUI/blacksmith_ui/equipment_icon_{}_{}.jpg", part, group), kDefaultEquipment);
}

// Drops the colour digit, since the picture is the same in each colour: 1234 is part 4 of group 12
// and gives equipment_icon_4_12.jpg.
std::string EquipmentUtil::getEquipmentImageByCfgId(int cfgId) {
    return getEquipmentImageByPartAndGroup(cfgId % 10, cfgId / 100);
}

std::string EquipmentUtil::getBorderImageByColor(int colour) {
    return fmt::format("KarthaneUI/blacksmith_ui/equipment_color_{}.png", colorClass(colour).number);
}

std::string EquipmentUtil::getBorderSmallImageByColor(int colour) {
    return fmt::format("KarthaneUI/blacksmith_ui/equipment_color_small_{}.png", colorClass(colour).number);
}

engine::Color3 EquipmentUtil::getColorByColorType(int colour) {
    return colorClass(colour).color;
}

std::string EquipmentUtil::getColorHexByColorType(int colour) {
    return colorClass(colour).hex;
}

std::string EquipmentUtil::getColorHexByColorTypeForChat(int colour) {
    return fmt::format("\"{}\"", colorClass(colour).hex);
}

// Colour 1 and unknown colours have no name key, so the name comes back unchanged.
std::string EquipmentUtil::getArmorNameByColorType(const std::string& name, int colour) {
    const char* key = colorClass(colour).nameKey;
    return key ? fmt::format("{} ({})", name, tr(key)) : name;
}

// The leading space lets the grade be appended straight to a name; an unknown quality adds
// nothing.
std::string EquipmentUtil::getHorseQualityString(int quality) {
    constexpr std::pair<int, const char*> kGrades[] = {{0, " (A)"}, {1, " (AA)"}, {2, " (AAA)"}, {3, " (S)"}};
    return lookUp(kGrades, quality, "");
}

// Sorts its own copy and returns it, so the caller's list changes only if the result is assigned
// back. Items of one group keep their order.
std::vector<MemArmorInfoNeedStuffItem> EquipmentUtil::sortNeedStuffByGroupId(
    std::vector<MemArmorInfoNeedStuffItem> list) {
    std::ranges::stable_sort(list, {}, &MemArmorInfoNeedStuffItem::stuffGroup);
    return list;
}

// Sorts the caller's list in place, highest part first, so part 6 comes before part 1.
void EquipmentUtil::sortArmorListByPart(std::vector<MemUserArmorInfo>& list) {
    std::ranges::stable_sort(list, std::greater{}, &MemUserArmorInfo::part);
}

// Sums over all the effects it is given, without looking at trigCount or colour; the caller has to
// pass only those that apply.
int EquipmentUtil::getSuitEffectByTypeAndSid(EquipmentAttribute type, const std::vector<MemSuitEffectInfo>& effects,
                                             int sid) {
    int sum = 0;
    for (const MemSuitEffectInfo& effect : effects) {
        const auto value = effect.attributeMap.find(static_cast<int>(type));
        // Tests for presence only: a kind listed twice in one effect still adds its value once.
        if (value != effect.attributeMap.end() && std::ranges::count(effect.soldierKinds, sid) > 0)
            sum = saturatedSum(sum, value->second);
    }
    return sum;
}

// Hero points give one plain line each. The other attributes give one percentage line per soldier
// kind: Attack 5 for two kinds makes two lines, for all kinds one, and for an empty list none. The
// hate lines come last.
EquipmentUtil::AttrLines EquipmentUtil::getAttrData(const IntMap& attributes, const std::vector<int>& soldiers,
                                                    const std::vector<MemArmorDamageHateInfo>& hates) {
    AttrLines lines;
    for (const auto& [number, value] : attributes) {
        const auto type = static_cast<EquipmentAttribute>(number);
        const char* key = lookUp(kAttributeKeys, type);
        if (!key) continue;
        // Relies on the enum's order: the four hero points must be numbered below the attributes
        // that concern soldiers.
        if (type <= EquipmentAttribute::Wisdom) {
            lines.push_back({type, tr(key), value, false});
            continue;
        }
        for (const std::string& name : soldierNames(soldiers))
            lines.push_back({type, trPrintf(key, name), value, true});
    }
    for (const MemArmorDamageHateInfo& hate : hates) lines.push_back(hateLine(hate));
    return lines;
}

EquipmentUtil::AttrLines EquipmentUtil::getEquipmentAttrData(const MemUserArmorInfo& armor) {
    return getAttrData(armor.attributeMap, armor.soldierKinds, armor.damageHateList);
}

// Shows only the random attributes; a horse's fixed ones and its hates are left out.
EquipmentUtil::AttrLines EquipmentUtil::getHorseAttrData(const MemUserArmorInfo& horse) {
    return getAttrData(horse.randAttributeMap, horse.soldierKinds, {});
}

EquipmentUtil::AttrLines EquipmentUtil::getSuitAttrData(const MemSuitEffectInfo& effect) {
    return getAttrData(effect.attributeMap, effect.soldierKinds, effect.damageHateList);
}

// Joins the suit's lines into one sentence, such as "A +10%, B +5%.". The text is empty for any
// count other than 3 or 5, and also when the effect yields no lines, so no lone full stop appears.
std::string EquipmentUtil::getSuitAttrDes(const MemSuitEffectInfo& effect) {
    if (effect.trigCount != 3 && effect.trigCount != 5) return {};
    std::vector<std::string> parts;
    for (const auto& line : getSuitAttrData(effect)) parts.push_back(line.description + " " + line.getValueString());
    return parts.empty() ? "" : fmt::format("{}.", fmt::join(parts, ", "));
}

// Lists every member of the suit that the armour names, whether the player has it or not, and sets
// the last field to false for each.
std::vector<MemEquipmentSuitInfoItem> EquipmentUtil::gatherSuitEquipmentInfoInChatShare(const MemUserArmorInfo& armor) {
    std::vector<MemEquipmentSuitInfoItem> members;
    for (const auto& [cfgId, name] : armor.suitArmorNames) members.push_back({cfgId, name, false});
    return members;
}
