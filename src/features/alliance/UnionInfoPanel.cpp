/*
 * Shows a player's alliance and the actions open to their position, filled from a single server
 * request. The panel's prepareShow sends it; the reply stores the counts first, then refresh fills
 * the figures, announcement and flag, and refreshPositionRight builds the entries from those
 * stored counts. An entry keeps a pointer to the panel and passes its tap to onClick, which opens
 * a dialog or a route. Between replies the entries keep themselves current through a half-second
 * timer and through events. A separate dialog lists the rights of one position, marking each as
 * held or not.
 */
#include "features/alliance/UnionInfoPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Alliance.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/LeaderDialogs.h"
#include "features/alliance/ManageDialogs.h"
#include "protocol/Union.h"
#include "routes/Alliance.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/faces/FaceBase.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace alliance;
using namespace engine;

namespace {

constexpr Color3 kGood{54, 255, 0};
constexpr Color3 kLocked{255, 0, 0};
constexpr Color3 kPlaceholder{170, 170, 170};
constexpr float kValueGap = 35;
constexpr float kExtraGap = 20;
constexpr int kFlagZ = 100;
constexpr float kEntryUpdate = 0.5f;

/// The two braziers beside the figures: embers above a steady flame.
struct Fire {
    const char* file;
    Vec2 at;
    int z;
    float rate;
};
constexpr Fire kFires[] = {{"Images/Particles/huopeng1.plist", {0, 32}, 0, 2},
                           {"Images/Particles/huopen.plist", {0, 11}, 1, 12}};
constexpr float kFireScale = 2;

// Each key names a value label; bind adds "_title" to it to find the title in front, so "lbl_rank"
// pairs with "lbl_rank_title" and the layout needs both.
constexpr const char* kValueLabels[] = {"lbl_leader", "lbl_member", "lbl_rank", "lbl_prestige"};

/// The dialogs that open from the entries and need nothing but their own loading.
template <class Dialog>
void open() {
    openDialog<Dialog>();
}

}  // namespace

// ---- An entry

void UnionInfoRightItem::bind() {
    extra_ = child<Label>("lbl_entra");
    setShown("img_count", false);
    // right_ and value_ are read at the tap, not when the handler is set, because the panel reuses
    // an entry for another right. A share whose time still lies ahead ends in the toast and does
    // not reach the panel.
    onTap("btn_change_leader", [this] {
        if (right_ == UnionRight::Share && value_ > serverSeconds()) {
            showToast(ToastType::Fail, tr("union_info_share_limited_warning"));
            return;
        }
        if (panel_) panel_->onClick(right_);
    });
    schedule("entry", kEntryUpdate, [this](float dt) { update(dt); });
    // Every entry hears these events whatever it shows, so each handler tests the current right
    // first. Going through prepareShow again also clears a badge whose count has dropped to zero.
    listen<LogicTriggerEvent::UnionApplicationsChanged>([this] {
        if (right_ == UnionRight::Applications) prepareShow(right_, allianceStore().applyMemberCount, panel_);
        if (right_ == UnionRight::Relations) prepareShow(right_, allianceStore().applyRelationCount, panel_);
    });
    listen<LogicTriggerEvent::UnionInfoLoaded>([this](int count, int64_t time) {
        if (right_ == UnionRight::Gifts) prepareShow(right_, count, time, panel_);
    });
}

// May run many times on one entry, with a different right each time, so it sets title, icon, badge
// and extra text afresh. What value means depends on the right: a count for the counted ones, a
// time in server seconds for Share.
void UnionInfoRightItem::prepareShow(UnionRight right, long long value, UnionInfoPanel* panel) {
    right_ = right;
    value_ = value;
    panel_ = panel;
    auto* title = find<Label>("lvl_right");
    if (title) title->setText(UnionUtil::getUnionRightTitle(right));
    setImage("pnl_icon", UnionUtil::getUnionRightIcon(right));
    // Has to follow setText, since the width is that of the new title. A title at x 40 that is 100
    // wide puts the extra text at 40 + 100 + 20 = 160.
    if (title) extra_->setPositionX(title->position().x + title->textSize().width + kExtraGap);
    const bool counted = right == UnionRight::Applications || right == UnionRight::Gifts || right == UnionRight::Help ||
                         right == UnionRight::Relations;
    // Both start hidden, so that nothing from the entry's previous right or count stays on screen.
    setShown("img_count", false);
    extra_->setEnabled(false);
    if (counted && value > 0) {
        // Clamped before the cast, because a long long beyond the range of int would not survive
        // it: 3000000000 is passed on as 2147483647.
        showBadge(static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max())));
    } else if (right == UnionRight::Share && value > serverSeconds()) {
        showCountdown(value);
    }
}

