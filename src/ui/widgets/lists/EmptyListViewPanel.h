#pragma once

#include <string_view>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"

/// The colour of the lettering: light is for dark grounds.
enum class EmptyListViewPanelStyle { Light = 0, Dark = 1 };

/// The ornamented notice that a list shows in place of rows.
class EmptyListViewPanel : public GameWidget {
public:
    EmptyListViewPanel() : GameWidget("KarthaneUI/game_listview_empty_panel.json") {}

    void setStyle(EmptyListViewPanelStyle style);
    void setContentOnly(std::string_view content);
    void setTitleContent(std::string_view title, std::string_view content);
    /// The ground and both ornaments.
    void setBannerVisible(bool visible);

protected:
    void bind() override;
    void onSizeChanged() override { layoutViews(); }

private:
    void layoutViews();

    engine::ImageView* ground_ = nullptr;
    engine::ImageView* top_ = nullptr;
    engine::ImageView* bottom_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* content_ = nullptr;
};
