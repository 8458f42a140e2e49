#pragma once

#include <vector>

#include "data/GoodsIds.h"
#include "data/records/World.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// Moves the city into a province chosen from a list, or one that the server chooses, with the province relocation
/// goods, which can be bought here.
class MoveCityNormalDialog : public BaseDialog {
public:
    /// The list: the server's choice, then a row for each province.
    static constexpr int kListRows = 14;

    MoveCityNormalDialog();

    void prepareShow();
    /// 0 leaves the province to the server.
    int chosenProvince() const { return chosen_; }
    bool isListOpen() const { return listOpen_; }

protected:
    void bind() override;

private:
    void show(const GoodsOffer& offer);
    void showProvinces(std::vector<MemProvinceInfo> provinces);
    void choose(int row);
    void toggleList();
    void slideList(float dt);
    void confirm();

    GoodsOffer relocation_{GoodsIds::kProvinceRelocation, [this](const GoodsOffer& offer) { show(offer); }};
    std::vector<MemProvinceInfo> provinces_;
    int chosen_ = 0;
    bool listOpen_ = false;
    float listY_ = 0;
    engine::Widget* list_ = nullptr;
};
