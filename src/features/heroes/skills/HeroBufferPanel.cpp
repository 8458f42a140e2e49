/*
 * Shows a hero's talent slots and its timed buffs in one box with two tabs. prepareShow stores the
 * city, hero and talents, picks the opening tab for a new hero and refills the skill rows;
 * addBuffer hands the stored city and hero to each new icon, so it has to come afterwards. Each
 * icon counts down on a one-second timer of its own. On every update the panel decides whether its
 * inner list may take the touch from the page's list around it. Books are looked up through the
 * page set as detail target.
 */
#include "features/heroes/skills/HeroBufferPanel.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/heroes/HeroGifts.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/skills/HeroSkills.h"
#include "ui/GoodsUtil.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kSecond = 1;
constexpr auto kSkillTab = "imageview_bg/img_content_back/pnl_skill";
constexpr auto kBuffTab = "imageview_bg/img_content_back/pnl_buf";
constexpr auto kSkillList = "imageview_bg/img_content_back/pnl_skill/list_skill";
constexpr auto kTabOn = "KarthaneUI/recruit_ui/recruit_hero_buf_btn_on.png";
constexpr auto kTabOff = "KarthaneUI/recruit_ui/recruit_hero_buf_btn.png";
/// Where "btn_buf" stands beside the skills' tab.
constexpr Vec2 kBuffTabBesideSkills{308, 367};

constexpr auto kIcon = "imageview_icon";
constexpr auto kTime = "btn_add/text_name";
constexpr auto kPlus = "btn_add/img_add";

}  // namespace

// ---- One buff

void HeroBufferItem::bind() {
    expired_ = false;
    onTap(kIcon, [this] { openGoods(); });
    onTap("btn_add", [this] { openGoods(); });
    schedule("left", kSecond, [this](float) { updateLeftTime(); });
}

void HeroBufferItem::prepareShow(int cityId, std::int64_t hid, const MemBuffer& buffer) {
    buffer_ = buffer;
    cityId_ = cityId;
    hid_ = hid;
    GoodsUtil::loadGoodsIcon(child<ImageView>(kIcon), buffer.gid);
    // The opposite of what comes, so that the icon's look is set whichever it is.
    expired_ = secondsFromNow(buffer_.endtime) >= 0;
    // With 30 seconds left, expired_ is true at this point and the update finds the buff still
    // running, so the two differ and the default shader is applied. At -5 it is the other way
    // round and the icon turns grey.
    updateLeftTime();
}

void HeroBufferItem::updateLeftTime() {
    const std::int64_t left = secondsFromNow(buffer_.endtime);
    // Exactly 0 seconds left still counts as running.
    const bool over = left < 0;
    // The shader is touched only when the state flips, not at each tick of the timer.
    if (over != expired_) {
        expired_ = over;
        if (over) {
            GraphicsUtil::grayScale(*child(kIcon));
        } else {
            GraphicsUtil::setDefaultShader(*child(kIcon));
        }
    }
    setShown(kTime, !over);
    setShown(kPlus, over);
    if (!over) setText(kTime, TimeUtil::getDurationStringSecondsWithoutDay(left));
}

void HeroBufferItem::openGoods() {
    openDialog<RewardHeroDialog>(cityId_, hid_, true, 0, buffer_.gid);
}

// ---- The panel

void HeroBufferPanel::bind() {
    skillList_ = child<ListView>(kSkillList);
    skillTabAt_ = child("btn_skill")->position();
    setShown(kSkillTab, false);
    setShown(kBuffTab, false);
    onTap("btn_skill", [this] { showSkillPanel(); });
    onTap("btn_buf", [this] { showBufPanel(); });
    // While a finger works the skills, the page's list stands still.
    skillList_->setTouchListener([this](Widget*, TouchEvent event) {
        if (!listParent_) return;
        const bool held = event == TouchEvent::Began || event == TouchEvent::Moved;
        // Any event other than Began or Moved gives the page's list its touch back, so lifting the
        // finger frees it.
        listParent_->setTouchEnabled(!held);
    });
    scheduleUpdate();
}

void HeroBufferPanel::update(float) {
    arbitrateScrolling();
}

