#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Lifetime.h"
#include "util/Singleton.h"

/// The game's event bus, for the main thread. Fire with `trigger<Event>(values)`; listen through `Subscriber`.
class LogicMessageController : public Singleton<LogicMessageController> {
public:
    /// Listeners are called in the order in which they registered, while `owner` lives and `*listening` is set.
    template <class Event>
    void regTrigger(engine::Lifetime::Watch owner, const bool* listening, typename Event::Callback callback) {
        add(Event::kNumber,
            {std::move(owner), listening, std::make_shared<typename Event::Callback>(std::move(callback))});
    }

    /// A listener may add, end or destroy any registration, its own included. One that it adds hears this firing too.
    template <class Event, class... Values>
    void trigger(const Values&... values) {
        dispatch(Event::kNumber,
                 [&](void* callback) { (*static_cast<typename Event::Callback*>(callback))(values...); });
    }

    /// The registrations whose owners still live.
    size_t delegateCount() const;

private:
    struct TriggerDelegate {
        engine::Lifetime::Watch owner;
        const bool* listening;
        std::shared_ptr<void> callback;
    };

    void add(int event, TriggerDelegate delegate);
    void dispatch(int event, const std::function<void(void*)>& call);

    std::unordered_map<int, std::vector<TriggerDelegate>> delegates_;
    int dispatchDepth_ = 0;
};

/// Announces an event: `trigger<LogicTriggerEvent::GatherEnded>(gridId)`.
template <class Event, class... Values>
void trigger(const Values&... values) {
    LogicMessageController::getInstance().trigger<Event>(values...);
}
