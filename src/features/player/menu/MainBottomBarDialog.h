#pragma once

#include <vector>

#include "features/player/menu/MenuRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

/// One button of the main menu: its icon, its label and, for the alliance, mail and tasks, a badge that follows the
/// player's state while the menu is open.
class MainBottomBarItem : public GameWidget {
public:
    MainBottomBarItem() : GameWidget("KarthaneUI/game_main_ui_bottom_button_item.json") {}

    void prepareShow(MainBottomButtonType type);
    void refreshView();
    MainBottomButtonType type() const { return type_; }

protected:
    void bind() override;

private:
    void onTouch();
    void loadIcon();

    engine::Button* button_ = nullptr;
    MainBottomButtonType type_ = MainBottomButtonType::Goods;
};

/// The grid of features that slides up from the bottom bar's "More" button.
class MainBottomBarDialog : public BaseDialog {
public:
    MainBottomBarDialog();

    void prepareShow();
    /// In the grid's order.
    const std::vector<MainBottomBarItem*>& items() const { return items_; }

protected:
    void bind() override;

private:
    engine::ScrollView* grid_ = nullptr;
    std::vector<MainBottomBarItem*> items_;
};
