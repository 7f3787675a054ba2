package tolvane.marlow;

public class AppActivity {
    public static native void showBoardResult();

    static void loadRewardInterstitial() { Calls.print(); }
    static void displayRewardInterstitial() { Calls.print(); }
    static void displayInterstitial(boolean flag) { Calls.print(flag); }
    static void openURL(String url) { Calls.print(url); }
    static void promoteRateGame() { Calls.print(); }
    static void submitScore(int score) { Calls.print(score); }
    static void showLeaderBoard() { Calls.print(); }

    static boolean checkInternet() {
        Calls.print();
        return true;
    }
}
