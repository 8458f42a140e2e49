/*
 * Runs the strip of category buttons and the list of queue rows that opens with it. Queue events
 * first bring the cached counts and the strip's counters up to date from the stores, then add or
 * remove rows. refreshView() empties the list and rebuilds it for the chosen category, and that
 * choice together with the open or closed state is kept in category_ and shown_. Whatever changes
 * the height of the list ends in stackOnList(), which places the information panel and the strip
 * on top of it.
 */
#include "features/hud/queues/MainProgressPanel.h"

#include <algorithm>

#include "app/events/Queues.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "engine/actions/Actions.h"
#include "features/hud/queues/BuildingQueueInfoPanel.h"
#include "features/hud/queues/MainProgressItems.h"
#include "ui/OnStage.h"
#include "ui/guide/GuideManager.h"
#include "ui/layout/UISoundButton.h"
#include "util/SpecialUIUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr float kMaxListHeight = 592;
constexpr float kArrowSeconds = 0.1f;
constexpr float kArrowUp = 180;
constexpr float kArrowDown = 0;

struct Skin {
    const char* layout;
    const char* button;
    const char* buttonPressed;
};
constexpr Skin kPlainSkin{"KarthaneUI/game_main_ui_bottom_progress_pnl.json",
                          "KarthaneUI/main_ui/main_ui_btn_bottom.png",
                          "KarthaneUI/main_ui/main_ui_btn_bottom_pressed.png"};
constexpr Skin kFestivalSkin{"KarthaneUI/game_main_ui_special_bottom_progress_pnl.json",
                             "KarthaneUI/special_ui/special_main_ui_btn_bottom.png",
                             "KarthaneUI/special_ui/special_main_ui_btn_bottom_pressed.png"};

// The festival look needs both the player's setting and the approval for this panel. It is asked
// again on each call: the constructor takes the layout from it, focusButton() the button pictures.
const Skin& skin() {
    const bool festival = Settings::kSpecialUi.get() > 0 && SpecialUIUtil::checkUINeedSpecial("mainprogresspanel");
    return festival ? kFestivalSkin : kPlainSkin;
}

/// The category buttons, in the order of the categories.
constexpr const char* kCategoryButtons[] = {"btn_btm_troop_progress", "btn_btm_draft_progress",
                                            "btn_btm_research_progress", "btn_btm_construct_progress"};
// Matched to the buttons above by index, which is also the category's numeric value; a change of
// order has to be made in both arrays and in the enum.
constexpr const char* kCounters[] = {"text_troop_progress_count", "text_draft_progress_count",
                                     "text_research_progress_count", "text_construct_progress_count"};

// The kinds that share the training category. The counter, the check for emptiness and the rows go
// through this one list, so a kind added here takes part in all three.
constexpr ProgressType kTrainingKinds[] = {ProgressType::Barrack, ProgressType::Defence, ProgressType::Escape,
                                           ProgressType::Wounded};

}  // namespace

MainProgressPanel::MainProgressPanel() : GameWidget(skin().layout) {}

MainProgressPanel* MainProgressPanel::create() {
    return engine::create<MainProgressPanel>();
}

