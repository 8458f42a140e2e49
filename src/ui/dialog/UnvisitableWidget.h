#pragma once

#include <vector>

#include "ui/GameWidget.h"
#include "util/Singleton.h"

/// A widget that is not drawn while a dialog above covers it, and that spares what it covers from being drawn.
class UnvisitableWidget : public GameWidget {
public:
    using GameWidget::GameWidget;

    /// Whether nothing shows through it, so that what it covers need not be drawn.
    virtual bool isOpaque() const { return true; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
};

/// The unvisitable widgets that are on stage. The grounds ask it whether they can be seen at all.
class UnvisitableWidgetManager : public Singleton<UnvisitableWidgetManager> {
public:
    void addWidget(const UnvisitableWidget* widget) { widgets_.push_back(widget); }
    void removeWidget(const UnvisitableWidget* widget) { std::erase(widgets_, widget); }
    int getCount() const { return static_cast<int>(widgets_.size()); }

    /// Whether one of them hides all of a rectangle of the screen.
    bool isContain(const engine::Rect& area) const;

private:
    std::vector<const UnvisitableWidget*> widgets_;
};
