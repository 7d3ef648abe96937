package com.crestvale.host;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The driver's script: one command a line, "#" starts a comment; "repeat N" runs the lines up to its "end" N times. */
final class Script {
    static final class Error extends Exception {
        private static final long serialVersionUID = 1L;

        Error(int line, String message) {
            super("line " + line + ": " + message);
        }
    }

    static final class Line {
        int number;
        String command;
        double[] numbers = new double[0];
        String text;  // java method, shot file, memory label
        String arg;   // java argument
        List<Line> body = new ArrayList<>();
    }

    // The count of numbers each command takes; -1 for a word and an optional argument.
    private static final Map<String, Integer> NUMBERS = new HashMap<>();

    static {
        for (String c : new String[] {"back", "background", "foreground", "glreset", "end"}) NUMBERS.put(c, 0);
        for (String c : new String[] {"wait", "frames", "repeat", "step"}) NUMBERS.put(c, 1);
        for (String c : new String[] {"down", "move", "up", "tap", "surface"}) NUMBERS.put(c, 2);
        NUMBERS.put("drag", 5);
        for (String c : new String[] {"java", "shot", "memory"}) NUMBERS.put(c, -1);
    }

    private Script() {}

    static List<Line> parse(List<String> text) throws Error {
        List<Line> top = new ArrayList<>();
        List<List<Line>> open = new ArrayList<>();
        open.add(top);
        for (int i = 0; i < text.size(); ++i) {
            String s = text.get(i);
            int hash = s.indexOf('#');
            if (hash >= 0) s = s.substring(0, hash);
            s = s.trim();
            if (s.isEmpty()) continue;
            String[] words = s.split("\\s+");
            Line l = new Line();
            l.number = i + 1;
            l.command = words[0];
            Integer count = NUMBERS.get(l.command);
            if (count == null) throw new Error(l.number, "unknown command '" + l.command + "'");
            if (count < 0) {
                if (words.length < 2 || words.length > 3) throw new Error(l.number, l.command + " takes a word");
                l.text = words[1];
                l.arg = words.length == 3 ? words[2] : null;
            } else {
                if (words.length != count + 1) throw new Error(l.number, l.command + " takes " + count + " numbers");
                l.numbers = new double[count];
                try {
                    for (int k = 0; k < count; ++k) l.numbers[k] = Double.parseDouble(words[k + 1]);
                } catch (NumberFormatException e) {
                    throw new Error(l.number, "not a number");
                }
            }
            if (l.command.equals("end")) {
                if (open.size() == 1) throw new Error(l.number, "end without repeat");
                open.remove(open.size() - 1);
                continue;
            }
            open.get(open.size() - 1).add(l);
            if (l.command.equals("repeat")) open.add(l.body);
        }
        if (open.size() != 1) throw new Error(text.size(), "repeat without end");
        return top;
    }
}
