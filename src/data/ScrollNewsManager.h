#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "data/records/User.h"
#include "util/Singleton.h"

/// One announcement of the news ticker.
struct AnnounceData {
    int id = 0;
    /// Markup.
    std::string content;
    int rounds = 0;
    int roundsDone = 0;
    std::int64_t received = 0;
    bool own = false;
    int priority = 0;
};

/// The announcements that wait for the news ticker, and those that it has shown: the server's, and the ones that the
/// client words itself from pushes ("my"). The highest priority comes first, then the earliest.
class ScrollNewsManager : public Singleton<ScrollNewsManager> {
public:
    using Announces = std::deque<AnnounceData>;

    void pushSysAnnounce(const MemAnnounceContent& announce) { push(system_, announce); }
    void pushMyAnnounce(const MemAnnounceContent& announce) { push(own_, announce); }
    // Each moves the next announcement to its history. Empty when none waits.
    std::optional<AnnounceData> popSysAnnounce() { return pop(system_); }
    std::optional<AnnounceData> popMyAnnounce() { return pop(own_); }

    int getSysAnnounceCount() const { return static_cast<int>(system_.waiting.size()); }
    int getMyAnnounceCount() const { return static_cast<int>(own_.waiting.size()); }
    const Announces& getHistorySysAnnounces() const { return system_.history; }
    const Announces& getHistoryMyAnnounces() const { return own_.history; }

    void clear() { system_ = own_ = {}; }

private:
    struct Feed {
        Announces waiting;
        Announces history;
    };

    void push(Feed& feed, const MemAnnounceContent& announce);
    static std::optional<AnnounceData> pop(Feed& feed);
    int genNextId() { return nextId_++; }

    Feed system_;
    Feed own_;
    int nextId_ = 0;
};
