/*
 * Shows which ground the player is on for a moment and then takes itself away. prepareShow starts
 * the timer and fills both texts from the table row of that ground; when the timer ends it calls
 * hideDialog, and hideAnimation supplies the fade.
 */
#include "features/city/windows/CitySceneSwitchDialog.h"

#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "ui/dialog/types/City.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 1;
constexpr float kFadeSeconds = 1.5f;

struct GroundTexts {
    CitySceneType ground;
    const char* region;
    const char* message;
};
constexpr GroundTexts kTexts[] = {
    {CitySceneType::InCity, "ui_cityscene_switch_inner_cityregion", "ui_cityscene_switch_inner_message"},
    {CitySceneType::OutCity, "ui_cityscene_switch_outer_cityregion", "ui_cityscene_switch_outer_message"},
    {CitySceneType::World, "ui_cityscene_switch_world", "ui_cityscene_switch_world_message"},
};

}  // namespace

CitySceneSwitchDialog::CitySceneSwitchDialog()
    : BaseDialog(DialogType::CitySceneSwitchDialog, "KarthaneUI/game_cityscene_switch_dlg.json", DialogMotion::none(),
                 {.backable = false, .needsMask = false}) {}

void CitySceneSwitchDialog::bind() {
    child("text_cityregion");
    child("text_message");
    child("imageview_bg");
}

// The timer starts before the ground is looked up, so the notice also goes away for a ground
// without a row in the table.
void CitySceneSwitchDialog::prepareShow(int ground) {
    scheduleOnce("hide", kShownSeconds, [this](float) { hideDialog(); });
    for (const GroundTexts& texts : kTexts) {
        if (static_cast<int>(texts.ground) != ground) continue;
        // The city's name goes in as an argument for each ground; whether it shows depends on the
        // text behind the key.
        setText("text_cityregion", tr(texts.region, cityStore().city.name));
        setText("text_message", tr(texts.message));
    }
}

// Each widget fades by its own action, and the returned delay only lasts as long as those fades.
// If it were shorter than kFadeSeconds, the hiding would count as over while the texts were still
// visible.
Action* CitySceneSwitchDialog::hideAnimation() {
    for (const char* label : {"text_cityregion", "text_message"}) {
        if (Widget* widget = find<Widget>(label)) widget->runAction(fadeTo(kFadeSeconds, 0));
    }
    Widget* back = find<Widget>("imageview_bg");
    if (back) back->runAction(fadeTo(kFadeSeconds, 0));
    return delay(kFadeSeconds);
}
