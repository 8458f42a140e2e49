#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/PageCursor.h"
#include "data/records/Union.h"
#include "features/alliance/AllianceRows.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class DynamicVListView;
class EditText;

/// The editor's tabs.
enum class UnionChangeRelationPanelFilter { Requests = 0, Search = 1, Friendly = 2, Hostile = 3 };
/// What a row of the editor offers: the relation to choose, the alliance's own waiting request to withdraw, or
/// another alliance's request to allow or reject.
enum class ChangRelationItemState { Normal = 0, Asked = 1, ToDecide = 2 };

class ChangeUnionRelationDialog;

/// One alliance in the editor, with a drop-down of the three relations.
class ChangeUnionRelationItem : public UnionSummaryRow {
public:
    ChangeUnionRelationItem();

    void prepareShow(const MemUnionRelationItem& record, ChangeUnionRelationDialog& editor);
    void chooseRelationType(int relation);
    /// Drops the relations down, or up when the row stands low on the screen.
    void show(bool downward);
    void hide();
    void update(float dt) override;

    ChangRelationItemState state() const { return state_; }
    bool isDropDownOpen() const;

protected:
    void bind() override;

private:
    void dealApplyItem();
    void setState(ChangRelationItemState state);
    void toggleDropDown();
    void answer(int answer);

    MemUnionRelationItem record_;
    Owner<ChangeUnionRelationDialog> editor_;
    std::optional<MemUnionRelationApplyItem> request_;
    ChangRelationItemState state_ = ChangRelationItemState::Normal;
    engine::Widget* combo_ = nullptr;
    bool downward_ = true;
    bool opening_ = false;
};

/// Where the alliance's leaders set its relations: the requests waiting on either side, a search, and the friendly
/// and hostile alliances. The server says whether a change holds at once or waits for the other side.
class ChangeUnionRelationDialog : public SlideDialog {
public:
    ChangeUnionRelationDialog();

    void prepareShow();
    void switchToPanel(UnionChangeRelationPanelFilter tab);
    void searchPage(const std::string& keyword, int page);

    void addRelation(const MemUnionRelationItem& record, int relation);
    void allow(int relationId);
    void reject(int relationId);
    void withdraw(int relationId);

    /// Shows every row again, which closes any open drop-down.
    void refreshAllWithApply();
    void hideAllCombo() { refreshAllWithApply(); }
    void refreshListItemsZorder(engine::Widget& row);

    const MemUnionRelationApplyItem* getMyApply(int unionId) const;
    const MemUnionRelationApplyItem* getDealApply(int unionId) const;

    UnionChangeRelationPanelFilter tab() const { return tab_; }
    const std::vector<MemUnionRelationItem>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    void askRequests();
    void clearRows();
    void appendRow(const MemUnionRelationItem& row);
    void refreshNumber(int count);
    void refreshTitle();
    void refreshInfoPanel();
    void fillRow(ChangeUnionRelationItem& row, int index);
    /// Takes the request out of `list`, and the row of its alliance where `removeRow` says.
    void settled(std::vector<MemUnionRelationApplyItem>& list, int relationId, bool removeRow);
    void removeFirstOf(int unionId);
    void afterReply();

    std::vector<MemUnionRelationItem> rows_;
    std::vector<MemUnionRelationApplyItem> ownRequests_;
    std::vector<MemUnionRelationApplyItem> waitingRequests_;
    UnionChangeRelationPanelFilter tab_ = UnionChangeRelationPanelFilter::Requests;
    PageCursor pages_;
    std::string keyword_;
    int zOrder_ = 0;
    const char* emptyKey_ = "union_ui_change_relation_empty_apply";
    DynamicVListView* list_ = nullptr;
    EditText* search_ = nullptr;
};
