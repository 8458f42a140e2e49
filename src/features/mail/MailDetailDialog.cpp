/*
 * Shows one mail and lets the reader page, delete, reply, collect, forward and translate. Both
 * opening and paging go through prepareShow, which copies the mail into mail_ and refills every
 * part of the dialog, so nothing of the previous mail may be left standing. The button handlers
 * read mail_ when tapped. Paging needs the mail window, while deleting and collecting go through
 * it if it is there and otherwise send their requests directly. Replies that arrive late, from the
 * server or the translator, are compared with the mid of the mail on screen before they are used.
 */
#include "features/mail/MailDetailDialog.h"

#include <algorithm>

#include "data/EquipmentUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/mail/MailRows.h"
#include "features/mail/MailRules.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "platform/SupportPlatform.h"
#include "protocol/Mail.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/Translator.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace mail;
using namespace VTProtocol;

namespace {

constexpr float kAboveBottomBar = 220;
constexpr Color3 kGameSender{255, 0, 0};
constexpr Color3 kPlayerSender{0, 0, 0};
constexpr float kLineSpacing = 8;
constexpr float kContentMargin = 20;
/// The text's scroll view beside the attachments' strip, and without it.
constexpr float kContentYWithAttachments = 140;
constexpr float kContentHeightWithAttachments = 540;
// Equals 140 + 540, so position plus height comes to 680 with the strip or without it.
constexpr float kContentHeight = 680;
// At 20 degrees every 0.03 seconds, a full turn takes 18 steps, or 0.54 seconds.
constexpr float kSpinSeconds = 0.03f;
constexpr float kSpinDegrees = -20;
constexpr auto kReplyPrefix = "Reply:";
constexpr auto kBuyNowIcon = "KarthaneUI/common_ui/common_icon_buy_now.png";
constexpr auto kTranslateIcon = "KarthaneUI/chat_ui/chat_ui_translate.png";
constexpr auto kUntranslateIcon = "KarthaneUI/chat_ui/chat_ui_translate_cancel.png";
constexpr auto kTranslate = "panel/pnl_translate";
constexpr auto kTranslateButton = "panel/pnl_translate/btn_translate";
constexpr auto kReply = "panel_bottom/btn_reply";
constexpr auto kLike = "panel_bottom/btn_facebook_like";
constexpr auto kResend = "panel_bottom/btn_resend";
constexpr auto kDelete = "panel_bottom/btn_delete";
constexpr auto kCheck = "panel/btn_check";
/// The game's page among the players' social pages.
constexpr auto kSocialPage = "https://www.valtorre.example/community";

}  // namespace

// ---- An attachment

void MailAttachGoodsItem::bind() {
    child("imageview_icon");
    child("text_name");
    setShown("img_color", false);
}

// The border is set or hidden on each call, because showAttachments reuses rows: one that held
// armor may next hold a hero, which has no colour.
void MailAttachGoodsItem::show(const std::string& picture, const std::string& amount, std::optional<int> colour) {
    setImage("imageview_icon", picture);
    setText("text_name", amount);
    setShown("img_color", colour.has_value());
    if (colour) setImage("img_color", EquipmentUtil::getBorderSmallImageByColor(*colour));
}

// The buy-now icon stands for a good with gid 0. For other gids the good's own icon is loaded over
// it.
void MailAttachGoodsItem::prepareShow(const MemGood& good) {
    show(kBuyNowIcon, StringUtil::formatIntWithComma(good.count), std::nullopt);
    if (good.gid != 0) GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_icon"), good.gid, true);
}

// A piece of armor counts as one, and its type picks the border.
void MailAttachGoodsItem::prepareShow(const MemUserArmorInfo& armor) {
    show(EquipmentUtil::getEquipmentImageByCfgId(armor.cfgId), "1", armor.type);
}

void MailAttachGoodsItem::prepareShow(const MemStuff& stuff) {
    show(EquipmentUtil::getStuffImageByGroup(stuff.group), StringUtil::formatIntWithComma(stuff.count), stuff.type);
}

