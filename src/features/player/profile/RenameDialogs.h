#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

class EditText;
struct NamePaths;

namespace profile {

/// Whether a typed name may be sent: not the name worn, and more than two letters in any script.
bool isNameAcceptable(std::string_view typed, std::string_view current);

}  // namespace profile

/// What both renamings share: the name field, trimmed as it is typed, whose name the server checks while the player
/// types, and the confirm button, usable once the name is acceptable.
class RenameDialog : public BaseDialog {
public:
    std::string typedName() const;
    /// Types `name` into the field as the player would.
    void typeName(std::string_view name);
    /// The check every half second: the confirm button follows the name, and a changed name goes to the server.
    void updateCheckName();

protected:
    RenameDialog(DialogKind kind, std::string layout, DialogMotion motion = DialogMotion::slide())
        : BaseDialog(kind, std::move(layout), motion) {}

    void bindName(const NamePaths& paths);
    /// Whether a name may be checked now; the last name sent is remembered once it has.
    virtual bool mayCheckNow() { return true; }

private:
    void rename();

    EditText* field_ = nullptr;
    std::string confirm_;
    std::string notice_;
    std::string lastChecked_;
};

/// The first naming, for free: offered once after the tutorial, and from the profile until the player has renamed.
class ChangeUserNameDialog : public RenameDialog {
public:
    ChangeUserNameDialog();

    /// `bindAfter`: the offer after the tutorial, which leads to binding the account once it has closed.
    /// `mandatory`: it cannot be closed.
    void prepareShow(bool bindAfter, bool mandatory);
    bool isBackable() const override { return !mandatory_; }

protected:
    void bind() override;
    void onHideDidEnd() override;
    bool mayCheckNow() override;

private:
    /// Binding a platform account after the first naming: there is none to bind here.
    void startBindPlatformGame() {}

    bool bindAfter_ = false;
    bool mandatory_ = false;
    std::optional<std::int64_t> lastCheck_;
};

/// Every later renaming, which takes one rename item and offers to buy one.
class ChangeAfterUserNameDialog : public RenameDialog {
public:
    ChangeAfterUserNameDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void show(const GoodsOffer& item);

    GoodsOffer item_;
};
