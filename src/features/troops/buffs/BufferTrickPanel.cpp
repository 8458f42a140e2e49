/*
 * Lists the stratagems acting on the current city, the player's own first and then those of
 * others, each group under a title row. prepareShow requests the list, and the reply goes through
 * refresh, which builds all rows anew, to refreshList, which places them. rows_ keeps them from
 * top to bottom, while the layout runs from the bottom up. An applied stratagem clears the list
 * and requests it again.
 */
#include "features/troops/buffs/BufferTrickPanel.h"

#include "app/events/City.h"
#include "app/events/Troops.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/ScrollView.h"
#include "features/troops/buffs/BuffRules.h"
#include "features/troops/buffs/BufferDialog.h"
#include "protocol/Buffer.h"
#include "routes/CityAdmin.h"
#include "routes/Troops.h"
#include "ui/widgets/faces/TrickFace.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Buffer = VTProtocol::Buffer;

namespace {

constexpr float kScrollToTopSeconds = 0.3f;

}  // namespace

void BufferTrickItem::bind() {
    setShown("img_back_red", false);
    child("lbl_name");
    child("img_bar_back/lbl_bar_time");
    Widget* place = child("pnl_icon");
    face_ = require<TrickFace>();
    face_->setContentSize(place->size());
    place->addChild(face_);
    // The handler is looked up at the tap, so it may be set after bind, as refresh does.
    const auto open = [this] {
        if (onOpen_) onOpen_(buff_);
    };
    onTap("btn_check", open);
    setTouchEnabled(true);
    setTapListener(open);
    scheduleUpdate();
}

void BufferTrickItem::prepareShow(const MemBuffer& buff, bool other) {
    // The row keeps its own copy, which its countdown and the tap handler use without looking into
    // the panel's list.
    buff_ = buff;
    setText("lbl_name", buff.name);
    face_->refresh(buff.trickId);
    // The red back is only ever switched on here. That is enough because refresh creates a new
    // item for each stratagem, and bind hides it first.
    if (other) setShown("img_back_red", true);
    update(0);
}

void BufferTrickItem::update(float) {
    // An expired stratagem keeps its last time until the list is read again.
    const std::int64_t remaining = buff_.endtime - serverSeconds();
    if (remaining >= 0) setText("img_bar_back/lbl_bar_time", TimeUtil::getDurationFullStringSeconds(remaining));
}

void BufferTrickTitleMy::bind() {
    onTap("btn_add_trick", [] { routes::showStratagems(true, cityStore().getCurrentCityId()); });
}

void BufferTrickPanel::bind() {
    scroll_ = child<ScrollView>("scr_list");
    container_ = require<GameWidget>();
    container_->setAnchorPoint({0, 0});
    scroll_->innerContainer()->addChild(container_);
    listen<LogicTriggerEvent::TrickApplied>([this] {
        // The old rows go at once, so the list is empty until the reply comes.
        clear();
        prepareShow();
    });
    listen<LogicTriggerEvent::PanelsRefreshed>([this] { scroll_->scrollToTop(kScrollToTopSeconds); });
}

void BufferTrickPanel::prepareShow() {
    request(Buffer::GetCityBufferRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const Buffer::GetCityBufferRespons& reply) {
                buffs_ = reply.bufferList;
                refresh();
            });
}

void BufferTrickPanel::setWindow(BufferDialog* window) {
    window_ = window;
}

// False without a dialog, and while the other tab's page is the current one.
bool BufferTrickPanel::shown() const {
    const BufferDialog* window = window_.get();
    return window && window->getCurrentPanel() == this;
}

void BufferTrickPanel::clear() {
    // Rows are taken off the container and forgotten together; a pointer left in rows_ would be
    // placed again by refreshList.
    for (GameWidget* row : rows_) row->removeFromParent();
    rows_.clear();
}

void BufferTrickPanel::refresh() {
    clear();
    const auto addRow = [this](GameWidget* row) {
        if (row) rows_.push_back(row);
    };
    addRow(engine::create<BufferTrickTitleMy>());
    for (bool other : {false, true}) {
        if (other) addRow(engine::create<BufferTrickTitleOther>());
        for (const MemBuffer& buff : buffs_) {
            // Two passes over the same list split it at kLastOwnTrick, 5. Ids 2, 7, 5 come out as
            // own title, 2, 5, other title, 7, with the server's order kept within each part.
            if ((buff.trickId > buffRules::kLastOwnTrick) != other) continue;
            auto* item = engine::create<BufferTrickItem>();
            if (!item) continue;
            item->prepareShow(buff, other);
            item->setOnOpen([this](const MemBuffer& trick) {
                if (shown()) routes::showCityTrickDetail(trick);
            });
            addRow(item);
        }
    }
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) container_->addChild(*row);
    refreshList();
}

void BufferTrickPanel::refreshList() {
    float y = 0;
    // Starts with the last row at y 0 and stacks upwards. Rows of 60, 100 and 100 from the top
    // stand at 200, 100 and 0, and y ends at 260.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        (*row)->setAnchorPoint({0, 0});
        (*row)->setPosition({0, y});
        y += (*row)->size().height;
    }
    const Size view = scroll_->size();
    container_->setSize({view.width, y});
    // Content of 260 in a view of 200 makes the inner area 260 high, so it scrolls. In a view of
    // 400 the inner area equals the view and the container is raised by 140, so that the first row
    // still touches the top.
    if (y > view.height) {
        scroll_->setInnerSize({view.width, y});
        container_->setPosition({0, 0});
    } else {
        scroll_->setInnerSize(view);
        container_->setPosition({0, view.height - y});
    }
    // Comes after the inner size is set, since that decides where the top is.
    scroll_->scrollToTop(0);
}
