#pragma once

#include <string>

#include "data/records/Hero.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

class EditText;
class HotelDialog;

/// Uses some pieces of one good for something, or buys them while too few are owned: the good, how many are owned
/// and needed, and the shop's price. Buying is offered only once the shop has an offer for the good.
class GoodsUseDialog : public BaseDialog {
protected:
    /// `requirement` is the label that says how many pieces it takes.
    GoodsUseDialog(DialogKind kind, std::string layout, int gid, std::string requirement);

    void bind() override;
    /// How many pieces the use takes.
    virtual int cost() const { return 1; }
    virtual void confirm() = 0;
    /// Buys one piece; by default it is only bought, and counted again.
    virtual void buy() { offer_.buy(); }
    /// Asks for the count owned and the shop's offer.
    void refresh() { offer_.refresh(); }
    const GoodsOffer& offer() const { return offer_; }
    GoodsOffer& offer() { return offer_; }

    /// Keeps a purchase made here from going out twice on a double tap.
    SpendHold buying_;

private:
    void show(const GoodsOffer& offer);

    GoodsOffer offer_;
    std::string requirement_;
};

/// Takes back every point a hero has been given, for a piece of the reset goods for each started ten levels.
class ResetHeroAttributeDialog : public GoodsUseDialog {
public:
    ResetHeroAttributeDialog();

    void prepareShow(const MemHero& hero);

protected:
    void bind() override;
    int cost() const override;
    void confirm() override;
    /// Offers to buy the pieces missing, in one purchase whose number the player may change.
    void buy() override;

private:
    MemHero hero_;
};

/// Gives a hero a new name, for one quill. The name may not be empty.
class ChangeHeroNameDialog : public GoodsUseDialog {
public:
    ChangeHeroNameDialog();

    void prepareShow(const MemHero& hero);

protected:
    void bind() override;
    void confirm() override;

private:
    void checkName();

    MemHero hero_;
    EditText* name_ = nullptr;
};

/// Calls new heroes to the hotel at once, for one bell, or for the price of one, bought and rung at once.
class HotelUseRefreshGoodDialog : public GoodsUseDialog {
public:
    HotelUseRefreshGoodDialog();

    /// Calls new heroes to `hotel`, which takes them.
    void prepareShow(const Owner<HotelDialog>& hotel) {
        hotel_ = hotel;
        refresh();
    }

protected:
    void confirm() override;
    void buy() override;

private:
    Owner<HotelDialog> hotel_;
};
