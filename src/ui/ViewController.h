#pragma once

#include "data/Kinds.h"
#include "ui/GraphicsUtil.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/overlay/ToastManager.h"
#include "ui/scene/GameScene.h"
#include "util/Singleton.h"

/// The battle screen is drawn sideways, and what opens over it turns too.
enum class ScreenType { Normal, Battle };

/// The one way to switch scenes, show and find dialogs, and raise the overlays. While there is no scene, everything
/// does nothing and finds nothing.
class ViewController : public Singleton<ViewController> {
public:
    /// Runs the root scene, which enters `first` on the next frame, and takes over the back key and the busy overlay.
    void init(SubSceneType first = SubSceneType::Logon);

    // Scenes

    GameScene* getRunningScene() const;
    BaseSubScene* getCurrentSubScene() const;
    bool isInScene(SubSceneType type) const;
    /// Through the loading scene, or with `force` at once.
    void gotoScene(SubSceneType type, const BundleData& bundle = {}, bool force = false);
    void gotoCityScene(CitySceneType ground, bool force = false);
    /// Enters the city scene anew, on the ground that it shows now.
    void gotoCurrentCityScene();

    // Dialogs

    DialogStack* dialogs() const;
    /// Null, as from a `create` that failed, is ignored. A dialog goes when its `parent` does.
    void showDialog(BaseDialog* dialog, const BaseDialog* parent = nullptr);
    /// The pop-up grows out of the lower left corner of `origin`, and shrinks back into it.
    void showPopupDialogWithOrigin(BaseDialog* dialog, const engine::Node& origin, const BaseDialog* parent = nullptr);
    /// All of that type, with their animations.
    void hideDialog(DialogKind type);
    void removeDialog(DialogKind type);
    void removeDialog(const BaseDialog* dialog);
    void removeAllDialogs();

    /// The topmost of a type, or of a class.
    BaseDialog* getDialog(DialogKind type) const;
    template <std::derived_from<BaseDialog> Dialog>
    Dialog* getDialog() const {
        for (BaseDialog* dialog : dialogsTopFirst()) {
            if (auto* found = dynamic_cast<Dialog*>(dialog)) return found;
        }
        return nullptr;
    }
    BaseDialog* getTopDialog() const { return dialogs() ? dialogs()->top() : nullptr; }
    int getDialogCount() const { return dialogs() ? dialogs()->count() : 0; }

    /// Whether four world points are out of sight: under an opaque dialog above `viewer` (above every dialog, if it is
    /// none), or under the black veil of a lost connection. What may lie under them asks before it draws.
    bool isHidden(const GraphicsUtil::Corners& points, const engine::Node* viewer = nullptr) const;
    /// Whether all of the node is, under what lies above it.
    bool isHidden(const engine::Node& node) const { return isHidden(GraphicsUtil::worldCorners(node), &node); }

    // Overlays: see GlobalMaskLayer, GameScene and BaseSubScene.

    ToastManager& toastManager() { return toastManager_; }
    void showRequesting();
    void hideRequesting();
    void showConnecting();
    void hideConnecting();
    void showNetworkDialog();
    void hideNetworkDialog();
    void showBlankMask();
    void hideBlankMask();
    void showBottomMask();
    void hideBottomMask();

    // Screen

    ScreenType getScreenType() const { return screenType_; }
    /// The battle screen asks the shell for a landscape screen.
    void setScreenType(ScreenType type);
    void setToExactFitResolution();
    void setToShowAllResolution();

private:
    std::vector<BaseDialog*> dialogsTopFirst() const;
    GlobalMaskLayer* globalMask() const;
    void keyBackClicked();

    ToastManager toastManager_;
    ScreenType screenType_ = ScreenType::Normal;
    engine::Lifetime lifetime_;
};

/// Makes a dialog and fills it through its `prepareShow`, if it has one. Null when its layout is broken.
template <std::derived_from<BaseDialog> Dialog, class... Args>
Dialog* prepareDialog(Args&&... args) {
    Dialog* dialog = engine::create<Dialog>();
    if constexpr (sizeof...(Args) > 0 || requires { dialog->prepareShow(); }) {
        if (dialog) dialog->prepareShow(std::forward<Args>(args)...);
    }
    return dialog;
}

/// Makes, fills and shows a dialog that goes when `parent` does.
template <std::derived_from<BaseDialog> Dialog, class... Args>
Dialog* openChildDialog(const BaseDialog* parent, Args&&... args) {
    Dialog* dialog = prepareDialog<Dialog>(std::forward<Args>(args)...);
    ViewController::getInstance().showDialog(dialog, parent);
    return dialog;
}

/// Makes, fills and shows a dialog: `openDialog<DestroyDialog>(building)`.
template <std::derived_from<BaseDialog> Dialog, class... Args>
Dialog* openDialog(Args&&... args) {
    return openChildDialog<Dialog>(nullptr, std::forward<Args>(args)...);
}
