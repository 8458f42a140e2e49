/*
 * Runs the city scene: one ground at a time in the game layer, with bars, banner and alert in the
 * UI layer above. `bind` builds what lasts as long as the scene, `onCreated` loads the first
 * ground, and `loadGround` leads to one loader for each ground. A loader settles the bottom bar
 * first, then swaps ground and top bar, and only then moves `current_` on, because the earlier
 * steps compare the new ground with the old one. Events, tutorial and music follow. Logins and
 * refusals for a vacation are left to the session node.
 */
#include "features/city/scene/SceneBaseCity.h"

#include <limits>

#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/assets/ResourceManager.h"
#include "app/events/City.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/city/ground/CityGround.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/life/CitySky.h"
#include "features/city/scene/CityMusic.h"
#include "features/city/scene/CitySceneSwitchBanner.h"
#include "features/city/scene/CitySession.h"
#include "features/city/scene/LevelUpBanner.h"
#include "features/city/scene/ResourceName.h"
#include "handlers/asks/Player.h"
#include "platform/StorageNotices.h"
#include "platform/SupportPlatform.h"
#include "protocol/City.h"
#include "protocol/Event.h"
#include "protocol/Mail.h"
#include "protocol/User.h"
#include "routes/City.h"
#include "routes/Hud.h"
#include "routes/World.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Battle.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"
#include "ui/guide/TaskGuideManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace VTProtocol;

namespace {

constexpr Color3 kCityBackground{0, 0, 0};
constexpr Color3 kMapBackground{85, 116, 22};
constexpr Vec2 kAlertAt{360, 640};
/// Above everything of the scene: the alert glow, and the sky over a ground.
constexpr int kTopmostZ = std::numeric_limits<int>::max();
constexpr int kBannerZ = 1;
constexpr int kLevelUpZ = 1;
constexpr int kBackgroundZ = -1;
/// The map of the cross-server battle opens on this tile.
constexpr int kCrossBattleFirstTile = 20020;
/// The earlier edition of the game, whose players get a reward for moving over.
constexpr const char* kEarlierEditionPackage = "com.quorvelin.valtorre.classic";
/// From this version of the server on, a player whose city has a place on the map has done the tutorial.
constexpr int kTutorialOptionalFromVersion = 1100;
/// The tutorial shows the top bar's held-back buttons from this step on.
constexpr int kGuideButtonsStep = 14;

/// The colour behind the ground. A page over the screen below the top bar hides it there, as it hides the ground.
class Backdrop : public ColorLayer {
public:
    using ColorLayer::ColorLayer;

    // While the page hides its area, only the strip with y from 0 to 220 is drawn, which spares
    // filling pixels that no one sees.
    void draw(Renderer& renderer, const Transform& toWorld) override {
        constexpr Rect kBelowTopBar{0, 220, 720, 1060};
        if (!ViewController::getInstance().isHidden(GraphicsUtil::cornersOf(kBelowTopBar)))
            return ColorLayer::draw(renderer, toWorld);
        const Color4 color = displayedColor();
        const Rect belowPage{0, 0, contentSize().width, kBelowTopBar.y};
        if (color.a > 0) renderer.drawQuad(material(nullptr), Quad::of(belowPage, {}, color.premultiplied()), toWorld);
    }
};

GameController& controller() {
    return GameController::getInstance();
}

// Turns the bundle's plain number into a ground. Numbers that match no other ground give the inner
// city, so an unknown value never reaches the switch in `loadGround`.
CitySceneType groundOfBundle(int value) {
    switch (value) {
        case static_cast<int>(CitySceneType::OutCity): return CitySceneType::OutCity;
        case static_cast<int>(CitySceneType::World): return CitySceneType::World;
        case static_cast<int>(CitySceneType::CrossBattle): return CitySceneType::CrossBattle;
        default: return CitySceneType::InCity;
    }
}

bool isCityGround(CitySceneType ground) {
    return ground == CitySceneType::InCity || ground == CitySceneType::OutCity;
}

// The city's id is read as the id of its tile; a tile outside the world means that the city has no
// place on the map yet.
bool isCityOnTheMap() {
    return TilePosition::fromTileId(cityStore().getCurrentCityId()).isInWorld();
}

}  // namespace

