#pragma once

#include <variant>
#include <vector>

#include "data/records/World.h"
#include "features/world/places/PlaceRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
class TabGroup;

/// One row of the favourites: a saved place, or one of the player's own cities.
class BaseFavoriteItem : public GameWidget {
public:
    BaseFavoriteItem();

    void prepareShow(const MemWildFavour& favourite, bool chooseMode);
    void prepareShow(const MemMyCityFavour& city, bool chooseMode);

protected:
    void bind() override;

private:
    int tileId() const;
    void jump();
    void choose();
    void rename();
    void remove();
    void showButtons(bool rename, bool select);

    std::variant<MemWildFavour, MemMyCityFavour> shown_;
};

/// The player's saved places, filtered by label, with the own cities on the first tab. A tap on a row moves the map
/// there; in choose mode a row's button hands its place to whoever asked, and the map stays.
class FavoriteDialog : public BaseDialog {
public:
    FavoriteDialog();

    void prepareShow(bool chooseMode = false);
    void switchToTab(place_rules::FavoriteTabIndex tab);
    const place_rules::FavoriteRows& shownRows() const { return shown_; }

protected:
    void bind() override;

private:
    void load(const std::vector<MemMyCityFavour>& cities, const std::vector<MemWildFavour>& favourites, int most);
    void refreshItems();

    DynamicAnimateVListView* list_ = nullptr;
    TabGroup* tabs_ = nullptr;
    std::vector<MemMyCityFavour> cities_;
    std::vector<MemWildFavour> favourites_;
    place_rules::FavoriteRows shown_;
    place_rules::FavoriteTabIndex tab_ = place_rules::FavoriteTabIndex::All;
    bool chooseMode_ = false;
};
