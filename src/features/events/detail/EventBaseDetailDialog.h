#pragma once

#include <vector>

#include "data/EventUtil.h"
#include "data/records/Event.h"
#include "ui/dialog/SlideDialog.h"

namespace engine {
class ScrollView;
}

/// The base of every event's detail dialog: it slides in from the right, shows the event's name as its title and
/// stacks the dialog's blocks top-down in one scroll view, hiding those off screen every frame.
///
/// A detail dialog built on it:
/// - derives from it and calls its constructor; its own `bind` calls `EventBaseDetailDialog::bind` first;
/// - is opened through `EventDialog::showDetail`, which calls `prepareShow(event, entrance)`; that sets `event()`
///   and the title, and is not replaced;
/// - asks for its data in `onShowDidEnd` with `request`, and on the reply rebuilds its blocks: `clearComponents()`,
///   then for each block in display order `addComponent(block)`, then `layoutComponent()`.
/// Its blocks are widgets of any height; they belong to the scroll view. The dialog kind is the one every detail
/// dialog shares, so the blocks reach their dialog through `openDetail()`.
class EventBaseDetailDialog : public SlideDialog {
public:
    void prepareShow(const MemEventItem& event, EventEntranceType entrance);

    const MemEventItem& event() const { return event_; }
    EventEntranceType getEntranceType() const { return entrance_; }
    const std::vector<engine::Widget*>& components() const { return components_; }

    /// The detail dialog on top of the others, or null.
    static EventBaseDetailDialog* openDetail();

    /// Stacks the blocks from the top, 25 below its edge, and sizes the scroll area to them.
    virtual void layoutComponent();
    void update(float dt) override;

protected:
    EventBaseDetailDialog();

    void bind() override;
    void clearComponents();
    void addComponent(engine::Widget* component);
    engine::ScrollView* scrollView() const { return scrollView_; }

private:
    void updateVisible();

    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::Widget*> components_;
    MemEventItem event_;
    EventEntranceType entrance_ = EventEntranceType::None;
};
