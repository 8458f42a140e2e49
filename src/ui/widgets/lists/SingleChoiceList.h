#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/GameWidget.h"

namespace engine {
class ListView;
}

/// One row of a single-choice list: its "lbl_name", and "img_selected" while it is the one chosen.
class SingleChoiceItem : public GameWidget {
public:
    using GameWidget::GameWidget;

    void prepareShow(const std::string& label);
    const std::string& label() const { return label_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setTapped(std::function<void()> tapped) { tapped_ = std::move(tapped); }

protected:
    void bind() override;

private:
    std::string label_;
    bool selected_ = false;
    std::function<void()> tapped_;
};

/// The rows of a list view of which the player chooses one: a tap marks that row and unmarks the others.
class SingleChoiceList {
public:
    SingleChoiceList(engine::ListView* list, std::string rowLayout) : list_(list), rowLayout_(std::move(rowLayout)) {}

    /// A row for each label, in order, none marked.
    void setChoices(const std::vector<std::string>& labels);
    /// Marks exactly that row; none for an index beyond the rows.
    void select(std::optional<std::size_t> index);
    /// The first marked row's index.
    std::optional<std::size_t> selected() const;
    const std::vector<SingleChoiceItem*>& rows() const { return rows_; }
    /// Told of the row that a tap marked.
    void setOnSelect(std::function<void(std::size_t)> onSelect) { onSelect_ = std::move(onSelect); }

private:
    engine::ListView* list_;
    std::string rowLayout_;
    std::vector<SingleChoiceItem*> rows_;
    std::function<void(std::size_t)> onSelect_;
};
