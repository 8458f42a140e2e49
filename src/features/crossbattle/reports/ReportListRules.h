#pragma once

#include <optional>
#include <string>
#include <vector>

/// How the cross-server report list pages, filters and steps through what it has loaded.
namespace crossReports {

/// The catalogues of the filter, as sent.
enum class BattleReportCatalog { All = 0, Battle = 5, Alarm = 6 };

inline constexpr int kPageSize = 10;
/// A list that holds no more than this after a delete asks for the next page by itself.
inline constexpr int kFewRows = 5;

/// The first and last index of a page, counted from 0.
struct Page {
    int first = 0;
    int last = 0;
    bool operator==(const Page&) const = default;
};

/// The page after the one that ended at `lastIndex`, or none when the list holds all `total`.
std::optional<Page> nextPage(int lastIndex, int total);

/// A report to show, by its id, at its row among `total`.
struct Step {
    int id = 0;
    int row = 0;
    int total = 0;
    bool operator==(const Step&) const = default;
};

/// The row after (`forward`) or before the report, wrapping at the ends; none when it is not in the list.
std::optional<Step> stepFrom(const std::vector<int>& ids, int id, bool forward);
/// The report that takes the place of one being deleted, counted as the list will be without it: the one after
/// it, or the first when it was the last; none when no other is left or it is not in the list.
std::optional<Step> stepAfterDelete(const std::vector<int>& ids, int id);

/// The banner of a report's kind and result, and the key of its result's text, empty when it has none.
std::string reportBanner(int kind, int result);
std::string reportResultKey(int kind, int result);
/// The key of what stands in a monster's or a warlord's place, or empty for a place of its own.
std::string destinationKey(int kind);

}  // namespace crossReports
