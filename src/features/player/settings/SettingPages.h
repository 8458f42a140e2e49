#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/dialog/SettingPage.h"
#include "ui/language/SelectLanguageDialog.h"
#include "ui/widgets/lists/SingleChoiceList.h"

/// The game's language: confirming one tells the city scene, which loads its texts and logs in again with it.
class SettingLanguageDialog : public SelectLanguageDialog {
public:
    void prepareShow();

protected:
    void onConfirm() override;
};

/// The subjects of a message to the publisher, in the order of the list.
enum class FeedbackZoneType { InApp, Account, Bug, Advice, Translation };
/// A row of the subjects.
using FeedbackSelectItem = SingleChoiceItem;

/// What a message to the publisher is about, handed to the contact page.
class FeedbackDialog : public SettingPage {
public:
    FeedbackDialog();

    void prepareShow();
    void setFeedbackZoneSelected(FeedbackZoneType subject);
    const std::string& subject() const { return subject_; }
    const SingleChoiceList& choices() const { return *choices_; }

protected:
    void bind() override;

private:
    std::optional<SingleChoiceList> choices_;
    std::string subject_;
};

/// Asks before logging out, and offers to bind the account first.
class LogoutConfirmDialog : public BaseDialog {
public:
    LogoutConfirmDialog();

    void prepareShow() {}

protected:
    void bind() override;
};
