/*
 * Shows events as rows that keep their own countdown, inside a dialog that a concrete list
 * completes with its look, its row type and its request. The reply goes to showEvents, which
 * orders the events, writes the running count and has refresh fill the rows. Item 0 of the list
 * widget is a spacer, so event i stands at list index i + 1, and filling, trimming and the light
 * sweep all count from there. Rows read the server clock on a timer, while the order and the count
 * stay as they were when the reply came.
 */
#include "features/events/list/EventDialog.h"

#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/events/list/EventListRules.h"
#include "handlers/asks/Player.h"
#include "protocol/Event.h"
#include "routes/Events.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/SpecialUIUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kScreenHeight = 1280;
constexpr float kSideWidth = 24;
/// The right strip stands at the right edge of the 720-wide screen.
constexpr float kRightSideX = 696;
constexpr Size kSpacer{720, 30};
constexpr float kRowRefreshSeconds = 0.5f;
constexpr float kSweepStep = 0.3f;
/// After the last row the sweep rests this long, and one step more, before it starts again.
constexpr float kSweepPause = -2.0f;
constexpr float kLightIn = 0.5f;
constexpr float kLightHold = 0.2f;
constexpr float kLightOut = 0.5f;

constexpr Color3 kCaptionUpcoming{0, 0, 0};
constexpr Color3 kTimeUpcoming{255, 255, 255};
constexpr Color3 kCaptionRunning{0, 129, 0};
constexpr Color3 kTimeRunning{54, 255, 0};
constexpr Color3 kEnded{255, 0, 0};

constexpr const char* kTimeBack = "KarthaneUI/event_ui/event_ui_item_time_back.png";
constexpr const char* kFestiveTimeBack = "KarthaneUI/special_ui/special_event_ui_item_icon_doing.png";
constexpr const char* kTimeEnded = "KarthaneUI/event_ui/event_ui_item_time_end.png";

bool isFestive() {
    // Both must hold: the setting at 1 or more and the utility's answer for this dialog. The
    // layouts, the backdrop and the time plate all ask here, so they change together.
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial("eventdialog");
}

std::int64_t serverNow() {
    return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

std::string dialogLayout() {
    return isFestive() ? "KarthaneUI/game_main_ui_special_event_dialog.json"
                       : "KarthaneUI/game_main_ui_event_dialog.json";
}

std::string dialogBack() {
    return isFestive() ? "KarthaneUI/special_ui/special_event_ui_detail_back.jpg"
                       : "KarthaneUI/event_ui/event_ui_detail_back.jpg";
}

}  // namespace

// ---- A row

std::string EventItem::layoutFile() {
    return isFestive() ? "KarthaneUI/game_main_ui_special_event_item.json" : "KarthaneUI/game_main_ui_event_item.json";
}

void EventItem::bind() {
    for (const char* part : {"img_back/lbl_title", "img_back/lbl_time_title", "img_back/lbl_time", "img_back/img_icon",
                             "img_back/img_time_back", "img_on"})
        child(part);
    light_ = child("img_back/img_icon_back/img_icon_back_light");
    // The light starts transparent because the sweep's doAction brings it in with a fade.
    light_->setOpacity(0);
    setTouchEnabled(true);
    setTapListener([this] { openDetail(); });
    onTap("img_back/btn_check", [this] { openDetail(); });
    // The row works out its state again on each tick, so it passes from upcoming to running to
    // ended without a new reply from the server.
    schedule("refresh", kRowRefreshSeconds, [this](float) { refresh(); });
}

// The entrance is kept with the event because it later decides the time plate, the dialog that
// must be open for a tap, and how the detail opens.
void EventItem::prepareShow(const MemEventItem& event, EventEntranceType entrance) {
    event_ = event;
    entrance_ = entrance;
    setImage("img_back/img_icon", EventUtil::getItemEventIcon(event.type, entrance));
    setText("img_back/lbl_title", event.eventName);
    // Called at once so that a reused row doesn't show the previous event's state until the next
    // half-second tick.
    refresh();
}

void EventItem::refresh() {
    const std::int64_t now = serverNow();
    const eventlist::EventState state = eventlist::rowState(event_, now);
    const bool ended = state == eventlist::EventState::Ended;
    const bool running = state == eventlist::EventState::Running;
    setShown("img_back/lbl_time_title", !ended);
    setShown("img_on", running);
    // An ended event has nothing left to count, so this branch sets its own text, colour and plate
    // and leaves before the countdown code.
    if (ended) {
        setText("img_back/lbl_time_title", " ");
        setText("img_back/lbl_time", tr("event_ui_event_ended"));
        setTextColor("img_back/lbl_time", kEnded);
        setImage("img_back/img_time_back", kTimeEnded);
        return;
    }
    setText("img_back/lbl_time_title", tr(running ? "event_ui_event_in_progress" : "event_ui_event_time_title"));
    setTextColor("img_back/lbl_time_title", running ? kCaptionRunning : kCaptionUpcoming);
    // The target changes with the state. For an event from 1000 to 4600, a row at 400 counts 600
    // seconds to the start, and at 1000 it begins to count 3600 seconds to the end.
    setText("img_back/lbl_time", TimeUtil::getDurationFullStringSeconds(eventlist::secondsLeft(event_, state, now)));
    setTextColor("img_back/lbl_time", running ? kTimeRunning : kTimeUpcoming);
    // Rows of the anniversary list keep the ordinary plate even while the event centre wears its
    // festive look.
    const bool festive = entrance_ != EventEntranceType::AnniversaryList && isFestive();
    setImage("img_back/img_time_back", festive ? kFestiveTimeBack : kTimeBack);
}

