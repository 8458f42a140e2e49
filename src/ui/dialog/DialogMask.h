#pragma once

#include "engine/widgets/Layout.h"

class BaseDialog;

/// The veil right under a dialog, which swallows the touches meant for what lies below. A dialog that needs no mask
/// gets one that never darkens.
class DialogMask : public engine::Layout {
public:
    explicit DialogMask(const BaseDialog& dialog);

    void startFadeIn();
    void startFadeOut();

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    const BaseDialog& dialog_;
};
