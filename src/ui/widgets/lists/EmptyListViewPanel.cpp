#include "ui/widgets/lists/EmptyListViewPanel.h"

#include "util/LocalizationManager.h"

using namespace engine;

namespace {

struct Look {
    Color3 color;
    FontStyle fontStyle;
    std::string_view ornament;
};

constexpr Look kLight{{224, 200, 153}, FontStyle::Shadow, "KarthaneUI/common_ui/common_scroll_flower_light.png"};
constexpr Look kDark{{71, 50, 55}, FontStyle::Plain, "KarthaneUI/common_ui/common_scroll_flower_dark.png"};

}  // namespace

void EmptyListViewPanel::bind() {
    ground_ = child<ImageView>("imageview_bg");
    top_ = child<ImageView>("imageview_top");
    bottom_ = child<ImageView>("imageview_bottom");
    title_ = child<Label>("text_title");
    content_ = child<Label>("text_content");
    setStyle(EmptyListViewPanelStyle::Dark);
    setContentOnly(tr("game_txt_listview_empty"));
}

void EmptyListViewPanel::setStyle(EmptyListViewPanelStyle style) {
    const Look& look = style == EmptyListViewPanelStyle::Light ? kLight : kDark;
    for (ImageView* ornament : {top_, bottom_}) ornament->loadTexture(look.ornament);
    for (Label* label : {title_, content_}) {
        label->setColor(look.color);
        label->setFontStyle(look.fontStyle);
    }
}

void EmptyListViewPanel::setContentOnly(std::string_view content) {
    setTitleContent({}, content);
}

void EmptyListViewPanel::setTitleContent(std::string_view title, std::string_view content) {
    title_->setText(title);
    content_->setText(content);
    layoutViews();
}

void EmptyListViewPanel::setBannerVisible(bool visible) {
    for (ImageView* part : {ground_, top_, bottom_}) part->setVisible(visible);
}

void EmptyListViewPanel::layoutViews() {
    if (!content_) return;
    const auto [width, height] = size();
    const float floor = bottom_->size().height;
    const float ornaments = floor + top_->size().height;
    const float room = height - ornaments;
    const float titleHeight = title_->text().empty() ? 0 : room / 3;
    ground_->setSize({width, height - ornaments / 2});
    ground_->setPosition(size().center());
    top_->setPosition({width / 2, height});
    bottom_->setPosition({width / 2, 0});
    title_->setSize({width, titleHeight});
    title_->setPosition({width / 2, floor + room - titleHeight / 2});
    content_->setSize({width, room - titleHeight});
    content_->setPosition({width / 2, floor + (room - titleHeight) / 2});
}
