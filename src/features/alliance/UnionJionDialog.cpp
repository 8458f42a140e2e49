/*
 * Brings a player into an alliance through three tabbed pages: founding one, finding one to apply
 * to, and answering invitations. The dialog builds the pages and selects them by UnionJoinTab,
 * while each page sends its own requests and fills itself from the replies. Founding and accepting
 * end alike: the reply hides the dialog and opens the alliance. The finding page collects results
 * over several requests, with a page cursor deciding when another may go out. The language chooser
 * hands its choice back to the founding page.
 */
#include "features/alliance/UnionJionDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameController.h"
#include "app/events/Alliance.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/ChooseFlagDialog.h"
#include "features/alliance/UnionDialog.h"
#include "protocol/Union.h"
#include "protocol/User.h"
#include "routes/Alliance.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol;

namespace {

constexpr int kPanelZ = 2;
constexpr float kCheckInterval = 1.0f;
// Sent as checkType to say whether a name or a tag is meant. The reply carries the number back,
// and check uses it to pick the warning to update.
constexpr int kNameCheck = 2;
constexpr int kTagCheck = 3;
/// Above this server version the list begins with the server's recommendations.
constexpr int kRecommendingVersion = 1100;
/// The next page is asked for when the row this far before the end comes into view.
constexpr int kRowsBeforeEnd = 2;

}  // namespace

void showJoinDialog(UnionJoinTab tab) {
    openDialog<UnionJionDialog>(tab);
}

// ---- The dialog

UnionJionDialog::UnionJionDialog()
    : BaseDialog(DialogType::UnionJionDialog, "KarthaneUI/game_main_ui_union_jion_dlg.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void UnionJionDialog::bind() {
    dressPage(*this, Ground::Dark, tr("union_txt_title"));
    tabs_ = require<General3TabGroup>();
    addChild(tabs_, 0);
    tabs_->setText({tr("union_nounion_btn_create"), tr("union_nounion_btn_join"), tr("union_nounion_txt_received")});
    pages_ = TabbedPages::placeIn(*this, kPanelZ);
    if (pages_) {
        // The order must follow UnionJoinTab, because switchToPanel uses the enum's number as the
        // page index: Create 0, Find 1, Invitations 2. The tab texts above keep the same order.
        pages_->setPages(tabs_, {pages_->filledInPlace<CreateUnionPanel>(), pages_->filledInPlace<AddUnionPanel>(),
                                 pages_->filledInPlace<InviteUnionPanel>()});
    }
    child("img_invite_count")->setEnabled(false);
    child("img_invite_count/lbl_invite_count");
    listen<LogicTriggerEvent::UnionApplicationsChanged>([this] { showInvitationCount(); });
    // The listener hears only later changes, so the count already in the store is shown once by
    // hand.
    showInvitationCount();
}

void UnionJionDialog::prepareShow(UnionJoinTab tab) {
    switchToPanel(tab);
}

void UnionJionDialog::switchToJoin() {
    switchToPanel(UnionJoinTab::Find);
}

void UnionJionDialog::switchToPanel(UnionJoinTab tab) {
    if (pages_) pages_->showPage(static_cast<int>(tab));
}

// Null when the pages could not be placed, so callers have to test it.
engine::Widget* UnionJionDialog::getCurrentPanel() const {
    return pages_ ? pages_->current() : nullptr;
}

// Hides the badge at zero and leaves its text alone then, as nobody sees it.
void UnionJionDialog::showInvitationCount() {
    const int count = allianceStore().unionInvitedCount;
    setShown("img_invite_count", count > 0);
    if (count > 0) setText("img_invite_count/lbl_invite_count", badgeText(count));
}

// ---- Founding

