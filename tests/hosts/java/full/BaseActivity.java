package com.tovaluk.engine;

import com.tovaluk.test.Calls;

public class BaseActivity {
    public static void showInterstitialAd() { Calls.note("showInterstitialAd"); }
    public static void showMessageBox(String title, String text) { Calls.note("box " + title + "/" + text); }

    public static String getCurrentLanguage() {
        Calls.note("language");
        return "fr";
    }
}
