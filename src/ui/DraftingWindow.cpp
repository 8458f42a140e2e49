/*
 * Looks up the barracks' or the wall's dialog and hands it out as a DraftingWindow.
 */
#include "ui/DraftingWindow.h"

#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"

DraftingWindow* draftingWindow(bool wall) {
    BaseDialog* window =
        ViewController::getInstance().getDialog(wall ? DialogType::WallDialog : DialogType::BarrackDialog);
    // A null dialog stays null through the cast.
    return dynamic_cast<DraftingWindow*>(window);
}
