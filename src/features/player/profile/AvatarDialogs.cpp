/*
 * Lets the player pick an avatar and unlock animated ones. The chooser builds its still tiles at
 * once, and the animated ones when the server's reply brings their lock states and the goods
 * owned. A tap moves the selection and sets the buttons; a locked tile instead tells how it is
 * earned or opens the unlock dialog, which passes the server's new counts back through unlockFace.
 * Tiles follow selected_, the face last tapped, while the buttons compare it with current_, the
 * face worn. The change is sent on confirm.
 */
#include "features/player/profile/AvatarDialogs.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "handlers/asks/Player.h"
#include "protocol/User.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

constexpr auto kDarkGround = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr float kGroundHeight = 910;
constexpr auto kConfirm = "img_button_back/btn_ok";
constexpr auto kKeep = "img_button_back/btn_no_gold";
// The price lies inside the confirm button, so it shows and hides together with it.
constexpr auto kPrice = "img_button_back/btn_ok/lbl_gold";
/// The animated avatars that are earned elsewhere: at VIP 10, and by final blows.
constexpr int kVipFace = 103;
constexpr int kFinalBlowFace = 109;
constexpr int kFinalBlowsNeeded = 20;
/// What a still avatar costs after the first change; the server decides, this is what the button says.
constexpr auto kStillFacePrice = "500";

// The still avatars sit in a grid of four columns, in the cells that this table gives each id in turn.
constexpr int kColumns = 4;
// Exactly five rows of 150 with four gaps of 30, so the lowest row of cells lands at y 0. Change
// it together with the cell sizes or the row count.
constexpr float kGridHeight = 870;
constexpr float kCellWidth = 170;
constexpr float kCellHeight = 150;
constexpr float kRowGap = 30;
// Indexed by face id minus one. Entries must stay distinct, or two avatars would share a cell.
constexpr int kCellOfFace[ChangUserAvatarDialog::kStillFaces] = {0,  1,  2,  3, 4,  5, 6, 10, 11,
                                                                 12, 13, 14, 7, 15, 8, 9, 16, 17};
// The animated ones stand in a row.
constexpr float kAnimatedStep = 180;
// Taken off the row's width, as no gap follows the last tile: five faces need 5 * 180 - 30 = 870.
constexpr float kAnimatedGap = 30;
constexpr float kGoodRow = 80;
/// Below the grey cover.
constexpr int kFaceZ = 0;
constexpr float kHaveGap = 5;
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kEnough{0, 128, 0};

// Lower left corner of a still avatar's cell, with rows counted from the top. Index 7 has cell 10,
// which is column 2, row 2: x = 2 * 170 = 340 and y = 870 - 3 * 150 - 2 * 30 = 360.
Vec2 cellOf(int index) {
    const int cell = kCellOfFace[index];
    const int row = cell / kColumns;
    return {static_cast<float>(cell % kColumns) * kCellWidth,
            kGridHeight - static_cast<float>(row + 1) * kCellHeight - static_cast<float>(row) * kRowGap};
}

std::string freeText() {
    return tr("main_txt_free");
}

}  // namespace

// ---- One avatar

void UserAvatorItem::bind() {
    child("pnl_avator");
    for (const char* path : {"pnl_avator/pnl_gray", "img_select", "img_lock"}) setShown(path, false);
}

// Can be called again on the same tile: the old picture is taken out first, so pictures do not
// pile up. The tile ends unselected, under its grey cover; the lock is left as it was, so the
// caller sets it.
void UserAvatorItem::prepareShow(int face) {
    face_ = face;
    setName(fmt::format("avatar_{}", face));
    auto* place = find<Widget>("pnl_avator");
    if (picture_) picture_->removeFromParent();
    picture_ = engine::create<UserFace>();
    if (place && picture_) {
        picture_->setFaceSize(place->size());
        picture_->refresh(face);
        picture_->setPosition(place->localBounds().origin());
        place->addChild(picture_, kFaceZ);
    }
    setSelect(false);
}

