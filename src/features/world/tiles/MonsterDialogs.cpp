/*
 * Fills the dialogs for a monster, for a boss and for the boss event's gate. Each copies its
 * subject in prepareShow() and draws at once what is known locally. The monster dialog then waits
 * for a server reply, which brings the drops and decides whether its attack button works. The boss
 * dialog reads the world store again when an event names its tile. The gate dialog chooses its
 * lines by the event's state, runs a countdown while a wave is awaited, and asks for the damage
 * ranking in onShowDidEnd().
 */
#include "features/world/tiles/MonsterDialogs.h"

#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/Kinds.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/world/tiles/MonsterPicture.h"
#include "features/world/tiles/TileRules.h"
#include "protocol/Boss.h"
#include "protocol/City.h"
#include "routes/Troops.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Events.h"
#include "ui/dialog/types/World.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr Color3 kRefused{255, 0, 0};
constexpr Color3 kAllowed{54, 255, 0};
constexpr float kRewardSpacing = 150;
constexpr const char* kRewardGoods = "KarthaneUI/world_ui/world_ui_pve_reward_goods.jpg";

/// The kinds of a drop: goods and things by their ids, or one of the pictures of `kDropPictures`.
enum class DropKind { Picture = 0, Goods = 1, Thing = 2 };
struct DropPicture {
    int image;
    const char* picture;
};
constexpr DropPicture kDropPictures[] = {
    {2, "KarthaneUI/world_ui/world_ui_pve_reward_event.jpg"},
    {3, "KarthaneUI/world_ui/world_ui_pve_reward_gold.jpg"},
    {4, "KarthaneUI/world_ui/world_ui_pve_reward_halloween.jpg"},
    {9, "KarthaneUI/world_ui/world_ui_pve_reward_more.jpg"},
};

// Searches the table and falls back to the goods picture, so the result is never null: image 3
// gives the gold picture, while 5 has no entry and gives kRewardGoods.
const char* dropPicture(int image) {
    for (const DropPicture& entry : kDropPictures) {
        if (entry.image == image) return entry.picture;
    }
    return kRewardGoods;
}

constexpr const char* kNoTime = "-- : -- : --";
constexpr const char* kState = "img_top/lbl_state";
constexpr const char* kNextWave = "img_top/lbl_next_wave";
constexpr const char* kDescription = "img_content_back/lbl_description";
constexpr const char* kContent = "img_content_back/pnl_content";
constexpr const char* kNoData = "img_content_back/pnl_content/lbl_no_data";
constexpr const char* kRewardTitleUp = "img_content_back/pnl_content/lbl_reward_title_up";
constexpr const char* kRankList = "img_content_back/pnl_content/pnl_rank_list";
constexpr float kFirstRankY = 105;
/// A boss of this type shares out rewards by rank; the small bosses of the wave say nothing of their ranking.
constexpr int kRewardingBoss = 0;
constexpr int kSmallBoss = 1;

}  // namespace

// ---- A monster

MonsterInfoRewardItem::MonsterInfoRewardItem() : GameWidget("KarthaneUI/world_attack_monster_reward_item.json") {}

void MonsterInfoRewardItem::prepareShow(const MemDropListItem& item) {
    auto* picture = find<ImageView>("img_item");
    if (picture) {
        // The cast does not check its value, so a type outside DropKind lands in default and shows
        // the general goods picture.
        switch (static_cast<DropKind>(item.type)) {
            case DropKind::Goods: GoodsUtil::loadGoodsIcon(picture, item.image, true); break;
            case DropKind::Thing: GoodsUtil::loadThingIcon(picture, item.image); break;
            case DropKind::Picture: picture->loadTexture(dropPicture(item.image)); break;
            default: picture->loadTexture(kRewardGoods); break;
        }
    }
    setText("lbl_name", item.name);
}

MonsterInfoDialog::MonsterInfoDialog()
    : BaseDialog(DialogType::MonsterInfoDialog, "KarthaneUI/world_attack_monster_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void MonsterInfoDialog::bind() {
    child("img_monster");
    child("img_reward_back/pnl_reward");
    // Stays unusable until showReply() learns from the server which level the player has reached.
    setUsable("btn_attack", false);
    closeOn("btn_close");
    // The tile is read at the tap and not when the handler is bound, so the troop goes to the one
    // given to the latest prepareShow().
    onTap("btn_attack", [this] {
        routes::startTroop(cityStore().getCurrentCityId(), StartTroopOrder::Monster, widToTileId(gridId_));
    });
}

