#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "net/transport/NetSettings.h"
#include "routes/Scenes.h"

class Shell;

/// The whole game as a shell sees it. Constructing it starts every service in order; destroying it leaves nothing
/// behind, so that another can follow in the same process. The shell runs its frames through `director()`.
class Application {
public:
    struct Options {
        /// Of the drawing surface, in pixels.
        engine::Size frameSize = engine::Director::kDefaultDesignSize;
        /// The folder for downloads and whatever else the game writes.
        std::string writablePath;
        /// The folder of the built content, unless it is `content/` beside the program.
        std::string contentPath;
        NetSettings net;
        SubSceneType firstScene = SubSceneType::Logon;
    };

    /// `shell` must outlive the application. Without string tables the director has ended when this returns.
    Application(Shell& shell, const Options& options);
    ~Application();

    engine::Director& director() { return director_; }

    /// No frame runs between these two. Each does nothing when the game is there already.
    void enterBackground();
    void enterForeground();

private:
    engine::Director director_;
};
