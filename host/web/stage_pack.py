#!/usr/bin/env python3
"""Bundles the asset pack for the page: every file of the pack end to end in pack.bin, so that
the page fetches it in one request, and the list of them, with each file's place in the bundle,
in pack.json. The voices of a language other than English (the pack's voices/CODE/ folders) go
into bundles of their own, voices-CODE.bin, fetched only for a child who hears that language."""
import json
import shutil
import sys
from pathlib import Path

VOICES = "voices"


def bundle_of(relative: Path) -> str:
    parts = relative.parts
    return f"voices-{parts[1]}.bin" if len(parts) > 2 and parts[0] == VOICES else "pack.bin"


def main(pack: Path, site: Path) -> None:
    files = sorted(p for p in pack.rglob("*") if p.is_file())
    bundles: dict[str, dict] = {}
    for source in files:
        relative = source.relative_to(pack)
        name = bundle_of(relative)
        bundle = bundles.setdefault(name, {"file": name, "bytes": 0, "files": []})
        size = source.stat().st_size
        bundle["files"].append({"name": relative.as_posix(), "offset": bundle["bytes"], "size": size})
        bundle["bytes"] += size
    shutil.rmtree(site / "pack", ignore_errors=True)  # the loose files of earlier builds
    for old in list(site.glob("pack.bin")) + list(site.glob("voices-*.bin")):
        old.unlink()
    for name, bundle in bundles.items():
        with open(site / name, "wb") as out:
            for entry in bundle["files"]:
                out.write((pack / entry["name"]).read_bytes())
    index = {"bundles": sorted(bundles.values(), key=lambda b: (b["file"] != "pack.bin", b["file"]))}
    (site / "pack.json").write_text(json.dumps(index, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: stage_pack.py PACK_DIR SITE_DIR")
    main(Path(sys.argv[1]), Path(sys.argv[2]))