void UnionInfoRightItem::prepareShow(UnionRight right, int count, long long time, UnionInfoPanel* panel) {
    // The shorter overload hides the extra text and knows nothing of the expiry, so time_ is set
    // after it and update(0) shows the countdown at once instead of at the next tick.
    prepareShow(right, count, panel);
    time_ = time;
    update(0);
    extra_->setColor(kLocked);
}

void UnionInfoRightItem::showBadge(int count) {
    setShown("img_count", true);
    setText("img_count/lbl_count", StringUtil::formatIntWithComma(count));
    setTextColor("img_count/lbl_count", kGood);
}

// Shows the time left until a moment in server seconds, and hides the text once that moment is
// reached. With until at 1090 and the clock at 1000, 90 seconds go to the formatter; at 1090 the
// text is gone. A time of zero therefore shows nothing.
void UnionInfoRightItem::showCountdown(long long until) {
    const long long now = serverSeconds();
    extra_->setEnabled(until > now);
    if (until <= now) return;
    extra_->setColor(kLocked);
    extra_->setText("(" + TimeUtil::formatTimeSecondsToHMS(until - now) + ")");
}

// Share counts down from value_ and Gifts from time_, because the gifts' value_ already holds
// their count. Help takes its number from the player store on each tick, which is why valueOf can
// leave it at zero. The other rights change only through prepareShow.
void UnionInfoRightItem::update(float) {
    switch (right_) {
        case UnionRight::Share: return showCountdown(value_);
        case UnionRight::Gifts: return showCountdown(time_);
        case UnionRight::Help: {
            const int waiting = playerStore().helpQueueCount;
            setShown("img_count", waiting > 0);
            if (waiting > 0) setText("img_count/lbl_count", std::to_string(helpBadgeCount(waiting)));
            return;
        }
        default: return;
    }
}

// ---- The panel

void UnionInfoPanel::bind() {
    darkenPanel(*this);
    page_ = child<ScrollView>("scr_back");
    info_panel_ = child("scr_back/pnl_info");
    list_ = child("scr_back/pnl_list_right");
    announceView_ = child<ScrollView>("scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce");
    announce_ = child<Label>("scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce/lbl_announce");
    Widget* flagPlace = child("scr_back/pnl_info/pnl_flag");
    flag_ = UnionFlagNode::placeIn(*flagPlace, kFlagZ);
    // Hidden until refresh has a flag to give it. The node may be null, so each use tests it
    // first.
    if (flag_) flag_->setVisible(false);
    onTap("scr_back/pnl_info/pnl_announce_back/btn_modify_announce", [] { routes::showUnionAnnouncementEditor(); });
    // The position is not known before the first reply; refreshPositionRight shows the button to
    // those who may use it.
    setShown("scr_back/pnl_info/pnl_announce_back/btn_modify_announce", false);
    listen<LogicTriggerEvent::UnionHallOutdated>([this] { prepareShow(); });

    // Two passes are needed: the offset depends on the widest title, so all of them are measured
    // before a value is placed. If the widest is 120, every value gets the offset 120 + 35 = 155
    // and they line up in a column.
    float widest = 0;
    for (const char* value : kValueLabels) {
        widest = std::max(
            widest, child<Label>(fmt::format("scr_back/pnl_info/img_info_back/{}_title", value))->textSize().width);
    }
    for (const char* value : kValueLabels) {
        const std::string path = fmt::format("scr_back/pnl_info/img_info_back/{}", value);
        placeBeside(*child(path + "_title"), *child(path), widest + kValueGap);
    }
    for (const char* back : {"img_info_back_0", "img_info_back_1"}) {
        // Each hearth gets emitters of its own, one for each entry of kFires; the z there puts the
        // second in front of the first.
        Widget* hearth = child(fmt::format("scr_back/pnl_info/{}/img_fire", back));
        for (const Fire& fire : kFires) {
            auto* emitter = require<ParticleEmitter>(fire.file);
            emitter->setPosition(fire.at);
            emitter->settings().rate = fire.rate;
            emitter->settings().positionType = ParticlePositionType::Grouped;
            emitter->setScale(kFireScale);
            hearth->addNode(emitter, fire.z);
        }
    }
}

