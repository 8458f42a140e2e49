#pragma once

#include <array>
#include <optional>

#include "data/Kinds.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// Turns a resource field into another of the four kinds, chosen from a list, with the conversion goods for its level,
/// which can be bought here.
class ChangeResourceBuildingDialog : public BaseDialog {
public:
    ChangeResourceBuildingDialog();

    void prepareShow(int buildingId, BuildingKind kind, int level);
    BuildingKind target() const { return target_; }
    bool isListOpen() const { return listOpen_; }

protected:
    void bind() override;

private:
    void setItemName(BuildingKind target);
    void toggleList();
    void placeList(bool open, bool animated);
    void choose(int item);
    void show(const GoodsOffer& offer);
    void confirm();

    int buildingId_ = 0;
    BuildingKind current_{};
    BuildingKind target_{};
    std::array<BuildingKind, 2> others_{};
    bool listOpen_ = false;
    std::optional<GoodsOffer> offer_;
};
