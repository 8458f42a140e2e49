/*
 * Swaps one page of blocks for another and stacks the blocks in the scroll view. A tab tap,
 * through switchToPanel, and a fresh reply, through refresh, both end in showPanel, which repaints
 * the tabs, clears the old blocks, lets buildPanel add new ones and then calls layoutComponent.
 * They share components_, the list that the layout and the per-frame visibility test walk. bind
 * has to run first, since it finds the scroll view they all use.
 */
#include "features/events/detail/EventBaseDetailDialog.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventInfoBlocks.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr float kScreenHeight = 1280;
constexpr float kTopMargin = 25;
/// Blocks whose bottom lies above this are off the screen's top.
constexpr float kVisibleTop = 1230;
/// The page's ground leaves this much of the dialog's height to the dialog's own back.
constexpr float kPageBackShorter = 500;
constexpr int kInfoPanel = 0;
constexpr int kRankPanel = 1;
constexpr const char* kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_two_on.png";
constexpr const char* kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_two.png";
constexpr const char* kTabButtons[] = {"btn_info", "btn_rank"};

}  // namespace

EventBaseDetailDialog::EventBaseDetailDialog()
    : BaseDialog(DialogType::EventBaseDetailDialog, "KarthaneUI/game_main_ui_event_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void EventBaseDetailDialog::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kScreenHeight), -2);
    scrollView_ = child<ScrollView>("scr_back");
    child("lbl_title");
    closeOn("btn_back");
    scheduleUpdate();
}

void EventBaseDetailDialog::prepareShow(const MemEventItem& event, EventEntranceType entrance) {
    event_ = event;
    entrance_ = entrance;
    setText("lbl_title", event.eventName);
}

void EventBaseDetailDialog::clearComponents() {
    for (Widget* component : components_) component->removeFromParent();
    components_.clear();
}

// Drops a null block, so callers can pass on a failed create unchecked, and the loops over
// components_ need no null test. The position is left to layoutComponent.
void EventBaseDetailDialog::addComponent(Widget* component) {
    if (!component) return;
    scrollView_->addChild(component);
    components_.push_back(component);
}

void EventBaseDetailDialog::addTabs(std::string_view infoCaption, std::string_view rankCaption) {
    auto* bar = create<GameWidget>("KarthaneUI/game_main_ui_event_detail_group_tab.json");
    if (!bar) return;
    tabBar_ = bar;
    bar->setName("pnl_tabs");
    addChild(bar);
    const Size view = scrollView_->contentSize();
    const float height = bar->contentSize().height;
    // The bar takes the top strip of the scroll view's area and the view shrinks by as much. With
    // a view 1000 high at y 100 and a bar of 80, the bar sits at 1020 and the view, now 920 high,
    // ends there. A second call would add another bar and shrink the view again.
    bar->setPosition({0, scrollView_->position().y + view.height - height});
    scrollView_->setContentSize({view.width, view.height - height});
    const std::string_view captions[] = {infoCaption, rankCaption};
    for (int tab : {kInfoPanel, kRankPanel}) {
        const std::string button = kTabButtons[tab];
        bar->onTap(button, [this, tab] { switchToPanel(tab); });
        if (!captions[tab].empty()) bar->setText(button + "/lbl_tab_title", tr(captions[tab]));
    }
}

void EventBaseDetailDialog::switchToPanel(int index) {
    // currentPanel_ starts at kNoPanel, so the first tap builds a page even for tab 0.
    if (index != currentPanel_) showPanel(index);
}

void EventBaseDetailDialog::refresh() {
    showPanel(kInfoPanel);
}

void EventBaseDetailDialog::showPanel(int index) {
    currentPanel_ = index;
    if (index != kInfoPanel && index != kRankPanel) return;
    if (tabBar_) {
        for (int tab : {kInfoPanel, kRankPanel}) {
            if (auto* button = tabBar_->find<Button>(kTabButtons[tab]))
                button->loadTextureNormal(tab == index ? kTabOn : kTabOff);
        }
    }
    clearComponents();
    // Only tab 0 scrolls as a whole; tab 1 holds a list meant to fit the view. This comes before
    // buildPanel so that a page can still override it there.
    scrollView_->setTouchEnabled(index == kInfoPanel);
    buildPanel(index);
    layoutComponent();
}

Widget* EventBaseDetailDialog::addIntro() {
    auto* intro = create<EventComponentItemIntro>();
    if (intro) intro->prepareShow(event_, entrance_);
    addComponent(intro);
    return intro;
}

void EventBaseDetailDialog::addRule() {
    auto* rule = create<EventComponentRule>();
    if (rule) rule->prepareShow(event_.rules);
    addComponent(rule);
}

void EventBaseDetailDialog::addPageBack() {
    if (pageBack_) return;
    pageBack_ = CommonDialogBack::createWithImgAndSize("KarthaneUI/event_ui/event_ui_detail_back.jpg",
                                                       {contentSize().width, contentSize().height - kPageBackShorter});
    // The ground lies above the dialog's back, which is at -2. It is not in components_, so
    // clearComponents leaves it in place.
    if (pageBack_) addChild(pageBack_, -1);
}

// A null block counts as height 0, which covers an addIntro that made nothing.
float EventBaseDetailDialog::roomBelow(const Widget* block) const {
    return scrollView_->contentSize().height - (block ? block->contentSize().height : 0);
}

void EventBaseDetailDialog::layoutComponent() {
    const Size view = scrollView_->contentSize();
    const float margin = tabBar_ ? 0 : kTopMargin;
    float total = margin;
    for (const Widget* component : components_) total += component->contentSize().height;
    // The inner area is never lower than the view, so a short page still starts at the top. With a
    // view of 1000, a margin of 25 and blocks of 300 and 200, the total rises from 525 to 1000 and
    // the blocks land at y 675 and 475.
    total = std::max(total, view.height);
    scrollView_->setInnerSize({view.width, total});
    float y = total;
    for (Widget* component : components_) {
        y -= component->contentSize().height;
        component->setPosition({0, y - margin});
    }
}

void EventBaseDetailDialog::update(float dt) {
    BaseDialog::update(dt);
    updateVisible();
}

void EventBaseDetailDialog::updateVisible() {
    for (Widget* component : components_) {
        // The block's origin is its lower edge. One of height 200 with its bottom at -300 ends at
        // -100 and is hidden; at -200 it just touches 0 and stays.
        const float bottom = component->convertToWorldSpace({0, 0}).y;
        const float height = component->contentSize().height;
        component->setVisible(bottom + height >= 0 && bottom <= kVisibleTop);
    }
}
