#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that stacks its widget children, the items, from the top or the left, and sizes its content to them.
/// It follows changes of their sizes by itself. An index out of range is ignored.
class ListView : public ScrollView {
public:
    /// Where items sit across the list: at the left or top, in the middle, or at the other side.
    enum class Gravity { Start, Center, End };

    void setDirection(ScrollDirection direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float gap);

    /// What `pushBackDefaultItem` clones.
    void setItemModel(Widget* model) { stacking_.model = model; }
    /// The new item; null without a model.
    Widget* pushBackDefaultItem();
    void pushBackItem(Widget* item) { insertItem(item, itemCount()); }
    /// Beyond the end it appends.
    void insertItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem() { removeItem(itemCount() - 1); }
    void removeAllItems();

    std::vector<Widget*> items() const { return widgetChildren(); }
    int itemCount() const { return static_cast<int>(items().size()); }
    Widget* itemAt(int index) const;
    /// -1 when it is not an item.
    int indexOf(const Widget* item) const;

    /// Places the items now instead of before the next drawing.
    void refreshView();

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    struct Stacking {
        Ref<Widget> model;
        Gravity gravity = Gravity::Start;
        float gap = 0;
    };

    bool isHorizontal() const { return direction() == ScrollDirection::Horizontal; }
    float stackLength() const;

    Stacking stacking_;
    float placedLength_ = 0;
};

}  // namespace engine
