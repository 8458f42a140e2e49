/*
 * Draws a shelf of skill books, the card of one book, the dialog that raises it and the list of
 * goods that give material. A tap on a cell opens the card, the card hands the shelf on to the
 * upgrade dialog, and that dialog opens the goods list with itself as receiver of the material
 * gained. The dialogs work on their own copies of the book, so changes return to the shelf through
 * the SkillBookUpgraded and SkillBookTakenOff events. The material count goes back separately,
 * through setTalentStuff.
 */
#include "features/heroes/Workshop.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/events/Heroes.h"
#include "data/stores/CityStore.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"
#include "protocol/Goods.h"
#include "protocol/Hero.h"
#include "protocol/Shop.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Hero = VTProtocol::Hero;

namespace {

// Serves typeOf as both divisor and modulus: the last two digits of a goods id are dropped and the
// next two are the kind.
constexpr int kGoodsPerKind = 100;
constexpr auto kTab = "KarthaneUI/workshop_ui/workshop_hero_book_type_tab.png";
constexpr auto kTabOn = "KarthaneUI/workshop_ui/workshop_hero_book_type_tab_on.png";
constexpr auto kDigits = "KarthaneUI/workshop_ui/workshop_hero_book_upgrade_num_{}.png";
constexpr auto kLevelMark = "KarthaneUI/workshop_ui/workshop_hero_book_upgrade_num_lv.png";
constexpr auto kLevelArrow = "KarthaneUI/workshop_ui/workshop_hero_book_upgrade_num_arrow.png";
constexpr float kLevelGap = 10;
// Has to stay one below WorkShopHeroBookUpgradeDialog::kTopLevel, since the level label shows a
// next level up to and including this one.
constexpr int kLastOneDigit = 9;
constexpr auto kUpgradeSound = "music/hero_book_upgrade.ogg";
constexpr auto kCost = "img_back/lbl_cost";
constexpr auto kUpgradeButton = "img_back/img_upgrade_back/btn_upgrade";

std::string tabName(int type) {
    return "pnl_tab/btn_type_" + std::to_string(type);
}

/// A looping or resting clip of the workshop's.
SkeletonNode* addClip(Node& parent, std::string_view name, Vec2 at, int z) {
    // The parent takes the clip as a child and the returned pointer is only for further setup. It
    // is null when the clip can't be created, so callers test it. The clip rests in its setup pose
    // until setAnimation is called.
    auto* clip =
        engine::create<SkeletonNode>(fmt::format("Animation/{}.json", name), fmt::format("Animation/{}.atlas", name));
    if (!clip) return nullptr;
    clip->setPosition(at);
    clip->setToSetupPose();
    parent.addChild(clip, z);
    return clip;
}

// Call sites fill this by position. The last four fields share a type, so reordering them would
// still compile and would mix up their numbers.
struct Sparkle {
    const char* file;
    Vec2 at;
    int z;
    float rate;
    Varied life;
    Varied speed;
    Varied startSize;
    Varied endSize;
};

void addSparkle(Node& parent, const Sparkle& sparkle) {
    auto* emitter = engine::create<ParticleEmitter>(sparkle.file);
    if (!emitter) return;
    // These values replace the emitter's own after it is created from its file, so one file can
    // serve several places: up_2.plist is used with different life and sizes on the shelf and in
    // the upgrade dialog.
    EmitterSettings& settings = emitter->settings();
    settings.rate = sparkle.rate;
    settings.life = sparkle.life;
    settings.speed = sparkle.speed;
    settings.startSize = sparkle.startSize;
    settings.endSize = sparkle.endSize;
    settings.positionType = ParticlePositionType::Relative;
    emitter->setPosition(sparkle.at);
    parent.addChild(emitter, sparkle.z);
}

/// The material gained, as the first element of a reply's "value" tells it; nothing when it is missing.
int gainedOf(const Json::Value& value) {
    // The checks run from the outside in, so that element 0 and its "count" are looked up only
    // once the value is known to be a filled array holding an object.
    if (!value.isArray() || value.empty() || !value[0].isObject() || !value[0]["count"].isNumeric()) return 0;
    return saturatedInt(value[0]["count"].asDouble());
}

}  // namespace

