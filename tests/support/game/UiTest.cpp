/*
 * Sets up the game around a blank sub-scene for each test, takes it down again, and gives tests
 * short ways to touch and read widgets. The constructor starts the shell, the texts and the
 * controller before the view; the destructor clears the stage, checks for missing content and only
 * then destroys the singletons. The readers find a widget by its path through `reach`, which
 * reports a missing one.
 */
#include "support/game/UiTest.h"

#include "app/GameController.h"
#include "engine/base/Missing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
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
    // Checked after the stage is cleared, so misses during the clearing count too. EXPECT records
    // the failure and goes on, so the singletons are destroyed in either case.
    EXPECT_THAT(engine::missingThings(), testing::IsEmpty()) << "content was asked for in vain";
    destroySingletons();
}

void UiTest::tapOn(engine::Widget* widget, std::string_view path) {
    const engine::Widget* target = widget->childByPath(path);
    // A failed assertion only leaves this method: no touch is sent, and the test runs on.
    ASSERT_NE(target, nullptr) << path;
    tap(target->convertToWorldSpace(target->localBounds().center()));
}

std::vector<std::string> UiTest::toasts() {
    std::vector<std::string> texts;
    for (const Toast* toast : view().toastManager().toasts()) texts.push_back(toast->text());
    return texts;
}

std::vector<std::string> UiTest::takeMissing() {
    // Copied before the record is cleared. Misses that come later are recorded anew and fail the
    // test in the destructor.
    std::vector<std::string> misses = engine::missingThings();
    engine::clearMissingThings();
    return misses;
}

namespace {

// The failure is not fatal, so callers must cope with null. A null root is reported in the same
// way as a missing child.
engine::Widget* reach(engine::Widget* root, std::string_view path) {
    engine::Widget* found = root ? root->childByPath(path) : nullptr;
    if (!found) ADD_FAILURE() << "nothing at \"" << path << "\"";
    return found;
}

}  // namespace

std::string UiTest::text(engine::Widget& root, std::string_view path) {
    return text(&root, path);
}

std::string UiTest::text(engine::Widget* root, std::string_view path) {
    engine::Widget* found = reach(root, path);
    // Both casts give null for a null `found`, so a missing child falls through to the empty
    // string.
    if (const auto* label = dynamic_cast<const engine::Label*>(found)) return std::string(label->text());
    if (const auto* button = dynamic_cast<const engine::Button*>(found)) return std::string(button->titleText());
    // Only for a widget of another kind; `reach` has already reported a missing one.
    if (found) ADD_FAILURE() << "no label or button at \"" << path << "\"";
    return {};
}

bool UiTest::shown(engine::Widget& root, std::string_view path) {
    return shown(&root, path);
}

bool UiTest::shown(engine::Widget* root, std::string_view path) {
    const engine::Widget* found = reach(root, path);
    return found && found->isEnabled();
}

bool UiTest::usable(engine::Widget& root, std::string_view path) {
    return usable(&root, path);
}

bool UiTest::usable(engine::Widget* root, std::string_view path) {
    const engine::Widget* found = reach(root, path);
    // All three must hold: a button that is shown and takes touches but is not bright counts as
    // unusable.
    return found && found->isEnabled() && found->isBright() && found->isTouchEnabled();
}
