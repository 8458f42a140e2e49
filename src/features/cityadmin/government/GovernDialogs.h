#pragma once

#include <vector>

#include "data/records/City.h"
#include "features/cityadmin/government/CityInfoPanel.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

/// A levy of one resource: what it brings and the morale it costs, sent when confirmed.
class LevyResourceDialog : public BaseDialog {
public:
    LevyResourceDialog();

    /// `resource` counts from 0 for silver.
    void prepareShow(int resource, int buildingId, const MemLevyInfo& info);
    /// The city tab that opened it, which waits for the levy and shows what it brought.
    void setCityPanel(const Owner<CityInfoPanel>& panel) { panel_ = panel; }

protected:
    void bind() override;

private:
    void confirm();

    int resource_ = 0;
    int cityId_ = 0;
    std::vector<GainLine> gains_;
    Owner<CityInfoPanel> panel_;
};

/// The ways of pacifying the people, by the number that the server knows them by.
enum class PacifyType {
    Disaster = 0,  ///< relief from the stores: the panel's "appease_disaster" button
    Pray = 1,      ///< "appease_pray"
    God = 2,       ///< an offering to the gods: "appease_god"
    Arm = 3,       ///< bread for new people: "appease_arm"
};

/// One way of pacifying the people: what it costs and brings, sent when confirmed.
class PacifyDialog : public BaseDialog {
public:
    PacifyDialog();

    void prepareShow(PacifyType kind, int buildingId, const MemPacifyPeopleInfo& info);
    /// The city tab that opened it, which waits for the pacifying and shows what it brought.
    void setCityPanel(const Owner<CityInfoPanel>& panel) { panel_ = panel; }

protected:
    void bind() override;

private:
    void confirm();

    PacifyType kind_ = PacifyType::Disaster;
    int cityId_ = 0;
    std::vector<GainLine> gains_;
    Owner<CityInfoPanel> panel_;
};