void MonsterInfoDialog::prepareShow(int sid, int level, int gridId) {
    sid_ = sid;
    level_ = level;
    gridId_ = gridId;
    // The picture and the texts come from local tables and need no reply; only the drops and the
    // permission to attack wait for the request below.
    const MonsterLook look = MonsterLook::ofLevel(level);
    if (auto* picture = find<ImageView>("img_monster")) {
        picture->loadTexture(look.picture());
        picture->setPosition({look.display.uiPositionX, look.display.uiPositionY});
    }
    setText("lbl_name", look.name() + "(Lv." + std::to_string(level) + ")");
    setText("lbl_description", look.description());
    request(VTProtocol::City::GetMonsterInfoRequest{.sid = sid, .level = level},
            [this](const VTProtocol::City::GetMonsterInfoRespons& reply) {
                showReply(reply.dropList, reply.userAttackLevel);
            },
            {.busy = false});
}

// Turns the reply into the toast, the state of the attack button and the row of drops. It compares
// with level_, so prepareShow() must have stored the level before the request goes out.
void MonsterInfoDialog::showReply(const std::vector<MemDropListItem>& drops, int beaten) {
    const bool allowed = tile_rules::mayAttackMonster(beaten, level_);
    if (allowed) {
        setText("lbl_toast", tr("monster_info_ui_attack_success_toast"));
    } else if (beaten == 0) {
        setText("lbl_toast", tr("monster_info_ui_attack_toast_level_0"));
    } else {
        // A refused player at level 3 who looks at a monster of level 6 gets 3, 5 and 6 here: his
        // own level, the one just below the monster's, and the monster's.
        setText("lbl_toast", tr("monster_info_ui_attack_toast", beaten, level_ - 1, level_));
    }
    setTextColor("lbl_toast", allowed ? kAllowed : kRefused);
    setUsable("btn_attack", allowed);
    auto* holder = find<Widget>("img_reward_back/pnl_reward");
    if (!holder) return;
    // Without this a second reply would lay its drops over those of the first.
    holder->removeAllChildren();
    float x = 0;
    for (const MemDropListItem& drop : drops) {
        auto* item = create<MonsterInfoRewardItem>();
        // A drop whose item cannot be created is skipped before x moves on, so it leaves no gap:
        // the items made stand at 0, 150, 300 and so on.
        if (!item) continue;
        item->prepareShow(drop);
        item->setPosition({x, 0});
        holder->addChild(item);
        x += kRewardSpacing;
    }
}

// ---- A boss

BossInfoDialog::BossInfoDialog()
    : BaseDialog(DialogType::BossInfoDialog, "KarthaneUI/boss_event_ui_map_boss_info_dialog.json",
                 DialogMotion::popUp()) {}

void BossInfoDialog::bind() {
    child<LoadingBar>("img_dialog_bg/img_blood_bar/progress_bar");
    closeOn("img_dialog_bg/btn_close");
    onTap("btn_attack", [this] {
        routes::startTroop(cityStore().getCurrentCityId(), StartTroopOrder::Boss, widToTileId(boss_.wid));
    });
    // Both events name a tile, and those of other bosses are ignored. If the store no longer has
    // this boss, boss_ keeps its last copy and is drawn from that.
    const auto refresh = [this](int gridId) {
        if (gridId != boss_.wid) return;
        if (const MemBoss* boss = worldStore().bosses().getBossDataByWid(gridId)) boss_ = *boss;
        refreshProgress();
    };
    listen<LogicTriggerEvent::BossHitPointsChanged>(refresh);
    listen<LogicTriggerEvent::BossKilled>(refresh);
}

void BossInfoDialog::prepareShow(int gridId) {
    const MemBoss* boss = worldStore().bosses().getBossDataByWid(gridId);
    // The boss is copied, so drawing does not depend on the store's record staying in place. One
    // that the store lacks becomes an empty record that still carries the tile, because the event
    // handler in bind() compares with boss_.wid.
    boss_ = boss ? *boss : MemBoss{.wid = gridId};
    setText("img_dialog_bg/lbl_name", boss_.name);
    setText("img_dialog_bg/lbl_description", boss_.description);
    refreshProgress();
}

void BossInfoDialog::refreshProgress() {
    // The bar and the label share this one figure, so they cannot disagree.
    const int percent = tile_rules::bossBloodPercent(boss_.hp, boss_.oriHp);
    if (auto* bar = find<LoadingBar>("img_dialog_bg/img_blood_bar/progress_bar")) {
        bar->setPercent(static_cast<float>(percent));
    }
    setText("img_dialog_bg/img_blood_bar/lbl_progress", std::to_string(percent) + "%");
}

// ---- The gate

BossKillRankItem::BossKillRankItem() : GameWidget("KarthaneUI/boss_event_ui_map_kill_rank_item.json") {}

// The reward's text is filled in either way, and only its visibility depends on showReward, which
// is the same for all rows of a list.
void BossKillRankItem::prepareShow(const MemUnionRank& rank, int place, bool showReward) {
    setText("lbl_rank", std::to_string(place));
    setText("lbl_name", "[" + rank.unionTag + "] " + rank.unionName);
    setText("lbl_damage", StringUtil::formatIntWithComma(rank.damage));
    setText("lbl_reward", StringUtil::formatIntWithComma(rank.thinsCount));
    setShown("lbl_reward", showReward);
    setShown("img_reward", showReward);
}

