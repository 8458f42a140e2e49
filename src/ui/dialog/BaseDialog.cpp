#include "ui/dialog/BaseDialog.h"

#include <algorithm>

#include "app/assets/UITexMemoryManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/widgets/LayoutUtil.h"

using namespace engine;

namespace {

constexpr int kAnimationTag = 0x5109;

/// The top of the row of buttons at the foot of the city's and the world's screens, and of the band of the chat bar
/// above them. A page that stands on that band covers it down to the buttons.
constexpr float kBottomButtonsTop = 120;
constexpr float kChatBandTop = 220;
constexpr std::string_view kBandName = "img_below";
constexpr auto kBandPicture = "theme/ground_dark.png";
constexpr Insets kBandSlice{40, 4, 40, 4};

/// A page has a solid picture as large as itself. A pop-up's layout may be as large, but is mostly air.
bool hasSolidBackground(const Widget& dialog) {
    return std::ranges::any_of(dialog.widgetChildren(), [&](const Widget* child) {
        const auto* image = dynamic_cast<const ImageView*>(child);
        return image && image->isEnabled() && image->opacity() == 255 &&
               GraphicsUtil::isWidgetContain(dialog, *image) &&
               image->sprite()->alphaAt(image->sprite()->contentSize().center()) == 255;
    });
}

/// Null before start-up has made it, and while the game shuts down.
UITexMemoryManager* textureMemory() {
    return UITexMemoryManager::exists() ? &UITexMemoryManager::getInstance() : nullptr;
}

}  // namespace

BaseDialog::BaseDialog(DialogKind type, std::string layoutFile, DialogMotion motion, DialogTraits traits)
    : GameWidget(std::move(layoutFile)), type_(type), motion_(motion), traits_(traits) {}

bool BaseDialog::init() {
    if (auto* memory = textureMemory()) memory->onDialogBeforeInit();
    if (!GameWidget::init()) return false;
    opaque_ = hasSolidBackground(*this);
    coverTheBandBelow();
    return true;
}

/// A full page that stands above the bottom bar's band hides the city's chat bar and the buttons beside it there,
/// as it hides everything else beneath it, and takes the touches meant for them. Such a page has no mask, since the
/// bottom bar's buttons stay in use beside it; a page whose tabs bring their backgrounds is not opaque itself.
void BaseDialog::coverTheBandBelow() {
    const Rect box = boundingBox();
    const Size screen = Director::get().designSize();
    const bool fullPage = !isNeedMask() && box.minX() <= 0 && box.maxX() >= screen.width && box.maxY() >= screen.height;
    const bool onTheBand = box.minY() > kBottomButtonsTop && box.minY() <= kChatBandTop;
    if (!fullPage || !onTheBand || childByName(kBandName)) return;
    auto* band = create<ImageView>(kBandPicture);
    band->setName(kBandName);
    band->setSlice(kBandSlice);
    band->setAnchorPoint({0, 0});
    band->setSize({box.width, box.minY() - kBottomButtonsTop});
    band->setTouchEnabled(true);
    addChild(band);
    LayoutUtil::layout(*band, LayoutUtil::kLeftTop, *this, LayoutUtil::kLeftBottom);
}

void BaseDialog::onEnter() {
    GameWidget::onEnter();
    if (auto* memory = textureMemory()) memory->onDialogEnter();
}

void BaseDialog::onExit() {
    GameWidget::onExit();
    if (auto* memory = textureMemory()) memory->onDialogExit();
}

void BaseDialog::closeOn(std::string_view path) {
    onTap(path, [this] { hideDialog(); });
}

void BaseDialog::onShowAnimate() {
    state_ = DialogShowState::Entering;
    play(motion_.enter(*this), [this] {
        state_ = DialogShowState::Shown;
        if (!isNeedMask()) ViewController::getInstance().dialogs()->removeMaskOf(this);
        onShowDidEnd();
    });
}

void BaseDialog::hideDialog() {
    if (state_ == DialogShowState::Hiding || state_ == DialogShowState::Hidden) return;
    state_ = DialogShowState::Hiding;
    ViewController::getInstance().dialogs()->hideMaskOf(this);
    onHideWillBegin();
    play(hideAnimation(), [this] {
        onHideDidEnd();
        instantHideDialog();
    });
}

bool BaseDialog::closeForMissingPart() {
    instantHideDialog();
    return true;
}

void BaseDialog::instantHideDialog() {
    ViewController::getInstance().removeDialog(this);
}

void BaseDialog::play(Action* animation, std::function<void()> then) {
    stopActionByTag(kAnimationTag);
    if (!animation) return then();
    runAction(sequence(animation, call(std::move(then))), kAnimationTag);
}

void BaseDialog::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (ViewController::getInstance().isHidden(*this)) return;
    GameWidget::visit(renderer, parentToWorld);
}

void BaseDialog::checkChildInfo(TouchEvent, Widget* sender, const Touch&) {
    if (state_ == DialogShowState::Hiding) sender->setFocused(false);
}
