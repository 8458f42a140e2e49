#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/SlideDialog.h"

class DynamicVListView;

/// A member of the capital's alliance, as the list of those who may be king shows him.
class NationalWarRomaChooseKingItem : public GameWidget {
public:
    NationalWarRomaChooseKingItem() : GameWidget("KarthaneUI/national_war_choose_city_item.json") {}

    void prepareShow(const MemUnionMemberInfo& member);
    const MemUnionMemberInfo& getInfo() const { return member_; }

private:
    MemUnionMemberInfo member_;
};

/// Asks whether the chosen member is to be king.
class NationalWarRomaChooseKingAppointWarningDialog : public CommonWarningDialog {
public:
    NationalWarRomaChooseKingAppointWarningDialog()
        : CommonWarningDialog("KarthaneUI/national_war_roma_dialog_king_appoint_warning.json") {}
};

/// Names the king: one member of the capital's alliance, chosen from a list that drops down, before the time for it
/// runs out.
class NationalWarRomaChooseKingDialog : public SlideDialog {
public:
    NationalWarRomaChooseKingDialog();

    void prepareShow(const MemNationalWarRomaInfo& info);
    void setChooseKing(const MemUnionMemberInfo& member);
    void showChoosePanel(bool shown);
    void sureAppointKing();
    void updateClock();
    int chosenUid() const { return chosen_.uid; }
    const std::vector<MemUnionMemberInfo>& members() const { return members_; }

protected:
    void bind() override;

private:
    void confirm();

    DynamicVListView* list_ = nullptr;
    MemNationalWarRomaInfo info_;
    std::vector<MemUnionMemberInfo> members_;
    MemUnionMemberInfo chosen_;
    bool choosing_ = false;
};
