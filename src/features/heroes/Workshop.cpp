#include "features/heroes/Workshop.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/events/Heroes.h"
#include "engine/widgets/Label.h"
#include "protocol/Hero.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Hero = VTProtocol::Hero;

namespace {

constexpr int kGoodsPerKind = 100;
constexpr auto kTab = "theme/tab.png";
constexpr auto kTabOn = "theme/tab_selected.png";
constexpr auto kUpgradeSound = "music/hero_book_upgrade.ogg";
constexpr auto kCost = "img_back/lbl_cost";
constexpr auto kUpgradeButton = "img_back/img_upgrade_back/btn_upgrade";

std::string tabName(int type) {
    return "pnl_tab/btn_type_" + std::to_string(type);
}

/// The shelf, when it is the tab that a window shows.
WorkShopHeroBookPanel* shelfIn(Widget& root) {
    for (Widget* child : root.widgetChildren()) {
        if (auto* shelf = dynamic_cast<WorkShopHeroBookPanel*>(child)) return shelf;
        if (WorkShopHeroBookPanel* shelf = shelfIn(*child)) return shelf;
    }
    return nullptr;
}

}  // namespace

// ---- Rules of the shelf

int skillBooks::typeOf(const MemUserSkillBook& book) {
    return book.bookId / kGoodsPerKind % kGoodsPerKind;
}

void skillBooks::sortBookByLevel(std::vector<MemUserSkillBook>& books) {
    std::ranges::stable_sort(books, std::ranges::greater{}, &MemUserSkillBook::level);
}

int skillBooks::cellsFor(int books, int cellsNow) {
    int cells = cellsNow;
    while (cells < books) cells += kColumns;
    if (cells == books) return cells;
    const int rows = (std::max(books, 0) + kColumns - 1) / kColumns;
    while (cells > rows * kColumns && cells > kLeastCells) cells -= kColumns;
    return cells;
}

// ---- A book's picture

void HeroBookIcon::bind() {
    picture_ = child<ImageView>("img_book");
    border_ = child("img_border");
    refreshView();
}

void HeroBookIcon::prepareShow(const MemUserSkillBook& book) {
    book_ = book;
    border_->setVisible(borderEnable_);
    refreshView();
}

void HeroBookIcon::prepareShow(int goodsId) {
    book_.bookId = goodsId;
    refreshView();
}

void HeroBookIcon::setState(int state) {
    state_ = state;
    refreshView();
}

void HeroBookIcon::setIgnoreStateView(bool ignore) {
    ignoreStateView_ = ignore;
    refreshView();
}

void HeroBookIcon::setViewOffsetX(float x) {
    constexpr float kSide = 120;
    setContentSize({x + kSide, kSide});
    for (Widget* part : {static_cast<Widget*>(picture_), border_}) part->setPositionX(x + kSide / 2);
}

void HeroBookIcon::onClickedShowInfo() {
    openDialog<HeroBookInfoDialog>(book_);
}

void HeroBookIcon::setLevelEnable(bool enabled) {
    levelEnable_ = enabled;
    refreshView();
}

void HeroBookIcon::setBorderEnable(bool enabled) {
    borderEnable_ = enabled;
    // A frame once hidden is not shown again here.
    border_->setVisible(enabled && border_->isVisible());
}

void HeroBookIcon::refreshView() {
    const bool bright = ignoreStateView_ || state_ == 1;
    GoodsUtil::loadGoodsIcon(picture_, book_.bookId, bright && levelEnable_);
    if (bright) {
        GraphicsUtil::setDefaultShader(*picture_);
    } else {
        GraphicsUtil::grayScale(*picture_);
    }
}

// ---- A book's card

HeroBookInfoDialog::HeroBookInfoDialog()
    : PopupDialog(DialogType::HeroBookInfoDialog, "KarthaneUI/city_recruithall_skill_book_upgrade_dialog.json") {}

void HeroBookInfoDialog::bind() {
    icon_ = engine::create<HeroBookIcon>();
    if (icon_) child("img_back/pnl_icon")->addChild(icon_);
    onTap("img_back/btn_take_off", [this] { takeOff(); });
    onTap("img_back/btn_upgrade", [this] { upgrade(); });
    closeOn("img_back/btn_close");
    setUsable("img_back/btn_take_off", false);
}

void HeroBookInfoDialog::prepareShow(const MemUserSkillBook& book) {
    book_ = book;
    setText("img_back/lbl_name", book.name);
    setText("img_back/scr_des/lbl_des", book.description);
    if (icon_) icon_->prepareShow(book);
    const bool held = book.hid >= 1;
    setUsable("img_back/btn_take_off", held);
    setText("img_back/lbl_hero", held ? tr("recruit_hero_book_equip_hero_name", book.heroName) : " ");
}

void HeroBookInfoDialog::takeOff() {
    if (book_.hid < 1) return;
    request(Hero::TakeOffTalentBookRequest{.hid = book_.hid, .bookSysId = book_.id},
            [this, id = book_.id](const Hero::TakeOffTalentBookRespons&) {
                trigger<LogicTriggerEvent::SkillBookTakenOff>(id);
                hideDialog();
            });
}

