#pragma once

#include <functional>

#include "engine/widgets/ListView.h"

namespace engine {

/// A row of pages, each as large as the view, that always comes to rest on one of them.
class PageView : public ListView {
public:
    PageView();

    void addPage(Widget* page);
    int currentPage() const { return current_; }
    /// Limited to the pages that there are. Does not call the listener.
    void scrollToPage(int index, float seconds = kTurnSeconds);
    /// Called when a finger has turned to another page.
    void setTurnListener(std::function<void(int page)> listener) { listener_ = std::move(listener); }

protected:
    void onReleased(Vec2 velocity) override;
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    static constexpr float kTurnSeconds = 0.25f;

    std::function<void(int)> listener_;
    int current_ = 0;
};

}  // namespace engine
