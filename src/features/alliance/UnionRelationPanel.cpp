/*
 * Lists other alliances by their relation to the player's own, which is left out. Friendly and
 * hostile ones come in a single reply, while neutral is a search that grows by pages as fillRow
 * nears the end of the list. Both ways collect into rows_ and display through showRows, and tab_
 * tells which button is lit and whether more pages may be asked for. The alliance's own pending
 * requests load separately into ownRequests_ and are matched to a row when it is filled.
 */
#include "features/alliance/UnionRelationPanel.h"

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "features/alliance/AllianceRules.h"
#include "protocol/Union.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr auto kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr auto kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_three.png";
/// The tab buttons by relation.
constexpr const char* kTabs[] = {"btn_friendly", "btn_neutral", "btn_hostile"};
/// The relation sits in the middle of the row, or higher with the request under it.
constexpr float kRelationAlone = 89;
// Raises the relation by 27 to make room for the request below it.
constexpr float kRelationAboveRequest = 116;
constexpr int kRowsBeforeEnd = 2;
constexpr int kSearchLength = 20;

int ownUnion() {
    return playerStore().user.unionId;
}

}  // namespace

// ---- A row

UnionRelationItem::UnionRelationItem()
    : UnionSummaryRow(
          "KarthaneUI/game_main_ui_union_dlg_relation_pnl_item.json",
          {{"lbl_leader_title", "lbl_leader"}, {"lbl_member_title", "lbl_member"}, {"lbl_rank_title", "lbl_rank"}}) {}

// A row may be filled again for another alliance, so the request labels and the height are set
// both with and without a request.
void UnionRelationItem::prepareShow(const MemUnionRelationItem& record, int askedRelation) {
    showSummary(record, record.unionid);
    asked_ = askedRelation;
    setText("lbl_relation", UnionUtil::getUnionRelationName(record.relationType));
    setTextColor("lbl_relation", UnionUtil::getUnionRelationColor(record.relationType));
    setImage("img_relation_icon", UnionUtil::getUnionRelationIcon(record.relationType));
    // Any negative value means no request; 0 has to count as one, since it stands for friendly.
    const bool asked = askedRelation >= 0;
    setShown("lbl_apply_relation", asked);
    setShown("lbl_apply_wait", asked);
    const float y = asked ? kRelationAboveRequest : kRelationAlone;
    child("img_relation_icon")->setPositionY(y);
    child("lbl_relation")->setPositionY(y);
    if (!asked) return;
    setText("lbl_apply_relation", tr("union_ui_relation_apply_des", UnionUtil::getUnionRelationName(askedRelation)));
    setTextColor("lbl_apply_relation", UnionUtil::getUnionRelationColor(askedRelation));
    setTextColor("lbl_apply_wait", UnionUtil::getUnionRelationColor(askedRelation));
}

// ---- The panel

void UnionRelationPanel::bind() {
    darkenPanel(*this);
    list_ = child<DynamicVListView>("pnl_list_pos/list_relation");
    search_ = child<EditText>("img_input_back/pnl_input_size");
    search_->setDefaultText(tr("union_ui_input_default_relation"));
    search_->setMaxLength(kSearchLength);
    // The index of a tab button is the value of its relation.
    for (int relation = 0; relation < static_cast<int>(std::size(kTabs)); ++relation)
        onTap(kTabs[relation], [this, relation] { getUnionRelationByType(static_cast<UnionRelationType>(relation)); });
    // Empties the field and loads the open tab afresh, which under neutral means an unfiltered
    // search from page 0.
    onTap("img_input_back/btn_clear", [this] {
        search_->setText("");
        getUnionRelationByType(tab_);
    });
    // A search started from the friendly or hostile tab moves to neutral, because page 0 switches
    // the tab.
    onTap("btn_search", [this] { searchPage(search_->getStringValue(), 0); });
    onTap("img_tab_sep/btn_info", [] { openDialog<UnionRelationDetailDialog>(); });
}

void UnionRelationPanel::prepareShow() {
    getUnionRelationByType(UnionRelationType::Neutral);
    request(GetUnionRelationQueueListRequest{}, [this](const GetUnionRelationQueueListRespons& reply) {
        ownRequests_ = reply.relationApplyList;
        // The two replies can come in either order. Rows already on show are filled again to pick
        // up the requests; rows that come later find them in place.
        list_->refreshItems();
    });
}

