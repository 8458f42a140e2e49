#pragma once

#include <optional>
#include <vector>

#include "data/records/City.h"
#include "data/records/Soldier.h"
#include "engine/widgets/ListView.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/RecyclingListView.h"

/// A city of the list, with its picture; the one whose troops and resources are shown is marked.
class CityAssignSelectItem : public GameWidget {
public:
    CityAssignSelectItem() : GameWidget("KarthaneUI/switchcity_dialog_assign_city_list_item.json") {}

    void prepareShow(const MemCityShortInfo& city);
    void setSelected(bool selected);
};

/// A chosen source or target city, or the empty slot that asks for one.
class CityAssignTargetSelectItem : public GameWidget {
public:
    CityAssignTargetSelectItem() : GameWidget("KarthaneUI/switchcity_dialog_assign_pnl_city_select_item.json") {}

    void prepareShow(const MemCityShortInfo& city);
};

class CityAssignTargetEmptyItem : public GameWidget {
public:
    CityAssignTargetEmptyItem() : GameWidget("KarthaneUI/switchcity_dialog_assign_pnl_city_empty_item.json") {}
};

/// One kind of soldier, or one resource, that a city holds.
class CityCarryItem : public GameWidget {
public:
    CityCarryItem() : GameWidget("KarthaneUI/switchcity_dialog_assign_pnl_carry_item.json") {}

    void prepareShow(const std::string& icon, std::int64_t count);
};

/// A city to choose for the source or the target of a march.
class AssignChooseCityItem : public GameWidget {
public:
    AssignChooseCityItem() : GameWidget("KarthaneUI/switchcity_choose_city_dialog_city_item.json") {}

    void prepareShow(const MemCityShortInfo& city, std::function<void(const MemCityShortInfo&)> onChosen);

protected:
    void bind() override;

private:
    MemCityShortInfo city_;
    std::function<void(const MemCityShortInfo&)> onChosen_;
};

/// The player's other cities, one of which becomes the source or the target of a march.
class AssignChooseCityDialog : public BaseDialog {
public:
    AssignChooseCityDialog();

    void prepareShow(bool isSource, const std::vector<MemCityShortInfo>& cities);
    const std::vector<MemCityShortInfo>& cities() const { return cities_; }

protected:
    void bind() override;

private:
    std::vector<MemCityShortInfo> cities_;
    bool isSource_ = true;
    RecyclingListView* list_ = nullptr;
};

/// The tab that moves soldiers or resources between two of the player's cities: the list of his cities, what the
/// chosen one holds, and the source and target of the march, which the march dialog then sets out.
class AssignPanel : public GameWidget {
public:
    AssignPanel() : GameWidget("KarthaneUI/switchcity_dialog_assign_pnl.json") {}

    void prepareShow();
    /// The cities that the source or the target may still be: neither of the two chosen.
    std::vector<MemCityShortInfo> selectableCities() const;
    const std::optional<MemCityShortInfo>& source() const { return source_; }
    const std::optional<MemCityShortInfo>& target() const { return target_; }
    void setSource(const std::optional<MemCityShortInfo>& city) { setSlot(source_, city, sourceSlot_); }
    void setTarget(const std::optional<MemCityShortInfo>& city) { setSlot(target_, city, targetSlot_); }
    void reverseCities();
    void selectCity(int index);

protected:
    void bind() override;

private:
    void setSlot(std::optional<MemCityShortInfo>& slot, const std::optional<MemCityShortInfo>& city,
                 engine::Widget* place);
    void updateConfirmButtons();
    void showDetail(const std::vector<MemSoldierOwned>& soldiers, const MemCityResource& resources);
    void addCell(engine::Widget* panel, const std::string& icon, std::int64_t count);
    void choose(bool isSource);
    void march(int order) const;

    std::vector<MemCityShortInfo> cities_;
    std::vector<CityAssignSelectItem*> rows_;
    std::optional<MemCityShortInfo> source_;
    std::optional<MemCityShortInfo> target_;
    engine::ListView* list_ = nullptr;
    engine::Widget* sourceSlot_ = nullptr;
    engine::Widget* targetSlot_ = nullptr;
    engine::Widget* soldierPanel_ = nullptr;
    engine::Widget* resourcePanel_ = nullptr;
};
