package tolvane.marlow;

import java.util.Arrays;

final class Calls {
    /** Prints the calling method with its arguments, and then throws if the property "throwing" is set. */
    static void print(Object... arguments) {
        System.out.println(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
        if (Boolean.getBoolean("throwing")) throw new IllegalStateException();
    }
}
