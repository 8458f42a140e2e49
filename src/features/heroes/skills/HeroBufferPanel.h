#pragma once

#include <cstdint>
#include <vector>

#include "data/records/City.h"
#include "data/records/Hero.h"
#include "engine/widgets/ListView.h"
#include "ui/GameWidget.h"

class HeroSkillItem;
class ManageHeroDetailPanel;

/// One buff that a hero has or had: its goods and the time left, or, once it has run out, a grey icon with a plus.
/// Either opens the buff goods of its kind for the hero.
class HeroBufferItem : public GameWidget {
public:
    HeroBufferItem()
        : GameWidget(
              "KarthaneUI/"
              "city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl_buffer_pnl_buffer_item.json") {}

    void prepareShow(int cityId, std::int64_t hid, const MemBuffer& buffer);
    void updateLeftTime();
    bool isExpired() const { return expired_; }
    const MemBuffer& buffer() const { return buffer_; }

protected:
    void bind() override;

private:
    void openGoods();

    MemBuffer buffer_;
    int cityId_ = 0;
    std::int64_t hid_ = 0;
    bool expired_ = false;
};

/// The box below a hero's attributes on its page: the hero's talent slots under one tab and its buffs under the
/// other. It sits in the page's scrolling list and has a list of its own, and lets only one of the two scroll at once.
class HeroBufferPanel : public GameWidget {
public:
    /// Where a buff's icon sits in its row, and how far apart.
    static constexpr float kFirstBuffX = 25;
    static constexpr float kBuffStep = 150;
    static constexpr float kBuffY = 55;

    HeroBufferPanel()
        : GameWidget("KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl_buffer_pnl.json") {}

    /// A hero other than the one shown picks its opening tab anew; the same one keeps the player's tab.
    void prepareShow(int cityId, std::int64_t hid, const std::vector<MemHeroTalent>& talents);
    void addBuffer(const MemBuffer& buffer);
    /// Takes every buff off the row.
    void reset();
    void showSkillPanel();
    void showBufPanel();
    void refreshSkillList();

    void setListParent(engine::ListView* list) { listParent_ = list; }
    void setDetailTarget(ManageHeroDetailPanel* page) { detailTarget_ = page; }
    ManageHeroDetailPanel* getDetailTarget() const { return detailTarget_; }
    const MemUserSkillBook* getSkillBookByBookSysId(int id) const;
    std::vector<MemUserSkillBook> getSkillBookListByHid(std::int64_t hid) const;

    bool isSkillPanelShown() const { return skillsShown_; }
    const std::vector<HeroBufferItem*>& buffItems() const { return items_; }
    engine::ListView* skillList() const { return skillList_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    void selectTab(bool skills);
    bool skillListScrolls() const;
    void arbitrateScrolling();

    int cityId_ = 0;
    std::int64_t hid_ = 0;
    std::vector<MemHeroTalent> talents_;
    std::vector<HeroBufferItem*> items_;
    engine::ListView* skillList_ = nullptr;
    engine::ListView* listParent_ = nullptr;
    ManageHeroDetailPanel* detailTarget_ = nullptr;
    /// Where "btn_skill" stands, which "btn_buf" takes when the hero has no skills.
    engine::Vec2 skillTabAt_;
    bool skillsShown_ = false;
};
