#pragma once

/// What leads a player into the national war: the schedule with its rules and the reigning king, where the leader
/// joins; the choice of the city that supports the war; the tip of the supported city; the score rules.

#include <vector>

#include "data/NationalWarUtil.h"
#include "data/records/City.h"
#include "engine/widgets/Button.h"
#include "features/nationalwar/DropDown.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/CommonWarningDialog.h"

namespace nationalWar {

/// Fills a scroll view's label with the rules and fits the view's inner area to it.
void showRules(GameWidget& dialog, std::string_view scroll, const std::string& text);

}  // namespace nationalWar

/// The coming war: its time, the rules, the king and his alliance; the leader or a vice leader joins here.
class NationalWarWillStartDialog : public BaseDialog {
public:
    NationalWarWillStartDialog();

    /// The schedule and the join button, as the war's state and the time say.
    void refresh();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void join();

    MemNationalWarTotalInfo status_;
    bool loaded_ = false;
    engine::Button* join_ = nullptr;
};

/// The member picks the city that supports the war from a drop-down of his cities.
class NationalWarChooseCityDialog : public BaseDialog {
public:
    NationalWarChooseCityDialog();

    void refresh();
    void setChooseCity(const MemCityShortInfo& city);
    const DropDown& cities() const { return dropDown_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void getCityList();
    void confirm();

    MemNationalWarTotalInfo status_;
    std::vector<MemCityShortInfo> cities_;
    MemCityShortInfo chosen_;
    DropDown dropDown_;
    bool loaded_ = false;
};

/// Why the current city is marked, and for how long it stays so after the war.
class NationalWarSupportCityTipDialog : public CommonWarningDialog {
public:
    NationalWarSupportCityTipDialog();

    /// The title and the text of the tip, from `origin`.
    void prepareShow(engine::Vec2 origin);

protected:
    void bind() override;

private:
    void updateTime();
};

/// How the war's score is earned.
class NationalWarScoreIntroDialog : public BaseDialog {
public:
    NationalWarScoreIntroDialog();

protected:
    void bind() override;
};
