/*
 * Lists the player's alliance gifts, loads them in batches while scrolling, and opens or deletes
 * one or all of them. The window owns the gifts in gifts_, and the rows hold copies that they
 * count down by themselves. A row passes taps and a run-out time back to the window by gift id.
 * Server replies change gifts_ first, and showRows then draws it again. Because paging_.loaded is
 * compared with row indexes, removing a gift has to move it as well. After loading or opening, the
 * latest expiry among the closed gifts is noted for use outside the window.
 */
#include "features/alliance/UnionGiftDialog.h"

#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/alliance/AllianceRows.h"
#include "handlers/asks/Player.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr int kPageSize = 10;
constexpr Color3 kTimeLeft{0, 129, 6};
constexpr Color3 kExpired{255, 0, 0};
/// A level without experience to gain is full.
constexpr float kFullBar = 100;

// The state is fixed here from the server's clock. Afterwards it changes when the gift is opened
// or when its row sees the time run out.
UnionGiftStruct arrived(const MemUnionGift& gift) {
    return {gift, giftStateOf(gift, serverSeconds())};
}

}  // namespace

// ---- A gift

void UnionGiftItem::bind() {
    onTap("img_back/btn_open", [this] {
        // The id is read at the tap, so a row filled again acts on the gift it shows now. The
        // window is looked up through its Owner and may be gone.
        if (UnionGiftDialog* window = window_.get()) window->openGift(gift_.gift.id);
    });
    onTap("img_back/btn_delete", [this] {
        if (UnionGiftDialog* window = window_.get()) window->deleteGift(gift_.gift.id);
    });
    schedule("countdown", 1, [this](float) { updatePerSecond(); });
}

void UnionGiftItem::prepareShow(const UnionGiftStruct& gift, UnionGiftDialog& owner) {
    // This must come before showClosed, which reads the expiry from gift_ and not from the
    // argument.
    gift_ = gift;
    window_ = &owner;
    const MemUnionGift& shown = gift.gift;
    auto* icon = child<ImageView>("img_back/img_icon");
    if (!isOpened(shown)) {
        const long long now = serverSeconds();
        // The time must have passed: with expireTime equal to now, the box is still drawn as
        // closed with nothing left.
        if (shown.expireTime < now) {
            showExpired();
        } else {
            showClosed(now);
        }
        setText("img_back/lbl_name", trAtOrUnknown("union_ui_union_gift_list", shown.giftType, 1));
        icon->loadTexture(GoodsUtil::getUnionGiftIcon(shown.giftType));
        return;
    }
    setShown("img_back/btn_open", false);
    setShown("img_back/btn_delete", true);
    // The time label now carries an amount, and its colour is put back in case this row last
    // showed an expired gift in red.
    setTextColor("img_back/lbl_time", kTimeLeft);
    // A gift holds either goods or a resource; a resource type of None means goods.
    if (shown.res.type == ResourceType::None) {
        GoodsUtil::loadGoodsIcon(icon, shown.goods.gid, true);
        setText("img_back/lbl_name", shown.goods.name);
        setText("img_back/lbl_time", "x" + StringUtil::formatIntWithComma(shown.goods.count));
    } else {
        const int type = static_cast<int>(shown.res.type);
        icon->loadTexture(ResourceUtil::getUnionGiftIcon(type));
        setText("img_back/lbl_name", ResourceUtil::getUnionGiftName(type));
        setText("img_back/lbl_time", "x" + StringUtil::formatIntWithComma(shown.res.count));
    }
}

void UnionGiftItem::showClosed(long long now) {
    setText("img_back/lbl_time",
            tr("union_ui_union_gift_lefttime") + TimeUtil::formatTimeSecondsToHMS(shown().gift.expireTime - now));
    setTextColor("img_back/lbl_time", kTimeLeft);
    setShown("img_back/btn_open", true);
    setShown("img_back/btn_delete", false);
}

void UnionGiftItem::showExpired() {
    setText("img_back/lbl_time", tr("union_ui_union_gift_overtime"));
    setTextColor("img_back/lbl_time", kExpired);
    setShown("img_back/btn_open", false);
    setShown("img_back/btn_delete", true);
}

