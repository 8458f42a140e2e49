#pragma once

#include <optional>
#include <vector>

#include <json/value.h>

#include "data/records/Technic.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

class StudyPanel;
class StudyInfoDialog;

/// The button of a running research that asks the alliance for help, or else speeds it up. Once help is asked it stays
/// dead until the alliance answers, and comes back when the server refuses or says nothing.
class ResearchBoostButton {
public:
    void attach(GameWidget& owner, engine::Button* button, engine::Label* title);
    /// Dresses the button as help or speed-up, unless it waits for the alliance.
    void dress(const MemTechnicQueue* queue);
    /// Asks for help on the queue, or opens its speed-up.
    void touch(const MemTechnicQueue* queue);
    bool waiting() const { return waiting_; }

private:
    void comeBack();

    GameWidget* owner_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::Label* title_ = nullptr;
    int queueId_ = 0;
    bool waiting_ = false;
};

/// Whether a research of this queue asks for help rather than a speed-up now.
bool researchOffersHelp(const MemTechnicQueue& queue);

/// One technology of the list: its level, and either what it does or its running research with its buttons.
class StudyItem : public GameWidget {
public:
    StudyItem() : GameWidget("KarthaneUI/college_dlg_study_panel_item.json") {}

    void prepareShow(StudyPanel& panel, const MemCollegeTech& tech);
    const MemCollegeTech& getMem() const { return tech_; }
    bool checkHelpState() const;

protected:
    void bind() override;

private:
    void dealAvatarDisplay();
    void dealLevelDisplay();
    void dealOptionDisplay();
    void tick();
    void confirmStop();

    StudyPanel* panel_ = nullptr;
    MemCollegeTech tech_;
    ResearchBoostButton boost_;
};

/// The college window's tab of research: every technology in the server's order, and the detail of one. Orders that
/// change research wait here for their reply, which brings the list as it then stands.
class StudyPanel : public BuildingTabPanel {
public:
    StudyPanel() : BuildingTabPanel("KarthaneUI/college_dlg_study_panel.json") {}

    void prepareShow(int buildingId) override { buildingId_ = buildingId; }
    void onBuildingInfo(Json::Value& reply) override;

    const std::vector<MemCollegeTech>& techList() const { return techs_; }
    /// The research running in the current city, if any.
    const MemCollegeTech* currentStudy() const;

    void showDetail(const MemCollegeTech& tech);
    void removeDetailDialog() { detail_ = nullptr; }
    StudyInfoDialog* detail() const { return detail_; }

    /// Sends a research order; its reply brings the new list.
    template <class Request>
    void order(const Request& message, SpendHold* hold = nullptr) {
        request(message, [this](const auto& reply) { applyTechList(reply.data); }, {.hold = hold});
    }
    void stop(int tid);
    /// Asks for the list again, at most once every few seconds.
    void forceRefresh();

protected:
    void bind() override;

private:
    void requestInfo();
    void applyTechList(const Json::Value& reply);
    void showList();
    void boostQueue(const MemTechnicQueue& queue);
    void noteRowShown(int index, float rowHeight);
    void scrollUp();

    int buildingId_ = 0;
    /// The window's last information reply, which outlives this tab.
    Json::Value* info_ = nullptr;
    std::vector<MemCollegeTech> techs_;
    DynamicAnimateVListView* list_ = nullptr;
    StudyInfoDialog* detail_ = nullptr;
    /// How far down the list has been seen, which sets the speed of the way back to its top.
    int furthestShown_ = 0;
    float rowHeight_ = 0;
    /// In server seconds with their fraction: a refresh waits more than three seconds, not three turns of the clock.
    std::optional<double> lastRefresh_;
};
