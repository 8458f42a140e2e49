#pragma once

#include "platform/Shell.h"

/// The shell's own question whether to leave the game.
class QuitConfirmAndroid {
public:
    static void showQuitConfirmDialog() { currentShell().device().showQuitConfirmDialog(); }
};