void UnionGiftItem::updatePerSecond() {
    // Opened gifts must be left alone, as their label shows an amount that a countdown would
    // overwrite.
    if (gift_.state != UnionGiftState::Closed) return;
    const long long now = serverSeconds();
    if (now < gift_.gift.expireTime) return showClosed(now);
    showExpired();
    // Marking the row's own copy ends the ticking, so the window is told once. The window has a
    // separate copy and needs the call below to learn of it.
    gift_.state = UnionGiftState::Expired;
    if (UnionGiftDialog* window = window_.get()) window->refreshStateAt(gift_.gift.id);
}

// ---- The window

UnionGiftDialog::UnionGiftDialog()
    : BaseDialog(DialogType::UnionGiftDialog, "KarthaneUI/game_main_ui_union_dlg_union_gift_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void UnionGiftDialog::bind() {
    dressPage(*this, Ground::Dark, tr("union_gift_title"));
    child<Label>("img_back/lbl_gift_level");
    child<LoadingBar>("loadingbar_back/loading_bar");
    child<Label>("loadingbar_back/lbl_loading");
    list_ = child<DynamicAnimateVListView>("pnl_gift/list");
    onTap("img_button_back/btn_open_all", [this] { openAll(); });
    onTap("img_button_back/btn_delete_all", [this] { deleteAll(); });
}

void UnionGiftDialog::prepareShow() {
    askPage(paging_.loaded, paging_.loaded + kPageSize - 1, true);
}

void UnionGiftDialog::onHideWillBegin() {
    // The alliance's handler counts the gifts that are left again.
    sendRequest(LoadUnionInfoRequest{});
    BaseDialog::onHideWillBegin();
}

void UnionGiftDialog::askPage(int first, int last, bool sorted) {
    // One batch at a time: the last row may be drawn again while its request is out, and would
    // otherwise add the same gifts twice.
    if (asking_) return;
    asking_ = true;
    list_->setEmptyPanelEnabled(false);
    request(GetUnionGiftListRequest{.startIndex = first, .endIndex = last, .isNeedSort = sorted ? 1 : 0},
            [this](const GetUnionGiftListRespons& reply) {
                // Released before showRows, since a row filled there may ask for the next batch.
                // The failure path releases it too, or no further batch could load.
                asking_ = false;
                showLevel(reply);
                paging_.received(reply.lastItemIndex, static_cast<int>(reply.giftList.size()));
                for (const MemUnionGift& gift : reply.giftList) gifts_.push_back(arrived(gift));
                showRows();
                noteLatestExpiry();
            },
            {.onFailure = [this] { asking_ = false; }});
}

// The list reply and both opening replies carry the level, so opening gifts moves the bar without
// another request.
void UnionGiftDialog::showLevel(const GiftLevel& level) {
    setText("img_back/lbl_gift_level", tr("union_ui_union_gift_level") + " " + std::to_string(level.currentLevel));
    setText("loadingbar_back/lbl_loading", tr("union_ui_union_gift_exp"));
    child<LoadingBar>("loadingbar_back/loading_bar")
        ->setPercent(barPercent(level.currentLeftExp, level.upgradeExp, kFullBar));
}

void UnionGiftDialog::showRows() {
    list_->setRows<UnionGiftItem>(gifts_.size(), [this](UnionGiftItem& row, int index) {
        const int count = static_cast<int>(gifts_.size());
        if (index < 0 || index >= count) return;
        row.prepareShow(gifts_[static_cast<std::size_t>(index)], *this);
        // The row at the last loaded index asks for what follows it. With loaded at 9 the request
        // is for 10 to 19, both ends included.
        if (index == paging_.loaded && paging_.more) askPage(paging_.loaded + 1, paging_.loaded + kPageSize, false);
    });
    list_->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr("union_ui_union_gift_no_gift"));
    }
}

// Goes by the stored states and not by the clock, and keeps the order of gifts_.
std::vector<int> UnionGiftDialog::idsIn(std::initializer_list<UnionGiftState> states) const {
    std::vector<int> ids;
    for (const auto& each : gifts_) {
        if (std::find(states.begin(), states.end(), each.state) != states.end()) ids.push_back(each.gift.id);
    }
    return ids;
}

