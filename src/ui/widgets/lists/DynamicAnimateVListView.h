#pragma once

#include "ui/widgets/lists/RecyclingListView.h"

enum class DAVListStickType { Top = 0, Bottom = 1 };

/// A list whose rows may differ in height. It fills one new row at each tick, fades it in, lets rows glide to their
/// new places, and can scroll by itself.
class DynamicAnimateVListView : public RecyclingListView {
public:
    /// In seconds; 0 is every frame, or at once.
    struct Config {
        float updateInterval = 0.1f;
        float fadeInTime = 0.5f;
        float moveTime = 0.1f;
        DAVListStickType stickType = DAVListStickType::Top;
    };
    /// What most dialogs want, and what a list in a layout has unless its options say otherwise.
    static constexpr Config kImmediate{0, 0, 0, DAVListStickType::Top};

    DynamicAnimateVListView() = default;
    explicit DynamicAnimateVListView(const Config& config) : config_(config) {}

    /// A negative index inserts at the top.
    void insertItemAt(int index) override { RecyclingListView::insertItemAt(std::max(index, 0)); }
    /// To be called while filling a row whose height is not the model's.
    void notifyItemHeightChange(int index, float height) { setRowHeight(index, height); }
    /// The y of a row's lower edge in the content.
    float getItemPosYAt(int index) const { return hasRow(index) ? rowBottom(index) : 0; }

    /// At `speed` points a second, or at once for 0. These follow the end until its row has been filled.
    void scrollToTop(float speed) { autoScroll_ = {Heading::Top, speed}; }
    void scrollToBottom(float speed) { autoScroll_ = {Heading::Bottom, speed}; }
    void stopScroll();

    void readOptions(engine::LayoutOptions& options) override;
    void onEnter() override;

protected:
    void moveRow(engine::Widget& row, engine::Vec2 position) override;
    bool sticksToBottom() const override { return config_.stickType == DAVListStickType::Bottom; }
    void copyFrom(const Node& source) override;

private:
    enum class Heading { Top, Bottom };

    struct AutoScroll {
        Heading heading;
        float speed;
    };

    void showNextRow();
    void advanceAutoScroll(float dt);

    Config config_;
    std::optional<AutoScroll> autoScroll_;
};