void UserAvatorItem::setSelect(bool selected) {
    // The flag and both overlays change together: the grey cover is shown exactly when the frame
    // is not.
    selected_ = selected;
    setShown("img_select", selected);
    setShown("pnl_avator/pnl_gray", !selected);
}

void UserAvatorItem::setLock(bool locked) {
    locked_ = locked;
    setShown("img_lock", locked);
}

// ---- The chooser

ChangUserAvatarDialog::ChangUserAvatarDialog()
    : BaseDialog(DialogType::ChangUserAvatarDialog, "KarthaneUI/game_main_ui_user_info_change_avator_dialog.json",
                 DialogMotion::slide()) {}

void ChangUserAvatarDialog::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight(kDarkGround, kGroundHeight), -1);
    child<Label>(kPrice);
    // The dialog opens with the worn avatar as the choice, so keep is offered until another one is
    // tapped.
    setShown(kKeep, true);
    setShown(kConfirm, false);
    setShown("img_button_back/btn_unlock", false);
    // Once the free change is used, the label keeps the layout's text until a tap makes showChoice
    // write the price.
    if (!playerStore().faceChanged) setText(kPrice, freeText());
    auto* grid = child<ScrollView>("img_normal_back/pnl_normal_avator");
    // The inner width equals the visible width, so the grid can scroll only vertically. The height
    // must be the one cellOf counts down from.
    grid->setInnerSize({grid->size().width, kGridHeight});
    for (int index = 0; index < kStillFaces; ++index) {
        auto* item = require<UserAvatorItem>();
        // Face ids start at 1 while the cells and still_ are indexed from 0.
        item->prepareShow(index + 1);
        item->setAnchorPoint({0, 0});
        item->setPosition(cellOf(index));
        item->setTouchEnabled(true);
        item->setTapListener([this, index] { clickOnNormalFace(index); });
        grid->innerContainer()->addChild(item);
        still_[static_cast<std::size_t>(index)] = item;
    }
    child<ScrollView>("img_dynamic_back/pnl_dynamic_avator");
    closeOn("btn_close");
    closeOn(kKeep);
    closeOn("pnl_close");
    onTap(kConfirm, [this] { confirm(); });
}

void ChangUserAvatarDialog::prepareShow(int currentFace) {
    // Both start at the worn face. No tile is marked until the reply arrives, because
    // refreshDynamicAvator does the marking.
    selected_ = current_ = currentFace;
    request(User::GetUserDynamicFaceRequest{}, [this](const User::GetUserDynamicFaceResponse& reply) {
        goods_ = reply.userGoodsList;
        things_ = reply.userThingsList;
        faces_ = reply.dynamicFaces;
        finalBlows_ = reply.hasFinalBlow;
        refreshDynamicAvator();
    });
}

// Rebuilds the animated row from faces_ and marks the selected tile in both groups. It goes by
// selected_, not current_, so a still avatar tapped before the reply came stays selected.
void ChangUserAvatarDialog::refreshDynamicAvator() {
    auto* row = find<ScrollView>("img_dynamic_back/pnl_dynamic_avator");
    if (!row) return;
    // Never narrower than the visible row, even with few faces or none, where the sum would give
    // -30.
    row->setInnerSize({std::max(row->size().width, static_cast<float>(faces_.size()) * kAnimatedStep - kAnimatedGap),
                       row->size().height});
    for (UserAvatorItem* item : animated_) item->removeFromParent();
    // The removed tiles must leave the list too, since unSelectAllFace and unlockFace walk through
    // it.
    animated_.clear();
    for (std::size_t k = 0; k < faces_.size(); ++k) {
        auto* item = engine::create<UserAvatorItem>();
        if (!item) continue;
        item->prepareShow(faces_[k].face);
        item->setLock(faces_[k].locked != 0);
        item->setAnchorPoint({0, 0});
        item->setPosition({static_cast<float>(k) * kAnimatedStep, 0});
        item->setTouchEnabled(true);
        // Captures the tile rather than k: a tile that could not be created is skipped, so
        // positions in animated_ can differ from those in faces_.
        item->setTapListener([this, item] { clickOnDynamic(item); });
        item->setSelect(item->getFaceId() == selected_);
        row->innerContainer()->addChild(item);
        animated_.push_back(item);
    }
    for (UserAvatorItem* item : still_) item->setSelect(item->getFaceId() == selected_);
}

