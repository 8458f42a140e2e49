// The mail window's inbox with many mails received, scrolling up and down at a steady speed, in the real client
// against the sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the rasteriser.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "sandbox/Server.h"
#include "ui/ViewController.h"

namespace {

constexpr int kFramesToRest = 90;

/// `count` letters, with an attachment on every third, all in one page.
Json::Value inbox(int count) {
    Json::Value body(Json::objectValue);
    Json::Value& list = body["mailList"];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index < count; ++index) {
        Json::Value mail(Json::objectValue);
        mail["mid"] = index + 1;
        mail["type"] = index % 2 == 0 ? 1 : 0;
        mail["title"] = "News from Stonemere " + std::to_string(index);
        mail["fromname"] = "Lord " + std::to_string(index);
        mail["content"] = "The roads are open again. <b>Shall we trade</b> iron for grain?";
        mail["posttime"] = 1'700'000'000 - index * 600;
        mail["read"] = index % 3 == 0 ? 0 : 1;
        if (index % 3 == 0) {
            Json::Value good(Json::objectValue);
            good["gid"] = 5;
            good["count"] = 10;
            mail["goodsList"].append(good);
        }
        list.append(mail);
    }
    body["totalCount"] = count;
    body["lastItemIndex"] = count - 1;
    return body;
}

void mailboxScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    shown.game().sandbox().answerNext("Mail.getInboxMail", inbox(static_cast<int>(state.range(0))));
    openDialog<MainMailDialog>(mail::MailTabIndex::Inbox);
    shown.frames(kFramesToRest);
    auto* window = ViewController::getInstance().getDialog<MainMailDialog>();
    if (!window || window->list().getDataCount() != state.range(0))
        return state.SkipWithError("the mails are not listed");
    bench::scrollToAndFro(state, window->list(), [&] { shown.frame(); });
}

BENCHMARK(mailboxScrolling)->ArgName("mails")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
