/*
 * Lets the player put together a march from soldiers, resources and a hero, with one panel holding
 * each part of the choice. A panel's bind looks up its widgets and hooks the taps, so it has to
 * run before prepareShow, which fills the rows from the city's data. Input in a row calls back
 * into the panel's setSelect, which stores the choice and then calls the change listener if one is
 * set. The food that the marching soldiers eat reaches the resource panel through
 * setSoldierNeedFood. The resource and hero lists open and close by animation, and their flags
 * make taps during the movement go unheard.
 */
#include "features/troops/march/MarchPanels.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "ui/ResourceUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;

using marchUi::placeRightOf;

namespace {

// Ten digits are what the largest int, 2147483647, takes.
constexpr int kResourceFieldLength = 10;
constexpr float kSlideSeconds = 0.3f;
constexpr float kHeroSeconds = 0.5f;
// The two rest positions of the sliding resource list: closed at y 150, open at y 828.
constexpr Vec2 kResourceDown{360, 150};
constexpr Vec2 kResourceUp{360, 828};
constexpr float kRowTop = 638;
constexpr float kRowStep = 160;
constexpr Vec2 kAvatarClosed{21, 0};
constexpr Vec2 kAvatarOpen{21, 77};
constexpr float kLabelGap = 5;

const ChoiceRow::Paths kResourceChoice{.slider = "img_seek_bar_back/sld_choose_count",
                                       .least = "img_seek_bar_back/btn_count_min",
                                       .most = "img_seek_bar_back/btn_count_max",
                                       .field = "img_seek_bar_back/img_current_back/pnl_input_size",
                                       .fieldLength = kResourceFieldLength};

struct ResourceRow {
    const char* name;
    const char* icon;
};
// Indexed by the number of the ResourceType, as are the strip's labels below, so the order of both
// tables must follow the enum.
constexpr ResourceRow kResourceRows[StartTroopChooseResourcePanel::kKinds] = {
    {"resource_name_gold", "KarthaneUI/resource_ui/resource_dlg_silver_icon.png"},
    {"resource_name_food", "KarthaneUI/resource_ui/resource_dlg_food_icon.png"},
    {"resource_name_wood", "KarthaneUI/resource_ui/resource_dlg_wood_icon.png"},
    {"resource_name_stone", "KarthaneUI/resource_ui/resource_dlg_stone_icon.png"},
    {"resource_name_iron", "KarthaneUI/resource_ui/resource_dlg_iron_icon.png"},
};
/// The strip's label of each resource type.
constexpr const char* kStripLabels[StartTroopChooseResourcePanel::kKinds] = {
    "img_resource/img_back/img_gold/lbl_gold", "img_resource/img_back/img_food/lbl_food",
    "img_resource/img_back/img_wood/lbl_wood", "img_resource/img_back/img_rock/lbl_rock",
    "img_resource/img_back/img_iron/lbl_iron"};

// Narrows the city's amount to an int by saturating, so a huge stock becomes the largest int
// instead of an undefined conversion. A type outside the five gives 0, which leaves its row with
// nothing to choose.
int cityAmount(const MemCityResource& city, ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return saturatedInt(city.gold);
        case ResourceType::Food: return saturatedInt(city.food);
        case ResourceType::Wood: return saturatedInt(city.wood);
        case ResourceType::Stone: return saturatedInt(city.rock);
        case ResourceType::Iron: return saturatedInt(city.iron);
        default: return 0;
    }
}

}  // namespace

