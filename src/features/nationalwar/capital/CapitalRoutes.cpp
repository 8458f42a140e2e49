#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "routes/NationalWar.h"
#include "ui/ViewController.h"

void routes::showNationalWarRomaInfo(engine::Vec2 origin) {
    auto* dialog = prepareDialog<NationalWarRomaInfoDialog>();
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}
