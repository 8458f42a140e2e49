/*
 * Shows the player's nobility, the ladder of ranks, the salary to collect and what the next rank
 * asks for. The server's reply is the one source: onInfo() copies it into the fields and refresh()
 * draws from them. The same request is sent again after a salary, a promotion, a used medal or the
 * end of a temporary rank, so that those paths needn't patch the view themselves. The king's panel
 * lies where the next rank's panel lies, so code that shows one has to see to the other.
 */
#include "features/player/nobility/NobilityDialog.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/GoodsIds.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/player/nobility/NobilityRules.h"
#include "handlers/asks/Player.h"
#include "routes/Goods.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/layout/ScrollViewSider.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/FaceBase.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTitleGap = 5;
constexpr float kAddGap = 20;
// Less than a second, so that a slightly late tick doesn't make the shown time skip a second.
constexpr float kCountdownSeconds = 0.8f;
constexpr float kListScrollSeconds = 0.3f;
constexpr int kKingPanelZ = 2;
constexpr int kEffectZ = 100;
constexpr auto kNone = "--";
constexpr auto kBlank = " ";
constexpr auto kCountdownKey = "nobility_countdown";

// The light that sweeps over the collect button while a salary waits.
constexpr float kLightEndX = 338;
constexpr float kLightStartX = -49;
constexpr float kLightSeconds = 1.2f;
constexpr float kLightPause = 1.0f;
constexpr Vec2 kSweepAt{146, 36};
constexpr auto kSweep = "Animation/saoguang";
constexpr auto kClip = "animation";

// The celebration on a rank just reached.
constexpr auto kCheer = "Animation/casino";
constexpr Vec2 kCheerAt{72, -35};
constexpr float kCheerScale = 0.7f;
constexpr float kCheerSeconds = 1.0f;
constexpr auto kCheerSound = "music/sign_success.ogg";

constexpr float kRewardIconWidth = 37;
constexpr int kCountDecimals = 1;
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kMet{0, 0, 0};
// Ranks count from 0 up to the highest, hence one more than its number.
constexpr int kLevelCount = nobility::kHighest + 1;
// The reward type that onCollected() adds to the player's money itself.
constexpr int kMoneyReward = 7;

constexpr auto kCollectPath = "pnl_current_reward/btn_reward";
constexpr auto kNextTitle = "img_title/lbl_next_title";

// The server's clock, because the end of a temporary rank is compared with it; the device's clock
// may be off.
std::int64_t now() {
    return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

// The skeleton and its atlas share one path and differ in the ending. The effect stays hidden
// until a caller starts its animation. Null when it can't be made, so callers must check.
SkeletonNode* makeEffect(Node* parent, const char* path, Vec2 at) {
    auto* effect = create<SkeletonNode>(std::string(path) + ".json", std::string(path) + ".atlas");
    if (!effect) return nullptr;
    effect->setPosition(at);
    effect->setBlendFunc(kAdditiveBlend);
    effect->setVisible(false);
    parent->addChild(effect, kEffectZ);
    return effect;
}

/// Where the text of a left-aligned label ends, in its parent's space.
float textEnd(const Label* label) {
    return label->boundingBox().x + label->textSize().width;
}

/// Places `label` just right of where its title's text ends, at the title's height.
void placeAfter(const Label* title, Label* label) {
    // The distance from the label's left edge to its anchor, which makes the placing work for any
    // anchor. With a box starting at 100 and a position of 150 it is 50; a title text ending at 80
    // then gives 80 + 5 + 50 = 135, which puts the left edge at 85.
    const float left = label->position().x - label->boundingBox().x;
    label->setPosition({textEnd(title) + kTitleGap + left, title->position().y});
}

}  // namespace

// ---- The parts

void NobilityRewardItem::prepareShow(int type, int count) {
    const nobility::RewardLook look = nobility::rewardLook(type);
    auto* icon = find<ImageView>("img_icon");
    if (icon) {
        icon->loadTexture(look.icon);
        icon->setVisible(!look.icon.empty());
        // Read after the texture is loaded, as the size is the picture's own. A picture 74 wide is
        // scaled by 0.5 to the common width of 37; a width of 0 would divide by zero and is left
        // out.
        const Size size = icon->contentSize();
        if (size.width > 0) icon->setScale(kRewardIconWidth / size.width);
    }
    setText("lbl_count", StringUtil::intToFormatString(count, kCountDecimals));
}

