#pragma once

/// Convening the alliance's army: the leader names a commander; every member follows the camp, its soldiers and the
/// members who sent them; the commander chooses the hero, sends a troop back, stops the convening or marches.

#include <vector>

#include "data/records/NationalWar.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "features/nationalwar/DropDown.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// The leader or a vice leader names the commander among the alliance's office holders.
class NationalWarStartConveneDialog : public BaseDialog {
public:
    NationalWarStartConveneDialog();

    const std::vector<MemUnionMemberInfo>& candidates() const { return candidates_; }
    const MemUnionMemberInfo& chosen() const { return chosen_; }
    void setChooseMember(const MemUnionMemberInfo& member);

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refresh();
    void convene();

    std::vector<MemUnionMemberInfo> candidates_;
    MemUnionMemberInfo chosen_;
    DropDown dropDown_;
};

/// A member's row in the camp: his soldiers and whether his troop is still on its way; or an empty place to fill.
class NationalWarConveneDetailItem : public GameWidget {
public:
    NationalWarConveneDetailItem() : GameWidget("KarthaneUI/national_war_convene_detail_item.json") {}

    void prepareShow(const MemUserCampInfo& member, bool isCommander);

protected:
    void bind() override;

private:
    void tick();
    void open();

    MemUserCampInfo member_;
    bool isCommander_ = false;
};

/// The camp as the alliance convenes and waits.
class NationalWarConveneDetailDialog : public BaseDialog {
public:
    NationalWarConveneDetailDialog();

    void getInfo();
    const MemConveneCampInfo& camp() const { return camp_; }
    const std::vector<MemHero>& heroes() const { return heroes_; }
    int rowCount() const { return list_->getItemCount(); }
    void setChooseHero(const MemHero& hero);

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refresh();
    void tick();
    void doSetCommandHero();
    void askToStop();
    bool isCommander() const;

    MemConveneCampInfo camp_;
    std::vector<MemHero> heroes_;
    MemHero chosenHero_;
    DropDown heroDropDown_;
    DynamicVListView* list_ = nullptr;
    std::int64_t lastCampTime_ = 0;
    float speedBonus_ = 0;
};

/// One member's soldiers in the camp; the commander sends them back, the member himself sends more.
class NationalWarConveneDetailItemDetailDialog : public BaseDialog {
public:
    NationalWarConveneDetailItemDetailDialog();

    void prepareShow(const MemUserCampInfo& member, bool isCommander);

protected:
    void bind() override;

private:
    void sendBack();

    MemUserCampInfo member_;
    bool isCommander_ = false;
    std::vector<GameWidget*> cells_;
};

namespace nationalWar {

/// The open camp, if any, loads again.
void reloadConvening();
void showStartConvene();
void showConveneDetail();

}  // namespace nationalWar
