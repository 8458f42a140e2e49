/*
 * Puts a background behind an event block and stacks rows of differing heights in a holder. The
 * back is found again by its type, so blocks keep no pointer to it.
 */
#include "features/events/components/EventBlockBack.h"

#include "ui/widgets/CommonDialogBack.h"

namespace eventblocks {
namespace {

constexpr const char* kBack = "KarthaneUI/event_ui/event_ui_detail_back.jpg";

}  // namespace

void addBack(engine::Widget& block) {
    auto* back = CommonDialogBack::createWithImgAndSize(kBack, block.contentSize());
    if (!back) return;
    block.addChild(back, -1);
}

void resizeBack(engine::Widget& block, engine::Size size, float bottom) {
    for (const engine::Ref<engine::Node>& child : block.children()) {
        if (auto* back = dynamic_cast<CommonDialogBack*>(child.get())) {
            back->refreshSize(size);
            back->setPosition({0, -bottom});
            return;
        }
    }
}

float stackDown(engine::Widget& holder, const std::vector<engine::Widget*>& rows) {
    // The heights are summed first because positions count up from the bottom: rows of 40 and 60
    // make 100 and stand at 60 and 0.
    float height = 0;
    for (const engine::Widget* row : rows) height += row->contentSize().height;
    holder.setContentSize({holder.contentSize().width, height});
    float top = height;
    for (engine::Widget* row : rows) {
        if (row->parent() != &holder) holder.addChild(row);
        top -= row->contentSize().height;
        row->setPosition({0, top});
    }
    return height;
}

}  // namespace eventblocks
