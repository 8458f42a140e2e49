#pragma once

#include "data/records/World.h"
#include "ui/dialog/BaseDialog.h"

class EditText;
class TabGroup;

/// Keeps a tile among the favourites under a name and a label, or renames and relabels a favourite. It stays open
/// until the server has taken it, so that a refusal leaves what was typed.
class FavoriteEditDialog : public BaseDialog {
public:
    enum class Mode { Add = 0, Rename = 1 };
    static constexpr int kLongestName = 20;

    FavoriteEditDialog();

    /// A tile of the map; a player's city proposes its own name, any other tile its kind.
    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city);
    void prepareShow(const MemWildFavour& favourite);

    const MemWildFavour& favourite() const { return favourite_; }
    Mode mode() const { return mode_; }

protected:
    void bind() override;

private:
    void show(int tileId, const std::string& name, int label);
    void save();

    EditText* name_ = nullptr;
    TabGroup* labels_ = nullptr;
    MemWildFavour favourite_;
    Mode mode_ = Mode::Add;
};
