package harness;

import java.util.Arrays;

/** Writes down the calls that reach the stand-in classes, one a line: "PurchaseUtil.startPurchase[gold_1]". */
public class Calls {
    private static final StringBuilder lines = new StringBuilder();

    public static synchronized void record(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String type = caller.getClassName().replaceAll(".*\\.", "");
        lines.append(type + "." + caller.getMethodName() + Arrays.toString(arguments) + "\n");
    }

    public static synchronized String take() {
        String taken = lines.toString();
        lines.setLength(0);
        return taken;
    }
}