SceneBaseCity::SceneBaseCity() : BaseSubScene(SubSceneType::City) {}

// The pictures to keep for a ground. This relies on the order of the route's list: the inner
// ground's picture comes first and the outer one's second. The inner city also drops the sheet of
// outer buildings, while the outer city keeps the inner buildings' sheet.
ResourceSetting SceneBaseCity::groundPictures(CitySceneType ground) {
    ResourceSetting all = routes::cityGroundPictures();
    const bool inner = ground == CitySceneType::InCity;
    const std::string_view otherGround = all[inner ? 1 : 0].path;
    std::erase_if(all, [&](const BaseResource& picture) {
        return picture.path == otherGround || (inner && picture.path == ResourceName::Plist::CITY_BUILDINGS_OUT);
    });
    return all;
}

// Null when the current sub-scene is of another kind or there is none.
SceneBaseCity* SceneBaseCity::running() {
    return dynamic_cast<SceneBaseCity*>(ViewController::getInstance().getCurrentSubScene());
}

void SceneBaseCity::bind() {
    background_ = create<Backdrop>(Color4{kCityBackground, 255});
    addChild(background_, kBackgroundZ);
    getGameLayer()->setOpacity(255);

    alertGlow_ = GameWidget::require<SkeletonNode>("Animation/alert.json", "Animation/alert.atlas");
    alertGlow_->setSkin("default");
    alertGlow_->setPosition(kAlertAt);
    getUILayer()->addChild(alertGlow_, kTopmostZ);
    levelUp_ = GameWidget::require<LevelUpBanner>();
    getUILayer()->addChild(levelUp_, kLevelUpZ);

    // Session and music hang on the scene itself and not on the game layer, so clearing that layer
    // for a new ground does not take them away.
    session_ = GameWidget::require<CitySession>();
    addChild(session_);
    music_ = GameWidget::require<CityMusic>();
    addChild(music_);

    TaskGuideManager::getInstance().refresh();
    schedule("perSecond", 1, [this](float) { updatePerSecond(); });
    listenToCity();
}

void SceneBaseCity::onCreated(const BundleData& bundle) {
    loadGround(groundOfBundle(bundle.getInt(BundleKey::kCitySceneType)));
}

namespace {

std::string textOf(const StorageNotice& notice) {
    switch (notice.kind) {
        case StorageNotice::Kind::SettingsReset: return tr("storage_settings_reset");
        case StorageNotice::Kind::SettingsNotSaved: return tr("storage_settings_not_saved");
        case StorageNotice::Kind::RealmReset: return tr("storage_realm_reset");
        case StorageNotice::Kind::RealmNotSaved: return tr("storage_realm_not_saved");
        case StorageNotice::Kind::PrivateChatsDamaged:
            // With 12 messages kept the text names that number; with none kept it says that the
            // chats are lost.
            return notice.kept > 0 ? tr("storage_chats_damaged", notice.kept) : tr("storage_chats_lost");
    }
    return {};
}

/// What the game could not keep of its files is said once, a box for each, when the player reaches the city.
void tellStorageNotices(const engine::Node& scene, std::vector<StorageNotice> notices) {
    // Each call shows the first notice and hands the rest to the next call, so the boxes come one
    // after another and an empty list ends the chain.
    if (notices.empty()) return;
    const std::string content = textOf(notices.front());
    notices.erase(notices.begin());
    // The remaining notices are copied into the callback, but the scene is held by reference, so
    // the callback must not run after the scene is gone. It serves both confirm and cancel:
    // however a box is answered, the next one follows.
    const auto next = [&scene, notices] { tellStorageNotices(scene, notices); };
    showWarning(scene, {.title = tr("storage_notice_title"),
                        .content = content,
                        .plainText = true,
                        .showCancel = false,
                        .plainQuestion = true,
                        .onConfirm = next,
                        .onCancel = next});
}

}  // namespace

void SceneBaseCity::onExit() {
    // The grounds' pictures are the city's own and go with it: the scene after it has none of them to unload.
    ResourceManager::getInstance().unloadResource(routes::cityGroundPictures());
    BaseSubScene::onExit();
}

