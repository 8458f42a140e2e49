/*
 * Turns a horizontal list into pages by giving every item the view's size and gliding to a whole
 * page whenever the finger lets go.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A finger this fast turns the page however short its way was.
constexpr float kFlickSpeed = 400;

}  // namespace

PageView::PageView() {
    ListView::setDirection(ScrollDirection::Horizontal);
}

void PageView::addPage(Widget* page) {
    if (page) page->setSize(size());
    pushBackItem(page);
}

void PageView::scrollToPage(int index, float seconds) {
    current_ = std::clamp(index, 0, std::max(itemCount() - 1, 0));
    // Offsets fall as pages advance: with a page width of 300 and a range that ends at 0, page 2
    // lies at -600.
    scrollTo({scrollRange().maxX() - static_cast<float>(current_) * size().width, innerOffset().y}, seconds);
}

void PageView::onReleased(Vec2 velocity) {
    if (size().empty()) return;
    const float place = (scrollRange().maxX() - innerOffset().x) / size().width;
    const bool flicked = std::abs(velocity.x) > kFlickSpeed;
    const int before = current_;
    // At place 1.4 a slow release returns to page 1, a flick to the left goes on to 2 and one to
    // the right goes to 1.
    scrollToPage(static_cast<int>(!flicked         ? std::round(place)
                                  : velocity.x < 0 ? std::ceil(place)
                                                   : std::floor(place)));
    if (const auto listener = listener_; listener && current_ != before) listener(current_);
}

void PageView::layoutRenderers() {
    // Sizes come first, as the list measures them, and the offset last, as it depends on the new
    // content size.
    for (Widget* page : items()) page->setSize(size());
    ListView::layoutRenderers();
    scrollToPage(current_, 0);
}

void PageView::copyFrom(const Node& source) {
    ListView::copyFrom(source);
    current_ = static_cast<const PageView&>(source).current_;
}

}  // namespace engine