void MainProgressPanel::bind() {
    bar_ = child("pnl_bar");
    arrow_ = child<ImageView>("pnl_bar/btn_toggle_progress/imageview_progress_arrow");
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i) {
        categoryButtons_[i] = child<Button>(std::string("pnl_bar/") + kCategoryButtons[i]);
        child<Label>(std::string("pnl_bar/") + kCategoryButtons[i] + "/" + kCounters[i]);
        // A click sound can be set only on this button class, so a plain button in the layout is
        // simply passed over.
        if (auto* sounding = dynamic_cast<UISoundButton*>(categoryButtons_[i])) {
            sounding->setClickSound("music/click_tab_second.ogg");
        }
        const auto category = static_cast<ProgressCatType>(i);
        categoryButtons_[i]->setTapListener([this, category] { buttonClickSwitchTo(category); });
    }
    // The arrow opens and closes the list without touching the category, so it reopens on the one
    // last chosen.
    onTap("pnl_bar/btn_toggle_progress", [this] { shown_ ? hideQueues() : showQueues(); });

    list_ = require<ScrollView>();
    list_->setDirection(ScrollDirection::Vertical);
    // The list starts without height, so the strip rests at the foot of the panel until rows are
    // laid out.
    list_->setSize({size().width, 0});
    list_->setInnerSize({size().width, 0});
    addChild(list_, -1);

    infoPanel_ = require<BuildingQueueInfoPanel>();
    addChild(infoPanel_);
    // Being enabled also means taking up room: stackOnList() leaves the panel out of the stack
    // while it is off.
    infoPanel_->setEnabled(false);

    listen<BuildingQueueAdded>([this](const MemBuilding& building) {
        // Runs before the switch because it renews the count. The switch rebuilds the list from
        // the store and asks isEmpty(), which reads that count and not the store.
        addProgress<MainBuildingProgressItem>(ProgressType::Building, building);
        queueAddSwitchTo(ProgressCatType::Building);
    });
    listen<TroopQueueAdded>([this](const MemReportTroop& troop) {
        if (isTroopIncluded(troop)) addProgress<MainTroopProgressItem>(ProgressType::Troop, troop);
        queueAddSwitchTo(ProgressCatType::Troop);
    });
    listen<BarrackQueueAdded>([this](const MemBarrackQueue& queue) {
        addProgress<MainBarrackProgressItem>(ProgressType::Barrack, queue);
        queueAddSwitchTo(ProgressCatType::Train);
    });
    listen<EscapeQueueAdded>([this](const MemEscapeQueue& queue) {
        addProgress<MainEscapeProgressItem>(ProgressType::Escape, queue);
        queueAddSwitchTo(ProgressCatType::Train);
    });
    listen<WoundedQueueAdded>([this](const MemWoundedQueue& queue) {
        addProgress<MainWoundedProgressItem>(ProgressType::Wounded, queue);
        queueAddSwitchTo(ProgressCatType::Train);
    });
    listen<DefenceQueueAdded>([this](const MemDefenceQueue& queue) {
        addProgress<MainDefenceProgressItem>(ProgressType::Defence, queue);
        queueAddSwitchTo(ProgressCatType::Train);
    });
    listen<TechnicQueueAdded>([this](const MemTechnicQueue& queue) {
        addProgress<MainTechnicProgressItem>(ProgressType::Technic, queue);
        queueAddSwitchTo(ProgressCatType::Research);
    });

    // Building has its own listener instead of onQueueRemoved() because finishing one also signals
    // the guide.
    listen<BuildingQueueRemoved>([this](int id) {
        guideSignal("open_boost_dialog");
        guideSignal("use_good");
        refreshCount(ProgressType::Building);
        removeQueue(ProgressType::Building, id);
    });
    onQueueRemoved<TroopQueueRemoved>(ProgressType::Troop);
    onQueueRemoved<BarrackQueueRemoved>(ProgressType::Barrack);
    onQueueRemoved<EscapeQueueRemoved>(ProgressType::Escape);
    onQueueRemoved<WoundedQueueRemoved>(ProgressType::Wounded);
    onQueueRemoved<DefenceQueueRemoved>(ProgressType::Defence);
    onQueueRemoved<TechnicQueueRemoved>(ProgressType::Technic);
    // After a reload the rows on show may no longer match the stores, so both the counts and the
    // list are made anew.
    listenToAll<QueuesReloaded, TroopQueuesReloaded>([this] { prepareShow(); });

    stackOnList();
    focusButton(ProgressCatType::Auto);
}

template <class Event>
void MainProgressPanel::onQueueRemoved(ProgressType kind) {
    listen<Event>([this, kind](int id) {
        // The count is renewed whichever category is open, since its counter on the strip stays in
        // view; removeQueue() then does nothing if the row is not listed.
        refreshCount(kind);
        removeQueue(kind, id);
    });
}

void MainProgressPanel::onEnter() {
    GameWidget::onEnter();
    // The route into the building queues opens the panel on stage.
    OnStage<MainProgressPanel>::enter(*this);
}

