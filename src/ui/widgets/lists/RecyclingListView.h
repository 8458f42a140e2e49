#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/layout/OptionsReader.h"
#include "engine/widgets/ScrollView.h"

class EmptyListViewPanel;

/// What the two vertical lists share. A list has widgets only for the rows in view and uses them again as it scrolls,
/// so the caller keeps the data and fills a row completely whenever asked:
///
///     list->setRows<RankRow>(ranks_.size(), [this](RankRow& row, int index) { row.show(ranks_[index]); });
///
/// Change the data first and tell the list after. An index out of range is ignored.
class RecyclingListView : public engine::ScrollView, public engine::OptionsReader {
public:
    /// Shows `count` rows, keeping the scroll position. They are clones of the item model if that is a `Row`, and of
    /// a new `Row` otherwise.
    template <std::derived_from<engine::Widget> Row = engine::Widget>
    void setRows(std::size_t count, std::function<void(std::type_identity_t<Row>& row, int index)> fill) {
        if (!dynamic_cast<Row*>(model_.get())) setItemModel(engine::create<Row>());
        fill_ = [fill = std::move(fill)](Widget& row, int index) { fill(static_cast<Row&>(row), index); };
        setItemCount(count);
    }

    /// For rows that need more than a class: one read from a layout, or one that has been set up. Empties the list.
    void setItemModel(engine::Widget* model);
    engine::Widget* getItemModel() const { return model_; }

    // Rows

    int getItemCount() const { return static_cast<int>(rowEdges_.size()) - 1; }
    /// For when the data has been replaced: every row is filled again.
    void setItemCount(std::size_t count);
    void pushBackItem() { insertItemAt(getItemCount()); }
    /// Beyond the end it appends.
    virtual void insertItemAt(int index);
    void removeItemAt(int index);
    void removeLastItem() { removeItemAt(getItemCount() - 1); }
    void removeAllItems() { setItemCount(0); }
    /// Fills a row again, if it has a widget.
    void forceRefreshItem(int index);
    void refreshItems() { refillFrom(0); }
    /// Brings a row to the top of the view, or as near as it goes.
    void scrollToItem(int index, float seconds = 0);

    /// Null for a row that has no widget at the moment.
    engine::Widget* getCreatedWidgetAt(int index) const;
    /// -1 for a widget that is not a row.
    int getCreatedWidgetIndex(const engine::Widget* widget) const;

    // Around the rows

    void setHeaderView(engine::Widget* header) { replace(header_, header); }
    void setFooterView(engine::Widget* footer) { replace(footer_, footer); }
    void removeHeaderView() { setHeaderView(nullptr); }
    void removeFooterView() { setFooterView(nullptr); }

    /// Whether a list without rows says so, if it has the room.
    bool isEmptyPanelEnabled() const { return emptyPanelEnabled_; }
    void setEmptyPanelEnabled(bool enabled);
    EmptyListViewPanel* getEmptyPanel();

    void readOptions(engine::LayoutOptions& options) override;

protected:
    /// Called when other rows may have come into view.
    virtual void onViewChanged() {}
    /// Takes a row that is on show to its new position.
    virtual void moveRow(engine::Widget& row, engine::Vec2 position) { row.setPosition(position); }
    /// Whether rows that do not fill the view lie at its bottom.
    virtual bool sticksToBottom() const { return false; }

    /// Of the rows in view that lack a widget, the one nearest to a spare widget.
    std::optional<int> nextRowToShow() const;
    /// Gives a row a spare or new widget, places it and has it filled.
    engine::Widget& showRow(int index);
    void setRowHeight(int index, float height);
    /// The y of a row's lower edge in the content.
    float rowBottom(int index) const { return rowsTop() - rowEdges_[index + 1]; }
    bool hasRow(int index) const { return index >= 0 && index < getItemCount(); }
    /// Sizes the content and places all that is in it.
    void layOut();

    void onSizeChanged() override { layOut(); }
    void fireScrollEvent(engine::ScrollEvent event) override;
    void copyFrom(const Node& source) override;

private:
    struct Range {
        int first = 0;
        int last = -1;

        bool contains(int index) const { return index >= first && index <= last; }
    };

    float rowsTop() const;
    Range rowsInView() const;
    engine::Widget* takeWidgetFor(int index);
    void renumberFrom(int index, int shift);
    void refillFrom(int index);
    void dropRows(int first, int end);
    void replace(engine::Ref<engine::Widget>& slot, engine::Widget* widget);
    void refreshEmptyPanel();

    engine::Ref<engine::Widget> model_;
    std::function<void(engine::Widget&, int)> fill_;
    /// How far below the first row's top each row begins, and then where the last one ends.
    std::vector<float> rowEdges_{0};
    std::map<int, engine::Widget*> widgets_;
    engine::Ref<engine::Widget> header_;
    engine::Ref<engine::Widget> footer_;
    EmptyListViewPanel* emptyPanel_ = nullptr;
    bool emptyPanelEnabled_ = false;
};
