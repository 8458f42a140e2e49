/*
 * Draws the shop from records_, which the panel holds and the rows copy from, and turns taps into
 * requests to the server. prepareShow asks for the goods, and its reply replaces records_, both
 * scores and the reservation limit; the tabs then filter those records without a new request. A
 * row or the stocking dialog sends its own request and, on the reply, calls reserved, bought,
 * stocked or cleared on the panel, which corrects the record by gid and redraws the rows. The log
 * dialog stands apart: it holds its own lines and fetches them page by page while it is scrolled.
 */
#include "features/alliance/UnionShopPanel.h"

#include <algorithm>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/alliance/AllianceRows.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr auto kTabNormal = "KarthaneUI/goods_ui/goods_ui_tab_secondary_normal.png";
constexpr auto kTabSelected = "KarthaneUI/goods_ui/goods_ui_tab_secondary_select.png";
/// The goods tabs' buttons, by goods type from 1.
constexpr const char* kTabs[] = {"btn_accelerate", "btn_resource", "btn_war", "btn_treature", "btn_hero"};
constexpr float kScoreGap = 5;
constexpr int kLogPage = 10;
constexpr int kBuyLogType = 1;
// Limits the characters that the count field takes, not the pieces: three digits, so 999 is the
// largest count that fits.
constexpr int kMostPieces = 3;

UnionPosition myPosition() {
    return playerStore().user.unionPos;
}

bool holds(UnionRight right) {
    return UnionUtil::isMeetRight(myPosition(), right);
}

std::string amount(long long value) {
    return StringUtil::formatIntWithComma(value);
}

}  // namespace

// ---- A goods item

void UnionShopGoodItem::bind() {
    // The icon is made here, centred in its frame, and named img_goods, the name by which
    // prepareShow finds it to load the picture.
    auto* icon = create<ImageView>();
    auto* place = child("img_back/pnl_icon");
    if (icon) {
        icon->setPosition({place->size().width / 2, place->size().height / 2});
        icon->setName("img_goods");
        place->addChild(icon);
    }
    // The handlers are bound once but read record_ and panel_ at the tap, so a row that
    // prepareShow has filled again acts on its present goods.
    onTap("img_back/btn_book", [this] { reserve(); });
    onTap("img_back/btn_stock", [this] { openDialog<StockMultiGoodsDialog>(record_, panel_); });
    onTap("img_back/btn_buy", [this] { buy(); });
    onTap("img_back/btn_clear", [this] {
        // Copied for the reply, since prepareShow may give this row other goods before the answer
        // comes.
        const int gid = record_.gid;
        request(ClearOneUnionShopReserveRequest{.gid = gid}, [this, gid](const ClearOneUnionShopReserveRespons&) {
            if (panel_) panel_->cleared(gid);
        });
    });
}

void UnionShopGoodItem::prepareShow(const MemUnionShopGoodsItem& record, int maxReserve, UnionShopPanel* panel) {
    record_ = record;
    maxReserve_ = maxReserve;
    panel_ = panel;
    setShown("img_back/btn_clear", holds(UnionRight::ClearReservations));
    setText("img_back/lbl_name", record.name);
    setText("img_back/lbl_des", record.description);
    GoodsUtil::loadGoodsIcon(find<ImageView>("img_back/pnl_icon/img_goods"), record.gid, true);
    setText("img_back/lbl_stock", tr("union_ui_shop_stock_number_title", amount(record.stockCount)));
    setText("img_back/lbl_book", tr("union_ui_shop_book_number_title", amount(record.reserveCount)));
    setText("img_back/btn_stock/lbl_cost", amount(record.score));
    setText("img_back/btn_buy/lbl_cost", amount(record.score));
    const bool stocks = holds(UnionRight::StockGoods);
    // Whoever may stock goods gets btn_stock in place of btn_book, so a row offers one of the two.
    setShown("img_back/btn_book", !stocks);
    setShown("img_back/btn_stock", stocks);
    // Changes the look alone; the refusals are made in reserve() and buy(), which give the reason
    // in a toast.
    if (!stocks) child<Widget>("img_back/btn_book")->setBright(record.reserveCount < maxReserve);
    child<Widget>("img_back/btn_buy")->setBright(holds(UnionRight::BuyGoods));
}

