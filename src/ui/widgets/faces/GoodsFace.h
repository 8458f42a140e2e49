#pragma once

#include <string>

#include "routes/Goods.h"
#include "ui/GameWidget.h"

namespace engine {
class ImageView;
}

/// The icon of goods, a thing or a lottery prize. A tap on it opens its description.
class GoodsFace : public GameWidget {
public:
    GoodsFace() : GameWidget("KarthaneUI/goods_main_ui_goods_face.json") {}

    void refresh(std::string name, std::string description, std::string extra, int ownedCount, int iconId,
                 bool isThing = false);
    void refreshSpin(std::string name, std::string description, std::string extra, int prizeId);
    /// Scales the whole face to fit.
    void setFaceSize(engine::Size size);
    void setTouch(bool touchable);

private:
    void bind() override;

    engine::ImageView* icon_ = nullptr;
    GoodsIntroduction shown_;
};
