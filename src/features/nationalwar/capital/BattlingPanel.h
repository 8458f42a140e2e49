#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"

class DynamicVListView;
class SpineButton;

/// An alliance that fights for the capital: its name, its phase, its score, and a mark when it holds the capital.
class NationalWarRomaBattlingItem : public GameWidget {
public:
    NationalWarRomaBattlingItem() : GameWidget("KarthaneUI/national_war_roma_dialog_battling_item.json") {}

    void prepareShow(const MemNationalWarFightInfo& fight);
};

/// The capital while the war runs: the time until the war ends and the alliances that fight for it.
class NationalWarRomaBattlingPanel : public GameWidget {
public:
    NationalWarRomaBattlingPanel() : GameWidget("KarthaneUI/national_war_roma_dialog_battling_panel.json") {}

    void prepareShow(const MemNationalWarRomaInfo& info);
    void updateTime();
    const std::vector<MemNationalWarFightInfo>& fights() const { return fights_; }

protected:
    void bind() override;

private:
    DynamicVListView* list_ = nullptr;
    SpineButton* rank_ = nullptr;
    MemNationalWarRomaInfo info_;
    std::vector<MemNationalWarFightInfo> fights_;
};