void NobilityNeedItem::prepareShow(const MemNobilityRequireInfo& requirement, int index) {
    // Reaching the goal exactly is enough: 5 of 5 is met, 4 of 5 is short.
    const bool isShort = requirement.ownerCount < requirement.goalCount;
    setImage("img_valid",
             isShort ? "KarthaneUI/common_ui/common_icon_invalid.png" : "KarthaneUI/common_ui/common_icon_valid.png");
    setTextColor("lbl_own", isShort ? kShort : kMet);
    setText("lbl_name", requirement.name);
    setText("lbl_need", StringUtil::formatIntWithComma(requirement.goalCount));
    setText("lbl_own", StringUtil::formatIntWithComma(requirement.ownerCount));
    // Rows alternate between two backgrounds, starting with the first one at index 0.
    setImage("img_back", index % 2 == 1 ? "KarthaneUI/nobility_ui/nobility_ui_need_back_2.png"
                                        : "KarthaneUI/nobility_ui/nobility_ui_need_back_1.png");
}

void NobilityLevelItem::bind() {
    Widget* place = child("pnl_icon");
    face_ = require<FaceBase>();
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    // The dialog puts a tap listener on the whole tile, so the tile itself has to take touches.
    setTouchEnabled(true);
}

// The same tile is filled again at every refresh, perhaps with another current rank. Whatever an
// earlier look had shown must therefore be hidden again, which is why each optional picture is
// switched both ways.
void NobilityLevelItem::prepareShow(int level, int currentLevel) {
    level_ = level;
    const nobility::TileLook look = nobility::tileLook(level, currentLevel);
    setText("lbl_name", nobility::name(level));
    if (auto* back = find<ImageView>("img_icon_back")) {
        if (!look.iconBack.empty()) back->loadTexture(look.iconBack);
        back->setZOrder(look.iconBackZ);
    }
    setShown("img_icon_back", !look.iconBack.empty());
    setShown("img_name_back", !look.nameBack.empty());
    setShown("img_upgrade", !look.upgrade.empty());
    if (!look.nameBack.empty()) setImage("img_name_back", look.nameBack);
    if (!look.upgrade.empty()) setImage("img_upgrade", look.upgrade);
    if (auto* name = find<Label>("lbl_name")) name->setPositionY(look.nameY);
    face_->setFace(nobility::rankIcon(level));
    face_->setFaceGray(look.grey);
}

// The effect is made at the first cheer and used again afterwards. If it can't be made, the sound
// is left out too.
void NobilityLevelItem::lightNobility() {
    if (!cheer_) {
        cheer_ = makeEffect(this, kCheer, kCheerAt);
        if (!cheer_) return;
        cheer_->setScale(kCheerScale);
    }
    cheer_->setVisible(true);
    cheer_->setAnimation(0, kClip, false);
    // Drops a hide still pending from an earlier cheer, which would otherwise cut the new one
    // short.
    cheer_->stopAllActions();
    cheer_->runAction(sequence(delay(kCheerSeconds), hide()));
    playEffect(kCheerSound);
}

NobilityHelpDialog::NobilityHelpDialog()
    : BaseDialog(DialogType::NobilityHelpDialog, "KarthaneUI/game_main_ui_nobility_dlg_help_dialog.json",
                 DialogMotion::popUp()) {}

void NobilityHelpDialog::bind() {
    closeOn("img_back/btn_close");
}

// ---- The dialog

