#pragma once

#include <string>

#include "data/records/Hero.h"
#include "ui/dialog/PopupDialog.h"

class HeroFace;
class RecruitHeroBufInfo;

/// One hero of any player: name and level, the four attributes with his equipment's share, his salary, his lord, his
/// introduction and his talents. Loaded by the hero's id.
class HeroRankInfoDialog : public PopupDialog {
public:
    HeroRankInfoDialog();

    void prepareShow(int hid);
    void prepareShow(const MemRankHeroItem& row) { prepareShow(row.hid); }
    const MemHero& hero() const { return hero_; }

protected:
    void bind() override;

private:
    void refresh();

    MemHero hero_;
    std::string owner_;
    HeroFace* face_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
};
