#pragma once

#include <functional>

#include "features/mail/MailRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class CheckBox;
}

/// Above the reports: the four catalogues of reports and, once one is chosen, the way back to all with its sub-types.
/// Every change is told to the listener with the catalogue and the sub-type (0 for all of the catalogue).
class SelectReportTypeBar : public GameWidget {
public:
    using Listener = std::function<void(mail::ReportCatalog catalog, int subType)>;

    SelectReportTypeBar() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_select_report_type_bar.json") {}

    void addReportCatalogChangeEventListener(Listener listener) { listener_ = std::move(listener); }
    /// Checks the box of a catalogue, or none for all, without telling the listener.
    void setCheckBoxesState(mail::ReportCatalog catalog);
    mail::ReportCatalog catalog() const { return catalog_; }

protected:
    void bind() override;

private:
    void onCatalog(mail::ReportCatalog catalog, bool checked);
    void onTab(int tab, bool checked);
    void backToAll();
    /// Slides `in` over from where `out` was, then tells the listener.
    void swap(const char* out, float outX, const char* in, mail::ReportCatalog catalog);
    void fireReportCatalogSelectEvent(mail::ReportCatalog catalog, int subType);
    engine::CheckBox* box(const char* path);

    mail::ReportCatalog catalog_ = mail::ReportCatalog::All;
    Listener listener_;
};

/// Above the favourites: how many of the places are taken, and the button that explains them.
class MailIntroductionPanel : public GameWidget {
public:
    MailIntroductionPanel() : GameWidget("KarthaneUI/game_main_ui_mail_introduction_back.json") {}

    void prepareShow(int count);
    int count() const { return count_; }

protected:
    void bind() override;

private:
    int count_ = 0;
};

class MailIntroductionDialog : public BaseDialog {
public:
    MailIntroductionDialog();

protected:
    void bind() override;
};
