#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BackKey.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class Renderer;
class Sprite;

enum class ResolutionPolicy {
    ShowAll,   ///< Scaled evenly, with borders where the shapes differ.
    ExactFit,  ///< Stretched over the whole frame.
};

enum class Border { Left, Right };

/// Owns the running scene and every service of the engine, and runs frames. The shell or a test constructs one; only
/// one exists at a time. Nothing but drawing needs a GL context.
class Director {
public:
    static constexpr Size kDefaultDesignSize{720, 1280};

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director& get();
    static bool exists();

    // Services

    Files& files() { return files_; }
    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& touches() { return touches_; }
    BackKey& backKey() { return backKey_; }
    TextInput& textInput() { return textInput_; }
    TextureCache& textures() { return textures_; }
    SpriteFrameCache& spriteFrames() { return spriteFrames_; }
    /// Needs a GL context.
    Renderer& renderer();

    /// This director's one `Service`, made on first use and destroyed after the scene, the newest first.
    template <class Service>
    Service& service() {
        if (void* existing = findService(typeid(Service))) return *static_cast<Service*>(existing);
        const auto made = std::make_shared<Service>();
        services_.push_back({typeid(Service), made});
        return *made;
    }

    // Scene

    Scene* runningScene() const { return scene_; }
    /// Replaces the running scene at the start of the next frame.
    void runScene(Scene* scene) { nextScene_ = scene; }
    /// Lets go of the scene and the overlay at once, for an owner whose own services must outlast every node.
    void clearStage();

    /// What the shell shows in front of every scene, or null.
    Node* overlay() const { return overlay_; }
    void setOverlay(Node* overlay);

    // Frames

    /// Advances by `dt` seconds: scene change, posted calls, actions and timers; then lets go of the frame's objects.
    void step(float dt);
    /// Draws the scene into the current GL surface.
    void draw();
    /// `step` by the real time since the last call, then `draw`. False, with nothing done, while paused.
    bool runFrame();
    /// Draws the scene and reads the whole frame back.
    Image capture();

    /// The sum of all frame times, in seconds.
    double time() const { return time_; }
    /// The seconds that the shell should leave between frames.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// While paused no frame runs. The first frame after `resume` takes no time.
    void pause();
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Asks the shell to close the program.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Runs `call` on the main thread during the next frame. Usable from any thread.
    void post(std::function<void()> call);

    // Screen

    Size designSize() const { return designSize_; }
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// The size of the GL surface in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    /// The pixels of the frame that show the design area.
    Rect viewport() const;
    /// Between design points and frame pixels counted from the top left, as window systems do.
    Vec2 frameToDesign(Vec2 pixel) const;
    Vec2 designToFrame(Vec2 point) const;
    /// The picture that fills a border beside the design area.
    void setBorderStrip(Border border, std::string_view picture, bool mirrored);

    /// A screen laid out sideways, turned a quarter within the upright design area, is read on a phone turned by
    /// hand. A shell whose window can turn turns the frame instead: its width and height trade places, and the design
    /// area is shown a quarter turn clockwise, so that such a screen stands upright in it. The design area, touches
    /// and nodes keep their upright points.
    void setTurned(bool turned);
    bool isTurned() const { return turned_; }
    /// The design area's size as the frame shows it.
    Size shownSize() const { return turned_ ? Size{designSize_.height, designSize_.width} : designSize_; }

private:
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void* findService(std::type_index type) const;
    void enterNextScene();
    void leaveScene();
    void runPostedCalls();
    void drawBorders();
    /// From design points to the points of the area that the frame shows.
    Transform designToShown() const;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    Files files_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    BackKey backKey_;
    TextInput textInput_;
    TextureCache textures_{files_};
    SpriteFrameCache spriteFrames_{files_, textures_};
    std::unique_ptr<Renderer> renderer_;
    std::vector<ServiceSlot> services_;

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Node> overlay_;
    std::array<Ref<Sprite>, 2> borderStrips_;

    Size designSize_ = kDefaultDesignSize;
    Size frameSize_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    double frameInterval_ = 1.0 / 60;
    double time_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    bool paused_ = false;
    /// A scene went in this step: its memory is handed back once the step has let go of it.
    bool leftScene_ = false;
    bool ended_ = false;
    bool turned_ = false;
};

}  // namespace engine
