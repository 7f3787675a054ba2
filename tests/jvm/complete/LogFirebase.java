package tolvane.marlow;

class LogFirebase {
    static void logCustomEvent(String name) { Calls.print(name); }
    static void logCustomEventWithParam(String name, String param) { Calls.print(name, param); }
    static void logEventRateApp(String source) { Calls.print(source); }
    static void logEventFinishGame(String mode, int level, boolean won) { Calls.print(mode, level, won); }
    static void logEventViewAds() { Calls.print(); }
    static void logEventMoreGame(String game) { Calls.print(game); }
}
