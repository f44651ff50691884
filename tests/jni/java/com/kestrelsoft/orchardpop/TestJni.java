// The game's Java class as the bridge tests need it: every method records its call and answers
// from a table the test fills; the natives are bound by the test.
package com.kestrelsoft.orchardpop;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public class TestJni {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static boolean recording = true;

    public static native void paySuccess();
    public static native void addCoin(int code);
    public static native void shareResult(int code);
    public static native void loginResult(int code);
    public static native void addCoinFromWall(int n);
    public static native void inputResult(String text);
    public static native void showUpdate(int code);

    // Test control.
    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        recording = true;
    }

    // A benchmark calls millions of times: it keeps no record.
    public static synchronized void setRecording(boolean on) {
        recording = on;
    }

    public static synchronized void setAnswer(String method, String answer) {
        answers.put(method, answer);
    }

    // Every call since the last take, one a line.
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    // Calls a native from a thread of its own, as a payment or login service would.
    public static void fireFromThread(String callback, int code, String text) throws Exception {
        Thread t = new Thread(() -> {
            switch (callback) {
                case "paySuccess": paySuccess(); break;
                case "addCoin": addCoin(code); break;
                case "shareResult": shareResult(code); break;
                case "loginResult": loginResult(code); break;
                case "addCoinFromWall": addCoinFromWall(code); break;
                case "inputResult": inputResult(text); break;
                case "showUpdate": showUpdate(code); break;
                default: throw new IllegalArgumentException(callback);
            }
        });
        t.start();
        t.join();
    }

    // "<null>" answers null, "<throw>" throws, "<echo>" gives back the text argument, "<long>" is
    // longer than any real answer; an absent answer is "".
    private static synchronized String answer(String method, String args, String text) {
        if (recording) calls.add(method + "(" + args + ")");
        String a = answers.getOrDefault(method, "");
        switch (a) {
            case "<null>": return null;
            case "<throw>": throw new IllegalStateException(method);
            case "<echo>": return text;
            case "<long>": return "x".repeat(5000);
            default: return a;
        }
    }

    private static String answer(String method, int a) {
        return answer(method, Integer.toString(a), "");
    }

    public static String getDeviceId(int a) { return answer("getDeviceId", a); }
    public static String getAppState(int a) { return answer("getAppState", a); }
    public static String getVer(int a) { return answer("getVer", a); }
    public static String getCodeVer(int a) { return answer("getCodeVer", a); }
    public static String getModel(int a) { return answer("getModel", a); }
    public static String getAccountID(int a) { return answer("getAccountID", a); }
    public static String getHeadImageUrl(int a) { return answer("getHeadImageUrl", a); }
    public static String getNickName(int a) { return answer("getNickName", a); }
    public static String getAppMetaData(int a) { return answer("getAppMetaData", a); }
    public static String getOurTradNo(int a) { return answer("getOurTradNo", a); }
    public static String getShowNewLevel(int a) { return answer("getShowNewLevel", a); }
    public static String getBuyLimitT(int a) { return answer("getBuyLimitT", a); }
    public static String buyCoin(int a) { return answer("buyCoin", a); }
    public static String AccountLogin(int a) { return answer("AccountLogin", a); }
    public static String openInput(int a) { return answer("openInput", a); }
    public static String checkClipboard(int a) { return answer("checkClipboard", a); }
    public static String func3(int a) { return answer("func3", a); }
    public static String showUmengUpdate(int a) { return answer("showUmengUpdate", a); }
    public static String checkUpdate(int a) { return answer("checkUpdate", a); }
    public static String installUpdate(int a) { return answer("installUpdate", a); }
    public static String haveGetCoin(int a) { return answer("haveGetCoin", a); }
    public static String showAd(int a) { return answer("showAd", a); }
    public static String showInter(int a) { return answer("showInter", a); }
    public static String hideAd(int a) { return answer("hideAd", a); }
    public static String joinQQGroup(int a) { return answer("joinQQGroup", a); }
    public static String ShowLog(int a) { return answer("ShowLog", a); }

    public static String toClipboard(String text) { return answer("toClipboard", text, text); }
    public static String loadHeadImg(String url) { return answer("loadHeadImg", url, url); }

    public static String shareGame(int kind, String link) {
        return answer("shareGame", kind + "," + link, link);
    }

    public static String loadWebView(int a, String url) {
        return answer("loadWebView", a + "," + url, url);
    }
}
