package com.quastrel.bridge;

/** The one class of a host that has none of the methods that the game calls. */
public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