void UnionRelationPanel::getUnionRelationByType(UnionRelationType relation) {
    tab_ = relation;
    refreshTitle();
    clearRows();
    // Neutral has no list request of its own: an empty keyword from page 0 stands in for it.
    if (relation == UnionRelationType::Neutral) return searchPage("", 0);
    request(GetUnionRelationRequest{.relationType = static_cast<int>(relation)},
            [this](const GetUnionRelationRespons& reply) {
                // The relation named in the reply decides the lit tab; a value outside 0 to 2 is
                // ignored and the tab stays as it was.
                if (reply.relationType >= 0 && reply.relationType < static_cast<int>(std::size(kTabs)))
                    tab_ = static_cast<UnionRelationType>(reply.relationType);
                for (const MemUnionRelationItem& row : reply.relationList) {
                    if (row.unionid != ownUnion()) rows_.push_back(row);
                }
                list_->removeFooterView();
                refreshTitle();
                showRows();
            });
}

void UnionRelationPanel::searchPage(const std::string& keyword, int page) {
    // Asked before anything is cleared, so a page that the cursor refuses leaves rows, tab and
    // keyword untouched here.
    if (!pages_.ask(page)) return;
    // Page 0 starts a new list, later pages add to it. The keyword is kept so that those pages
    // continue the same search even if the text in the field has been edited since.
    if (page == 0) {
        clearRows();
        tab_ = UnionRelationType::Neutral;
        refreshTitle();
        keyword_ = keyword;
    }
    request(SearchUnionRequest{.page = page, .keyword = keyword},
            [this](const SearchUnionRespons& reply) {
                pages_.received(reply.page, reply.pageCount);
                refreshTitle();
                for (const MemSearchUnionListItem& found : reply.unionList) {
                    if (found.id == ownUnion()) continue;
                    rows_.emplace_back().refresh(found);
                }
                showRows();
            },
            {.onFailure = [this] { pages_.failed(); }});
}

void UnionRelationPanel::refreshTitle() {
    for (int relation = 0; relation < static_cast<int>(std::size(kTabs)); ++relation) {
        if (auto* button = find<Button>(kTabs[relation]))
            button->loadTextureNormal(relation == static_cast<int>(tab_) ? kTabOn : kTabOff);
    }
}

void UnionRelationPanel::clearRows() {
    rows_.clear();
    list_->setRows<UnionRelationItem>(0, {});
    list_->removeFooterView();
    // Hides the empty notice while a reply is awaited; showRows brings it up only once the result
    // has no rows.
    list_->setEmptyPanelEnabled(false);
}

void UnionRelationPanel::showRows() {
    // Hands over the full count, earlier pages included, and rows read their record from rows_ by
    // index.
    list_->setRows<UnionRelationItem>(rows_.size(), [this](UnionRelationItem& row, int index) { fillRow(row, index); });
    if (rows_.empty()) emptyText(*list_, tr("union_ui_relation_empty"));
}

void UnionRelationPanel::fillRow(UnionRelationItem& row, int index) {
    const int count = static_cast<int>(rows_.size());
    if (index < 0 || index >= count) return;
    const MemUnionRelationItem& record = rows_[static_cast<std::size_t>(index)];
    row.prepareShow(record, askedRelation(ownRequests_, record.unionid));
    // Filling a row close to the end asks for the next page with the stored keyword. The other
    // tabs are excluded because their list comes whole.
    if (tab_ == UnionRelationType::Neutral && pages_.dueAt(index, count, kRowsBeforeEnd))
        searchPage(keyword_, pages_.next());
}

// ---- What the relations mean

UnionRelationDetailDialog::UnionRelationDetailDialog()
    : BaseDialog(DialogType::UnionRelationDetailDialog, "KarthaneUI/game_main_ui_union_dlg_relation_detail_dialog.json",
                 DialogMotion::slide()) {}

void UnionRelationDetailDialog::bind() {
    // Ordered by relation value, since the index picks the colour.
    constexpr const char* kTitles[] = {"img_back/lbl_title_friendly", "img_back/lbl_title_neutral",
                                       "img_back/lbl_title_hostile"};
    for (int relation = 0; relation < static_cast<int>(std::size(kTitles)); ++relation)
        setTextColor(kTitles[relation], UnionUtil::getUnionRelationColor(relation));
    closeOn("img_back/btn_close");
}