NobilityDialog::NobilityDialog()
    : BaseDialog(DialogType::NobilityDialog, "KarthaneUI/game_main_ui_nobility_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right, kSlideSeconds)) {}

// Gathers the widgets, adds the parts that the layout lacks (the king's panel, the faces, the
// sweep) and wires the buttons. The fields come first, because the later steps and the listeners
// use them.
void NobilityDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("nobility_txt_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });

    info_ = child("pnl_info");
    next_ = child("pnl_next");
    collect_ = child<Button>(kCollectPath);
    temporary_ = child<Label>("pnl_info/lbl_tmp_nobility");
    add_ = child("pnl_info/btn_add");
    levels_ = child<ListView>("pnl_nobility_list/list_nobility");
    needs_ = child<ListView>("pnl_next/list_need");
    rewardPanel_ = child("pnl_current_reward/pnl_reward_back");
    nextRewardPanel_ = child("pnl_next/pnl_reward_back");
    child<Label>("pnl_current_reward/lbl_manage_city")->setMarkupEnabled(true);
    child<Label>("pnl_next/lbl_city_title")->setMarkupEnabled(true);
    for (const char* path : {"pnl_info/lbl_nobility", "pnl_info/lbl_time_left"}) child<Label>(path);
    // The titles' lengths depend on the language, so the values are placed after the measured text
    // instead of at a fixed spot.
    for (const auto& [titlePath, labelPath] : {std::pair{"lbl_rank_title", "lbl_rank"},
                                               {"lbl_prestige_title", "lbl_prestige"},
                                               {"lbl_temp_nobility_title", "lbl_tmp_nobility"}}) {
        placeAfter(child<Label>(std::string("pnl_info/") + titlePath),
                   child<Label>(std::string("pnl_info/") + labelPath));
    }

    // Has a layout of its own and is laid exactly where the next rank's panel stands.
    kingPanel_ = require<GameWidget>("KarthaneUI/game_main_ui_nobility_dlg_king_pnl.json");
    kingPanel_->setName("pnl_king");
    kingPanel_->setPosition(next_->position());
    addChild(kingPanel_, kKingPanelZ);
    kingPanel_->setText(kNextTitle, nobility::name(nobility::kHighest));
    kingPanel_->onTap("btn_close", [this] {
        setKingPanelShown(false);
        // Closing uncovers the next rank's panel, but only while there is a rank left to earn;
        // otherwise the place stays empty.
        if (currentLevel() < nobility::kHighestEarned) next_->setEnabled(true);
    });
    // Enabled stands for shown here: isKingPanelShown() reads the same flag.
    kingPanel_->setEnabled(false);

    ScrollViewSider::hideOn(*levels_);
    const auto addFace = [this](const char* path) {
        Widget* place = child(path);
        auto* face = require<FaceBase>();
        face->setFaceSize(place->contentSize());
        place->addChild(face);
        return face;
    };
    face_ = addFace("pnl_info/img_face_icon_back/pnl_face_icon");
    nextFace_ = addFace("pnl_next/img_face_icon_next_back/pnl_face_icon_0");
    // Until the first reply there is nothing to collect, to add or to climb to, so these parts
    // stay off. refresh() turns on what applies.
    add_->setVisible(false);
    next_->setEnabled(false);
    collect_->setTouchEnabled(false);
    collect_->setBright(false);

    light_ = child<ImageView>("pnl_current_reward/btn_reward/pnl_button_light/img_light");
    light_->setBlendFunc(kAdditiveBlend);
    sweep_ = makeEffect(collect_, kSweep, kSweepAt);

    onTap(kCollectPath, [this] { getNobilityReward(); });
    onTap("pnl_next/btn_upgrade", [this] { levelUp(); });
    onTap("pnl_nobility_list/img_list_title", [this] {
        // The highest rank is at the top of the list, so a low rank is found at the bottom and a
        // higher one at the top.
        if (currentLevel() > nobility::kLowRanks) return levels_->scrollToTop(kListScrollSeconds);
        levels_->scrollToBottom(kListScrollSeconds);
    });
    onTap("pnl_info/btn_add", routes::showHonorMedals);
    onTap("pnl_info/btn_help", [this] {
        auto* help = prepareDialog<NobilityHelpDialog>();
        if (!help) return;
        const Widget* button = find<Widget>("pnl_info/btn_help");
        help->setEnterAnimateOriginPosition(button->convertToWorldSpace(button->localBounds().center()));
        ViewController::getInstance().showDialog(help, nullptr);
    });
    // These two goods may be used from another window while this one is open, so the data is
    // fetched again.
    listen<LogicTriggerEvent::GoodsUsed>([this](const MemGood* goods) {
        if (goods && (goods->gid == GoodsIds::kFirstMedal || goods->gid == GoodsIds::kSecondMedal)) getNobilityInfo();
    });
}

// Asked for only after the slide has ended; until the reply comes, the state that bind() left is
// on view.
void NobilityDialog::onShowDidEnd() {
    getNobilityInfo();
}

void NobilityDialog::getNobilityInfo() {
    request(User::GetNobilityInfoRequest{}, [this](const User::GetNobilityInfoRespons& reply) { onInfo(reply); });
}

void NobilityDialog::onInfo(const User::GetNobilityInfoRespons& reply) {
    rewards_ = reply.rewardList;
    nextRewards_ = reply.nextRewardList;
    requirements_ = reply.requireList;
    nobility_ = reply.nobilityInfo;
    realNobility_ = reply.realNobilityInfo;
    nextNobility_ = reply.nextNobility;
    couldCollect_ = reply.couldGetReward;
    hasTemporary_ = reply.hasNobilityBuffer;
    buffEnd_ = reply.nobilityBuffer.endtime;
    // All three stored values must be zero or unset. The event then fires on a reply that gives
    // rank id 1 while markScoreMode is on.
    const bool ratingStepsDone = !Settings::kScoreFirstStepValue.get() && !Settings::kScoreSecondStepValue.get() &&
                                 !Settings::kScoreThirdStep.get();
    if (ratingStepsDone && playerStore().markScoreMode && nobility_.id == 1)
        trigger<LogicTriggerEvent::ThirdRatingDue>();
    refresh();
    // The king's rewards are handed over and not stored, since that panel is filled just once.
    refreshKingPanel(reply.kingRewardList);
}

// Draws everything from the fields that onInfo() has set. It may run any number of times, so the
// lists reuse their items and the timer and the light are stopped before they start again.
void NobilityDialog::refresh() {
    refreshRewards(rewardItems_, rewardPanel_, rewards_);
    refreshRewards(nextRewardItems_, nextRewardPanel_, nextRewards_);
    refreshRequirements();

    setText("pnl_info/lbl_nobility", nobility_.name);
    // A real rank above the ordinary one is a lent one: with ids 3 and 5 the main label names rank
    // 3 and the temporary label rank 5. With equal ids there is none, and the time left is
    // blanked.
    const bool lent = nobility_.id < realNobility_.id;
    temporary_->setText(lent ? realNobility_.name : kNone);
    if (!lent) setText("pnl_info/lbl_time_left", kBlank);
    add_->setVisible(true);
    // Follows the text just set, so it must come after it. The half width accounts for an anchor
    // in the button's middle: a text ending at 200 and a button 40 wide give 200 + 20 + 20 = 240,
    // which leaves a gap of 20.
    add_->setPositionX(textEnd(temporary_) + add_->contentSize().width / 2 + kAddGap);

    setText("pnl_info/lbl_prestige", StringUtil::formatIntWithComma(playerStore().user.prestige));
    collect_->setTouchEnabled(couldCollect_);
    collect_->setBright(couldCollect_);
    couldCollect_ ? startAction() : endAction();

    refreshLevels();
    face_->setFace(nobility::rankIcon(currentLevel()));
    nextFace_->setFace(nobility::rankIcon(nextNobility_.id));
    setText("pnl_info/lbl_rank",
            playerStore().user.rank == 0 ? std::string(kNone) : std::to_string(playerStore().user.rank));
    // Put off to the next tick rather than done here, as refreshLevels() may only just have added
    // the tiles.
    scheduleOnce("nobility_scroll", 0, [this](float) { scrollLevels(); });
    setText("pnl_current_reward/lbl_manage_city", tr("nobility_txt_city_number", realNobility_.cityCount));
    // Stopped in any case, so that a temporary rank that is gone leaves no timer behind and one
    // that remains starts afresh.
    stopCountdown();
    if (hasTemporary_) startCountdown();
    refreshNext();
}

// Matches a panel to a list of rewards: present items are refilled, lacking ones are made and
// extra ones are taken out. From 3 items to 5 rewards two are added; from 5 to 2 the last three
// go. `shown` must hold just this panel's items, in order.
void NobilityDialog::refreshRewards(std::vector<NobilityRewardItem*>& shown, Widget* panel,
                                    const std::vector<MemNobilityRewardInfo>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i == shown.size()) {
            auto* item = create<NobilityRewardItem>();
            // Leaving here needs no trimming, since fewer items than rewards exist at this point.
            if (!item) return;
            panel->addChild(item);
            shown.push_back(item);
        }
        NobilityRewardItem* item = shown[i];
        item->prepareShow(rewards[i].type, rewards[i].count);
        const Size size = item->contentSize();
        // The place depends on the panel's height as well as on the index and the item's size.
        const nobility::GridPlace place =
            nobility::rewardPlace(static_cast<int>(i), size.width, size.height, panel->contentSize().height);
        item->setPosition({place.x, place.y});
    }
    while (shown.size() > rewards.size()) {
        shown.back()->removeFromParent();
        shown.pop_back();
    }
}

