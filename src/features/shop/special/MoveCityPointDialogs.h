#pragma once

/// The relocations to a tile that the player names: by typing its coordinates with one of the two goods, or by picking
/// it on the world map and then choosing which goods to spend.

#include <string>

#include "data/GoodsIds.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

class EditText;

/// What the three share: the two coordinate fields and the warning before the move.
class PointRelocationDialog : public BaseDialog {
public:
    /// Shows and aims at (x, y) as given.
    void enterFrom(int x, int y);
    int targetX() const { return x_; }
    int targetY() const { return y_; }

protected:
    PointRelocationDialog(DialogKind type, std::string layoutFile, bool typed);

    void bind() override;
    /// Asks before moving with the goods `gid`.
    void confirmWith(int gid);

private:
    void onTyped(EditText* field, int& value);

    bool typed_;
    int x_ = 0;
    int y_ = 0;
    EditText* xField_ = nullptr;
    EditText* yField_ = nullptr;
};

/// Typed coordinates, with one kind of goods.
class TypedRelocationDialog : public PointRelocationDialog {
public:
    void prepareShow();

protected:
    TypedRelocationDialog(DialogKind type, std::string layoutFile, int gid);

    void bind() override;

private:
    void show(const GoodsOffer& offer);

    int gid_;
    GoodsOffer offer_;
};

class MoveCityAdvancedDialog : public TypedRelocationDialog {
public:
    MoveCityAdvancedDialog();
};

class MoveCityAdvancedNoLimitDialog : public TypedRelocationDialog {
public:
    MoveCityAdvancedNoLimitDialog();
};

/// A tile picked on the world map, and the choice of goods.
class MoveCityChooseItemDialog : public PointRelocationDialog {
public:
    MoveCityChooseItemDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void show(const GoodsOffer& offer);

    GoodsOffer offer_{GoodsIds::kPointRelocation, GoodsIds::kFreeRelocation,
                      [this](const GoodsOffer& offer) { show(offer); }};
};
