#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "protocol/Shop.h"
#include "ui/AskAgain.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

class BaseDialog;
class HeroFace;
class HotelDialog;
class KTNeedPanel;
class RecruitHeroBufInfo;

/// The hotel's offer: the heroes for hire, and the times of its renewal.
struct HotelOffer {
    std::int64_t freshLastTime = 0;
    std::int64_t freshUnitTime = 0;
    std::vector<MemHotelHero> heroes;

    std::int64_t nextRenewal() const { return freshLastTime + freshUnitTime; }
};

/// A hero's card: face, name, level, attributes, salary, introduction and, for one who will leave, when.
class RecruitHeroInfo : public GameWidget {
public:
    RecruitHeroInfo() : GameWidget("KarthaneUI/city_hotel_dlg_recruit_hero_info.json") {}

    /// A guest of the hotel, by the plain sums of its attributes.
    void prepareShow(const MemHotelGuest& guest);
    /// A hero of the player's, by its shown attributes, with the time it leaves; `warn` marks that time in red.
    void prepareShow(const MemHero& hero, std::int64_t leaveDeadline, bool warn);

protected:
    void bind() override;

private:
    void showLeaveLine(int npcid, std::int64_t leaveDeadline, bool warn);
    void showLeaveTime();

    HeroFace* face_ = nullptr;
    std::int64_t deadline_ = 0;
};

/// One hero for hire: portrait, name, level, attributes and price.
class RecruitHeroItem : public GameWidget {
public:
    RecruitHeroItem() : GameWidget("KarthaneUI/city_hotel_dlg_recruit_pnl_hero_item.json") {}

    /// A guest of `hotel`'s offer, whose detail hires him for that hotel.
    void prepareShow(const MemHotelHero& hero, const Owner<HotelDialog>& hotel);

protected:
    void bind() override;

private:
    MemHotelHero hero_;
    Owner<HotelDialog> hotel_;
    HeroFace* face_ = nullptr;
};

/// A hero for hire at length: the card, its buffs and skills, and what hiring it needs.
class RecruitHeroDetailDialog : public BaseDialog {
public:
    RecruitHeroDetailDialog();

    /// A guest of `hotel`, which takes the new offer when he is hired.
    void prepareShow(const MemHotelHero& hero, const Owner<HotelDialog>& hotel);

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void recruit();

    MemHotelHero hero_;
    Owner<HotelDialog> hotel_;
    RecruitHeroInfo* card_ = nullptr;
    KTNeedPanel* needs_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
};

/// The hotel's tab of heroes for hire, revealed one by one, and the time until the offer renews. Once that time has
/// passed it asks for the building's information again, which brings the new offer.
class RecruitHeroPanel : public HeroTabPanel {
public:
    RecruitHeroPanel() : HeroTabPanel("KarthaneUI/city_hotel_dlg_recruit_pnl.json") {}

    /// The window whose offer the tab shows, and which its rows and its bell reach.
    void setHotel(HotelDialog* hotel);
    void refresh(const HotelOffer& offer);
    /// Shows the offer once the window has slid in; the offers after it show as they come.
    void dialogShowEnded();
    /// How many rows are on show so far.
    int revealed() const { return revealed_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void showOffer();
    void revealNext();

    Owner<HotelDialog> hotel_;
    DynamicVListView* list_ = nullptr;
    HotelOffer offer_;
    AskAgain askAgain_;
    int revealed_ = 0;
    bool idleStep_ = false;
    bool shown_ = false;
};

namespace hotelRefresh {
/// The goods that renew the hotel's offer at once, and its star hero.
inline constexpr int kOfferGoods = 23;
inline constexpr int kStarGoods = 39;
}  // namespace hotelRefresh

/// Buys one refresh goods of the hotel and uses it at once; `hotel`, while it is open at the answer, takes what it
/// renewed, and the refresh dialog `buyer` closes. Without the hotel the dialog stays, and the handler says the rest.
/// The buyer's `hold` keeps a second tap from buying again before the answer.
void buyHotelRefresh(BaseDialog& buyer, SpendHold& hold, const MemShopInfo& offer, const Owner<HotelDialog>& hotel);

/// The hotel's window: its information and its heroes for hire. It keeps the latest offer, from the building's
/// information and from each answer that hires a hero or renews the offer.
class HotelDialog : public HeroBuildingWindow {
public:
    enum Tab { Information = 0, Recruit = 1, StarHero = 2, LegendHero = 3 };

    HotelDialog();

    const HotelOffer& offer() const { return offer_; }
    /// A new offer, which the recruit tab shows at once.
    void takeOffer(HotelOffer offer);
    /// A new star hero, which the star hero's tab shows at once. The offer empties, and is asked for again.
    void takeStarHero(const MemHotelStarHero& hero, int freshTime);
    /// What a refresh goods bought and used at once renewed: the offer, or the star hero.
    void takeBoughtRefresh(const VTProtocol::Shop::BuyGoodsAndUseResponse& reply);
    /// Locks the star and legend heroes while the hotel is below the level that opens them.
    void lockClosedTabs();

protected:
    void extraBuildingInfo(const Json::Value& reply) override;
    void bind() override;
    void onTabShown(int tab) override;
    void onShowDidEnd() override;
    void onLevelChanged(int level) override;
    void onHideWillBegin() override;
    void onHideDidEnd() override;

private:
    HotelOffer offer_;
};
