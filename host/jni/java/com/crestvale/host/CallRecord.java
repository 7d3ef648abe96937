package com.crestvale.host;

import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.io.FileOutputStream;
import java.nio.charset.StandardCharsets;

/** The calls the native side made into Java, in order: one line each, class, method, signature and arguments, tab-separated. */
public final class CallRecord {
    private static PrintWriter out;
    private static long count;

    private CallRecord() {}

    public static void open(String file) throws IOException {
        out = new PrintWriter(new OutputStreamWriter(new FileOutputStream(file), StandardCharsets.UTF_8));
    }

    public static void close() {
        if (out != null) out.close();
    }

    public static long count() {
        return count;
    }

    public static void add(String cls, String method, String signature, String... args) {
        ++count;
        if (out == null) return;
        StringBuilder line = new StringBuilder(cls).append('\t').append(method).append('\t').append(signature);
        for (String a : args) line.append('\t').append(a == null ? "<null>" : a);
        out.println(line);
        out.flush();
    }
}