void CreateUnionPanel::bind() {
    darkenPanel(*this);
    name_ = child<EditText>("pnl_step_name/img_input_back/pnl_input_size");
    name_->setDefaultText(tr("union_ui_create_union_name_default"));
    name_->setMaxLength(kNameLength);
    tag_ = child<EditText>("pnl_step_tag/img_input_back/pnl_input_size");
    tag_->setDefaultText(tr("union_ui_create_union_tag_default"));
    tag_->setMaxLength(kTagLength);
    flag_ = UnionFlagNode::placeIn(*child("pnl_step_flag/pnl_flag"));
    onTap("img_create_back/btn_create", [this] { createUnion(); });
    onTap("pnl_step_flag/btn_chooseflag", [this] { chooseFlag(); });
    onTap("pnl_setp_lang/btn_change_lang", [this] { openDialog<CreateChooseUnionLanguageDialog>(language_, this); });
    setText("pnl_step_name/lbl_letter_left", tr("union_create_name_left", std::to_string(kNameLength)));
    setText("pnl_step_tag/lbl_letter_left", tr("union_create_name_left", std::to_string(kTagLength)));
    // Starts from the game's own language in place of the member's default, and fills the label at
    // the same time.
    setLanguage(LocalizationManager::getInstance().getLocale());
    // Both warnings start hidden. This is more than looks: createUnion reads whether they are
    // enabled to learn if a name or tag is taken.
    setShown("pnl_step_name/lbl_name_used", false);
    setShown("pnl_step_tag/lbl_tag_used", false);
    // The fields are polled, so typing several letters within a second costs one check at most for
    // each field.
    schedule("check", kCheckInterval, [this](float) { updateCheckName(); });
}

void CreateUnionPanel::prepareShow() {
    setPosition({0, 0});
    // A random flag is proposed each time the page is prepared; the player may replace it through
    // the chooser.
    setFlag(UnionUtil::randomFlagId());
}

/// The chooser hands its flag back to this founding panel, if it is still on stage.
void CreateUnionPanel::chooseFlag() {
    auto* chooser = openDialog<ChooseFlagDialog>(flagId_, false);
    if (!chooser) return;
    chooser->setTarget(stageLifetime().guard([this](int flagId) { setFlag(flagId); }));
}

void CreateUnionPanel::setFlag(int flagId) {
    // The number is kept even without a node to draw it, because createUnion sends flagId_.
    flagId_ = flagId;
    if (flag_) flag_->setFlagId(flagId);
}

void CreateUnionPanel::setLanguage(LanguageZoneType language) {
    language_ = language;
    // The text key is built from the locale string, the same form that createUnion sends to the
    // server.
    setText("pnl_setp_lang/img_lang_back/lbl_lang",
            tr("setting_language_" + LocalizationManager::getLocaleString(language)));
}

// Name and tag each have their own last text, so a change to one does not send the other again.
void CreateUnionPanel::updateCheckName() {
    check(*name_, lastName_, kNameCheck, kNameLength, "pnl_step_name/lbl_letter_left");
    check(*tag_, lastTag_, kTagCheck, kTagLength, "pnl_step_tag/lbl_letter_left");
}

void CreateUnionPanel::check(EditText& input, std::string& last, int type, int longest, const char* leftLabel) {
    const std::string& text = input.getStringValue();
    // With "Wolf" typed, the first tick sends a check and later ticks stop here until the text
    // differs. last is set before the request goes out, so ticks that pass while the reply is
    // awaited do not repeat it.
    if (text.empty() || text == last) return;
    last = text;
    request(User::CheckNameExistRequest{.checkType = type, .checkName = text},
            [this](const User::CheckNameExistRespons& reply) {
                // One handler serves both kinds, so the reply's own checkType chooses the label.
                // Any duplicate value other than zero shows the warning.
                if (reply.checkType == kNameCheck) setShown("pnl_step_name/lbl_name_used", reply.duplicate != 0);
                if (reply.checkType == kTagCheck) setShown("pnl_step_tag/lbl_tag_used", reply.duplicate != 0);
            });
    setText(leftLabel, tr("union_create_name_left", std::to_string(lettersLeft(text, longest))));
}

