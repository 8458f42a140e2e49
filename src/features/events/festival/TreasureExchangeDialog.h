#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

namespace treasureExchange {

/// At most this many are typed.
inline constexpr int kMaxDigits = 5;

/// The number typed, its other characters passed over; 0 when it has no digit.
int quantityOf(std::string_view typed);
/// What `quantity` items cost at `each`, whole.
std::int64_t costOf(int quantity, int each);
/// The count that a trade of `quantity` items sends, or none when it does not fit the message or makes no sense.
std::optional<int> tradeCount(int quantity, int each);

}  // namespace treasureExchange

/// Gets a number of treasure maps or mooncake keys at once, traded for the goods they take or bought with gold.
class EventComponentTreasureExchangeDialog : public BaseDialog {
public:
    EventComponentTreasureExchangeDialog();

    /// `ownedScore` is how much of `cost` the player has; `each` how much one target takes.
    void prepareShow(const MemGood& cost, const MemGood& target, int ownedScore, int each, const MemShopInfo& offer);

    int quantity() const { return quantity_; }

protected:
    void bind() override;

private:
    void onTextChanged();
    void refreshView();
    void buy();
    void exchange();

    EditText* input_ = nullptr;
    MemGood cost_;
    MemGood target_;
    MemShopInfo offer_;
    int each_ = 0;
    int quantity_ = 1;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
