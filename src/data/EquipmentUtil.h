#pragma once

#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Equipment.h"
#include "engine/base/Color.h"

/// The keys of an attribute map. The first four add points to the hero, the others percentages to soldiers.
enum class EquipmentAttribute { None, Command, Affairs, Bravery, Wisdom, Hp, Attack, Defence, Range, Speed, Carry };

/// One attribute line of a piece of equipment, a horse or a suit effect.
struct MemEquipmentAttrDataItem {
    /// `None` for a bonus against one soldier kind.
    EquipmentAttribute type{};
    std::string description;
    int value = 0;
    bool isPercent = false;

    /// "+12" or "+12%". A negative value has no sign, since its description says that it lessens something.
    std::string getValueString() const;
};

/// One member of a suit.
struct MemEquipmentSuitInfoItem {
    int cfgId = 0;
    std::string name;
    bool highlighted = false;
};

/// Pictures, colours and attribute texts of equipment, horses, materials and suits.
class EquipmentUtil {
public:
    using AttrLines = std::vector<MemEquipmentAttrDataItem>;

    // An id without a picture of its own gets a general one.
    static std::string getStuffImageByGroup(int group);
    static std::string getSpecialStuffImage();
    static std::string getSuitImage(int suitId);
    static std::string getEquipmentImageByPartAndGroup(int part, int group);
    static std::string getEquipmentImageByCfgId(int cfgId);

    // `colour` is an `EquipmentColorType` as the records hold it. An unknown one counts as white.
    static std::string getBorderImageByColor(int colour);
    static std::string getBorderSmallImageByColor(int colour);
    static engine::Color3 getColorByColorType(int colour);
    static std::string getColorHexByColorType(int colour);
    /// In double quotes, as an attribute of markup.
    static std::string getColorHexByColorTypeForChat(int colour);
    /// "Oak Bow (Purple)"
    static std::string getArmorNameByColorType(const std::string& name, int colour);
    /// " (A)" to " (S)", to follow a horse's name.
    static std::string getHorseQualityString(int quality);

    static std::vector<MemArmorInfoNeedStuffItem> sortNeedStuffByGroupId(std::vector<MemArmorInfoNeedStuffItem> list);
    /// The highest part first.
    static void sortArmorListByPart(std::vector<MemUserArmorInfo>& list);

    /// What the effects together add to one attribute of one soldier kind.
    static int getSuitEffectByTypeAndSid(EquipmentAttribute type, const std::vector<MemSuitEffectInfo>& effects,
                                         int sid);
    static AttrLines getAttrData(const IntMap& attributes, const std::vector<int>& soldiers,
                                 const std::vector<MemArmorDamageHateInfo>& hates);
    static AttrLines getEquipmentAttrData(const MemUserArmorInfo& armor);
    static AttrLines getHorseAttrData(const MemUserArmorInfo& horse);
    static AttrLines getSuitAttrData(const MemSuitEffectInfo& effect);
    /// The lines as one sentence. Empty unless three or five pieces trigger the effect.
    static std::string getSuitAttrDes(const MemSuitEffectInfo& effect);
    /// The suit of another player's piece, where the viewer's own pieces do not count.
    static std::vector<MemEquipmentSuitInfoItem> gatherSuitEquipmentInfoInChatShare(const MemUserArmorInfo& armor);
};
