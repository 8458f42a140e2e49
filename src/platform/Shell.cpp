/*
 * Keeps the pointer to the running shell; until `init` has set it, `currentShell` gives an idle
 * one, so callers need no null check.
 */
#include "platform/Shell.h"

#include "app/GameController.h"
#include "app/settings/LocalStoreManager.h"

void ShellBridge::init(Shell& shell) {
    shell_ = &shell;
    LocalStoreManager::getInstance().init(shell.preferences());
}

Shell& currentShell() {
    static Shell none;
    Shell* shell = ShellBridge::exists() ? ShellBridge::getInstance().shell_ : nullptr;
    return shell ? *shell : none;
}

void leaveGameForShell() {
    GameController::getInstance().setReleadWhenResumeNextTime(false);
}
