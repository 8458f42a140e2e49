#pragma once

#include <optional>

#include "app/events/LogicTriggerEvent.h"
#include "routes/City.h"
#include "ui/scene/BaseSubScene.h"

class CityGround;
class CitySceneSwitchBanner;
class GameWidget;
class LevelUpBanner;
struct MemBuildingLevelUpInfo;
namespace engine {
class ColorLayer;
class SkeletonNode;
}  // namespace engine
namespace VTProtocol {
class ErrorResponse;
}

/// The scene of the game itself. It shows one ground at a time, the inner city, the outer city, the world map or the
/// cross-server map, with the bars that go with it, and switches between them in place. Whatever the ground, it also
/// keeps the player logged in across lost connections and trips to the background, sends the player back to the
/// logon scene for a vacation or maintenance, glows while enemies march on the city, and shows the gains of an upgrade.
class SceneBaseCity : public BaseSubScene {
public:
    SceneBaseCity();

    /// The running one, or null.
    static SceneBaseCity* running();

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

    void listenToConnection();
    void listenToCity();
    void relogin(const char* withoutPassport);
    void onConnectionLost();
    /// Does what the events of the connection would have done before this scene listened.
    void catchUpWithConnection();
    void onForeground();
    void onCitySwitch(const CitySwitch& city);
    void onGoogleSignedIn(const std::string& accountId);
    void onRefused(const VTProtocol::ErrorResponse& refusal);
    bool leaveForVacation(const VTProtocol::ErrorResponse& refusal);
    void leaveForMaintenance(const VTProtocol::ErrorResponse& refusal);
    void enterCurrentCity();
    void updatePerSecond();

    void playCommonBgm();
    void playFrontBgm();
    void scheduleFrontBgm();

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
    int previousFrontMusic_ = -1;
    int frontMusic_ = -1;
};
