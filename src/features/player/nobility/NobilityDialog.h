#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Nobility.h"
#include "protocol/User.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class FaceBase;

namespace engine {
class Button;
class ImageView;
class Label;
class ListView;
class SkeletonNode;
}  // namespace engine

/// One reward of a salary: its icon and amount.
class NobilityRewardItem : public GameWidget {
public:
    NobilityRewardItem() : GameWidget("KarthaneUI/game_main_ui_nobility_dlg_reward_item.json") {}

    void prepareShow(int type, int count);
};

/// A requirement of the next rank, in red while it is short.
class NobilityNeedItem : public GameWidget {
public:
    NobilityNeedItem() : GameWidget("KarthaneUI/game_main_ui_nobility_dlg_need_item.json") {}

    void prepareShow(const MemNobilityRequireInfo& requirement, int index);
};

/// A rank's tile in the list: locked above the player's rank, lit at it.
class NobilityLevelItem : public GameWidget {
public:
    NobilityLevelItem() : GameWidget("KarthaneUI/game_main_ui_nobility_dlg_nobility_item.json") {}

    void prepareShow(int level, int currentLevel);
    int level() const { return level_; }
    /// The celebration of a rank just reached.
    void lightNobility();

protected:
    void bind() override;

private:
    int level_ = 0;
    FaceBase* face_ = nullptr;
    engine::SkeletonNode* cheer_ = nullptr;
};

/// How nobility works.
class NobilityHelpDialog : public BaseDialog {
public:
    NobilityHelpDialog();

protected:
    void bind() override;
};

/// The player's nobility: his rank and the higher one a medal lends with its time left, the ranks from the king down,
/// the day's salary to collect, and the next rank with what it asks and pays. At rank 10 the king's panel stands in
/// place of the next rank. The data comes once the dialog has slid in, and again after every order.
class NobilityDialog : public BaseDialog {
public:
    NobilityDialog();

    void getNobilityInfo();
    void getNobilityReward();
    void levelUp();
    /// The countdown of the medal's rank, every 0.8 s while one runs.
    void countDown();

    const std::vector<NobilityLevelItem*>& levelItems() const { return levelItems_; }
    bool isKingPanelShown() const;

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void onInfo(const VTProtocol::User::GetNobilityInfoRespons& reply);
    void refresh();
    void refreshRewards(std::vector<NobilityRewardItem*>& shown, engine::Widget* panel,
                        const std::vector<MemNobilityRewardInfo>& rewards);
    void refreshRequirements();
    void refreshLevels();
    void refreshNext();
    void refreshKingPanel(const std::vector<MemNobilityRewardInfo>& kingRewards);
    void startCountdown();
    void stopCountdown();
    void startAction();
    void endAction();
    void showLight();
    void onLevelTapped(int level);
    void setKingPanelShown(bool shown);
    void onCollected();
    void scrollLevels();
    int currentLevel() const { return nobility_.id; }

    bool kingPanelFilled_ = false;
    bool couldCollect_ = false;
    bool hasTemporary_ = false;
    bool countingDown_ = false;
    bool justLevelledUp_ = false;
    MemNobilityInfo nobility_;
    MemNobilityInfo realNobility_;
    MemNobilityInfo nextNobility_;
    std::int64_t buffEnd_ = VTProtocol::User::GetNobilityInfoRespons::kNoBuffer;
    std::vector<MemNobilityRewardInfo> rewards_;
    std::vector<MemNobilityRewardInfo> nextRewards_;
    std::vector<MemNobilityRequireInfo> requirements_;
    std::vector<NobilityRewardItem*> rewardItems_;
    std::vector<NobilityRewardItem*> nextRewardItems_;
    std::vector<NobilityLevelItem*> levelItems_;

    engine::Widget* info_ = nullptr;
    engine::Widget* next_ = nullptr;
    engine::Widget* rewardPanel_ = nullptr;
    engine::Widget* nextRewardPanel_ = nullptr;
    engine::Button* collect_ = nullptr;
    engine::Label* temporary_ = nullptr;
    engine::Widget* add_ = nullptr;
    engine::ListView* levels_ = nullptr;
    engine::ListView* needs_ = nullptr;
    GameWidget* kingPanel_ = nullptr;
    FaceBase* face_ = nullptr;
    FaceBase* nextFace_ = nullptr;
    engine::ImageView* light_ = nullptr;
    engine::SkeletonNode* sweep_ = nullptr;
};
