#pragma once

#include <string>
#include <vector>

#include "data/EventUtil.h"
#include "data/records/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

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

/// A list of events with the count of those running: the running ones first, then those to come, then those over.
/// It slides in from the left, and sweeps a light down its rows. The event centre and the festival's list are two.
class EventListDialog : public BaseDialog {
public:
    void prepareShow() {}

    /// The events in the order shown.
    const std::vector<MemEventItem>& events() const { return events_; }
    /// The rows of the list, the spacer on top left out.
    std::vector<EventItem*> rows() const;

    void update(float dt) override;

protected:
    struct Look {
        DialogKind kind;
        std::string layout;
        std::string back;
        /// The localisation key of the title.
        std::string titleKey;
        EventEntranceType entrance;
    };
    explicit EventListDialog(Look look);

    void bind() override;
    /// Orders the events, counts those running and fills the rows.
    void showEvents(const std::vector<MemEventItem>& events);
    virtual EventItem* createRow() const = 0;

private:
    void refresh();
    void doAction(int index);

    Look look_;
    std::vector<MemEventItem> events_;
    engine::ListView* list_ = nullptr;
    engine::Label* count_ = nullptr;
    float lightTimer_ = 0;
    int lightIndex_ = 0;
};

/// The event centre: every event the server announces, with the way to the weekly schedule. It asks for the list once
/// it is in.
class EventDialog : public EventListDialog {
public:
    EventDialog();

    /// Opens the detail dialog of the event's kind.
    static void showDetail(const MemEventItem& event, EventEntranceType entrance);

protected:
    void bind() override;
    void onShowDidEnd() override;
    EventItem* createRow() const override;
};
