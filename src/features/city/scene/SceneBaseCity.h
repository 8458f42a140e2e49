#pragma once

#include <optional>

#include "app/events/City.h"
#include "routes/City.h"
#include "ui/scene/BaseSubScene.h"

class CityGround;
class CityMusic;
class CitySceneSwitchBanner;
class CitySession;
class GameWidget;
class LevelUpBanner;
struct MemBuildingLevelUpInfo;
namespace engine {
class ColorLayer;
class SkeletonNode;
}  // namespace engine

/// The scene of the game itself. It shows one ground at a time, the inner city, the outer city, the world map or the
/// cross-server map, with the bars that go with it, and switches between them in place. Whatever the ground, it also
/// glows while enemies march on the city and shows the gains of an upgrade; its session keeps the player logged in,
/// and its music plays the tunes of the ground shown.
class SceneBaseCity : public BaseSubScene {
public:
    SceneBaseCity();

    /// The running one, or null.
    static SceneBaseCity* running();
    /// What the inner or the outer city draws of `routes::cityGroundPictures()`: its own ground and the sheets, but
    /// for the outer city's buildings, which the inner one never shows.
    static ResourceSetting groundPictures(CitySceneType ground);

    void onCreated(const BundleData& bundle) override;
    void onEnter() override;
    void onExit() override;

    void loadInner();
    void loadOuter();
    void loadWorld();
    void loadCrossBattle();
    void loadGround(CitySceneType ground);
    void loadBottomBar(CitySceneType ground);

    std::optional<CitySceneType> currentGround() const { return current_; }
    /// The ground node of a city ground, or null.
    CityGround* cityGround() const;
    GameWidget* topBar() const { return topBar_; }
    GameWidget* bottomBar() const { return bottomBar_; }
    CitySceneSwitchBanner* switchBanner() const { return banner_; }
    LevelUpBanner* levelUpBanner() const { return levelUp_; }
    engine::SkeletonNode* alertGlow() const { return alertGlow_; }
    bool isGlowing() const;

    void showCitySceneSwitchBanner(CitySceneType ground);
    void removeCitySceneSwitchBanner();
    void startGlowEnemyInfo();
    void stopGlowEnemyInfo();
    void upgradeAnimation(const MemBuildingLevelUpInfo& info);

    void playBgm() override;
    void stopBgm() override;

    /// Creates the tutorial's overlay when the tutorial is due, and answers whether it did.
    bool loadGuideLayer();
    /// True while no tutorial runs.
    bool checkGuideReviewConflict() const;
    /// Waits, behind the busy overlay, for the city's place on the world map.
    void awaitCityPlacement();

protected:
    void bind() override;

private:
    /// Puts a new city ground on the game layer, unless that ground is shown already.
    bool enterCityGround(CitySceneType ground);
    void showCityTopBar();
    void replaceTopBar(GameWidget* bar);
    void guideInnerCity();
    void afterCityGroundLoaded(CitySceneType ground, bool changed);
    void clearGameLayer(engine::Color3 background);
    /// Clears the game layer for the world or the cross-server map, and lets go of what only the city shows.
    void enterMap(engine::Color3 background);

    void listenToCity();
    void onCitySwitch(const CitySwitch& city);
    void updatePerSecond();

    std::optional<CitySceneType> current_;
    CitySceneType switchTarget_ = CitySceneType::InCity;
    bool reloadOnSwitch_ = true;
    engine::ColorLayer* background_ = nullptr;
    engine::Node* ground_ = nullptr;
    GameWidget* topBar_ = nullptr;
    GameWidget* bottomBar_ = nullptr;
    CitySceneSwitchBanner* banner_ = nullptr;
    LevelUpBanner* levelUp_ = nullptr;
    engine::SkeletonNode* alertGlow_ = nullptr;
    CitySession* session_ = nullptr;
    CityMusic* music_ = nullptr;
};
