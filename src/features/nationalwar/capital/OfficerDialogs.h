#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "data/records/Union.h"
#include "data/records/User.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicVListView;
class EditText;
class UserFace;

/// The king appoints a player to a vacant office, found by name or by his public id.
class NationalWarAppointOfficerDialog : public BaseDialog {
public:
    NationalWarAppointOfficerDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office);
    void setUserInfo(const MemUserDetail& player);
    const MemUserDetail& chosen() const { return chosen_; }

protected:
    void bind() override;

private:
    void searchById();
    void confirm();

    EditText* uuid_ = nullptr;
    MemNationalWarOfficeInfo office_;
    MemUserDetail chosen_;
};

/// A lord that the search by name found, whom the appointment may take.
class NationalWarAppointSearchUserItem : public GameWidget {
public:
    NationalWarAppointSearchUserItem() : GameWidget("KarthaneUI/national_war_roma_dialog_office_search_item.json") {}

    void prepareShow(const MemUnionInviteListItem& hit);

protected:
    void bind() override;

private:
    void choose();

    UserFace* face_ = nullptr;
    MemUnionInviteListItem hit_;
};

/// Finds lords by name for the appointment that lies under it.
class NationalWarAppointSearchUserDialog : public BaseDialog {
public:
    NationalWarAppointSearchUserDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office);
    const std::vector<MemUnionInviteListItem>& hits() const { return hits_; }

protected:
    void bind() override;

private:
    void search();

    EditText* input_ = nullptr;
    DynamicVListView* list_ = nullptr;
    std::vector<MemUnionInviteListItem> hits_;
};

/// An office's holder, whom the king may remove.
class NationalWarFireOfficerDialog : public BaseDialog {
public:
    NationalWarFireOfficerDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office, bool canFire);

protected:
    void bind() override;

private:
    UserFace* face_ = nullptr;
    MemNationalWarOfficeInfo office_;
};
