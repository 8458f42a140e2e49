#pragma once

#include <map>
#include <vector>

#include "data/EquipmentUtil.h"
#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ListView.h"
#include "features/heroes/smith/Materials.h"
#include "features/heroes/smith/RowGrowth.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/equipment/EquipmentIcons.h"

/// One material slot of a forge: the material chosen, or what the slot needs while none is.
class EquipmentSynthNeedStuffItem : public StuffPicture {
public:
    EquipmentSynthNeedStuffItem() : StuffPicture("KarthaneUI/blacksmith_equip_synth_list_item_need_item.json") {}

    void setStuffInfo(int index, const MemStuff& material, bool chosen);
    /// Nothing chosen yet: the slot shows what it needs.
    void setStuffInfo(int index, int group, const std::string& name, int count);
    const MemStuff& getStuffInfo() const { return stuff(); }
    int getListIndex() const { return index_; }
    int getStuffGroup() const { return group_; }
    bool isChosen() const { return chosen_; }

protected:
    bool smallBorder() const override { return true; }

private:
    int index_ = 0;
    int group_ = 0;
    bool chosen_ = false;
};

/// One attribute line of a forge's piece.
class EquipmentSynthAttrItem : public GameWidget {
public:
    EquipmentSynthAttrItem() : GameWidget("KarthaneUI/blacksmith_equip_synth_list_item_attr_item.json") {}
    void prepareShow(const MemEquipmentAttrDataItem& line, int rowIndex);
};

/// A design that can be forged: its material slots, the chance of each colour with the materials chosen, and what
/// the piece would be in each colour.
class EquipmentSynthListItem : public GameWidget {
public:
    static constexpr int kColors = 5;

    EquipmentSynthListItem() : GameWidget("KarthaneUI/blacksmith_equip_synth_list_item.json") {}

    void prepareShow(int index, const MemArmorInfo& design, const std::vector<MemArmorInfo>& variants);
    /// Puts a material into a slot, if the player has it, and reckons the chances anew.
    void chooseStuff(int slot, int materialCfgId);
    /// The best materials still free, one for each slot.
    void refreshPreShowStuffs();
    void showAttrByColor(int colour);
    const MemArmorInfo& design() const { return design_; }
    const std::vector<EquipmentSynthNeedStuffItem*>& slots() const { return slots_; }
    /// "37.50%" for each colour, white first.
    const std::vector<std::string>& chances() const { return chances_; }
    int shownColor() const { return shownColor_; }
    /// "id,1,id,1" as the forge takes it.
    std::string gatherStuffData() const;
    bool lacksStuff() const;

protected:
    void bind() override;

private:
    void refreshAttrIetms(const MemArmorInfo& piece);
    /// Makes room in the well, and in the row, for more attribute rows than it was laid out for.
    void growAttributes(std::size_t rows);
    void updateLackTag();
    void layoutView();
    void openChoice(const EquipmentSynthNeedStuffItem& slot);
    void forge();
    bool hasSpecialSlot() const;

    MemArmorInfo design_;
    std::map<int, MemArmorInfo> variants_;
    std::vector<EquipmentSynthNeedStuffItem*> slots_;
    std::vector<EquipmentSynthAttrItem*> attributes_;
    HeroEquipmentIcon* icon_ = nullptr;
    std::vector<std::string> chances_;
    int shownColor_ = 0;
    int index_ = 0;
    RowGrowth growth_;
    engine::Size laidOut_;
};

/// Rows of forges, shared by the list of a part and the detail of a suit.
class ForgeRows {
public:
    /// Designs and their pieces in every colour, by the design's id.
    void setDesigns(std::vector<MemArmorInfo> designs);
    /// A piece joins the design it is a colour of; one of no listed design is dropped.
    void addVariants(const std::vector<MemArmorInfo>& pieces);
    void fill(engine::ListView& list) const;
    const std::vector<MemArmorInfo>& designs() const { return designs_; }

private:
    std::vector<MemArmorInfo> designs_;
    std::map<int, std::vector<MemArmorInfo>> variants_;
};

/// Every design of one part that can be forged.
class EquipmentSynthListDialog : public BaseDialog {
public:
    EquipmentSynthListDialog();

    void prepareShow(int part);
    void refreshItemsNeedPreSelect();
    engine::ListView* list() const { return list_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    ForgeRows rows_;
    engine::ListView* list_ = nullptr;
    int part_ = 0;
    bool armourLoaded_ = false;
    bool materialsLoaded_ = false;
};

/// A material offered for a slot.
class EquipmentSynthChooseStuffItem : public StuffPicture {
public:
    EquipmentSynthChooseStuffItem()
        : StuffPicture("KarthaneUI/blacksmith_equip_synth_list_item_choose_need_item.json") {}

protected:
    bool smallBorder() const override { return true; }
};

/// The materials of a slot's group still free, beside the slot that was touched.
class ChooseCraftStuffDialog : public BaseDialog {
public:
    ChooseCraftStuffDialog();

    void prepareShow(int slot, int templateCfgId, int group, const std::vector<MemStuff>& materials, float rowY,
                     const std::vector<int>& chosen);
    const std::vector<MemStuff>& offered() const { return materials_; }

protected:
    void bind() override;

private:
    std::vector<MemStuff> materials_;
    std::vector<EquipmentSynthChooseStuffItem*> items_;
    int slot_ = 0;
    int templateCfgId_ = 0;
    int group_ = 0;
};

/// The forge at work for three seconds, then the new piece.
class EquipmentCraftLoadingDialog : public BaseDialog {
public:
    static constexpr float kForgeSeconds = 3;

    EquipmentCraftLoadingDialog();

    void prepareShow(const MemArmorInfo& piece);
    bool ended() const { return ended_; }

protected:
    void bind() override;
    void onExit() override;

private:
    void onAnimationEnd();

    engine::SkeletonNode* forge_ = nullptr;
    engine::SkeletonNode* cheer_ = nullptr;
    BlackSmithMyEquipItem* icon_ = nullptr;
    float elapsed_ = 0;
    bool ended_ = false;
};