BossKillDetailDialog::BossKillDetailDialog()
    : BaseDialog(DialogType::BossKillDetailDialog, "KarthaneUI/boss_event_ui_map_kill_dialog.json",
                 DialogMotion::popUp()) {}

void BossKillDetailDialog::bind() {
    closeOn("img_top/btn_close");
    for (const char* path : {kState, kNextWave, kNoData, kRankList}) child(path);
    setShown(kDescription, false);
}

void BossKillDetailDialog::prepareShow(const MemBoss& boss) {
    boss_ = boss;
    // Undoes what an earlier boss may have left: showState() hides the content and shows the
    // description for a small boss, and a ranking may have shown the reward title.
    setShown(kContent, true);
    setShown(kDescription, false);
    setShown(kRewardTitleUp, false);
    // A negative tile means that there is no boss to tell of, so the no-data label appears and the
    // state lines are not touched.
    const bool none = boss.wid < 0;
    setShown(kNoData, none);
    if (!none) showState();
}

void BossKillDetailDialog::showState() {
    // Serves the states in which no next wave is counted down, so dashes stand in place of the
    // time.
    const auto stateText = [this](const char* key) {
        setShown(kState, true);
        setText(kState, tr(key));
        setText(kNextWave, kNoTime);
    };
    switch (worldStore().bosses().curState) {
        case BossEventState::Over: stateText("boss_event_ui_lbl_boss_state_end"); break;
        case BossEventState::SmallBosses:
            // During the wave of small bosses, one of them gets the description in place of the
            // whole content, without a state line. A boss of another type reads as killed in this
            // state.
            if (boss_.type == kSmallBoss) {
                setShown(kState, false);
                setText(kNextWave, kNoTime);
                setShown(kContent, false);
                setShown(kDescription, true);
                return;
            }
            stateText("boss_event_ui_lbl_boss_state_killed");
            break;
        case BossEventState::BigBoss:
            stateText(boss_.hp <= 0 ? "boss_event_ui_lbl_boss_state_killed" : "boss_event_ui_lbl_boss_state_end");
            break;
        case BossEventState::NotBegun:
        case BossEventState::AwaitingNextWave:
            setShown(kState, false);
            // Fills the line at once rather than at the timer's first run. The timer has no end of
            // its own here: showNextWave() removes it by the same name when the time is up.
            showNextWave();
            schedule("next_wave", 0.5f, [this](float) { showNextWave(); });
            break;
    }
}

void BossKillDetailDialog::showNextWave() {
    const std::int64_t left = worldStore().bosses().nextBossFreshTime - serverSeconds();
    // With less than one second left the countdown stops, and the clamp below shows zero rather
    // than a negative time if the call comes late.
    if (left < 1) unschedule("next_wave");
    setText(kNextWave, TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(left, 0)));
}

void BossKillDetailDialog::onShowDidEnd() {
    // Only a tile of 1 or more is asked about, so an empty boss sends no request.
    if (boss_.wid < 1) return;
    request(VTProtocol::Boss::GetABossUnionRankRequest{.wid = boss_.wid},
            [this](const VTProtocol::Boss::GetABossUnionRankRespons& reply) {
                ranks_ = reply.unionRankList;
                setText("img_content_back/pnl_content/lbl_reward", StringUtil::formatIntWithComma(reply.finalBlowGold));
                // An empty ranking shows the no-data label and returns before the final blow's
                // name and the rows are touched. The gold above is set in both cases.
                if (ranks_.empty()) {
                    setShown(kNoData, true);
                    setShown(kRewardTitleUp, false);
                    return;
                }
                setText("img_content_back/pnl_content/lbl_final_blow_name", reply.finalBlowUserName);
                refreshRankList();
            });
}

// Rebuilds the rows from ranks_, so the reply must have been stored there first. Only a boss of
// type kRewardingBoss shows the reward title and the rewards in its rows.
void BossKillDetailDialog::refreshRankList() {
    const bool showReward = boss_.type == kRewardingBoss;
    setShown(kRewardTitleUp, showReward);
    auto* holder = find<Widget>(kRankList);
    if (!holder) return;
    // Takes out just the rows added by an earlier call and leaves any other child of the holder
    // alone. rows_ is emptied with them, so a later call does not reach for rows already removed.
    for (GameWidget* row : rows_) row->removeFromParent();
    rows_.clear();
    float y = kFirstRankY;
    int place = 1;
    for (const MemUnionRank& rank : ranks_) {
        auto* row = create<BossKillRankItem>();
        if (!row) continue;
        row->prepareShow(rank, place++, showReward);
        // y drops by the row's own height before the row is placed, so kFirstRankY is the line
        // above the first row: rows 40 high stand at 65, 25 and -15.
        y -= row->contentSize().height;
        row->setPosition({0, y});
        holder->addChild(row);
        rows_.push_back(row);
    }
}
