package harness;

import com.quorvelin.valtorre.*;
import com.quorvelin.valtorre.engine.*;
import com.quorvelin.valtorre.facebook.FacebookManager;
import com.quorvelin.valtorre.gcm.GcmManager;
import com.quorvelin.valtorre.gpservice.*;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Plays the shell's side. A step throws, and so gives no answer, when one of its native methods is not exported. */
public class Script {
    public static boolean load(String library) {
        System.load(library);
        return true;
    }

    public static void setProperty(String name, String value) { System.setProperty(name, value); }
    public static String codeUnitsOf(String text) { return text.chars().mapToObj(Integer::toHexString).toList() + ""; }
    public static String loneSurrogate() { return "a\ud83db"; }

    /** From another thread than the game's, as a device's SDKs do. */
    public static boolean makeEveryCallback() {
        return CompletableFuture.supplyAsync(() -> {
            GcmManager.notifyGameRegister();
            ZKSDKManager.onLoginSuccess("zk-1");
            ZKSDKManager.onGetNickName("Ada \ud83d\ude00");
            ZKSDKManager.onSwitchAccount();
            ZKSDKManager.realGetMidasBalance("id", "key", "pf", "pfKey", "app", "zone", 1);
            ZKSDKManager.realBuyProductWithMidasBalance("id", "key", "pf", "pfKey", "app", null, 1, "gold_1");
            PurchaseUtil.nativeSetLoadedPruductInfo("{\"priceList\":[{\"productKey\":\"gold_1\",\"price\":\"$1\"}]}");
            PurchaseUtil.verifyPurchase("{}", "signature");
            GPServiceManager.nativeConnectGPServiceFailCallback();
            GPServiceManager.nativeConnectGPServiceSuccessCallback("google-1");
            GPQuestsManager.nativeLoadQuestComplete("{\"questList\":[{\"questId\":\"q\",\"state\":2}]}");
            FacebookManager.nativeConnectFacebookSuccessCallback(1, "fb-1", "token");
            FacebookManager.nativeConnectFacebookFailCallback(0);
            EditTextManagerUtil.nativeReturnString("typed", 40);
            EditTextManagerUtil.nativeForceHideEditTextFromJava();
            Helper.nativeEditTextDialogDidHide();
            FileUtil.onScanCompleteCallback(new String[100]);
            Valtorre.showExplainationDialog();
            return true;
        }).join();
    }

    public static String askAboutThePlayer() {
        return CompletableFuture.supplyAsync(() -> List.of(
                HelpShiftUtil.getUUID(), HelpShiftUtil.getServerID(), HelpShiftUtil.getUserName(),
                HelpShiftUtil.getNobility(), HelpShiftUtil.getPayGold(), HelpShiftUtil.isBindEmail(),
                HelpShiftUtil.isBindFacebook(), HelpShiftUtil.getBindEmail(), AppsFlyerUtil.getUUID()) + "").join();
    }

    public static boolean playASession() {
        Renderer.nativeInit(360, 640);
        Renderer.nativeKeyBack();
        boolean goesOn = Renderer.nativeRender();
        Renderer.nativeOnPause();
        askAboutThePlayer();
        makeEveryCallback();
        Renderer.nativeInit(360, 640);
        Renderer.nativeOnSurfaceChanged(400, 640);
        Renderer.nativeOnResume();
        Renderer.nativeTouch(0, 0, 5, 5);
        Renderer.nativeTouch(2, 0, 5, 5);
        Renderer.nativeInsertText("a");
        Renderer.nativeDeleteBackward();
        goesOn &= Renderer.nativeRender();
        Renderer.nativeDestroy();
        return goesOn && !Renderer.nativeRender();
    }
}
