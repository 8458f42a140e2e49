#pragma once

#include <map>

#include "data/Kinds.h"
#include "data/records/Soldier.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"

/// One cost of a draft: what the chosen count needs against what the city holds, short in red with a way to get more.
/// A line that does not compare shows the amount alone.
class ArmyDraftNeedItem : public GameWidget {
public:
    ArmyDraftNeedItem() : GameWidget("KarthaneUI/barrack_dlg_draft_dlg_need_item.json") {}

    void prepareShow(bool compare, NeedKind kind, int held, int unitNeed);
    void refresh(int needed, int held);
    /// Valid when it does not compare, or when the city holds the amount and at least one soldier's worth.
    bool isValid() const { return valid_; }
    int shortage() const { return shortage_; }
    NeedKind kind() const { return kind_; }
    int unitNeed() const { return unitNeed_; }

protected:
    void bind() override;

private:
    bool compare_ = true;
    NeedKind kind_ = NeedKind::Food;
    int held_ = 0;
    int unitNeed_ = 0;
    int needed_ = 0;
    bool valid_ = false;
    int shortage_ = 0;
};

/// The field in which a count is typed, laid over its place, telling of every change.
EditText* addCountInput(engine::Widget& place, std::function<void(const std::string& text)> onChanged);
/// Every second the same pulse, to draw the finger to a way of getting more.
void pulse(engine::Widget& button);

/// What the city holds of a need: its stock, its idle people, or the wall's free room.
int heldOf(NeedKind kind);

/// How many soldiers a barracks trains, or how many defences the wall raises: the count by slider, steps or typing,
/// what it costs against what the city holds, and three orders: train, finish at once, or finish at once buying what
/// is missing. The window that it was opened from applies their replies.
class DraftArmyDialog : public BaseDialog {
public:
    explicit DraftArmyDialog(std::string layoutFile = "KarthaneUI/barrack_dlg_draft_dlg.json");

    virtual void prepareShow(int buildingId, const MemBarrackArmy& army, int limit, bool wall);
    int count() const { return count_; }
    int maximum() const { return maximum_; }
    /// The gold price of finishing the chosen count at once.
    int nowGold() const;
    bool isLackRes() const;

protected:
    void bind() override;
    /// The count has changed, and the time shown with the train button is to follow.
    virtual void afterCountChanged() {}
    virtual int shownSeconds() const { return seconds(); }
    virtual void train();
    /// The barracks' form shows the people needed against the idle ones, and answers whether they suffice.
    virtual bool refreshPeople() { return true; }
    virtual int missingPeople() const { return 0; }
    int seconds() const;
    int buildingId() const { return buildingId_; }
    const MemBarrackArmy& army() const { return army_; }

private:
    void setCount(int count, bool moveSlider = true);
    void updateNeedItems();
    void layoutNeedItems();
    void trainNow();
    void draftNow();

    engine::Widget* back_ = nullptr;
    EditText* input_ = nullptr;
    engine::Slider* slider_ = nullptr;
    std::map<NeedKind, ArmyDraftNeedItem*> needs_;
    MemBarrackArmy army_;
    int buildingId_ = 0;
    bool wall_ = false;
    int maximum_ = 0;
    int count_ = 0;
};

/// The form for soldiers in a barracks: people are a need too, and gold buys those that are missing.
class DraftArmyDialogWithAdd : public DraftArmyDialog {
public:
    explicit DraftArmyDialogWithAdd(std::string layoutFile = "KarthaneUI/barrack_dlg_draft_dlg_add_people.json")
        : DraftArmyDialog(std::move(layoutFile)) {}

protected:
    void bind() override;
    bool refreshPeople() override;
    int missingPeople() const override;

private:
    engine::Label* idle_ = nullptr;
};

/// The question before finishing at once for much gold, with a box that stops it for good.
class BarrackDraftGoldWarningDialog : public CommonWarningDialog {
public:
    BarrackDraftGoldWarningDialog() : CommonWarningDialog("KarthaneUI/barrack_dlg_draft_warning_dlg.json") {}

    void prepareShow(const engine::Node& owner, int gold, std::function<void()> onConfirm);

protected:
    void bind() override;
    void onHideDidEnd() override;

private:
    engine::CheckBox* neverShow_ = nullptr;
};
