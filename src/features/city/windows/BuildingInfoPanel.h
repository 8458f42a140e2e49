#pragma once

#include <optional>

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/city/windows/BuildingRules.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/faces/BuildingFace.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// The information tab of every building's window: what the next level brings and needs, and the buttons that upgrade,
/// finish at once, demolish, cancel, speed up or ask the alliance for help. It follows the building's state every
/// frame.
class BuildingInfoPanel : public BuildingTabPanel {
public:
    /// Room that a window keeps above the tab for its own tab bar.
    static constexpr float kTabBarHeight = 100;

    BuildingInfoPanel();

    void prepareShow(int buildingId) override;
    virtual void refresh(const BuildingInfo& current, const BuildingInfo& next);
    /// Makes room for a tab bar above the tab.
    void moveTabOffset();

    static int convertTimeToGold(double seconds);
    int goldPrice() const { return goldPrice_; }
    bool canAskHelp() const { return helpAskable_; }
    const KTNeedPanel& needPanel() const { return *needs_; }
    /// How the need rows on screen stand.
    buildingRules::NeedSummary needSummary(buildingRules::HardNeeds hard) const;

    void update(float dt) override;

protected:
    BuildingInfoPanel(std::string layoutFile);

    void bind() override;
    void fillNeeds(const buildingRules::NeedRows& rows, BuildingKind kind);
    void setDescription(const std::string& text);
    /// Changes a button only when it is to look otherwise.
    static void setReady(engine::Widget* button, bool ready);

    KTNeedPanel* needs_ = nullptr;
    BuildingFace* face_ = nullptr;
    engine::Label* intro_ = nullptr;
    engine::Label* nextTitle_ = nullptr;
    engine::Label* nextIntro_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::Widget* upgradePanel_ = nullptr;
    engine::Widget* buildingPanel_ = nullptr;
    engine::Widget* buildPanel_ = nullptr;
    engine::Widget* conditionPanel_ = nullptr;
    int buildingId_ = 0;
    double nextSeconds_ = 0;
    int goldPrice_ = 0;

private:
    /// Enables one of the three button panels, and disables the others.
    void showPanels(engine::Widget* shown);
    void showNormal(const MemBuilding& building, const std::string& name);
    void showWork(const MemBuilding& building, const std::string& title);
    void checkHelpState(const MemBuilding& building);
    void dealHelpBtn();

    void upgrade(bool atOnce);
    void sendUpgrade(const MemBuilding& building);
    void sendUpgradeAtOnce(const MemBuilding& building);
    void cancel(const MemBuilding& building);
    void boost(const MemBuilding& building);
    void showLevelDetail(const MemBuilding& building);
    /// The upgrade buttons stand about the middle, with or without the demolish button beside them.
    void centreUpgradeButtons();
    /// The warning that upgrading the government to its fifth level ends the newcomer's protection.
    bool asksBeforeUpgrade(const MemBuilding& building, bool atOnce);

    engine::Widget* introBack_ = nullptr;
    engine::Widget* needPlace_ = nullptr;
    engine::Widget* detailButton_ = nullptr;
    engine::Widget* hammer_ = nullptr;
    engine::Widget* changeType_ = nullptr;
    engine::Button* upgradeButton_ = nullptr;
    engine::Button* upgradeNowButton_ = nullptr;
    engine::Button* destroyButton_ = nullptr;
    engine::Label* upgradeTime_ = nullptr;
    engine::Label* upgradeNowPrice_ = nullptr;
    engine::Button* boostButton_ = nullptr;
    engine::Label* boostLabel_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Label* timeLeft_ = nullptr;
    double halfCurrentSeconds_ = 0;
    int maxLevel_ = 0;
    bool demolishable_ = true;
    /// Where the layout places the two upgrade buttons, beside the demolish button.
    float upgradeX_ = 0, upgradeNowX_ = 0;
    bool helpAsked_ = false;
    bool helpAskable_ = false;
    std::optional<int> shownPrice_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
