#pragma once

#include "data/records/Hero.h"
#include "ui/dialog/BaseDialog.h"

class KTNeedPanel;
class RecruitHeroBufInfo;
class RecruitHeroInfo;

/// Asks the server what it takes to bring a hero into service, shows it beside the hero's card, buffs and skills, and
/// confirms. The server decides; the confirm button stays usable whatever the rows say.
class TakeInHeroDialog : public BaseDialog {
public:
    void prepareShow(const MemHero& hero);

protected:
    TakeInHeroDialog(DialogKind kind, std::string layout);

    void bind() override;
    virtual void ask() = 0;
    virtual void confirm() = 0;
    /// The reply to `ask`: the needs and how long a captive may still be held.
    void showCondition(const MemSummonHeroCondition& condition, std::int64_t leaveDeadline);

    MemHero hero_;

private:
    RecruitHeroInfo* card_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
    KTNeedPanel* needs_ = nullptr;
};

/// Takes a captive held in the city into service, or releases it.
class TrySummonHeroDialog : public TakeInHeroDialog {
public:
    TrySummonHeroDialog();

protected:
    void bind() override;
    void ask() override;
    void confirm() override;
};

/// Calls an exile back before its time runs out.
class TryRecallHeroDialog : public TakeInHeroDialog {
public:
    TryRecallHeroDialog();

protected:
    void ask() override;
    void confirm() override;
};