void SceneBaseCity::onEnter() {
    BaseSubScene::onEnter();
    tellStorageNotices(*this, takeStorageNotices());
    if (GameScene* root = ViewController::getInstance().getRunningScene()) root->stopBgAnimation();
    // `CitySession::onForeground` reads this flag: the next return from the background will ask
    // the server for a resync.
    controller().setReleadWhenResumeNextTime(true);
    const int cityId = cityStore().getCurrentCityId();
    sendRequest(User::GetAllQueueRequest{.cityId = cityId});
    sendRequest(Mail::GetUnreadMailCountRequest{});
    // Either sign is enough: the earlier edition is installed, or a backup of the account file
    // existed before this start.
    if (SupportPlatform::isApplicationInstalled(kEarlierEditionPackage) ||
        AccountManager::getInstance().isBackupFileExistsBeforeInit()) {
        sendRequest(Event::GetApkOld2OnlineRewardRequest{});
    }
    sendRequest(Event::GetApkUpgradeRewardRequest{.version = GameController::kGameVersion,
                                                  .deviceType = getDeviceOsName(),
                                                  .packageChannel = SupportPlatform::getPackageChannel()});
    music_->stop();
    // Comes after the base class has entered, since it may at once show a dialog or log in again
    // for a connection that changed between two scenes.
    session_->catchUp();
}

// Grounds

CityGround* SceneBaseCity::cityGround() const {
    // Null while there is no ground, or while the ground is not a CityGround, so callers have to
    // test it.
    return dynamic_cast<CityGround*>(ground_);
}

void SceneBaseCity::loadGround(CitySceneType ground) {
    switch (ground) {
        case CitySceneType::InCity: return loadInner();
        case CitySceneType::OutCity: return loadOuter();
        case CitySceneType::World: return loadWorld();
        case CitySceneType::CrossBattle: return loadCrossBattle();
    }
}

// Removing the children takes the ground out of the scene, so `ground_` is cleared with it and
// keeps no pointer to a removed node.
void SceneBaseCity::clearGameLayer(Color3 colour) {
    background_->setColor(colour);
    getGameLayer()->removeAllChildren();
    ground_ = nullptr;
}

void SceneBaseCity::enterMap(Color3 colour) {
    clearGameLayer(colour);
    // The grounds of the city and the sheets of what stands on them are its largest pictures, and no map shows them:
    // they come back with the city.
    ResourceManager::getInstance().unloadResource(routes::cityGroundPictures());
}

bool SceneBaseCity::enterCityGround(CitySceneType ground) {
    // False means that this ground is already shown and stays as it is. `current_` is not changed
    // here; `afterCityGroundLoaded` does that with the result.
    if (current_ == ground) return false;
    clearGameLayer(kCityBackground);
    // A picture that no one draws keeps its decoded pixels: the other ground's go until it shows again.
    const ResourceSetting shown = groundPictures(ground);
    // The other ground's pictures are let go before the new ones are loaded, so that both sets
    // need not be in memory together. What the two grounds share is in `shown` and is not
    // unloaded.
    ResourceManager::getInstance().unloadResource(getMoreItems(routes::cityGroundPictures(), shown));
    ResourceManager::getInstance().loadResource(shown);
    CityGround* city = ground == CitySceneType::InCity ? static_cast<CityGround*>(create<InCityGround>())
                                                       : static_cast<CityGround*>(create<OutCityGround>());
    if (!city) return true;
    getGameLayer()->addChild(city);
    city->reload();
    if (CitySky* sky = create<CitySky>()) {
        // The sky is a child of the ground, so it leaves together with it when the game layer is
        // cleared.
        city->addChild(sky, kTopmostZ);
        sky->prepareVisibleRegion(city->getVisibleRect(), city->getOuterRect());
    }
    ground_ = city;
    return true;
}

// A null bar is allowed and leaves the scene without a top bar, which is why users of `topBar_`
// test it first.
void SceneBaseCity::replaceTopBar(GameWidget* bar) {
    if (topBar_) topBar_->removeFromParent();
    topBar_ = bar;
    if (bar) getUILayer()->addChild(bar);
}

void SceneBaseCity::showCityTopBar() {
    GameWidget* bar = routes::createCityTopBar();
    // The top bar asks for the login information as it is prepared. Until there is one the city asks, for purchases
    // wait for that reply before they are forwarded.
    if (!bar) sendRequest(Event::GetLoginShowInfoRequest{});
    replaceTopBar(bar);
}

