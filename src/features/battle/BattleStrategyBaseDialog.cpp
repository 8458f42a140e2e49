/*
 * Runs the part of a battle screen that the replay and the live battle share: it builds the field,
 * the soldier and defence lists and the health bars, then turns the field's events into changes on
 * them. Binding comes first, since the other methods use the widgets it finds. A header then gives
 * names, faces and starting totals, the count gives the current health, and refreshing draws both.
 * From there each hit on the field lowers a side's health or a defence's count and redraws the
 * bars. The soldier and defence lists pair data with rows by index, so the rows are brought to the
 * data's length before they are filled.
 */
#include "features/battle/BattleStrategyBaseDialog.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/stores/KindStore.h"
#include "engine/actions/Actions.h"
#include "engine/base/Memory.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/AtlasTextNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/battle/BattleRules.h"
#include "features/battle/BattleStrategyDefenceItem.h"
#include "features/battle/BattleStrategyHeroClippingFace.h"
#include "features/battle/Sideways.h"
#include "features/battle/log/BattleStrategyLogDialog.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

// Loaded by each screen as it binds and dropped together with the packed sheet when the last
// screen goes.
constexpr std::string_view kSheets[] = {"Images/battlereplay_ground.plist",
                                        "Images/battlereplay_soldier_animation.plist"};
/// The sheet that the content tool packs from the battle screens' own small pictures: the rows' icons, the defences'
/// pictures and the effects' clips.
constexpr std::string_view kPackedSheet = "atlas/battle-0.plist";
/// The field's pictures that are not in its sheets: its ground and the round's digits.
constexpr std::string_view kPictures[] = {"Images/battlereplay_wild_ground.jpg",
                                          "Images/battlereplay_ui_round_digits.png"};
constexpr std::string_view kMusic = "music/battle_bgm.ogg";
// Both paths are appended to a player panel's name, and the glow is a child of the bar, so its
// position is measured within the bar.
constexpr std::string_view kBar = "/imageview_username_bg/imageview_bar";
constexpr std::string_view kGlow = "/imageview_username_bg/imageview_bar/imageview_glow";
// The number under which the wall stands in the defence list. A hit on it also lowers the
// defenders' health, unlike one on the numbers 1 to 5.
constexpr int kWallNumber = 0;
/// When the wall falls, every defence behind it goes, in this order.
constexpr int kDefencesBehindTheWall[] = {1, 5, 2, 4, 3};

/// A defence's loss, floating from its row.
constexpr std::string_view kDamageDigits = "Images/battlereplay_ui_damage_digits.png";
constexpr Size kDamageDigitCell{23, 32};
constexpr float kLossFromRow = 20, kLossDrift = -35, kLossStartScale = 1.4f;
// Two sequences run side by side on the floating digits and must last equally long: 0.2 + 0.2 +
// 0.3 = 0.7 s for fading and scaling, 0.3 + 0.4 = 0.7 s for moving and waiting. The second ends by
// removing the node, so a shorter pause would cut the fade-out off.
constexpr float kLossFadeIn = 0.2f, kLossScale = 0.2f, kLossFadeOut = 0.3f, kLossMove = 0.3f, kLossPause = 0.4f;
constexpr int kLossZ = 50;
/// The field's borders within its panel: the soldier lists' width on each side, room for the banner at the top.
constexpr float kFieldTopRoom = 120, kFieldBottom = 20;

/// How many battle screens stand. The battle's art is kept while any does.
struct BattleScreensShown {
    // Kept as a service of the Director, so that all battle screens share one count. With one
    // screen opened over another it goes 1, 2, 1, 0, and the art is released at 0.
    int count = 0;
};

/// Lets the caches go of the battle's sheets and pictures: what still draws them keeps them until it goes, and the next
/// battle, or another screen that asks for one of its packed pictures, loads them again.
void releaseBattleArt() {
    auto& frames = Director::get().spriteFrames();
    auto& textures = Director::get().textures();
    for (std::string_view sheet : {kSheets[0], kSheets[1], kPackedSheet}) {
        frames.unloadSheet(sheet);
        // A sheet's texture lies beside it under the same name, so
        // "Images/battlereplay_ground.plist" gives "Images/battlereplay_ground.png". Unloading the
        // frames alone would leave that texture in its cache.
        textures.remove(std::filesystem::path(sheet).replace_extension(".png").string());
    }
    for (std::string_view picture : kPictures) textures.remove(picture);
    // Comes last, once the caches have let go, so that the memory they freed can be returned too.
    returnFreeMemory();
}

}  // namespace

