#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/records/Troop.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class TabGroup;
class TabbedPages;
namespace engine {
class CheckBox;
class SkeletonNode;
}  // namespace engine

enum class TroopInfoTabIndex { Attacks = 0, Guards = 1, Union = 2, None = 3 };

/// A row of the overview: one troop, whose places lead to the world map and whose button opens its detail. Its time
/// is rewritten every second.
class TroopInfoItem : public GameWidget {
public:
    using GameWidget::GameWidget;

    void prepareShow(int index, const MemReportTroop& troop);
    const MemReportTroop& troop() const { return troop_; }

protected:
    void bind() override;
    /// The seconds that the time label shows, or none to hide it.
    virtual std::optional<std::int64_t> shownSeconds(std::int64_t now) const = 0;
    virtual void fill() = 0;
    virtual void view();

    MemReportTroop troop_;

private:
    void updateDuration();
};

/// A march under way; a battle that the player commands glows and opens its control.
class TroopInfoAttacksItem : public TroopInfoItem {
public:
    TroopInfoAttacksItem();

protected:
    void bind() override;
    std::optional<std::int64_t> shownSeconds(std::int64_t now) const override;
    void fill() override;
    void view() override;

private:
    void lightButton(bool lit);

    engine::SkeletonNode* glow_ = nullptr;
};

/// A troop on a tile: how long it has stayed there, or gathered.
class TroopInfoGuardsItem : public TroopInfoItem {
public:
    TroopInfoGuardsItem();

protected:
    std::optional<std::int64_t> shownSeconds(std::int64_t now) const override;
    void fill() override;
};

/// An ally's troop in the player's city.
class TroopInfoUnionItem : public TroopInfoItem {
public:
    TroopInfoUnionItem();

protected:
    std::optional<std::int64_t> shownSeconds(std::int64_t now) const override;
    void fill() override;
};

/// A tab of the overview: a list of troops that it fills from the game state or from the server.
class TroopInfoPanel : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual void prepareShow() = 0;
    const std::vector<MemReportTroop>& troops() const { return troops_; }

protected:
    /// Makes the list's rows of `Row` and its empty notice.
    template <class Row>
    void bindList(std::string_view emptyTitle, std::string_view emptyContent);
    void showTroops(std::vector<MemReportTroop> troops);
    void setEmptyShown(bool shown);

    std::vector<MemReportTroop> troops_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// What the marching and the stationed tab share: a list from the troop queue, which the queue's changes rebuild,
/// and one of the two march settings in a check box. The other setting is kept to be sent back unchanged.
class TroopInfoQueuePanel : public TroopInfoPanel {
public:
    using TroopInfoPanel::TroopInfoPanel;

    void prepareShow() override;
    bool settingsKnown() const { return settings_.has_value(); }

protected:
    struct Settings {
        bool autoDiscardField = false;
        bool autoGather = false;
    };

    void bindSettings();
    virtual bool holds(const MemReportTroop& troop) const = 0;
    /// The setting that the check box shows.
    virtual bool& shown(Settings& settings) const = 0;

private:
    void showHeldTroops();
    void askSettings();
    void onToggle(bool selected);

    engine::CheckBox* check_ = nullptr;
    std::optional<Settings> settings_;
    bool askingSettings_ = false;
};

class TroopInfoAttacksPanel : public TroopInfoQueuePanel {
public:
    TroopInfoAttacksPanel();

protected:
    void bind() override;
    bool holds(const MemReportTroop& troop) const override { return troop.state != TroopState::Guard; }
    bool& shown(Settings& settings) const override { return settings.autoGather; }
};

class TroopInfoGuardsPanel : public TroopInfoQueuePanel {
public:
    TroopInfoGuardsPanel();

protected:
    void bind() override;
    bool holds(const MemReportTroop& troop) const override { return troop.state == TroopState::Guard; }
    bool& shown(Settings& settings) const override { return settings.autoDiscardField; }

private:
    /// Starts gathering on every field where a troop stays idle, or collects from every gathering.
    void gatherAll(bool start);
};

class TroopInfoUnionPanel : public TroopInfoPanel {
public:
    TroopInfoUnionPanel();

    void prepareShow() override;

protected:
    void bind() override;
};

/// The troop overview: the marches under way, the troops stationed on tiles, and the allies' troops in the city.
class TroopInfoDialog : public SlideDialog {
public:
    TroopInfoDialog();

    void prepareShow(TroopInfoTabIndex tab);
    void switchTo(TroopInfoTabIndex tab);
    TroopInfoTabIndex shownTab() const;
    TroopInfoPanel* panel() const;

    void onEnter() override;
    void onExit() override;

protected:
    void bind() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};

/// The overview's help page.
class TroopInfoIntroductionDialog : public SlideDialog {
public:
    TroopInfoIntroductionDialog();
    void prepareShow() {}

protected:
    void bind() override;
};
