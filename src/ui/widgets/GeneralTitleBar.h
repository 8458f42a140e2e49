#pragma once

#include <string_view>

#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"
#include "ui/layout/UISoundButton.h"

/// The bar at the top of a full-screen dialog: its back button, its title and, if asked for, the player's premium
/// currency, which leads to the money shop. Make it before its dialog is shown.
class GeneralTitleBar : public GameWidget {
public:
    GeneralTitleBar() : GameWidget("KarthaneUI/city_common_dlgtop_title_pnl.json") {}

    using GameWidget::setText;
    void setText(std::string_view title) { title_->setText(title); }
    /// The dialog says what it does.
    UISoundButton* getButtonBack() const { return back_; }
    void toggleInAppPurchaseBtn(bool shown);

protected:
    void bind() override;

private:
    void showMoney();

    UISoundButton* back_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Widget* purchase_ = nullptr;
    engine::Label* amount_ = nullptr;
};
