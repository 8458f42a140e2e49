#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const RefCounted>>& frameObjects() {
    static std::vector<Ref<const RefCounted>> objects;
    return objects;
}

}  // namespace

void RefCounted::release() const {
    if (--references_ == 0) delete this;
}

void keepUntilFrameEnd(const RefCounted* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // One at a time, because a destructor may add to the list.
    auto& objects = frameObjects();
    while (!objects.empty()) {
        const Ref<const RefCounted> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
