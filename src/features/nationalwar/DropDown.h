#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GameWidget.h"

/// A chooser that drops a panel of rows below it: its arrow button opens and closes the panel, and a tapped row is
/// chosen and closes it. The parts live in the screen's own layout; the rows are built from a row layout of their
/// own, kept and refilled by index when the list changes, and those past its end are removed.
///
///     names_.setUp({.chooser = child("img_choose_back"), .toggle = child<Button>("img_choose_back/btn_show"),
///                   .panel = child("pnl_items_back")},
///                  {.layout = kChoiceRow});
///     names_.onChoose([this](int index) { choose(index); });
///     names_.setRows(count, [&](GameWidget& row, int index) { row.setText("lbl_city", names[index]); });
class DropDown {
public:
    struct Parts {
        /// What the panel hangs below.
        engine::Widget* chooser = nullptr;
        engine::Button* toggle = nullptr;
        engine::Widget* panel = nullptr;
        /// When the panel holds a scroll view, the rows go in it and the panel stops growing at `maxHeight`.
        engine::ScrollView* scroll = nullptr;
    };
    struct Look {
        std::string layout;
        /// Rows may be drawn smaller than their layout; they then take that much less room.
        float rowScale = 1;
        /// 0: as tall as the rows.
        float maxHeight = 0;
    };
    using Fill = std::function<void(GameWidget& row, int index)>;

    DropDown() = default;
    // Its parts' listeners hold it where it stands.
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    /// Takes the parts, while the screen binds them, and closes the panel.
    void setUp(Parts parts, Look look);

    /// Makes `count` rows, reusing those there are, fills each, hangs the panel and closes it.
    void setRows(int count, const Fill& fill);
    /// Called with the index of a tapped row, after the panel has closed.
    void onChoose(std::function<void(int index)> listener) { onChoose_ = std::move(listener); }

    void setOpen(bool open);
    bool isOpen() const { return parts_.panel && parts_.panel->isEnabled(); }
    void toggle() { setOpen(!isOpen()); }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    GameWidget* row(int index) const;
    /// The height the rows take, whatever part of it the panel shows.
    float rowsHeight() const;

    static constexpr auto kOpenArrow = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
    static constexpr auto kClosedArrow = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";

private:
    engine::Widget& holder() const;
    void choose(int index);
    void stackRows();
    void hangPanel();

    Parts parts_;
    Look look_;
    std::vector<GameWidget*> rows_;
    std::function<void(int)> onChoose_;
};
