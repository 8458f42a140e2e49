/*
 * Registers widgets while they are on stage and skips drawing those that a dialog hides. The
 * manager holds plain pointers, so each `onEnter` needs its `onExit`.
 */
#include "ui/dialog/UnvisitableWidget.h"

#include <algorithm>

#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"

void UnvisitableWidget::onEnter() {
    GameWidget::onEnter();
    UnvisitableWidgetManager::getInstance().addWidget(this);
}

void UnvisitableWidget::onExit() {
    // The manager may already be gone when the last widgets leave.
    if (UnvisitableWidgetManager::exists()) UnvisitableWidgetManager::getInstance().removeWidget(this);
    GameWidget::onExit();
}

void UnvisitableWidget::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    const DialogStack* dialogs = ViewController::getInstance().dialogs();
    // The widget is no entry of the stack, so every open dialog is tested.
    if (dialogs && dialogs->hides(GraphicsUtil::worldCorners(*this), this)) return;
    GameWidget::visit(renderer, parentToWorld);
}

bool UnvisitableWidgetManager::isContain(const engine::Rect& area) const {
    // One opaque widget must cover the whole area; two that cover half each do not count.
    return std::ranges::any_of(widgets_, [&](const UnvisitableWidget* widget) {
        return widget->isOpaque() && GraphicsUtil::covers(*widget, GraphicsUtil::cornersOf(area));
    });
}
