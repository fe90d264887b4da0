package com.tovaluk.test;

import java.util.ArrayList;
import java.util.List;

/** What the game has asked of the host. */
public class Calls {
    static boolean throwing;
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void note(String call) {
        calls.add(call);
        if (throwing) throw new IllegalStateException(call);
    }

    static synchronized String take() {
        String all = String.join(", ", calls);
        calls.clear();
        return all;
    }
}