namespace marchUi {

std::int64_t nowSeconds() {
    return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

// Works from anchor points, since a position marks the anchor point and not an edge. An anchor at
// x 100, 80 wide with anchor point 0.5, ends at 140; with a gap of 5 and a moved widget 60 wide,
// also at 0.5, the new x is 140 + 5 + 30 = 175. Both positions are taken in the same coordinates,
// so the two widgets should share a parent.
void placeRightOf(const Widget* anchor, Widget* moved, float gap) {
    if (!anchor || !moved) return;
    const float right = anchor->position().x + anchor->contentSize().width * (1 - anchor->anchorPoint().x);
    moved->setPosition({right + gap + moved->contentSize().width * moved->anchorPoint().x, moved->position().y});
}

}  // namespace marchUi

// ---- Soldiers

void StartTroopChooseSoldierPanel::bind() {
    list_ = child<DynamicVListView>("list_soldiers");
}

// Needs bind to have run, because the list is resized along with the panel.
void StartTroopChooseSoldierPanel::setPanelSize(Size size) {
    setContentSize(size);
    list_->setContentSize(size);
}

void StartTroopChooseSoldierPanel::prepareShow(std::vector<MemSoldierOwned> soldiers, marchRules::Technics technics,
                                               StartTroopOrder order) {
    // Kinds with no soldiers left are dropped first, so the empty notice below also appears when
    // the city lists kinds but has none of them at home.
    std::erase_if(soldiers, [](const MemSoldierOwned& soldier) { return soldier.count <= 0; });
    soldiers_ = std::move(soldiers);
    technics_.insert(technics.begin(), technics.end());
    setText("list_soldiers_empty/lbl_empty",
            tr(order == StartTroopOrder::Scout ? "start_troop_choose_soldier_no_scout"
                                               : "start_troop_choose_soldier_no_soldier"));
    setShown("list_soldiers_empty", soldiers_.empty());
    // The callback reads soldiers_ through the panel whenever a row is filled, hence the check of
    // the index against the present size.
    list_->setRows<ChooseSoldierItem>(soldiers_.size(), [this](ChooseSoldierItem& row, int index) {
        if (index >= static_cast<int>(soldiers_.size())) return;
        const MemSoldierOwned& soldier = soldiers_[index];
        // The row starts from the count already held in choice_, so filling it again does not lose
        // what the player chose.
        row.prepareShow(soldier, getChoseSoldierCountBySid(soldier.sid),
                        [this](int sid, int count) { setSelect(sid, count); });
    });
}

void StartTroopChooseSoldierPanel::setSelect(int sid, int count) {
    setChosen(choice_, sid, count);
    if (changed_) changed_();
}

int StartTroopChooseSoldierPanel::getChoseSoldierCountBySid(int sid) const {
    return chosenOf(choice_, sid);
}

// ---- Resources

void ChooseResourceItem::bind() {
    choice_.bind(*this, kResourceChoice, [this](int chosen) {
        if (chose_) chose_(type_, chosen);
    });
}

void ChooseResourceItem::prepareShow(ResourceType type, const MemCityResource& city,
                                     std::function<void(ResourceType, int)> chose) {
    type_ = type;
    chose_ = std::move(chose);
    // The type is used as an index unchecked, so it must be one of the five kinds of the table.
    const ResourceRow& row = kResourceRows[static_cast<int>(type)];
    setText("img_seek_bar_back/lbl_soldier_name", tr(row.name));
    setImage("img_avatar", row.icon);
    choice_.reset(0, cityAmount(city, type), true);
    showMaximum();
}

void ChooseResourceItem::forceRefresh(int chosen, int maximum) {
    choice_.reset(chosen, maximum, false);
    showMaximum();
}

// The text goes in before the label is placed, because placeRightOf reads the label's width and a
// new number can change it.
void ChooseResourceItem::showMaximum() {
    setText("img_seek_bar_back/lbl_value_max", StringUtil::formatIntWithComma(choice_.maximum()));
    placeRightOf(find<Widget>("img_seek_bar_back/lvl_count_title"), find<Widget>("img_seek_bar_back/lbl_value_max"),
                 kLabelGap);
}

void StartTroopChooseResourcePanel::bind() {
    top_ = child("img_top");
    strip_ = child("img_resource");
    rowsBack_ = child("img_top/pnl_back");
    for (int type = 0; type < kKinds; ++type) {
        rows_[type] = require<ChooseResourceItem>();
        // Rows run downwards from gold: type 0 sits at y 638, type 1 at 478 and type 4 at -2.
        rows_[type]->setPosition({0, kRowTop - static_cast<float>(type) * kRowStep});
        rowsBack_->addChild(rows_[type]);
    }
    onTap("img_top/btn_show", [this] { toggle(); });
    onTap("img_top", [this] { toggle(); });
    onTap("img_resource", [this] { toggle(); });
}

// Puts the panel back to closed with nothing chosen. Stopping the slide also cancels the call at
// its end, so the flags that onShowEnd or onHideEnd would have set are set here by hand; a
// leftover animating_ would make toggle ignore every later tap.
void StartTroopChooseResourcePanel::prepareShow(const MemCityResource& city) {
    top_->stopAllActions();
    top_->setPosition(kResourceDown);
    rowsBack_->setVisible(false);
    shown_ = false;
    animating_ = false;
    cityFood_ = city.food;
    chosen_ = {};
    for (int type = 0; type < kKinds; ++type) {
        rows_[type]->prepareShow(static_cast<ResourceType>(type), city,
                                 [this](ResourceType kind, int amount) { setSelect(kind, amount); });
    }
    showStrip();
}

void StartTroopChooseResourcePanel::setSelect(ResourceType type, int amount) {
    const int index = static_cast<int>(type);
    // A type outside the five is dropped without a word to the listener. Negative amounts become
    // 0, but there is no upper bound here: the row's maximum is what limits the amount.
    if (index < 0 || index >= kKinds) return;
    chosen_[index] = std::max(0, amount);
    showStrip();
    if (changed_) changed_();
}

// Added up in 64 bits, because two full int amounts already exceed an int.
std::int64_t StartTroopChooseResourcePanel::getTakeResource() const {
    std::int64_t sum = 0;
    for (const int amount : chosen_) sum += amount;
    return sum;
}

std::map<int, int> StartTroopChooseResourcePanel::getMapChoosedResource() const {
    std::map<int, int> amounts;
    for (int type = 0; type < kKinds; ++type) amounts[type] = chosen_[type];
    return amounts;
}

// With 5000 food in the city and a march that eats 1200, 3800 is left to carry, so a chosen 4500
// drops to 3800 while a chosen 2000 stays. If the march eats more than the city has, both the
// amount and the row's maximum become 0. A lowered amount does not rise again when the need falls.
// The change listener is not called, so this can be used from within it without starting a loop.
void StartTroopChooseResourcePanel::setSoldierNeedFood(int marchFood) {
    const int spare = std::max(0, saturatedInt(static_cast<double>(cityFood_) - marchFood));
    int& food = chosen_[static_cast<int>(ResourceType::Food)];
    food = std::min(food, spare);
    rows_[static_cast<int>(ResourceType::Food)]->forceRefresh(food, spare);
    showStrip();
}

void StartTroopChooseResourcePanel::showStrip() {
    for (int type = 0; type < kKinds; ++type)
        setText(kStripLabels[type], StringUtil::intToFormatString(chosen_[type], 1));
}

void StartTroopChooseResourcePanel::toggle() {
    // shown_ changes when the slide has ended, so a second tap during it would start the same
    // direction again; animating_ keeps it out.
    if (animating_) return;
    animating_ = true;
    top_->stopAllActions();
    strip_->stopAllActions();
    if (!shown_) {
        top_->runAction(
            sequence(easeExponentialOut(moveTo(kSlideSeconds, kResourceUp)), call([this] { onShowEnd(); })));
        strip_->runAction(fadeOut(kSlideSeconds));
        // The rows become visible at the start of the way up and are hidden at the end of the way
        // down, so they can be seen during both slides.
        rowsBack_->setVisible(true);
        // The strip is still there while it fades, so its touch goes off at once; onHideEnd turns
        // it on again.
        strip_->setTouchEnabled(false);
        return;
    }
    top_->runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, kResourceDown)), call([this] { onHideEnd(); })));
    // onShowEnd hid the strip, so it has to be visible again before the fade can be seen.
    strip_->setVisible(true);
    strip_->runAction(fadeIn(kSlideSeconds));
}

