/*
 * Adapts the general layout reader to this game. The constructor ties class names in layout files
 * to the game's widgets, and the overrides translate texts, replace class names of older layouts
 * and add a sider to scroll views. Older and newer layouts are told apart by one version limit
 * that the overrides share.
 */
#include "ui/layout/MyGUIReader.h"

#include "engine/widgets/ScrollView.h"
#include "ui/layout/ScrollViewSider.h"
#include "ui/layout/UISoundButton.h"
#include "ui/widgets/CountdownBar.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/faces/BuildingFace.h"
#include "ui/widgets/faces/FlagFace.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/faces/TaskFace.h"
#include "ui/widgets/faces/TrickFace.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/input/ChatEditText.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/input/CustomUISlider.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/input/KTInputPanel.h"
#include "ui/widgets/input/KTSeekBar.h"
#include "ui/widgets/input/KTSeekBar2.h"
#include "ui/widgets/input/PasswordEditText.h"
#include "ui/widgets/input/SettingBar.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"

// The strings are the names that layouts use, so changing one cuts off the layouts that contain
// it. Most equal the C++ class, but "Button" builds a UISoundButton.
MyGUIReader::MyGUIReader() {
    registerClass<UISoundButton>("Button");
    registerClass<ChatEditText>("ChatEditText");
    registerClass<BuildingFace>("BuildingFace");
    registerClass<FlagFace>("FlagFace");
    registerClass<GoodsFace>("GoodsFace");
    registerClass<HeroFace>("HeroFace");
    registerClass<TaskFace>("TaskFace");
    registerClass<TrickFace>("TrickFace");
    registerClass<UserFace>("UserFace");
    registerClass<KTNeedPanel>("KTNeedPanel");
    registerClass<ComboBoxView>("ComboBoxView");
    registerClass<CustomUISlider>("CustomUISlider");
    registerClass<CountdownBar>("CountdownBar");
    registerClass<DynamicAnimateVListView>("DynamicAnimateVListView");
    registerClass<DynamicCycleListView>("DynamicCycleListView");
    registerClass<DynamicVListView>("DynamicVListView");
    registerClass<EditText>("EditText");
    registerClass<EmptyListViewPanel>("EmptyListViewPanel");
    registerClass<KTInputPanel>("KTInputPanel");
    registerClass<KTSeekBar>("KTSeekBar");
    registerClass<KTSeekBar2>("KTSeekBar2");
    registerClass<General2TabGroup>("General2TabGroup");
    registerClass<General3TabGroup>("General3TabGroup");
    registerClass<General4TabGroup>("General4TabGroup");
    registerClass<GeneralTitleBar>("GeneralTitleBar");
    registerClass<PasswordEditText>("PasswordEditText");
    registerClass<SettingBar>("SettingBar");
    registerClass<TabGroup>("TabGroup");
    registerClass<TabbedPages>("TabbedPages");
}

std::string MyGUIReader::translate(std::string_view text) const {
    // Text in braces is a key: "{ok}" looks up ok, while "{}" is too short and stays as it is.
    // Only the opening brace is tested and the last character is dropped, so a key must end with
    // its closing brace.
    const bool isKey = text.size() > 2 && text.starts_with('{');
    return isKey ? tr(text.substr(1, text.size() - 2)) : std::string(text);
}

namespace {

bool isOlderGeneration(int version) {
    // The limit is inclusive: 249 is still older, 250 is newer.
    return version <= 249;
}

}  // namespace

// The result may be a view of the argument, so it must not outlive the text behind className. A
// newer layout keeps its names unchanged.
std::string_view MyGUIReader::classFor(std::string_view className, int version) const {
    if (!isOlderGeneration(version)) return className;
    if (className == "Button") return "TextButton";
    // Lists and pages came with the newer generation; an older layout does not build them.
    if (className == "ListView" || className == "PageView") return {};
    return className;
}

void MyGUIReader::onWidgetAttached(engine::Widget& widget) {
    if (isOlderGeneration(layoutVersion())) return;
    // The cast also accepts classes derived from ScrollView; for other widgets it gives null and
    // nothing is attached.
    if (auto* view = dynamic_cast<engine::ScrollView*>(&widget)) ScrollViewSider::attachTo(*view);
}