void HeroBookInfoDialog::upgrade() {
    openDialog<WorkShopHeroBookUpgradeDialog>(book_);
    hideDialog();
}

// ---- Raising a book

WorkShopHeroBookUpgradeDialog::WorkShopHeroBookUpgradeDialog()
    : SlideDialog(DialogType::WorkShopHeroBookUpgradeDialog, "KarthaneUI/workshop_hero_book_upgrade_dialog.json") {}

void WorkShopHeroBookUpgradeDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    auto* bar = child<GeneralTitleBar>("pnl_title");
    bar->setText(tr("workshop_book_upgrade_title"));
    bar->getButtonBack()->setTapListener([this] { hideDialog(); });
    icon_ = engine::create<HeroBookIcon>();
    if (icon_) {
        icon_->setLevelEnable(false);
        icon_->setBorderEnable(false);
        Widget* place = child("img_back/pnl_icon");
        place->addChild(icon_);
        icon_->setScale(place->size().width / icon_->size().width);
    }
    setText(kUpgradeButton, tr("workshop_book_upgrade_btn"));
    // Material is gained from its goods elsewhere for now: this dialog offers no way to them.
    setShown("img_back/btn_add_good", false);
    onTap(kUpgradeButton, [this] { upgrade(); });
}

void WorkShopHeroBookUpgradeDialog::prepareShow(const MemUserSkillBook& book) {
    book_ = book;
    show();
    if (!std::exchange(firstShow_, false)) return;
    request(Hero::GetTalentUpgradeInfoRequest{.bookId = book.bookId, .nextLevel = book.level + 1},
            [this](const Hero::GetTalentUpgradeInfoRespons& reply) {
                owned_ = reply.talentStuff;
                needed_ = reply.nextUpgrade.nextLevelStuffNeed;
                nextDescription_ = reply.nextUpgrade.description;
                refreshCount();
            });
}

void WorkShopHeroBookUpgradeDialog::show() {
    setText("img_back/img_name_back/lbl_name", book_.name);
    const bool top = book_.level >= kTopLevel;
    setText("img_back/lbl_level",
            top ? std::to_string(book_.level) : fmt::format("{}  >  {}", book_.level, book_.level + 1));
    if (icon_) icon_->prepareShow(book_);
}

void WorkShopHeroBookUpgradeDialog::addGood(int count) {
    owned_ = std::max(0, owned_ + count);
    refreshCount();
}

void WorkShopHeroBookUpgradeDialog::upgrade() {
    if (book_.level >= kTopLevel) return showToast(ToastType::Alert, tr("workshop_book_max_level"));
    request(Hero::UpgradeTalentBookRequest{.bookSysId = book_.id, .useMoneyWhenLackStuff = 0},
            [this](const Hero::UpgradeTalentBookRespons& reply) {
                owned_ = std::max(0, owned_ - needed_);
                needed_ = reply.nextUpgrade.nextLevelStuffNeed;
                if (reply.nextUpgrade.id == book_.id) {
                    ++book_.level;
                    ++book_.bookId;
                    book_.name = reply.bookName;
                    book_.description = std::exchange(nextDescription_, reply.nextUpgrade.description);
                    show();
                    const MemUserSkillBook book = book_;
                    const MemHeroTalent talent = reply.talentInfo;
                    trigger<LogicTriggerEvent::SkillBookUpgraded>(book, talent.talentId != 0 ? &talent : nullptr);
                    playEffect(kUpgradeSound);
                }
                refreshCount();
            });
}

void WorkShopHeroBookUpgradeDialog::refreshCount() {
    if (auto* window = ViewController::getInstance().getDialog(DialogType::WorkShopDialog)) {
        if (WorkShopHeroBookPanel* shelf = shelfIn(*window)) shelf->setTalentStuff(owned_);
    }
    auto* cost = child<Label>(kCost);
    const bool top = book_.level >= kTopLevel;
    cost->setMarkupEnabled(!top);
    if (top) {
        cost->setText(std::to_string(owned_));
    } else if (needed_ <= owned_) {
        cost->setText(fmt::format("<font color='#24A5F7'>{}/{}</font>", needed_, owned_));
    } else {
        cost->setText(fmt::format("<font color='#24A5F7'>{}/</font><font color='#FF0000'>{}</font>", needed_, owned_));
    }
    child(kUpgradeButton)->setBright(!top);
}

// ---- A cell of the shelf

void WorkShopHeroBookItem::bind() {
    setShown("img_back/img_equip", false);
    setTouchEnabled(false);
}

void WorkShopHeroBookItem::prepareShow(const MemUserSkillBook& book) {
    setTouchEnabled(true);
    book_ = book;
    if (!icon_) {
        icon_ = engine::create<HeroBookIcon>();
        if (!icon_) return;
        icon_->setTouchEnabled(false);
        icon_->setBorderEnable(false);
        Widget* place = child("pnl_icon");
        place->addChild(icon_);
        icon_->setScale(place->size().width / icon_->size().width);
    }
    icon_->prepareShow(book);
    setShown("img_back/img_equip", book.hid > 0);
}