const char* BattleStrategyBaseDialog::soldierPanel(bool attack) {
    return attack ? "panel_attack_soldiers" : "panel_defend_soldiers";
}

BattleStrategyBaseDialog::BattleStrategyBaseDialog(DialogKind type)
    : BaseDialog(type, "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog.json") {}

BattleStrategyBaseDialog::~BattleStrategyBaseDialog() {
    // A dialog that was not bound has not been counted and must not lower the count. At shutdown
    // the Director may already be gone, and its caches with it.
    if (!holdsArt_ || !Director::exists()) return;
    if (--Director::get().service<BattleScreensShown>().count == 0) releaseBattleArt();
}

void BattleStrategyBaseDialog::bind() {
    // Counted once per dialog, even if binding runs again, because the destructor takes off
    // exactly one.
    if (!holdsArt_) ++Director::get().service<BattleScreensShown>().count;
    holdsArt_ = true;
    for (std::string_view sheet : kSheets) Director::get().spriteFrames().loadSheet(sheet);
    auto* panel = child<Widget>("panel_battlefield");
    const Size size = panel->size();
    field_ = require<BattleStrategyField>();
    // The field's left and right borders, then its top and bottom ones. In a panel 1000 wide and
    // 600 high it reaches from 262 to 738 across and from 20 to 480 upwards.
    field_->configure(size, kListWidth, size.width - kListWidth, size.height - kFieldTopRoom, kFieldBottom);
    panel->addChild(field_);
    defenceView_ = child<ListView>("panel_defences/list_defences");
    attackView_ = child<ListView>("panel_attack_soldiers/panel_soldiers");
    resistView_ = child<ListView>("panel_defend_soldiers/panel_soldiers");
    for (const bool attack : {true, false}) {
        ListView* view = soldierView(attack);
        const std::string panel(soldierPanel(attack));
        // The lambdas hold the list itself, not the loop's variable, so each button keeps
        // scrolling its own side's list.
        onTap(panel + "/btn_scroll_up", [view] { view->jumpToTop(); });
        onTap(panel + "/btn_scroll_down", [view] { view->jumpToBottom(); });
    }
    attackBar_ = bindHealthBar("panel_attack_info", false);
    resistBar_ = bindHealthBar("panel_defend_info", true);
    attackFace_ = addFace("panel_attack_info/panel_hero_icon");
    resistFace_ = addFace("panel_defend_info/panel_hero_icon");
    closeOn("btn_quit");
    setText("text_round_count", tr("ui_battlereplay_main_round_count", 0));
    // The listeners call virtual hooks through this dialog, so a derived screen reacts by
    // overriding them and need not register with the field itself.
    field_->addRoundStartListener([this](int round) { onReplayRoundStart(round); });
    field_->addRoundEndListener([this](int round) { onReplayRoundEnd(round); });
    field_->addStepStartListener([this](int round, int step) {
        // An open log moves to the step before the hook runs, so a derived screen's handler finds
        // it already there.
        if (BattleStrategyLogDialog* log = log_.get()) log->setCurrentRoundStep(round, step);
        onReplayStepStart(round, step);
    });
    field_->addUnitHitListener([this](BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value,
                                      int before, int lost) { onUnitHit(side, kind, id, value, before, lost); });
    turnBattleScreenSideways(*this);
}

