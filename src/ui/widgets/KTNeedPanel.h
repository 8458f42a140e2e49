#pragma once

#include <string_view>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/widgets/KTNeedItem.h"

namespace engine {
class ListView;
}

/// What an action needs, in three columns: name, needed, owned. It is 672 points wide.
class KTNeedPanel : public GameWidget {
public:
    using Amounts = std::vector<MemKTNeedItem>;
    using Conditions = std::vector<MemKTNeedItem2>;

    /// For choosing a height that shows all rows.
    static constexpr float kTitleHeight = 52;
    static constexpr float kRowHeight = 64;

    KTNeedPanel() : GameWidget("KarthaneUI/city_common_need_panel.json") {}

    void setNameTitle(std::string_view text) { setTitle("lbl_upgrade_title_name", text); }
    void setNeedTitle(std::string_view text) { setTitle("lbl_upgrade_title_need", text); }
    void setOwnTitle(std::string_view text) { setTitle("lbl_upgrade_title_own", text); }
    void setHight(float height) { setHeight(height); }
    /// Shows every row that is filled from now on as met.
    void setAlwaysOk(bool alwaysOk) { alwaysOk_ = alwaysOk; }

    /// One row for each need, the amounts first. Rows that exist are reused.
    void refreshItems(const Amounts& amounts, const Conditions& conditions = {}) { fillFrom(0, amounts, conditions); }
    void refreshItems(const Conditions& conditions) { fillFrom(0, {}, conditions); }
    /// The same below a first row that the caller has added.
    void refreshItemsFromOne(const Amounts& amounts, const Conditions& conditions) { fillFrom(1, amounts, conditions); }
    void addItem(KTNeedItem* row);

    engine::ListView* getItemList() const { return list_; }
    std::vector<KTNeedItem*> rows() const;
    /// Whether every row is met.
    bool isMeet() const;
    /// Scrolls the list, when it holds more rows than it shows, so that the first row that is not met is in sight:
    /// what keeps a button dark is then on the screen.
    void showFirstUnmet();

private:
    void bind() override;
    void onSizeChanged() override;
    void setTitle(std::string_view label, std::string_view text);
    void fillFrom(int firstRow, const Amounts& amounts, const Conditions& conditions);
    template <class Need>
    void fillRow(int index, const Need& need);
    void shadeRows();

    engine::Widget* back_ = nullptr;
    engine::Widget* titleBar_ = nullptr;
    engine::ListView* list_ = nullptr;
    bool alwaysOk_ = false;
};
