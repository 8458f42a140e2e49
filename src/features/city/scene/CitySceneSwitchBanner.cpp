/*
 * Announces the ground just entered with a region and a message, then fades away. bind finds the
 * parts and must run before prepareShow, which fills the labels from kTexts and starts a fade on
 * each part.
 */
#include "features/city/scene/CitySceneSwitchBanner.h"

#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

struct BannerTexts {
    CitySceneType ground;
    const char* region;
    const char* message;
    /// Whether the region text names the city.
    bool namesCity;
};

constexpr BannerTexts kTexts[] = {
    {CitySceneType::InCity, "ui_cityscene_switch_inner_cityregion", "ui_cityscene_switch_inner_message", true},
    {CitySceneType::OutCity, "ui_cityscene_switch_outer_cityregion", "ui_cityscene_switch_outer_message", true},
    {CitySceneType::World, "ui_cityscene_switch_world", "ui_cityscene_switch_world_message", false},
};

// Builds a new action on each call, so that the background and both labels each run their own with
// the same timing.
Action* fadeAway() {
    return sequence(delay(CitySceneSwitchBanner::kStaySeconds), fadeTo(CitySceneSwitchBanner::kFadeSeconds, 0));
}

}  // namespace

CitySceneSwitchBanner::CitySceneSwitchBanner() : GameWidget("KarthaneUI/game_cityscene_switch_dlg.json") {}

void CitySceneSwitchBanner::bind() {
    region_ = child<Label>("text_cityregion");
    message_ = child<Label>("text_message");
    back_ = child("imageview_bg");
    region_->setFontStyle(FontStyle::Shadow);
    message_->setFontStyle(FontStyle::Shadow);
}

void CitySceneSwitchBanner::prepareShow(CitySceneType ground, std::function<void()> onFaded) {
    // A ground without a row, such as CrossBattle, leaves both labels as they were, but the fades
    // and onFaded still run.
    for (const BannerTexts& texts : kTexts) {
        if (texts.ground != ground) continue;
        region_->setText(texts.namesCity ? tr(texts.region, cityStore().city.name) : tr(texts.region));
        message_->setText(tr(texts.message));
    }
    // Only the background's sequence carries the callback, so one showing calls it once, after
    // that fade has ended.
    back_->runAction(sequence(fadeAway(), call(std::move(onFaded))));
    region_->runAction(fadeAway());
    message_->runAction(fadeAway());
}

std::string CitySceneSwitchBanner::regionText() const {
    return region_->text();
}

std::string CitySceneSwitchBanner::messageText() const {
    return message_->text();
}