// Finds a player's bar and glow and notes the glow's uncut picture and size. This has to happen
// before the first `showHealth`, which overwrites the widget's size and texture rectangle and
// needs the full measures to cut from each time.
BattleStrategyBaseDialog::HealthBar BattleStrategyBaseDialog::bindHealthBar(std::string_view panel, bool fromRight) {
    const std::string path(panel);
    HealthBar bar{.bar = child<LoadingBar>(path + std::string(kBar)),
                  .glow = child<ImageView>(path + std::string(kGlow)),
                  .fromRight = fromRight};
    bar.glowPicture = bar.glow->naturalSize();
    bar.glowSize = bar.glow->size();
    // The anchor is the glow's edge that touches the fill's end: the right edge on the left bar,
    // the left edge on the right one. The glow thus stretches back over the fill, and narrowing it
    // leaves that edge in place.
    bar.glow->setAnchorPoint({fromRight ? 0.0f : 1.0f, 0.5f});
    return bar;
}

// Puts a clipped face, as large as its holder, into a player's panel. The result may be null, so
// `prepareShowBattleMainInfo` tests each face before using it.
BattleStrategyHeroClippingFace* BattleStrategyBaseDialog::addFace(std::string_view panel) {
    auto* holder = child<Widget>(panel);
    auto* face = create<BattleStrategyHeroClippingFace>();
    if (!face) return nullptr;
    face->setFaceSize(holder->size());
    holder->addChild(face);
    return face;
}

void BattleStrategyBaseDialog::setLog(BattleStrategyLogDialog* log) {
    log_ = log;
}

void BattleStrategyBaseDialog::onEnter() {
    BaseDialog::onEnter();
    auto& view = ViewController::getInstance();
    view.setScreenType(ScreenType::Battle);
    view.setToExactFitResolution();
    // The handle is kept because `onExit` stops this very piece by it; other audio plays on, since
    // `stopOthers` is off.
    music_ =
        AudioManager::getInstance().playBackgroundMusic(std::string(kMusic), {.stopOthers = false, .volume = 0.6f});
}

// Undoes what `onEnter` set, screen type and resolution included, before the base class leaves.
void BattleStrategyBaseDialog::onExit() {
    auto& view = ViewController::getInstance();
    view.setScreenType(ScreenType::Normal);
    view.setToShowAllResolution();
    AudioManager::getInstance().stopAudio(music_);
    BaseDialog::onExit();
}

// An unknown soldier kind counts as 0 health, so its losses leave the side's health unchanged.
int BattleStrategyBaseDialog::singleSoldierHp(int soldierId) {
    const MemSoldierInfo* info = kindStore().getSoldierInfo(soldierId);
    return info ? info->hp : 0;
}

// Rounds are looked up by their number, which need not equal their index in the replay. Both the
// index found and the step are checked before use, so a caller may ask for any pair and gets
// nothing for one outside the replay.
std::optional<BattleLogLine> BattleStrategyBaseDialog::logLineOfStep(int round, int step) const {
    const BattleReplayInfo& info = field_->getReplayInfo();
    const int index = info.getRoundCorrespondingIndex(round);
    if (index < 0) return std::nullopt;
    const BattleReplayRoundInfo& played = info.getRoundAtIndex(index);
    if (step < 0 || step >= played.getStepCount()) return std::nullopt;
    return stepLogLine(played.getStep(step));
}

void BattleStrategyBaseDialog::fillPlayer(std::string_view panel, const std::string& user, const std::string& city,
                                          int cityId) {
    const std::string path(panel);
    setText(path + "/text_username", user);
    setText(path + "/text_cityname", city);
    const auto [x, y] = battleRules::tileOf(cityId);
    // The city's id is turned into its map tile, and both coordinates are shown as "(x, y)".
    // `hidePlayerLocations` overwrites this same text, so it has to run after the header is shown.
    setText(path + "/text_citylocation", fmt::format("({}, {})", x, y));
}

// Stores the header and fills the texts, but leaves the current health and the bars alone.
// `countCurrentSoldiersCount` reads the stored header, so it must come after this, and
// `refreshHealthBar` after both.
void BattleStrategyBaseDialog::prepareShowBattleMainInfo(const MemBattleMainInfo& header) {
    header_ = header;
    // The bars measure what is left against the sides' health at the battle's start, as the server counts it.
    originalAttackHealth_ = header.originalTotalAttackHp;
    originalResistHealth_ = header.originalTotalResistHp;
    fillPlayer("panel_attack_info", header.attackuser, header.attackcity, header.attackcid);
    fillPlayer("panel_defend_info", header.resistuser, header.resistcity, header.resistcid);
    if (attackFace_) attackFace_->prepareShow(header.attackheroFace, header.attackheroStar);
    if (resistFace_) resistFace_->prepareShow(header.resistheroFace, header.resistheroStar);
    setText("text_battlefield_distance", tr("ui_battlereplay_main_battle_range", std::to_string(header.fieldrange)));
    // Without a wall there are no defences to show.
    setShown("panel_defences", header.walllevel >= 1);
}

