#include "features/events/detail/EventBaseDetailDialog.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/CommonDialogBack.h"

using namespace engine;

namespace {

constexpr float kScreenHeight = 1280;
constexpr float kTopMargin = 25;
/// Blocks whose bottom lies above this are off the screen's top.
constexpr float kVisibleTop = 1230;

}  // namespace

EventBaseDetailDialog::EventBaseDetailDialog()
    : SlideDialog(DialogType::EventBaseDetailDialog, "KarthaneUI/game_main_ui_event_detail_dialog.json") {}

void EventBaseDetailDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kScreenHeight), -2);
    scrollView_ = child<ScrollView>("scr_back");
    child("lbl_title");
    closeOn("btn_back");
    scheduleUpdate();
}

void EventBaseDetailDialog::prepareShow(const MemEventItem& event, EventEntranceType entrance) {
    event_ = event;
    entrance_ = entrance;
    setText("lbl_title", event.eventName);
}

EventBaseDetailDialog* EventBaseDetailDialog::openDetail() {
    return dynamic_cast<EventBaseDetailDialog*>(
        ViewController::getInstance().getDialog(DialogType::EventBaseDetailDialog));
}

void EventBaseDetailDialog::clearComponents() {
    for (Widget* component : components_) component->removeFromParent();
    components_.clear();
}

void EventBaseDetailDialog::addComponent(Widget* component) {
    if (!component) return;
    scrollView_->addChild(component);
    components_.push_back(component);
}

void EventBaseDetailDialog::layoutComponent() {
    const Size view = scrollView_->contentSize();
    float total = kTopMargin;
    for (const Widget* component : components_) total += component->contentSize().height;
    total = std::max(total, view.height);
    scrollView_->setInnerSize({view.width, total});
    float y = total;
    for (Widget* component : components_) {
        y -= component->contentSize().height;
        component->setPosition({0, y - kTopMargin});
    }
}

void EventBaseDetailDialog::update(float dt) {
    SlideDialog::update(dt);
    updateVisible();
}

void EventBaseDetailDialog::updateVisible() {
    for (Widget* component : components_) {
        const float bottom = component->convertToWorldSpace({0, 0}).y;
        const float height = component->contentSize().height;
        component->setVisible(bottom + height >= 0 && bottom <= kVisibleTop);
    }
}