void UnionGiftDialog::takeOpened(const MemUnionGift& opened) {
    for (auto& each : gifts_) {
        // The whole record is replaced, because the row draws the contents from the opened gift.
        // An id that is not held changes nothing.
        if (each.gift.id == opened.id) each = {opened, UnionGiftState::Opened};
    }
}

void UnionGiftDialog::openGift(int giftId) {
    request(OpenUnionGiftRequest{.giftId = giftId}, [this](const OpenUnionGiftRespons& reply) {
        showLevel(reply);
        if (isOpened(reply.openedGift)) showToast(ToastType::Treasure, receivedText({reply.openedGift}));
        takeOpened(reply.openedGift);
        showRows();
        noteLatestExpiry();
    });
}

void UnionGiftDialog::openAll() {
    list_->setEmptyPanelEnabled(false);
    // The request goes out even with no closed gifts; an empty reply is what brings the failure
    // toast.
    request(OpenAllUnionGiftRequest{.giftIds = idsIn({UnionGiftState::Closed})},
            [this](const OpenAllUnionGiftRespons& reply) {
                showLevel(reply);
                for (const MemUnionGift& opened : reply.openedGiftList) takeOpened(opened);
                if (reply.openedGiftList.empty()) {
                    showToast(ToastType::Fail, tr("toast_union_gift_open_all_no_gift"));
                } else {
                    showToast(ToastType::Treasure, receivedText(reply.openedGiftList));
                }
                showRows();
                noteLatestExpiry();
            });
}

void UnionGiftDialog::removeGift(int giftId) {
    const auto at =
        std::find_if(gifts_.begin(), gifts_.end(), [giftId](const auto& each) { return each.gift.id == giftId; });
    // An unknown id leaves before the count is touched, so loaded moves down just when a gift has
    // really gone.
    if (at == gifts_.end()) return;
    gifts_.erase(at);
    --paging_.loaded;
}

void UnionGiftDialog::deleteGift(int giftId) {
    request(DeleteUnionGiftRequest{.giftId = giftId}, [this](const DeleteUnionGiftRespons& reply) {
        removeGift(reply.giftId);
        showRows();
        showToast(ToastType::Success, tr("world_favorite_delete_successfully"));
    });
}

void UnionGiftDialog::deleteAll() {
    list_->setEmptyPanelEnabled(false);
    request(DeleteAllExpireGiftRequest{.giftIds = idsIn({UnionGiftState::Expired, UnionGiftState::Opened})},
            [this](const DeleteAllExpireGiftRespons&) {
                // The reply names nothing: what the request named has gone.
                const std::vector<int> gone = idsIn({UnionGiftState::Expired, UnionGiftState::Opened});
                // The ids were gathered beforehand because removeGift erases from gifts_, the list
                // they come from.
                for (const int id : gone) removeGift(id);
                showRows();
                showToast(
                    gone.empty() ? ToastType::Fail : ToastType::Success,
                    tr(gone.empty() ? "toast_union_gift_delete_all_no_gift" : "world_favorite_delete_successfully"));
                // With an empty list no row is left to ask for more, so it is done here. Ten gifts
                // with loaded at 9 all deleted give -1, and the gifts still on the server are
                // asked for from 0. Had six gone, loaded would be 3 and the row at index 3 would
                // ask for 4 to 13.
                if (paging_.loaded == -1 && paging_.more) askPage(0, kPageSize - 1, false);
            });
}

void UnionGiftDialog::refreshStateAt(int giftId) {
    for (auto& each : gifts_) {
        // Once the window's copy says Expired, openAll leaves the gift out and deleteAll takes it
        // in.
        if (each.gift.id == giftId) each.state = UnionGiftState::Expired;
    }
    list_->refreshItems();
}

void UnionGiftDialog::noteLatestExpiry() {
    // Stays 0 when no closed gift is held. With closed gifts ending at 1000 and 1600 and an opened
    // one at 2000, the result is 1600. Deleting opened or expired gifts cannot change it.
    long long latest = 0;
    for (const auto& each : gifts_) {
        if (each.state == UnionGiftState::Closed) latest = std::max<long long>(latest, each.gift.expireTime);
    }
    asks::noteGiftsClosedUntil(saturatedInt(static_cast<double>(latest)));
}
