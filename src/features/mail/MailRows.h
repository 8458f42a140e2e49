#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Mail.h"
#include "ui/GameWidget.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

namespace engine {
class CheckBox;
class ImageView;
class Label;
}  // namespace engine

class BaseInfoItem;

/// One row of the mail window's list. Its flags live here rather than in the row widgets, which the list uses again
/// as it scrolls.
struct MailItemDataHolder {
    enum class Kind { Mail = 0, Report = 1 };
    Kind kind = Kind::Mail;
    bool selected = false;
    bool inCollection = false;
    MemMail mail;
    MemReport report;

    bool isReport() const { return kind == Kind::Report; }
    bool isRead() const { return isReport() ? report.read == 1 : mail.read; }
    void setRead(bool read);
    bool isFavourite() const { return isReport() ? report.favourite : mail.favourite; }
    void setFavourite(bool favourite);
};

/// What a row shows and does for the kind of record it has.
class BaseInfoLogic {
public:
    explicit BaseInfoLogic(BaseInfoItem& row) : row_(row) {}
    virtual ~BaseInfoLogic() = default;

    virtual void prepareShow() = 0;
    virtual bool isRead() const = 0;
    virtual void setRead(bool read) = 0;

protected:
    BaseInfoItem& row_;
};

class MailInfoLogic : public BaseInfoLogic {
public:
    MailInfoLogic(BaseInfoItem& row, const MemMail& mail) : BaseInfoLogic(row), mail_(mail) {}

    void prepareShow() override;
    bool isRead() const override { return mail_.read; }
    void setRead(bool read) override;

private:
    MemMail mail_;
};

class ReportInfoLogic : public BaseInfoLogic {
public:
    ReportInfoLogic(BaseInfoItem& row, const MemReport& report) : BaseInfoLogic(row), report_(report) {}

    void prepareShow() override;
    bool isRead() const override { return report_.read == 1; }
    void setRead(bool read) override;

private:
    MemReport report_;
};

/// A mail or a report in the mail window: sender or place, title, preview, time, read mark, and two boxes, one to
/// select the row and one to keep it among the favourites.
class BaseInfoItem : public GameWidget {
public:
    /// Which box changed.
    enum class Box { Favourite = 0, Select = 1 };
    using BoxListener = std::function<void(BaseInfoItem& row, Box box, bool selected)>;

    BaseInfoItem() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_content_pnl_general_item.json") {}

    void prepareShow(const MemMail& mail);
    void prepareShow(const MemReport& report);

    /// Tells the listener, as a tap on the box would.
    void setSelectState(bool selected);
    void setInFavoriteBox(bool inCollection);
    bool isInFavoriteBox() const { return inCollection_; }
    bool isRead() const { return logic_ && logic_->isRead(); }
    void setRead(bool read);

    void addMailCheckBoxEventListener(BoxListener listener) { boxListener_ = std::move(listener); }
    void setOnOpen(std::function<void(BaseInfoItem&)> open) { open_ = std::move(open); }

private:
    friend class MailInfoLogic;
    friend class ReportInfoLogic;

    void bind() override;
    void onExit() override;
    void showSelectBox(bool selected);
    void setFavouriteBox(bool favourite);
    /// Shows the read mark and the title's weight.
    void showRead(const char* picture, bool read);
    void place(engine::Widget* widget, float x, float y);
    void showWatermarks(bool union_, bool nationalWar, bool system);

    engine::Label* dest_ = nullptr;
    engine::Label* from_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::CheckBox* select_ = nullptr;
    engine::CheckBox* favourite_ = nullptr;
    engine::ImageView* readMark_ = nullptr;
    engine::Widget* attachment_ = nullptr;
    engine::Widget* pressed_ = nullptr;
    std::unique_ptr<BaseInfoLogic> logic_;
    bool inCollection_ = false;
    BoxListener boxListener_;
    std::function<void(BaseInfoItem&)> open_;
};

/// The row under the list that asks for more.
class HasMoreItemWidget : public GameWidget {
public:
    HasMoreItemWidget() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_content_pnl_more_item.json") {}

    void setOnLoadMore(std::function<void()> loadMore) { loadMore_ = std::move(loadMore); }
    void setBtnPressed();
    void setBtnNotPressed();

private:
    void bind() override;

    std::function<void()> loadMore_;
    engine::Widget* pressed_ = nullptr;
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
    const std::vector<MailItemDataHolder>& rows() const { return holders_; }

    void setOnFavourite(FavouriteListener listener) { onFavourite_ = std::move(listener); }
    void setOnOpen(OpenListener listener) { onOpen_ = std::move(listener); }

    void onEnter() override;

private:
    void append(MailItemDataHolder holder);
    void onItemShow(BaseInfoItem& row, int index);
    void onMailCheckBoxEvent(BaseInfoItem& row, BaseInfoItem::Box box, bool selected);
    bool hasHolder(int row) const { return row >= 0 && row < getDataCount(); }

    std::vector<MailItemDataHolder> holders_;
    FavouriteListener onFavourite_;
    OpenListener onOpen_;
    bool bound_ = false;
};
