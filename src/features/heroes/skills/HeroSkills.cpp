/*
 * Draws a hero's talent slots and runs the dialogs behind them. A slot's row keeps a copy of its
 * talent and finds the fitted book through a lookup given by its owner; what it finds sets the
 * state of both its icons. Tapping the skill opens its card, which leads on to the table of
 * levels. Tapping an empty book place opens the chooser, whose reply is fed back into the same
 * row. Rows also follow the events for books taken off or upgraded. Card and chooser send requests
 * with the talent stored by prepareShow, so that has to run first.
 */
#include "features/heroes/skills/HeroSkills.h"

#include <algorithm>

#include "app/events/Heroes.h"
#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Label.h"
#include "features/heroes/Workshop.h"
#include "protocol/Hero.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Hero = VTProtocol::Hero;

namespace {

constexpr float kBoxBelowRow = 115;
// Set once on each icon made for the chooser's list.
constexpr float kCandidateOffset = 30;
constexpr float kOrnamentGap = 10;

// Two sparks run round the edge of a skill whose slot holds a book, from opposite corners.
constexpr auto kSparks = "Images/Particles/eff.plist";
constexpr float kSparkRate = 25;
constexpr engine::Varied kSparkLife{0.4f, 0.2f};
constexpr engine::Varied kSparkSpeed{4};
constexpr engine::Varied kSparkSize{20};
constexpr float kSecondsPerSide = 0.7f;
constexpr int kSparkZ = 2;
constexpr engine::Vec2 kCorners[] = {{2, 2}, {2, 118}, {118, 118}, {118, 2}};
// Indexes into kCorners: one spark starts at (2, 2), the other at (118, 118).
constexpr std::size_t kSparkStarts[] = {0, 2};

// May be null for a talent without configuration, so callers check before reading it.
const MemCfgTalentInfo* configOf(const MemHeroTalent& talent) {
    return ConfigManager::getInstance().getCfgHeroSkill(talent.talentId);
}

}  // namespace

// The bounds are tested before the search, so the table is read only for levels 1 to 10. Level 11,
// asked for as the one after 10, gives the maximum text, and 0 gives the text for no book. A level
// missing from the table returns a copy of `kept`, so the label stays as it was.
std::string heroSkills::levelText(const std::vector<MemTalentLevelInfo>& levels, int level, std::string_view kept) {
    if (level > kTopLevel) return tr("workshop_skill_max_level");
    if (level <= 0) return tr("recruit_hero_skill_no_equip");
    const auto found = std::ranges::find(levels, level, &MemTalentLevelInfo::level);
    return found == levels.end() ? std::string(kept) : found->description;
}

// ---- A skill's picture

void HeroSkillIcon::bind() {
    setShown("lbl_no_equip", false);
    for (std::size_t start : kSparkStarts) {
        auto* spark = engine::create<ParticleEmitter>(kSparks);
        // Only emitters that were made enter sparks_, so refreshView can use them without a null
        // check.
        if (!spark) continue;
        EmitterSettings& settings = spark->settings();
        settings.rate = kSparkRate;
        settings.life = kSparkLife;
        settings.speed = kSparkSpeed;
        settings.startSize = kSparkSize;
        settings.positionType = ParticlePositionType::Relative;
        std::vector<Action*> round;
        for (std::size_t step = 1; step <= std::size(kCorners); ++step) {
            // Steps 1 to 4 wrap round the corners: from start 2 the spark visits 3, 0, 1 and 2.
            // Each lap ends where it began, so the repeat has no jump, and takes 4 x 0.7 = 2.8
            // seconds.
            round.push_back(moveTo(kSecondsPerSide, kCorners[(start + step) % std::size(kCorners)]));
        }
        spark->setPosition(kCorners[start]);
        spark->runAction(repeatForever(sequence(round)));
        addNode(spark, kSparkZ);
        sparks_.push_back(spark);
    }
    // ignoreStateView_ starts true, so this first pass scales the new sparks to 0.
    refreshView();
}

void HeroSkillIcon::prepareShow(const MemHeroTalent& talent) {
    talent_ = talent;
    setImage("img_book", RecruitUtil::getSkillIconById(talent.talentId));
}

