/*
 * The list lives only in memory and keeps every notice, repeated ones included, until
 * `takeStorageNotices` swaps it for an empty one.
 */
#include "platform/StorageNotices.h"

#include <utility>

#include "util/Singleton.h"

namespace {

struct Untold : Singleton<Untold> {
    std::vector<StorageNotice> notices;
};

}  // namespace

void tellStorageNotice(StorageNotice notice) {
    Untold::getInstance().notices.push_back(notice);
}

std::vector<StorageNotice> takeStorageNotices() {
    return std::exchange(Untold::getInstance().notices, {});
}
