#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Hero.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
class RecruitHeroBufInfo;

/// The six pieces another player's hero wears, from helmet to horse; each slot opens the piece's detail.
class RankHeroArmorPanel : public GameWidget {
public:
    static constexpr int kSlots = 6;

    RankHeroArmorPanel() : GameWidget("KarthaneUI/game_main_ui_hero_info_armor_panel.json") {}

    void prepareShow(const MemHero& hero);
    void addArmor(const MemUserArmorInfo& piece);
    /// Opens the detail of the first piece of `part`; nothing for an empty slot.
    void onButtonClick(int part);

private:
    std::vector<MemUserArmorInfo> armour_;
    std::string heroName_;
};

/// One hero of any player: name and level, the four attributes with his equipment's share, his salary, his lord, his
/// introduction, his talents and what he wears. Loaded by the hero's id, or filled at once from a hero that an event
/// offers, who shows his base values only.
class HeroRankInfoDialog : public BaseDialog {
public:
    HeroRankInfoDialog();

    void prepareShow(std::int64_t hid);
    void prepareShow(const MemRankHeroItem& row) { prepareShow(row.hid); }
    void prepareShow(const MemOneYearHero& hero);
    const MemHero& hero() const { return hero_; }
    RankHeroArmorPanel* armourPanel() const { return armour_; }

protected:
    void bind() override;

private:
    void refresh();
    void showNameAndLevel(const std::string& name, int level);
    void showAttributes(int affairs, int bravery, int wisdom, int command);
    void placeBuffs(float top);

    MemHero hero_;
    std::string owner_;
    HeroFace* face_ = nullptr;
    RecruitHeroBufInfo* buffs_ = nullptr;
    RankHeroArmorPanel* armour_ = nullptr;
};
