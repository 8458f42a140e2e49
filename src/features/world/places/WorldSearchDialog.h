#pragma once

#include "ui/dialog/BaseDialog.h"

class EditText;

/// Moves the world map to a tile typed as x and y, each held to the map's first and last coordinate as it is typed.
class WorldSearchDialog : public BaseDialog {
public:
    WorldSearchDialog();

    /// Opens on the tile the map shows.
    void prepareShow(int x, int y);

protected:
    void bind() override;

private:
    EditText* makeInput(std::string_view place, std::string_view name);
    void search();

    EditText* inputX_ = nullptr;
    EditText* inputY_ = nullptr;
};