void CreateUnionPanel::createUnion() {
    // The texts are taken afresh, since the last tick may be up to a second old. The same two
    // strings are then tested and sent, so what is founded is what was tested.
    lastName_ = name_->getStringValue();
    lastTag_ = tag_->getStringValue();
    const auto* nameUsed = find<Widget>("pnl_step_name/lbl_name_used");
    const auto* tagUsed = find<Widget>("pnl_step_tag/lbl_tag_used");
    // A warning stops the founding before a request is sent, and its number selects the text of
    // the toast. Whether a name or tag is taken is read from the labels that check switches on and
    // off.
    if (const auto warning =
            creationWarning(lastName_, lastTag_, nameUsed && nameUsed->isEnabled(), tagUsed && tagUsed->isEnabled())) {
        return showToast(ToastType::Fail, trAt("union_create_worning", *warning));
    }
    request(Union::CreateUnionRequest{.unionName = lastName_,
                                      .unionTag = lastTag_,
                                      .unionFlag = flagId_,
                                      .language = LocalizationManager::getLocaleString(language_)},
            [](const Union::CreateUnionRespons&) {
                // The handler captures nothing, so it does not depend on this panel once its
                // dialog is hidden.
                ViewController::getInstance().hideDialog(DialogType::UnionJionDialog);
                routes::showUnion();
            });
}

void CreateChooseUnionLanguageDialog::prepareShow(LanguageZoneType language, CreateUnionPanel* panel) {
    std::vector<LanguageZoneType> languages;
    // The choice is limited to the languages in kAllianceLanguages, stored as plain numbers and
    // cast to the enum here.
    for (const int number : kAllianceLanguages) languages.push_back(static_cast<LanguageZoneType>(number));
    setLanguages(languages);
    panel_ = panel;
    setLanguageZoneSelected(language);
}

void CreateChooseUnionLanguageDialog::onConfirm() {
    // Without a selection, or without a panel to receive it, confirming just closes the dialog and
    // the founding page keeps its language.
    if (const auto language = selectedLanguage(); language && panel_) panel_->setLanguage(*language);
    hideDialog();
}

// ---- Finding

void AddUnionPanel::bind() {
    darkenPanel(*this);
    list_ = child<DynamicVListView>("pnl_list_pos/list_union");
    search_ = child<EditText>("img_nameback/pnl_input_size");
    search_->setDefaultText(tr("union_ui_input_add_union"));
    search_->setMaxLength(kNameLength);
    onTap("btn_search", [this] { getSearchPage(search_->getStringValue(), 0); });
    // Clearing also runs the empty search from page 0, so the list does not keep the results of
    // the old keyword.
    onTap("img_nameback/btn_clear", [this] {
        search_->setText("");
        getSearchPage("", 0);
    });
    listen<LogicTriggerEvent::UnionApplicationSent>([this](int id) { applied_.push_back(id); });
    listen<LogicTriggerEvent::UnionApplicationWithdrawn>([this](int id) {
        if (const auto found = std::find(applied_.begin(), applied_.end(), id); found != applied_.end())
            applied_.erase(found);
    });
}

// Asks for the player's applications first and fills the list only in that reply, so that fillRow
// can already tell which alliances were applied to. The server version then decides: 1100 starts
// with the empty search, 1101 with the recommendations.
void AddUnionPanel::prepareShow() {
    results_.clear();
    list_->setRows<UnionListRow>(0, {});
    request(Union::GetUnionApplyInviteRequest{}, [this](const Union::GetUnionApplyInviteRespons& reply) {
        for (const MemNoUnionApplyItem& applied : reply.applys) applied_.push_back(applied.id);
        if (GameController::getInstance().getRemoteVersion() <= kRecommendingVersion) return getSearchPage("", 0);
        // Kept off while the reply is awaited, so that a list still loading does not pass for an
        // empty result.
        list_->setEmptyPanelEnabled(false);
        request(Union::GetRecommendUnionListRequest{}, [this](const Union::GetRecommendUnionListRespons& recommended) {
            // Recommendations come in one piece, so the cursor is reset and keeps no page counts
            // from an earlier search.
            pages_ = {};
            append(recommended.unionList, "union_ui_add_recommend_empty");
        });
    });
}

