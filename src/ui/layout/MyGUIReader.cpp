#include "ui/layout/MyGUIReader.h"

#include "engine/widgets/ScrollView.h"
#include "ui/layout/ScrollViewSider.h"
#include "ui/layout/UISoundButton.h"
#include "util/LocalizationManager.h"

MyGUIReader::MyGUIReader() {
    registerClass<UISoundButton>("Button");
}

std::string MyGUIReader::translate(std::string_view text) const {
    const bool isKey = text.size() > 2 && text.starts_with('{');
    return isKey ? tr(text.substr(1, text.size() - 2)) : std::string(text);
}

void MyGUIReader::onWidgetAttached(engine::Widget& widget) {
    if (auto* view = dynamic_cast<engine::ScrollView*>(&widget)) ScrollViewSider::attachTo(*view);
}