// Checks the row's copy before asking: with a limit of 5, a count of 4 sends the request and a
// count of 5 shows the toast instead.
void UnionShopGoodItem::reserve() {
    if (record_.reserveCount >= maxReserve_) return showToast(ToastType::Fail, tr("union_ui_shop_book_max_error"));
    const int gid = record_.gid;
    request(ReserveUnionShopGoodsRequest{.gid = gid}, [this, gid](const ReserveUnionShopGoodsRespons&) {
        if (panel_) panel_->reserved(gid);
    });
}

void UnionShopGoodItem::buy() {
    const long long score = panel_ ? panel_->myScore() : 0;
    // A refusal is the key of the text to show; an empty result lets the purchase go on. Without a
    // panel the score counts as 0.
    if (const auto refusal = buyRefusal(myPosition(), record_.stockCount, score, record_.score))
        return showToast(ToastType::Fail, tr(*refusal));
    const int gid = record_.gid;
    // One piece per purchase, which is what bought() books: one price off the player's score and
    // one piece off the stock.
    request(BuyUnionShopGoodsRequest{.gid = gid, .count = 1},
            [this, gid](const BuyUnionShopGoodsRespons&) {
                if (panel_) panel_->bought(gid);
            },
            {.hold = &buying_});
}

// ---- The panel

void UnionShopPanel::bind() {
    darkenPanel(*this);
    // Types count from 1 and the array from 0, so type 3 takes kTabs[2], btn_war. The handler
    // captures the type by value, as it outlives the loop.
    for (int type = 1; type <= static_cast<int>(std::size(kTabs)); ++type)
        onTap(kTabs[type - 1], [this, type] { switchToSubPanel(static_cast<UnionShopGoodType>(type)); });
    onTap("btn_check_log", [] { openDialog<UnionShopLogDialog>(); });
    // Stays hidden until prepareShow has checked the right to clear reservations.
    setShown("img_title_back/btn_info", false);
    onTap("img_title_back/btn_info", [this] {
        showWarning(*this, {.title = tr("union_ui_shop_clear_book_worning_title"),
                            .content = tr("union_ui_shop_clear_book_worning_content"),
                            .plainText = true,
                            .onConfirm = [this] {
                                request(ClearAllUnionShopReserveRequest{},
                                        [this](const ClearAllUnionShopReserveRespons&) {
                                            // Zeroes the panel's copy rather than fetching the
                                            // goods again. The rows hold copies of their own, so
                                            // they show it after refreshRows.
                                            for (MemUnionShopGoodsItem& record : records_) record.reserveCount = 0;
                                            refreshRows();
                                        });
                            }});
    });
    list_ = child<DynamicAnimateVListView>("list_back/list_goods");
    list_->setRows<UnionShopGoodItem>(0, [this](UnionShopGoodItem& row, int index) {
        // A row reaches its record through shown_: with shown_ = {0, 2}, row 1 draws records_[2].
        // An index outside shown_ leaves the row as it is.
        if (index >= 0 && index < static_cast<int>(shown_.size()))
            row.prepareShow(records_[shown_[static_cast<std::size_t>(index)]], maxReserve_, this);
    });
}

void UnionShopPanel::prepareShow() {
    request(GetUnionShopRequest{.goodsType = static_cast<int>(tab_)}, [this](const GetUnionShopRespons& reply) {
        records_ = reply.goodsList;
        // The old indexes point into the replaced records_, so they go together with the rows that
        // were drawn from them.
        shown_.clear();
        list_->removeAllItems();
        myScore_ = reply.myHelpScore;
        unionScore_ = reply.totalHelpScore;
        maxReserve_ = reply.maxReserve;
        switchToSubPanel(UnionShopGoodType::Speedups);
    });
    // Needs no reply, as the right follows from the player's own position.
    setShown("img_title_back/btn_info", holds(UnionRight::ClearReservations));
}

void UnionShopPanel::switchToSubPanel(UnionShopGoodType type) {
    // The tab already chosen returns here, before any button or row is touched.
    if (type == tab_) return;
    tab_ = type;
    for (int each = 1; each <= static_cast<int>(std::size(kTabs)); ++each) {
        if (auto* button = find<Button>(kTabs[each - 1]))
            button->loadTextureNormal(each == static_cast<int>(type) ? kTabSelected : kTabNormal);
    }
    refresh();
}

