/*
 * Keeps a list of type-erased callbacks per event number and calls them in order of registration.
 * Dead registrations stay listed, but are skipped, until a later `add` for the same event sweeps
 * them.
 */
#include "app/events/LogicMessageController.h"

#include <algorithm>

#include "engine/base/Missing.h"

void LogicMessageController::add(int event, TriggerDelegate delegate) {
    auto& list = delegates_[event];
    // A running dispatch walks its list by index, so the dead are swept only between dispatches.
    if (dispatchDepth_ == 0) std::erase_if(list, [](const TriggerDelegate& old) { return !old.owner.alive(); });
    list.push_back(std::move(delegate));
}

void LogicMessageController::dispatch(int event, const std::function<void(void*)>& call) {
    const auto& list = delegates_[event];
    ++dispatchDepth_;
    // The size is read again on each pass and entries are reached by index, because a listener may
    // add to this list and make the vector reallocate.
    for (size_t i = 0; i < list.size(); ++i) {
        // The owner is tested first, so the raw `listening` pointer is followed only while the
        // owner lives.
        if (list[i].owner.alive() && *list[i].listening) engine::passOverMissing([&] { call(list[i].callback.get()); });
    }
    --dispatchDepth_;
}

size_t LogicMessageController::delegateCount() const {
    size_t count = 0;
    for (const auto& [event, list] : delegates_) {
        count += std::ranges::count_if(list, [](const TriggerDelegate& delegate) { return delegate.owner.alive(); });
    }
    return count;
}
