#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of objects that are shared through `Ref`. The count is not atomic: they live on the main thread.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int referenceCount() const { return references_; }

protected:
    /// The part of construction that may fail or make virtual calls. `create` runs it.
    virtual bool init() { return true; }

    /// A new object of this one's class, from `create` without arguments. Null when that cannot be done.
    RefCounted* createAnother() const { return createAnother_ ? createAnother_() : nullptr; }

private:
    template <class>
    friend class Ref;
    template <class T, class... Args>
    friend T* create(Args&&... args);

    void retain() const { ++references_; }
    void release() const;

    RefCounted* (*createAnother_)() = nullptr;
    mutable int references_ = 0;
};

/// An owning pointer. It converts to and from a plain pointer, which only borrows.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->RefCounted::retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->RefCounted::release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Keeps an object alive until the frame ends, whoever else lets go of it.
void keepUntilFrameEnd(const RefCounted* object);

/// Lets go of all that `keepUntilFrameEnd` holds. The director calls it between frames.
void releaseFrameObjects();

/// Makes an object that only the result owns.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Makes an object that lives to the end of the frame unless a parent or a `Ref` takes it. The arguments go to its
/// constructor; then its `init()` runs. Null when `init()` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    RefCounted& base = *object;
    if constexpr (std::is_default_constructible_v<T>) base.createAnother_ = []() -> RefCounted* { return create<T>(); };
    return base.init() ? object.get() : nullptr;
}

}  // namespace engine
