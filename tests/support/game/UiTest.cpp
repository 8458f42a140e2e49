#include "support/game/UiTest.h"

#include "app/GameController.h"
#include "ui/overlay/Toast.h"
#include "util/LocalizationManager.h"

UiTest::UiTest() {
    ShellBridge::getInstance().init(shell);
    auto& texts = LocalizationManager::getInstance();
    texts.init();
    texts.setLocale(LanguageZoneType::English);
    texts.load();
    GameController::getInstance().start();

    // No scene has this number, so the root scene starts with none.
    constexpr SubSceneType kBlank{};
    view().init(kBlank);
    step();
    scene = view().getRunningScene();
    view().getRunningScene()->enterSubScene(engine::create<BaseSubScene>(kBlank));
}

UiTest::~UiTest() {
    director.clearStage();
    destroySingletons();
}

void UiTest::tapOn(engine::Widget* widget, std::string_view path) {
    const engine::Widget* target = widget->childByPath(path);
    ASSERT_NE(target, nullptr) << path;
    tap(target->convertToWorldSpace(target->localBounds().center()));
}

std::vector<std::string> UiTest::toasts() {
    std::vector<std::string> texts;
    for (const Toast* toast : view().toastManager().toasts()) texts.push_back(toast->text());
    return texts;
}
