#pragma once

#include <vector>

#include "data/records/Union.h"
#include "features/alliance/AllianceRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class UnionGiftDialog;
namespace VTProtocol::Union {
struct GiftLevel;
}

/// A gift as the list shows it.
struct UnionGiftStruct {
    MemUnionGift gift;
    alliance::UnionGiftState state = alliance::UnionGiftState::Closed;
};

/// One gift: a closed box counting down to its expiry, or what an opened one held.
class UnionGiftItem : public GameWidget {
public:
    UnionGiftItem() : GameWidget("KarthaneUI/game_main_ui_union_dlg_union_gift_item.json") {}

    void prepareShow(const UnionGiftStruct& gift, UnionGiftDialog& owner);
    void updatePerSecond();
    const UnionGiftStruct& shown() const { return gift_; }

protected:
    void bind() override;

private:
    void showClosed(long long now);
    void showExpired();

    UnionGiftStruct gift_;
    Owner<UnionGiftDialog> window_;
};

/// The player's alliance gifts, ten at a time as the list scrolls, with the alliance's gift level; open and delete
/// one or all.
class UnionGiftDialog : public SlideDialog {
public:
    UnionGiftDialog();

    void prepareShow();
    void openGift(int giftId);
    void deleteGift(int giftId);
    void openAll();
    void deleteAll();
    /// A closed gift's time ran out while it was shown.
    void refreshStateAt(int giftId);

    const std::vector<UnionGiftStruct>& gifts() const { return gifts_; }
    const alliance::GiftPaging& paging() const { return paging_; }

protected:
    void bind() override;
    void onHideWillBegin() override;

private:
    void askPage(int first, int last, bool sorted);
    void showLevel(const VTProtocol::Union::GiftLevel& level);
    void showRows();
    void takeOpened(const MemUnionGift& opened);
    void removeGift(int giftId);
    void noteLatestExpiry();
    std::vector<int> idsIn(std::initializer_list<alliance::UnionGiftState> states) const;

    std::vector<UnionGiftStruct> gifts_;
    alliance::GiftPaging paging_;
    bool asking_ = false;
    DynamicAnimateVListView* list_ = nullptr;
};