// Clears the marks on the tiles but not selected_; the callers set that to the new face right
// after.
void ChangUserAvatarDialog::unSelectAllFace() {
    for (UserAvatorItem* item : still_) item->setSelect(false);
    for (UserAvatorItem* item : animated_) item->setSelect(false);
}

/// Confirm for another avatar, keep for the one worn.
void ChangUserAvatarDialog::showChoice(const UserAvatorItem& item, bool free) {
    const bool worn = item.getFaceId() == current_;
    setShown(kConfirm, !worn);
    setShown(kKeep, worn);
    // A tap on a locked avatar disables both buttons, so each valid choice has to enable them
    // again.
    setUsable(kConfirm, true);
    setUsable(kKeep, true);
    setText(kPrice, free ? freeText() : kStillFacePrice);
}

void ChangUserAvatarDialog::clickOnNormalFace(int index) {
    unSelectAllFace();
    UserAvatorItem& item = *still_[static_cast<std::size_t>(index)];
    item.setSelect(true);
    selected_ = item.getFaceId();
    // Still avatars are free until the first change has been noted; unlocked animated ones are
    // always offered as free.
    showChoice(item, !playerStore().faceChanged);
}

void ChangUserAvatarDialog::clickOnDynamic(UserAvatorItem* item) {
    unSelectAllFace();
    // Set even for a locked face, so that after unlocking, confirm sends this face without another
    // tap.
    selected_ = item->getFaceId();
    item->setSelect(true);
    if (!item->getLockState()) return showChoice(*item, true);
    // With the buttons disabled, a locked avatar cannot be confirmed. unlockFace or a tap on an
    // available avatar enables confirm again.
    setUsable(kConfirm, false);
    setUsable(kKeep, false);
    // These two faces cannot be bought with goods, so they get a toast and no unlock dialog. With
    // 7 final blows the second one ends in " (7/20)".
    if (selected_ == kVipFace) return showToast(ToastType::Fail, tr("toast_vip_ten_face"));
    if (selected_ == kFinalBlowFace) {
        return showToast(ToastType::Fail, tr("toast_message_unlock_by_final_blow") +
                                              fmt::format(" ({}/{})", finalBlows_, kFinalBlowsNeeded));
    }
    if (auto* unlock = openDialog<UnlockDynamicAvatarDialog>(selected_, *this))
        unlock->setNeedGoodItem(faces_, goods_, things_);
}

// Called by the unlock dialog once the server has agreed. It takes over the new counts for the
// next unlock, and clears the lock both in faces_, from which the row is rebuilt, and on the tile
// already on screen.
void ChangUserAvatarDialog::unlockFace(int face, const std::vector<MemUserFaceGood>& goods,
                                       const std::vector<MemUserFaceThing>& things) {
    goods_ = goods;
    things_ = things;
    for (auto& known : faces_) {
        if (known.face == face) known.locked = 0;
    }
    const auto unlock = [face](const auto& items) {
        const auto found =
            std::ranges::find_if(items, [face](const UserAvatorItem* item) { return item->getFaceId() == face; });
        if (found != items.end()) (*found)->setLock(false);
    };
    unlock(still_);
    unlock(animated_);
    setShown(kKeep, false);
    setShown(kConfirm, true);
    setUsable(kConfirm, true);
    setText(kPrice, freeText());
}

void ChangUserAvatarDialog::confirm() {
    // Face ids are positive, so zero or less means there is nothing to send.
    if (selected_ <= 0) return;
    request(User::ChangeUserFaceRequest{.face = selected_}, [this] {
        // The dialog closes in the reply's callback, not on the tap. Noting the change is what
        // ends the free offer for still avatars.
        asks::noteFaceChanged();
        hideDialog();
    });
}

