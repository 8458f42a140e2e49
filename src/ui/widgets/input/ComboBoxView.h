#pragma once

#include <functional>

#include "engine/widgets/ListView.h"
#include "ui/GameWidget.h"

/// A box that drops a list of entries down when it is tapped. The listener says what the box then shows, with
/// `setSelectView`. Its parts follow its size.
class ComboBoxView : public GameWidget {
public:
    ComboBoxView() : GameWidget("KarthaneUI/reinforce_ui_comboxbox_pnl.json") {}

    void pushBackItem(engine::Widget* entry);
    void addComboItemSelectEvebtListener(std::function<void(int index)> listener) { onSelect_ = std::move(listener); }
    /// -1 until an entry has been tapped.
    int selectedIndex() const { return selected_; }
    int itemCount() const { return list_->itemCount(); }
    engine::Widget* getCurrentSelectItem() const { return list_->itemAt(selected_); }

    /// The view takes the place of the one before it.
    void setSelectView(engine::Widget* view);
    void removeSelectView() { setSelectView(nullptr); }

    void setDropDownMaxHeight(float height) { maxDropHeight_ = height; }
    void dropDownListView();
    void foldUpListView();

protected:
    void bind() override;
    void onSizeChanged() override;

private:
    float calcItemsSumHeight() const;
    void slidePanelTo(float height);
    void choose(const engine::Widget* entry);

    engine::Widget* arrow_ = nullptr;
    engine::Widget* box_ = nullptr;
    engine::Widget* slot_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::ListView* list_ = nullptr;
    engine::Ref<engine::Widget> selectView_;
    std::function<void(int)> onSelect_;
    float maxDropHeight_ = 200;
    int selected_ = -1;
    bool folded_ = true;
};
