package com.tovaluk.test;

import static com.tovaluk.engine.Renderer.*;

import com.quastrel.bridge.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/** Plays the game as a phone would. Its arguments: full, throwing or bare; the assets; a writable folder. */
public class TestHost {
    private static final int WIDTH = 1024, HEIGHT = 768;
    private static boolean hasMethods;
    private static long now;

    private static native void newContext();
    /** The bottom row first. */
    private static native int[] readPixels();

    public static void main(String[] arguments) throws Exception {
        hasMethods = !arguments[0].equals("bare");
        Calls.throwing = arguments[0].equals("throwing");
        Path writable = Path.of(arguments[2]);
        System.loadLibrary("test_surface");
        System.loadLibrary("zandorvy");

        nativeRender(0);  // Too early: it must do nothing.
        elsewhere(AndroidJNI::isAdColonyAdAvailable);
        newContext();
        nativeSetFolders(arguments[1], arguments[2]);
        nativeInit(WIDTH, HEIGHT);
        expectCalls("language, call_multilang " + (Calls.throwing ? 13 : 19) + ", hideMore, "
            + "box AdColony ad Available/AdColony ad Available");
        expect(Files.readString(writable.resolve("store.json")).contains("true"), "the early notice is stored");
        elsewhere(AndroidJNI::AdColonyVideoShown);
        expectCalls("box AdColony Video Compelte/AdColony Video Compelte");
        expect(Files.readString(writable.resolve("store.json")).contains("false"), "the second notice is stored");

        play(11);
        nativeBackKey();
        tap(513, 238);
        play(5);
        expectCalls("mainScreenTrue, showMore, getInstance, hideMore, mainScreenFalse, showInterstitialAd, showMore");

        // Up the map to level 3, and a stroke of its brush.
        drag(512, 700, 512, 200);
        tap(775, 380);
        play(3);
        drag(799, 173, 600, 500);
        play(1);
        tap(80, 700);
        play(1.2);
        tap(396, 700);
        play(0.5);
        expectCalls("hideMore, share Image_Save.png");
        expect(Files.exists(writable.resolve("Image_Save.png")), "the level shares its picture");

        expect(!isBlack(10), "the game fills the surface");
        elsewhere(() -> AndroidJNI.ScaleMyView(null));
        elsewhere(() -> AndroidJNI.ScaleMyView("79"));
        play(0.7);
        expect(isBlack(148) && !isBlack(160), "the squeeze leaves a fifth free");

        nativeTouchDown(0, 500, 300);
        nativeTouchCancel(0);
        nativePause();
        int[] paused = picture();
        newContext();
        nativeInit(WIDTH, HEIGHT);
        play(0.5);
        expect(Arrays.equals(paused, picture()), "a new context shows the same picture");
        nativeResume();
        play(0.5);
        expect(!Arrays.equals(paused, picture()), "the game goes on");

        // Wherever the host's clock jumps, even to either end of its range, the game goes on.
        for (long time : new long[] {Long.MAX_VALUE, Long.MIN_VALUE, Long.MAX_VALUE, 0}) {
            now = time;
            int[] jumped = picture();
            play(0.5);
            expect(!Arrays.equals(jumped, picture()), "the game goes on after a jump to " + time);
        }

        nativeBackKey();
        play(1.2);
        nativeBackKey();
        expectCalls("mainScreenFalse");

        System.out.println("played through");
    }

    /** At twelve frames a second, to keep the test short. */
    private static void play(double seconds) {
        for (double left = seconds; left > 0; left -= 1.0 / 12) nativeRender(now += 1_000_000_000 / 12);
    }

    private static void tap(float x, float y) {
        nativeTouchDown(0, x, HEIGHT - y);
        nativeTouchUp(0);
    }

    private static void drag(float x0, float y0, float x1, float y1) {
        nativeTouchDown(0, x0, HEIGHT - y0);
        nativeTouchMove(0, x1, HEIGHT - y1);
        play(0.1);
        nativeTouchUp(0);
    }

    private static int[] picture() {
        nativeRender(now);
        return readPixels();
    }

    private static boolean isBlack(int y) {
        return (picture()[y * WIDTH + WIDTH / 2] & 0xffffff) == 0;
    }

    private static void elsewhere(Runnable notice) throws InterruptedException {
        Thread thread = new Thread(notice);
        thread.start();
        thread.join();
    }

    private static void expectCalls(String wanted) {
        String calls = Calls.take();
        expect(calls.equals(hasMethods ? wanted : ""), "calls [" + wanted + "], not [" + calls + "]");
    }

    private static void expect(boolean isSo, String what) {
        if (!isSo) throw new AssertionError("expected: " + what);
    }
}
