#pragma once

#include "ui/widgets/lists/RecyclingListView.h"

/// The usual list: rows as high as the model, which are filled as soon as they come into view.
class DynamicVListView : public RecyclingListView {
public:
    /// The y of a row's lower edge in the content.
    float getWidgetPositionYAt(int index) const { return hasRow(index) ? rowBottom(index) : 0; }

protected:
    void onViewChanged() override {
        while (const auto index = nextRowToShow()) showRow(*index);
    }
};
