/*
 * Hides a fixed set of named buttons and later pops them in, each under a flash of light. The
 * gather step must come first, since hide and show work only on the pointers it stored, and the
 * buttons must outlive that list. For each button, show starts the scale, fade and brightness
 * actions and then adds a GuideScaleEffect to the button's parent, which removes itself when its
 * time is up.
 */
#include "features/hud/bars/GuideScaleEffect.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/Tweens.h"

using namespace engine;

namespace {

constexpr float kLifeSeconds = 3;

constexpr const char* kGuideButtons[] = {
    "pnl_shop_scale_pnl",
    "pnl_sign_scale_pnl",
    "pnl_newcommer_sign_scale_pnl",
    "pnl_trick_scale_pnl",
    "pnl_troop_scale_pnl",
    "pnl_back_scale_pnl",
    "pnl_spin_scale_pnl",
    "pnl_scale_month_card",
    "btn_task",
    "pnl_event_scale_pnl",
    "btn_union",
    "btn_bind_benefit",
    "btn_union_help",
    "btn_goal",
    "btn_google",
    "btn_google_quest",
    "btn_help",
    "pnl_hero_scale_pnl",
    "pnl_scale_national_enter",
    "pnl_scale_national_function",
    "pnl_scale_first_topup",
    "pnl_oneyear_event_scale_pnl",
    "pnl_hero_old_scale_pnl",
    "pnl_boss_event_scale_pnl",
    "pnl_artifact_event_scale_pnl",
};

constexpr float kPopDelay = 1.f / 15;
constexpr float kGrowSeconds = 0.2333f;
constexpr float kSettleSeconds = 0.1667f;
constexpr float kOvershoot = 1.1f;
constexpr float kFlashBrightness = 1.5f;
constexpr int kPopTag = 5;

/// A descendant by name, wherever it is.
Widget* findNamed(Widget& root, std::string_view name) {
    // The search goes depth first: a child's whole subtree is looked through before its next
    // sibling, and the first match wins.
    for (Widget* child : root.widgetChildren()) {
        if (child->name() == name) return child;
        if (Widget* found = findNamed(*child, name)) return found;
    }
    // A scroll view's inner container is searched as well, once its widget children have given no
    // match.
    if (auto* scroll = dynamic_cast<ScrollView*>(&root)) return findNamed(*scroll->innerContainer(), name);
    return nullptr;
}

}  // namespace

void GuideScaleEffect::bind() {
    light_ = require<SkeletonNode>("Animation/light_effect.json", "Animation/light_effect.atlas");
    addNode(light_, 1);
    setVisible(false);
}

void GuideScaleEffect::show() {
    setVisible(true);
    light_->setAnimation(0, "animation", false);
    // The removal waits a fixed three seconds and is not tied to the animation's end, so a longer
    // animation would be cut short.
    runAction(sequence(delay(kLifeSeconds), removeSelf()));
}

void GuideEffectButtons::gather(Widget& root) {
    // The list is only added to, so a second call would enter the same buttons again.
    for (const char* name : kGuideButtons) {
        if (Widget* button = findNamed(root, name)) buttons_.push_back(button);
    }
}

void GuideEffectButtons::hide() {
    for (Widget* button : buttons_) button->setScale(0);
}

void GuideEffectButtons::show() {
    for (Widget* button : buttons_) {
        // A pop still running from an earlier call is stopped first, or two scale sequences would
        // pull at the same button.
        button->stopActionByTag(kPopTag);
        button->setScale(0);
        button->setOpacity(0);
        // The button waits 0.067 s, grows to 1.1 in 0.233 s and settles at 1 in 0.167 s, about
        // 0.47 s in all.
        button->runAction(sequence(delay(kPopDelay), scaleTo(kGrowSeconds, kOvershoot), scaleTo(kSettleSeconds, 1)),
                          kPopTag);
        button->runAction(sequence(delay(kPopDelay), fadeIn(kGrowSeconds)));
        // The same delay and durations as the scaling, so the brightness peaks at 1.5 just as the
        // button is largest.
        button->runAction(sequence(delay(kPopDelay),
                                   create<ChangeBrightnessAction>(kGrowSeconds, 1.f, kFlashBrightness),
                                   create<ChangeBrightnessAction>(kSettleSeconds, kFlashBrightness, 1.f)));
        // The flash becomes the button's sibling, one step above it, so that it does not share the
        // button's scale, which starts at zero. If it cannot be created, the loop goes on with the
        // next button.
        if (Node* parent = button->parent()) {
            auto* flash = create<GuideScaleEffect>();
            if (!flash) continue;
            flash->setPosition(button->position());
            parent->addChild(flash, button->zOrder() + 1);
            flash->show();
        }
    }
}
