#pragma once

#include <string>

/// Chooses a toast's icon.
enum class ToastType { Treasure, Success, Fail, Rank, Alert, Mail };

/// Shows a short message that rises from the bottom of the screen and fades. The text is plain, never markup.
void showToast(ToastType type, const std::string& text, bool playSound = true);
