/*
 * Runs the Android shell against a real Java machine inside the test program, with harness classes
 * standing on the Java side. Requests go from AndroidShell through JNI to Java, where they are
 * recorded as text that takeCalls fetches; callbacks go the other way and wait for nativeRender.
 * The fixture starts Java once and shares it among its tests, with the game's native functions
 * linked into the program. The death tests load the real library instead, each in a process of its
 * own, because a process can start Java only once.
 */
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "app/AccountManager.h"
#include "app/Subscriber.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "platform/PurchasePlatform.h"
#include "platform/ZKSDKManager.h"
#include "shell/android/AndroidShell.h"
#include "shell/android/JavaClasses.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using std::string;
using testing::HasSubstr;
using testing::Not;

/// Makes Java take the exports that are linked into this program for a library, so that a test can see into the game.
extern "C" JNIEXPORT jint JNI_OnLoad_linked(JavaVM*, void*) {
    // The suffix is the library's name: loading liblinked.so makes Java look for JNI_OnLoad_linked
    // in the running program before it opens a file. Java accepts such a built-in library only if
    // this returns version 1.8 or later.
    return JNI_VERSION_1_8;
}

namespace {

// Keeps the Java calls as lines of text until they are taken.
constexpr jni::Class kCalls{"harness/Calls"};
// Plays the Java side: it sets properties, loads the library, makes callbacks and asks questions
// of the game.
constexpr jni::Class kScript{"harness/Script"};

// Found from the running program itself, so the tests do not depend on the directory they are
// started from.
const fs::path kBuildFolder = fs::read_symlink("/proc/self/exe").parent_path();
// The process number keeps runs side by side apart. A death test's child starts the program anew
// and so gets a folder of its own.
const fs::path kScratch = fs::temp_directory_path() / fmt::format("valtorre-android-{}", getpid());

// Gathers what Java prints over the whole process and is not emptied between tests, so one warning
// also fails the tests that come after it.
string vmOutput;

// Java calls this in place of vfprintf. Text of 1,024 bytes or more is cut to 1,023 in the copy
// and on the stream, while the length returned is that of the whole text.
jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    vmOutput += text;
    std::fputs(text, stream);
    return length;
}