void MailAttachGoodsItem::prepareShow(const MemOneYearHero& hero) {
    show(ResourceUtil::getHeroFaceIcon(hero.face), "1", std::nullopt);
}

// ---- The dialog

MailDetailDialog::MailDetailDialog()
    : BaseDialog(DialogType::MailDetailDialog, "KarthaneUI/game_main_ui_mail_dlg_mail_content_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void MailDetailDialog::bind() {
    setPositionY(kAboveBottomBar);
    setShown(kTranslate, false);
    content_ = child<Label>("panel/scrollview_content/text_content");
    content_->setLineSpacing(kLineSpacing);
    content_->setTapListener([this] {
        // Looks up the link under the last touch. A touch beside the links gives null and does
        // nothing.
        if (const std::string* link = content_->textNode()->linkAt(content_->lastTouch().location)) {
            SupportPlatform::openLinkInBrowser(*link);
        }
    });
    scroll_ = child<ScrollView>("panel/scrollview_content");
    goods_ = child<ListView>("panel_attach/listview_goods");
    setShown("panel_attach", false);
    spinner_ = child(std::string(kTranslate) + "/img_loading");
    translateButton_ = child<Button>(kTranslateButton);
    translator_ = require<Translator>([this](const std::string& id, const std::optional<std::string>& translation) {
        // The reader may have paged on while the translation was being made. One for another mail
        // is dropped, since showing it would put the wrong text under this title.
        if (id != std::to_string(mail_.mid)) return;
        // No translation means that the request failed: the original text stays, and the button
        // can be used again.
        if (!translation) return stopWaiting();
        // Stored by user, mail and language, the same three that translate looks up, so the next
        // tap needs no request.
        MailDetailTranslateManager::getInstance().setTranslateText(
            playerStore().user.uid, mail_.mid, LocalizationManager::getInstance().getCurrentLocaleString(),
            *translation);
        showTranslation(*translation);
    });
    addChild(translator_);
    bindButtons();
}

void MailDetailDialog::bindButtons() {
    closeOn("panel_header/btn_back");
    onTap("panel_header/btn_next_mail", [this] { page(true); });
    onTap("panel_header/btn_previous_mail", [this] { page(false); });
    onTap(kDelete, [this] { remove(); });
    onTap(kReply, [this] { replyOrCollect(); });
    onTap(kResend, [this] { forward(); });
    onTap(kCheck, [this] { routes::showUserCard(mail_.fromUid); });
    onTap(kLike, [] { SupportPlatform::openLinkInBrowser(kSocialPage); });
    onTap(kTranslateButton, [this] { translate(); });
    // Stays off until prepareShow has a mail whose sender has a card to show.
    setUsable(kCheck, false);
}

// Used when the mail window opens or pages the dialog. It keeps the window for the later actions
// and marks the row as read before filling the dialog.
void MailDetailDialog::prepareShow(MainMailDialog& window, int row, int rowCount, const MemMail& mail,
                                   bool inCollection) {
    window_ = &window;
    window.setItemRead(row);
    prepareShow(row, rowCount, mail, inCollection);
}