// Can also run while the inner city is already shown. The ground then stays and no banner appears,
// but the top bar is made anew, the event is sent and the tutorial is checked again.
void SceneBaseCity::loadInner() {
    loadBottomBar(CitySceneType::InCity);
    const bool changed = enterCityGround(CitySceneType::InCity);
    showCityTopBar();
    afterCityGroundLoaded(CitySceneType::InCity, changed);
    trigger<InCityLoaded>();
    guideInnerCity();
    playBgm();
}

void SceneBaseCity::loadOuter() {
    loadBottomBar(CitySceneType::OutCity);
    const bool changed = enterCityGround(CitySceneType::OutCity);
    showCityTopBar();
    // The new top bar's buttons are hidden before `loadGuideLayer` runs, because that call may
    // bring them back when it ends the tutorial.
    if (topBar_ && GuideManager::getInstance().getSavedStep() <= kGuideButtonsStep) routes::hideGuideButtons(*topBar_);
    afterCityGroundLoaded(CitySceneType::OutCity, changed);
    trigger<OutCityLoaded>();
    loadGuideLayer();
    guideSignal("switch_to_out");
    playBgm();
}

void SceneBaseCity::afterCityGroundLoaded(CitySceneType ground, bool changed) {
    // The banner appears only when the ground was really swapped, not when the same one is loaded
    // again.
    if (changed) showCitySceneSwitchBanner(ground);
    current_ = ground;
}

void SceneBaseCity::guideInnerCity() {
    GuideManager& guide = GuideManager::getInstance();
    // The tutorial comes first, then the guide to a second city, then the news of lost cities; at
    // most one of them is started by a call.
    if (!loadGuideLayer()) {
        if (guide.checkDoSecondGuide()) {
            guide.showGuideType(GuideType::SecondCity);
        } else if (const auto& lost = playerStore().invadeCityList; !lost.empty()) {
            // One entry with no city left is enough: counts of 1 and 0 give LostAllCities, counts
            // of 2 and 1 give LostOneCity. The list is read before `forgetLostCities` is called.
            const bool lostTheLast =
                std::ranges::any_of(lost, [](const MemInvadeCity& city) { return city.leftCityCount == 0; });
            guide.showGuideType(lostTheLast ? GuideType::LostAllCities : GuideType::LostOneCity);
            asks::forgetLostCities();
        }
    }
    // Checked after `loadGuideLayer`, which may have moved the saved step on or started the
    // newcomer tutorial.
    if (topBar_ && guide.getSavedStep() <= kGuideButtonsStep && guide.getGuideType() == GuideType::Newcomer) {
        routes::hideGuideButtons(*topBar_);
    }
    // A rating prompt that came up meanwhile would stand in the tutorial's way.
    if (!checkGuideReviewConflict()) removeScoreLayers();
}

void SceneBaseCity::loadWorld() {
    loadBottomBar(CitySceneType::World);
    // When the map is already shown it is kept, with its top bar and position; only the troops are
    // announced as changed.
    if (current_ == CitySceneType::World) return trigger<WorldTroopsChanged>();
    enterMap(kMapBackground);
    const TilePosition tile = TilePosition::fromTileId(cityStore().getCurrentCityId());
    // The top bar is made before the ground, whose callback writes the location into it. The
    // callback looks `topBar_` up at each call, so it follows a replaced bar and does nothing
    // without one.
    replaceTopBar(routes::createWorldTopBar(tile.x, tile.y));
    ground_ = routes::createWorldGround(tile.tileId(), [this](int x, int y) {
        if (topBar_) routes::setWorldTopBarLocation(*topBar_, x, y);
    });
    if (ground_) getGameLayer()->addChild(ground_);
    showCitySceneSwitchBanner(CitySceneType::World);
    // Set before WorldLoaded and the music, so that listeners and `playBgm` already find the new
    // ground.
    current_ = CitySceneType::World;
    trigger<WorldLoaded>();
    playBgm();
}

