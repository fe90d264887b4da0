package com.quastrel.bridge;

import com.tovaluk.test.Calls;

public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String name) {
        Calls.note("share " + name);
        saveShareCallback();
    }
}
