#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/CommonWarningDialog.h"

class UserFace;

/// An office and its holder: his face, or the office's icon while it is vacant.
class NationalWarRomaOfficerItem : public GameWidget {
public:
    NationalWarRomaOfficerItem() : GameWidget("KarthaneUI/national_war_roma_dialog_office_item.json") {}

    void prepareShow(const MemNationalWarOfficeInfo& office);
    const MemNationalWarOfficeInfo& getOfficeInfo() const { return office_; }

protected:
    void bind() override;

private:
    UserFace* face_ = nullptr;
    MemNationalWarOfficeInfo office_;
};

/// What the offices are for.
class NationalWarRomaOfficerDesDialog : public CommonWarningDialog {
public:
    NationalWarRomaOfficerDesDialog() : CommonWarningDialog("KarthaneUI/national_war_roma_office_dialog.json") {}
};

/// The offices that the king hands out, in two tabs: those that favour their holders and those that punish them. The
/// king appoints to a vacant one and removes a holder; anyone else may look at a holder's card.
class NationalWarRomaOfficerPanel : public GameWidget {
public:
    NationalWarRomaOfficerPanel() : GameWidget("KarthaneUI/national_war_roma_dialog_office_panel.json") {}

    void prepareShow(const MemNationalWarRomaInfo& info);
    void refresh();
    void switchToPanel(capital::NationalWarRomaOfficerType tab);
    bool isPosNeedShow(int officepos) const { return capital::listsOffice(shown_, officepos); }
    /// An appointment or a removal, shown in place.
    void refreshItem(const MemNationalWarOfficeInfo& office);

    capital::NationalWarRomaOfficerType shownTab() const { return shown_; }
    const std::vector<NationalWarRomaOfficerItem*>& items() const { return items_; }

protected:
    void bind() override;

private:
    void tapped(const NationalWarRomaOfficerItem& item);

    MemNationalWarRomaInfo info_;
    std::vector<MemNationalWarOfficeInfo> offices_;
    std::vector<NationalWarRomaOfficerItem*> items_;
    capital::NationalWarRomaOfficerType shown_ = capital::NationalWarRomaOfficerType::None;
};
