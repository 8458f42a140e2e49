/*
 * Declares the data behind the mail window's list, the two ways of filling a row, and the list
 * itself. The list holds a vector of row records that can be mails or reports, which lets the
 * favourites show both together. Row widgets are lent out while visible, and whatever must outlast
 * scrolling is written to the vector.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Mail.h"
#include "ui/GameWidget.h"
#include "ui/mail/InfoRows.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

/// One row of the mail window's list. Its flags live here rather than in the row widgets, which the list uses again
/// as it scrolls.
struct MailItemDataHolder {
    enum class Kind { Mail = 0, Report = 1 };
    // Tells which of the two records below counts; the other stays as constructed.
    Kind kind = Kind::Mail;
    bool selected = false;
    bool inCollection = false;
    MemMail mail;
    MemReport report;

    bool isReport() const { return kind == Kind::Report; }
    // A report is read at exactly 1, a mail by its bool.
    bool isRead() const { return isReport() ? report.read == 1 : mail.read; }
    void setRead(bool read);
    bool isFavourite() const { return isReport() ? report.favourite : mail.favourite; }
    void setFavourite(bool favourite);
};

// Shows a mail in a row widget. It keeps a copy of the record, so holders may move in their vector
// without harming it.
class MailInfoLogic : public BaseInfoLogic {
public:
    MailInfoLogic(BaseInfoItem& row, const MemMail& mail) : BaseInfoLogic(row), mail_(mail) {}

    void prepareShow() override;
    bool isRead() const override { return mail_.read; }
    void setRead(bool read) override;

private:
    MemMail mail_;
};

// The report's counterpart, with a layout that depends on the kind of report.
class ReportInfoLogic : public BaseInfoLogic {
public:
    ReportInfoLogic(BaseInfoItem& row, const MemReport& report) : BaseInfoLogic(row), report_(report) {}

    void prepareShow() override;
    bool isRead() const override { return report_.read == 1; }
    void setRead(bool read) override;

private:
    // A copy: marking it read here does not reach the list's holder.
    MemReport report_;
};

/// The mail window's list: one holder for each row, in row order.
class MailListView : public DynamicAnimateVListView {
public:
    using FavouriteListener = std::function<void(const MailItemDataHolder& row, bool favourite)>;
    using OpenListener = std::function<void(int row)>;

    MailListView() : DynamicAnimateVListView(kImmediate) {}

    void pushBack(bool inCollection, const MemMail& mail);
    void pushBack(bool inCollection, const MemReport& report);
    void setReadState(int row, bool read);
    void setSelectState(int row, bool selected);
    void setFavouriteState(int row, bool favourite);
    /// Keeps the row's flags.
    void setMail(int row, const MemMail& mail);
    /// Ignores a row out of range.
    void removeRowAt(int row);
    void removeAllRows();
    const MailItemDataHolder* getDataAt(int row) const;
    int getDataCount() const { return static_cast<int>(holders_.size()); }
    // Valid until the list next changes; used for going over the rows, for instance to gather the
    // selected ones.
    const std::vector<MailItemDataHolder>& rows() const { return holders_; }

    void setOnFavourite(FavouriteListener listener) { onFavourite_ = std::move(listener); }
    void setOnOpen(OpenListener listener) { onOpen_ = std::move(listener); }

    void onEnter() override;

private:
    void append(MailItemDataHolder holder);
    void onItemShow(BaseInfoItem& row, int index);
    void onMailCheckBoxEvent(BaseInfoItem& row, BaseInfoItem::Box box, bool selected);
    // Guards each access by row. Negative numbers are refused before the cast to an unsigned index
    // would turn them into huge ones.
    bool hasHolder(int row) const { return row >= 0 && row < getDataCount(); }

    // Position in the vector is the row number, so holders and list items must be added and
    // removed in pairs.
    std::vector<MailItemDataHolder> holders_;
    FavouriteListener onFavourite_;
    OpenListener onOpen_;
    // Set at the first entry, from which point the list's items must be kept in step with
    // holders_.
    bool bound_ = false;
};
