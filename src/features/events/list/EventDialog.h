#pragma once

#include <string>
#include <vector>

#include "data/EventUtil.h"
#include "data/records/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"

class GeneralTitleBar;
namespace engine {
class Label;
class ListView;
}  // namespace engine

/// One row of an event list: the event's icon, name, state and a countdown that it keeps by itself every half
/// second. A tap on it, or on its details button, opens the event's detail while its list is still open.
///
/// Another list reuses the row by deriving from it and naming its own layout in `layoutFile`; the entrance type given
/// to `prepareShow` says which list the row stands in, and so which list must be open for a tap to act.
class EventItem : public GameWidget {
public:
    EventItem() : EventItem(layoutFile()) {}

    void prepareShow(const MemEventItem& event, EventEntranceType entrance);
    /// Shows the state at the server's time.
    void refresh();
    /// Lights the row up once.
    void doAction();

    const MemEventItem& event() const { return event_; }

protected:
    explicit EventItem(std::string layout) : GameWidget(std::move(layout)) {}
    /// The list's own look, or the festival's where the festival dresses the list.
    static std::string layoutFile();
    void bind() override;

private:
    void openDetail();

    MemEventItem event_;
    EventEntranceType entrance_ = EventEntranceType::EventList;
    engine::Widget* light_ = nullptr;
};

/// The event centre: every event the server announces, the running ones first, with the count of those running. It
/// slides in from the left, asks for the list once it is in, and sweeps a light down its rows.
class EventDialog : public SlideDialog {
public:
    EventDialog();

    void prepareShow() {}
    /// Opens the detail dialog of the event's kind.
    static void showDetail(const MemEventItem& event, EventEntranceType entrance);

    /// The events in the order shown.
    const std::vector<MemEventItem>& events() const { return events_; }
    /// The rows of the list, the spacer on top left out.
    std::vector<EventItem*> rows() const;

    void update(float dt) override;

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void onList(const std::vector<MemEventItem>& events);
    void refresh();
    void doAction(int index);

    std::vector<MemEventItem> events_;
    engine::ListView* list_ = nullptr;
    engine::Label* count_ = nullptr;
    GeneralTitleBar* titleBar_ = nullptr;
    float lightTimer_ = 0;
    int lightIndex_ = 0;
};
