#include "shell/desktop/InputMapper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/views/ShellViews.h"

using namespace engine;

namespace {

constexpr int kMouseFinger = 0;
constexpr float kPinchReach = 60;
constexpr float kZoomPerNotch = 1.12f;
constexpr int kPinchSteps = 4;
constexpr float kScrollPerNotch = 90;

struct Binding {
    SDL_Keycode code;
    EditKey key;
    bool withControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},       {SDLK_UP, EditKey::Up},
    {SDLK_DOWN, EditKey::Down},           {SDLK_HOME, EditKey::Home},         {SDLK_END, EditKey::End},
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},     {SDLK_RETURN, EditKey::Return},
    {SDLK_KP_ENTER, EditKey::Return},     {SDLK_a, EditKey::SelectAll, true}, {SDLK_c, EditKey::Copy, true},
    {SDLK_x, EditKey::Cut, true},         {SDLK_v, EditKey::Paste, true},
};

std::optional<EditKey> editKeyOf(const SDL_Keysym& symbol) {
    for (const Binding& binding : kBindings) {
        if (binding.code == symbol.sym && (!binding.withControl || (symbol.mod & KMOD_CTRL))) return binding.key;
    }
    return std::nullopt;
}

}  // namespace

void InputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return game_.director().end();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_MOUSEMOTION: return onMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            pressed_ = event.type == SDL_MOUSEBUTTONDOWN;
            return onMouse(pressed_ ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return onWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_TEXTINPUT: return ShellViews::get().type(event.text.text);
        case SDL_TEXTEDITING:
            if (EditBox* box = ShellViews::get().editBox()) box->compose(event.edit.text);
            return;
    }
}

void InputMapper::updateTextInput() const {
    const ShellViews& views = ShellViews::get();
    if (views.takesText() != static_cast<bool>(SDL_IsTextInputActive())) {
        views.takesText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (const EditBox* box = views.editBox()) {
        const Vec2 belowCaret = game_.director().designToFrame(box->caretArea().origin()) / density_;
        SDL_Rect place{static_cast<int>(belowCaret.x), static_cast<int>(belowCaret.y), 1, 1};
        SDL_SetTextInputRect(&place);
    }
}

void InputMapper::onMouse(TouchPhase phase, int x, int y) {
    pointer_ = game_.director().frameToDesign(Vec2{x, y} * density_);
    game_.director().touches().dispatch(phase, {kMouseFinger, pointer_});
}

void InputMapper::onWheel(float notches) {
    if (pressed_ || notches == 0 || ShellViews::get().scrollAt(pointer_, notches * kScrollPerNotch)) return;
    const auto pinch = [this](TouchPhase phase, float notchesDone) {
        const Vec2 reach{kPinchReach * std::pow(kZoomPerNotch, notchesDone), 0};
        const std::array<TouchPoint, 2> fingers{
            {{kMouseFinger + 1, pointer_ - reach}, {kMouseFinger + 2, pointer_ + reach}}};
        game_.director().touches().dispatch(phase, fingers);
    };
    pinch(TouchPhase::Began, 0);
    for (int step = 1; step <= kPinchSteps; ++step) pinch(TouchPhase::Moved, notches * step / kPinchSteps);
    // Lifting the fingers would tap whatever they are on.
    pinch(TouchPhase::Cancelled, notches);
}

void InputMapper::onKey(const SDL_KeyboardEvent& key) {
    ShellViews& views = ShellViews::get();
    if (key.keysym.sym == SDLK_ESCAPE) {
        if (!key.repeat) views.pressBack();
    } else if (const auto editKey = editKeyOf(key.keysym)) {
        views.press(*editKey, key.keysym.mod & KMOD_SHIFT);
    }
}

void InputMapper::onWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return game_.application().enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return game_.application().enterForeground();
    }
}
