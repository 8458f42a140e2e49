/*
 * Runs a combo box whose list slides out below it. A tap on the box or the arrow opens or folds
 * the list according to folded_, and a tap on an entry stores its index, folds the list and then
 * tells the listener. The view inside the box does not change with a choice; that is left to
 * setSelectView.
 */
#include "ui/widgets/input/ComboBoxView.h"

#include "engine/actions/Actions.h"
#include "ui/widgets/Tweens.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kGapBelowBox = 3;

}  // namespace

void ComboBoxView::bind() {
    arrow_ = child("btn_show_combo");
    box_ = child("img_back");
    slot_ = child("img_back/panel_clipping");
    panel_ = child("pnl_combo");
    list_ = child<ListView>("pnl_combo/list_entries");
    for (Widget* opener : {arrow_, box_}) {
        opener->setTapListener([this] { folded_ ? dropDownListView() : foldUpListView(); });
    }
}

void ComboBoxView::onSizeChanged() {
    // The size can be set before bind has found the parts, and then there is nothing to lay out.
    if (!list_) return;
    const auto [width, height] = size();
    arrow_->setSize({height, height});
    arrow_->setPosition({width - height / 2, height / 2});
    box_->setSize(size());
    box_->setPosition(size().center());
    slot_->setSize(size());
    slot_->setPosition(-size().center());
    panel_->setWidth(width);
    list_->setWidth(width);
}

void ComboBoxView::pushBackItem(Widget* entry) {
    list_->pushBackItem(entry);
    entry->setTapListener([this, entry] { choose(entry); });
}

void ComboBoxView::choose(const Widget* entry) {
    // The index is looked up at the tap, so it is right even if the list has changed since the
    // entry was added.
    selected_ = list_->indexOf(entry);
    foldUpListView();
    if (const auto listener = onSelect_) listener(selected_);
}

void ComboBoxView::setSelectView(Widget* view) {
    // The new view takes the old one's place, read before the old one is removed; the first view
    // starts at the origin.
    if (view) view->setPosition(selectView_ ? selectView_->position() : Vec2{});
    slot_->removeChild(selectView_);
    selectView_ = view;
    slot_->addChild(view);
}

float ComboBoxView::calcItemsSumHeight() const {
    float sum = 0;
    for (const Widget* entry : list_->items()) sum += entry->size().height;
    return sum;
}

void ComboBoxView::dropDownListView() {
    // Five entries of 50 under a limit of 200 open to 200, not 250.
    const float height = std::min(maxDropHeight_, calcItemsSumHeight());
    list_->setHeight(height);
    slidePanelTo(height);
    folded_ = false;
}

void ComboBoxView::foldUpListView() {
    slidePanelTo(0);
    folded_ = true;
}

void ComboBoxView::slidePanelTo(float height) {
    // A slide still running is stopped, so a quick second tap starts from the panel's present
    // size. Opening to 200 moves the panel to -203, folding to -3.
    panel_->stopAllActions();
    panel_->runAction(spawn(create<ChangeSizeAction>(kSlideSeconds, panel_->size(), Size(size().width, height)),
                            moveTo(kSlideSeconds, {0, -kGapBelowBox - height})));
}
