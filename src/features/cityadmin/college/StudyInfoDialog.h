#pragma once

#include <vector>

#include "data/records/Technic.h"
#include "features/cityadmin/college/StudyPanel.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/KTNeedPanel.h"

/// The detail of one technology, sliding in over the study tab: what its next level does and needs, and its start,
/// finish-now, stop and speed-up. It shows a copy of the technology, which the tab renews with every new list.
class StudyInfoDialog : public GameWidget {
public:
    /// What the detail offers.
    enum class Mode { Study = 0, Studying = 1, Conditions = 2 };

    StudyInfoDialog() : GameWidget("KarthaneUI/college_dlg_study_panel_item_detail_dlg.json") {}

    void prepareShow(StudyPanel& panel, const MemCollegeTech& tech);
    void onShow();
    void onHide();

    const MemCollegeTech& tech() const { return tech_; }
    Mode mode() const { return mode_; }
    int price() const { return price_; }

protected:
    void bind() override;

private:
    void refreshConditions();
    void tick();
    void start();
    void finishNow();
    void confirmStop();
    void boost();
    void showCurrentStudyDialog();

    StudyPanel* panel_ = nullptr;
    MemCollegeTech tech_;
    Mode mode_ = Mode::Study;
    int price_ = 0;
    KTNeedPanel* needs_ = nullptr;
    /// Where the layout puts the prerequisites, from which a short list moves down.
    float conditionsY_ = 0;
    ResearchBoostButton boost_;
    bool hiding_ = false;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// The research that already runs in the city, shown when another is asked to start: its countdown, stop and speed-up.
/// It holds a copy of the queue and closes when the queue goes.
class CurrentStudyItemDialog : public BaseDialog {
public:
    CurrentStudyItemDialog();

    void prepareShow(const MemTechnicQueue& queue);
    /// The research tab that opened it, which stops the research and follows the reply.
    void setStudies(const Owner<StudyPanel>& studies) { studies_ = studies; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    void confirmStop();

    MemTechnicQueue queue_;
    ResearchBoostButton boost_;
    Owner<StudyPanel> studies_;
};
