package tolvane.marlow;

/** A host with one class, whose only method has the wrong signature. */
class AppActivity {
    static void submitScore(long score) { System.out.println("submitScore[" + score + "]"); }
}