void StartTroopChooseResourcePanel::onShowEnd() {
    shown_ = true;
    animating_ = false;
    if (auto* button = find<Button>("img_top/btn_show"))
        button->loadTextureNormal("KarthaneUI/troop_ui/troop_ui_resource_btn_down.png");
    strip_->setVisible(false);
}

void StartTroopChooseResourcePanel::onHideEnd() {
    shown_ = false;
    animating_ = false;
    if (auto* button = find<Button>("img_top/btn_show"))
        button->loadTextureNormal("KarthaneUI/troop_ui/troop_ui_resource_btn_up.png");
    rowsBack_->setVisible(false);
    strip_->setTouchEnabled(true);
}

// ---- Heroes

void ChooseHeroItem::bind() {
    face_ = require<HeroFace>();
    Widget* place = child("img_back/pnl_avatar");
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    setTouchEnabled(true);
    setTapListener([this] {
        // hid_ is read at the moment of the tap, so a row that prepareShow has reused reports the
        // hero it shows now.
        if (chose_) chose_(hid_);
    });
    setShown("img_selected", false);
}

void ChooseHeroItem::prepareShow(const MemHero& hero, std::function<void(std::int64_t hid)> chose) {
    hid_ = hero.hid;
    chose_ = std::move(chose);
    showHeroAttributes(
        *this, hero,
        {"img_back/img_attr_back/img_affair/lbl_affair", "img_back/img_attr_back/img_bravery/lbl_bravery",
         "img_back/img_attr_back/img_wisdom/lbl_wisdom", "img_back/img_attr_back/img_leadership/lbl_leadership"});
    setText("lbl_hero_name", hero.name);
    setText("img_back/img_level_back/lbl_level", fmt::format("Lv.{}", hero.level));
    face_->refresh(hero.face, hero.star);
}

