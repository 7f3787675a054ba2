package tolvane.marlow;

class Share {
    static void showShareJNI() { Calls.print(); }
}
