#pragma once

#include <optional>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Going on vacation for a number of vacation passes, buying the missing ones first. Once it starts, the game goes
/// back to the logon screen.
class UseVacationDialog : public BaseDialog {
public:
    UseVacationDialog();

    void prepareShow(const MemGood& item);
    int passes() const { return passes_; }
    const MemGood& item() const { return item_; }

protected:
    void bind() override;

private:
    void onTyped();
    void refreshCountView();
    void buy();
    void start();

    MemGood item_;
    std::optional<MemShopInfo> offer_;
    int passes_ = 1;
    EditText* count_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