void ChooseHeroItem::setSelect(std::int64_t hid) {
    // 0 stands for no hero and marks no row, not even one whose own hid_ is still 0.
    setShown("img_selected", hid != 0 && hid == hid_);
}

void StartTroopChooseHeroPanel::bind() {
    back_ = child("img_back");
    avatar_ = child("pnl_avatar");
    list_ = child("img_back/list_back");
    face_ = require<HeroFace>();
    face_->setFaceSize(avatar_->contentSize());
    avatar_->addChild(face_);
    avatar_->setPosition(kAvatarClosed);
    avatar_->setTouchEnabled(true);
    avatar_->setTapListener([this] { toggle(); });
    onTap("pnl_avatar/btn_change", [this] { toggle(); });
    onTap("img_back/pnl_mask", [this] { close(); });
    back_->setEnabled(false);
    back_->setOpacity(0);
}

// Lists the heroes whose state is 0 and fits the rows to them. order_ and panel_ are stored first,
// because the setSelect at the end uses both, and it also calls the change listener before this
// method returns.
void StartTroopChooseHeroPanel::prepareShow(const std::vector<MemHero>& heroes, StartTroopOrder order,
                                            StartTroopChoosedHeroPanel* panel) {
    order_ = order;
    panel_ = panel;
    heroes_.clear();
    for (const MemHero& hero : heroes) {
        if (hero.state != 0) continue;
        // Inserting before the first hero of a lower level keeps the list sorted from high to low,
        // and equal levels keep their incoming order. Levels 5, 9, 7 become 5, then 9 5, then 9 7
        // 5.
        const auto lower =
            std::ranges::find_if(heroes_, [&](const MemHero& listed) { return listed.level < hero.level; });
        heroes_.insert(lower, hero);
    }
    setShown("img_back/lbl_empty", heroes_.empty());
    // Existing rows are reused, and just the difference is created or removed. When a row can't be
    // created the loop stops with fewer rows than heroes, which is why the filling loop below
    // counts by rows_.
    for (std::size_t index = rows_.size(); index < heroes_.size(); ++index) {
        auto* row = engine::create<ChooseHeroItem>();
        if (!row) break;
        rows_.push_back(row);
        list_->addChild(row);
    }
    while (rows_.size() > heroes_.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        rows_[index]->prepareShow(heroes_[index], [this](std::int64_t hid) {
            setSelect(hid);
            close();
        });
        // Rows take no taps until toggle opens the list.
        rows_[index]->setTouchEnabled(false);
    }
    if (auto* list = dynamic_cast<ListView*>(list_)) list->refreshView();
    // An order that needs a hero starts with the first one, who has the highest level; other
    // orders start with none.
    setSelect(mustChooseHero() && !heroes_.empty() ? heroes_.front().hid : 0);
}

