#pragma once

#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "ui/GameWidget.h"

/// One thing in the privileges' package: goods, an armour piece, materials or a hero, with its number.
class NationalWarPrivilegeGoodsItem : public GameWidget {
public:
    NationalWarPrivilegeGoodsItem() : GameWidget("KarthaneUI/nationalwar_ui_roma_privilege_good_item.json") {}

    void prepareShow(const MemGood& good);
    void prepareShow(const MemUserArmorInfo& armor);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemOneYearHero& hero);

private:
    void show(const std::string& icon, const std::string& frame, long long number);
};

/// The privileges of the capital's holders: the package that each may claim a few times, the king's favours, and the
/// log of both.
class NationalWarRomaRightPanel : public GameWidget {
public:
    NationalWarRomaRightPanel() : GameWidget("KarthaneUI/nationalwar_ui_roma_privilege_panel.json") {}

    void prepareShow();
    void refreshList();
    void refreshGiftCount();
    int claimed() const { return claimed_; }
    int maximum() const { return maximum_; }

protected:
    void bind() override;

private:
    void claim();

    int claimed_ = 0;
    int maximum_ = 0;
    std::vector<MemGood> goods_;
    std::vector<MemUserArmorInfo> armors_;
    std::vector<MemStuff> materials_;
    std::vector<MemOneYearHero> heroes_;
};
