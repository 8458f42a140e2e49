#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "ui/widgets/input/EditText.h"

/// Renames the current city. A name is sent once it has three characters or more and differs from the city's; the
/// server checks the rest.
class ChangeCityNameDialog : public BaseDialog {
public:
    ChangeCityNameDialog();

    virtual void prepareShow(const std::string& name);
    /// Whether the typed name may be sent: three characters or more, and not the city's name.
    static bool isAcceptableName(const std::string& typed, const std::string& current);

protected:
    ChangeCityNameDialog(std::string layout, const char* confirmPath);

    void bind() override;
    /// Enables the confirm button while the name is acceptable.
    virtual void checkName();
    void confirm();

    EditText* input_ = nullptr;
    const char* confirmPath_;
};

/// The rename after the first, which takes the rename goods: used when owned, else bought first.
class ChangeCityNameUseGoodDialog : public ChangeCityNameDialog {
public:
    static constexpr int kRenameGoods = 73;

    ChangeCityNameUseGoodDialog();

    void prepareShow(const std::string& name) override;
    const GoodsOffer& goods() const { return charter_; }

protected:
    void bind() override;
    void checkName() override;

private:
    void show(const GoodsOffer& charter);

    GoodsOffer charter_{kRenameGoods, [this](const GoodsOffer& charter) { show(charter); }};
};