// ---- Rules of the shelf

int skillBooks::typeOf(const MemUserSkillBook& book) {
    // For example 30412 / 100 is 304, and 304 % 100 gives kind 4. Raising a book adds 1 to its
    // goods id, which leaves the kind alone as long as the last two digits don't run past 99.
    return book.bookId / kGoodsPerKind % kGoodsPerKind;
}

void skillBooks::sortBookByLevel(std::vector<MemUserSkillBook>& books) {
    // Writing the bound as place + 1 keeps an empty list out of the loop; size() - 1 would wrap
    // round, being unsigned.
    for (std::size_t place = 0; place + 1 < books.size(); ++place) {
        for (std::size_t later = place; later < books.size(); ++later) {
            // The exchange is not stable. Levels A1, B1, C3 become C3, B1, A1, because C changes
            // places with A and lands A behind B. A stable sort would give a different order among
            // books of one level.
            if (books[later].id != books[place].id && books[later].level > books[place].level)
                std::swap(books[later], books[place]);
        }
    }
}

int skillBooks::cellsFor(int books, int cellsNow) {
    // Grows by whole rows first and then drops the spare ones. From 20 cells, 23 books give 25.
    // From 40 cells, 12 books need 3 rows, but the shrinking stops at 20.
    int cells = cellsNow;
    while (cells < books) cells += kColumns;
    if (cells == books) return cells;
    // Rounds up to whole rows: 21 books make (21 + 4) / 5 = 5 rows.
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
    // Shows the frame again if it is enabled, which setBorderEnable alone does not do.
    border_->setVisible(borderEnable_);
    refreshView();
}

// Only the goods id changes; the other fields of book_ keep what an earlier call left there.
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

// With x = 30 the icon becomes 150 wide and 120 high, and both parts move to x = 90, the middle of
// the right-hand 120. The cast gives the two pointers one type, which the braced list needs.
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

// Every setter ends here, except for the frame and the offset. ignoreStateView_ starts true, so
// state_ has no effect on the picture until a caller passes false to setIgnoreStateView.
void HeroBookIcon::refreshView() {
    const bool bright = ignoreStateView_ || state_ == 1;
    GoodsUtil::loadGoodsIcon(picture_, book_.bookId, bright && levelEnable_);
    if (bright) {
        // The shader is set back explicitly because the same picture may have been turned grey by
        // an earlier state.
        GraphicsUtil::setDefaultShader(*picture_);
    } else {
        GraphicsUtil::grayScale(*picture_);
    }
}

// ---- A book's card

HeroBookInfoDialog::HeroBookInfoDialog()
    : BaseDialog(DialogType::HeroBookInfoDialog, "KarthaneUI/city_recruithall_skill_book_upgrade_dialog.json",
                 DialogMotion::popUp()) {}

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
    // A hid below 1 means that no hero holds the book. The button is then unusable, and takeOff
    // makes the same test again.
    const bool held = book.hid >= 1;
    setUsable("img_back/btn_take_off", held);
    setText("img_back/lbl_hero", held ? tr("recruit_hero_book_equip_hero_name", book.heroName) : " ");
    layoutDescription();
}

// Has to run after the description is set, since the height is measured from the text.
void HeroBookInfoDialog::layoutDescription() {
    auto* scroll = child<ScrollView>("img_back/scr_des");
    auto* text = child<Label>("img_back/scr_des/lbl_des");
    // A long text scrolls from its top; a short one fills the view.
    const Size view = scroll->size();
    // A text 350 high in a view 200 high gives an inner height of 350; one 80 high gives 200.
    const Size content{view.width, std::max(view.height, text->textSize().height)};
    scroll->setInnerSize(content);
    text->setSize(content);
    // Places the label by its anchor so that it covers the whole inner area: at height 350 and an
    // anchor of 0.5 it stands at 175.
    text->setPositionY(content.height * text->anchorPoint().y);
    scroll->jumpToTop();
}

