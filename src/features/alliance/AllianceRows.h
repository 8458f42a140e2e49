#pragma once

#include <initializer_list>

#include "data/records/Union.h"
#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"

class InviteUnionPanel;
class UnionFlagNode;

namespace alliance {

/// An alliance's flag, still, filling `place` across and centred in it, times `scale`.
UnionFlagNode* placeFlag(engine::Widget& place, float scale = 1, int z = 0);
enum class Ground { Light, Dark };
/// A page of the alliance, above the bottom bar: its ground, under a title bar whose back button closes it. For use
/// while binding.
void dressPage(SlideDialog& page, Ground ground, std::string_view title);
/// A tab's panel, below the tabs, on the dark ground.
void darkenPanel(GameWidget& panel);
/// Puts a value on its title's line, `offset` after the title's left edge.
void placeBeside(const engine::Widget& title, engine::Widget& value, float offset);
/// The widest of these labels' texts.
float widestText(std::initializer_list<const engine::Label*> labels);

}  // namespace alliance

/// One alliance of a list: its flag, rank, tag and name, leader, members and language. A tap opens its card; the
/// buttons apply and withdraw, or take and deny an invitation.
class UnionListRow : public GameWidget {
public:
    UnionListRow() : GameWidget("KarthaneUI/game_main_ui_union_dlg_add_union_pnl_union_item.json") {}

    void showForApplying(const MemUnionListing& alliance, bool applied);
    void showInvitation(const MemUnionListing& alliance, InviteUnionPanel* panel);
    int unionId() const { return alliance_.id; }
    bool applied() const { return applied_; }

protected:
    void bind() override;

private:
    void show(const MemUnionListing& alliance);
    void showButtons();
    void apply();
    void withdraw();

    MemUnionListing alliance_;
    bool applied_ = false;
    InviteUnionPanel* invitations_ = nullptr;
    UnionFlagNode* flag_ = nullptr;
};