// The pointer leads into heroes_, so it holds until prepareShow fills that list again. An id that
// isn't listed gives null, just like 0.
const MemHero* StartTroopChooseHeroPanel::getSelectHero() const {
    if (selected_ == 0) return nullptr;
    const auto found = std::ranges::find(heroes_, selected_, &MemHero::hid);
    return found == heroes_.end() ? nullptr : &*found;
}

void StartTroopChooseHeroPanel::setSelect(std::int64_t hid) {
    selected_ = hid;
    showSelection();
    if (panel_) panel_->refresh(getSelectHero(), marchRules::needsHero(order_));
    if (changed_) changed_();
}

void StartTroopChooseHeroPanel::showSelection() {
    const MemHero* hero = getSelectHero();
    if (hero) {
        face_->refresh(hero->face, hero->star);
        setText("img_back/img_choosed/lbl_name", hero->name);
    } else {
        face_->refresh(0, -1);
        setText("img_back/img_choosed/lbl_name",
                tr(mustChooseHero() ? "start_troop_choose_hero_not_choose" : "start_troop_choose_hero_cancel_choose"));
    }
    setShown("img_back/img_choosed/img_selected", hero != nullptr);
    for (ChooseHeroItem* row : rows_) row->setSelect(selected_);
}

void StartTroopChooseHeroPanel::toggle() {
    // back_ is enabled from the start of opening to the end of closing, while shown_ is true from
    // the end of opening to the start of closing. Enabled but not shown therefore means that a
    // fade is running, and the tap is ignored.
    if (back_->isEnabled() && !shown_) return;
    if (shown_) {
        close();
        // When the hero is optional, a tap on the avatar of the open list also clears the choice.
        // Leaving by the mask goes straight to close and keeps it.
        if (!mustChooseHero()) setSelect(0);
        return;
    }
    back_->setEnabled(true);
    // Enabling shows every descendant, so the marks are set again.
    setShown("img_back/lbl_empty", heroes_.empty());
    showSelection();
    back_->stopAllActions();
    back_->runAction(sequence(easeExponentialOut(fadeIn(kHeroSeconds)), call([this] { onShowEnd(); })));
    avatar_->runAction(easeExponentialOut(moveTo(kHeroSeconds, kAvatarOpen)));
    avatar_->setTouchEnabled(false);
    setShown("pnl_avatar/btn_change", false);
    for (ChooseHeroItem* row : rows_) row->setTouchEnabled(true);
    // While the list is open for an optional hero, the avatar shows the cancel state, though
    // selected_ is unchanged. The showSelection in close brings the chosen hero's face back.
    if (!mustChooseHero()) {
        face_->refresh(0, -1);
        setText("img_back/img_choosed/lbl_name", tr("start_troop_choose_hero_cancel_choose"));
        setShown("img_back/img_choosed/img_selected", false);
    }
}

void StartTroopChooseHeroPanel::close() {
    // Does nothing until the list is fully open. shown_ is cleared before the fade begins, so a
    // second call can't start it over.
    if (!shown_) return;
    shown_ = false;
    back_->stopAllActions();
    back_->runAction(sequence(easeExponentialOut(fadeOut(kHeroSeconds)), call([this] { onHideEnd(); })));
    avatar_->runAction(easeExponentialOut(moveTo(kHeroSeconds, kAvatarClosed)));
    avatar_->setTouchEnabled(false);
    for (ChooseHeroItem* row : rows_) row->setTouchEnabled(false);
    showSelection();
}

void StartTroopChooseHeroPanel::onShowEnd() {
    shown_ = true;
    avatar_->setTouchEnabled(true);
}

void StartTroopChooseHeroPanel::onHideEnd() {
    // Disabling back_ comes last, as it is what lets toggle open the list again.
    back_->setEnabled(false);
    avatar_->setTouchEnabled(true);
    setShown("pnl_avatar/btn_change", true);
}