void HeroBookInfoDialog::takeOff() {
    if (book_.hid < 1) return;
    // The id is captured by value, so the event names the book that was sent even if the card has
    // been given another one before the reply.
    request(Hero::TakeOffTalentBookRequest{.hid = book_.hid, .bookSysId = book_.id},
            [this, id = book_.id](const Hero::TakeOffTalentBookRespons&) {
                trigger<LogicTriggerEvent::SkillBookTakenOff>(id);
                hideDialog();
            });
}

void HeroBookInfoDialog::upgrade() {
    // The shelf is handed over before the dialog is shown, so that refreshCount can pass the
    // material count on to it. It stays empty when the card was not opened from a shelf. The card
    // hides even if no dialog could be prepared.
    if (auto* raise = prepareDialog<WorkShopHeroBookUpgradeDialog>(book_)) {
        raise->setShelf(shelf_);
        ViewController::getInstance().showDialog(raise);
    }
    hideDialog();
}

// ---- Raising a book

WorkShopHeroBookUpgradeDialog::WorkShopHeroBookUpgradeDialog()
    : BaseDialog(DialogType::WorkShopHeroBookUpgradeDialog, "KarthaneUI/workshop_hero_book_upgrade_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void WorkShopHeroBookUpgradeDialog::bind() {
    auto* bar = child<GeneralTitleBar>("pnl_title");
    bar->setText(tr("workshop_book_upgrade_title"));
    bar->getButtonBack()->setTapListener([this] { hideDialog(); });
    icon_ = engine::create<HeroBookIcon>();
    // The level is turned off on the icon because the level label below shows it. The icon is
    // scaled to its place by width.
    if (icon_) {
        icon_->setLevelEnable(false);
        icon_->setBorderEnable(false);
        Widget* place = child("img_back/pnl_icon");
        place->addChild(icon_);
        icon_->setScale(place->size().width / icon_->size().width);
    }
    setText(kUpgradeButton, tr("workshop_book_upgrade_btn"));
    setShown(std::string(kUpgradeButton) + "/pnl_gold", false);
    onTap("img_back/btn_add_good", [this] { openDialog<WorkShopAddGoodDialog>(this); });
    onTap(kUpgradeButton, [this] { upgrade(); });
    decorate(*child("img_back"));
}

void WorkShopHeroBookUpgradeDialog::decorate(Widget& back) {
    // Places on the card are from its middle.
    constexpr Vec2 kLevelAt{0, 40};
    constexpr Vec2 kBookAt{0, 227};
    constexpr float kFlashScale = 16.f / 13;
    level_ = engine::create<HeroBookLevelLabel>();
    if (level_) {
        level_->setPosition(kLevelAt);
        back.addChild(level_, 4);
    }
    // The flash is added without an animation and is played once after each successful raise,
    // whereas the glow loops from the start. The z values put the level (4) above the flash (3),
    // the sparkles (2 and 1) and the glow (0).
    flash_ = addClip(back, "upgrade", kBookAt, 3);
    if (flash_) flash_->setScale(kFlashScale);
    if (SkeletonNode* glow = addClip(back, "upgrade_eff", kBookAt + Vec2{-10, 3}, 0))
        glow->setAnimation(0, "animation", true);
    addSparkle(back, {"Images/Particles/up_2.plist", {0, -64}, 2, 5, {7, 1}, {30, 10}, {20}, {50}});
    addSparkle(back, {"Images/Particles/round.plist", kBookAt, 1, 15, {5, 2}, {30}, {10}, {45, 10}});
}