// ---- Unlocking

void UnlockGoodItem::bind() {
    child<ImageView>("img_good");
    child<Label>("lbl_count");
    child<Label>("lbl_have");
}

void UnlockGoodItem::prepareShowGood(int gid, int need, int have) {
    GoodsUtil::loadGoodsIcon(find<ImageView>("img_good"), gid, true);
    setText("lbl_count", "x" + std::to_string(need));
    setText("lbl_have", "(" + tr("goods_btn_have") + std::to_string(have) + ")");
    // Having exactly the needed number counts as enough: need 5, have 5 is green, have 4 is red.
    setTextColor("lbl_have", have < need ? kShort : kEnough);
    if (auto* count = find<Widget>("lbl_count")) {
        // Done after both texts are set, because the labels' widths depend on them.
        LayoutUtil::layoutBeside(*find<Widget>("lbl_have"), *count, LayoutUtil::kRight, {kHaveGap, 0});
    }
}

UnlockDynamicAvatarDialog::UnlockDynamicAvatarDialog()
    : BaseDialog(DialogType::UnlockDynamicAvatarDialog,
                 "KarthaneUI/game_main_ui_info_dlg_user_unlock_avator_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void UnlockDynamicAvatarDialog::bind() {
    setText("img_back/lbl_need", tr("army_tab_need") + ":");
    child("img_back/pnl_avator");
    child("img_back/pnl_good");
    closeOn("img_back/img_close_back/btn_close");
    onTap("img_back/btn_no_gold", [this] {
        request(User::UnlockUserDynamicFaceRequest{.face = face_},
                [this](const User::UnlockUserDynamicFaceResponse& reply) {
                    // The chooser is fetched when the reply comes and may be null by then; this
                    // dialog closes either way.
                    if (ChangUserAvatarDialog* chooser = chooser_.get())
                        chooser->unlockFace(face_, reply.userGoodsList, reply.userThingsList);
                    hideDialog();
                });
    });
}

void UnlockDynamicAvatarDialog::prepareShow(int face, ChangUserAvatarDialog& chooser) {
    face_ = face;
    chooser_ = &chooser;
    ResourceUtil::setUserFacePanel(find<Widget>("img_back/pnl_avator"), face);
}

// Fills the panel with one row for each good the face needs. prepareShow must have run before, as
// face_ picks the entry; an unknown face leaves the panel empty. Rows are added to what the panel
// already holds, so call it once per dialog.
void UnlockDynamicAvatarDialog::setNeedGoodItem(const std::vector<MemDynamicFace>& faces,
                                                const std::vector<MemUserFaceGood>& goods,
                                                const std::vector<MemUserFaceThing>& things) {
    faces_ = faces;
    goods_ = goods;
    things_ = things;
    const auto face = std::ranges::find(faces_, face_, &MemDynamicFace::face);
    auto* panel = find<Widget>("img_back/pnl_good");
    if (face == faces_.end() || !panel) return;
    float row = 0;
    for (const MemGood& need : face->needGoodsList) {
        // A good the player has no entry for counts as 0. If a gid were listed twice, the last
        // count would win; they are not summed.
        int have = 0;
        for (const MemUserFaceGood& owned : goods_) {
            if (owned.gid == need.gid) have = owned.count;
        }
        auto* item = engine::create<UnlockGoodItem>();
        if (!item) continue;
        item->prepareShowGood(need.gid, need.count, have);
        item->setName(fmt::format("good_{}", row));
        item->setAnchorPoint({0, 0});
        // Rows go down from the panel's top, 80 apart: the first sits at height - 80, the second
        // at height - 160. A row that could not be created leaves no gap, since the counter moves
        // on only after adding.
        item->setPosition({0, panel->size().height - (row + 1) * kGoodRow});
        panel->addChild(item);
        ++row;
    }
}
