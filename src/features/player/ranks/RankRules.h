#pragma once

#include <optional>
#include <string>

/// What the leaderboards decide without a screen: which pages of a ranking the list holds and which it may ask for,
/// win rates, and the pictures of a city's kind.
namespace ranks {

/// The run of pages whose rows a list holds, 0-based, and what the last reply said. The pages asked are only those
/// next to the run, so it stays one run.
struct HeldPages {
    int first = 0;
    int last = 0;
    int replyPage = 0;
    int totalPages = 1;

    /// Takes a reply for `page` of `total` into the run; true when its rows go after those held, false before.
    bool take(int page, int total);
    /// Starts a new run with the rows of `page`, which replace all others.
    void restart(int page, int total);
    /// An empty list that waits for its first page.
    void clear() { *this = HeldPages{}; }

    bool hasFooter() const { return totalPages > 0 && last + 1 != totalPages; }
    bool hasHeader() const { return first > 0; }
    /// The page that the footer asks for, if there is one.
    std::optional<int> nextPage() const;
    std::optional<int> previousPage() const;
};

/// Per cent of the games won, in whole numbers; a share below one per cent that is not nothing shows as 1.
int winRate(int wins, int losses, int draws);

/// The stored place is kept once it is known; below 1 is none yet.
int keptRank(int stored, int replied);

/// The icon of a city's kind: 0 a lord's, 1 county, 2 shire, 3 province, 4 capital; a lord's for others.
std::string cityTypeIcon(int type);
/// The map tile that stands for a city of that kind and level, a frame of the world's sheet.
std::string cityTileFrame(int type, int level);

}  // namespace ranks