void EventItem::doAction() {
    // Dropping whatever still runs keeps two fades from working on the same opacity. One flash
    // lasts 1.2 seconds and the sweep moves on about every 0.3, so neighbouring rows glow
    // together.
    light_->stopAllActions();
    light_->runAction(sequence(fadeIn(kLightIn), delay(kLightHold), fadeOut(kLightOut)));
}

void EventItem::openDetail() {
    // A row acts only while its own list is open.
    const DialogKind list =
        entrance_ == EventEntranceType::AnniversaryList ? DialogType::OneYearEventDialog : DialogType::EventDialog;
    if (!ViewController::getInstance().getDialog(list)) return;
    EventDialog::showDetail(event_, entrance_);
}

// ---- The list

EventListDialog::EventListDialog(Look look)
    : BaseDialog(look.kind, look.layout, DialogMotion::slide(DialogSlideDirection::Left)), look_(std::move(look)) {}

void EventListDialog::bind() {
    // The drawing order is backdrop at -2, side strips at -1, the layout's own content, then the
    // title bar at 2.
    addChild(CommonDialogBack::createWithImgAndHeight(look_.back, kScreenHeight), -2);
    // One image serves both edges: the first pass leaves it as it is on the left, the second flips
    // it and moves it to the right edge.
    for (const bool mirrored : {false, true}) {
        auto* side = CommonDialogBack::createWithImgAndSize("KarthaneUI/event_ui/event_ui_dialog_side.png",
                                                            {kSideWidth, kScreenHeight});
        if (!side) continue;
        side->setFlipX(mirrored);
        if (mirrored) side->setPositionX(kRightSideX);
        addChild(side, -1);
    }
    list_ = child<ListView>("list_back");
    count_ = child<Label>("img_count_back/lbl_processing_title");
    auto* titleBar = require<GeneralTitleBar>();
    titleBar->setText(tr(look_.titleKey));
    titleBar->getButtonBack()->setTapListener([this] { hideDialog(); });
    // The bar is placed by its lower edge, so its height is taken off the screen height to bring
    // its top to the top of the screen.
    titleBar->setPositionY(kScreenHeight - titleBar->contentSize().height);
    addChild(titleBar, 2);
    // Turns on the per-frame update, which drives the light sweep.
    scheduleUpdate();
    asks::noteEventListOpened();
}

void EventListDialog::showEvents(const std::vector<MemEventItem>& events) {
    // Order and running count are fixed at this moment. A row that ends later changes its own look
    // but keeps its place until showEvents runs again.
    eventlist::OrderedEvents ordered = eventlist::orderEvents(events, serverNow());
    events_ = std::move(ordered.events);
    count_->setText(eventlist::countText(tr("event_ui_processing_count_title"), ordered.running, events_.size()));
    refresh();
}

void EventListDialog::refresh() {
    // The spacer goes in on the first fill and stays as item 0. The index arithmetic below and in
    // the sweep depends on it.
    if (list_->itemCount() == 0) {
        auto* spacer = create<Layout>();
        if (!spacer) return;
        spacer->setContentSize(kSpacer);
        list_->pushBackItem(spacer);
    }
    // Rows already in the list are refilled before new ones are made. With 5 old rows and 3
    // events, items 1 to 3 get new content and the last two are removed, which leaves the spacer
    // and 3 rows.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        auto* row = index < list_->itemCount() ? dynamic_cast<EventItem*>(list_->items()[index]) : nullptr;
        if (!row) {
            row = createRow();
            if (!row) return;
            list_->pushBackItem(row);
        }
        row->prepareShow(events_[i], look_.entrance);
    }
    while (list_->itemCount() > static_cast<int>(events_.size()) + 1) list_->removeLastItem();
}

std::vector<EventItem*> EventListDialog::rows() const {
    std::vector<EventItem*> rows;
    for (Widget* item : list_->items()) {
        if (auto* row = dynamic_cast<EventItem*>(item)) rows.push_back(row);
    }
    return rows;
}

// The index grows before the row is lit, so a sweep begins at item 1. With 3 rows the list has 4
// items: steps 1, 2 and 3 light a row, step 4 lights nothing and resets the index, and the timer
// at -2 then needs 2.3 seconds to reach the next step.
void EventListDialog::update(float dt) {
    BaseDialog::update(dt);
    lightTimer_ += dt;
    if (lightTimer_ >= kSweepStep) {
        ++lightIndex_;
        doAction(lightIndex_);
        lightTimer_ = 0;
    }
    // An empty list meets this test on each frame and holds the timer at -2, so the first sweep
    // starts about 2.3 seconds after rows appear.
    if (lightIndex_ >= list_->itemCount()) {
        lightIndex_ = 0;
        lightTimer_ = kSweepPause;
    }
}

void EventListDialog::doAction(int index) {
    // Index 0 is the spacer, and an index equal to the item count is the extra step after the last
    // row.
    if (index <= 0 || index >= list_->itemCount()) return;
    if (auto* row = dynamic_cast<EventItem*>(list_->items()[index])) row->doAction();
}

// ---- The event centre

EventDialog::EventDialog()
    : EventListDialog({.kind = DialogType::EventDialog,
                       .layout = dialogLayout(),
                       .back = dialogBack(),
                       .titleKey = "event_ui_title",
                       .entrance = EventEntranceType::EventList}) {}

void EventDialog::bind() {
    // The base comes first: it finds the list and the count label that showEvents writes to.
    EventListDialog::bind();
    onTap("btn_log", routes::showEventSchedule);
}

void EventDialog::onShowDidEnd() {
    request(VTProtocol::Event::GetEventListRequest{},
            [this](const VTProtocol::Event::GetEventListRespons& reply) { showEvents(reply.eventList); });
}

EventItem* EventDialog::createRow() const {
    // The row type is the list's own choice; refresh stops filling if this returns null.
    return create<EventItem>();
}
