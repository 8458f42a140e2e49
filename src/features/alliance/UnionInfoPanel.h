#pragma once

#include <vector>

#include "data/UnionUtil.h"
#include "data/records/Union.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class UnionFlagNode;
class UnionInfoPanel;

/// One entry of the information tab: what the player's position may do, with its count or its lock time.
class UnionInfoRightItem : public GameWidget {
public:
    UnionInfoRightItem() : GameWidget("KarthaneUI/game_main_ui_union_dlg_info_pnl_right_item.json") {}

    void prepareShow(UnionRight right, long long value, UnionInfoPanel* panel);
    /// The gifts' entry: their count, and when the first of them expires.
    void prepareShow(UnionRight right, int count, long long time, UnionInfoPanel* panel);
    UnionRight right() const { return right_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void showBadge(int count);
    void showCountdown(long long until);
    /// The requests for help waiting, as the player store holds them.
    void showHelpWaiting();

    UnionRight right_ = UnionRight::Applications;
    long long value_ = 0;
    long long time_ = 0;
    UnionInfoPanel* panel_ = nullptr;
    engine::Label* extra_ = nullptr;
};

/// The information tab: the alliance's name, flag, leader, figures and announcement, the player's position, and an
/// entry for each thing that the position may do.
class UnionInfoPanel : public GameWidget {
public:
    UnionInfoPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_info_pnl.json") {}

    /// Loads the alliance again; the dialogs that change it call this.
    void prepareShow();
    void setFlag(int flagId);
    void onClick(UnionRight right);

    const MemLoadUnionInfo& shown() const { return info_; }
    UnionPosition position() const { return position_; }
    const std::vector<UnionInfoRightItem*>& entries() const { return entries_; }

protected:
    void bind() override;

private:
    void refresh(const MemLoadUnionInfo& info, UnionPosition position);
    void showAnnouncement();
    void refreshPositionRight();
    long long valueOf(UnionRight right) const;

    MemLoadUnionInfo info_;
    UnionPosition position_ = UnionPosition::Member;
    int relationQueueCount_ = 0;
    int relationApplyCount_ = 0;
    int giftCount_ = 0;
    long long minGiftTime_ = 0;

    std::vector<UnionInfoRightItem*> entries_;
    engine::Widget* list_ = nullptr;
    engine::Widget* info_panel_ = nullptr;
    engine::ScrollView* page_ = nullptr;
    engine::ScrollView* announceView_ = nullptr;
    engine::Label* announce_ = nullptr;
    UnionFlagNode* flag_ = nullptr;
};

/// What one position may do, right by right.
class UnionRightDetailDialog : public BaseDialog {
public:
    UnionRightDetailDialog();
    void prepareShow(UnionPosition position);

protected:
    void bind() override;
};
