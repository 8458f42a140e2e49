/*
 * Declares the row that stands for one reward, with an overload for each kind of record, so that
 * one generic loop can fill rows from different lists.
 */
#pragma once

#include <string_view>

#include "engine/widgets/ImageView.h"
#include "ui/GameWidget.h"
#include "ui/rewards/Rewards.h"

/// One row of a reward dialog. It is filled once.
class GetGoodsItem : public GameWidget {
public:
    GetGoodsItem() : GameWidget("KarthaneUI/game_main_ui_getgoods_item.json") {}

    void prepareShow(const MemGood& goods);
    void prepareShow(const MemResourceGood& resource);
    void prepareShow(const MemThing& thing);
    void prepareShow(const MemStuff& material);
    void prepareShow(const MemUserArmorInfo& equipment);
    // A level and an amount are both plain ints, so these two fills need names of their own
    // instead of overloads.
    void prepareShowGift(int level);
    void prepareShowExperience(int amount);

protected:
    void bind() override;

private:
    void describe(std::string_view name, int count);
    void showBorder(int colour);

    engine::ImageView* icon_ = nullptr;
};