void NobilityDialog::refreshRequirements() {
    for (std::size_t k = 0; k < requirements_.size(); ++k) {
        // Rows are reused by position; where none stands at k yet, a new one goes to the end.
        auto* row = dynamic_cast<NobilityNeedItem*>(needs_->itemAt(static_cast<int>(k)));
        if (!row) {
            row = create<NobilityNeedItem>();
            if (!row) return;
            needs_->pushBackItem(row);
        }
        row->prepareShow(requirements_[k], static_cast<int>(k));
    }
    while (needs_->itemCount() > static_cast<int>(requirements_.size())) needs_->removeLastItem();
}

void NobilityDialog::refreshLevels() {
    // The list starts with the highest rank, so place 0 holds kHighest and the last place holds
    // rank 0. Tiles are made in the first run and only refilled later.
    for (int l = 0; l < kLevelCount; ++l) {
        if (l == static_cast<int>(levelItems_.size())) {
            auto* item = create<NobilityLevelItem>();
            if (!item) return;
            item->setName("nobility_item_" + std::to_string(nobility::kHighest - l));
            // The rank is read from the tile at the tap, so the listener holds for whatever the
            // tile shows then.
            item->setTapListener([this, item] { onLevelTapped(item->level()); });
            levels_->pushBackItem(item);
            levelItems_.push_back(item);
        }
        NobilityLevelItem* item = levelItems_[static_cast<std::size_t>(l)];
        const int level = nobility::kHighest - l;
        item->prepareShow(level, currentLevel());
        // The comparison has to come first: the flag is then taken only by the tile of the current
        // rank. The other way round, the top tile would use it up. Once taken, later refreshes
        // don't celebrate again.
        if (level == currentLevel() && std::exchange(justLevelledUp_, false)) item->lightNobility();
    }
}

