#pragma once

#include <string>
#include <vector>

#include "data/records/Union.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class DynamicVListView;
class EditText;
class ManageUnionApplyDialog;
class UnionInviteDialog;
namespace engine {
class CheckBox;
}

/// One applicant or invited player: figures, avatar, and the buttons of the list he is in.
class UnionPlayerRow : public GameWidget {
public:
    UnionPlayerRow() : GameWidget("KarthaneUI/game_main_ui_union_dlg_info_pnl_manage_apply_dlg_item.json") {}

    /// An applicant, with accept and reject.
    void showApplicant(const MemUnionApplyListItem& applicant, ManageUnionApplyDialog& owner);
    /// An invited player with cancel, or a found one with invite.
    void showInvited(const MemUnionInviteListItem& player, bool invited, UnionInviteDialog& owner);

protected:
    void bind() override;

private:
    void show(int uid, const std::string& name, int rank, int prestige, int cityCount, const std::string& nobility,
              int face);
    enum class Kind { Applicant, Invited, Found };

    Kind kind_ = Kind::Applicant;
    Owner<ManageUnionApplyDialog> applications_;
    Owner<UnionInviteDialog> invitations_;
    int uid_ = 0;
    std::string name_;
};

/// The players who asked to join, page by page, with the alliance's two settings of who may: a least prestige, and
/// joining without approval.
class ManageUnionApplyDialog : public SlideDialog {
public:
    ManageUnionApplyDialog();

    void prepareShow(int prestigeLimitOn, int leastPrestige, int freeJoin);
    void getApplyListByPage(int page);
    void acceptApply(int uid);
    void rejectApply(int uid);

    const std::vector<MemUnionApplyListItem>& applicants() const { return shown_; }
    int prestigeLimitOn() const { return limitOn_; }
    int leastPrestige() const { return leastPrestige_; }

protected:
    void bind() override;

private:
    /// A page as the server now tells it. Later pages are dropped, since the rows after it have moved up.
    void showPage(int page, int pageCount, const std::vector<MemUnionApplyListItem>& applicants, bool replaces);
    void toggleLimit(bool on);
    void toggleFreeJoin(bool on);
    void sendLeastPrestige(int value);
    void showLimit();

    std::vector<std::vector<MemUnionApplyListItem>> pages_;
    std::vector<MemUnionApplyListItem> shown_;
    int page_ = 0;
    int pageCount_ = 0;
    int pageAsked_ = -1;
    int limitOn_ = 0;
    int leastPrestige_ = 0;
    int freeJoin_ = 0;
    DynamicVListView* list_ = nullptr;
    EditText* input_ = nullptr;
    engine::CheckBox* limit_ = nullptr;
    engine::CheckBox* free_ = nullptr;
};

/// The players the alliance has invited, with a search to invite more.
class UnionInviteDialog : public SlideDialog {
public:
    UnionInviteDialog();

    void prepareShow() { getInviteList(); }
    void getInviteList();
    void inviteUser(const std::string& name);
    void cancelInvite(int uid);
    void doSearch(const std::string& keyword);

    bool showsResults() const { return searching_; }
    const std::vector<MemUnionInviteListItem>& rows() const { return searching_ ? found_ : invited_; }

protected:
    void bind() override;

private:
    void showInvited(const std::vector<MemUnionInviteListItem>& invited);
    void refresh(const char* emptyKey);

    std::vector<MemUnionInviteListItem> invited_;
    std::vector<MemUnionInviteListItem> found_;
    bool searching_ = false;
    DynamicVListView* list_ = nullptr;
    EditText* input_ = nullptr;
};
