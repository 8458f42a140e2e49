/*
 * Keeps a list of destroy functions in order of creation and runs it from the back.
 */
#include "util/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::addSingletonDestroyer(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    while (!destroyers().empty()) {
        // Removed before the call, since a destructor may itself create a singleton and so append
        // to the list.
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}