void WorkShopHeroBookItem::removeIcon() {
    setTouchEnabled(false);
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
    book_.id = book_.hid = book_.bookId = 0;
    setShown("img_back/img_equip", false);
}

// ---- The shelf

void WorkShopHeroBookPanel::bind() {
    scroll_ = child<ScrollView>("scr_books");
    for (int type = 1; type <= kKinds; ++type) onTap(tabName(type), [this, type] { refresh(type); });
    listen<LogicTriggerEvent::SkillBookUpgraded>([this](const MemUserSkillBook& book, const MemHeroTalent*) {
        if (WorkShopHeroBookItem* cell = cellWith(book.id)) cell->prepareShow(book);
        if (MemUserSkillBook* kept = keptBook(book.id)) *kept = book;
    });
    listen<LogicTriggerEvent::SkillBookTakenOff>([this](int bookId) {
        MemUserSkillBook* kept = keptBook(bookId);
        if (!kept) return;
        kept->hid = 0;
        if (WorkShopHeroBookItem* cell = cellWith(bookId)) cell->prepareShow(*kept);
    });
}

void WorkShopHeroBookPanel::prepareShow(int) {
    request(Hero::GetUserTalentBookListRequest{}, [this](const Hero::GetUserTalentBookListRespons& reply) {
        books_ = reply.userBookList;
        talentStuff_ = reply.talentStuff;
        refresh(1);
    });
    for (WorkShopHeroBookItem* cell : cells_) cell->removeFromParent();
    cells_.clear();
    while (static_cast<int>(cells_.size()) < skillBooks::kLeastCells) addRow();
    refreshView();
}

void WorkShopHeroBookPanel::addRow() {
    for (int column = 0; column < skillBooks::kColumns; ++column) {
        auto* cell = engine::create<WorkShopHeroBookItem>();
        if (!cell) return;
        scroll_->addChild(cell);
        cell->setTapListener([cell] {
            if (cell->getBookInfo().bookId < 1) return;
            openDialog<HeroBookInfoDialog>(cell->getBookInfo());
        });
        cell->removeIcon();
        cells_.push_back(cell);
    }
}

void WorkShopHeroBookPanel::refresh(int type) {
    type_ = type;
    for (int each = 1; each <= kKinds; ++each) {
        if (auto* tab = find<Button>(tabName(each))) tab->loadTextureNormal(each == type ? kTabOn : kTab);
    }
    scroll_->jumpToTop();
    std::vector<MemUserSkillBook> shown;
    std::ranges::copy_if(books_, std::back_inserter(shown),
                         [type](const MemUserSkillBook& book) { return skillBooks::typeOf(book) == type; });
    skillBooks::sortBookByLevel(shown);
    dealItemCount(static_cast<int>(shown.size()));
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        if (index < shown.size()) {
            cells_[index]->prepareShow(shown[index]);
        } else {
            cells_[index]->removeIcon();
        }
    }
    refreshView();
}

void WorkShopHeroBookPanel::dealItemCount(int count) {
    const int wanted = skillBooks::cellsFor(count, static_cast<int>(cells_.size()));
    while (static_cast<int>(cells_.size()) < wanted) addRow();
    while (static_cast<int>(cells_.size()) > wanted) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
}

void WorkShopHeroBookPanel::refreshView() {
    setText("img_stuff_back/lbl_stuff", StringUtil::formatIntWithComma(talentStuff_));
    if (cells_.empty()) return;
    const Size cell = cells_.front()->size();
    const int rows = (static_cast<int>(cells_.size()) + skillBooks::kColumns - 1) / skillBooks::kColumns;
    const float height = std::max(rows * cell.height, scroll_->size().height);
    scroll_->setInnerSize({scroll_->size().width, height});
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        const auto column = static_cast<float>(index % skillBooks::kColumns);
        const auto row = static_cast<float>(index / skillBooks::kColumns);
        cells_[index]->setPosition({column * cell.width, height - (row + 1) * cell.height});
    }
}

void WorkShopHeroBookPanel::setTalentStuff(int count) {
    talentStuff_ = count;
    setText("img_stuff_back/lbl_stuff", StringUtil::formatIntWithComma(count));
}

WorkShopHeroBookItem* WorkShopHeroBookPanel::cellWith(int bookId) const {
    if (bookId < 1) return nullptr;
    const auto found = std::ranges::find_if(
        cells_, [bookId](const WorkShopHeroBookItem* cell) { return cell->getBookInfo().id == bookId; });
    return found == cells_.end() ? nullptr : *found;
}

MemUserSkillBook* WorkShopHeroBookPanel::keptBook(int bookId) {
    const auto found = std::ranges::find(books_, bookId, &MemUserSkillBook::id);
    return found == books_.end() ? nullptr : &*found;
}