void SceneBaseCity::loadCrossBattle() {
    loadBottomBar(CitySceneType::CrossBattle);
    // When this map is already open, its ground and top bar stay and only the music is asked for
    // again. Unlike the other grounds, this one shows no switch banner and sends no event.
    if (current_ != CitySceneType::CrossBattle) {
        enterMap(kMapBackground);
        replaceTopBar(routes::createCrossBattleTopBar());
        ground_ = routes::createCrossBattleGround(kCrossBattleFirstTile, [this](int x, int y) {
            if (topBar_) routes::setCrossBattleTopBarLocation(*topBar_, x, y);
        });
        if (ground_) getGameLayer()->addChild(ground_);
    }
    current_ = CitySceneType::CrossBattle;
    playBgm();
}

// There are two bottom bars, one for the cross-server battle and one for the other grounds. From
// the inner city to the world the bar is kept; to or from the battle it is replaced. The old side
// is read from `current_`, so this has to run before a loader changes it.
void SceneBaseCity::loadBottomBar(CitySceneType ground) {
    const bool crossBattle = ground == CitySceneType::CrossBattle;
    const bool wasCrossBattle = current_ == CitySceneType::CrossBattle;
    if (bottomBar_ && crossBattle == wasCrossBattle) return;
    if (bottomBar_) bottomBar_->removeFromParent();
    bottomBar_ = crossBattle ? routes::createCrossBattleBottomBar() : routes::createMainBottomBar();
    if (bottomBar_) getUILayer()->addChild(bottomBar_);
}

// The switch banner

void SceneBaseCity::showCitySceneSwitchBanner(CitySceneType ground) {
    removeCitySceneSwitchBanner();
    banner_ = create<CitySceneSwitchBanner>();
    if (!banner_) return;
    getUILayer()->addChild(banner_, kBannerZ);
    // The callback remembers which banner it belongs to. If another one has taken its place by
    // then, the pointers differ and the newer banner stays.
    banner_->prepareShow(ground, [this, banner = banner_] {
        if (banner_ == banner) removeCitySceneSwitchBanner();
    });
}

void SceneBaseCity::removeCitySceneSwitchBanner() {
    // The member is cleared before the node is removed, so a call that comes back here during the
    // removal finds nothing left to do.
    if (banner_) std::exchange(banner_, nullptr)->removeFromParent();
}

// The tutorial

bool SceneBaseCity::checkGuideReviewConflict() const {
    // True while no tutorial is running; on false, `guideInnerCity` removes the rating prompts.
    return !GuideManager::getInstance().isGuideState();
}

bool SceneBaseCity::loadGuideLayer() {
    // The result is true only when this call brought the newcomer tutorial up. It is false as well
    // when a tutorial was already running, so false does not mean that there is none.
    GuideManager& guide = GuideManager::getInstance();
    if (guide.isGuideState()) return false;
    int step = guide.getSavedStep();
    const bool placed = isCityOnTheMap();
    const auto showHeldBackButtons = [this] {
        if (topBar_ && !routes::isShowingGuideButtons(*topBar_)) routes::showGuideButtons();
    };

    // The comparison is strict: a server at 1101 with a placed city ends the tutorial here, one at
    // 1100 goes on to the checks below.
    if (controller().getRemoteVersion() > kTutorialOptionalFromVersion && placed) {
        guide.saveStep(guide.maxStep());
        return false;
    }
    if (step >= guide.maxStep()) {
        // The tutorial is done but the city has no tile yet, so the server is asked to place it.
        if (!placed) {
            sendRequest(City::DummyChangePositionRequest{.userId = playerStore().user.uid});
            awaitCityPlacement();
        }
        return false;
    }
    const bool hasHouse = cityStore().getFirstBuildingInCity(BuildingKind::House) != nullptr;
    // The saved step does not fit the city: either nothing is done yet and the first step is not
    // valid, or steps are done but there is no house. The tutorial is then stored as finished and
    // the held-back buttons return.
    if ((step == 0 && !guide.checkStepValid(1)) || (step >= 1 && !hasHouse)) {
        guide.saveStep(guide.maxStep());
        showHeldBackButtons();
        return false;
    }
    while (step >= 0 && step < guide.maxStep() && !guide.checkStepValid(step + 1)) guide.saveStep(++step);
    // `step` is now the last one done or skipped. With 3 saved, steps 4 and 5 not valid and 6
    // valid, the loop has saved 4 and then 5, and 6 is shown here. If no valid step was left,
    // `step` has reached the maximum and this is passed over.
    if (step < guide.maxStep()) {
        guide.showGuideType(GuideType::Newcomer, step + 1);
        return guide.isGuideState();
    }
    if (step >= kGuideButtonsStep) showHeldBackButtons();
    return false;
}