void MailDetailDialog::prepareShow(int row, int rowCount, const MemMail& mail, bool inCollection) {
    row_ = row;
    rowCount_ = rowCount;
    mail_ = mail;
    inCollection_ = inCollection;
    // A sender without a positive uid has no player card to open.
    setUsable(kCheck, mail.fromUid > 0);
    setText("panel/text_title", mail.title);
    setText("panel/text_time", TimeUtil::formatTimeSecondsToDataTime(mail.posttime));
    setText("panel/text_sender", mail.fromname);
    // Markup is read in the game's own mails alone, so in a player's mail the same characters
    // appear as plain text.
    const bool markup = mail.type == kGameMail;
    setTextColor("panel/text_sender", markup ? kGameSender : kPlayerSender);
    content_->setMarkupEnabled(markup);
    // Only the game's own mails carry links.
    content_->setTouchEnabled(markup);
    const DetailButtons buttons = detailButtons(mail, playerStore().user.uid);
    setShown(kTranslate, buttons.translate);
    // Rows count from 0 and the reader from 1: row 0 of 5 shows "1/5".
    setText("panel_header/text_count_percent", fmt::format("{}/{}", row + 1, rowCount));
    // Must come before setContent, which measures the text against the scroll view that this call
    // resizes.
    showAttachments();
    // A new mail begins with its own text, whatever the last one showed.
    showingTranslation_ = false;
    translateButton_->loadTextureNormal(kTranslateIcon);
    // Also ends a wait begun for the previous mail, whose translation will be dropped when it
    // comes.
    stopWaiting();
    setContent(mail.content);
    setShown(kReply, buttons.reply);
    setUsable(kReply, buttons.replyUsable);
    setText(std::string(kReply), tr(buttons.replyText));
    setShown(kLike, buttons.like);
    layoutButtons();
    request(Mail::ReadInboxMailRequest{.mid = mail.mid, .mailType = mail.inOrOut},
            [this](const Mail::ReadInboxMailResponse& reply) {
                // The reply's copy replaces mail_ if that mail is still the one shown. Nothing is
                // redrawn, but later taps work with the new data.
                if (reply.mail.mid == mail_.mid) mail_ = reply.mail;
            });
}

void MailDetailDialog::showAttachments() {
    const bool attached = hasAnyAttachment(mail_);
    setShown("panel_attach", attached);
    std::size_t shown = 0;
    // Hands out the row at the next index and makes a new one where there is none. Rows left over
    // are removed at the end: going from four attachments to two refills two rows and drops the
    // other two.
    const auto nextRow = [&] {
        auto* row = dynamic_cast<MailAttachGoodsItem*>(goods_->itemAt(static_cast<int>(shown)));
        if (!row) {
            row = require<MailAttachGoodsItem>();
            goods_->pushBackItem(row);
        }
        ++shown;
        return row;
    };
    for (const auto& hero : mail_.heroList) nextRow()->prepareShow(hero);
    for (const auto& armor : mail_.armorList) nextRow()->prepareShow(armor);
    for (const auto& stuff : mail_.armorStuffList) nextRow()->prepareShow(stuff);
    for (const auto& good : mail_.goodsList) nextRow()->prepareShow(good);
    while (goods_->itemCount() > static_cast<int>(shown)) goods_->removeLastItem();
    scroll_->setPositionY(attached ? kContentYWithAttachments : 0);
    scroll_->setContentSize({scroll_->size().width, attached ? kContentHeightWithAttachments : kContentHeight});
}

void MailDetailDialog::setContent(const std::string& text) {
    content_->setText(text);
    refreshContentSize();
}

// Sizes the scrolled area to the text, but never smaller than the view, so that a short text still
// starts at the top. The label gets its width first because the text's height depends on where its
// lines break. With a view of 600 by 540 and a text 900 high, inner is 920, the label becomes 580
// by 900 and stands at y 910. A text 100 high gives an inner of 540.
void MailDetailDialog::refreshContentSize() {
    const float width = scroll_->size().width;
    content_->setContentSize({width - kContentMargin, 0});
    const float inner = std::max(content_->textSize().height + kContentMargin, scroll_->size().height);
    scroll_->setInnerSize({width, inner});
    content_->setContentSize({width - kContentMargin, inner - kContentMargin});
    content_->setPositionY(inner - kContentMargin / 2);
    scroll_->scrollToTop(0);
}

void MailDetailDialog::layoutButtons() {
    const DetailButtonRow row = detailButtonRow(detailButtons(mail_, playerStore().user.uid));
    // Reply and like share one place. Without a position for it, both stay where they were.
    if (row.reply) {
        child(kReply)->setPositionX(*row.reply);
        child(kLike)->setPositionX(*row.reply);
    }
    child(kResend)->setPositionX(row.resend);
    child(kDelete)->setPositionX(row.remove);
}

// ---- Buttons

