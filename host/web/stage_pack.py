#!/usr/bin/env python3
"""Copies the asset pack into the site's pack/ folder and lists it in pack.json: every file's
name (its path in the pack, such as voices/fr/x.mp3) and size, and the bytes in all, which the
page's progress bar counts against."""
import json
import shutil
import sys
from pathlib import Path


def main(pack: Path, site: Path) -> None:
    target = site / "pack"
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)
    files = []
    for source in sorted(p for p in pack.rglob("*") if p.is_file()):
        name = source.relative_to(pack).as_posix()
        (target / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target / name)
        files.append({"name": name, "size": source.stat().st_size})
    index = {"bytes": sum(f["size"] for f in files), "files": files}
    (site / "pack.json").write_text(json.dumps(index, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: stage_pack.py PACK_DIR SITE_DIR")
    main(Path(sys.argv[1]), Path(sys.argv[2]))
