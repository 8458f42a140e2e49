#pragma once

#include <string>
#include <vector>

#include "data/PageCursor.h"
#include "data/records/Union.h"
#include "features/alliance/AllianceRows.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicVListView;
class EditText;

/// The relations between alliances, and the tabs that list them.
enum class UnionRelationType { Friendly = 0, Neutral = 1, Hostile = 2 };

/// One alliance that the relations tab lists: its relation, and the one that the player's alliance has asked for.
class UnionRelationItem : public UnionSummaryRow {
public:
    UnionRelationItem();

    /// `askedRelation` is -1 when nothing is asked.
    void prepareShow(const MemUnionRelationItem& record, int askedRelation);
    int askedRelation() const { return asked_; }

private:
    int asked_ = -1;
};

/// How the alliance stands with others, for every member: the friendly ones, the hostile ones, and under neutral
/// every alliance a search finds, page by page. It changes nothing.
class UnionRelationPanel : public GameWidget {
public:
    UnionRelationPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_relation_pnl.json") {}

    void prepareShow();
    void getUnionRelationByType(UnionRelationType relation);
    void searchPage(const std::string& keyword, int page);

    UnionRelationType tab() const { return tab_; }
    const std::vector<MemUnionRelationItem>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    void refreshTitle();
    void clearRows();
    void showRows();
    void fillRow(UnionRelationItem& row, int index);

    UnionRelationType tab_ = UnionRelationType::Neutral;
    std::vector<MemUnionRelationItem> rows_;
    std::vector<MemUnionRelationApplyItem> ownRequests_;
    PageCursor pages_;
    std::string keyword_;
    DynamicVListView* list_ = nullptr;
    EditText* search_ = nullptr;
};

/// What the three relations mean.
class UnionRelationDetailDialog : public BaseDialog {
public:
    UnionRelationDetailDialog();

protected:
    void bind() override;
};
