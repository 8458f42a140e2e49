#pragma once

#include "data/records/NationalWar.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/CommonWarningDialog.h"

/// The capital city: while the war runs, the alliances that fight for it; between wars its king, its holders'
/// privileges, its officers and its hall of fame, one panel at a time under a bar of four buttons. It asks for the
/// capital's state each time it opens.
class NationalWarRomaInfoDialog : public BaseDialog {
public:
    NationalWarRomaInfoDialog();

    void getRomaInfo();
    /// The battle while the war runs, else the king.
    void refresh();
    void switchToPanel(capital::NationalWarRomaDialogPanelType type);
    /// After a new king: asks again and fills the king's panel in place, when it is the one shown.
    void forcrRefreshKingPanel();
    engine::Widget* getCurrentPanel() const { return current_; }
    capital::NationalWarRomaDialogPanelType currentPanelType() const { return type_; }
    const MemNationalWarRomaInfo& romaInfo() const { return info_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void markSelected(const char* button);

    engine::Widget* current_ = nullptr;
    /// The kind of `current_`: the last asked for may be one that was not built.
    capital::NationalWarRomaDialogPanelType shown_ = capital::NationalWarRomaDialogPanelType::None;
    capital::NationalWarRomaDialogPanelType type_ = capital::NationalWarRomaDialogPanelType::None;
    bool forceKingRefresh_ = false;
    MemNationalWarRomaInfo info_;
};

/// The rules of the war, over the capital's panels.
class NationalWarRomaTipDialog : public CommonWarningDialog {
public:
    NationalWarRomaTipDialog() : CommonWarningDialog("KarthaneUI/national_war_roma_tips_dialog.json") {}

    /// Opens the rules of the war over `owner`.
    static void showRules(const engine::Node& owner);
};
