#pragma once

#include <string_view>
#include <vector>

#include "data/EventUtil.h"
#include "data/records/Event.h"
#include "ui/dialog/BaseDialog.h"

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
/// Its blocks are widgets of any height; they belong to the scroll view. A block that asks the server, or changes its
/// height, gets the detail that made it when it is made (an `Owner`), and its requests go through
/// `eventdetail::sendForDetail`.
///
/// A detail builds its pages in `buildPanel(index)`: one page, or two behind the tab bar that `addTabs` puts above
/// the scroll area (the information tab 0 and the ranking tab 1). `refresh()` builds the first page anew, whatever
/// was shown, so that a reply always reaches the screen.
class EventBaseDetailDialog : public BaseDialog {
public:
    void prepareShow(const MemEventItem& event, EventEntranceType entrance);

    const MemEventItem& event() const { return event_; }
    EventEntranceType getEntranceType() const { return entrance_; }
    const std::vector<engine::Widget*>& components() const { return components_; }

    /// Stacks the blocks from the top, 25 below its edge (flush under a tab bar), and sizes the scroll area to them.
    virtual void layoutComponent();
    void update(float dt) override;

    /// The tab shown, or `kNoPanel` before the first page.
    int currentPanel() const { return currentPanel_; }
    static constexpr int kNoPanel = 2;
    /// Builds a tab's page unless it is shown already.
    void switchToPanel(int index);
    /// Builds the first page anew.
    void refresh();

protected:
    EventBaseDetailDialog();

    void bind() override;
    void clearComponents();
    void addComponent(engine::Widget* component);
    engine::ScrollView* scrollView() const { return scrollView_; }

    /// The blocks of a page, in order, through `addComponent`.
    virtual void buildPanel(int) {}
    /// Puts the two tabs above the scroll area; an empty caption keeps the layout's.
    void addTabs(std::string_view infoCaption, std::string_view rankCaption);
    /// The event's header and its rules, the first blocks of nearly every page.
    engine::Widget* addIntro();
    void addRule();
    /// The dark ground of a page whose blocks bring none, behind the scroll area; made once.
    void addPageBack();
    /// What the scroll area leaves below a block: the room of a ranking list under the intro.
    float roomBelow(const engine::Widget* block) const;

private:
    void updateVisible();
    void showPanel(int index);

    engine::Widget* tabBar_ = nullptr;
    engine::Widget* pageBack_ = nullptr;
    int currentPanel_ = kNoPanel;

    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::Widget*> components_;
    MemEventItem event_;
    EventEntranceType entrance_ = EventEntranceType::None;
};
