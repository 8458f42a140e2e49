#pragma once

#include "data/records/Goods.h"
#include "routes/Goods.h"
#include "ui/dialog/BaseDialog.h"

/// The detail of one item: its picture, name and description, a line more, and how many the player owns. It shows
/// what it is given, or asks the server for goods or a thing by id.
class GoodsIntroductionDialog : public BaseDialog {
public:
    GoodsIntroductionDialog();

    void prepareShow(const GoodsIntroduction& item);
    void prepareShowGoods(int gid);
    void prepareShowThings(int tid);
    void prepareShowArmorStuff(const MemStuff& stuff);

protected:
    void bind() override;
};
