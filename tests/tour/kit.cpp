/*
 * Fills three showcase pages with the kit's controls, inputs and lists, each set to a state worth
 * seeing. The entries start from the logon screen, since the values are all made here and no
 * player's data is needed. Within a page the order of calls matters: limits and entries are set
 * before the value or selection that relies on them, and whatever opens over the page, a drop-down
 * or a keyboard, comes last.
 */
#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/widgets/CountdownBar.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/input/KTInputPanel.h"
#include "ui/widgets/input/KTSeekBar.h"
#include "ui/widgets/input/KTSeekBar2.h"
#include "ui/widgets/input/SettingBar.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/TempItem.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

// Loads its layout in a constructor without arguments, so that a list can make rows from the type
// alone.
struct Row : GameWidget {
    Row() : GameWidget("KarthaneUI/kit_showcase_row.json") {}
};

// Makes a new label at each call, because a widget can have only one place on the page.
Widget* makeEntry(const char* name) {
    auto* label = create<Label>(name);
    label->setColor(kBlack);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setAnchorPoint({0, 0});
    label->setSize({416, 64});
    return label;
}

void showControls() {
    Widget& page = *tour::openPage("KarthaneUI/kit_showcase.json").child("img_back");
    auto* tabs = page.find<TabGroup>("pnl_tabs");
    tabs->setText({"Details", "Build", "Queue"});
    tabs->selectButton(0);
    // Tabs count from 0, so the locked one is "Queue".
    tabs->lockTab(2);
    page.find<EditText>("img_txt_password/txt_password")->setText("secret");
    // The limit goes first, so that 15'500 is set within a range that already reaches 24'000.
    page.find<KTSeekBar2>("sld_count")->setMaxValue(24'000);
    page.find<KTSeekBar2>("sld_count")->setCurrentValue(15'500);
    // The end is a moment in server time and the second number the whole span: 2500 of 7200
    // seconds remain, about a third.
    page.find<CountdownBar>("bar_time")->start(serverSeconds() + 2500, 7200);
    page.find<SettingBar>("pnl_setting")->setContent("Frame rate");
    page.find<SettingBar>("pnl_setting")->setTags("Low", "Medium", "High");

    auto* cell = create<ImageView>();
    cell->setSize({144, 144});
    constexpr std::array kColours{"grey", "green", "blue", "purple", "orange", "red"};
    // The cell is an ImageView, which is what makes the cast in the callback valid. Everything is
    // captured by value because the list may call it after this function has returned. Choice 2,
    // for example, loads "theme/quality_blue.png".
    page.find<DynamicCycleListView>("list_choices")->setChoices(cell, kColours.size(), [=](Widget& shown, int choice) {
        static_cast<ImageView&>(shown).loadTexture(fmt::format("theme/quality_{}.png", kColours[choice]));
    });

    auto* combo = page.find<ComboBoxView>("cmb_target");
    for (const char* name : {"Aldric", "Brenna", "Corwin", "Delia"}) combo->pushBackItem(makeEntry(name));
    // The selected view is a second "Brenna" label, separate from the one in the list.
    combo->setSelectView(makeEntry("Brenna"));
    combo->dropDownListView();
}

void showInputs() {
    Widget& page = *tour::openPage("KarthaneUI/kit_showcase_inputs.json").child("img_back");
    page.find<KTSeekBar2>("sld_value")->setMaxValue(1200);
    page.find<KTSeekBar2>("sld_value")->setCurrentValue(300);
    auto* plain = page.find<KTSeekBar2>("sld_plain");
    // This bar is given no maximum and shows its 80 for reading only, without input or limits.
    plain->setCurrentValue(80);
    plain->setInputEnabled(false);
    plain->setLimitsShown(false);
    page.find<KTSeekBar>("sld_amount")->setTotalAmount(500);
    page.find<KTSeekBar>("sld_amount")->setCurrentAmount(150);
    auto* typed = page.find<KTInputPanel>("img_typed/pnl_typed");
    // The filter is set before the text, as "12.5" needs one that lets a decimal point through.
    typed->setFilter(KTInputFilter::Decimal);
    typed->setText("12.5");
    typed->openKeyboard();
    // Choices run from 0 to 8 and are labelled 1 to 9.
    page.find<DynamicCycleListView>("list_trial")->setChoices(create<TempItem>(), 9, [](Widget& cell, int choice) {
        static_cast<TempItem&>(cell).setLabel(std::to_string(choice + 1));
    });
}

template <class List>
Widget* makeList() {
    auto* list = create<List>();
    list->setSize({672, 1052});
    // The word template is needed because the list's type is itself a parameter; without it the <
    // would be read as a comparison.
    list->template setRows<Row>(
        500, [](Row& row, int index) { row.setText("img_back/lbl_name", fmt::format("Rank {}", index + 1)); });
    // Has to follow setRows, since there is nothing to scroll to before. Item 120 is the row "Rank
    // 121", far enough down to show that a list can start in its middle.
    list->scrollToItem(120);
    return list;
}

void showLists(int tab) {
    GameWidget& page = tour::openPage("KarthaneUI/kit_showcase_lists.json");
    auto* tabs = page.child<TabGroup>("img_back/pnl_tabs");
    auto* pages = page.child<TabbedPages>("img_back/pnl_pages");
    tabs->setText({"At once", "Fading in"});
    // The pages get functions that make the lists, not the lists themselves. Their order must
    // match the tab texts above, as `tab` counts through both.
    pages->setPages(tabs, {makeList<DynamicVListView>, makeList<DynamicAnimateVListView>});
    pages->showPage(tab);
}

// clang-format off
const tour::Feature feature("kit", {
    {.name = "controls", .open = showControls, .from = tour::From::Logon},
    {.name = "seek-bars", .open = showInputs, .from = tour::From::Logon},
    {.name = "list", .open = [] { showLists(0); }, .from = tour::From::Logon},
    {.name = "animated-list", .open = [] { showLists(1); }, .from = tour::From::Logon, .seconds = 2},
});
// clang-format on

}  // namespace
