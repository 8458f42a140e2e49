#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "engine/widgets/Slider.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

enum class PacifyType;

/// A gain that rises over the screen once the server has accepted a levy or a pacifying.
struct GainLine {
    std::string text;
    int amount = 0;
};

/// The government window's tab of the current city: its name, people, morale and complaint, the tax with the gold it
/// brings, and the ways of pacifying and levying, each group with its cool-down.
class CityInfoPanel : public BuildingTabPanel {
public:
    CityInfoPanel() : BuildingTabPanel("KarthaneUI/city_goverment_dlg_cityinfo_pnl.json") {}

    void prepareShow(int buildingId) override;
    void refreshName(const std::string& name);
    /// The gains to show once the coming levy or pacifying has been accepted.
    void expectGains(std::vector<GainLine> lines) { gains_ = std::move(lines); }
    /// Asks again for the figures of levies or of pacifying after one was accepted.
    void onLevied();
    void onPacified();

    float pacifySecondsLeft() const { return pacifyLeft_; }
    float levySecondsLeft() const { return levyLeft_; }
    int pacifyCooldownSeconds() const { return pacifyLength_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void bindTax();
    void requestPacify();
    void requestLevy();
    void requestProduct();
    void showPeople();
    /// The gold that a tax would bring, once the production figures are known.
    void showTaxGold(int tax);
    void editTax(int tax);
    /// Sends the tax when it differs from the city's.
    void commitTax(int tax);
    void showGains(bool withThird);
    void tickPacify(float dt);
    void tickLevy(float dt);
    void openPacify(PacifyType kind);
    void openLevy(int resource);
    void openRename();

    int buildingId_ = 0;
    int appliedTax_ = 0;
    std::optional<MemPacifyPeopleInfo> pacify_;
    std::optional<MemLevyInfo> levy_;
    std::optional<ProductInfo> product_;
    int pacifyLength_ = 0;
    float pacifyLeft_ = 0;
    float levyLeft_ = 0;
    std::vector<GainLine> gains_;
    EditText* taxInput_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::LoadingBar* pacifyBar_ = nullptr;
    engine::LoadingBar* levyBar_ = nullptr;
    std::array<engine::Widget*, 4> pacifyButtons_{};
};
