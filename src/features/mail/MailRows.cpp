/*
 * Fills and manages the rows of the mail window's list. The list keeps one holder for each row
 * and, when a row widget comes into view, gives it a logic object that lays out a mail or a report
 * from a copy of the holder's record. Changes made from outside go to the holder first and then to
 * the widget, if one exists at the moment. Check boxes and taps travel the other way: the widget
 * is turned into its current row number, the holder is updated, and the window's listener is
 * called.
 */
#include "features/mail/MailRows.h"

#include "data/TilePosition.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailRules.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr auto kMailRead = "KarthaneUI/mail_ui/mail_ui_icon_mail_read.png";
constexpr auto kMailUnread = "KarthaneUI/mail_ui/mail_ui_icon_mail_notread.png";
constexpr auto kReportRead = "KarthaneUI/mail_ui/mail_ui_icon_report_tread.png";
constexpr auto kReportUnread = "KarthaneUI/mail_ui/mail_ui_icon_report_notread.png";

constexpr Color3 kGameSender{255, 0, 0};
constexpr Color3 kGrey{75, 75, 75};
constexpr int kNationalWarReport = 100;

struct Spot {
    float x, y;
};
// Received and sent mails.
constexpr Spot kFromAt{128, 67}, kReceivedTitleAt{128, 104}, kDescriptionAt{135, 29};
constexpr Spot kSentTitleAt{128, 80}, kDestAt{128, 38};
// Reports, by what they show.
constexpr Spot kReportTitleFull{128, 104}, kReportOriginAt{135, 67}, kReportPlaceFull{135, 29};
constexpr Spot kReportTitlePlace{128, 90}, kReportPlaceOnly{135, 45};
constexpr Spot kReportTitleOnly{128, 67};

}  // namespace

// Reports keep the flag as a number, 1 for read and 0 for unread, while mails keep a bool.
void MailItemDataHolder::setRead(bool read) {
    if (isReport()) {
        report.read = read ? 1 : 0;
    } else {
        mail.read = read;
    }
}

void MailItemDataHolder::setFavourite(bool favourite) {
    if (isReport()) {
        report.favourite = favourite;
    } else {
        mail.favourite = favourite;
    }
}

void MailInfoLogic::prepareShow() {
    BaseInfoItem& row = row_;
    row.pressed_->setVisible(false);
    row.title_->setFontStyle(FontStyle::Bold);
    // 0 is a received mail, shown with sender, title and preview; 1 is a sent one, where title and
    // receiver are enough and the other two labels are hidden.
    if (mail_.inOrOut == 0) {
        row.place(row.from_, kFromAt.x, kFromAt.y);
        row.place(row.title_, kReceivedTitleAt.x, kReceivedTitleAt.y);
        row.place(row.description_, kDescriptionAt.x, kDescriptionAt.y);
        row.dest_->setVisible(false);
    } else if (mail_.inOrOut == 1) {
        row.from_->setVisible(false);
        row.description_->setVisible(false);
        row.place(row.title_, kSentTitleAt.x, kSentTitleAt.y);
        row.place(row.dest_, kDestAt.x, kDestAt.y);
    }
    row.from_->setText(mail_.fromname);
    const bool gameMail = mail_.type == mail::kGameMail;
    row.from_->setColor(gameMail ? kGameSender : kGrey);
    const bool allianceMail = mail_.type == mail::kAllianceMail;
    // Alliance mails get the first two watermarks, game mails the third, and other mails none.
    row.showWatermarks(allianceMail, allianceMail, gameMail);
    row.dest_->setText(tr("mail_write_txt_sendto") + mail_.toname);
    row.time_->setText(TimeUtil::formatTimeSecondsToDataTime(mail_.posttime));
    row.title_->setText(mail_.title);
    row.description_->setText(mail::previewText(mail_));
    row.attachment_->setVisible(mail::hasAttachment(mail_));
    // Goes through setRead so that the icon and the row's look are chosen in one place, for the
    // first showing as for later changes.
    setRead(mail_.read);
    row.setFavouriteBox(mail_.favourite);
}