void WorkShopHeroBookUpgradeDialog::prepareShow(const MemUserSkillBook& book) {
    book_ = book;
    show();
    // Only the first call asks the server; later ones just redraw the book. The exchange reads the
    // flag and clears it in one step. A book of level 3 asks for level 4, and the reply supplies
    // the material owned, the material needed and the description of the next level.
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
    if (level_) level_->prepareShow(book_.level);
    if (icon_) icon_->prepareShow(book_);
}

// Receives material from the goods list. The sum saturates instead of overflowing and is kept at 0
// or above, and refreshCount then passes it to the shelf.
void WorkShopHeroBookUpgradeDialog::addGood(int count) {
    owned_ = std::max(0, saturatedSum(owned_, count));
    refreshCount();
}

void WorkShopHeroBookUpgradeDialog::upgrade() {
    // The level is checked here because refreshCount only changes how the button looks at the top
    // level.
    if (book_.level >= kTopLevel) return showToast(ToastType::Alert, tr("workshop_book_max_level"));
    request(Hero::UpgradeTalentBookRequest{.bookSysId = book_.id, .useMoneyWhenLackStuff = 0},
            [this](const Hero::UpgradeTalentBookRespons& reply) {
                // The cost has to come off before needed_ is overwritten with that of the
                // following level. With 500 owned and 120 needed, 380 remain, whatever the next
                // level costs.
                owned_ = std::max(0, owned_ - needed_);
                needed_ = reply.nextUpgrade.nextLevelStuffNeed;
                // The level, name and description move on only when the reply names this very
                // book.
                if (reply.nextUpgrade.id == book_.id) {
                    ++book_.level;
                    // Each level has its own goods id, one above the last, so the id has to
                    // advance together with the level for the icon to match.
                    ++book_.bookId;
                    book_.name = reply.bookName;
                    // The description fetched in advance becomes the current one, and the reply's
                    // is kept for the next raise.
                    book_.description = std::exchange(nextDescription_, reply.nextUpgrade.description);
                    show();
                    // Listeners get local copies. The talent pointer refers to one of them, so it
                    // is valid only while this callback runs and must not be kept. It is null when
                    // talentId is 0.
                    const MemUserSkillBook book = book_;
                    const MemHeroTalent talent = reply.talentInfo;
                    trigger<LogicTriggerEvent::SkillBookUpgraded>(book, talent.talentId != 0 ? &talent : nullptr);
                    playEffect(kUpgradeSound);
                    if (flash_) flash_->setAnimation(0, "animation", false);
                }
                refreshCount();
            });
}

// Runs after every change of owned_ or needed_, and keeps the shelf's count equal to the dialog's.
// The shelf may be absent, so its handle is tested each time.
void WorkShopHeroBookUpgradeDialog::refreshCount() {
    if (WorkShopHeroBookPanel* shelf = shelf_.get()) shelf->setTalentStuff(owned_);
    auto* cost = child<Label>(kCost);
    const bool top = book_.level >= kTopLevel;
    // At the top level nothing more is needed, so the owned count stands alone as plain text
    // without markup.
    cost->setMarkupEnabled(!top);
    if (top) {
        cost->setText(std::to_string(owned_));
    } else if (needed_ <= owned_) {
        cost->setText(fmt::format("<font color='#24A5F7'>{}/{}</font>", needed_, owned_));
    } else {
        // With 120 needed and 80 owned this reads 120/80, the 80 in red; with 200 owned the whole
        // text is blue.
        cost->setText(fmt::format("<font color='#24A5F7'>{}/</font><font color='#FF0000'>{}</font>", needed_, owned_));
    }
    child(kUpgradeButton)->setBright(!top);
}

// ---- A level in digits