// Rebuilds the list for tab_ from the records at hand. With records of types 1, 2, 1 and tab_ at
// 1, shown_ becomes {0, 2} and the list gets two rows. The item count must be set after shown_ is
// filled, as the rows look their records up there.
void UnionShopPanel::refresh() {
    showScores();
    list_->removeAllItems();
    shown_.clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].type == static_cast<int>(tab_)) shown_.push_back(i);
    }
    list_->setItemCount(shown_.size());
    list_->refreshItems();
}

void UnionShopPanel::showScores() {
    setText("img_title_back/lbl_my_score", std::to_string(myScore_));
    setText("img_title_back/lbl_total_score", std::to_string(unionScore_));
    // The titles are translated and differ in width, so each value is placed after its title's
    // measured text plus the gap.
    for (const auto& [title, value] :
         {std::pair{"img_title_back/lbl_my_score_title", "img_title_back/lbl_my_score"},
          std::pair{"img_title_back/lbl_total_score_title", "img_title_back/lbl_total_score"}}) {
        auto* label = child<Label>(title);
        placeBeside(*label, *child(value), label->textSize().width + kScoreGap);
    }
}

// Takes differences, not new totals, so it must run once per confirmed payment. The labels keep
// the places that showScores gave them.
void UnionShopPanel::refreshScore(long long myCost, long long unionCost) {
    myScore_ -= myCost;
    unionScore_ -= unionCost;
    setText("img_title_back/lbl_my_score", std::to_string(myScore_));
    setText("img_title_back/lbl_total_score", std::to_string(unionScore_));
}

void UnionShopPanel::refreshRows() {
    // Fills the existing rows again without rebuilding the list. That is enough after a change of
    // counts, because no record changes its type and shown_ stays valid.
    for (int index = 0; index < list_->getItemCount(); ++index) list_->forceRefreshItem(index);
}

// Gives the first record with this gid, or null when there is none. The pointer leads into
// records_ and is good until the next reply replaces that vector, so callers use it at once and
// don't keep it.
MemUnionShopGoodsItem* UnionShopPanel::recordOf(int gid) {
    const auto found =
        std::find_if(records_.begin(), records_.end(), [gid](const auto& record) { return record.gid == gid; });
    return found == records_.end() ? nullptr : &*found;
}

void UnionShopPanel::reserved(int gid) {
    // Stops at the limit, so the shown count can't pass maxReserve_ even if more replies arrive
    // than the row's check expected.
    if (auto* record = recordOf(gid); record && record->reserveCount < maxReserve_) ++record->reserveCount;
    refreshRows();
}

void UnionShopPanel::bought(int gid) {
    if (auto* record = recordOf(gid)) {
        // A purchase is paid from the player's own score, so the alliance's share is 0; stocked()
        // does the reverse.
        refreshScore(record->score, 0);
        --record->stockCount;
    }
    refreshRows();
}

void UnionShopPanel::stocked(int gid, int count) {
    if (auto* record = recordOf(gid)) {
        // Uses the same stockCost as the dialog's label and its check, so the sum taken off equals
        // the sum the player was shown. The three must keep using one function.
        refreshScore(0, stockCost(count, record->score));
        record->stockCount += count;
    }
    refreshRows();
}

void UnionShopPanel::cleared(int gid) {
    if (auto* record = recordOf(gid)) record->reserveCount = 0;
    refreshRows();
}

// ---- Stocking

StockMultiGoodsDialog::StockMultiGoodsDialog()
    : BaseDialog(DialogType::StockMultiGoodsDialog, "KarthaneUI/game_main_ui_union_shop_stock_dialog.json",
                 DialogMotion::popUp()) {}

void StockMultiGoodsDialog::bind() {
    closeOn("btn_close");
    onTap("btn_buy", [this] { confirm(); });
    // Hidden until prepareShow has loaded the picture of the goods.
    setShown("img_icon", false);
    auto* title = child<Label>("lbl_number_title");
    auto* place = child("panel_count");
    // Starts the count field 30 past the title's measured text, so a longer translation pushes it
    // along instead of running under it.
    place->setPositionX(title->position().x + title->textSize().width + 30);
    count_ = child<EditText>("panel_count/txt_count");
    count_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kMostPieces,
                    EditTextFilterType::Digits);
    count_->setText("1");
    // Has update() run on every frame, which keeps the cost in step with the typing without a text
    // event.
    scheduleUpdate();
}

