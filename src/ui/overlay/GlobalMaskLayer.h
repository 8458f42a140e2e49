#pragma once

#include <cstdint>
#include <optional>

#include "engine/widgets/ImageView.h"
#include "ui/GameWidget.h"
#include "ui/GraphicsUtil.h"

/// What covers the game while it waits for the network: the busy spinner, the "connecting" text and the panel of a
/// lost connection. They are independent, and the screen is blocked while any of them is up.
class GlobalMaskLayer : public GameWidget {
public:
    GlobalMaskLayer();

    /// Touches are blocked at once, but nothing is seen of a wait shorter than half a second.
    void showRequesting();
    void hideRequesting();
    bool isRequestingShown() const { return requesting_; }

    void showConnecting();
    void hideConnecting();
    bool isConnectingShown() const { return connecting_; }

    /// Reconnects silently, at most once in 100 seconds; otherwise offers the player to retry.
    void showNetworkDialog();
    void hideNetworkDialog();
    bool isNetworkDialogShown() const { return connectionLost_; }
    /// Whether the black veil of a lost connection covers four world points.
    bool hides(const GraphicsUtil::Corners& points) const;

protected:
    void bind() override;

private:
    void refresh();
    void coverWebView(bool cover);
    void fadeInColorLayer();
    void trueShowConnectAbortDlg();
    void retry();
    void reconnect();

    engine::Widget* veil_ = nullptr;
    engine::ImageView* spinner_ = nullptr;
    engine::Widget* connectingText_ = nullptr;
    engine::Widget* abortPanel_ = nullptr;
    bool requesting_ = false;
    bool connecting_ = false;
    bool connectionLost_ = false;
    bool coversWebView_ = false;
    /// On the server's clock, which reads from 0 until the first reply has set it.
    std::optional<int64_t> lastSilentRetry_;
    /// The player asked to reconnect, and the server has not answered yet.
    bool retrying_ = false;
};
