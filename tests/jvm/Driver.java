import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HexFormat;

/** Loads the game's library as a host would, and prints what comes of one scenario. */
public class Driver {
    private static native void callEveryMethod();
    private static native void callEveryMethodFromOwnThread();
    private static native void observeBoardResult();
    private static native String toNativeHex(String text);
    private static native String fromNative(byte[] bytes);
    private static native String joinInNative(String[] texts);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        if (arguments[2].equals("entries")) {
            enter("RewardAdmob", "interstitialAdsAvailable");
            enter("RewardAdmob", "interstitialAdsCompleted");
            enter("AppActivity", "showBoardResult");
        }
        System.load(arguments[1]);
        switch (arguments[2]) {
            case "entries" -> {
                observeBoardResult();
                enter("AppActivity", "showBoardResult");
            }
            case "calls" -> callEveryMethod();
            case "thread" -> callEveryMethodFromOwnThread();
            case "strings" -> convertStrings();
            default -> throw new IllegalArgumentException(arguments[2]);
        }
    }

    private static void enter(String type, String name) throws Exception {
        Class.forName("tolvane.marlow." + type).getMethod(name).invoke(null);
    }

    private static void convertStrings() {
        for (String text : new String[] {"", "fox", "\u00e9\ud83e\udd8a", "a\0b"}) {
            boolean same = fromNative(text.getBytes(StandardCharsets.UTF_8)).equals(text);
            System.out.println("[" + toNativeHex(text) + "] " + same);
        }
        System.out.println("null [" + toNativeHex(null) + "]");
        System.out.println("malformed " + fromNative(HexFormat.of().parseHex("61ff62")).equals("a\ufffdb"));
        String[] many = new String[500];
        Arrays.fill(many, "");
        many[0] = "first";
        many[1] = null;
        many[499] = "last";
        System.out.println(joinInNative(many));
    }
}
