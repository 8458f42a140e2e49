#pragma once

#include <optional>
#include <vector>

#include "data/records/City.h"
#include "data/records/Hero.h"
#include "data/records/Soldier.h"
#include "features/cityadmin/SummaryRules.h"
#include "ui/dialog/BaseDialog.h"

/// The troops of a city, as the summary's army page groups them.
struct CityTroops {
    std::vector<MemSoldierOwned> soldiers;
    std::vector<MemDefenceOwned> defences;
    std::vector<MemOutTroopOwned> out;
    std::vector<MemUnionStayTroop> allies;
};

/// A page of the summary, which slides in from the side that it comes from and out to the other.
class CitySummaryInfoPanelBase : public GameWidget {
public:
    enum class CitySummaryInfoPanelDirection { Forward, Back, None };

    using GameWidget::GameWidget;

    void onShow(CitySummaryInfoPanelDirection direction);
    void onHide(CitySummaryInfoPanelDirection direction);
};

/// The city's official and its people.
class CitySummaryInfoOfficialPanel : public CitySummaryInfoPanelBase {
public:
    CitySummaryInfoOfficialPanel() : CitySummaryInfoPanelBase("KarthaneUI/game_city_summary_info_official.json") {}

    void prepareShow(const std::optional<MemHero>& official);
    void refreshResource();

protected:
    void bind() override;

private:
    std::optional<MemHero> official_;
    class HeroFace* face_ = nullptr;
};

/// The ten places for heroes.
class CitySummaryInfoHeroPanel : public CitySummaryInfoPanelBase {
public:
    CitySummaryInfoHeroPanel() : CitySummaryInfoPanelBase("KarthaneUI/game_city_summary_info_hero.json") {}

    void prepareShow(const std::vector<MemHero>& heroes);

protected:
    void bind() override;
};

/// The city's defences, its soldiers at home and out, and the allies' soldiers who stay.
class CitySummaryInfoSoldierPanel : public CitySummaryInfoPanelBase {
public:
    CitySummaryInfoSoldierPanel() : CitySummaryInfoPanelBase("KarthaneUI/game_city_summary_info_soldier.json") {}

    void prepareShow(const CityTroops& troops);
};

/// The current city in three pages that the player swipes or picks by their dots: its people, its heroes, its army.
class CitySummaryInfoDialog : public BaseDialog {
public:
    using CitySummaryInfoPanelIndex = summaryRules::CitySummaryInfoPanelIndex;

    CitySummaryInfoDialog();

    void prepareShow();
    void switchToPanel(CitySummaryInfoPanelIndex page);
    std::optional<CitySummaryInfoPanelIndex> page() const { return page_; }
    const std::optional<MemHero>& official() const { return official_; }

    void onShowDidEnd() override;
    void onHideDidEnd() override;
    void checkChildInfo(engine::TouchEvent event, engine::Widget* sender, const engine::Touch& touch) override;

protected:
    void bind() override;

private:
    void refresh();

    std::optional<CitySummaryInfoPanelIndex> page_;
    CitySummaryInfoPanelBase* panel_ = nullptr;
    engine::Widget* pages_ = nullptr;
    CityTroops troops_;
    std::vector<MemHero> heroes_;
    std::optional<MemHero> official_;
    bool heroesArrived_ = false;
};
