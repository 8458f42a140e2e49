/*
 * Works out a hero's four attributes for a march and writes them into labels, either those of the
 * panel here or those that another owner names. Values and labels are matched by index, so a
 * caller's label paths must follow the order affairs, bravery, wisdom, command.
 */
#include "ui/widgets/heroes/StartTroopChoosedHeroPanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/base/Color.h"
#include "util/Saturate.h"

namespace {

constexpr engine::Color3 kRaised{54, 255, 0};

HeroAttribute raised(int add, int base, int armor, int percent) {
    // The sum is formed in double, where three ints cannot overflow. For example, 80 + 15 + 5
    // gives a base of 100, which 50 percent raises to 150.
    const int sum = saturatedInt(static_cast<double>(add) + base + armor);
    // In single precision, as the stratagems' figures: in double, 100 raised by 15 % came to 114.
    const float share = (static_cast<float>(percent) + 100) / 100;
    return {sum, saturatedInt(share * static_cast<float>(sum))};
}

}  // namespace

// Command alone has two percentages. They are added before the raise, so 10 and 5 raise it by 15
// percent.
std::array<HeroAttribute, 4> heroAttributes(const MemHero& hero) {
    return {raised(hero.affairsAdd, hero.affairsBase, hero.affairsArmorAdd, hero.affairsGoodsAddPercent),
            raised(hero.braveryAdd, hero.braveryBase, hero.braveryArmorAdd, hero.braveryGoodsAddPercent),
            raised(hero.wisdomAdd, hero.wisdomBase, hero.wisdomArmorAdd, hero.wisdomGoodsAddPercent),
            raised(hero.commandAdd, hero.commandBase, hero.commandArmorAdd,
                   saturatedSum(hero.leadGoodsAddPercent, hero.leadSkillAddPercent))};
}

void showHeroAttributes(GameWidget& owner, const MemHero& hero, const std::array<std::string_view, 4>& labels) {
    const auto attributes = heroAttributes(hero);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        owner.setText(labels[index], std::to_string(attributes[index].raised));
        // White is set explicitly, because the label may still have the raised colour from an
        // earlier hero.
        owner.setTextColor(labels[index], attributes[index].base < attributes[index].raised ? kRaised : engine::kWhite);
    }
}

void StartTroopChoosedHeroPanel::refresh(const MemHero* hero, bool show) {
    // Without a hero the panel shows its notice if `show` is set, and otherwise disappears
    // altogether.
    setVisible(hero || show);
    setShown("pnl_attr", hero != nullptr);
    setShown("pnl_no_hero", !hero && show);
    if (!hero) return;
    setText("pnl_attr/lbl_name", fmt::format("{}(Lv.{})", hero->name, hero->level));
    showHeroAttributes(*this, *hero,
                       {"pnl_attr/img_affair/lbl_affair", "pnl_attr/img_bravery/lbl_bravery",
                        "pnl_attr/lbl_wisdom/lbl_wisdom", "pnl_attr/img_leadership/lbl_leadership"});
}
