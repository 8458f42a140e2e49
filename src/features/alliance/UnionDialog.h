#pragma once

#include "features/alliance/AllianceRules.h"
#include "ui/dialog/BaseDialog.h"

class TabGroup;
class TabbedPages;

/// The home of a player who belongs to an alliance: a title, four tabs, and the panel of the tab chosen, which loads
/// what it shows as it is made and goes when another tab is chosen.
class UnionDialog : public BaseDialog {
public:
    UnionDialog();

    void prepareShow();
    /// Choosing the tab that is shown does not make it again.
    void switchToPanel(alliance::UnionTabIndex index);
    engine::Widget* getCurrentPanel() const;
    TabGroup* tabs() const { return tabs_; }

protected:
    void bind() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};

/// What an alliance gives, for a player who has never been in one: whether the city's embassy lets him join, and
/// the way to the list of alliances.
class UnionBenefitDialog : public BaseDialog {
public:
    UnionBenefitDialog();
    void prepareShow();

protected:
    void bind() override;
};
