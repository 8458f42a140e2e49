/*
 * Keeps the open dialogs in order, each paired with its mask, and mirrors that order in the
 * layer's z values. Entering or leaving the layer can run code that closes dialogs, so the methods
 * look an index up again after such steps instead of keeping it.
 */
#include "ui/dialog/DialogStack.h"

#include <algorithm>

#include "platform/WebView.h"

using namespace engine;

namespace {

bool showsWebView(const BaseDialog* dialog) {
    return dialog && dialog->isContainWebView();
}

}  // namespace

void DialogStack::show(BaseDialog* dialog, const BaseDialog* parent) {
    if (indexOf(dialog) >= 0) return;
    if (showsWebView(top())) WebView::hide();
    auto* mask = create<DialogMask>(*dialog);
    // Taken before the entry is added, so the count is the new index: the first dialog gets z 3
    // over a mask at 2, the second 5 over 4.
    const int z = getZOrderByIndex(count());
    // The entry must exist before `addChild`, so that a dialog closing itself on entering is found
    // by `remove`. A parent from outside this stack is dropped.
    entries_.push_back({dialog, mask, indexOf(parent) >= 0 ? parent : nullptr});
    layer_.addChild(mask, z - 1);
    layer_.addChild(dialog, z);
    if (indexOf(dialog) < 0) return;  // It closed itself on entering.
    mask->startFadeIn();
    dialog->onShowAnimate();
}

void DialogStack::remove(const BaseDialog* dialog) {
    if (indexOf(dialog) < 0) return;
    // The list is a snapshot whose pointers may outlive their dialogs during the recursion; they
    // are only compared by address until `indexOf` has found them.
    for (const BaseDialog* other : topFirst()) {
        const int index = indexOf(other);
        if (index >= 0 && entries_[index].parent == dialog) remove(other);
    }

    // A child's exit may have closed this one already.
    const int index = indexOf(dialog);
    if (index < 0) return;
    // The moved entry holds the references, so dialog and mask live until the end of this method.
    // Erasing it before `removeFromParent` makes a repeated close from an exit handler return
    // early.
    const Entry entry = std::move(entries_[index]);
    entries_.erase(entries_.begin() + index);
    entry.dialog->state_ = DialogShowState::Hidden;
    if (entry.mask) entry.mask->removeFromParent();
    entry.dialog->removeFromParent();
    renumber();
    resumeWebView();
}

void DialogStack::resumeWebView() const {
    if (showsWebView(top())) WebView::resume();
}

void DialogStack::removeAll() {
    while (!entries_.empty()) remove(top());
}

void DialogStack::renumber() {
    for (int i = 0; i < count(); ++i) {
        entries_[i].dialog->setZOrder(getZOrderByIndex(i));
        if (entries_[i].mask) entries_[i].mask->setZOrder(getZOrderByIndex(i) - 1);
    }
}

void DialogStack::hideMaskOf(const BaseDialog* dialog) {
    if (DialogMask* mask = getMaskOf(dialog)) mask->startFadeOut();
}

// The dialog stays open without a mask, which is why `remove` and `renumber` test for null.
void DialogStack::removeMaskOf(const BaseDialog* dialog) {
    if (DialogMask* mask = getMaskOf(dialog)) {
        mask->removeFromParent();
        entries_[indexOf(dialog)].mask = nullptr;
    }
}

DialogMask* DialogStack::getMaskOf(const BaseDialog* dialog) const {
    const int index = indexOf(dialog);
    return index >= 0 ? entries_[index].mask.get() : nullptr;
}

BaseDialog* DialogStack::at(int index) const {
    return index >= 0 && index < count() ? entries_[index].dialog.get() : nullptr;
}

std::vector<BaseDialog*> DialogStack::topFirst() const {
    std::vector<BaseDialog*> dialogs;
    for (int i = count() - 1; i >= 0; --i) dialogs.push_back(at(i));
    return dialogs;
}

// Walks down from the top and stops at the viewer: with three dialogs and the viewer at index 1,
// only index 2 is tested. A viewer that is not in the stack is tested against all of them. One
// dialog must cover all the points by itself.
bool DialogStack::hides(const GraphicsUtil::Corners& points, const Node* viewer) const {
    for (int i = count() - 1; i >= 0 && at(i) != viewer; --i) {
        if (at(i)->isOpaque() && GraphicsUtil::covers(*at(i), points)) return true;
    }
    return false;
}

int DialogStack::indexOf(const BaseDialog* dialog) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.dialog.get() == dialog; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}
