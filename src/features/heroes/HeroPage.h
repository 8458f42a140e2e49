#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "features/heroes/HeroEquipmentSlots.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class HeroBufferPanel;
class ManageHeroPanel;
class RecruithallArmorDialog;
class HeroFace;

/// A hero's four shown attributes, and the points it has to give: planned with plus and minus, then confirmed.
/// Command takes no points, and a hero away from the city takes none either.
class HeroAttributesPanel : public GameWidget {
public:
    /// Affairs, bravery and wisdom, in the order of the layout's rows.
    static constexpr int kPointAttributes = 3;

    HeroAttributesPanel()
        : GameWidget("KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl.json") {}

    /// Forgets what was planned.
    void prepareShow(const MemHero& hero);
    int getUnassignedPoints() const;
    /// Plans one more point, or one less, for an attribute of `kPointAttributes`.
    void plan(int attribute, int change);
    void confirmAssignAttributes();

protected:
    void bind() override;

private:
    void refresh();

    MemHero hero_;
    std::array<int, kPointAttributes> planned_{};
};

/// The page of one hero of the city: name and level, experience, loyalty, salary, face, attributes and points, skills
/// and buffs, the six equipment slots, and dismissal or, for a captive, release.
class ManageHeroDetailPanel : public BaseDialog {
public:
    ManageHeroDetailPanel();

    void prepareShow(const MemHero& hero);
    /// The hall's list of the city's heroes that opened the page, which names the heroes a book is fitted to.
    void setHeroList(const Owner<ManageHeroPanel>& list) { list_ = list; }
    const MemHero& hero() const { return hero_; }
    HeroAttributesPanel* attributes() const { return attributes_; }
    HeroBufferPanel* buffers() const { return buffers_; }

    // The player's skill books, which the skill slots show.
    void getUserBookList();
    const MemUserSkillBook* getBookByBookSysId(int id) const;
    std::vector<MemUserSkillBook> getBookListByHid(std::int64_t hid) const;
    void changeBook(const MemUserSkillBook& book);

    // The equipment slots.
    void putOnArmor(int aid);
    void takeOffArmor(int aid, std::int64_t hid);
    const HeroEquipmentSlots& equipmentSlots() const { return slots_; }

protected:
    void bind() override;

private:
    void fill();
    /// Dismisses the hero, or releases a captive, once the warning that grows from `touched` is confirmed.
    void letGo(const engine::Widget& touched);
    /// Largess waits for its cool-down: the button lights once it is over, and a touch before says how long is left.
    void refreshLargess();
    void giveLargess();

    MemHero hero_;
    Owner<ManageHeroPanel> list_;
    static constexpr std::int64_t kLargessUnknown = INT64_MAX;
    /// Server seconds; unknown before the buffs' answer.
    std::int64_t nextLargess_ = kLargessUnknown;
    HeroFace* face_ = nullptr;
    HeroAttributesPanel* attributes_ = nullptr;
    HeroBufferPanel* buffers_ = nullptr;
    std::vector<MemUserSkillBook> books_;
    void bindBooks();
    void showSkills();

    // The equipment slots.
    void bindEquipment();
    void requestEquipment();
    void refreshEquipment();
    void onSlot(int part);
    MemUserArmorInfo* pieceOf(int aid);
    HeroEquipmentSlots slots_;
    std::vector<MemUserArmorInfo> pieces_;
    /// The choice of a piece for an empty slot, while it is open.
    Owner<RecruithallArmorDialog> choice_;
    bool equipmentLoaded_ = false;
    bool equipmentAsked_ = false;
};
