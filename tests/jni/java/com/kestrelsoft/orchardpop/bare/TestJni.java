// A Java class with none of the game's methods: every call of the bridge falls back to its default.
package com.kestrelsoft.orchardpop.bare;

public class TestJni {
    public static String getVer(long wrongSignature) { return "9.9.9"; }
}
