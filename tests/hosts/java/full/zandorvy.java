package com.tovaluk.zandorvy;

import com.tovaluk.test.Calls;

public class zandorvy {
    public static zandorvy showMore() { return answer("showMore"); }
    public static zandorvy hideMore() { return answer("hideMore"); }
    public static zandorvy mainScreenTrue() { return answer("mainScreenTrue"); }
    public static zandorvy mainScreenFalse() { return answer("mainScreenFalse"); }
    public static zandorvy getInstance() { return answer("getInstance"); }
    public static void call_multilang(String index) { Calls.note("call_multilang " + index); }

    private static zandorvy answer(String call) {
        Calls.note(call);
        return new zandorvy();
    }
}
