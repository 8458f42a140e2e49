#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/GameNode.h"
#include "engine/base/Missing.h"
#include "engine/widgets/Layout.h"

/// The base of every panel, bar, row and dialog. The constructor names a layout file; `bind` finds its children, wires
/// its taps and listens to events. `create` gives null, after a log line, when the layout or a child is missing.
///
///     GoldPanel::GoldPanel() : GameWidget("KarthaneUI/gold_pnl.json") {}
///
///     void GoldPanel::bind() {
///         amount_ = child<Label>("img_back/lbl_amount");
///         onTap("img_back/btn_add", routes::showMoneyShop);
///         listen<LogicTriggerEvent::PaymentConfirmed>([this] { refresh(); });
///     }
class GameWidget : public GameNode<engine::Layout> {
public:
    /// Without a file it is an empty panel.
    explicit GameWidget(std::string layoutFile = {}) : layoutFile_(std::move(layoutFile)) {}

    /// The child at a path such as "img_back/btn_close"; never null. Meant for binding, which ends here when there is
    /// no such child. Keep what later code needs in a member, or use the setters below: after binding, a missing child
    /// closes the screen that holds this widget and ends the callback that asked for it.
    template <std::derived_from<engine::Widget> T = engine::Widget>
    T* child(std::string_view path) {
        if (T* found = reach<T>(path)) return found;
        failWithoutPart();
    }

    /// `engine::create` for a part that binding cannot do without: never null, and likewise meant for binding.
    template <class T, class... Args>
    static T* require(Args&&... args) {
        if (T* part = engine::create<T>(std::forward<Args>(args)...)) return part;
        if (!isBinding()) reportMissingPart();
        throw engine::MissingPart();
    }

    // Usable at any time: a missing child is reported and passed over.

    /// Replaces the child's earlier tap listener.
    void onTap(std::string_view path, std::function<void()> listener);
    /// Of a label, a button or a text field.
    void setText(std::string_view path, std::string_view text);
    void setTextColor(std::string_view path, engine::Color3 color);
    void setImage(std::string_view path, std::string_view picture);
    /// A child that is not shown takes no touches either. Showing one shows all of its descendants.
    void setShown(std::string_view path, bool shown);
    /// A child that is not usable is dimmed and takes no touches.
    void setUsable(std::string_view path, bool usable);

    /// Runs code that calls `child` or `require`, and answers whether everything was there.
    static bool binding(const std::function<void()>& bind);

protected:
    bool init() override;
    virtual void bind() {}
    /// A screen closes when a part that it needs is found missing after binding; other widgets leave it to the screen
    /// that holds them.
    virtual bool closeForMissingPart() { return false; }

private:
    static bool isBinding();
    static void reportMissingPart();
    [[noreturn]] void failWithoutPart();

    template <class T>
    T* reach(std::string_view path) {
        T* found = find<T>(path);
        if (!found) reportMissingChild(path);
        return found;
    }
    void reportMissingChild(std::string_view path) const;

    std::string layoutFile_;
};
