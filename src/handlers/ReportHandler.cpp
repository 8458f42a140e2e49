/*
 * Asks for the unread mails again after reports were read singly, read in a batch or deleted; only
 * the batch is also confirmed with a toast.
 */
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Report.h"

using namespace handlers;
using namespace VTProtocol::Report;

ReportHandler::ReportHandler()
    : BaseNetHandler("Report",
                     {
                         confirm<ReadReportInBatchResponse, "toast_message_report_setread_success", requestUnreadMails>,
                         reloadOn<ReadReportResponse, requestUnreadMails>,
                         reloadOn<DelReportResponse, requestUnreadMails>,
                     }) {}
