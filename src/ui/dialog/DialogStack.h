#pragma once

#include <vector>

#include "ui/GraphicsUtil.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/DialogMask.h"

/// The open dialogs of one scene, bottom first, each over its own mask. Whatever else lies in the same layer keeps
/// below z 2.
class DialogStack {
public:
    explicit DialogStack(engine::Node& layer) : layer_(layer) {}

    static int getZOrderByIndex(int index) { return 2 * index + 3; }

    /// A dialog that is shown with a parent from this stack goes when that parent does.
    void show(BaseDialog* dialog, const BaseDialog* parent);
    /// At once, and its children before it.
    void remove(const BaseDialog* dialog);
    void removeAll();
    /// Brings back the top dialog's web view, which is hidden while anything lies over it.
    void resumeWebView() const;

    void hideMaskOf(const BaseDialog* dialog);
    void removeMaskOf(const BaseDialog* dialog);
    DialogMask* getMaskOf(const BaseDialog* dialog) const;

    int count() const { return static_cast<int>(entries_.size()); }
    /// Null outside the stack.
    BaseDialog* at(int index) const;
    BaseDialog* top() const { return at(count() - 1); }
    /// A copy, so that it can be walked while dialogs close.
    std::vector<BaseDialog*> topFirst() const;
    /// Whether a dialog above `viewer` (any dialog, if `viewer` is none) hides four world points.
    bool hides(const GraphicsUtil::Corners& points, const engine::Node* viewer) const;

private:
    struct Entry {
        engine::Ref<BaseDialog> dialog;
        engine::Ref<DialogMask> mask;
        const BaseDialog* parent = nullptr;
    };

    /// -1 for a dialog that is not here.
    int indexOf(const BaseDialog* dialog) const;
    void renumber();

    engine::Node& layer_;
    std::vector<Entry> entries_;
};
