/*
 * Runs the choice of how many units to train or build, shows the costs against what the city
 * holds, and sends either a queued order or an immediate one for gold. Every change of the count
 * passes through setCount, which refreshes the need lines; these keep their own shortages, and the
 * gold price is summed from them. A timer repeats the refresh so that changed stocks show up while
 * the dialog is open. The barracks' form adds the people line, and a dear immediate order passes
 * through a warning first.
 */
#include "features/troops/DraftArmyDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/City.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "features/troops/AddDraftPopulationDialog.h"
#include "features/troops/ArmyItem.h"
#include "features/troops/DraftRules.h"
#include "protocol/Army.h"
#include "protocol/Wall.h"
#include "routes/CityAdmin.h"
#include "routes/Shop.h"
#include "ui/DraftingWindow.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Army = VTProtocol::Army;
namespace Wall = VTProtocol::Wall;

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kIconWidth = 47;
// Nine digits at most make 999999999, which still fits a 32-bit int.
constexpr int kMaxDigits = 9;
constexpr float kPulseSeconds = 0.5f;
constexpr std::size_t kNeedsInRow = 3;
constexpr float kNeedRowHeight = 48;
constexpr float kPulseScale = 0.8f;
/// From this price on the player is asked first.
constexpr int kWarnedPrice = 1000;
constexpr auto kShortTemplate = "<font color='#ff0000'>{}</font>";
/// The people line reads from left to right: its title, the icon, the figures and the way to more people.
constexpr float kIdleIconGap = 30;
constexpr float kIdleFiguresGap = 30;
constexpr float kAddIdleGap = 40;
constexpr float kAddIdleTouchShift = 15;

// The position marks the anchor point, not the edge: at x 100 with anchor 0.5 and width 40 the
// left edge is 80.
float leftOf(const Widget& widget) {
    return widget.position().x - widget.anchorPoint().x * widget.size().width;
}

/// How far a widget reaches: a label as far as its letters.
float drawnWidth(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->textSize().width;
    return widget.size().width;
}

void placeLeftAt(Widget& widget, float left) {
    widget.setPositionX(left + widget.anchorPoint().x * widget.size().width);
}

/// Puts `widget` `gap` after the end of `before`.
void placeAfter(const Widget& before, Widget& widget, float gap) {
    placeLeftAt(widget, leftOf(before) + drawnWidth(before) + gap);
}
/// The need lines in the order in which they are made and laid out.
constexpr NeedKind kNeedOrder[] = {NeedKind::Gold,  NeedKind::Food, NeedKind::Wood,
                                   NeedKind::Stone, NeedKind::Iron, NeedKind::WallSpace};

std::string amount(int value) {
    return StringUtil::intToFormatString(value, 1);
}

// A result of 0 means that the kind gets no line. People are counted here just as wall space; for
// soldiers they have a line of their own in the barracks' form.
int unitNeedOf(const MemBarrackArmy& army, NeedKind kind, bool wall) {
    switch (kind) {
        case NeedKind::Gold: return army.goldNeed;
        case NeedKind::Food: return army.foodNeed;
        case NeedKind::Wood: return army.woodNeed;
        case NeedKind::Stone: return army.rockNeed;
        case NeedKind::Iron: return army.ironNeed;
        case NeedKind::WallSpace: return wall ? army.peopleNeed : 0;
        default: return 0;
    }
}

int freeWallRoom() {
    const DraftingWindow* wall = draftingWindow(true);
    // Without an open wall window there is no room to count, which also brings the largest count
    // for a defence that needs space down to 0.
    return wall ? wall->freeRoom() : 0;
}

}  // namespace

// ---- A need line

EditText* addCountInput(Widget& place, std::function<void(const std::string& text)> onChanged) {
    auto* input = GameWidget::require<EditText>();
    input->setParentRect(&place);
    input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kMaxDigits,
                   EditTextFilterType::Digits, EditTextIMEOption::Done);
    place.addChild(input);
    // The handler reads the text from the input itself, as the event carries only its type. It is
    // stored with the input, so whatever the callback captures must live as long as the input
    // does.
    input->addTextChangedEvent(
        [input, onChanged = std::move(onChanged)](EditTextEventType) { onChanged(input->getStringValue()); });
    return input;
}

