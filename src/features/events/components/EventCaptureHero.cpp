/*
 * Shows two blocks of a capture event: rewards by stars, and the heroes to capture with their
 * places. The reward block builds its rows in one go and then sizes itself around them. The hero
 * block only sets how many heroes are due; its update() then adds one row per frame and lays the
 * block out again, telling the detail dialog so that it can arrange its blocks anew. Tapped heroes
 * are remembered in a list that all hero rows share.
 */
#include "features/events/components/EventCaptureHero.h"

#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/EventBlockRules.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "routes/Goods.h"
#include "ui/CityPlaces.h"
#include "ui/GoodsUtil.h"

using namespace engine;

namespace {

constexpr int kStars = 5;
constexpr float kRewardRoom = 30;
constexpr float kBackInset = 10;
constexpr const char* kGold = "KarthaneUI/shop_ui/main_shop_ui_gold_3.png";
constexpr float kGoldScale = 0.55f;
constexpr float kGoldY = 32;
constexpr float kIconMost = 76;

// At first at most this many heroes are listed; the rest wait for a tap on "pnl_more".
constexpr std::size_t kFirstHeroes = 12;
// A fixed row height lets the list take its full size before its rows exist.
constexpr float kHeroRowHeight = 68;
/// Rows outside this band of the screen are hidden.
constexpr float kVisibleTop = 1230;
constexpr Color3 kPlace{255, 186, 0};
constexpr Color3 kPlaceTapped{71, 100, 228};
constexpr Color3 kHighStat{255, 104, 1};
constexpr Color3 kStat{255, 255, 255};
constexpr int kHighStatAbove = 99;

/// Heroes whose place the player has tapped since the game started.
std::vector<std::int64_t>& clickedHeros() {
    // One list serves every row and lasts as long as the process, so a hero stays marked when the
    // panel is built anew.
    static std::vector<std::int64_t> clicked;
    return clicked;
}

}  // namespace

// ---- Rewards by stars

EventComponentCaptureRewardPanel::EventComponentCaptureRewardPanel()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_capture_reward_pnl.json") {}

void EventComponentCaptureRewardPanel::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"img_title_back", "lbl_des", "pnl_reward_back"}) child(part);
}

void EventComponentCaptureRewardPanel::prepareShow(const std::vector<MemCaptureEventRewardDetail>& steps) {
    auto* holder = find<Widget>("pnl_reward_back");
    if (!holder) return;
    // The block is rebuilt from scratch, so calling this again replaces the steps.
    holder->removeAllChildren();
    std::vector<Widget*> rows;
    for (const MemCaptureEventRewardDetail& step : steps) {
        auto* row = create<EventComponentCaptureRewardItem>();
        if (!row) continue;
        row->prepareShow(step);
        holder->addChild(row);
        rows.push_back(row);
    }
    // All rows are taken to be as high as the first. Three rows of 80 make 240 and stand at 160,
    // 80 and 0. A row that could not be created is not counted and leaves no gap.
    const float rowHeight = rows.empty() ? 0 : rows.front()->contentSize().height;
    const float height = rowHeight * static_cast<float>(rows.size());
    holder->setContentSize({holder->contentSize().width, height});
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k]->setPosition({0, height - static_cast<float>(k + 1) * rowHeight});
    // Has to come last, because it reads the height just given to the holder.
    refreshLayout();
}

void EventComponentCaptureRewardPanel::refreshLayout() {
    auto* band = find<Widget>("img_title_back");
    auto* holder = find<Widget>("pnl_reward_back");
    auto* text = find<Widget>("lbl_des");
    if (!band || !holder || !text) return;
    const float height =
        band->contentSize().height + holder->contentSize().height + text->contentSize().height + kRewardRoom;
    setContentSize({contentSize().width, height});
    band->setPositionY(height);
    eventblocks::resizeBack(*this, {contentSize().width, height - kBackInset});
}

EventComponentCaptureRewardItem::EventComponentCaptureRewardItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_capture_reward_item.json") {}

