#pragma once

#include "ui/dialog/SlideDialog.h"

class GeneralTabGroup;
class RankPanel;
class TabbedPages;

/// The tabs of the leaderboards, as `RankDialog::switchToTab` takes them.
enum class RankTabIndex { Users = 1, Unions = 2, Heroes = 3, Cities = 4 };

/// The leaderboards of the realm: lords, alliances, heroes and cities, each tab a panel that pages through a ranking
/// kept by the server. A row opens the card of what it shows.
class RankDialog : public SlideDialog {
public:
    RankDialog();

    void prepareShow() { switchToTab(RankTabIndex::Users); }
    void switchToTab(RankTabIndex tab);
    RankPanel* getCurrentPanel() const;

protected:
    void bind() override;

private:
    GeneralTabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};