void HeroSkillIcon::setState(int state) {
    // The state is kept even while the view ignores it, and shows as soon as
    // setIgnoreStateView(false) is called.
    state_ = state;
    refreshView();
}

void HeroSkillIcon::setIgnoreStateView(bool ignore) {
    ignoreStateView_ = ignore;
    refreshView();
}

void HeroSkillIcon::refreshView() {
    const bool counted = !ignoreStateView_;
    // Sparks are hidden by scaling them to 0; their emitters and endless moves are left in place.
    for (ParticleEmitter* spark : sparks_) spark->setScale(counted && state_ == heroSkills::Fitted ? 1.0f : 0.0f);
    setShown("lbl_no_equip", counted && state_ == heroSkills::Empty);
}

// ---- A talent slot

void HeroSkillItem::bind() {
    bookIcon_ = require<HeroBookIcon>();
    skillIcon_ = require<HeroSkillIcon>();
    child("pnl_book_icon")->addChild(bookIcon_);
    child("pnl_skill_icon")->addChild(skillIcon_);
    for (GameWidget* icon : {static_cast<GameWidget*>(bookIcon_), static_cast<GameWidget*>(skillIcon_)}) {
        // The panels around the icons carry the tap handlers, so the icons themselves give up
        // touch.
        icon->setTouchEnabled(false);
    }
    bookIcon_->setIgnoreStateView(false);
    bookIcon_->setState(heroSkills::Empty);
    skillIcon_->setIgnoreStateView(false);
    skillIcon_->setState(heroSkills::Empty);
    onTap("pnl_skill_icon", [this] { openDialog<HeroSkillInfoDialog>(talent_, false); });
    onTap("pnl_book_icon", [this] { onBookTapped(); });
    listen<LogicTriggerEvent::SkillBookTakenOff>([this](int bookId) {
        // The event carries only a book id, so each row checks whether that book is its own.
        if (bookId == talent_.sysBookId) emptySlot();
    });
    listen<LogicTriggerEvent::SkillBookUpgraded>([this](const MemUserSkillBook&, const MemHeroTalent* talent) {
        // The talent may be null. Both ids have to match, since other rows hear the same event.
        // The refresh passes no lookup and so keeps the present one.
        if (talent && talent->talentId == talent_.talentId && talent->sysBookId == talent_.sysBookId) {
            prepareShow(hid_, *talent);
        }
    });
}

const MemUserSkillBook* HeroSkillItem::getActiveBook() const {
    // Null when no lookup has been given yet or the lookup doesn't know the book.
    return books_ ? books_(talent_.sysBookId) : nullptr;
}

void HeroSkillItem::prepareShow(std::int64_t hid, const MemHeroTalent& talent, BookLookup books) {
    hid_ = hid;
    talent_ = talent;
    // Callers that only have a new talent, such as the chooser, leave the lookup out; an empty one
    // must not replace the working one.
    if (books) books_ = std::move(books);
    // The slot counts as fitted only if the book is really found. A positive sysBookId that the
    // lookup can't resolve still shows as empty.
    const MemUserSkillBook* book = talent_.sysBookId > 0 ? getActiveBook() : nullptr;
    const int state = book ? heroSkills::Fitted : heroSkills::Empty;
    if (book) {
        bookIcon_->prepareShow(*book);
    } else if (!talent_.activeBookIdList.empty()) {
        // With no book to show, the first id of those that fit serves as the hint.
        bookIcon_->prepareShow(talent_.activeBookIdList.front());
    }
    bookIcon_->setState(state);
    skillIcon_->setState(state);
    skillIcon_->prepareShow(talent_);
    if (const MemCfgTalentInfo* config = configOf(talent_)) {
        setText("lbl_name", config->name);
        // The talent's own effect text goes before the general one from the configuration.
        setText("lbl_des", talent_.effectDescription.empty() ? config->description : talent_.effectDescription);
    }
}

