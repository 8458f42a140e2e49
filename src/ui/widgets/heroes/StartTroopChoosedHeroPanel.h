#pragma once

#include <array>
#include <string_view>

#include "data/records/Hero.h"
#include "ui/GameWidget.h"

/// A hero's attribute as a march shows it: the base sum raised by its goods' percentages.
struct HeroAttribute {
    int base = 0;
    int raised = 0;
};
/// Affairs, bravery, wisdom and command.
std::array<HeroAttribute, 4> heroAttributes(const MemHero& hero);
/// Writes the four raised attributes into `labels` of `owner`, each in the colour of a raise when it is raised.
void showHeroAttributes(GameWidget& owner, const MemHero& hero, const std::array<std::string_view, 4>& labels);

/// The chosen hero's name, level and four attributes in a march dialog, or that no hero is idle.
class StartTroopChoosedHeroPanel : public GameWidget {
public:
    StartTroopChoosedHeroPanel()
        : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_choosed_hero_attr_pnl.json") {}

    /// `show` while the march needs a hero, so that the lack of one is said.
    void refresh(const MemHero* hero, bool show);

protected:
    void bind() override { setVisible(false); }
};
