/*
 * Starts the game's services on a shell in a fixed order, carries them through background and
 * foreground, and takes them down again. Setup runs from the shell bridge through files, screen
 * and asset managers to the network; after that the texts decide whether the game starts or exits.
 * The services are singletons destroyed with the application, while the director is a member and
 * so lasts until the destructor's body has finished. The director's paused flag pairs the two
 * background calls.
 */
#include "shell/Application.h"

#include <spdlog/spdlog.h>

#include "app/AccountManager.h"
#include "app/ChatEmotionManager.h"
#include "app/GameController.h"
#include "app/assets/DownloadAssetManager.h"
#include "app/assets/UITexMemoryManager.h"
#include "app/assets/ZipAssetManager.h"
#include "app/audio/AudioManager.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/stores/PlayerStore.h"
#include "handlers/Handlers.h"
#include "net/NetHttpManager.h"
#include "net/NetMessageController.h"
#include "net/NetSocketManager.h"
#include "platform/EditTextManager.h"
#include "platform/PurchasePlatform.h"
#include "platform/RenderPlatform.h"
#include "platform/Shell.h"
#include "platform/SupportPlatform.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr std::string_view kBorderStrip = "Images/left_bg_strip.jpg";

// An empty path leaves the engine's own default in place.
void setUpFiles(Files& files, const Application::Options& options) {
    if (!options.contentPath.empty()) files.setSearchPaths({options.contentPath});
    if (!options.writablePath.empty()) files.setWritablePath(options.writablePath);
}

void setUpScreen(Director& director, Size frameSize) {
    spdlog::info("{:f}, {:f}", frameSize.width, frameSize.height);
    director.setFrameSize(frameSize);
    // In seconds: about 0.033 between frames with the low rate chosen, about 0.017 without.
    RenderPlatform::setAnimationInterval(Settings::kLowFrameRate.get() ? 1.0 / 30 : 1.0 / 60);
    director.setDesignResolution(Director::kDefaultDesignSize, ResolutionPolicy::ShowAll);
    director.setBorderStrip(Border::Left, kBorderStrip, false);
    director.setBorderStrip(Border::Right, kBorderStrip, true);
}

void setUpNetwork(const NetSettings& settings) {
    // The controller comes first and so goes last: the socket thread reports to it for as long as that runs.
    GameController& game = GameController::getInstance();
    // The handlers are registered before either connection is set up, so that the first message
    // already finds its handler.
    registerNetHandlers(game.messages());
    // Socket and HTTP replies go through this one function into the same message queue, so a
    // handler need not know which way its message came.
    const auto onMessage = [&game](AppMessagePtr message) { game.messages().putMessage(std::move(message)); };
    NetSocketManager::getInstance().init(
        settings, [&game](NetControlEvent event) { game.pushNetControlEvent(event); }, onMessage);
    // The channel, the signature and the translator's address are handed over as functions. The
    // address is thus read from the player store at the time of use, and a value that arrives
    // after this setup still counts.
    NetHttpManager::getInstance().init(settings, {
                                                     .onMessage = onMessage,
                                                     .packageChannel = SupportPlatform::getPackageChannel,
                                                     .sign = PurchasePlatform::getExtraValue,
                                                     .translatorUrl = [] { return playerStore().translatorUrl; },
                                                 });
}

/// In the language that the player chose last, or else the device's.
bool loadTexts(DeviceShell& device) {
    using Texts = LocalizationManager;
    // The stored language is a locale string, so the device's zone is turned into one to serve as
    // its default. Whichever of the two wins is then turned back into a zone.
    const auto deviceZone = Texts::getDeviceLanguageZoneType(device.getCurrentLanguage(), device.getCurrentCountry());
    Texts& texts = Texts::getInstance();
    texts.init();
    // The locale has to be set before `load`, whose result tells the constructor whether the game
    // can start.
    texts.setLocale(Texts::getLangZoneType(Settings::kLanguage.getOr(Texts::getLocaleString(deviceZone))));
    return texts.load();
}

}  // namespace

Application::Application(Shell& shell, const Options& options) {
    // First of all, so that the platform calls from here on, beginning with the frame interval in
    // `setUpScreen`, find the shell.
    ShellBridge::getInstance().init(shell);
    // The search paths must stand before the screen is set up, because its border strips name a
    // picture in the content.
    setUpFiles(director_.files(), options);
    setUpScreen(director_, options.frameSize);
    // Downloaded files take the place of shipped ones from the start.
    DownloadAssetManager::getInstance().init(options.net.fileServer, GameController::kGameVersion);
    ZipAssetManager::getInstance().init();
    ConfigManager::getInstance().init();
    AccountManager::getInstance().init();
    setUpNetwork(options.net);
    // The tutorials read their scripts now, so that the city finds the newcomer's steps when it first shows.
    GuideManager::getInstance().init();
    ChatEmotionManager::getInstance()->init();
    TaskGuideManager::getInstance().init();
    PurchasePlatform::getInstance().init(options.net);

    const bool textsLoaded = loadTexts(shell.device());
    UITexMemoryManager::getInstance().init();
    // Without texts the game is told to exit and the audio is left alone. The view controller
    // below is set up in both cases.
    if (textsLoaded) {
        GameController::getInstance().start();
        AudioManager::getInstance().init();
    } else {
        GameController::getInstance().exitGame();
    }
    ViewController::getInstance().init(options.firstScene);
}

Application::~Application() {
    // Nodes use the singletons as they go, and the singletons use the director.
    director_.clearStage();
    // The socket is closed before the singletons go, since its thread reports to the game
    // controller, which is one of them.
    NetSocketManager::getInstance().close();
    destroySingletons();
}

void Application::enterBackground() {
    if (director_.isPaused()) return;
    spdlog::info("Application Enter Background");
    // From here `isPaused` is true, which turns a repeated call away and lets `enterForeground`
    // through.
    director_.pause();
    GameController::getInstance().onEnterBackground();
    AudioManager::getInstance().onEnterBackground();
}

void Application::enterForeground() {
    if (!director_.isPaused()) return;
    spdlog::info("Application Enter Foreground");
    // Network events that were queued while no frame ran are dealt with before the game hears that
    // it is back.
    GameController::getInstance().handleNetControlEvent();
    AudioManager::getInstance().onEnterForegound();
    EditTextManager::getInstance().forceHideEditTextFromCpp();
    GameController::getInstance().onEnterForeground();
    // Last, so that the services are awake again before the director counts as running.
    director_.resume();
}