// Goods are appended to the list without clearing it, so an item is to be filled once; the panel
// creates new items for each filling.
void EventComponentCaptureRewardItem::prepareShow(const MemCaptureEventRewardDetail& step) {
    const int lit = eventblocks::litStars(step.star);
    for (int star = 1; star <= kStars; ++star) setShown("img_back/img_star_" + std::to_string(star), star <= lit);
    auto* list = find<ListView>("img_back/list_back");
    if (!list) return;
    for (const MemGood& goods : step.goodsList) {
        auto* cell = create<EventComponentCaptureRewardGoodItem>();
        if (!cell) continue;
        cell->prepareShow(goods);
        list->pushBackItem(cell);
    }
}

EventComponentCaptureRewardGoodItem::EventComponentCaptureRewardGoodItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_capture_reward_good_item.json") {}

void EventComponentCaptureRewardGoodItem::bind() {
    child("lbl_count");
    auto* icon = child("img_icon");
    onTap("img_icon", [this, icon] {
        // goods_ is read at the time of the tap, not when the handler is set. Gold has gid 0 and
        // so opens no introduction.
        if (goods_.gid >= 1) routes::showGoodsIntroductionOf(goods_.gid, icon->convertToWorldSpace({0, 0}));
    });
}

void EventComponentCaptureRewardGoodItem::prepareShow(const MemGood& goods) {
    goods_ = goods;
    auto* icon = find<ImageView>("img_icon");
    if (!icon) return;
    if (goods.gid == 0) {
        icon->loadTexture(kGold);
        icon->setScale(kGoldScale);
        icon->setPositionY(kGoldY);
    } else {
        GoodsUtil::loadGoodsIcon(icon, goods.gid, true);
        const Size size = icon->contentSize();
        // Large icons are shrunk until the longer side is 76, small ones keep their size: 152 by
        // 100 gets a scale of 0.5.
        const float larger = std::max(size.width, size.height);
        if (size.width > 0 && size.height > 0 && larger > kIconMost) icon->setScale(kIconMost / larger);
    }
    setText("lbl_count", " x " + std::to_string(goods.count));
}

// ---- Heroes to capture

EventComponentCaptureHeroPanel::EventComponentCaptureHeroPanel()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_capture_info_pnl.json") {}

void EventComponentCaptureHeroPanel::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"img_title_back", "img_table_title_back", "scr_list"}) child(part);
    onTap("pnl_more", [this] { showMore(); });
    scheduleUpdate();
}

void EventComponentCaptureHeroPanel::prepareShow(const std::vector<MemCaptureEventHeroInfo>& heroes,
                                                 const Owner<EventBaseDetailDialog>& detail) {
    detail_ = detail;
    allHeroes_ = heroes;
    // shown_ is the number of rows due, not of rows built, and never exceeds allHeroes_.size().
    // update() relies on that when it indexes the heroes.
    shown_ = std::min(heroes.size(), kFirstHeroes);
    refreshLayout();
}

void EventComponentCaptureHeroPanel::update(float dt) {
    GameWidget::update(dt);
    // One row per frame spreads the cost of building a long list. Once rows_ has caught up with
    // shown_, the frame ends here until showMore() raises it.
    if (rows_.size() >= shown_) return;
    auto* list = find<Widget>("scr_list");
    auto* row = create<EventComponentCaptureHeroItem>();
    if (!list || !row) return;
    const int index = static_cast<int>(rows_.size());
    row->prepareShow(allHeroes_[rows_.size()], index);
    list->addChild(row);
    rows_.push_back(row);
    refreshLayout();
}