/// A process can have only one.
bool startJava(const fs::path& classes, const fs::path& library) {
    // The options hold bare pointers into these strings, so the strings need names and have to
    // live until Java has been created.
    string classPath = "-Djava.class.path=" + classes.string();
    // Has Java check each use of JNI and print a warning on misuse; the tests search the gathered
    // output for that word.
    string check = "-Xcheck:jni";
    string hook = "vfprintf";
    JavaVMOption options[] = {
        {classPath.data()}, {check.data()}, {hook.data(), reinterpret_cast<void*>(captureVmOutput)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) return false;
    // Has to come before the first jni call, which needs the machine to reach Java at all.
    jni::setJavaVm(vm);
    // Both paths are set before the library is loaded, so they are in place for whatever it reads
    // from then on.
    jni::call(kScript, "setProperty", string("valtorre.contentPath"), (kBuildFolder / "content").string());
    jni::call(kScript, "setProperty", string("valtorre.writablePath"), kScratch.string());
    return jni::get<bool>(kScript, "load", library.string());
}

string takeCalls() {
    return jni::get<string>(kCalls, "take");
}

class AndroidShellTest : public testing::Test {
protected:
    void SetUp() override {
        // A static local runs its initialiser once, so later tests reuse the running Java. If the
        // start failed, each of them fails at the assertion instead of trying again.
        static const bool started = startJava(kBuildFolder / "java", kBuildFolder / "liblinked.so");
        ASSERT_TRUE(started);
        // Throws away calls left from the start or an earlier test, since a test may compare the
        // whole record.
        takeCalls();
    }

    void TearDown() override {
        // Also runs after tests that never called nativeInit, so it has to cope with a game that
        // was not started.
        jni::call(java::kRenderer, "nativeDestroy");
        fs::remove_all(kScratch);
        EXPECT_THAT(vmOutput, Not(HasSubstr("WARNING")));
    }

    // The text is the key for secure preferences: a shell made with another one cannot read what
    // this shell stored.
    AndroidShell shell{"secret"};
};

TEST_F(AndroidShellTest, EveryRequestReachesItsJavaMethod) {
    shell.device().setAnimationInterval(0.25);
    shell.device().showQuitConfirmDialog();
    shell.preferences().backupToSdCard();
    shell.preferences().recoverFromSdCard();
    shell.support().openMarketLink();
    shell.support().openForum();
    shell.support().openLinkInBrowser("link");
    shell.support().showConversation("");
    shell.store().setNeedLoadProductKeys("a;b");
    shell.store().startPurchase("a");
    shell.store().consumePurchase("data");
    shell.store().verifyPurchaseSuccess(4.5f);
    shell.publisher().login();
    shell.publisher().loginByPage();
    shell.publisher().logOut();
    // Java gets the fields as separate arguments: the kind as the number 4, then gold 50, user 7
    // and the rest, with an empty text in ninth place.
    shell.publisher().summitUserData({.kind = PlayerReportKind::CityPlaced,
                                      .gold = 50,
                                      .userId = 7,
                                      .nobility = 2,
                                      .playerName = "Ada",
                                      .serverNumber = 9,
                                      .serverId = "9x",
                                      .gameUUID = "uuid"});
    // The product key is handed over twice, as the sixth and as the last argument, so "key" shows
    // up two times in the record.
    shell.publisher().startPurchase({.userId = 7,
                                     .nobility = 2,
                                     .price = 499,
                                     .playerName = "Ada",
                                     .serverId = "9",
                                     .productKey = "key",
                                     .packName = "pack",
                                     .description = "text"});
    shell.social().connectFacebook(FacebookConnectKind::Login);
    shell.social().shareOnFacebook({"a", "b", "c", "d", "e"});
    shell.social().inviteByFacebook("a", "b");
    shell.social().loadQuest();
    shell.social().showQuests();
    shell.social().acceptQuest("q");
    shell.social().submitEvent("e", 3);
    // Segments and sum are optional, and which of them are given decides the Java overload. The
    // four events cover neither, the sum alone, the segments alone, and both.
    shell.analytics().recordEvent({"A", {}, 1, {}});
    shell.analytics().recordEvent({"B", {}, 2, 0.5f});
    shell.analytics().recordEvent({"C", {{"k", "v"}}, 3, {}});
    shell.analytics().recordEvent({"D", {{"k", "v"}}, 4, 0.5f});
    shell.analytics().sendAppFlyerEvent("E");
    shell.analytics().onSaveNativeUUID("passport");
    shell.editBox().showEditText({{1, 2, 3, 4}, "text", {true, 5, 6, 7, 8, 9, 10}, 11, 12});
    shell.editBox().hideEditText();
    shell.editBox().setEditTextValue("a");
    shell.editBox().copyStringToClipBoard("b");
    shell.webView().displayWebView({1, 2, 3, 4}, true);
    shell.webView().updateURL("url");
    shell.webView().updateHtml("base", "html");
    shell.webView().hideWebView();
    shell.webView().resumeWebView();
    shell.webView().removeWebView();

    // The record is compared as a whole, so an extra call, a missing one or a changed order fails
    // too. A new request above needs its line at the same place here.
    EXPECT_EQ(takeCalls(), R"(Renderer.setAnimationInterval[0.25]
Valtorre.showQuitConfirmDialog[]
SharedPrefUtil.backupToSdCard[]
SharedPrefUtil.recoverFromSdCard[]
SupportUtil.openMarketLink[]
SupportUtil.openForum[]
SupportUtil.openLinkInBrowser[link]
HelpShiftUtil.showConversation[]
PurchaseUtil.setNeedLoadProductKeys[a;b]
PurchaseUtil.startPurchase[a]
PurchaseUtil.consumePurchase[data]
PurchaseUtil.verifyPurchaseSuccess[4.5]
ZKSDKManager.login[]
ZKSDKManager.loginByPage[]
ZKSDKManager.logOut[]
ZKSDKManager.summitUserData[4, 50, 7, 2, Ada, 9, 9x, uuid, ]
ZKSDKManager.startPurchase[7, 2, 499, Ada, 9, key, pack, text, key]
FacebookManager.connectFacebook[1]
FacebookManager.shareOnFacebook[a, b, c, d, e]
FacebookManager.inviteByFacebook[a, b]
GPQuestsManager.loadQuest[]
GPQuestsManager.showQuests[]
GPQuestsManager.acceptQuest[q]
GPQuestsManager.submitEvent[e, 3]
CountlyUtil.recordEvent[A, 1]
CountlyUtil.recordEvent[B, 2, 0.5]
CountlyUtil.recordEvent[C, k, v, 3]
CountlyUtil.recordEvent[D, k, v, 4, 0.5]
AppsFlyerUtil.sendAppFlyerEvent[E]
AppsFlyerUtil.onSaveNativeUUID[passport]
EditTextManagerUtil.showEditText[1, 2, 3, 4, text, true, 5, 6, 7, 8, 9, 10, 11, 12]
EditTextManagerUtil.forceHideEditTextFromCpp[]
EditTextManagerUtil.setAndroidEditTextSreingValue[a]
EditTextManagerUtil.copyStringToClipBoard[b]
Valtorre.displayWebView[1, 2, 3, 4, true]
Valtorre.updateURL[url]
Valtorre.updateHtml[base, html]
Valtorre.hideWebView[]
Valtorre.resumeWebView[]
Valtorre.removeWebView[]
)");
}

TEST_F(AndroidShellTest, AnswersOfEveryTypeComeBack) {
    DeviceShell& device = shell.device();
    EXPECT_EQ(device.getDpi(), 420);
    // Five billion does not fit into 32 bits, which end at about 2.1 billion, so the answer is
    // right only if it crosses as a 64-bit number.
    EXPECT_EQ(device.getTimeZoneRawOffset(), -5'000'000'000);
    EXPECT_TRUE(device.isNetworkAvailable() && device.isApplicationInstalled("a") && shell.webView().isWebViewShown());
    EXPECT_THAT((std::vector{device.getModel(), device.getOS(), device.getCountry(), device.getCurrentLanguage(),
                             device.getCurrentCountry(), device.getPackageName(), device.getPackageChannel()}),
                testing::ElementsAre("Slate", "14", "NZ", "en", "GB", "com.quorvelin.valtorre", "ZK"));
    EXPECT_EQ(device.getVersionName(), "1.2.3");

    Preferences& preferences = shell.preferences();
    preferences.setInt("int", -3);
    preferences.setFloat("float", 1.5f);
    preferences.setBoolean("bool", false);
    preferences.setString("text", "plain");
    // Uses the same name as the plain text above: the two kinds are stored apart, and neither
    // overwrites the other.
    preferences.setSecureString("text", "hidden");
    // The defaults given here and below differ from the stored values, so a lookup that fell back
    // to its default would be noticed.
    EXPECT_EQ(preferences.getInt("int", 0), -3);
    EXPECT_EQ(preferences.getFloat("float", 0), 1.5f);
    EXPECT_FALSE(preferences.getBoolean("bool", true));
    EXPECT_EQ(preferences.getString("text", ""), "plain");
    EXPECT_EQ(preferences.getSecureString("text", ""), "hidden");
    EXPECT_EQ(AndroidShell("other").preferences().getSecureString("text", "none"), "none");
    EXPECT_TRUE(preferences.isBackupFileExists());
}

TEST_F(AndroidShellTest, TextsCrossWholeAndBadOnesAreReplaced) {
    // The length is given because the text has a zero byte inside, at which a plain C string would
    // end. It counts bytes: 2 + 1 + 3 + 4 = 10.
    const string text("é\0城😀", 10);
    // The emoji becomes two UTF-16 units, d83d and de00, and the zero stays an ordinary character.
    // The byte ff is never valid in UTF-8 and arrives as the replacement character fffd.
    EXPECT_EQ(jni::get<string>(kScript, "codeUnitsOf", text + "\xff"), "[e9, 0, 57ce, d83d, de00, fffd]");
    EXPECT_EQ(shell.store().getExtraValue(text), "<" + text + ">");
    EXPECT_EQ(shell.store().getExtraValue(""), "<>");
    // The other direction: half of a surrogate pair has no UTF-8 form, so it is replaced while its
    // neighbours stay.
    EXPECT_EQ(jni::get<string>(kScript, "loneSurrogate"), "a\uFFFDb");
}

TEST_F(AndroidShellTest, AThrowOrAMissingMethodGivesTheDefaultAndLeavesNothingBehind) {
    const CapturedLog log;
    shell.preferences().setString("word", "no number");
    // The stored text is no number, so Java throws each time and the default 8 comes back. A
    // pending exception would spoil the next call, and a reference kept in each round would pile
    // up until the JNI check warns.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(shell.preferences().getInt("word", 8), 8);
    jni::call(java::kActivity, "fly");
    // A call that works right after the missing method shows that its error was cleared as well.
    EXPECT_EQ(shell.device().getDpi(), 420);
    EXPECT_THAT(log.text(), HasSubstr("jni:fly 函数不存在"));
}

TEST_F(AndroidShellTest, CallbacksFromAnotherThreadWaitForAFrameEvenBeforeTheLaunch) {
    using namespace LogicTriggerEvent;
    needGraphics();
    // Java makes its callbacks before nativeInit, so they have to be kept until a game exists and
    // survive its start.
    ASSERT_TRUE(jni::get<bool>(kScript, "makeEveryCallback"));
    jni::call(java::kRenderer, "nativeInit", 360, 640);
    writablePlayer().accountBinding.googleBound = true;

    std::vector<string> heard;
    // Listening begins long after the callbacks were made and still catches them, because events
    // are sent only when a frame runs.
    Subscriber ears;
    ears.listen<GoogleSignInFailed>([&] { heard.push_back("no google"); });
    ears.listen<GoogleSignedIn>([&](const string& account) { heard.push_back(account); });
    ears.listen<FacebookConnected>([&](FacebookConnectKind kind, const string& account, const string& token) {
        heard.push_back(fmt::format("{} {} {}", static_cast<int>(kind), account, token));
    });
    ears.listen<FacebookConnectFailed>([&] { heard.push_back("no facebook"); });
    ears.listen<TextInputClosed>([&] { heard.push_back("closed"); });
    // Still empty: the start alone delivers nothing.
    EXPECT_EQ(ZKSDKManager::getInstance().platformNickName, "");

    // One frame delivers everything that was waiting, in the order in which it came.
    ASSERT_TRUE(jni::get<bool>(java::kRenderer, "nativeRender"));
    EXPECT_THAT(heard, testing::ElementsAre("no google", "google-1", "1 fb-1 token", "no facebook", "closed"));
    EXPECT_EQ(ZKSDKManager::getInstance().platformNickName, "Ada 😀");
    EXPECT_TRUE(ZKSDKManager::getInstance().isNeedLogout());
    EXPECT_EQ(PurchasePlatform::getInstance().getProductPriceByProductKey("gold_1"), "$1");
    // Going through the callbacks led to a call back into Java, which shows up in the record.
    EXPECT_THAT(takeCalls(), HasSubstr("acceptQuest[q]"));
}

TEST_F(AndroidShellTest, QuestionsAboutThePlayerAreAnsweredWhileTheGameIsPaused) {
    // Before the game starts, Java gets empty texts, zero and false instead of a crash.
    EXPECT_EQ(jni::get<string>(kScript, "askAboutThePlayer"), "[, , , , 0, false, false, , ]");

    jni::call(java::kRenderer, "nativeInit", 360, 640);
    PlayerStore& data = writablePlayer();
    data.gameUUID = "uuid";
    data.user = {.paymoney = 300, .name = "Ada", .nobility = 2};
    data.accountBinding = {.email = "ada@example.org", .emailBound = true};
    AccountManager::getInstance().changeLoginInfoServer({.serverId = "9"});
    AccountManager::getInstance().savePassportToFile("pass");
    // No frame runs from here on, so answers that waited for one as callbacks do would never come.
    jni::call(java::kRenderer, "nativeOnPause");
    EXPECT_EQ(jni::get<string>(kScript, "askAboutThePlayer"),
              "[uuid, 9, Ada, 2, 300, true, false, ada@example.org, pass]");
}

/// Runs the real library, in a Java of its own, and ends the process.
[[noreturn]] void playTheLibraryWithout(std::initializer_list<const char*> missingClasses) {
    fs::create_directories(kScratch);
    // Works on a copy, so that removing classes leaves the build folder whole for the other tests.
    fs::copy(kBuildFolder / "java", kScratch / "java", fs::copy_options::recursive);
    for (const char* path : missingClasses) fs::remove(kScratch / "java" / (string(path) + ".class"));

    needGraphics();
    // The session is played only if Java started and the library loaded; otherwise the exit code
    // is 1.
    const bool played =
        startJava(kScratch / "java", kBuildFolder / "libvaltorre.so") && jni::get<bool>(kScript, "playASession");
    // Goes to stderr because that is the stream EXPECT_EXIT matches its pattern against.
    fmt::print(stderr, "{}dpi {}", takeCalls(), AndroidShell("").device().getDpi());
    // Has to happen here: the next line ends the process without running destructors or the
    // fixture's clean-up.
    fs::remove_all(kScratch);
    std::_Exit(played && vmOutput.find("WARNING") == string::npos ? 0 : 1);
}

TEST(AndroidLibraryDeathTest, PlaysASession) {
    // This style runs the program afresh for the child instead of going on in a bare fork, so the
    // child does not inherit a Java started by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playTheLibraryWithout({}), testing::ExitedWithCode(0), "showQuitConfirmDialog.*dpi 420");
}

TEST(AndroidLibraryDeathTest, PlaysWithShellClassesMissing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With three classes gone, the session still has to reach its quit dialog. The device class is
    // among them, so the resolution falls from 420 to the default 0.
    EXPECT_EXIT(playTheLibraryWithout({java::kPreferences.path, java::kDevice.path, java::kSupport.path}),
                testing::ExitedWithCode(0), "showQuitConfirmDialog.*dpi 0");
}

}  // namespace