void BattleStrategyBaseDialog::hidePlayerLocations() {
    for (std::string_view panel : {"panel_attack_info", "panel_defend_info"})
        setText(std::string(panel) + "/text_citylocation", tr("ui_battlereplay_hidden_location"));
}

// Counts both sides' health afresh from the header's soldiers, replacing whatever the hits had
// subtracted so far. It does not redraw the bars.
void BattleStrategyBaseDialog::countCurrentSoldiersCount() {
    attackHealth_ = battleRules::attackHealth(header_, singleSoldierHp);
    resistHealth_ = battleRules::resistHealth(header_, singleSoldierHp);
    // A header without the totals measures against the health counted at the start.
    if (header_.originalTotalAttackHp <= 0) originalAttackHealth_ = attackHealth_;
    // Tested for each side on its own, so one side may use the server's total while the other
    // falls back to the count.
    if (header_.originalTotalResistHp <= 0) originalResistHealth_ = resistHealth_;
}

// Draws one side's fill, its text and the glow at the fill's end. The percentage runs to 100 for
// the bar, while the glow is worked out from the fraction, hence the division.
void BattleStrategyBaseDialog::showHealth(HealthBar& bar, std::string_view panel, std::int64_t current,
                                          std::int64_t original) {
    const float percent = battleRules::healthPercent(current, original);
    bar.bar->setPercent(percent);
    setText(std::string(panel) + "/text_hp", tr("ui_battlereplay_hp", StringUtil::formatIntWithComma(current),
                                                StringUtil::formatIntWithComma(original)));
    // The glow rides the fill's end: the attackers' bar grows from its left edge, the defenders' from its right.
    const float fullWidth = bar.bar->size().width;
    const battleRules::HealthGlow glow = battleRules::healthGlow(percent / 100, fullWidth, bar.glowSize.width);
    bar.glow->setVisible(glow.visible);
    if (!glow.visible) return;
    // A child's position counts from its parent's anchor point. For a bar anchored at its middle
    // this gives 0, for one anchored at its bottom half its height: the vertical centre either
    // way.
    const float y = bar.bar->size().height * (0.5f - bar.bar->anchorPoint().y);
    const float edge = -bar.bar->anchorPoint().x * fullWidth;
    // `edge` is the bar's left end seen from its anchor. For a bar 200 wide, anchored at its
    // middle, it is -100; an offset of 50 then puts the glow at -50 on the left bar and at -100 +
    // 200 - 50 = 50 on the right one.
    bar.glow->setPosition({bar.fromRight ? edge + fullWidth - glow.offset : edge + glow.offset, y});
    bar.glow->setSize({glow.width, bar.glowSize.height});
    // The picture is cut in the same proportion as the widget, so it is cropped and not squeezed.
    // A glow 30 wide narrowed to 15 gives 0.5; of a picture 60 wide, 30 are shown, starting at 30
    // on the left bar and at 0 on the right. A glow without width gives 0 instead of a division by
    // zero.
    const float cut = bar.glowSize.width > 0 ? glow.width / bar.glowSize.width : 0;
    const float shown = bar.glowPicture.width * cut;
    // The part of the picture that lies within the fill: its right part on the left bar, its left part on the right.
    bar.glow->setTextureRect({bar.fromRight ? 0 : bar.glowPicture.width - shown, 0, shown, bar.glowPicture.height});
}

void BattleStrategyBaseDialog::refreshHealthBar() {
    showHealth(attackBar_, "panel_attack_info", attackHealth_, originalAttackHealth_);
    showHealth(resistBar_, "panel_defend_info", resistHealth_, originalResistHealth_);
}

