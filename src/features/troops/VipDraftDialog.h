#pragma once

#include <vector>

#include "features/troops/DraftArmyDialog.h"
#include "features/troops/DraftRules.h"
#include "ui/dialog/BaseDialog.h"

/// The barracks' draft over all the city's barracks at once, a VIP's right: the count is spread so that they finish
/// as evenly as they can, and sent as one order.
class VipDraftDialog : public DraftArmyDialogWithAdd {
public:
    VipDraftDialog() : DraftArmyDialogWithAdd("KarthaneUI/barrack_dlg_draft_dlg_add_people_vip.json") {}

    /// The limit that the caller gives is that of one barracks; the batch's own maximum takes its place.
    void prepareShow(int buildingId, const MemBarrackArmy& army, int limit, bool wall = false) override;
    const std::vector<draftRules::MemVipBarrackQueueInfo>& plan() const { return plan_; }

protected:
    void bind() override;
    void afterCountChanged() override;
    int shownSeconds() const override { return longest_; }
    void train() override;

private:
    std::vector<draftRules::MemVipBarrackQueueInfo> plan_;
    int longest_ = 0;
};

/// What the batch draft does.
class VipDraftInfoDialog : public BaseDialog {
public:
    VipDraftInfoDialog();

protected:
    void bind() override { closeOn("img_back/btn_close"); }
};