void HeroBookLevelNumber::prepareShow(int number) {
    // Numbers outside 0 to 99 are drawn as the nearest of these. 10 gives tens 1 and units 0; 7
    // gives tens 0, and no tens picture is kept.
    const int tens = std::clamp(number, 0, 99) / 10;
    if (!units_) {
        units_ = engine::create<ImageView>();
        if (!units_) return;
        units_->setAnchorPoint({0, 0});
        addChild(units_);
    }
    if (tens >= 1 && !tens_) {
        tens_ = engine::create<ImageView>();
        if (!tens_) return;
        tens_->setAnchorPoint({0, 0});
        addChild(tens_);
    } else if (tens < 1 && tens_) {
        // Clearing the pointer after removal matters: getWidth and the code below take a non-null
        // tens_ as a digit on show.
        tens_->removeFromParent();
        tens_ = nullptr;
    }
    units_->loadTexture(fmt::format(kDigits, std::clamp(number, 0, 99) % 10));
    units_->setPosition({0, 0});
    if (tens_) {
        tens_->loadTexture(fmt::format(kDigits, tens));
        tens_->setPosition({0, 0});
        // The units move right by the width of the tens, which can be read only after the tens
        // picture has its texture.
        units_->setPosition({tens_->size().width, 0});
    }
}

float HeroBookLevelNumber::getWidth() const {
    return (units_ ? units_->size().width : 0) + (tens_ ? tens_->size().width : 0);
}

bool HeroBookLevelLabel::init() {
    if (!Widget::init()) return false;
    const auto picture = [this](const char* file, Vec2 anchor) {
        auto* view = engine::create<ImageView>(file);
        if (view) {
            view->setAnchorPoint(anchor);
            addChild(view);
        }
        return view;
    };
    currentMark_ = picture(kLevelMark, {0, 0});
    nextMark_ = picture(kLevelMark, {0, 0});
    arrow_ = picture(kLevelArrow, {0.5f, 0});
    current_ = engine::create<HeroBookLevelNumber>();
    next_ = engine::create<HeroBookLevelNumber>();
    // Fails unless all five parts exist, so prepareShow, layoutView and the accessors use them
    // without testing.
    if (!currentMark_ || !nextMark_ || !arrow_ || !current_ || !next_) return false;
    addChild(current_);
    addChild(next_);
    return true;
}

void HeroBookLevelLabel::prepareShow(int level) {
    level_ = level;
    current_->prepareShow(level);
    // Above level 9 the next number keeps its old digits, and layoutView hides it.
    if (level <= kLastOneDigit) next_->prepareShow(level + 1);
    layoutView();
}

// Needs the digits to be loaded, because the places depend on their width. Position 0 is the
// middle of the arrow, or the left edge of the digits when no next level is shown.
void HeroBookLevelLabel::layoutView() {
    const bool more = level_ <= kLastOneDigit;
    for (Node* part : {static_cast<Node*>(arrow_), static_cast<Node*>(nextMark_), static_cast<Node*>(next_)})
        part->setVisible(more);
    if (!more) {
        current_->setPositionX(0);
        currentMark_->setPositionX(-currentMark_->size().width - kLevelGap);
        return;
    }
    const float halfArrow = arrow_->size().width / 2;
    arrow_->setPositionX(0);
    // The left side is laid outwards from the arrow. With an arrow 40 wide, digits 30 and marks
    // 50, the current digits start at -60 and their mark at -120; on the right the next mark
    // starts at 30 and its digits at 90.
    current_->setPositionX(-current_->getWidth() - halfArrow - kLevelGap);
    currentMark_->setPositionX(current_->position().x - currentMark_->size().width - kLevelGap);
    nextMark_->setPositionX(halfArrow + kLevelGap);
    next_->setPositionX(nextMark_->position().x + nextMark_->size().width + kLevelGap);
}

// ---- Material goods

WorkShopAddGoodDialog::WorkShopAddGoodDialog()
    : BaseDialog(DialogType::WorkShopAddGoodDialog, "KarthaneUI/workshop_hero_add_good_dialog.json",
                 DialogMotion::slide()) {}

void WorkShopAddGoodDialog::bind() {
    closeOn("btn_close");
    list_ = child<DynamicVListView>("img_back/list_back");
}