void NobilityDialog::refreshNext() {
    // Starts from a known state, as the last case may have left the panel shown and its close
    // button shrunk to nothing.
    setKingPanelShown(false);
    kingPanel_->find<Widget>("btn_close")->setScale(1);
    const int level = currentLevel();
    if (level < nobility::kHighestEarned) {
        setText("pnl_next/lbl_city_title", tr("nobility_txt_city_number", nextNobility_.cityCount));
        next_->setEnabled(true);
    } else if (level == nobility::kHighestEarned) {
        // Nothing more can be earned, so the king's panel takes the place for good, and its close
        // button is scaled away because there is no panel to go back to. Above this rank neither
        // panel shows.
        setKingPanelShown(true);
        kingPanel_->find<Widget>("btn_close")->setScale(0);
        next_->setEnabled(false);
    } else {
        next_->setEnabled(false);
    }
    setText(std::string("pnl_next/") + kNextTitle, tr("nobility_txt_upgradenobility", nextNobility_.name));
}

void NobilityDialog::refreshKingPanel(const std::vector<MemNobilityRewardInfo>& kingRewards) {
    // The first call sets the flag and does the work; later replies return here.
    if (std::exchange(kingPanelFilled_, true)) return;
    kingPanel_->setText("lbl_city_title", kBlank);
    Widget* panel = kingPanel_->find<Widget>("pnl_reward_back");
    if (!panel) return;
    // The list may go out of scope, because these items are never refilled; the panel keeps them
    // as its children.
    std::vector<NobilityRewardItem*> items;
    refreshRewards(items, panel, kingRewards);
}

