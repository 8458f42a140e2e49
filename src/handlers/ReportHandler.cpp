#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Report.h"

using namespace handlers;
using namespace VTProtocol::Report;

namespace {

void onAllRead(const ReadReportInBatchResponse&) {
    toastSuccess("toast_message_report_setread_success");
    requestUnreadMails();
}

}  // namespace

ReportHandler::ReportHandler()
    : BaseNetHandler("Report", {onAllRead, reloadOn<ReadReportResponse, requestUnreadMails>,
                                reloadOn<DelReportResponse, requestUnreadMails>}) {}