void HeroSkillItem::emptySlot() {
    if (!talent_.activeBookIdList.empty()) bookIcon_->prepareShow(talent_.activeBookIdList.front());
    bookIcon_->setState(heroSkills::Empty);
    skillIcon_->setState(heroSkills::Empty);
    talent_.effectDescription.clear();
    // The skill's card opens from this copy, so after the book is gone it describes level 0 + 1 =
    // 1.
    talent_.level = 0;
    const MemCfgTalentInfo* config = configOf(talent_);
    setText("lbl_des", config ? config->description : " ");
}

void HeroSkillItem::onBookTapped() {
    if (bookIcon_->getState() != heroSkills::Empty) return bookIcon_->onClickedShowInfo();
    // The row's origin in world space plus its height gives its top edge: an origin at y 200 and a
    // height of 150 give 350.
    const float top = convertToWorldSpace({}).y + size().height;
    openDialog<HeroPutOnSkillDialog>(hid_, talent_, top, this);
}

// ---- The chooser

HeroPutOnSkillDialog::HeroPutOnSkillDialog()
    : BaseDialog(DialogType::HeroPutOnSkillDialog, "KarthaneUI/city_recruithall_skill_equip_dialog.json",
                 DialogMotion::none(), {.needsMask = false}) {}

void HeroPutOnSkillDialog::bind() {
    list_ = child<ListView>("pnl_content/img_back/list_book");
    // Hidden until the reply is in, so the message doesn't show while the books are still being
    // fetched.
    setShown("pnl_content/img_back/lbl_no_valid_book", false);
    onTap("pnl_content", [this] {
        // Touch goes off before hiding, so a second tap can't ask to hide the dialog again.
        child("pnl_content")->setTouchEnabled(false);
        hideDialog();
    });
    auto* title = child("pnl_content/img_back/lbl_name");
    // Half the title's width plus the gap: a title 200 wide puts the ornaments 110 to either side
    // of its x.
    const float reach = title->size().width / 2 + kOrnamentGap;
    child("pnl_content/img_back/img_side_1")->setPositionX(title->position().x - reach);
    child("pnl_content/img_back/img_side_2")->setPositionX(title->position().x + reach);
}

void HeroPutOnSkillDialog::prepareShow(std::int64_t hid, const MemHeroTalent& talent, float y, HeroSkillItem* item) {
    hid_ = hid;
    talent_ = talent;
    item_ = item;
    // The offset is added to the row's top, so a top of 350 places the box at y 465.
    child("pnl_content/img_back")->setPositionY(y + kBoxBelowRow);
}

void HeroPutOnSkillDialog::onShowDidEnd() {
    // The books are requested only once the opening has ended, and the list is filled from the
    // reply.
    request(Hero::GetActiveTalentBookListRequest{.talentId = talent_.talentId},
            [this](const Hero::GetActiveTalentBookListRespons& reply) {
                std::vector<MemUserSkillBook> books = reply.userBookList;
                skillBooks::sortBookByLevel(books);
                candidates_.clear();
                // Only books with hid 0, those on no hero, are offered. Copying keeps the order of
                // the sort before it.
                std::ranges::copy_if(books, std::back_inserter(candidates_),
                                     [](const MemUserSkillBook& book) { return book.hid == 0; });
                activeBookIds_ = reply.activeBookIdList;
                refreshView();
            });
}

void HeroPutOnSkillDialog::refreshView() {
    const int wanted = static_cast<int>(candidates_.size());
    while (list_->itemCount() > wanted) list_->removeLastItem();
    for (int index = 0; index < wanted; ++index) {
        auto* icon = dynamic_cast<HeroBookIcon*>(list_->itemAt(index));
        if (!icon) {
            icon = require<HeroBookIcon>();
            icon->setViewOffsetX(kCandidateOffset);
            list_->pushBackItem(icon);
        }
        icon->prepareShow(candidates_[static_cast<std::size_t>(index)]);
        // The listener is set on reused icons too, or they would still put on the book they showed
        // before. The id is captured by value, so it doesn't depend on candidates_ staying the
        // same.
        icon->setTapListener([this, id = candidates_[static_cast<std::size_t>(index)].id] { putOn(id); });
    }
    setShown("pnl_content/img_back/lbl_no_valid_book", candidates_.empty());
}

