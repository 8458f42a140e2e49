#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/Battle.h"
#include "engine/base/Geometry.h"
#include "platform/WebView.h"
#include "protocol/Message.h"
#include "ui/dialog/BaseDialog.h"
#include "util/LocalizationManager.h"

/// The frame of a report's detail, which the mail's reports and the cross-server map's share: the header that pages
/// through the list, the banner and result, the two places beside their labels, the bottom buttons, and the body that
/// the server writes in HTML, shown in the platform's web view while the dialog is up. What a button does is the
/// report's own.
class ReportBodyDialog : public BaseDialog {
public:
    /// A report whose body came with it, such as a battle shared in chat: its page is never asked.
    void prepareShowBySharedBattleId(bool given) { bodyGiven_ = given; }
    /// Asks for the body again, as after paging.
    virtual void refreshWebView() = 0;

    const MemReport& report() const { return report_; }

protected:
    explicit ReportBodyDialog(DialogKind kind);

    void bind() override;
    void onShowDidEnd() override;
    void onHideWillBegin() override;
    void onHideDidEnd() override;
    void onExit() override;

    virtual void back() { hideDialog(); }
    virtual void page(bool forward) = 0;
    virtual void jumpTo(int tileId) = 0;
    virtual void replay() = 0;
    virtual void remove() = 0;
    virtual void share() = 0;

    struct Header {
        int index = 0;
        int total = 0;
        std::string title;
        /// Neither paged nor deleted: another's report, or one shared.
        bool aside = false;
        bool shareable = true;
        bool replayable = false;
    };
    /// Takes the report and shows all but its places and outcome.
    void showHeader(const MemReport& report, const Header& header);
    /// `hiddenText` stands for both places when they are not to be told; `destinationKey` names a monster or boss.
    void showPlaces(const std::optional<std::string>& hiddenText, std::string_view destinationKey,
                    bool showOrigin = true);
    void showOutcome(const std::string& banner, std::string_view resultKey);
    void setBottomButtons(bool shown);
    engine::Rect webArea() const;

    /// Shows the waiting page and asks for the body, unless it came with the report or the dialog is not up yet.
    template <VTProtocol::AnsweredRequest Request>
    void askBody(const Request& request) {
        if (!shown_) return;
        WebView::resume();
        if (bodyGiven_) return;
        WebView::showData(tr("report_ui_loading_html"), webArea(), false);
        this->request(request, [this, id = report_.id](const VTProtocol::ReplyOf<Request>& reply) {
            if (id == report_.id) showBody(reply.baseUrl, reply.htmlContent, reply.battleId, reply.isDelete == 1);
        });
    }
    void showBody(const std::string& baseUrl, const std::string& html, int battleId, bool deleted);

    MemReport report_;

private:
    bool shown_ = false;
    bool bodyGiven_ = false;
};
