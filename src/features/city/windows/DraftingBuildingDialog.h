#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/DraftingWindow.h"

/// The window of a building that drafts, the barracks' or the wall's: its information and the two tabs that the
/// troops make, the kinds it drafts and its queue, with a badge that counts the queues. It keeps what those tabs show,
/// and applies the replies of the orders sent from them.
class DraftingBuildingDialog : public BuildingFunctionDialog, public DraftingWindow {
public:
    enum class Panel { Information = 1, Build = 2, Queue = 3 };
    using BarrackTabIndex = Panel;

    void switchToPanel(Panel panel);
    void toBuildPanel();
    Panel currentPanel() const { return static_cast<Panel>(pages().currentIndex() + 1); }

    int draftingBuildingId() const override { return buildingId(); }
    const std::vector<MemBarrackArmy>& armies() const override { return armies_; }
    const std::vector<MemBarrackQueue>& draftQueues() const override { return queues_; }
    const MemChiefHero* chief() const override { return chief_ ? &*chief_ : nullptr; }
    float secondsLeft() const override { return secondsLeft_; }
    GameWidget* currentTab() const override;

    void update(float dt) override;

protected:
    /// `tabTitles` are the keys of the draft and the queue tab.
    DraftingBuildingDialog(DialogKind type, std::string buildTab, std::string queueTab);

    void bind() override;
    void openNextTab() override { toBuildPanel(); }
    Subscriber& anchor() override { return *this; }
    /// The draft or the queue tab, from the troops.
    virtual GameWidget* createTab(Panel panel) = 0;
    /// Forgets the tabs, for another building.
    void forgetTabs();

    /// The chief and these queues from now on; the running one sets the countdown.
    void keepQueues(const Json::Value& reply, std::vector<MemBarrackQueue> queues);
    void setCountdown(float seconds) { secondsLeft_ = seconds; }
    /// The tab on show refills itself from the window.
    void refreshPanel();
    /// A fresh draft tab, which closes a detail open on the old one.
    void reopenBuildPanel();

    std::vector<MemBarrackArmy> armies_;

private:
    std::string buildTab_;
    std::string queueTab_;
    engine::Widget* badge_ = nullptr;
    engine::Label* badgeCount_ = nullptr;
    std::vector<MemBarrackQueue> queues_;
    std::optional<MemChiefHero> chief_;
    float secondsLeft_ = 0;
};

/// The records of a list in a reply that read well; the others are logged and left out.
template <class Record>
std::vector<Record> readRecords(const Json::Value& list, std::string_view what);