// Takes one hit from the field and lowers the struck side's health. For a soldier group, 5 fallen
// with 40 health each cost 200. For a defence, 30 lost of 100 leave 70 in its row, and the side's
// health changes only if it is the wall.
void BattleStrategyBaseDialog::onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value,
                                         int before, int lost) {
    const bool attack = side == BattleReplaySide::Attack;
    std::int64_t& health = attack ? attackHealth_ : resistHealth_;
    // A soldier group loses its fallen soldiers' health, the wall the blow itself; the other defences count apart.
    double loss = 0;
    // Whatever is hit on the attackers' side counts as soldiers, since the defence list belongs to
    // the defenders.
    if (attack || kind == BattleReplaySoldierOrDefence::Soldier) {
        loss = static_cast<double>(lost) * singleSoldierHp(id);
    } else {
        // Subtracted as doubles, since the difference of two ints could overflow, then brought
        // back into int range. A result below zero is raised to 0 by `killDefenceCount`.
        const int left = saturatedInt(static_cast<double>(before) - lost);
        killDefenceCount(id, left, lost);
        if (id == kWallNumber) {
            // The wall costs its side the blow's value, while its row shows the count that was
            // lost; the two numbers come separately from the field.
            loss = value;
            if (left <= 0)
                for (int number : kDefencesBehindTheWall) killDefenceCount(number, 0, 0);
        }
    }
    // A negative loss counts as 0, so a hit cannot heal, and the health stops at 0: 150 left and a
    // loss of 200 give 0, not -50.
    health = std::max<std::int64_t>(0, saturatedInt64(static_cast<double>(health) - std::max(loss, 0.0)));
    refreshHealthBar();
}

// Searches by the defence's number, not by its place in the list. The cast holds because
// `refreshDefenceView` puts no other kind of row into this list.
BattleStrategyDefenceItem* BattleStrategyBaseDialog::defenceRow(int number) const {
    for (Widget* row : defenceView_->items()) {
        auto* item = static_cast<BattleStrategyDefenceItem*>(row);
        if (item->number() == number) return item;
    }
    return nullptr;
}

// Returns null for an unknown id. The pointer goes into the side's vector, so it must not be kept
// across `mergeGroups`, which may grow and sort that vector.
BattleSoldierControlData* BattleStrategyBaseDialog::findGroup(bool attack, int sid) {
    auto& list = groups(attack);
    const auto found =
        std::ranges::find(list, sid, [](const BattleSoldierControlData& group) { return group.soldier.sid; });
    return found == list.end() ? nullptr : &*found;
}

void BattleStrategyBaseDialog::mergeGroups(bool attack, const std::vector<MemBattleSoldier>& incoming,
                                           bool withCounts) {
    auto& list = groups(attack);
    mergeSoldierGroups(list, incoming, withCounts);
    // Rows are not tied to a group: they are added or removed at the end until there are as many
    // as groups, then all are filled again. A new group with a low id thus shifts what the rows
    // below it show.
    ListView* view = soldierView(attack);
    while (view->itemCount() > static_cast<int>(list.size())) view->removeLastItem();
    while (view->itemCount() < static_cast<int>(list.size())) {
        // The two branches create different classes, so one is cast to the common base to give the
        // expression a single type.
        BattleStrategyBaseSoldierItem* row =
            attack ? static_cast<BattleStrategyBaseSoldierItem*>(create<BattleStrategyAttackSoldierItem>())
                   : create<BattleStrategyResistSoldierItem>();
        if (!row) return;
        row->addSoldierItemPressEventListener([this](BattleStrategyBaseSoldierItem& pressed, bool side, int sid) {
            onSoldierItemClick(pressed, side, sid);
        });
        view->pushBackItem(row);
    }
    refreshSoldierView(attack);
}

// Gives null for an index outside the rows, so callers need not compare the lengths of list and
// data first.
BattleStrategyBaseSoldierItem* BattleStrategyBaseDialog::soldierRow(bool attack, int index) const {
    const std::vector<Widget*> rows = soldierView(attack)->items();
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return static_cast<BattleStrategyBaseSoldierItem*>(rows[static_cast<std::size_t>(index)]);
}

