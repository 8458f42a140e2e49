#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/records/Union.h"
#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class InviteUnionPanel;
class RecyclingListView;
class UnionFlagNode;

namespace alliance {

/// An alliance's flag, still, filling `place` across and centred in it, times `scale`.
enum class Ground { Light, Dark };
/// A page of the alliance, above the bottom bar: its ground, under a title bar whose back button closes it. For use
/// while binding.
void dressPage(BaseDialog& page, Ground ground, std::string_view title);
/// A tab's panel, below the tabs, on the dark ground.
void darkenPanel(GameWidget& panel);
/// Puts a value on its title's line, `offset` after the title's left edge.
void placeBeside(const engine::Widget& title, engine::Widget& value, float offset);
/// The list's notice that it is empty, with this text, in place of rows.
void emptyText(RecyclingListView& list, const std::string& text);
/// The widest of these labels' texts.
float widestText(std::initializer_list<const engine::Label*> labels);

}  // namespace alliance

/// What every row that stands for an alliance shows: its flag, rank, tag and name, leader and members, each value
/// beside its title. A tap opens the alliance's card.
class UnionSummaryRow : public GameWidget {
public:
    const MemUnionListing& alliance() const { return alliance_; }

protected:
    /// A value and the title that it stands beside; the values of one row line up after the widest title.
    struct Column {
        const char* title;
        const char* value;
    };
    UnionSummaryRow(std::string layout, std::vector<Column> columns)
        : GameWidget(std::move(layout)), columns_(std::move(columns)) {}

    void bind() override;
    /// `cardOf` is the alliance whose card a tap opens.
    void showSummary(const MemUnionListing& alliance, int cardOf);

private:
    std::vector<Column> columns_;
    MemUnionListing alliance_;
    int cardOf_ = 0;
    UnionFlagNode* flag_ = nullptr;
};

/// One alliance of a list to join: with its language, and the buttons to apply and withdraw, or to take and deny an
/// invitation.
class UnionListRow : public UnionSummaryRow {
public:
    UnionListRow();

    void showForApplying(const MemUnionListing& alliance, bool applied);
    void showInvitation(const MemUnionListing& alliance, InviteUnionPanel* panel);
    int unionId() const { return alliance().id; }
    bool applied() const { return applied_; }

protected:
    void bind() override;

private:
    void show(const MemUnionListing& alliance);
    void showButtons();
    void apply();
    void withdraw();

    bool applied_ = false;
    InviteUnionPanel* invitations_ = nullptr;
};
