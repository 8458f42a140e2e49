// Any text as a layout file: a tree of widgets, or nothing, and never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QuietLog quiet;
    static engine::Director director;
    static engine::LayoutReader reader;
    // The initializer of a static runs once in the process, so all inputs share one running scene,
    // which addChild below needs.
    static const bool staged = [] {
        director.runScene(engine::create<engine::Scene>());
        director.step(0);
        return true;
    }();
    (void)staged;

    const std::string_view json(reinterpret_cast<const char*>(data), size);
    if (engine::Widget* root = reader.parse(json, "KarthaneUI/fuzz.json")) {
        director.runningScene()->addChild(root);
        // Taken out again, so that the scene does not gather widgets from one input to the next.
        root->removeFromParent();
    }
    director.step(0);
    return 0;
}
