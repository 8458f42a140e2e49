#pragma once

#include <string>
#include <vector>

#include "routes/Toast.h"

class Toast;

/// Puts toasts on the screen, unless the tutorial or a battle holds it.
class ToastManager {
public:
    void addToast(ToastType type, const std::string& text, bool playSound);

    /// Those on screen, oldest first.
    std::vector<Toast*> toasts() const;
};
