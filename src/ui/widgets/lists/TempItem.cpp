/*
 * Builds a fixed test cell in code rather than from a layout: bind creates the picture and the
 * label, and the label's pointer then serves setLabel and label, which therefore need bind to have
 * run.
 */
#include "ui/widgets/lists/TempItem.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr float kNumberSize = 32;
constexpr std::string_view kPicture = "KarthaneUI/10_t.png";

}  // namespace

void TempItem::bind() {
    setSize({kSide, kSide});
    setBackgroundColor(Color4(kRed));
    auto* picture = require<ImageView>(kPicture);
    picture->setName("img_picture");
    picture->setPosition({kSide / 2, kSide / 2});
    addChild(picture);
    label_ = require<Label>();
    label_->setName("lbl_number");
    label_->setFontSize(kNumberSize);
    label_->setColor(kBlack);
    // Half of kSide puts both children at (50, 50), the middle of the 100-unit square.
    label_->setPosition({kSide / 2, kSide / 2});
    addChild(label_);
}

void TempItem::setLabel(std::string_view text) {
    label_->setText(text);
}

std::string_view TempItem::label() const {
    return label_->text();
}
