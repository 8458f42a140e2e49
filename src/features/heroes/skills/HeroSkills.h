#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroBookIcon;

namespace heroSkills {

/// The highest level of a skill.
inline constexpr int kTopLevel = 10;
/// A slot's state: no book in it, or a book.
enum HeroSkillBookState { Empty = 0, Fitted = 1 };

/// The text that says what the card's level does: the level's own, or why there is none.
std::string levelText(const std::vector<MemTalentLevelInfo>& levels, int level, std::string_view kept);

}  // namespace heroSkills

/// A skill's picture; once it counts the slot's state, it tells whether a book sits in the slot.
class HeroSkillIcon : public GameWidget {
public:
    HeroSkillIcon() : GameWidget("KarthaneUI/city_recruithall_skill_icon.json") {}

    void prepareShow(const MemHeroTalent& talent);
    MemHeroTalent getSkillInfo() const { return talent_; }
    void setState(int state);
    int getState() const { return state_; }
    void setIgnoreStateView(bool ignore);

protected:
    void bind() override;

private:
    void refreshView();

    MemHeroTalent talent_;
    std::vector<engine::ParticleEmitter*> sparks_;
    int state_ = heroSkills::Empty;
    bool ignoreStateView_ = true;
};

/// One talent slot of a hero: the book in it (or a grey hint of one that fits), the skill, its name and effect.
class HeroSkillItem : public GameWidget {
public:
    /// Finds the player's book by its own id, for a slot's book; null when unknown.
    using BookLookup = std::function<const MemUserSkillBook*(int bookSysId)>;

    HeroSkillItem()
        : GameWidget(
              "KarthaneUI/"
              "city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl_buffer_pnl_skill_item.json") {}

    /// An empty lookup keeps the one given before.
    void prepareShow(std::int64_t hid, const MemHeroTalent& talent, BookLookup books = {});
    const MemUserSkillBook* getActiveBook() const;
    const MemHeroTalent& talent() const { return talent_; }
    HeroBookIcon* bookIcon() const { return bookIcon_; }
    HeroSkillIcon* skillIcon() const { return skillIcon_; }

protected:
    void bind() override;

private:
    void onBookTapped();
    void emptySlot();

    std::int64_t hid_ = 0;
    MemHeroTalent talent_;
    BookLookup books_;
    HeroBookIcon* bookIcon_ = nullptr;
    HeroSkillIcon* skillIcon_ = nullptr;
};

/// Lists the player's free books for a slot and puts the chosen one on.
class HeroPutOnSkillDialog : public BaseDialog {
public:
    HeroPutOnSkillDialog();

    /// `y` is the opening row's top, in world points.
    void prepareShow(std::int64_t hid, const MemHeroTalent& talent, float y, HeroSkillItem* item);
    const std::vector<MemUserSkillBook>& candidates() const { return candidates_; }

    void onExit() override;

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refreshView();
    void putOn(int bookSysId);

    std::int64_t hid_ = 0;
    MemHeroTalent talent_;
    std::vector<MemUserSkillBook> candidates_;
    std::vector<int> activeBookIds_;
    int bookSysId_ = 0;
    HeroSkillItem* item_ = nullptr;
    engine::ListView* list_ = nullptr;
};

/// A skill's card: what it is, how it comes into play and what its current or next level does.
class HeroSkillInfoDialog : public BaseDialog {
public:
    HeroSkillInfoDialog();

    void prepareShow(const MemHeroTalent& talent, bool showCurrent);

protected:
    void bind() override;

private:
    MemHeroTalent talent_;
    std::vector<MemTalentLevelInfo> levels_;
    bool showCurrent_ = false;
    HeroSkillIcon* icon_ = nullptr;
};

/// One level of a skill in the table of its levels.
class HeroSkillLevelInfoItem : public GameWidget {
public:
    HeroSkillLevelInfoItem() : GameWidget("KarthaneUI/city_recruithall_skill_level_detail_item.json") {}

    void prepareShow(const MemTalentLevelInfo& level);
};

/// Every level of a skill and what it does.
class HeroSkillLevelInfoDialog : public BaseDialog {
public:
    HeroSkillLevelInfoDialog();

    void prepareShow(const std::vector<MemTalentLevelInfo>& levels);
    int rows() const { return list_->itemCount(); }

protected:
    void bind() override;

private:
    engine::ListView* list_ = nullptr;
};
