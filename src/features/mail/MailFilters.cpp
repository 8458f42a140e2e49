/*
 * Drives the filter bar above the reports and the header above the favourites. In the bar, a tap
 * on a catalogue box fills the second panel with that catalogue's sub-types and slides it in; the
 * title box leads back. Both ways end in one event function that passes the catalogue and sub-type
 * to the listener, so the list owner needs no knowledge of the panels. The header keeps its own
 * count, lowers it when the mails event arrives, and opens a dialog that grows out of its button.
 */
#include "features/mail/MailFilters.h"

#include <array>

#include "app/events/Chat.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/CheckBox.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace mail;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kPauseSeconds = 0.2f;
// Sign gives the side: the first panel is parked at -720 and the second at 720, so each comes back
// from the side it left by.
constexpr float kPanelWidth = 720;
constexpr int kTabs = 3;
constexpr auto kFirst = "pnl_first";
constexpr auto kSecond = "pnl_second";
constexpr auto kTitle = "pnl_second/checkbox_title";
constexpr std::array kTabBoxes{"pnl_second/checkbox_tab_1", "pnl_second/checkbox_tab_2", "pnl_second/checkbox_tab_3"};
constexpr std::array kTabLabels{"pnl_second/checkbox_tab_1/lbl_tab_1", "pnl_second/checkbox_tab_2/lbl_tab_2",
                                "pnl_second/checkbox_tab_3/lbl_tab_3"};

/// A catalogue's box and texts; a sub-type without a text is not offered.
struct CatalogTexts {
    ReportCatalog catalog;
    const char* box;
    const char* title;
    std::array<const char*, kTabs> tabs;
};
// Bar and texts are both driven by this table, so a catalogue missing here has no listener and
// cannot be selected. Trade has two sub-types; its third entry is null and hides the third tab.
constexpr std::array<CatalogTexts, 4> kCatalogs{{
    {ReportCatalog::Battle,
     "pnl_first/checkbox_battle",
     "mail_select_report_type_battle",
     {"mail_select_report_battle_scout", "mail_select_report_battle_attack", "mail_select_report_battle_distribute"}},
    {ReportCatalog::Alarm,
     "pnl_first/checkbox_alarm",
     "mail_select_report_type_alarm",
     {"mail_select_report_alarm_scout", "mail_select_report_alarm_plunder", "mail_select_report_alarm_occupy"}},
    {ReportCatalog::Trade,
     "pnl_first/checkbox_trade",
     "mail_select_report_type_trade",
     {"mail_select_report_market_sell", "mail_select_report_market_buy", nullptr}},
    {ReportCatalog::Other,
     "pnl_first/checkbox_other",
     "mail_select_report_type_other",
     {"mail_select_report_special_natural", "mail_select_report_special_manmade", "mail_select_report_special_divine"}},
}};

// Null for All, which has no row in the table, as for a value the table does not know.
const CatalogTexts* textsOf(ReportCatalog catalog) {
    for (const CatalogTexts& texts : kCatalogs) {
        if (texts.catalog == catalog) return &texts;
    }
    return nullptr;
}

}  // namespace

// ---- The report filter

CheckBox* SelectReportTypeBar::box(const char* path) {
    return child<CheckBox>(path);
}

void SelectReportTypeBar::bind() {
    for (const CatalogTexts& texts : kCatalogs) {
        const ReportCatalog catalog = texts.catalog;
        box(texts.box)->setToggleListener([this, catalog](bool checked) { onCatalog(catalog, checked); });
    }
    // The title box is checked by onCatalog when a catalogue opens, so the user's next tap
    // unchecks it; that is why only the unchecked state leads back.
    box(kTitle)->setToggleListener([this](bool checked) {
        if (!checked) backToAll();
    });
    // Tabs are counted from 0 in the arrays but from 1 for the listener, because 0 already means
    // the whole catalogue.
    for (int tab = 0; tab < kTabs; ++tab) {
        box(kTabBoxes[static_cast<std::size_t>(tab)])->setToggleListener([this, tab](bool checked) {
            onTab(tab + 1, checked);
        });
        child(kTabLabels[static_cast<std::size_t>(tab)]);
    }
    child("pnl_second/checkbox_title/lbl_select_title");
}

