#pragma once

#include <string>
#include <vector>

#include "data/PageCursor.h"
#include "data/records/Union.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"
#include "ui/language/SelectLanguageDialog.h"

class DynamicVListView;
class EditText;
class TabGroup;
class TabbedPages;
class UnionFlagNode;

/// The tabs of the join dialog.
enum class UnionJoinTab { Create = 0, Find = 1, Invitations = 2 };

/// Founding an alliance: a name and a tag, checked with the server each second while they change, a flag and a
/// language.
class CreateUnionPanel : public GameWidget {
public:
    CreateUnionPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_no_union_pnl_create_dlg.json") {}

    void prepareShow();
    void chooseFlag();
    void setFlag(int flagId);
    void setLanguage(LanguageZoneType language);
    void createUnion();
    void updateCheckName();

    int flagId() const { return flagId_; }
    LanguageZoneType language() const { return language_; }

protected:
    void bind() override;

private:
    /// Sends a check when the text has changed, and counts the letters left.
    void check(EditText& input, std::string& last, int type, int longest, const char* leftLabel);

    EditText* name_ = nullptr;
    EditText* tag_ = nullptr;
    UnionFlagNode* flag_ = nullptr;
    int flagId_ = 0;
    std::string lastName_;
    std::string lastTag_;
    LanguageZoneType language_ = LanguageZoneType::English;
};

/// The alliances to apply to: recommended ones, or all of them page by page, or those a search finds.
class AddUnionPanel : public GameWidget {
public:
    AddUnionPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_add_union_pnl.json") {}

    void prepareShow();
    void getSearchPage(const std::string& keyword, int page);
    bool isApplied(int unionId) const;
    const std::vector<MemSearchUnionListItem>& results() const { return results_; }

protected:
    void bind() override;

private:
    void append(const std::vector<MemSearchUnionListItem>& found, const char* emptyText);
    void fillRow(engine::Widget& row, int index);

    std::vector<MemSearchUnionListItem> results_;
    std::vector<int> applied_;
    PageCursor pages_;
    std::string keyword_;
    DynamicVListView* list_ = nullptr;
    EditText* search_ = nullptr;
};

/// The invitations that the player holds, with accept and deny.
class InviteUnionPanel : public GameWidget {
public:
    InviteUnionPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_no_union_pnl.json") {}

    void prepareShow();
    void acceptInvite(int unionId);
    void rejectInvite(int unionId);
    const std::vector<MemNoUnionInviteItem>& invitations() const { return invites_; }

protected:
    void bind() override;

private:
    std::vector<MemNoUnionInviteItem> invites_;
    DynamicVListView* list_ = nullptr;
};

/// The way into an alliance for a player without one: found one, find one, or take an invitation.
class UnionJionDialog : public SlideDialog {
public:
    UnionJionDialog();

    /// On the founding tab unless told another.
    void prepareShow(UnionJoinTab tab = UnionJoinTab::Create);
    /// On the list of alliances.
    void switchToJoin();
    void switchToPanel(UnionJoinTab tab);
    engine::Widget* getCurrentPanel() const;

protected:
    void bind() override;

private:
    /// The invitations' badge, which follows every change of their count.
    void showInvitationCount();

    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};

/// The language of the alliance being founded; the game's own stays as it is.
class CreateChooseUnionLanguageDialog : public SelectLanguageDialog {
public:
    void prepareShow(LanguageZoneType language, CreateUnionPanel* panel);

protected:
    void onConfirm() override;

private:
    CreateUnionPanel* panel_ = nullptr;
};

/// Opens the join dialog on a tab.
void showJoinDialog(UnionJoinTab tab);