void MainProgressPanel::prepareShow() {
    // Counts come first, because refreshView() uses them to find a category with something in it
    // and to choose between rows and the empty notice.
    refreshCounts();
    refreshView();
}

// ---- Counting

bool MainProgressPanel::isTroopIncluded(const MemReportTroop& troop) {
    // The counter and the rows both use this test, so marches from the player's other cities are
    // missing from both.
    return troop.cid == cityStore().getCurrentCityId();
}

void MainProgressPanel::refreshCounts() {
    // Each training kind rewrites the shared training counter with the sum known so far, so that
    // counter is right once the last of them has been counted.
    for (const auto kind : {ProgressType::Building, ProgressType::Defence, ProgressType::Technic, ProgressType::Troop,
                            ProgressType::Barrack, ProgressType::Escape, ProgressType::Wounded}) {
        refreshCount(kind);
    }
}

void MainProgressPanel::refreshCount(ProgressType kind) {
    // A reference into the cache, so the switch below stores its result there for isEmpty() and
    // the training sum to use.
    int& count = counts_[static_cast<std::size_t>(kind)];
    switch (kind) {
        case ProgressType::Building: count = queueStore().buildingQueues.size(); break;
        case ProgressType::Technic: count = queueStore().technicQueues.size(); break;
        case ProgressType::Barrack: count = queueStore().barrackQueues.size(); break;
        case ProgressType::Defence: count = queueStore().defenceQueues.size(); break;
        case ProgressType::Escape: count = queueStore().escapeQueues.size(); break;
        case ProgressType::Wounded: count = queueStore().woundedQueues.size(); break;
        case ProgressType::Troop:
            count = static_cast<int>(std::ranges::count_if(queueStore().troopQueues, isTroopIncluded));
            break;
    }
    const ProgressCatType category = categoryOf(kind);
    int shown = count;
    // The training counter shows the sum of its kinds: two barrack queues and one of wounded
    // soldiers read 3, whichever of them was just counted.
    if (category == ProgressCatType::Train) {
        shown = 0;
        for (const auto trainingKind : kTrainingKinds) shown += this->count(trainingKind);
    }
    const auto index = static_cast<std::size_t>(category);
    const std::string path = std::string("pnl_bar/") + kCategoryButtons[index] + "/" + kCounters[index];
    setText(path, std::to_string(shown));
    // A counter of zero is hidden instead of showing "0".
    setShown(path, shown >= 1);
}

bool MainProgressPanel::isEmpty(ProgressCatType category) const {
    switch (category) {
        case ProgressCatType::Troop: return count(ProgressType::Troop) == 0;
        case ProgressCatType::Research: return count(ProgressType::Technic) == 0;
        case ProgressCatType::Building: return count(ProgressType::Building) == 0;
        case ProgressCatType::Train:
            return std::ranges::all_of(kTrainingKinds, [this](ProgressType kind) { return count(kind) == 0; });
        default: return false;
    }
}

// ---- Switching

void MainProgressPanel::buttonClickSwitchTo(ProgressCatType category) {
    // Tapping the category already chosen folds or unfolds the list; tapping another one opens it
    // there, even if the list was closed.
    if (category == category_) {
        shown_ = !shown_;
    } else {
        category_ = category;
        shown_ = true;
    }
    refreshView();
}

void MainProgressPanel::showQueues() {
    shown_ = true;
    refreshView();
}

void MainProgressPanel::hideQueues() {
    shown_ = false;
    refreshView();
}

void MainProgressPanel::queueAddSwitchTo(ProgressCatType category) {
    category_ = category;
    // A new queue opens the list on its category even if the player had closed it.
    shown_ = true;
    refreshView();
}

