#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "data/records/Union.h"
#include "data/records/User.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/PopupDialog.h"
#include "ui/dialog/SlideDialog.h"

class DynamicVListView;
class EditText;
class NationalWarAppointSearchUserDialog;
class NationalWarRomaOfficerPanel;
class UserFace;

/// The king appoints a player to a vacant office, found by name or by his public id.
class NationalWarAppointOfficerDialog : public PopupDialog {
public:
    NationalWarAppointOfficerDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office);
    /// The officers' panel that shows the office once it is filled.
    void setPanel(NationalWarRomaOfficerPanel* panel);
    void setUserInfo(const MemUserDetail& player);
    const MemUserDetail& chosen() const { return chosen_; }

protected:
    void bind() override;

private:
    void searchById();
    void confirm();

    Owner<NationalWarRomaOfficerPanel> panel_;
    EditText* uuid_ = nullptr;
    MemNationalWarOfficeInfo office_;
    MemUserDetail chosen_;
};

/// A lord that the search by name found, whom the appointment may take.
class NationalWarAppointSearchUserItem : public GameWidget {
public:
    NationalWarAppointSearchUserItem() : GameWidget("KarthaneUI/national_war_roma_dialog_office_search_item.json") {}

    void prepareShow(const MemUnionInviteListItem& hit, NationalWarAppointSearchUserDialog& search);

protected:
    void bind() override;

private:
    void choose();

    Owner<NationalWarAppointSearchUserDialog> search_;
    UserFace* face_ = nullptr;
    MemUnionInviteListItem hit_;
};

/// Finds lords by name for the appointment that lies under it.
class NationalWarAppointSearchUserDialog : public SlideDialog {
public:
    NationalWarAppointSearchUserDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office);
    /// The appointment that takes the lord chosen.
    void setAppointment(NationalWarAppointOfficerDialog* appointment) { appointment_ = appointment; }
    /// Hands the lord to the appointment and closes.
    void choose(const MemUnionInviteListItem& hit);
    const std::vector<MemUnionInviteListItem>& hits() const { return hits_; }

protected:
    void bind() override;

private:
    void search();

    Owner<NationalWarAppointOfficerDialog> appointment_;
    EditText* input_ = nullptr;
    DynamicVListView* list_ = nullptr;
    std::vector<MemUnionInviteListItem> hits_;
};

/// An office's holder, whom the king may remove.
class NationalWarFireOfficerDialog : public PopupDialog {
public:
    NationalWarFireOfficerDialog();

    void prepareShow(const MemNationalWarOfficeInfo& office, bool canFire);
    /// The officers' panel that shows the office once it is vacant.
    void setPanel(NationalWarRomaOfficerPanel* panel);

protected:
    void bind() override;

private:
    Owner<NationalWarRomaOfficerPanel> panel_;
    UserFace* face_ = nullptr;
    MemNationalWarOfficeInfo office_;
};
