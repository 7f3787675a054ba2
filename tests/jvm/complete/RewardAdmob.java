package tolvane.marlow;

public class RewardAdmob {
    public static native void interstitialAdsAvailable();
    public static native void interstitialAdsCompleted();
}
