/*
 * Drives the views that the desktop shell supplies around the game: the quit prompt, the web view,
 * the text editor and the strips beside a frame of another shape. The entries receive the
 * GameDriver, through which they reach the shell, its views and the director.
 */
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/views/ShellViews.h"
#include "tour/Tour.h"

using tour::From;

namespace {

// A raw string, so quotes and line breaks need no escapes. The cells, rows and list items mostly
// omit their end tags, which HTML allows, so the view's parser must close them itself.
constexpr const char* kReport = R"(<h1>Battle at Greyford</h1>
<p>Your army <b>won</b> after three rounds. Read the <a href="/help">rules of battle</a> to learn why.</p>
<table width="100%" style="border: 1px solid #8f7437"><tr style="background: #e2cf9f"><th>Troops<th>Sent<th>Lost
<tr><td>Spearmen<td align="center">1,200<td align="center"><font color="#b02a1c">85</font>
<tr><td>Archers<td align="center">800<td align="center"><font color="#b02a1c">12</font></table>
<h2>Plunder</h2><ul><li>12,400 food<li>3,100 iron</ul><hr><p>First line<br>second line</p>)";

void showReport(GameDriver& game) {
    game.shell().webView().displayWebView({40, 140, 640, 1000}, false);
    // The page comes from the string and the first argument stays empty; the view is displayed
    // before it is filled.
    game.shell().webView().updateHtml({}, kReport);
}

void editLetter(GameDriver& game) {
    const EditStyle style{.multiLine = true, .alignment = EditGravity::kTop, .fontSize = 28, .fontColor = 0x33261a};
    game.shell().editBox().showEditText({.area = {60, 400, 600, 240}, .style = style});
    // Typing follows showEditText, which opens the field that receives it. The text holds a line
    // break, hence the multi-line style.
    game.type("We march on Greyford at dawn. Bring every ram that you can spare.\nFor the realm!");
    game.views().press(EditKey::Up, true);
}

// clang-format off
const tour::Feature feature("shell", {
    {"quit", [](GameDriver& game) { game.shell().device().showQuitConfirmDialog(); }, {}, From::Logon},
    {"web-view", showReport, {}, From::Logon},
    {"edit-box", editLetter, {}, From::Logon, 0.2},
    {"border-strips", [](GameDriver& game) { game.game().director().setFrameSize({1280, 1000}); }, {}, From::Logon},
});
// clang-format on

}  // namespace
