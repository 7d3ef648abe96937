package com.crestvale.host;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.nio.charset.StandardCharsets;

/** Calls the native side made into Java, in order: one line each, its fields tab-separated. */
public final class CallRecord {
    /** The calls of the game's Java side: class, method, signature and arguments. */
    public static final CallRecord JAVA = new CallRecord();
    /** The calls of the sound: method and arguments. */
    public static final CallRecord SOUND = new CallRecord();

    private PrintWriter out;
    private long count;

    private CallRecord() {}

    public void open(String file) throws IOException {
        out = new PrintWriter(new OutputStreamWriter(new FileOutputStream(file), StandardCharsets.UTF_8));
    }

    public void close() {
        if (out != null) out.close();
    }

    public long count() {
        return count;
    }

    public void add(String first, String... fields) {
        ++count;
        if (out == null) return;
        StringBuilder line = new StringBuilder(first);
        for (String f : fields) line.append('\t').append(f == null ? "<null>" : f);
        out.println(line);
        out.flush();
    }
}