void NobilityDialog::scrollLevels() {
    // Higher ranks stand near the top, so for them the list stays where it is.
    if (currentLevel() <= nobility::kLowRanks) levels_->jumpToBottom();
}

void NobilityDialog::startCountdown() {
    countingDown_ = true;
    schedule(kCountdownKey, kCountdownSeconds, [this](float) { countDown(); });
}

void NobilityDialog::stopCountdown() {
    // Clears the flag and tells whether a timer was running, so a second stop does nothing.
    if (!std::exchange(countingDown_, false)) return;
    unschedule(kCountdownKey);
}

void NobilityDialog::countDown() {
    if (!hasTemporary_) return stopCountdown();
    const std::int64_t left = buffEnd_ - now();
    // With the end at 1000 and the clock at 940 the label reads 60 seconds. At 0 the time counts
    // as over.
    if (left > 0) {
        setText("pnl_info/lbl_time_left", "(" + TimeUtil::getDurationStringSeconds(left) + ")");
        return;
    }
    // The timer and the fields are reset before the request, so that no further tick asks again
    // while the reply is awaited. The labels are blanked at once and the reply then draws the true
    // state.
    stopCountdown();
    hasTemporary_ = false;
    buffEnd_ = User::GetNobilityInfoRespons::kNoBuffer;
    getNobilityInfo();
    setText("pnl_info/lbl_time_left", kBlank);
    temporary_->setText(kNone);
}

void NobilityDialog::startAction() {
    // refresh() comes here at every reply with a salary waiting, so the old loop must end first or
    // two would run on the same picture.
    light_->stopAllActions();
    light_->setVisible(true);
    light_->runAction(
        repeatForever(sequence(moveTo(kLightSeconds, {kLightEndX, light_->position().y}), call([this] { showLight(); }),
                               place({kLightStartX, light_->position().y}), delay(kLightPause))));
}

void NobilityDialog::showLight() {
    // The effect may have failed to load in bind(); the light then runs without it.
    if (!sweep_) return;
    sweep_->setVisible(true);
    sweep_->setAnimation(0, kClip, false);
}

void NobilityDialog::endAction() {
    // Also ends the loop that calls showLight(), so the sweep can't come back after it is hidden
    // below.
    light_->stopAllActions();
    light_->setVisible(false);
    if (!sweep_) return;
    sweep_->clearTracks();
    sweep_->setVisible(false);
}

void NobilityDialog::getNobilityReward() {
    request(User::GetNobilityRewardRequest{}, [this] { onCollected(); });
}

void NobilityDialog::onCollected() {
    // Only sends the request. The loop and the toast below count on the reply coming later, since
    // rewards_ must still hold the salary just collected and not the next one.
    getNobilityInfo();
    for (const MemNobilityRewardInfo& reward : rewards_) {
        if (reward.type == kMoneyReward) asks::addMoney(reward.count);
    }
    showToast(ToastType::Success, nobility::salaryToast(rewards_));
}

void NobilityDialog::levelUp() {
    request(User::LevelUpNobilityRequest{}, [this] {
        // Set before the new data is asked for, so that the refresh on its arrival lights the tile
        // of the new rank.
        justLevelledUp_ = true;
        getNobilityInfo();
    });
}

// The top tile brings up the king's panel and the player's own tile leads back to the next rank's;
// taps on other tiles change nothing.
void NobilityDialog::onLevelTapped(int level) {
    const int current = currentLevel();
    // From the highest earned rank on, refreshNext() has settled the panels, and a tap must not
    // bring the next rank's panel back.
    if (current >= nobility::kHighestEarned) return;
    if (level == nobility::kHighest) {
        setKingPanelShown(true);
        next_->setEnabled(false);
    } else if (level == current) {
        setKingPanelShown(false);
        next_->setEnabled(true);
    }
}

void NobilityDialog::setKingPanelShown(bool shown) {
    kingPanel_->setEnabled(shown);
}

bool NobilityDialog::isKingPanelShown() const {
    return kingPanel_->isEnabled();
}