void BattleStrategyBaseDialog::refreshSoldierView(bool attack) {
    const auto& list = groups(attack);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* row = soldierRow(attack, static_cast<int>(i))) row->prepareShow(list[i]);
    }
}

void BattleStrategyBaseDialog::toggleSoldierItemsControlState(bool attack, bool on) {
    // Switching on leaves an empty group uncommandable; switching off clears the flag for all of
    // the side's groups.
    for (auto& group : groups(attack)) group.controllable = on && group.soldier.count > 0;
    refreshSoldierView(attack);
}

void BattleStrategyBaseDialog::unselectAllSoldierItems() {
    for (const bool attack : {true, false}) {
        for (auto& group : groups(attack)) group.selected = false;
        refreshSoldierView(attack);
    }
}

// A number not in the list is ignored, so the wall's fall can name all five defences even if fewer
// are shown. The stored count changes first and the row is drawn from it. A loss below 1, as when
// the wall takes the others along, redraws the row without floating digits or a hit effect.
void BattleStrategyBaseDialog::killDefenceCount(int number, int count, int lost) {
    const auto entry = std::ranges::find(defences_, number, &std::pair<int, int>::first);
    if (entry == defences_.end()) return;
    entry->second = std::max(count, 0);
    BattleStrategyDefenceItem* row = defenceRow(number);
    if (!row) return;
    row->prepareShow(number, entry->second);
    if (lost < 1) return;
    floatLoss(*row, lost);
    row->showHitEffect();
}

void BattleStrategyBaseDialog::floatLoss(Widget& row, int lost) {
    // The digit picture's cells start at the character '/', which comes right before '0', so its
    // first cell serves as the sign. A loss of 25 becomes "/25" and takes the cells 0, 3 and 6.
    auto* digits = create<AtlasTextNode>("/" + std::to_string(lost), kDamageDigits, kDamageDigitCell, U'/');
    digits->setAnchorPoint({1, 0.5f});
    // The digits are a child of the dialog, not of the row, so the row's point goes through world
    // space into the dialog's own. The anchor at the right edge makes longer numbers grow to the
    // left.
    digits->setPosition(convertToNodeSpace(row.convertToWorldSpace({kLossFromRow, row.size().height / 2})));
    digits->setOpacity(0);
    digits->setScale(kLossStartScale);
    addChild(digits, kLossZ);
    digits->runAction(sequence(fadeIn(kLossFadeIn), scaleTo(kLossScale, 1), fadeOut(kLossFadeOut)));
    digits->runAction(sequence(moveBy(kLossMove, {kLossDrift, 0}), delay(kLossPause), removeSelf()));
}

void BattleStrategyBaseDialog::flashDefenceTarget(int target) {
    // Stopping all rows first keeps at most one flashing, and it also covers a code that names no
    // defence or one without a row.
    stopDefenceFlash();
    if (const std::optional<int> number = battleRules::defenceOfTarget(target))
        if (BattleStrategyDefenceItem* row = defenceRow(*number)) row->showFlashEffect();
}

void BattleStrategyBaseDialog::stopDefenceFlash() {
    for (Widget* row : defenceView_->items()) static_cast<BattleStrategyDefenceItem*>(row)->hideFlashEffect();
}

// Replaces the whole list of number and count pairs. Row i then shows entry i, so the order of the
// entries is the order on screen.
void BattleStrategyBaseDialog::refreshDefenceView(std::vector<std::pair<int, int>> entries) {
    defences_ = std::move(entries);
    while (defenceView_->itemCount() > static_cast<int>(defences_.size())) defenceView_->removeLastItem();
    while (defenceView_->itemCount() < static_cast<int>(defences_.size())) {
        auto* row = create<BattleStrategyDefenceItem>();
        if (!row) return;
        defenceView_->pushBackItem(row);
    }
    // Fetched after rows were added or removed, so that each index below has its row.
    const std::vector<Widget*> rows = defenceView_->items();
    for (std::size_t i = 0; i < defences_.size(); ++i) {
        const auto [number, count] = defences_[i];
        static_cast<BattleStrategyDefenceItem*>(rows[i])->prepareShow(number, count);
    }
}

void BattleStrategyBaseDialog::showBattleLogDialog() {
    routes::showBattleLog();
}
