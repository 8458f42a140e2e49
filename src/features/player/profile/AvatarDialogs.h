#pragma once

#include <array>
#include <vector>

#include "data/records/User.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class UserFace;

/// One avatar of the chooser: greyed until chosen, and locked while an animated one waits to be unlocked.
class UserAvatorItem : public GameWidget {
public:
    UserAvatorItem() : GameWidget("KarthaneUI/game_main_ui_user_info_avator_item.json") {}

    void prepareShow(int face);
    void setSelect(bool selected);
    void setLock(bool locked);
    bool getLockState() const { return locked_; }
    bool isSelected() const { return selected_; }
    int getFaceId() const { return face_; }

protected:
    void bind() override;

private:
    UserFace* picture_ = nullptr;
    bool selected_ = false;
    int face_ = 0;
    bool locked_ = false;
};

/// The avatar chooser: eighteen still avatars, the first change free and later ones for gems, and the animated ones,
/// free to wear once unlocked.
class ChangUserAvatarDialog : public SlideDialog {
public:
    static constexpr int kStillFaces = 18;

    ChangUserAvatarDialog();

    void prepareShow(int currentFace);
    void refreshDynamicAvator();
    void clickOnNormalFace(int index);
    void clickOnDynamic(UserAvatorItem* item);
    void unSelectAllFace();
    /// Told by the unlock dialog: the avatar is the player's now, and confirming wears it.
    void unlockFace(int face, const std::vector<MemUserFaceGood>& goods, const std::vector<MemUserFaceThing>& things);
    int selectedFace() const { return selected_; }
    const std::vector<UserAvatorItem*>& animatedItems() const { return animated_; }
    UserAvatorItem* stillItem(int index) const { return still_[static_cast<std::size_t>(index)]; }

protected:
    void bind() override;

private:
    void showChoice(const UserAvatorItem& item, bool free);
    void confirm();

    std::array<UserAvatorItem*, kStillFaces> still_{};
    std::vector<UserAvatorItem*> animated_;
    int selected_ = -1;
    int current_ = 0;
    int finalBlows_ = 0;
    std::vector<MemUserFaceGood> goods_;
    std::vector<MemUserFaceThing> things_;
    std::vector<MemDynamicFace> faces_;
};

/// One good that unlocking an avatar takes, with the count owned in red while it falls short.
class UnlockGoodItem : public GameWidget {
public:
    UnlockGoodItem() : GameWidget("KarthaneUI/game_main_ui_user_info_good_item.json") {}

    void prepareShowGood(int gid, int need, int have);

protected:
    void bind() override;
};

/// Unlocking an animated avatar with goods.
class UnlockDynamicAvatarDialog : public SlideDialog {
public:
    UnlockDynamicAvatarDialog();

    /// The face that `chooser` unlocks.
    void prepareShow(int face, ChangUserAvatarDialog& chooser);
    void setNeedGoodItem(const std::vector<MemDynamicFace>& faces, const std::vector<MemUserFaceGood>& goods,
                         const std::vector<MemUserFaceThing>& things);

protected:
    void bind() override;

private:
    int face_ = 0;
    Owner<ChangUserAvatarDialog> chooser_;
    std::vector<MemDynamicFace> faces_;
    std::vector<MemUserFaceGood> goods_;
    std::vector<MemUserFaceThing> things_;
};
