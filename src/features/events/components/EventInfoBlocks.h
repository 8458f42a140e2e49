#pragma once

/// The small blocks that nearly every event detail stacks: the event's header with its live time, its rules, and the
/// player's own standing.

#include <cstdint>
#include <string_view>

#include "data/EventUtil.h"
#include "data/records/Event.h"
#include "ui/GameWidget.h"

/// The event's icon, name and band, and the time to its start or end, kept by itself every half second. The icon is
/// the one of the list the detail was opened from.
class EventComponentItemIntro : public GameWidget {
public:
    EventComponentItemIntro();
    void prepareShow(const MemEventItem& event, EventEntranceType entrance);
    void refresh();

protected:
    void bind() override;

private:
    MemEventItem event_;
};

/// The event's rules, as the server wrote them, with the block grown to their height.
class EventComponentRule : public GameWidget {
public:
    EventComponentRule();
    void prepareShow(std::string_view rules);

protected:
    void bind() override;
};

/// The player's rank, or rank and score. Values are shown whole, however large.
class EventComponentMyRank : public GameWidget {
public:
    EventComponentMyRank();
    /// One value, shown as it is.
    void prepareShow(std::string_view title, std::string_view caption, std::int64_t value);
    /// A rank, which reads "no rank" at 0 or below, and a score.
    void prepareShow(std::string_view title, std::string_view rankCaption, std::int64_t rank,
                     std::string_view scoreCaption, std::int64_t score);

protected:
    void bind() override;

private:
    void showForm(bool pair);
};
