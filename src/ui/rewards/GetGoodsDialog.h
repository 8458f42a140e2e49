#pragma once

#include "ui/rewards/RewardDialog.h"

/// The everyday reward box: `openDialog<GetGoodsDialog>(Rewards{.goods = goods}, GetGoodsDialog::Chest::Play)`.
class GetGoodsDialog : public RewardDialog {
public:
    /// Whether a chest opens before the list appears.
    enum class Chest { Skip, Play };

    GetGoodsDialog();

    /// Materials are listed best first.
    void prepareShow(Rewards rewards, Chest chest = Chest::Skip);
    /// Takes the confirm button away.
    void setButtonFalse() { setShown("panel/btn_confirm", false); }

protected:
    void bind() override;
    void onPoppedOut() override;
    void onDismissed() override;
    void onHideDidEnd() override;

private:
    void playChest();

    engine::Widget* chestPanel_ = nullptr;
};
