#pragma once

#include <cstdint>

#include "data/records/Hero.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
class RecruitHeroBufInfo;

/// One of the player's heroes at a glance: face, name and level, attributes, salary, introduction, the points it has
/// to give, and its buffs and skills. Its manage button leads to the hero's page in the recruit hall.
class HeroDetailDialog : public BaseDialog {
public:
    HeroDetailDialog();

    /// Asks the server for the hero.
    void prepareShow(std::int64_t hid);
    void prepareShow(const MemHero& hero);

protected:
    void bind() override;

private:
    void refresh();
    void manage();

    MemHero hero_;
    HeroFace* face_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
};