void pulse(Widget& button) {
    // One beat lasts a second: half to shrink to 0.8, half to grow back. It repeats without end,
    // so it is started once, when a widget is bound.
    button.runAction(repeatForever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
}

int heldOf(NeedKind kind) {
    const MemCityResource& city = cityStore().cityResource;
    switch (kind) {
        case NeedKind::Gold: return static_cast<int>(city.gold);
        case NeedKind::Food: return static_cast<int>(city.food);
        case NeedKind::Wood: return static_cast<int>(city.wood);
        case NeedKind::Stone: return static_cast<int>(city.rock);
        case NeedKind::Iron: return static_cast<int>(city.iron);
        // A negative number of idle people counts as none, so callers can subtract it without a
        // check.
        case NeedKind::FreePeople: return std::max(0, draftRules::idlePeople(city));
        case NeedKind::WallSpace: return freeWallRoom();
        default: return 0;
    }
}

void ArmyDraftNeedItem::bind() {
    pulse(*child("pnl_res/img_add"));
    onTap("pnl_res", [this] {
        // The cast relies on ResourceType numbering these kinds as NeedKind does. Kinds outside
        // the range open nothing.
        if (kind_ >= NeedKind::Food && kind_ <= NeedKind::Iron)
            routes::showCityResource(static_cast<ResourceType>(static_cast<int>(kind_)));
    });
    listen<LogicTriggerEvent::NeedsChanged>([this] {
        // Repeats the last needed amount against the new stock. Kinds after Iron are left to the
        // refresh by the owner of the line.
        if (kind_ <= NeedKind::Iron) refresh(needed_, heldOf(kind_));
    });
}

void ArmyDraftNeedItem::prepareShow(bool compare, NeedKind kind, int held, int unitNeed) {
    compare_ = compare;
    kind_ = kind;
    unitNeed_ = unitNeed;
    // Wall space is not a resource to be fetched, so its line gets no usable button for more.
    setUsable("pnl_res", kind != NeedKind::WallSpace);
    setImage("img_icon", ResourceUtil::getResourceNeedIcon(kind));
    // Icons of any size are brought to the same width: one 94 wide is scaled by 0.5. An icon
    // without width is left alone, as it would divide by zero.
    if (Widget* icon = find<Widget>("img_icon"); icon && icon->contentSize().width > 0)
        icon->setScale(kIconWidth / icon->contentSize().width);
    refresh(0, held);
}

void ArmyDraftNeedItem::refresh(int needed, int held) {
    needed_ = needed;
    held_ = held;
    // The stock must also cover a single unit, so a line can be invalid at a count of 0: needed 0,
    // held 5 and a unit need of 10 is invalid with a shortage of 0. With needed 50 and held 30 the
    // shortage is 20. Lines that don't compare are always valid.
    valid_ = !compare_ || (held >= needed && held >= unitNeed_);
    shortage_ = valid_ ? 0 : std::max(0, needed - held);
    setShown("pnl_res", !valid_);
    std::string text = amount(needed);
    if (compare_) text += " / " + (valid_ ? amount(held) : fmt::format(fmt::runtime(kShortTemplate), amount(held)));
    setText("lbl_count", text);
}

// ---- The dialog

DraftArmyDialog::DraftArmyDialog(std::string layoutFile)
    : BaseDialog(DialogType::DraftArmyDialog, std::move(layoutFile), DialogMotion::slide()) {}

void DraftArmyDialog::bind() {
    back_ = child("img_back");
    input_ = addCountInput(*child("img_back/img_count_ipt_back/pnl_count_pos"),
                           [this](const std::string& text) { setCount(draftRules::typedCount(text, maximum_), true); });
    slider_ = child<Slider>("img_back/img_bar_back/bar_count");
    // The slider is already where the player put it; setting it again from the rounded count could
    // make it jump.
    slider_->setChangeListener([this](int percent) { setCount(draftRules::countAtPercent(maximum_, percent), false); });
    onTap("img_back/btn_add", [this] {
        // The step gives a count and a percent that belong together, so the slider takes its
        // percent from the step instead of having setCount derive one from the count.
        const draftRules::Step step = draftRules::stepUp(slider_->percent(), maximum_);
        setCount(step.count, false);
        slider_->setPercent(static_cast<float>(step.percent));
    });
    onTap("img_back/btn_reduce", [this] {
        const draftRules::Step step = draftRules::stepDown(slider_->percent(), maximum_);
        setCount(step.count, false);
        slider_->setPercent(static_cast<float>(step.percent));
    });
    closeOn("img_back/img_close_back/btn_close");
    onTap("img_back/btn_build", [this] { train(); });
    onTap("img_back/btn_build_now", [this] { trainNow(); });
    // Stocks, idle people and wall room can change while the dialog is open, and with them the
    // price and the train button.
    schedule("costs", kRefreshSeconds, [this] { updateNeedItems(); });
}

void DraftArmyDialog::prepareShow(int buildingId, const MemBarrackArmy& army, int limit, bool wall) {
    buildingId_ = buildingId;
    army_ = army;
    wall_ = wall;
    maximum_ = std::max(0, limit);
    // Defences are also bounded by the room left on the wall: 100 free with 3 needed each allows
    // 33. The check for a positive need keeps the division from failing.
    if (wall && army.peopleNeed > 0) maximum_ = std::min(maximum_, freeWallRoom() / army.peopleNeed);
    setText("img_back/lbl_name", " " + armyName(army, wall));

    // The lines of the kind shown before must go first; otherwise they would stay on screen and
    // add their shortages to the price.
    for (auto& [kind, line] : needs_) line->removeFromParent();
    needs_.clear();
    for (const NeedKind kind : kNeedOrder) {
        const int unit = unitNeedOf(army, kind, wall);
        // A kind that costs nothing gets no line and so takes no part in the layout, the price or
        // the train button.
        if (unit <= 0) continue;
        auto* line = engine::create<ArmyDraftNeedItem>();
        if (!line) continue;
        line->prepareShow(true, kind, heldOf(kind), unit);
        child("img_back/img_need_back")->addChild(line);
        needs_[kind] = line;
    }
    layoutNeedItems();

    const PlayerStore& data = playerStore();
    // Starts from the count kept in the player store, separately for soldiers and defences. The
    // clamp in setCount below still applies to it.
    count_ = draftRules::openingCount(maximum_, wall ? data.draftDefence : data.draftSoldier, wall);
    setText("img_back/lbl_max", std::to_string(maximum_));
    setShown("img_back/img_avatar", !wall);
    if (!wall) setImage("img_back/img_avatar", ResourceUtil::getSoldierIconBig(army.sid));
    const auto key = [wall](const char* barracks, const char* atWall) { return tr(wall ? atWall : barracks); };
    setText("img_back/lbl_info", key("barrack_draft_cost_resource_info", "wall_draft_cost_resource_info"));
    setText("img_back/lbl_title", key("barrack_draft_btn_train", "wall_draft_btn_build"));
    setText("img_back/btn_build_now/lbl_build_now_title",
            key("barrack_draft_btn_train_now", "wall_draft_btn_build_now"));
    setText("img_back/btn_build/lbl_build_title", key("barrack_draft_btn_train", "wall_draft_btn_build"));
    // Comes last because it refreshes the lines, the time and the price, for which the maximum and
    // the need lines must be in place.
    setCount(count_, true);
}

void DraftArmyDialog::layoutNeedItems() {
    // The lines share the place evenly, cheapest kind first, up to three in a row: in our layout the place is the
    // whole row, not one line's cell.
    const Widget* place = child("img_back/img_need_back/pnl_need_pos");
    // With no lines there would be 0 columns, and the divisions below would fail.
    if (needs_.empty()) return;
    const auto columns = static_cast<int>(std::min<std::size_t>(needs_.size(), kNeedsInRow));
    const float slot = place->contentSize().width / static_cast<float>(columns);
    int index = 0;
    for (auto& [kind, line] : needs_) {
        const float x = place->position().x + static_cast<float>(index % columns) * slot;
        const float y = place->position().y - static_cast<float>(index / columns) * kNeedRowHeight;
        line->setPosition({x + (slot - line->contentSize().width) / 2, y});
        ++index;
    }
}

void DraftArmyDialog::setCount(int count, bool moveSlider) {
    // As long as anything can be trained the count is at least 1, so an emptied field goes back to
    // 1. It is 0 only when the maximum is 0, and the order methods refuse that.
    count_ = maximum_ > 0 ? std::clamp(count, 1, maximum_) : 0;
    if (moveSlider) slider_->setPercent(draftRules::percentOf(count_, maximum_));
    input_->setText(std::to_string(count_));
    afterCountChanged();
    setText("img_back/btn_build/lbl_build_time", TimeUtil::getDurationStringSeconds(shownSeconds()));
    updateNeedItems();
}

// Cut to whole seconds after multiplying: 3 units at 2.5 seconds give 7. The gold price uses this
// figure, while the label on the train button uses shownSeconds().
int DraftArmyDialog::seconds() const {
    return static_cast<int>(static_cast<float>(count_) * army_.draftTime);
}

// The people still lacking for the chosen count: 10 soldiers at 2 people each with 15 idle lack 5.
// With enough idle people it is 0, never negative.
int DraftArmyDialogWithAdd::missingPeople() const {
    const int idle = std::max(0, heldOf(NeedKind::FreePeople));
    return std::max(0, count() * army().peopleNeed - idle);
}

// Tells whether an immediate order must also buy goods or people, which decides the kind of
// request in draftNow. It reads the shortages from the last refresh of the lines.
bool DraftArmyDialog::isLackRes() const {
    int value = 0;
    for (const auto& [kind, line] : needs_) value += draftRules::shortageValue(kind, line->shortage());
    return value > 0 || missingPeople() > 0;
}

// The price has two parts: the training time bought off, and the missing goods and people. The
// shortages come from the lines, so they must have been refreshed for the current count before
// this is called.
int DraftArmyDialog::nowGold() const {
    int value = 0;
    for (const auto& [kind, line] : needs_) value += draftRules::shortageValue(kind, line->shortage());
    return draftRules::goldForTrainingTime(seconds()) + draftRules::goldForShortage(value, missingPeople());
}

void DraftArmyDialog::updateNeedItems() {
    bool held = true;
    for (auto& [kind, line] : needs_) {
        // Each line must be refreshed before isValid() is read and before the price at the end, as
        // both rest on what the refresh stores.
        line->refresh(count_ * line->unitNeed(), heldOf(kind));
        held = held && line->isValid();
    }
    const bool countable = maximum_ > 0;
    input_->setEditEnable(countable);
    setUsable("img_back/btn_add", countable);
    setUsable("img_back/btn_reduce", countable);
    if (!countable) input_->setText("0");
    // refreshPeople stands first on purpose: behind a false `held` the && would skip it and leave
    // the people line out of date.
    held = refreshPeople() && held;
    // A queued order needs everything in stock. The button for the immediate order is not locked
    // here, since gold can cover what is short.
    setUsable("img_back/btn_build", held);
    setText("img_back/btn_build_now/lbl_cost", StringUtil::formatIntWithComma(nowGold()));
}

void DraftArmyDialog::train() {
    DraftingWindow* window = draftingWindow(wall_);
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    // The window or the building may be gone by the time of the tap; then nothing is sent and the
    // dialog stays open.
    if (!window || !building || count_ <= 0) return;
    const int cityId = cityStore().getCurrentCityId();
    if (wall_) {
        window->order(Wall::StartReinforceQueueRequest{.cityId = cityId, .did = army_.sid, .defenceCount = count_});
    } else {
        window->order(Army::StartDraftQueueRequest{
            .cityId = cityId, .x = building->x, .y = building->y, .sid = army_.sid, .soldierCount = count_});
    }
    hideDialog();
}

void DraftArmyDialog::trainNow() {
    if (count_ <= 0) return;
    // A price of 1000 already asks, 999 does not. Once the player has chosen not to be warned, the
    // order goes straight on.
    if (nowGold() >= kWarnedPrice && !Settings::kNeverShowDraftWarning.get()) {
        openDialog<BarrackDraftGoldWarningDialog>(*this, nowGold(), [this] { draftNow(); });
        return;
    }
    draftNow();
}

void DraftArmyDialog::draftNow() {
    // Worked out again instead of taken from the warning, because the timer keeps refreshing while
    // the question is open and the stocks may have changed.
    const int price = nowGold();
    if (playerStore().user.money < price) return routes::showNotEnoughGold();
    DraftingWindow* window = draftingWindow(wall_);
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!window || !building) return;
    const int cityId = cityStore().getCurrentCityId();
    // Four requests are possible: wall or barracks, each with or without missing goods. Those that
    // buy what is missing also carry the price; the plain ones send no price.
    const bool buying = isLackRes();
    if (wall_ && buying) {
        window->spend(Wall::reinforceQueueImmediatelyByGoldWhenLackResRequest{
            .cityId = cityId, .did = army_.sid, .defenceCount = count_, .moneyCost = price});
    } else if (wall_) {
        window->spend(
            Wall::ReinforceQueueImmediatelyRequest{.cityId = cityId, .did = army_.sid, .defenceCount = count_});
    } else if (buying) {
        window->spend(Army::DraftQueueImmediatelyByGoldWhenLackResRequest{.cityId = cityId,
                                                                          .x = building->x,
                                                                          .y = building->y,
                                                                          .sid = army_.sid,
                                                                          .soldierCount = count_,
                                                                          .moneyCost = price});
    } else {
        window->spend(Army::DraftQueueImmediatelyRequest{
            .cityId = cityId, .x = building->x, .y = building->y, .sid = army_.sid, .soldierCount = count_});
    }
    hideDialog();
}

