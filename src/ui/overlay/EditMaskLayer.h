#pragma once

#include "engine/widgets/WidgetGroup.h"
#include "platform/EditTextManager.h"

/// The invisible sheet under the shell's edit box. It reports every touch and lets it pass to what lies below.
class EditMaskLayer : public engine::WidgetGroup {
public:
    bool onTouchBegan(const engine::Touch&) override {
        EditTextManager::getInstance().onMaskTouched();
        return false;
    }
};