// Starts from an empty list of zero height, so what follows only has to add. A closed list
// therefore ends here without rows.
void MainProgressPanel::refreshView() {
    clearQueue();
    removeEmptyItem();
    if (category_ == ProgressCatType::Auto) {
        if (!shown_) return turnArrow(false);
        constexpr ProgressCatType kOrder[] = {ProgressCatType::Troop, ProgressCatType::Train, ProgressCatType::Research,
                                              ProgressCatType::Building};
        // With no category chosen yet, the first one that has queues is taken, marches before
        // training, research and building. It is stored, so later refreshes stay on it; if none
        // has queues, the choice is left open for the next refresh.
        const auto* first = std::ranges::find_if(kOrder, [this](ProgressCatType c) { return !isEmpty(c); });
        if (first == std::end(kOrder)) return;
        category_ = *first;
    }
    showCategory(category_);
}

void MainProgressPanel::showCategory(ProgressCatType category) {
    // The button is marked even when the list is closed, so the strip still shows which category
    // would open.
    focusButton(category);
    // Depends on the category and not on its rows, so the free queues and the way to get one also
    // appear when nothing is being built.
    showInfoPanel(shown_ && category == ProgressCatType::Building);
    if (!shown_) return turnArrow(false);
    if (isEmpty(category)) {
        addEmptyProgressItem(category);
    } else {
        switch (category) {
            case ProgressCatType::Troop: addRows(ProgressType::Troop); break;
            case ProgressCatType::Train:
                for (const auto kind : kTrainingKinds) addRows(kind);
                break;
            case ProgressCatType::Research: addRows(ProgressType::Technic); break;
            default: addRows(ProgressType::Building); break;
        }
        // Done once after the rows of all kinds are in, since adding a row leaves the list without
        // height.
        layoutItems();
    }
    turnArrow(true);
}

void MainProgressPanel::addRows(ProgressType kind) {
    // The row class is given by hand and the container's type deduced, hence the spelled-out calls
    // below. A row that cannot be created is skipped and the rest still go in.
    const auto add = [this]<class Row>(const auto& queues) {
        for (const auto& queue : queues) {
            auto* row = engine::create<Row>();
            if (!row) continue;
            // Must come before addQueue(), which sorts by getId(); until then the row holds no
            // queue and no id to sort by.
            row->prepareShow(queue);
            addQueue(row);
        }
    };
    switch (kind) {
        case ProgressType::Building:
            return add.template operator()<MainBuildingProgressItem>(queueStore().buildingQueues);
        case ProgressType::Technic: return add.template operator()<MainTechnicProgressItem>(queueStore().technicQueues);
        case ProgressType::Barrack: return add.template operator()<MainBarrackProgressItem>(queueStore().barrackQueues);
        case ProgressType::Defence: return add.template operator()<MainDefenceProgressItem>(queueStore().defenceQueues);
        case ProgressType::Escape: return add.template operator()<MainEscapeProgressItem>(queueStore().escapeQueues);
        case ProgressType::Wounded: return add.template operator()<MainWoundedProgressItem>(queueStore().woundedQueues);
        case ProgressType::Troop:
            for (const MemReportTroop& troop : queueStore().troopQueues) {
                if (!isTroopIncluded(troop)) continue;
                if (auto* row = engine::create<MainTroopProgressItem>()) {
                    row->prepareShow(troop);
                    addQueue(row);
                }
            }
            return;
    }
}

template <class Row, class Queue>
void MainProgressPanel::addProgress(ProgressType kind, const Queue& queue) {
    refreshCount(kind);
    // Only the open category has its rows in the list. For another one the count is enough, as its
    // rows are built from the store when it opens.
    if (category_ != categoryOf(kind)) return;
    if (auto* row = engine::create<Row>()) {
        row->prepareShow(queue);
        addQueue(row);
        layoutItems();
    }
}

// ---- The list

void MainProgressPanel::addQueue(MainProgressItem* row) {
    // Takes away the empty notice and also sets the list's height to zero, so callers have to
    // finish with layoutItems().
    removeEmptyItem();
    row->setScale(1);
    list_->addChild(row);
    // Newer queues have greater ids and go first, which is the bottom of the list.
    const auto before =
        std::ranges::find_if(rows_, [row](const MainProgressItem* r) { return r->getId() < row->getId(); });
    // Goes before the first smaller id: with 9, 5 and 3 listed, 7 lands between 9 and 5. An equal
    // id, possible between training kinds, goes after those already there.
    rows_.insert(before, row);
}

