#pragma once

#include <string>

#include "data/records/Building.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/faces/BuildingFace.h"

/// One running building queue with its countdown: it can be stopped, sped up or helped by the alliance, and a further
/// building queue can be bought. It follows its queue and goes when the queue ends.
class BuildingBoostDialog : public BaseDialog {
public:
    BuildingBoostDialog();

    void prepareShow(const MemBuilding& building, const std::string& name, BuildingState state);
    const MemBuilding& building() const { return building_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    bool checkHelpState() const;
    void showHelpState();
    void boost();
    void stop();

    MemBuilding building_;
    engine::Button* boost_ = nullptr;
    engine::Label* boostTitle_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Label* barTime_ = nullptr;
    engine::Widget* addQueue_ = nullptr;
    BuildingFace* face_ = nullptr;
    bool helpAsked_ = false;
};
