#pragma once

#include <vector>

#include "data/records/City.h"
#include "features/cityadmin/government/CityInfoPanel.h"
#include "ui/dialog/SlideDialog.h"

/// A levy of one resource: what it brings and the morale it costs, sent when confirmed.
class LevyResourceDialog : public SlideDialog {
public:
    LevyResourceDialog();

    /// `resource` counts from 0 for silver.
    void prepareShow(int resource, int buildingId, const MemLevyInfo& info);

protected:
    void bind() override;

private:
    void confirm();

    int resource_ = 0;
    int cityId_ = 0;
    std::vector<GainLine> gains_;
};

/// One way of pacifying the people: what it costs and brings, sent when confirmed.
class PacifyDialog : public SlideDialog {
public:
    PacifyDialog();

    /// `kind`: 0 relief, 1 prayer, 2 the gods, 3 the army.
    void prepareShow(int kind, int buildingId, const MemPacifyPeopleInfo& info);

protected:
    void bind() override;

private:
    void confirm();

    int kind_ = 0;
    int cityId_ = 0;
    std::vector<GainLine> gains_;
};