void HeroPutOnSkillDialog::putOn(int bookSysId) {
    bookSysId_ = bookSysId;
    request(Hero::PutOnTalentBookRequest{.hid = hid_, .talentId = talent_.talentId, .bookSysId = bookSysId},
            [this](const Hero::PutOnTalentBookRespons& reply) {
                const MemHeroTalent talent = reply.heroTalent;
                // The event goes out before the row is refreshed, and the row then looks its book
                // up again through the lookup it already has.
                trigger<LogicTriggerEvent::HeroSkillPutOn>(bookSysId_, hid_, talent);
                if (item_) item_->prepareShow(hid_, talent);
                hideDialog();
            });
}

void HeroPutOnSkillDialog::onExit() {
    // The row is not owned here. Clearing the pointer makes the check in putOn's reply skip it
    // once the dialog has left.
    item_ = nullptr;
    BaseDialog::onExit();
}

// ---- A skill's card

HeroSkillInfoDialog::HeroSkillInfoDialog()
    : BaseDialog(DialogType::HeroSkillInfoDialog, "KarthaneUI/city_recruithall_skill_detail_dialog.json",
                 DialogMotion::popUp()) {}

void HeroSkillInfoDialog::bind() {
    icon_ = require<HeroSkillIcon>();
    child("img_back/pnl_icon")->addChild(icon_);
    // levels_ is read at the tap and starts empty, so before the first reply the table opens
    // without rows.
    onTap("img_back/btn_info", [this] { openDialog<HeroSkillLevelInfoDialog>(levels_); });
    closeOn("img_back/btn_close");
}

void HeroSkillInfoDialog::prepareShow(const MemHeroTalent& talent, bool showCurrent) {
    talent_ = talent;
    showCurrent_ = showCurrent;
    setText("img_back/lbl_next",
            tr(showCurrent ? "recruithall_hero_skil_info_effect_title" : "recruithall_hero_skil_info_upgrade_title"));
    // The card shows the bare picture, with neither sparks nor the label for an empty slot.
    icon_->setIgnoreStateView(true);
    icon_->prepareShow(talent);
    if (const MemCfgTalentInfo* config = configOf(talent)) {
        setText("img_back/lbl_name", config->name);
        setText("img_back/lbl_des", config->description);
        setText("img_back/lbl_puton_des", config->active_info);
    }
    request(Hero::GetTalentLevelInfoListRequest{.talentId = talent.talentId},
            [this](const Hero::GetTalentLevelInfoListRespons& reply) {
                levels_ = reply.levelList;
                // A skill at level 3 asks for level 4 unless the current one is wanted; at level
                // 10 this gives 11, which levelText turns into the maximum text.
                const int level = talent_.level + (showCurrent_ ? 0 : 1);
                auto* line = child<Label>("img_back/lbl_next_des");
                line->setText(heroSkills::levelText(levels_, level, line->text()));
            });
}

// ---- The table of levels

void HeroSkillLevelInfoItem::prepareShow(const MemTalentLevelInfo& level) {
    setText("lbl_level", tr("hotel_hero_txt_level") + std::to_string(level.level));
    setText("lbl_detail", level.description);
}

HeroSkillLevelInfoDialog::HeroSkillLevelInfoDialog()
    : BaseDialog(DialogType::HeroSkillLevelInfoDialog, "KarthaneUI/city_recruithall_skill_level_detail_dialog.json",
                 DialogMotion::popUp()) {}

void HeroSkillLevelInfoDialog::bind() {
    list_ = child<ListView>("img_back/list_detail");
    closeOn("img_back/btn_close");
}

void HeroSkillLevelInfoDialog::prepareShow(const std::vector<MemTalentLevelInfo>& levels) {
    while (list_->itemCount() > static_cast<int>(levels.size())) list_->removeLastItem();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // Rows left from an earlier call are refilled in place, and new ones are added only past
        // the end.
        auto* row = dynamic_cast<HeroSkillLevelInfoItem*>(list_->itemAt(static_cast<int>(index)));
        if (!row) {
            row = require<HeroSkillLevelInfoItem>();
            list_->pushBackItem(row);
        }
        row->prepareShow(levels[index]);
    }
}
