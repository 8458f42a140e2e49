#pragma once

#include <optional>
#include <string>

#include "data/Kinds.h"
#include "ui/GameWidget.h"

/// A need for an amount.
struct MemKTNeedItem {
    std::string name;
    int need = 0;
    int own = 0;
    NeedKind kind{};
};

/// A need that the caller has put into words, such as "Level 6".
struct MemKTNeedItem2 {
    std::string name;
    std::string needText;
    std::string ownText;
    bool met = false;
    NeedKind kind{};
};

/// One row of a `KTNeedPanel`. A need for resources or people follows the city's stock while it is shown, and offers
/// a way to get more when it is lacking.
class KTNeedItem : public GameWidget {
public:
    KTNeedItem() : GameWidget("KarthaneUI/city_common_upgrade_pnl_need_item.json") {}

    void refresh(const MemKTNeedItem& need);
    void refresh(const MemKTNeedItem2& need);
    /// Reads the city's stock again.
    void refresh();
    void setNeed(int need);
    /// Shows the need as met, whatever is owned.
    void setAlwaysOk(bool alwaysOk);
    void showBackImage(bool show);

    NeedKind getNeedType() const { return kind_; }
    bool isMet() const { return met_ || alwaysOk_; }
    int getLackNumber() const;

    void onEnter() override;

private:
    void bind() override;
    void prepare(int own);
    void showVerdict();
    void openShortcut() const;

    engine::Widget* shading_ = nullptr;
    engine::Widget* shortcut_ = nullptr;
    engine::Widget* shortcutIcon_ = nullptr;
    NeedKind kind_{};
    /// Nothing while the row shows the caller's words.
    std::optional<int> need_;
    int own_ = 0;
    bool met_ = false;
    bool alwaysOk_ = false;
    bool filledBefore_ = false;
};