void UnionInfoPanel::prepareShow() {
    request(VTProtocol::Union::LoadUnionInfoRequest{}, [this](const VTProtocol::Union::LoadUnionInfoRespons& reply) {
        // These four are stored before refresh, which reaches valueOf and the gifts' entry and
        // would otherwise show the counts of the previous load.
        relationQueueCount_ = reply.relationQueueListCount;
        relationApplyCount_ = reply.relationApplyListCount;
        giftCount_ = reply.giftCount;
        minGiftTime_ = reply.minGiftTime;
        refresh(reply.unionInfo, reply.unionPos);
    });
}

void UnionInfoPanel::refresh(const MemLoadUnionInfo& info, UnionPosition position) {
    // Kept as members because later steps read them without the reply: showAnnouncement,
    // refreshPositionRight, valueOf and the taps in onClick.
    info_ = info;
    position_ = position;
    const std::string at = "scr_back/pnl_info/";
    setText(at + "img_name_back/lbl_union_name", "[" + info.tag + "] " + info.name);
    showAnnouncement();
    setText(at + "img_info_back/lbl_leader", info.leader);
    setText(at + "img_info_back/lbl_member", fmt::format("{}/{}", info.member, info.maxMember));
    setText(at + "img_info_back/lbl_rank", StringUtil::formatIntWithComma(info.rank));
    setText(at + "img_info_back/lbl_prestige", StringUtil::formatIntWithComma(info.prestige));
    setImage(at + "pnl_right_back/img_pos_icon", UnionUtil::getUnionPositionIcon(position));
    setText(at + "pnl_right_back/lbl_pos_name", trAtOrUnknown("union_position", static_cast<int>(position)));
    if (flag_) {
        flag_->setFlagId(info.flag);
        flag_->setVisible(true);
    }
    refreshPositionRight();
}

// An empty announcement is replaced by a grey, centred placeholder; a real one is green and starts
// at the left.
void UnionInfoPanel::showAnnouncement() {
    const bool empty = info_.announcement.empty();
    announce_->setText(empty ? tr("union_ui_no_announcement") : info_.announcement);
    announce_->setColor(empty ? kPlaceholder : kGood);
    announce_->setHorizontalAlignment(empty ? HorizontalAlignment::Center : HorizontalAlignment::Left);
    const Size view = announceView_->size();
    // Measured after the text is set. The inner area is never lower than the view: in a view 200
    // high, a text of 350 gives 350 and can scroll, while a text of 40 gives 200. The label takes
    // the same height and sits at half of it.
    const float height = std::max(view.height, announce_->textSize().height);
    announceView_->setInnerSize({view.width, height});
    announce_->setContentSize({announce_->size().width, height});
    announce_->setPositionY(height / 2);
}

long long UnionInfoPanel::valueOf(UnionRight right) const {
    switch (right) {
        case UnionRight::Applications: return info_.applyCount;
        // The first operand is widened so that the sum is made in long long and cannot overflow
        // int. Three applications and two queued give a badge of 5.
        case UnionRight::Relations: return static_cast<long long>(relationApplyCount_) + relationQueueCount_;
        case UnionRight::Share: return info_.shareTime;
        default: return 0;
    }
}

