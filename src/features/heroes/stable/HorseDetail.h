#pragma once

#include "data/records/Equipment.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class ManageHeroDetailPanel;
class StableHorseItem;

/// One horse at length: its picture, coloured name, attributes, growth and quality and the hero riding it, with the
/// ways to share it, take it off its hero, evolve it and break it down into two lesser horses.
class StableHorseDetailDialog : public BaseDialog {
public:
    StableHorseDetailDialog();

    void prepareShow(const MemUserArmorInfo& horse, bool canShare, bool owned);
    void setTakeOffEnabled(bool enabled);
    void setReleaseEnabled(bool enabled);
    /// Whether this dialog sends the take-off itself, rather than the hero page that opened it.
    void setHandleTakeOffSelf(bool self) { takeOffSelf_ = self; }
    /// The hero page that opened the card, which takes the horse off; none when opened from elsewhere.
    void setHeroPage(const Owner<ManageHeroDetailPanel>& page) { page_ = page; }
    const MemUserArmorInfo& horse() const { return horse_; }

protected:
    void bind() override;

private:
    void refreshNewUI(bool owned);
    void resetLayout();
    void takeOff();
    void confirmBreakDown();
    void share();

    MemUserArmorInfo horse_;
    StableHorseItem* icon_ = nullptr;
    bool extended_ = false;
    bool takeOffSelf_ = false;
    Owner<ManageHeroDetailPanel> page_;
};