void SelectReportTypeBar::setCheckBoxesState(ReportCatalog catalog) {
    // An unknown catalogue leaves the boxes as they are. All passes this test and then matches no
    // row, which unchecks the four boxes.
    if (catalog != ReportCatalog::All && !textsOf(catalog)) return;
    for (const CatalogTexts& texts : kCatalogs) box(texts.box)->setSelected(texts.catalog == catalog);
}

void SelectReportTypeBar::onCatalog(ReportCatalog catalog, bool checked) {
    catalog_ = catalog;
    if (!checked) return fireReportCatalogSelectEvent(ReportCatalog::All, 0);
    // The dereference relies on bind, which hands over catalogues taken from the table itself; a
    // new caller must not pass All together with checked.
    const CatalogTexts& texts = *textsOf(catalog);
    box(kTitle)->setSelected(true);
    setText("pnl_second/checkbox_title/lbl_select_title", tr(texts.title));
    for (const CatalogTexts& other : kCatalogs) {
        if (other.catalog != catalog) box(other.box)->setSelected(false);
    }
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        // Texts are set for offered tabs alone, since a null text would not survive the conversion
        // in tr.
        const bool offered = texts.tabs[tab] != nullptr;
        setShown(kTabBoxes[tab], offered);
        if (offered) setText(kTabLabels[tab], tr(texts.tabs[tab]));
    }
    swap(kFirst, -kPanelWidth, kSecond, catalog);
}

void SelectReportTypeBar::onTab(int tab, bool checked) {
    // Unchecking the current tab widens the filter to the whole catalogue instead of leaving it.
    if (!checked) return fireReportCatalogSelectEvent(catalog_, 0);
    for (int other = 1; other <= kTabs; ++other) {
        // At most one tab stays checked. With tab 2 tapped, the boxes at array positions 0 and 2
        // are cleared.
        if (other != tab) box(kTabBoxes[static_cast<std::size_t>(other - 1)])->setSelected(false);
    }
    fireReportCatalogSelectEvent(catalog_, tab);
}

void SelectReportTypeBar::backToAll() {
    catalog_ = ReportCatalog::All;
    setCheckBoxesState(ReportCatalog::All);
    // Cleared here so that the next catalogue opens without a sub-type left over from this one.
    for (const char* tab : kTabBoxes) box(tab)->setSelected(false);
    swap(kSecond, kPanelWidth, kFirst, ReportCatalog::All);
}

void SelectReportTypeBar::swap(const char* out, float outX, const char* in, ReportCatalog catalog) {
    child(out)->setPositionX(outX);
    Widget* coming = child(in);
    // Stopping the panel's earlier slide also drops the event waiting at its end, which would
    // otherwise be fired next to the new one.
    coming->stopAllActions();
    // The event comes after the slide and the pause, 0.4 seconds after the tap, so the work it
    // sets off does not fall into the animation.
    coming->runAction(sequence(moveTo(kSlideSeconds, {0, 0}), delay(kPauseSeconds),
                               call([this, catalog] { fireReportCatalogSelectEvent(catalog, 0); })));
}

void SelectReportTypeBar::fireReportCatalogSelectEvent(ReportCatalog catalog, int subType) {
    if (listener_) listener_(catalog, subType);
}

// ---- The favourites' header

void MailIntroductionPanel::bind() {
    onTap("img_back/btn_intro", [this] {
        auto* dialog = prepareDialog<MailIntroductionDialog>();
        if (!dialog) return;
        Widget* button = child("img_back/btn_intro");
        // The origin is given in world space, as the dialog does not share the button's parent,
        // and it must be set before the dialog is shown.
        dialog->setEnterAnimateOriginPosition(button->convertToWorldSpace(button->localBounds().center()));
        ViewController::getInstance().showDialog(dialog);
    });
    listen<LogicTriggerEvent::MailsRead>([this](int removed) { prepareShow(count_ - removed); });
}

void MailIntroductionPanel::prepareShow(int count) {
    // Clamped because the event may report more removed mails than are counted here: 3 less 5
    // shows 0, not -2.
    count_ = std::max(count, 0);
    setText("img_back/lbl_count", fmt::format("{}/{}", count_, kMostFavourites));
}

MailIntroductionDialog::MailIntroductionDialog()
    : BaseDialog(DialogType::MailIntroductionDialog, "KarthaneUI/game_main_ui_mail_introduction_dlg.json",
                 DialogMotion::popUp()) {}

void MailIntroductionDialog::bind() {
    closeOn("img_back/btn_close");
}