// Stacks the parts from the bottom up: the button if due, the list, the table header, the title
// band. It runs after each new row and has to give the same result when nothing has changed.
void EventComponentCaptureHeroPanel::refreshLayout() {
    auto* band = find<Widget>("img_title_back");
    auto* header = find<Widget>("img_table_title_back");
    auto* list = find<ScrollView>("scr_list");
    auto* more = find<Widget>("pnl_more");
    if (!band || !header || !list || !more) return;
    // Room is made for all rows due, not just those built, so the block does not grow with each
    // frame: 12 heroes take 816 from the start.
    const float listHeight = kHeroRowHeight * static_cast<float>(shown_);
    // The button waits until the rows due are built. With 20 heroes it comes after the 12th row; a
    // tap then makes shown_ 20, and it stays away.
    const bool moreDue = rows_.size() >= shown_ && shown_ < allHeroes_.size();
    const float moreHeight = moreDue ? more->contentSize().height : 0;
    const float height =
        shown_ == 0 ? 0 : band->contentSize().height + header->contentSize().height + listHeight + moreHeight;
    setVisible(shown_ >= 1);
    setContentSize({contentSize().width, height});
    setShown("pnl_more", moreDue);
    more->setPositionY(0);
    list->setPositionY(moreHeight);
    list->setContentSize({list->contentSize().width, listHeight});
    list->setInnerSize({list->contentSize().width, listHeight});
    // Half the header's height is added because it is placed by its middle.
    header->setPositionY(moreHeight + listHeight + header->contentSize().height / 2);
    band->setPositionY(height);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setPosition({0, listHeight - kHeroRowHeight * static_cast<float>(i + 1)});
    // The dialog may be gone, hence the test; the block's own size is already set by now, so the
    // dialog can arrange by it.
    if (EventBaseDetailDialog* detail = detail_.get()) detail->layoutComponent();
    // An empty block has height 0, which less the inset would give the back a negative size.
    eventblocks::resizeBack(*this, {contentSize().width, std::max(0.f, height - kBackInset)});
}

void EventComponentCaptureHeroPanel::showMore() {
    setShown("pnl_more", false);
    shown_ = allHeroes_.size();
    refreshLayout();
}

EventComponentCaptureHeroItem::EventComponentCaptureHeroItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_capture_info_item.json") {}

void EventComponentCaptureHeroItem::bind() {
    auto* place = child("lbl_location");
    place->setTouchListener([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Began) setTextColor("lbl_location", kPlaceTapped);
        // A touch that is cancelled falls back to the remembered colour, so a hero tapped earlier
        // stays marked. After Ended no reset is needed, as jump() records the hero.
        if (event == TouchEvent::Cancelled) showPlaceColour();
        if (event == TouchEvent::Ended) jump();
    });
    scheduleUpdate();
}

bool EventComponentCaptureHeroItem::isClicked(std::int64_t hid) {
    return std::ranges::find(clickedHeros(), hid) != clickedHeros().end();
}

void EventComponentCaptureHeroItem::prepareShow(const MemCaptureEventHeroInfo& hero, int index) {
    hero_ = hero;
    setBackgroundColor(Color4(eventblocks::stripe(index)));
    setText("lbl_name", hero.name + "\nLv." + std::to_string(hero.level));
    setText("lbl_star", std::to_string(hero.star));
    setText("lbl_location", eventblocks::location(hero.cid));
    // Reads hero_, so it has to follow the assignment above.
    showPlaceColour();
    const std::pair<const char*, int> stats[] = {{"lbl_affair", hero.affairs_base + hero.affairs_add},
                                                 {"lbl_bravery", hero.bravery_base + hero.bravery_add},
                                                 {"lbl_wisdom", hero.wisdom_base + hero.wisdom_add},
                                                 {"lbl_leader", hero.command_base + hero.level}};
    for (const auto& [label, value] : stats) {
        setText(label, std::to_string(value));
        // 99 is still white and 100 is orange; the colour is set either way, so refilling the row
        // leaves no old highlight.
        setTextColor(label, value > kHighStatAbove ? kHighStat : kStat);
    }
}

void EventComponentCaptureHeroItem::showPlaceColour() {
    setTextColor("lbl_location", isClicked(hero_.hid) ? kPlaceTapped : kPlace);
}

void EventComponentCaptureHeroItem::jump() {
    // The test keeps each id in the list once, however often the place is tapped.
    if (!isClicked(hero_.hid)) clickedHeros().push_back(hero_.hid);
    cityPlaces::jumpToTile(hero_.cid);
}

void EventComponentCaptureHeroItem::update(float dt) {
    GameWidget::update(dt);
    // Scrolling moves the row's parent and not the row, so the position is taken in world space
    // each frame. Only the row's origin counts: it is hidden as soon as that drops below 0, even
    // if its upper part would still reach into view.
    const float y = convertToWorldSpace({0, 0}).y;
    setVisible(y >= 0 && y <= kVisibleTop);
}
