#!/usr/bin/env python3
"""The sound events of a simulator trace as the Java side's EngineSound records them.

One line per call, fields tab-separated: the method, then the file (the "played" version where
the event names one), the loop flag and the volume to three decimals. A stopped effect is named
by the file its id played, so that the two sides' ids need not agree.

usage: sound_calls.py TRACE
"""
import json
import sys


def volume(v):
    return "%.3f" % v


def flag(v):
    return "true" if v else "false"


def calls(lines):
    played = {}
    for line in lines:
        e = json.loads(line)
        ev = e.get("ev")
        if ev == "music":
            if e["op"] == "play":
                yield ("playBackgroundMusic", e.get("played", e["file"]), flag(e["loop"]))
            else:
                yield ("stopBackgroundMusic",)
        elif ev == "music_volume":
            yield ("setBackgroundMusicVolume", volume(e["value"]))
        elif ev == "effects_volume":
            yield ("setEffectsVolume", volume(e["value"]))
        elif ev == "effect":
            op = e["op"]
            if op == "play":
                file = e.get("played", e["file"])
                played[e["id"]] = file
                yield ("playEffect", file, flag(e["loop"]))
            elif op == "stop":
                yield ("stopEffect", played.get(e["id"], "<unknown>"))
            elif op == "stop_all":
                yield ("stopAllEffects",)
            elif op == "preload":
                yield ("preloadEffect", e.get("played", e["file"]))
            else:
                raise SystemExit("unknown effect op " + op)


with open(sys.argv[1], encoding="utf-8") as trace:
    for call in calls(trace):
        print("\t".join(call))
