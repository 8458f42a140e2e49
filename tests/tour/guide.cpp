#include "data/MemBuildingPos.h"
#include "routes/City.h"
#include "routes/Troops.h"
#include "tour/Tour.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"

namespace {

template <class Layer>
Layer& showLayer() {
    auto* layer = engine::create<Layer>();
    ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(layer);
    return *layer;
}

/// A step of the newcomer's as far as the list of what to build, over which the arrow points at the row of the
/// step's building: the house's, the first, or the lumber mill's, lower in the outer city's list.
void showBuildListOfTheGuide(int step, MemBuildingPos place) {
    GuideManager::getInstance().showGuideType(GuideType::Newcomer, step);
    guideSignal("guide_layer_press_next");
    routes::showConstruct(place);
    guideSignal("touch_empey_slot");
}

}  // namespace

const tour::Feature feature(
    "guide",
    {
        {"newcomer", [] { GuideManager::getInstance().showGuideType(GuideType::Newcomer); }},
        {"newcomer-slot", [] { GuideManager::getInstance().showGuideType(GuideType::Newcomer); }, {"btn_next"}},
        {"newcomer-build-list", [] { showBuildListOfTheGuide(1, {.inner = 1, .x = 1, .y = 0}); }},
        {"newcomer-build-list-lumber", [] { showBuildListOfTheGuide(6, {.inner = 0, .x = 1, .y = 0}); }},
        {"newcomer-boost",
         [] { GuideManager::getInstance().showGuideType(GuideType::Newcomer, 3); },
         {},
         tour::From::City,
         2},
        // The battle's lesson speaks over the battle screen, which turns the window to landscape.
        {"battle",
         [] {
             routes::showBattleGuide();
             GuideManager::getInstance().showGuideType(GuideType::Battle);
         }},
        {"lost-city", [] { GuideManager::getInstance().showGuideType(GuideType::LostOneCity); }},
        {"rating", [] { showLayer<ScoreLayer>().fullStar(4); }},
        {"rating-answer", [] { showLayer<ScoreLayer>().fullStar(2); }, {"pnl_first/img_word_back/btn_next"}},
        {"rating-gold", [] { showLayer<ScoreConfirmLayer>().prepareShow(3); }},
    });