void StockMultiGoodsDialog::prepareShow(const MemUnionShopGoodsItem& record, UnionShopPanel* panel) {
    record_ = record;
    panel_ = panel;
    GoodsUtil::loadGoodsIcon(child<ImageView>("img_icon"), record.gid, true);
    setShown("img_icon", true);
    setText("lbl_name", record.name);
    // Shows the cost for these goods at once instead of at the next frame.
    update(0);
}

void StockMultiGoodsDialog::update(float) {
    // The field is missing until bind() has run; the count is then read from an empty text.
    typed_ = leadingNumber(count_ ? count_->getStringValue() : "");
    setText("btn_buy/imageview_cost/text_cost", amount(stockCost(typed_, record_.score)));
}

void StockMultiGoodsDialog::confirm() {
    // Reads the field once more, so the check and the request use what it holds at this tap and
    // not what the last frame saw.
    update(0);
    UnionShopPanel* panel = panel_.get();
    // A panel that is gone is refused with the same toast as a score that is too low, since there
    // is no score to check against.
    if (!panel || panel->unionScore() < stockCost(typed_, record_.score))
        return showToast(ToastType::Fail, tr("union_ui_shop_union_score_limit"));
    // Copied because update() goes on changing typed_ while the request is under way; the reply
    // must book the count that was sent.
    const int gid = record_.gid;
    const int count = typed_;
    request(StockUnionShopGoodsRequest{.gid = gid, .count = count},
            [this, gid, count](const StockUnionShopGoodsRespons&) {
                // Asks panel_ again rather than keeping the pointer from above, as the panel may
                // have gone in the meantime. The dialog closes either way.
                if (UnionShopPanel* shop = panel_.get()) shop->stocked(gid, count);
                hideDialog();
            });
}

// ---- The log

void UnionShopLogItem::bind() {
    // With markup on, whatever goes into this label is parsed, hence the escaping in prepareShow.
    child<Label>("lbl_content")->setMarkupEnabled(true);
}

void UnionShopLogItem::prepareShow(const MemUnionShopLogItem& line) {
    // Names are the players' own: they must not turn into markup.
    const std::string name = escapeMarkup(line.name);
    const std::string goods = escapeMarkup(line.goodsName);
    // Any type other than kBuyLogType is worded as stocking. A purchase line carries no count.
    setText("lbl_content", line.type == kBuyLogType
                               ? tr("union_ui_shop_log_item_buy_content", name, goods)
                               : tr("union_ui_shop_log_item_stock_content", name, goods, std::to_string(line.count)));
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(line.time));
}

UnionShopLogDialog::UnionShopLogDialog()
    : BaseDialog(DialogType::UnionShopLogDialog, "KarthaneUI/game_main_ui_union_shop_log.json", DialogMotion::popUp()) {
}

void UnionShopLogDialog::bind() {
    closeOn("btn_close");
    list_ = child<DynamicAnimateVListView>("img_log_back/pnl_label_back/list_log");
    list_->setRows<UnionShopLogItem>(0, [this](UnionShopLogItem& row, int index) {
        if (index < 0 || index >= static_cast<int>(lines_.size())) return;
        row.prepareShow(lines_[static_cast<std::size_t>(index)]);
        if (index + 1 == nextStart_) getNextPage();
    });
}

void UnionShopLogDialog::onShowDidEnd() {
    getNextPage();
}

void UnionShopLogDialog::getNextPage() {
    request(GetUnionShopLogListRequest{.startIndex = nextStart_, .endIndex = nextStart_ + kLogPage - 1},
            [this](const GetUnionShopLogListRespons& reply) {
                // Pages are appended in the order their replies arrive, so the rows already drawn
                // keep their indexes.
                lines_.insert(lines_.end(), reply.logList.begin(), reply.logList.end());
                list_->setItemCount(lines_.size());
                list_->refreshItems();
                // Tests all lines gathered so far, so an empty later page does not bring up the
                // text.
                if (lines_.empty()) emptyText(*list_, tr("union_ui_shop_log_empty"));
            });
    // Moves on after the request has taken its range and without waiting for the reply, so drawing
    // the same last row again doesn't ask for the page twice.
    nextStart_ += kLogPage;
}