void AddUnionPanel::getSearchPage(const std::string& keyword, int page) {
    // The cursor may refuse, and then nothing changes: keyword_, the rows and the results stay as
    // they are. That is why the keyword is stored only after this test.
    if (!pages_.ask(page)) return;
    keyword_ = keyword;
    // Page 0 begins a new search and drops the old results; later pages keep them and are added at
    // the end.
    if (page == 0) {
        results_.clear();
        list_->setRows<UnionListRow>(0, {});
        list_->setEmptyPanelEnabled(false);
    }
    request(Union::SearchUnionRequest{.page = page, .keyword = keyword},
            [this](const Union::SearchUnionRespons& reply) {
                // Both outcomes are reported to the cursor, which granted this request in ask.
                pages_.received(reply.page, reply.pageCount);
                append(reply.unionList, "union_ui_add_search_empty");
            },
            {.onFailure = [this] { pages_.failed(); }});
}

void AddUnionPanel::append(const std::vector<MemSearchUnionListItem>& found, const char* emptyKey) {
    results_.insert(results_.end(), found.begin(), found.end());
    // The row count covers everything gathered so far: 20 results and a further 20 make 40 rows.
    // Rows are filled through their index into results_, so earlier ones keep their place.
    list_->setRows<UnionListRow>(results_.size(), [this](UnionListRow& row, int index) { fillRow(row, index); });
    emptyText(*list_, tr(emptyKey));
}

void AddUnionPanel::fillRow(Widget& widget, int index) {
    const int count = static_cast<int>(results_.size());
    // The list asks by index, so one outside the current results is dropped before it can reach
    // the vector.
    if (index < 0 || index >= count) return;
    const MemSearchUnionListItem& found = results_[static_cast<std::size_t>(index)];
    static_cast<UnionListRow&>(widget).showForApplying(found, isApplied(found.id));
    // Drawing a row is what drives the paging. This comes last because found refers into results_,
    // which a later page may reallocate. keyword_ is passed by reference to a method that assigns
    // it to itself, which leaves it unchanged.
    if (pages_.dueAt(index, count, kRowsBeforeEnd)) getSearchPage(keyword_, pages_.next());
}

bool AddUnionPanel::isApplied(int unionId) const {
    return std::find(applied_.begin(), applied_.end(), unionId) != applied_.end();
}

// ---- Invitations

void InviteUnionPanel::bind() {
    darkenPanel(*this);
    list_ = child<DynamicVListView>("pnl_list/list_invites");
}

void InviteUnionPanel::prepareShow() {
    request(Union::GetUnionApplyInviteRequest{}, [this](const Union::GetUnionApplyInviteRespons& reply) {
        // Copied into a member because the row callback stays with the list and reads the
        // invitations after this reply is gone.
        invites_ = reply.invites;
        list_->setRows<UnionListRow>(invites_.size(), [this](UnionListRow& row, int index) {
            if (index >= 0 && index < static_cast<int>(invites_.size()))
                row.showInvitation(invites_[static_cast<std::size_t>(index)], this);
        });
        emptyText(*list_, tr("union_ui_invite_list_empty"));
    });
}

void InviteUnionPanel::acceptInvite(int unionId) {
    request(Union::AcceptInviteRequest{.unionId = unionId}, [](const Union::AcceptInviteRespons&) {
        ViewController::getInstance().hideDialog(DialogType::UnionJionDialog);
        routes::showUnion();
    });
}

void InviteUnionPanel::rejectInvite(int unionId) {
    // The list is loaded again after a rejection instead of removing the row here, so it shows
    // what the server holds.
    request(Union::RejectInviteRequest{.unionId = unionId},
            [this](const Union::RejectInviteRespons&) { prepareShow(); });
}
