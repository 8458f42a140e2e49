#pragma once

#include <functional>
#include <memory>

#include "ui/GameWidget.h"

namespace engine {
class CheckBox;
class ImageView;
class Label;
}  // namespace engine

class BaseInfoItem;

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

/// A mail or a report in a list of them: sender or place, title, preview, time, read mark, and two boxes, one to
/// select the row and one to keep it among the favourites.
class BaseInfoItem : public GameWidget {
public:
    /// Which box changed.
    enum class Box { Favourite = 0, Select = 1 };
    using BoxListener = std::function<void(BaseInfoItem& row, Box box, bool selected)>;

    BaseInfoItem() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_content_pnl_general_item.json") {}

    /// Tells the listener, as a tap on the box would.
    void setSelectState(bool selected);
    void setInFavoriteBox(bool inCollection);
    bool isInFavoriteBox() const { return inCollection_; }
    bool isRead() const { return logic_ && logic_->isRead(); }
    void setRead(bool read);

    void addMailCheckBoxEventListener(BoxListener listener) { boxListener_ = std::move(listener); }
    void setOnOpen(std::function<void(BaseInfoItem&)> open) { open_ = std::move(open); }

    /// Fills the row through the logic of its kind of record, which it keeps.
    void prepareShow(std::unique_ptr<BaseInfoLogic> logic);

    // For the logics that fill the row.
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

private:
    void bind() override;
    void onExit() override;
    void showSelectBox(bool selected);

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
