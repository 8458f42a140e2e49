#pragma once

#include <deque>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "features/alliance/AllianceRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class EmptyListViewPanel;
class UnionMemberPanel;

/// One member: position marks, avatar, name, cities, prestige and when last about. A tap opens his card, which tells
/// the member tab that holds the row of what it changed.
class UnionMemberItem : public GameWidget {
public:
    explicit UnionMemberItem(UnionPosition position = UnionPosition::Member);
    void prepareShow(const MemUnionMemberInfo& member);
    void setMembers(const Owner<UnionMemberPanel>& members) { members_ = members; }
    const MemUnionMemberInfo& member() const { return member_; }

protected:
    void bind() override;

private:
    UnionPosition position_;
    MemUnionMemberInfo member_;
    Owner<UnionMemberPanel> members_;
};

/// The leader and, two abreast below him, the vice leaders.
class UnionMemberLeaderPanel : public GameWidget {
public:
    UnionMemberLeaderPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_member_pnl_leader.json") {}
    /// The member tab that shows the group, handed to its rows.
    void setMembers(const Owner<UnionMemberPanel>& members) { members_ = members; }
    void prepareShow(const alliance::MemberGroups& groups);
    const std::vector<UnionMemberItem*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    UnionMemberItem* leaderRow_ = nullptr;
    std::vector<UnionMemberItem*> rows_;
    EmptyListViewPanel* empty_ = nullptr;
    Owner<UnionMemberPanel> members_;
};

/// The elders, the officers or the members, two abreast. Rows are made one a frame and only those in view are
/// drawn, so that a large alliance does not stall the frame in which its list comes.
class UnionMemberNormalPanel : public GameWidget {
public:
    UnionMemberNormalPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_member_pnl_member.json") {}
    /// The member tab that shows the group, handed to its rows.
    void setMembers(const Owner<UnionMemberPanel>& members) { tab_ = members; }
    void prepareShow(const std::vector<MemUnionMemberInfo>& members, UnionPosition position);
    const std::vector<UnionMemberItem*>& rows() const { return rows_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void placeRows();
    void showVisible();

    std::vector<MemUnionMemberInfo> members_;
    UnionPosition position_ = UnionPosition::Member;
    std::vector<UnionMemberItem*> rows_;
    std::deque<std::size_t> waiting_;
    engine::ScrollView* scroll_ = nullptr;
    engine::Widget* cell_ = nullptr;
    engine::Widget* top_ = nullptr;
    EmptyListViewPanel* empty_ = nullptr;
    Owner<UnionMemberPanel> tab_;
};

/// The member tab: the alliance's members in four groups.
class UnionMemberPanel : public GameWidget {
public:
    UnionMemberPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_member_pnl.json") {}

    void prepareShow();
    void switchToPanel(alliance::UnionMemberPanelType type);
    /// The member card removes a member through the tab, whose list the reply replaces.
    void kickMember(const std::string& name);
    /// After a position change: a full reload.
    void changePosition() { prepareShow(); }

    const alliance::MemberGroups& groups() const { return groups_; }
    engine::Widget* subPanel() const { return sub_; }

protected:
    void bind() override;

private:
    void show(const std::vector<MemUnionMemberInfo>& list);
    void refresh();

    std::vector<MemUnionMemberInfo> list_;
    alliance::MemberGroups groups_;
    alliance::UnionMemberPanelType type_ = alliance::UnionMemberPanelType::Leaders;
    engine::Widget* sub_ = nullptr;
};

/// Opens the rights sheet of a position.
void showRightsOf(UnionPosition position);
