#pragma once

#include <functional>

/// One event of the bus. Its values are written as a function's parameters so that they can have names.
template <int Number, class Signature = void()>
struct BusEvent;

template <int Number, class... Values>
struct BusEvent<Number, void(Values...)> {
    static constexpr int kNumber = Number;
    using Callback = std::function<void(Values...)>;

    /// A listener takes all of the event's values, or none.
    template <class Listener>
    static Callback adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Values...>) {
            return listener;
        } else {
            return [listener = std::move(listener)](Values...) mutable { listener(); };
        }
    }
};
