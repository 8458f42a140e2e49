/*
 * Puts a rising text on the running scene for a gain and queues it behind those still on the
 * screen. The manager keeps watches, not the elements, which remove themselves when their flight
 * ends. Without a running scene the gain is dropped.
 */
#include "ui/effects/AcquireScrollEffectManager.h"

#include "ui/ViewController.h"
#include "ui/effects/ScrollToUp.h"
#include "util/StringUtil.h"

void AcquireScrollEffectManager::addScrollElement(std::string_view name, int amount) {
    const ViewController& view = ViewController::getInstance();
    if (!view.getRunningScene()) return;

    // Finished elements must go before the count below, or they would lengthen the delay of later
    // ones. With two still alive the new one gets order 3 and waits 2 * 0.195 = 0.39 seconds on an
    // upright screen.
    std::erase_if(elements_, [](const engine::Lifetime::Watch& element) { return !element.alive(); });
    auto* element = engine::create<ScrollToUp>(name, amount, static_cast<int>(elements_.size()) + 1);
    view.getRunningScene()->addScroll(element);
    elements_.push_back(element->stageLifetime().watch());
    if (view.getScreenType() == ScreenType::Battle)
        element->downToTopHorizon();
    else
        element->downToTop();
}

void AcquireScrollEffectManager::addScrollElement(ResourceType resource, int amount) {
    addScrollElement(StringUtil::getResourceTypeString(resource), amount);
}
