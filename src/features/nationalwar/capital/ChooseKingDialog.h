#pragma once

#include <functional>
#include <vector>

#include "data/records/NationalWar.h"
#include "features/nationalwar/DropDown.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/CommonWarningDialog.h"

/// Asks whether the chosen member is to be king.
class NationalWarRomaChooseKingAppointWarningDialog : public CommonWarningDialog {
public:
    NationalWarRomaChooseKingAppointWarningDialog()
        : CommonWarningDialog("KarthaneUI/national_war_roma_dialog_king_appoint_warning.json") {}
};

/// Names the king: one member of the capital's alliance, chosen from a list that drops down, before the time for it
/// runs out.
class NationalWarRomaChooseKingDialog : public BaseDialog {
public:
    NationalWarRomaChooseKingDialog();

    void prepareShow(const MemNationalWarRomaInfo& info);
    /// What follows a king's appointment.
    void setOnAppointed(std::function<void()> appointed) { appointed_ = std::move(appointed); }
    void setChooseKing(const MemUnionMemberInfo& member);
    void showChoosePanel(bool shown);
    void sureAppointKing();
    void updateClock();
    int chosenUid() const { return chosen_.uid; }
    const std::vector<MemUnionMemberInfo>& members() const { return members_; }
    DropDown& memberList() { return list_; }

protected:
    void bind() override;

private:
    void confirm();

    /// The members in the server's order, one row each.
    DropDown list_;
    MemNationalWarRomaInfo info_;
    std::vector<MemUnionMemberInfo> members_;
    MemUnionMemberInfo chosen_;
    std::function<void()> appointed_;
};
