#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "ui/dialog/BaseDialog.h"

/// A question or a notice, and what to do with the answer.
struct Warning {
    /// Empty for the standard red "Warning".
    std::string title;
    /// Markup unless `plainText` is set: escape whatever a player or the server wrote.
    std::string content;
    bool plainText = false;
    std::optional<engine::HorizontalAlignment> alignment;
    bool showCancel = true;
    /// A plain question has a blue button and no warning signs.
    bool plainQuestion = false;
    std::function<void()> onConfirm;
    /// For the cancel and the close button.
    std::function<void()> onCancel;
};

/// The game's confirm box. It answers at most once, and goes without answering when its owner leaves the stage.
class CommonWarningDialog : public BaseDialog {
public:
    /// Another layout must have the same children; it may lack the cancel button.
    explicit CommonWarningDialog(
        std::string layoutFile = "KarthaneUI/game_main_ui_union_dlg_info_pnl_worning_dlg.json");

    void prepareShow(const engine::Node& owner, Warning warning);

protected:
    void bind() override;
    const Warning& warning() const { return warning_; }
    /// Calls back while the owner is on stage, and hides.
    void answer(const std::function<void()>& callback);

private:
    void setDialogNormal();

    Warning warning_;
    engine::Lifetime::Watch owner_;
    engine::Button* ok_ = nullptr;
    engine::Label* content_ = nullptr;
};

/// `showWarning(*this, {.content = tr("demolish_question"), .onConfirm = [this] { demolish(); }});`
CommonWarningDialog* showWarning(const engine::Node& owner, Warning warning);
