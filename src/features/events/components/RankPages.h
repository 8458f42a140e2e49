#pragma once

#include <cstddef>
#include <optional>

/// A ranking that comes 30 places at a time, the next page asked for as the last row comes into view. One page is on
/// the way at a time, and a page shorter than 30 is the last.
class RankPages {
public:
    static constexpr int kPageSize = 30;

    struct Places {
        int start = 0;
        int end = 0;
    };
    /// The places of the next page, which is then on the way; none while one is, or after the last.
    std::optional<Places> next();
    /// A page came: the last place the server counted in it, and its rows.
    void took(int lastEndRank, std::size_t rows);
    /// No page will come; the next one may be asked for again.
    void failed() { loading_ = false; }
    bool allLoaded() const { return allLoaded_; }
    int lastEndRank() const { return lastEndRank_; }

private:
    int lastEndRank_ = 0;
    bool allLoaded_ = false;
    bool loading_ = false;
};