void MailDetailDialog::page(bool forward) {
    MainMailDialog* window = window_.get();
    if (!window) return;
    // The neighbour is found from the mail's mid, not from row_, and the total is read anew from
    // the list. At the end of the list there is no row, and the current mail stays.
    const std::optional<int> row = window->pagedMail(mail_.mid, forward);
    if (!row) return;
    prepareShow(*window, *row, window->list().getDataCount(), window->list().getDataAt(*row)->mail, inCollection_);
}

void MailDetailDialog::remove() {
    MainMailDialog* window = window_.get();
    // A favourite can be deleted from the collection but not from the boxes, where the toast
    // explains the refusal.
    if (!inCollection_ && mail_.favourite) {
        return showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
    }
    if (window) return window->deleteFromDetail(mail_, inCollection_);
    // Without the window the dialog picks the request itself: the collection first, then the
    // outbox for inOrOut 1 and the inbox for 0. Inbox mails are split into two lists of mids,
    // which the request carries separately.
    if (inCollection_) {
        sendRequest(Mail::DelFavouriteMailRequest{.favourType = mail_.inOrOut, .favourId = mail_.mid});
    } else if (mail_.inOrOut == 1) {
        sendRequest(Mail::DeleteOutboxMailRequest{.mids = {mail_.mid}});
    } else if (mail_.inOrOut == 0) {
        const InboxDeletion deletion = inboxDeletion({mail_});
        sendRequest(Mail::DeleteInboxMailRequest{.sysboxMids = deletion.sysboxMids, .inboxMids = deletion.inboxMids});
    }
}

// One button does both jobs. The rules are asked again at the tap, since the server's reply may
// have replaced mail_ since the button was drawn.
void MailDetailDialog::replyOrCollect() {
    if (detailButtons(mail_, playerStore().user.uid).collects) {
        if (MainMailDialog* window = window_.get()) return window->collectFromDetail(mail_.mid);
        return sendRequest(Mail::GetMailAttachRequest{.mid = mail_.mid});
    }
    openDialog<WriteMailDialog>(mail_.fromname, prefixedTitle(mail_.title, kReplyPrefix), std::string());
}

// Leaves the recipient empty for the player to fill in, and passes on the original text even while
// a translation is shown.
void MailDetailDialog::forward() {
    openDialog<WriteMailDialog>(std::string(), prefixedTitle(mail_.title, tr("mail_txt_header_resend")), mail_.content);
}

// ---- Translation

void MailDetailDialog::translate() {
    // The button works as a switch: it goes back to the original if a translation is shown, else
    // takes a stored translation, and asks the translator only when there is none.
    if (showingTranslation_) return showOriginal();
    const std::string language = LocalizationManager::getInstance().getCurrentLocaleString();
    if (const std::string* known =
            MailDetailTranslateManager::getInstance().getTranslateText(playerStore().user.uid, mail_.mid, language)) {
        return showTranslation(*known);
    }
    if (mail_.content.empty()) return;
    // Off until stopWaiting, so that a second tap cannot send the same request again.
    setUsable(kTranslateButton, false);
    spinner_->setVisible(true);
    spinner_->stopAllActions();
    spinner_->runAction(repeatForever(rotateBy(kSpinSeconds, kSpinDegrees)));
    // The mid travels as the id, and the callback set in bind compares it with the mail then on
    // screen.
    translator_->request(std::to_string(mail_.mid), mail_.content);
}

void MailDetailDialog::showTranslation(const std::string& text) {
    setContent(text);
    showingTranslation_ = true;
    translateButton_->loadTextureNormal(kUntranslateIcon);
    stopWaiting();
}

void MailDetailDialog::showOriginal() {
    setContent(mail_.content);
    showingTranslation_ = false;
    translateButton_->loadTextureNormal(kTranslateIcon);
    stopWaiting();
}

// Called whether or not a request is under way, so it must do no harm when nothing spins. Turning
// the icon back to 0 makes the next wait start from the same angle.
void MailDetailDialog::stopWaiting() {
    spinner_->stopAllActions();
    spinner_->setRotation(0);
    spinner_->setVisible(false);
    setUsable(kTranslateButton, true);
}