bool MainProgressPanel::removeQueue(ProgressType kind, int id) {
    const auto removed = std::erase_if(rows_, [kind, id](MainProgressItem* row) {
        // Both have to match, because the training list mixes kinds whose ids may coincide.
        if (row->getProgressType() != kind || row->getId() != id) return false;
        // The row is detached here and its pointer dropped by the same erase, so rows_ does not
        // keep one that has left the list.
        row->removeFromParent();
        return true;
    });
    if (removed == 0) return false;
    layoutItems();
    // Comes after the layout, which has just set the height to zero, and gives the list the height
    // of the notice.
    if (rows_.empty()) addEmptyProgressItem(category_);
    return true;
}

void MainProgressPanel::clearQueue() {
    for (MainProgressItem* row : rows_) row->removeFromParent();
    rows_.clear();
}

// Stacks the rows upward from zero in the order of rows_. Eight rows of 90 give 720 of content in
// a window capped at 592, and the rest is reached by scrolling; fewer rows shrink the window to
// fit.
void MainProgressPanel::layoutItems() {
    float total = 0;
    for (MainProgressItem* row : rows_) {
        row->setPosition({0, total});
        total += row->size().height;
    }
    const float width = size().width;
    list_->setSize({width, std::min(total, kMaxListHeight)});
    list_->setInnerSize({width, total});
    stackOnList();
}

void MainProgressPanel::addEmptyProgressItem(ProgressCatType category) {
    // One notice at a time; removeEmptyItem() has to clear the pointer before another category can
    // show its own.
    if (emptyItem_) return;
    emptyItem_ = engine::create<MainProgressEmptyItem>();
    if (!emptyItem_) return;
    list_->addChild(emptyItem_);
    emptyItem_->prepareShow(category);
    const Size size{this->size().width, emptyItem_->size().height};
    list_->setSize(size);
    list_->setInnerSize(size);
    emptyItem_->setPosition({0, 0});
    stackOnList();
}

void MainProgressPanel::removeEmptyItem() {
    if (emptyItem_) emptyItem_->removeFromParent();
    emptyItem_ = nullptr;
    // Done even when there was no notice, which is how refreshView() brings the list down to
    // nothing before rebuilding it.
    const Size none{size().width, 0};
    list_->setSize(none);
    list_->setInnerSize(none);
    stackOnList();
}

void MainProgressPanel::stackOnList() {
    // The rows stand at the foot of the panel, the building queues' information on them, and the strip on top.
    list_->setPosition({0, 0});
    // A list 200 high with an information panel of 60 puts that panel at 200 and the strip at 260;
    // without the panel the strip sits at 200. The result goes stale when either height changes,
    // so such changes are followed by a call to this.
    float top = list_->size().height;
    if (infoPanel_->isEnabled()) {
        infoPanel_->setPosition({0, top});
        top += infoPanel_->size().height;
    }
    bar_->setPosition({0, top});
}

void MainProgressPanel::showInfoPanel(bool shown) {
    // Set before stackOnList(), which reads it to decide whether to leave room. The texts are
    // renewed only when the panel is about to be seen.
    infoPanel_->setEnabled(shown);
    if (shown) infoPanel_->prepareShow();
    stackOnList();
}

void MainProgressPanel::focusButton(ProgressCatType category) {
    const Skin& look = skin();
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i) {
        const bool focused = static_cast<std::size_t>(category) == i;
        categoryButtons_[i]->loadTextureNormal(focused ? look.buttonPressed : look.button);
    }
}

void MainProgressPanel::turnArrow(bool down) {
    // A turn still under way is dropped, so that quick taps do not leave two rotations pulling at
    // the arrow. The angles are absolute, so asking for the same direction twice ends in the same
    // place.
    arrow_->stopAllActions();
    arrow_->runAction(rotateTo(kArrowSeconds, down ? kArrowDown : kArrowUp));
}