void MailInfoLogic::setRead(bool read) {
    // Changes this object's copy alone. The holder has to be set as well, or the row falls back to
    // its old state when it is next filled.
    mail_.read = read;
    row_.showRead(read ? kMailRead : kMailUnread, read);
}

void ReportInfoLogic::prepareShow() {
    BaseInfoItem& row = row_;
    row.pressed_->setVisible(false);
    row.title_->setFontStyle(FontStyle::Bold);
    row.description_->setVisible(false);
    // The report's kind decides which labels have something to say. Kind 5 shows title, origin and
    // place, kind 12 title and place, kind 100 the title alone.
    switch (mail::reportRowLayout(report_.title)) {
        case mail::ReportRowLayout::OriginAndPlace:
            row.place(row.title_, kReportTitleFull.x, kReportTitleFull.y);
            row.place(row.from_, kReportOriginAt.x, kReportOriginAt.y);
            row.place(row.dest_, kReportPlaceFull.x, kReportPlaceFull.y);
            break;
        case mail::ReportRowLayout::PlaceOnly:
            row.place(row.title_, kReportTitlePlace.x, kReportTitlePlace.y);
            row.from_->setVisible(false);
            row.place(row.dest_, kReportPlaceOnly.x, kReportPlaceOnly.y);
            break;
        case mail::ReportRowLayout::TitleOnly:
            row.place(row.title_, kReportTitleOnly.x, kReportTitleOnly.y);
            row.from_->setVisible(false);
            row.dest_->setVisible(false);
            break;
    }
    const std::string city = tr("common_text_city");
    // Texts are set for hidden labels too, which does no harm and keeps the switch above to
    // positions.
    row.dest_->setText(placeText(report_.happencity, report_.happencid, city));
    row.from_->setText(placeText(report_.origincity, report_.origincid, city));
    row.dest_->setColor(kGrey);
    row.from_->setColor(kGrey);
    row.time_->setText(TimeUtil::formatTimeSecondsToDataTime(report_.time));
    row.title_->setText(mail::reportTitle(report_.title));
    row.attachment_->setVisible(false);
    row.showWatermarks(false, report_.title == kNationalWarReport, false);
    setRead(report_.read != 0);
    row.setFavouriteBox(report_.favourite);
}

void ReportInfoLogic::setRead(bool read) {
    report_.read = read ? 1 : 0;
    row_.showRead(read ? kReportRead : kReportUnread, read);
}

// The list

void MailListView::onEnter() {
    DynamicAnimateVListView::onEnter();
    // A view can enter more than once, but the row callback is handed over a single time. Rows
    // added before the first entry are covered by the count passed here.
    if (bound_) return;
    bound_ = true;
    setRows<BaseInfoItem>(holders_.size(), [this](BaseInfoItem& row, int index) { onItemShow(row, index); });
}

void MailListView::append(MailItemDataHolder holder) {
    holders_.push_back(std::move(holder));
    // Before the first entry the list has no rows to extend; onEnter will create them from the
    // holders. Adding an item here as well would count the row twice.
    if (bound_) pushBackItem();
}

void MailListView::pushBack(bool inCollection, const MemMail& mail) {
    append({.kind = MailItemDataHolder::Kind::Mail, .inCollection = inCollection, .mail = mail});
}

void MailListView::pushBack(bool inCollection, const MemReport& report) {
    append({.kind = MailItemDataHolder::Kind::Report, .inCollection = inCollection, .report = report});
}

void MailListView::setReadState(int row, bool read) {
    if (!hasHolder(row)) return;
    holders_[static_cast<std::size_t>(row)].setRead(read);
    // A row scrolled out of view has no widget, and the cast then gives null. The holder alone is
    // enough, as onItemShow reads it when the row returns.
    if (auto* widget = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(row))) widget->setRead(read);
}