void SceneBaseCity::awaitCityPlacement() {
    // Waits for the reply to the request that `loadGuideLayer` has just sent. Success needs
    // nothing more, and of the refusals only a vacation is acted on.
    await<City::DummyChangePositionRespons>([] {}, {.busy = true, .onError = [this](const ErrorResponse& refusal) {
                                                        session_->leaveForVacation(refusal);
                                                    }});
}

// Events

void SceneBaseCity::listenToCity() {
    // The glow follows the list of hostile marches: it starts while there are entries and stops
    // when the list is empty.
    listen<EnemyTroopsChanged>(
        [this] { playerStore().attackTroopList.empty() ? stopGlowEnemyInfo() : startGlowEnemyInfo(); });
    // Reading the information stops the glow even if marches are still on their way; the next
    // change of the list can start it again.
    listen<EnemyInfoRead>([this] { stopGlowEnemyInfo(); });
    listen<CitySwitched>([this](const CitySwitch& city) { onCitySwitch(city); });
    listen<BuildingLevelGranted>([this](const MemBuildingLevelUpInfo& info) { upgradeAnimation(info); });
    // The bottom bar takes the player in through the gate; should it not, the scene does so on the next frame.
    listen<LeavingOutCity>([this] {
        // By the time this runs the ground may have changed, so `current_` is tested again before
        // the inner city is loaded.
        scheduleOnce("throughTheGate", 0, [this](float) {
            if (current_ == CitySceneType::OutCity) loadInner();
        });
    });
}

void SceneBaseCity::onCitySwitch(const CitySwitch& city) {
    // Target and reload choice are kept in members that the reply reads later. If two switches
    // follow closely, both replies use the later target; a switch that gives no `throughLoading`
    // keeps the choice made before.
    switchTarget_ = city.ground;
    if (city.throughLoading) reloadOnSwitch_ = *city.throughLoading;
    request(User::GetCityInfoRequest{.cityId = city.cityId},
            [this] {
                const bool force = !reloadOnSwitch_;
                // The target is reduced to two: a switch to the outer city opens on the inner one,
                // and one to the cross-server battle opens on the world map.
                ViewController::getInstance().gotoCityScene(
                    isCityGround(switchTarget_) ? CitySceneType::InCity : CitySceneType::World, force);
            },
            {.onError = [this](const ErrorResponse& refusal) { session_->leaveForVacation(refusal); }});
}

// Once a second

void SceneBaseCity::updatePerSecond() {
    // `marches` refers to the store's own list, so the second test for empty sees what
    // `dropArrivedAlert` has done to it.
    const PlayerStore& data = playerStore();
    const auto& marches = data.attackTroopList;
    if (marches.empty()) return;
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    // Only the first entry is compared, which relies on the earliest arrival being at the front.
    // With an end time of 100 nothing happens at 99, and at 100 the alert is dropped.
    if (now < marches.front().endtime) return;
    asks::dropArrivedAlert();
    // The event is sent only when the list has run empty; the listener in `listenToCity` then
    // stops the glow.
    if (marches.empty()) trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
}

// The alert glow and the level-up banner

void SceneBaseCity::startGlowEnemyInfo() {
    // The glow does not start over the battle control dialog. Otherwise the animation loops on
    // track 0 until `stopGlowEnemyInfo` clears it.
    if (ViewController::getInstance().getDialog(DialogType::BattleStrategyControlDialog)) return;
    alertGlow_->setAnimation(0, "animation", true);
}

void SceneBaseCity::stopGlowEnemyInfo() {
    // Clearing the tracks alone would leave the skeleton in the pose it last had, so it is put
    // back to its setup pose as well.
    alertGlow_->setToSetupPose();
    alertGlow_->clearTracks();
}

bool SceneBaseCity::isGlowing() const {
    return alertGlow_->isPlaying();
}

void SceneBaseCity::upgradeAnimation(const MemBuildingLevelUpInfo& info) {
    levelUp_->show(info);
}

// Music

void SceneBaseCity::playBgm() {
    // The music is chosen by `current_`, so the loaders call this after they have set it.
    music_->play(current_);
}

void SceneBaseCity::stopBgm() {
    music_->stop();
}
