#pragma once

#include <string>

#include "data/records/Building.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// Takes a building down one level over time, or razes it at once with a Fire Barrel, which can be bought here.
class DestroyDialog : public BaseDialog {
public:
    static constexpr int kFireBarrel = 83;

    DestroyDialog();

    /// `seconds` is how long taking the building down one level lasts.
    void prepareShow(const MemBuilding& building, const std::string& name, double seconds);

protected:
    void bind() override;

private:
    void show(const GoodsOffer& barrel);
    void decrease();

    int buildingId_ = 0;
    GoodsOffer barrel_{kFireBarrel, [this](const GoodsOffer& barrel) { show(barrel); }};
    engine::Label* number_ = nullptr;
    engine::Button* destroy_ = nullptr;
    engine::Button* buy_ = nullptr;
};
