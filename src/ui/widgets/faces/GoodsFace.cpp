/*
 * Shows an icon and remembers the details that a tap on it opens. Both refresh methods replace
 * shown_, and the handler set in bind reads it at the moment of the tap, so it needs no renewal.
 */
#include "ui/widgets/faces/GoodsFace.h"

#include "engine/widgets/ImageView.h"
#include "routes/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/widgets/faces/FaceBase.h"

using namespace engine;

void GoodsFace::bind() {
    icon_ = child<ImageView>("img_icon");
    onTap("img_icon", [this] { routes::showGoodsIntroduction(shown_, convertToWorldSpace(localBounds().center())); });
}

void GoodsFace::refresh(std::string name, std::string description, std::string extra, int ownedCount, int iconId,
                        bool isThing) {
    const int kind = isThing ? GoodsIntroduction::kThing : GoodsIntroduction::kGoods;
    shown_ = {std::move(name), std::move(description), std::move(extra), ownedCount, iconId, kind};
    if (isThing)
        GoodsUtil::loadThingIcon(icon_, iconId);
    else if (iconId >= 1)
        GoodsUtil::loadGoodsIcon(icon_, iconId);
}

void GoodsFace::refreshSpin(std::string name, std::string description, std::string extra, int prizeId) {
    // The count and icon id stay 0, and the prize id goes where refresh puts the kind.
    shown_ = {std::move(name), std::move(description), std::move(extra), 0, 0, prizeId};
    GoodsUtil::loadLuckySpinIcon(icon_);
}

void GoodsFace::setFaceSize(Size size) {
    // The parameter hides the method of the same name, hence this->.
    setScale(scaleToFit(this->size(), size));
}

void GoodsFace::setTouch(bool touchable) {
    icon_->setTouchEnabled(touchable);
}
