#pragma once

/// The pop-ups that ask how many pieces of one good to buy, to buy and use at once, or to use, before the request
/// goes out. Each sends its request itself and goes when the answer comes; the handlers tell the other screens.

#include <optional>
#include <string>
#include <string_view>

#include "app/Subscriber.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

enum class CountPurpose { BuyAndUse, Buy, Use };

namespace goodsCount {

/// The field holds at most this many digits.
inline constexpr int kMaxDigits = 5;

/// The number that the text of the field stands for, corrected to what may be asked: at least 1, at most 100 gem
/// boxes bought and used at once, and at most `largest` used.
int corrected(std::string_view text, CountPurpose purpose, int gid, int largest);
/// The price of `number` pieces; nothing when it does not fit the server's numbers.
std::optional<int> totalCost(int number, int price);
/// 1 for an offer at its original price, 0 for a discounted one.
int buyTypeOf(const MemShopInfo& offer);

}  // namespace goodsCount

class GoodsCountDialog : public BaseDialog {
public:
    int number() const { return number_; }
    /// Whether the confirm button may send: a purchase whose price does not fit is refused here.
    bool canConfirm() const;

protected:
    GoodsCountDialog(DialogKind type, std::string layoutFile, CountPurpose purpose);

    void bind() override;
    void showGoods(int gid, const std::string& name);
    void setNumber(int number);
    /// Sends the request for the number shown.
    virtual void confirm() = 0;

    MemShopInfo offer_;
    int largest_ = 0;
    /// Of the confirm button, when it buys.
    SpendHold buying_;

private:
    void onTextChanged();
    void refreshCost();

    CountPurpose purpose_;
    int gid_ = 0;
    int number_ = 1;
    EditText* field_ = nullptr;
};

/// Buys a number of a shop offer and uses them at once.
class BuySpinDialog : public GoodsCountDialog {
public:
    BuySpinDialog();

    /// The buy type is worked out again from the offer when the purchase goes out.
    void prepareShow(const MemShopInfo& offer, int buyType = 0);

private:
    void bind() override;
    void confirm() override;
};

/// Buys a number of a shop offer.
class BuyMultiGoodsDialog : public GoodsCountDialog {
public:
    BuyMultiGoodsDialog();

    void prepareShow(const MemShopInfo& offer);
    void setDefaultNumber(int number) { setNumber(number); }

private:
    void confirm() override;
};

/// Uses a number of an owned good, never more than its owner allows.
class UseMultiGoodsDialog : public GoodsCountDialog {
public:
    UseMultiGoodsDialog();

    void prepareShow(const MemGood& good);
    /// The largest number, which the field starts at.
    void setDefaultNumber(int number);
    /// For the city's resource panel, which hears of each use.
    void setResourcePnlTrue() { forResourcePanel_ = true; }

private:
    void confirm() override;

    MemGood good_;
    bool forResourcePanel_ = false;
};