void WorkShopAddGoodDialog::onShowDidEnd() {
    // Two requests in a row: the goods come first and are listed at once, then the shop offers for
    // the ids that came back, after which the list is filled again. With no goods returned the
    // shop is not asked.
    request(VTProtocol::Goods::GetGoodsByGidsRequest{.gids = {std::begin(kGoods), std::end(kGoods)}},
            [this](const VTProtocol::Goods::GetGoodsByGidsRespons& reply) {
                goods_ = reply.goodsList;
                fillList();
                std::set<int> gids;
                for (const MemGood& good : goods_) gids.insert(good.gid);
                if (gids.empty()) return;
                request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = gids},
                        [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& offers) {
                            offers_ = offers.goodsList;
                            fillList();
                        });
            });
}

void WorkShopAddGoodDialog::fillList() {
    // Rows look up their good by index in goods_, so goods_ and the list have to change together:
    // each change of goods_ or offers_ is followed by a call of this method.
    list_->setRows<WorkShopAddGoodItem>(goods_.size(), [this](WorkShopAddGoodItem& row, int index) {
        const MemGood& good = goods_[static_cast<std::size_t>(index)];
        row.show(good, offerFor(offers_, good.gid),
                 {.use = [this](const MemGood& used) { use(used); },
                  .buy = [this](const MemShopInfo& offer) { buy(offer); }});
    });
}

void WorkShopAddGoodDialog::use(const MemGood& good) {
    request(useOne(good.gid), [this](const VTProtocol::Goods::UseGoodsResponse& reply) {
        // The count left is taken from the reply and not reckoned here. The material gained is
        // passed on separately.
        for (MemGood& kept : goods_) {
            if (kept.gid == reply.goods.gid) kept.count = reply.goods.count;
        }
        fillList();
        addGood(gainedOf(reply.value));
    });
}

void WorkShopAddGoodDialog::buy(const MemShopInfo& offer) {
    // What is bought is used at once, so the counts in goods_ stay as they are and only the
    // material gained is passed on.
    request(buyOneAndUse(offer, cityStore().getCurrentCityId()),
            [this](const VTProtocol::Shop::BuyGoodsAndUseResponse& reply) { addGood(gainedOf(reply.data["value"])); },
            {.hold = &buying_});
}

void WorkShopAddGoodDialog::addGood(int count) {
    if (WorkShopHeroBookUpgradeDialog* upgrade = upgrade_.get()) upgrade->addGood(count);
}

// ---- A cell of the shelf

void WorkShopHeroBookItem::bind() {
    setShown("img_back/img_equip", false);
    setTouchEnabled(false);
}

