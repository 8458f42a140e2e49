#pragma once

#include <cstdint>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class NationalWarRomaInfoDialog;
class UserFace;

/// The capital between wars: its king with his face and alliance, the time until the next war, and while the king may
/// still be named, the time left for it and the button that names him.
class NationalWarRomaKingPanel : public GameWidget {
public:
    NationalWarRomaKingPanel() : GameWidget("KarthaneUI/national_war_roma_dialog_king_panel.json") {}

    void prepareShow(const MemNationalWarRomaInfo& info);
    /// The capital's dialog, which shows the battle once the war begins and the king once he is named.
    void setCapital(NationalWarRomaInfoDialog* capital);
    void updateClock();

protected:
    void bind() override;

private:
    void showTimes(std::int64_t now);

    Owner<NationalWarRomaInfoDialog> capital_;
    UserFace* face_ = nullptr;
    MemNationalWarRomaInfo info_;
};
