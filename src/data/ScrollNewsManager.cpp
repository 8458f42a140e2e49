/*
 * Keeps each feed's waiting announcements sorted by priority and moves them one by one into a
 * history of at most 100. Both feeds draw their ids from one counter, so the numbering runs across
 * the two.
 */
#include "data/ScrollNewsManager.h"

#include <algorithm>
#include <utility>

#include "util/ServerClock.h"

void ScrollNewsManager::push(Feed& feed, const MemAnnounceContent& announce) {
    // Strictly lower, so equal priorities keep their order of arrival: a 3 pushed into 5, 3, 1
    // lands before the 1.
    const auto firstLower = std::find_if(feed.waiting.begin(), feed.waiting.end(), [&](const AnnounceData& queued) {
        return queued.priority < announce.priority;
    });
    feed.waiting.insert(firstLower, AnnounceData{.id = genNextId(),
                                                 .content = announce.content,
                                                 .rounds = announce.round,
                                                 .received = serverSeconds(),
                                                 .own = &feed == &own_,
                                                 .priority = announce.priority});
}

std::optional<AnnounceData> ScrollNewsManager::pop(Feed& feed) {
    constexpr std::size_t kHistoryLength = 100;
    if (feed.waiting.empty()) return std::nullopt;
    if (feed.history.size() == kHistoryLength) feed.history.pop_front();
    feed.history.push_back(std::move(feed.waiting.front()));
    feed.waiting.pop_front();
    return feed.history.back();
}