void WorkShopHeroBookItem::prepareShow(const MemUserSkillBook& book) {
    setTouchEnabled(true);
    book_ = book;
    // The icon is created for the first book and reused for later ones until removeIcon. Its own
    // touch is off so that a tap goes to the cell, which carries the listener.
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

// Also gives a new cell its empty state. The zeroed bookId makes the tap listener ignore the cell,
// and the zeroed id keeps cellWith from finding it; the book's other fields are left as they were.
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
    if (SkeletonNode* glow = addClip(*this, "shengqi_eff", {360, 732}, 2)) glow->setAnimation(0, "animation", true);
    for (const Vec2 at : {Vec2{158, 613}, Vec2{559, 608}})
        addSparkle(*this, {"Images/Particles/up_2.plist", at, 3, 5, {3.5f, 0.5f}, {30, 10}, {10}, {15}});
    for (int type = 1; type <= kKinds; ++type) onTap(tabName(type), [this, type] { refresh(type); });
    // Both copies are updated: the cell for what is on show, and books_ because refresh refills
    // the cells from it when a tab is tapped. The cell stays where it is, so the new level affects
    // the order only at the next refresh.
    listen<LogicTriggerEvent::SkillBookUpgraded>([this](const MemUserSkillBook& book, const MemHeroTalent*) {
        if (WorkShopHeroBookItem* cell = cellWith(book.id)) cell->prepareShow(book);
        if (MemUserSkillBook* kept = keptBook(book.id)) *kept = book;
    });
    listen<LogicTriggerEvent::SkillBookTakenOff>([this](int bookId) {
        // The event carries only an id, so the kept record is changed first and then supplies the
        // whole book for the cell. The cell is missing when the book's kind is not on show.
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
    // Empties the shelf down to a plain grid of 20 cells, which stands until the reply fills it
    // with the books of kind 1.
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
        // The book is read from the cell at the moment of the tap, so one listener serves
        // whichever book the cell holds later.
        cell->setTapListener([this, cell] {
            if (cell->getBookInfo().bookId < 1) return;
            auto* card = prepareDialog<HeroBookInfoDialog>(cell->getBookInfo());
            if (!card) return;
            card->setShelf(this);
            ViewController::getInstance().showDialog(card);
        });
        cell->removeIcon();
        cells_.push_back(cell);
    }
}

// The order matters: the books are filtered and sorted, the cells are brought to the right number,
// then filled, and only then laid out. Sorting works on a copy, so books_ keeps its order.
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
            // Cells past the last book may still show one from the kind shown before, so they are
            // emptied.
            cells_[index]->removeIcon();
        }
    }
    refreshView();
}

void WorkShopHeroBookPanel::dealItemCount(int count) {
    const int wanted = skillBooks::cellsFor(count, static_cast<int>(cells_.size()));
    while (static_cast<int>(cells_.size()) < wanted) addRow();
    // Cells go from the back, so the remaining ones keep their index and place. Going from a kind
    // with 23 books to one with 8 drops the fifth row.
    while (static_cast<int>(cells_.size()) > wanted) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
}

void WorkShopHeroBookPanel::refreshView() {
    setText("img_stuff_back/lbl_stuff", StringUtil::formatIntWithComma(talentStuff_));
    // The first cell supplies the size for all of them, so an empty list has to leave before
    // front() is called.
    if (cells_.empty()) return;
    const Size cell = cells_.front()->size();
    const int rows = (static_cast<int>(cells_.size()) + skillBooks::kColumns - 1) / skillBooks::kColumns;
    // The inner area is never lower than the view, so that a short grid hangs from the top and not
    // from the bottom.
    const float height = std::max(rows * cell.height, scroll_->size().height);
    scroll_->setInnerSize({scroll_->size().width, height});
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        const auto column = static_cast<float>(index % skillBooks::kColumns);
        const auto row = static_cast<float>(index / skillBooks::kColumns);
        // Heights count from the bottom. With cells of 100 by 100 and a height of 400, cell 7 is
        // in column 2, row 1 and stands at (200, 200); the last row stands at 0.
        cells_[index]->setPosition({column * cell.width, height - (row + 1) * cell.height});
    }
}

void WorkShopHeroBookPanel::setTalentStuff(int count) {
    talentStuff_ = count;
    setText("img_stuff_back/lbl_stuff", StringUtil::formatIntWithComma(count));
}

WorkShopHeroBookItem* WorkShopHeroBookPanel::cellWith(int bookId) const {
    // Empty cells carry the id 0, so a search for 0 would find one of them.
    if (bookId < 1) return nullptr;
    const auto found = std::ranges::find_if(
        cells_, [bookId](const WorkShopHeroBookItem* cell) { return cell->getBookInfo().id == bookId; });
    return found == cells_.end() ? nullptr : *found;
}

// The pointer leads into books_ and becomes invalid when the list is replaced by a new reply, so
// it should be used at once and not stored.
MemUserSkillBook* WorkShopHeroBookPanel::keptBook(int bookId) {
    const auto found = std::ranges::find(books_, bookId, &MemUserSkillBook::id);
    return found == books_.end() ? nullptr : &*found;
}