// Matches the entries to the rights of the position, then lays out the page from the bottom up.
// Entries are reused by index, so a reload creates only those that are lacking.
void UnionInfoPanel::refreshPositionRight() {
    setShown("scr_back/pnl_info/pnl_announce_back/btn_modify_announce",
             UnionUtil::isMeetRight(position_, UnionRight::ChangeAnnouncement));
    const std::vector<UnionRight> rights = entriesOf(position_);
    for (std::size_t k = 0; k < rights.size(); ++k) {
        // k grows by one each round and so does entries_ when an entry is lacking, so k is at most
        // one past the last entry here.
        if (k == entries_.size()) {
            auto* entry = create<UnionInfoRightItem>();
            if (!entry) return;
            list_->addChild(entry);
            entries_.push_back(entry);
        }
        if (rights[k] == UnionRight::Gifts) {
            entries_[k]->prepareShow(rights[k], giftCount_, minGiftTime_, this);
        } else {
            entries_[k]->prepareShow(rights[k], valueOf(rights[k]), this);
        }
    }
    // After a loss of rights the surplus goes from the end: with five entries and three rights,
    // the last two are removed. Each leaves its parent before its pointer is dropped from
    // entries_.
    while (entries_.size() > rights.size()) {
        entries_.back()->removeFromParent();
        entries_.pop_back();
    }
    // The first entry's height stands for all of them, since they share one layout. Without
    // entries there is no front() to ask, hence the zero.
    const float height = entries_.empty() ? 0 : entries_.front()->size().height;
    const float listHeight = entriesHeight(static_cast<int>(entries_.size()), height);
    list_->setContentSize({list_->size().width, listHeight});
    list_->setPosition({0, 0});
    info_panel_->setPosition({0, listHeight});
    // The information block stands on top of the list, so both heights add up. With a page of 600,
    // a list of 240 and a block of 500 the inner height is 740; shorter content keeps the page's
    // own 600.
    page_->setInnerSize({page_->size().width, std::max(page_->size().height, listHeight + info_panel_->size().height)});
    page_->jumpToTop();
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        // Positions count up from the bottom, so the first entry gets the highest one. With a
        // listHeight of 240 and entries 80 high they land at 160, 80 and 0.
        entries_[k]->setPosition({0, listHeight - static_cast<float>(k + 1) * height});
    }
}

// Changes the flag in place without a request; info_ is updated too, so that shown() agrees with
// the screen.
void UnionInfoPanel::setFlag(int flagId) {
    info_.flag = flagId;
    if (flag_) flag_->setFlagId(flagId);
}

// Called by an entry with its own right. Applications and MailAll also need data from the last
// reply, taken from info_; a right without a case here does nothing.
void UnionInfoPanel::onClick(UnionRight right) {
    switch (right) {
        case UnionRight::Applications:
            openDialog<ManageUnionApplyDialog>(info_.leastprestigesetting, info_.leastprestige, info_.freeAdd);
            return;
        case UnionRight::Invitations: return open<UnionInviteDialog>();
        case UnionRight::Resign: return open<PositionDemissionDialog>();
        case UnionRight::ChangeLeader: return open<ChangeLeaderDialog>();
        case UnionRight::Leave: return open<LeaveUnionDialog>();
        case UnionRight::MailAll: return routes::writeMailToAlliance(info_.name);
        case UnionRight::Gifts: return routes::showUnionGifts();
        case UnionRight::Help: return routes::showUnionHelp();
        case UnionRight::Events: return routes::showUnionEvents();
        case UnionRight::Relations: return routes::showUnionDiplomacy();
        case UnionRight::Share: return routes::showUnionShare();
        case UnionRight::ChangeFlag: return routes::showUnionFlagChooser();
        case UnionRight::ChangeIntro: return routes::showUnionIntroEditor();
        case UnionRight::ChangeAnnouncement: return routes::showUnionAnnouncementEditor();
        default: return;
    }
}

// ---- The rights sheet

UnionRightDetailDialog::UnionRightDetailDialog()
    : BaseDialog(DialogType::UnionRightDetailDialog,
                 "KarthaneUI/game_main_ui_union_dlg_member_pnl_position_right_dlg.json", DialogMotion::slide()) {}

void UnionRightDetailDialog::bind() {
    closeOn("img_back/btn_close");
}

void UnionRightDetailDialog::prepareShow(UnionPosition position) {
    setText("img_back/lbl_position", UnionUtil::getUnionPositionName(position));
    Widget* rows = find<Widget>("img_back/pnl_back");
    if (!rows) return;
    // The rows of an earlier position are dropped first, or a second call would add its rows to
    // them.
    rows->removeAllChildren();
    float y = rows->size().height;
    for (const UnionRight right : kSheetRights) {
        auto* row = create<GameWidget>("KarthaneUI/game_main_ui_union_dlg_member_pnl_position_right_dlg_item.json");
        if (!row) return;
        row->setImage("img_valid", UnionUtil::isMeetRight(position, right)
                                       ? "KarthaneUI/common_ui/common_icon_valid.png"
                                       : "KarthaneUI/common_ui/common_icon_invalid.png");
        row->setText("lbl_right", UnionUtil::getUnionRightTitle(right));
        // y starts at the container's top and drops by a row's height before the row is placed, so
        // rows 50 high in a container of 300 stand at 250, 200 and so on.
        y -= row->size().height;
        row->setPosition({0, y});
        rows->addChild(row);
    }
}
