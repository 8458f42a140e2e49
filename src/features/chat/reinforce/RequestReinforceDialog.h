#pragma once

#include <string>
#include <vector>

#include "data/records/City.h"
#include "features/chat/reinforce/ReinforceRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/troops/ChoiceRow.h"

class ComboBoxView;
class TabGroup;
class TabbedPages;

/// What is asked of one resource: a slider, its ends and a typed number, up to the government's limit.
class ReinforceResourceItem : public GameWidget {
public:
    ReinforceResourceItem()
        : GameWidget("KarthaneUI/reinforce_ui_request_reinforce_dlg_resource_pnl_slide_item.json") {}

    void prepareShow(reinforce::Need need);
    void setCount(int count) { choice_.reset(count, choice_.maximum(), false); }
    int getCount() const { return choice_.chosen(); }
    reinforce::Need need() const { return need_; }

protected:
    void bind() override;

private:
    reinforce::Need need_ = reinforce::Need::Gold;
    ChoiceRow choice_;
};

/// The five resources asked for, above the city's own stores.
class RequestReinforceResourcePanel : public GameWidget {
public:
    RequestReinforceResourcePanel() : GameWidget("KarthaneUI/reinforce_ui_request_reinforce_dlg_resource_pnl.json") {}

    /// Fills the sliders from a need text.
    void prepareShow(const std::string& needs);
    std::string getResourcesStr() const;
    const std::vector<ReinforceResourceItem*>& items() const { return items_; }

protected:
    void bind() override;

private:
    void refreshStores();

    std::vector<ReinforceResourceItem*> items_;
};

/// Troops are asked for without amounts: a picture of marches coming to the city.
class RequestReinforceTroopPanel : public GameWidget {
public:
    RequestReinforceTroopPanel() : GameWidget("KarthaneUI/reinforce_ui_request_reinforce_dlg_troop_pnl.json") {}
    void prepareShow() {}
};

/// One of the player's cities to ask help for.
class ReinforceDestinationItem : public GameWidget {
public:
    ReinforceDestinationItem() : GameWidget("KarthaneUI/reinforce_ui_comboxbox_combobox_item.json") {}

    void prepareShow(int cityId, const std::string& name);
};

/// What a call for help asks for, as its tabs stand.
enum class RequestReinforceType { Resource = 0, Troop = 1 };

/// Asks the alliance, in its chat, for resources or troops for one of the player's cities. The amounts typed stay while
/// the troop tab is on show.
class RequestReinforceDialog : public BaseDialog {
public:
    RequestReinforceDialog();

    void prepareShow();
    void switchTo(RequestReinforceType type);

    RequestReinforceResourcePanel* resourcePage() const;
    int selectedIndex() const { return selected_; }
    const ComboBoxView& destinations() const { return *destinations_; }

protected:
    void bind() override;

private:
    void choose(int index);
    void send();
    /// The amounts typed, kept for the resources' tab when it shows again.
    void keepNeeds();

    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    ComboBoxView* destinations_ = nullptr;
    std::vector<CityListInfo> cities_;
    int selected_ = -1;
    std::string savedNeeds_;
};
