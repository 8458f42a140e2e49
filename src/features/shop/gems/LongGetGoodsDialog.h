#pragma once

#include "ui/dialog/types/Common.h"
#include "ui/rewards/RewardDialog.h"

/// The taller reward list, for a large pack from the money shop. A tap above or below it closes it.
class LongGetGoodsDialog : public RewardDialog {
public:
    LongGetGoodsDialog()
        : RewardDialog(DialogType::LongGetGoodsDialog, "KarthaneUI/game_main_ui_long_getgoods_dialog.json") {}

    void prepareShow(const Rewards& rewards) {
        list(rewards);
        popOutPanel();
    }

protected:
    void bind() override {
        RewardDialog::bind();
        dismissOn("pnl_top");
        dismissOn("pnl_bottom");
    }
};
