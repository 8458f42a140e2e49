#pragma once

#include <vector>

#include "data/records/Union.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class ScrollView;
}

/// One of the player's own calls for help: the work, and how many allies have answered it.
class UnionHelpMyItem : public GameWidget {
public:
    UnionHelpMyItem() : UnionHelpMyItem("KarthaneUI/game_main_ui_union_help_my_item.json") {}
    virtual void prepareShow(const MemUnionHelpListItem& call);

protected:
    explicit UnionHelpMyItem(std::string layout) : GameWidget(std::move(layout)) {}
};

/// Another member's call, with who he is and his position.
class UnionHelpItem : public UnionHelpMyItem {
public:
    UnionHelpItem() : UnionHelpMyItem("KarthaneUI/game_main_ui_union_help_item.json") {}
    void prepareShow(const MemUnionHelpListItem& call) override;
};

/// The alliance's open calls for help: the player's scores, his own calls, and the others', which one button answers
/// all together. Each opening asks the server again.
class UnionHelpDialog : public BaseDialog {
public:
    UnionHelpDialog();

    /// Asks for the calls, as the window has come in.
    void load();
    void helpAll();

    const std::vector<MemUnionHelpListItem>& others() const { return others_; }
    const std::vector<MemUnionHelpListItem>& own() const { return own_; }
    int todayScore() const { return today_; }
    int totalScore() const { return total_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void fill(const std::vector<MemUnionHelpListItem>& calls);
    void refresh();
    void refreshLayout();
    template <class Row>
    void showRows(engine::Widget& panel, std::vector<Row*>& rows, const std::vector<MemUnionHelpListItem>& calls);

    std::vector<MemUnionHelpListItem> others_;
    std::vector<MemUnionHelpListItem> own_;
    std::vector<UnionHelpItem*> otherRows_;
    std::vector<UnionHelpMyItem*> ownRows_;
    int maxScore_ = 0;
    int total_ = 0;
    int today_ = 0;
    engine::ScrollView* scroll_ = nullptr;
};
