#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Event.h"
#include "data/records/Exchange.h"
#include "features/events/exchange/ExchangeRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class ExchangeItemsPanel;
class TabGroup;
class TabbedPages;
namespace engine {
class ImageView;
class ListView;
}  // namespace engine

/// One thing or goods item that an offer takes: what it takes and what the player has.
class ExchangeMaterialBaseItem : public GameWidget {
public:
    ExchangeMaterialBaseItem();

    virtual exchange::Material::Kind kind() const = 0;

protected:
    void bind() override;
    void show(int needed, int owned);
    virtual void onButtonClick() {}

    engine::ImageView* icon_ = nullptr;
};

class ExchangeMaterialThingItem : public ExchangeMaterialBaseItem {
public:
    void prepareShow(const MemThing& thing, int owned);
    exchange::Material::Kind kind() const override { return exchange::Material::Kind::Thing; }

protected:
    void onButtonClick() override;

private:
    MemThing thing_;
};

class ExchangeMaterialGoodsItem : public ExchangeMaterialBaseItem {
public:
    void prepareShow(const MemGood& goods, int owned);
    exchange::Material::Kind kind() const override { return exchange::Material::Kind::Goods; }

protected:
    void onButtonClick() override;

private:
    MemGood goods_;
};

/// One standing offer: what it gives, what it takes in four slots, and its button.
class ExchangeItemInfoPanel : public GameWidget {
public:
    ExchangeItemInfoPanel();

    void prepareShow(ExchangeItemsPanel* owner, const MemExchangeInfoItem& offer, const exchange::Counts& things,
                     const exchange::Counts& goods);
    int getThingCount(int tid) const { return exchange::countIn(things_, tid); }
    int getGoodCount(int gid) const { return exchange::countIn(goods_, gid); }
    /// What the slot holds, or null.
    ExchangeMaterialBaseItem* materialAt(std::size_t slot) const { return slots_.at(slot); }

protected:
    void bind() override;

private:
    void showReward();
    void showMaterial(std::size_t slot, const exchange::Material& material);
    void emptySlot(std::size_t slot);
    void showRewardDetail();

    ExchangeItemsPanel* owner_ = nullptr;
    MemExchangeInfoItem offer_;
    exchange::Counts things_;
    exchange::Counts goods_;
    engine::ImageView* icon_ = nullptr;
    engine::ImageView* border_ = nullptr;
    std::array<engine::Widget*, exchange::kMaterialSlots> holders_{};
    std::array<ExchangeMaterialBaseItem*, exchange::kMaterialSlots> slots_{};
};

/// The exchange tab: the standing offers and what the player owns of what they take.
class ExchangeItemsPanel : public GameWidget {
public:
    ExchangeItemsPanel();

    /// Asks for the offers.
    void prepareShow();
    void exchange(const MemExchangeInfoItem& offer);

    const std::vector<MemExchangeInfoItem>& offers() const { return offers_; }
    DynamicAnimateVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void takeCounts(const std::vector<MemUserThingCount>& things, const std::vector<MemUserGoodsCount>& goods);
    void refreshRows();

    DynamicAnimateVListView* list_ = nullptr;
    std::vector<MemExchangeInfoItem> offers_;
    exchange::Counts things_;
    exchange::Counts goods_;
};

/// One thing that the collection asks for.
class CollectInfoThingItemPanel : public GameWidget {
public:
    CollectInfoThingItemPanel();

    void prepareShow(int index, const MemThing& thing);
};

/// One reward of the collection: goods, a piece of equipment, or nothing.
class CollectInfoRewardItemPanel : public GameWidget {
public:
    CollectInfoRewardItemPanel();

    void prepareShow(const MemGood& goods);
    void prepareShow(const MemUserArmorInfo& armour);
    bool isEmpty() const { return goods_.gid <= 0 && armour_.cfgId <= 0; }

protected:
    void bind() override;

private:
    void showDetail();

    engine::ImageView* icon_ = nullptr;
    engine::ImageView* border_ = nullptr;
    MemGood goods_;
    MemUserArmorInfo armour_;
};

/// The collect tab: the running collection, its period, rewards and the things it asks for.
class ExchangeCollectInfoPanel : public GameWidget {
public:
    /// The reward strip is never shorter.
    static constexpr std::size_t kLeastRewardCells = 3;

    ExchangeCollectInfoPanel();

    /// Asks for the running collection.
    void prepareShow();
    /// What the button that leads to the exchange does.
    void setGoExchange(std::function<void()> goExchange) { goExchange_ = std::move(goExchange); }

    const std::vector<MemThing>& things() const { return things_; }
    DynamicAnimateVListView* thingList() const { return list_; }
    engine::ListView* rewardStrip() const { return rewards_; }

protected:
    void bind() override;

private:
    void show(const std::optional<MemCollectEventsInfo>& event);
    void showDescription(std::string_view text);
    void showRewards(const MemCollectEventsInfo* event);

    DynamicAnimateVListView* list_ = nullptr;
    engine::ListView* rewards_ = nullptr;
    std::vector<MemThing> things_;
    std::function<void()> goExchange_;
};

/// The exchange screen: the running collection, the standing offers, and a locked tab of legends.
class MainExchangeDialog : public SlideDialog {
public:
    enum class PanelKind { None = 0, Collect = 1, Exchange = 2 };

    MainExchangeDialog();

    /// Opens the collect tab.
    void prepareShow() { switchTo(PanelKind::Collect); }
    void switchTo(PanelKind kind);

    PanelKind shownKind() const;
    engine::Widget* shownPanel() const;

protected:
    void bind() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};