// ---- The barracks' form, with the people line

void DraftArmyDialogWithAdd::bind() {
    // The common controls are bound first; the lines below add what only the barracks' form has.
    DraftArmyDialog::bind();
    idle_ = child<Label>("img_back/img_need_back/lbl_idle");
    Widget* icon = child("img_back/img_need_back/img_idle_icon");
    // Each place is measured from the one before, so the icon must be set before the figures. The
    // title counts by the width of its letters, which lets a longer translation push the rest to
    // the right.
    placeAfter(*child("img_back/img_need_back/lbl_idle_title"), *icon, kIdleIconGap);
    placeAfter(*icon, *idle_, kIdleFiguresGap);
    pulse(*child("img_back/img_need_back/btn_add_idle"));
    const auto addPeople = [] { openDialog<AddDraftPopulationDialog>(); };
    onTap("img_back/img_need_back/btn_add_idle", addPeople);
    onTap("img_back/img_need_back/pnl_add_idle", addPeople);
}

// Writes the people needed and idle, with the idle figure in red when short, and returns whether
// they suffice. updateNeedItems combines that result with the goods to decide on the train button.
bool DraftArmyDialogWithAdd::refreshPeople() {
    const int needed = count() * army().peopleNeed;
    const int idle = heldOf(NeedKind::FreePeople);
    const bool short_ = idle < needed;
    const std::string neededText = std::to_string(needed);
    const std::string idleText = std::to_string(idle);
    idle_->setText(short_ ? fmt::format("{} / ", neededText) + fmt::format(fmt::runtime(kShortTemplate), idleText)
                          : fmt::format("{} / {}", neededText, idleText));
    setUsable("img_back/img_need_back/btn_add_idle", short_);
    Widget* add = child("img_back/img_need_back/btn_add_idle");
    // The figures change in length with the count, so the button and its touch area are moved
    // after them at every refresh, once the text is set.
    placeAfter(*idle_, *add, kAddIdleGap);
    child("img_back/img_need_back/pnl_add_idle")->setPositionX(add->position().x + kAddIdleTouchShift);
    return !short_;
}

// ---- The question before a dear order

void BarrackDraftGoldWarningDialog::bind() {
    // The base binds the common parts of the warning; this form adds the box that turns the
    // question off.
    CommonWarningDialog::bind();
    neverShow_ = child<CheckBox>("img_back/chk_never_show");
}

void BarrackDraftGoldWarningDialog::prepareShow(const Node& owner, int gold, std::function<void()> onConfirm) {
    // The price is text of its own, separate from the content that the base class fills in.
    setText("img_back/lbl_money", StringUtil::formatIntWithComma(gold));
    CommonWarningDialog::prepareShow(owner, {.title = tr("union_ui_shop_clear_book_worning_title"),
                                             .content = tr("barrack_ui_draft_gold_warning"),
                                             .plainText = true,
                                             .plainQuestion = true,
                                             .onConfirm = std::move(onConfirm)});
}

void BarrackDraftGoldWarningDialog::onHideDidEnd() {
    CommonWarningDialog::onHideDidEnd();
    // The box is read as the dialog ends and not in the confirm callback, so the choice does not
    // depend on the answer given. The setting is only ever switched on here; an empty box leaves
    // it as it was.
    if (neverShow_->isSelected()) Settings::kNeverShowDraftWarning.set(true);
}