void MailListView::setSelectState(int row, bool selected) {
    if (!hasHolder(row)) return;
    holders_[static_cast<std::size_t>(row)].selected = selected;
    if (auto* widget = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(row))) widget->setSelectState(selected);
}

void MailListView::setFavouriteState(int row, bool favourite) {
    if (!hasHolder(row)) return;
    holders_[static_cast<std::size_t>(row)].setFavourite(favourite);
    // Fills the row anew from its holder, where the read and select states are set directly on the
    // widget.
    forceRefreshItem(row);
}

void MailListView::setMail(int row, const MemMail& mail) {
    if (!hasHolder(row)) return;
    MailItemDataHolder& holder = holders_[static_cast<std::size_t>(row)];
    // The flags are saved before the record is overwritten. A mail that was read here stays read
    // even if the new record says unread, and the favourite flag is taken from the list, not from
    // the new record. Selection and collection sit beside the record and are not touched.
    const bool read = holder.mail.read;
    const bool favourite = holder.mail.favourite;
    holder.mail = mail;
    holder.mail.read = read || mail.read;
    holder.mail.favourite = favourite;
    forceRefreshItem(row);
}

void MailListView::removeRowAt(int row) {
    if (!hasHolder(row)) return;
    // The holder goes first, so that rows filled during the removal already find their data at the
    // new positions. Rows behind this one move up by one.
    holders_.erase(holders_.begin() + row);
    removeItemAt(row);
}

void MailListView::removeAllRows() {
    holders_.clear();
    removeAllItems();
}

const MailItemDataHolder* MailListView::getDataAt(int row) const {
    // The pointer leads into the vector and is good only until rows are added or removed; copy
    // what is needed beyond that.
    return hasHolder(row) ? &holders_[static_cast<std::size_t>(row)] : nullptr;
}

void MailListView::onItemShow(BaseInfoItem& row, int index) {
    if (!hasHolder(index)) return;
    const MailItemDataHolder& holder = holders_[static_cast<std::size_t>(index)];
    if (holder.isReport()) {
        row.prepareShow(std::make_unique<ReportInfoLogic>(row, holder.report));
    } else {
        row.prepareShow(std::make_unique<MailInfoLogic>(row, holder.mail));
    }
    // The widget may still carry the listener from its last use. It is taken off while the select
    // and favourite boxes are set up, so that this is not mistaken for a tap by the user.
    row.addMailCheckBoxEventListener(nullptr);
    row.setSelectState(holder.selected);
    row.setInFavoriteBox(holder.inCollection);
    row.addMailCheckBoxEventListener([this](BaseInfoItem& widget, BaseInfoItem::Box box, bool selected) {
        onMailCheckBoxEvent(widget, box, selected);
    });
    row.setOnOpen([this](BaseInfoItem& widget) {
        // The row number is looked up at the tap and not captured, because removing a row shifts
        // the ones behind it while their widgets live on.
        const int at = getCreatedWidgetIndex(&widget);
        if (hasHolder(at) && onOpen_) onOpen_(at);
    });
}

void MailListView::onMailCheckBoxEvent(BaseInfoItem& row, BaseInfoItem::Box box, bool selected) {
    const int at = getCreatedWidgetIndex(&row);
    if (!hasHolder(at)) return;
    MailItemDataHolder& holder = holders_[static_cast<std::size_t>(at)];
    // Selection is private to the list and is read later through rows(); nobody is told about it.
    if (box == BaseInfoItem::Box::Select) {
        holder.selected = selected;
        return;
    }
    holder.setFavourite(selected);
    // The holder already has the new flag when the listener sees it. It is passed by reference, so
    // a listener that changes the list must not use it afterwards.
    if (onFavourite_) onFavourite_(holder, selected);
}
