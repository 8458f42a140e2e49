#pragma once

#include <memory>

namespace engine {

/// Ties registrations to their owner. A service keeps a `Watch` beside each callback and calls it only while the
/// watch is alive, so an owner never has to unregister and a callback never reaches a destroyed object.
class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(std::weak_ptr<const void> token) : token_(std::move(token)) {}

        std::weak_ptr<const void> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const {
        if (!token_) token_ = std::make_shared<char>();
        return Watch(token_);
    }

    /// Ends every registration made so far, as destruction does. Later ones start afresh.
    void end() { token_.reset(); }

    /// Wraps a callback so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (watch.alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    mutable std::shared_ptr<const void> token_;
};

}  // namespace engine
