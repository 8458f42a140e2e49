#pragma once

#include <vector>

#include "data/records/Hero.h"
#include "engine/base/Geometry.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicVListView;

/// One skill of a hero: its icon and name.
class RecruitHeroBufInfoSkillItem : public GameWidget {
public:
    RecruitHeroBufInfoSkillItem() : GameWidget("KarthaneUI/city_hotel_dlg_recruit_hero_buf_info_skill_item.json") {}

    void prepareShow(const MemHeroTalent& talent);

protected:
    void bind() override;

private:
    MemHeroTalent talent_;
};

/// What a hero would give: six buffs to the city and its troops from its bravery, affairs and wisdom, and, when it
/// has talents, a second page of its skills. The hotel, the hall, the hero ranking and the event offers embed it.
class RecruitHeroBufInfo : public GameWidget {
public:
    RecruitHeroBufInfo() : GameWidget("KarthaneUI/city_hotel_dlg_recruit_hero_buf_info.json") {}

    void setInfoSize(engine::Size size);
    void prepareShow(int bravery, int affairs, int wisdom);
    /// A guest of the hotel, by the sums of its attributes.
    void prepareShow(const MemHotelGuest& guest);
    /// A hero of the player, by its shown attributes.
    void prepareShow(const MemHero& hero);
    /// A hero of the ranking, by the sums of its attributes with equipment.
    void prepareShowRank(const MemHero& hero);
    /// A hero that an event offers, by his base values.
    void prepareShow(const MemOneYearHero& hero);
    void setShowSkill(bool show);
    void switchToSkill();
    void switchToBuf();

protected:
    void bind() override;

private:
    void dressTabs(const char* buffs, const char* skills);
    void showHero(int bravery, int affairs, int wisdom, const std::vector<MemHeroTalent>& talents);

    DynamicVListView* skills_ = nullptr;
    std::vector<MemHeroTalent> talents_;
};

/// The six buffs alone, as the popup of a hero's page shows them.
class RecruitHeroBufInfoDialogContent : public GameWidget {
public:
    RecruitHeroBufInfoDialogContent()
        : GameWidget("KarthaneUI/city_hotel_dlg_recruit_hero_buf_info_dialog_content.json") {}

    void setInfoSize(engine::Size size);
    void prepareShow(int bravery, int affairs, int wisdom);
    void prepareShow(const MemHotelGuest& guest);
    void prepareShow(const MemHero& hero);

protected:
    void bind() override;
};

/// What a hero of the player gives to its troops and, as chief, to its city.
class RecruitHeroBufInfoDialog : public BaseDialog {
public:
    RecruitHeroBufInfoDialog();

    void prepareShow(const MemHero& hero);
    RecruitHeroBufInfoDialogContent* content() const { return content_; }

protected:
    void bind() override;

private:
    RecruitHeroBufInfoDialogContent* content_ = nullptr;
};