void HeroBufferPanel::arbitrateScrolling() {
    if (!listParent_) return;
    // Only once the page is scrolled to its end does the inner list take the finger.
    const bool pageAtEnd = listParent_->innerOffset().y >= 0;
    // A list whose rows all fit stays untouchable even at the page's end, so that drags over it
    // keep moving the page.
    skillList_->setTouchEnabled(pageAtEnd && skillListScrolls());
}

bool HeroBufferPanel::skillListScrolls() const {
    return skillList_->innerSize().height > skillList_->size().height;
}

void HeroBufferPanel::prepareShow(int cityId, std::int64_t hid, const std::vector<MemHeroTalent>& talents) {
    // The former id is kept for the comparison below. hid_ starts at 0, so the first hero with a
    // nonzero id counts as new and gets its tab chosen.
    const std::int64_t previous = std::exchange(hid_, hid);
    cityId_ = cityId;
    talents_ = talents;
    if (hid != previous) {
        auto* skillTab = child("btn_skill");
        auto* buffTab = child("btn_buf");
        const bool hasSkills = !talents_.empty();
        skillTab->setEnabled(hasSkills);
        buffTab->setPosition(hasSkills ? kBuffTabBesideSkills : skillTabAt_);
        selectTab(hasSkills);
        if (listParent_) listParent_->jumpToTop();
    }
    refreshSkillList();
}

void HeroBufferPanel::refreshSkillList() {
    // The lookup goes through the panel and reads detailTarget_ at each call, so rows follow a
    // page that is set later.
    const auto books = [this](int id) { return getSkillBookByBookSysId(id); };
    for (std::size_t i = 0; i < talents_.size(); ++i) {
        // Row i belongs to talent i. Existing rows are refilled and new ones made only past the
        // end; going from 5 talents to 3 then drops the last two.
        auto* row = dynamic_cast<HeroSkillItem*>(skillList_->itemAt(static_cast<int>(i)));
        if (!row) {
            row = require<HeroSkillItem>();
            skillList_->pushBackItem(row);
        }
        row->prepareShow(hid_, talents_[i], books);
    }
    while (skillList_->itemCount() > static_cast<int>(talents_.size())) skillList_->removeLastItem();
    skillList_->refreshView();
    // With a parent list, the next update decides this again; without one, this line has the last
    // word.
    skillList_->setTouchEnabled(skillListScrolls());
}

void HeroBufferPanel::showSkillPanel() {
    selectTab(true);
}

void HeroBufferPanel::showBufPanel() {
    selectTab(false);
}

void HeroBufferPanel::selectTab(bool skills) {
    skillsShown_ = skills;
    setShown(kSkillTab, skills);
    setShown(kBuffTab, !skills);
    child<Button>("btn_skill")->loadTextureNormal(skills ? kTabOn : kTabOff);
    child<Button>("btn_buf")->loadTextureNormal(skills ? kTabOff : kTabOn);
}

void HeroBufferPanel::addBuffer(const MemBuffer& buffer) {
    auto* item = require<HeroBufferItem>();
    items_.push_back(item);
    child(kBuffTab)->addChild(item);
    item->prepareShow(cityId_, hid_, buffer);
    const auto n = static_cast<float>(items_.size());
    // The size already counts the new icon: the first sits at x 25, the second at 175, the third
    // at 325.
    item->setPosition({kFirstBuffX + (n - 1) * kBuffStep, kBuffY});
}

void HeroBufferPanel::reset() {
    // The icons leave the tree before their pointers are forgotten. The next addBuffer starts
    // again at the first place.
    for (HeroBufferItem* item : items_) item->removeFromParent();
    items_.clear();
}

const MemUserSkillBook* HeroBufferPanel::getSkillBookByBookSysId(int id) const {
    // Without a page the answer is null, which a skill row shows as an empty slot.
    return detailTarget_ ? detailTarget_->getBookByBookSysId(id) : nullptr;
}

std::vector<MemUserSkillBook> HeroBufferPanel::getSkillBookListByHid(std::int64_t hid) const {
    return detailTarget_ ? detailTarget_->getBookListByHid(hid) : std::vector<MemUserSkillBook>{};
}
