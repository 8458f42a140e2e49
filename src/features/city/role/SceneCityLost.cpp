/*
 * Opens the notice that matches the bundle the scene was entered with. The dialog's kind picks its
 * type and layout through traitsOf, and the confirm button of either notice leads to
 * routes::logOnAgain.
 */
#include "features/city/role/SceneCityLost.h"

#include "routes/Screen.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"

namespace {

struct LostTraits {
    DialogKind type;
    const char* layout;
};

LostTraits traitsOf(CityLostDialog::Kind kind) {
    if (kind == CityLostDialog::Kind::Last)
        return {DialogType::LastCityLostDialog, "KarthaneUI/game_citylost_last_city_lost_dlg.json"};
    return {DialogType::CurrentCityLostDialog, "KarthaneUI/game_citylost_current_city_lost_dlg.json"};
}

}  // namespace

CityLostDialog::CityLostDialog(Kind kind)
    : PopupDialog(traitsOf(kind).type, traitsOf(kind).layout, {.backable = false, .needsMask = false}) {}

void CityLostDialog::bind() {
    onTap("img_back/btn_confirm", routes::logOnAgain);
}

void SceneCityLost::onCreated(const BundleData& bundle) {
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    // The last-city key is tested first, so it wins if both are present; with neither, no dialog
    // opens.
    if (bundle.isMember(BundleKey::kLastCityLost)) {
        openDialog<LastCityLostDialog>();
    } else if (bundle.isMember(BundleKey::kCurrentCityLost)) {
        openDialog<CurrentCityLostDialog>();
    }
}
