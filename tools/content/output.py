"""What every content generator shares: its two folders, and writing its share of the built content."""

import sys
from pathlib import Path

from sources import SourceError


def run(generate):
    """Writes the (resource path, text or bytes) pairs that `generate(source_dir)` yields.

    Files that an earlier run of the same generator wrote and this one does not are removed, so that a renamed
    source leaves nothing stale behind.
    """
    source_dir, output_dir = map(Path, sys.argv[1:3])
    manifest = output_dir.parent / "stamps" / f"{Path(sys.argv[0]).stem}.outputs"
    written = set()
    try:
        files = list(generate(source_dir))
    except SourceError as error:
        sys.exit(str(error))
    for path, data in files:
        if str(path) in written:
            sys.exit(f"{path}: made from two sources")
        written.add(str(path))
        _write_if_changed(output_dir / path, data.encode() if isinstance(data, str) else data)
    if manifest.exists():
        for stale in set(manifest.read_text().splitlines()) - written:
            (output_dir / stale).unlink(missing_ok=True)
    _write_if_changed(manifest, "\n".join(sorted(written)).encode())


def _write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
