#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "engine/widgets/ListView.h"
#include "features/heroes/smith/Forge.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/equipment/EquipmentIcons.h"

namespace suits {

/// A suit's effects by the colour they belong to.
std::map<int, std::vector<MemSuitEffectInfo>> byColor(const std::vector<MemSuitEffectInfo>& effects);
/// "3/5: effect.\n" for each effect.
std::string effectLines(const std::vector<MemSuitEffectInfo>& effects);
/// The effects that a suit's detail shows: orange's when it has them, else purple's, else none.
std::optional<int> shownColor(const std::vector<MemSuitEffectInfo>& effects);
/// The height of the page of a suit's colours, and of its scrolling part.
struct InfoHeights {
    float content;
    float scroll;
};
InfoHeights infoHeights(const std::vector<float>& tiers);

}  // namespace suits

/// One suit in the list.
class EquipmentSuitListItem : public GameWidget {
public:
    EquipmentSuitListItem() : GameWidget("KarthaneUI/blacksmith_equip_suit_list_item.json") {}
    void prepareShow(const MemEquipmentSuitItemInfo& suit);

protected:
    void bind() override;

private:
    MemEquipmentSuitItemInfo suit_;
};

/// Every suit, newest first.
class EquipmentSuitListDialog : public BaseDialog {
public:
    EquipmentSuitListDialog();
    void prepareShow() {}
    const std::vector<MemEquipmentSuitItemInfo>& suits() const { return suits_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    std::vector<MemEquipmentSuitItemInfo> suits_;
    engine::ListView* list_ = nullptr;
};

/// A suit's effects and its pieces, each of which can be forged here.
class EquipmentSuitDetailDialog : public BaseDialog {
public:
    EquipmentSuitDetailDialog();
    void prepareShow(const MemEquipmentSuitItemInfo& suit);
    engine::ListView* list() const { return list_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    MemEquipmentSuitItemInfo suit_;
    ForgeRows rows_;
    engine::ListView* list_ = nullptr;
};

/// One colour of a suit: its effects, and its pieces drawn in that colour.
class BlackSmithSuitInfoBuf : public GameWidget {
public:
    BlackSmithSuitInfoBuf() : GameWidget("KarthaneUI/blacksmith_equip_suit_info_buf_item.json") {}
    void prepareShow(int colour, const std::vector<MemSuitEffectInfo>& effects,
                     const std::vector<MemArmorInfo>& pieces);
    float getHeight() const { return height_; }

protected:
    void bind() override;

private:
    std::vector<BlackSmithMyEquipItem*> icons_;
    float height_ = 0;
    /// Where the layout stands the effects, the title and the pieces, for effects that fit the effects' box.
    float linesY_ = 0;
    float linesHeight_ = 0;
    float titleY_ = 0;
    float piecesY_ = 0;
};

/// Every colour of a suit with its effects.
class BlackSmithSuitInfoDialog : public BaseDialog {
public:
    BlackSmithSuitInfoDialog();
    void prepareShow(const MemEquipmentSuitItemInfo& suit, const std::vector<MemArmorInfo>& pieces);

protected:
    void bind() override;

private:
    std::vector<BlackSmithSuitInfoBuf*> tiers_;
};
