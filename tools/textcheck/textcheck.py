#!/usr/bin/env python3
"""Check the viewer text files (help .hlp, page files .za/.op/.ofk).

The files are code page 866 text. A line beginning with "<" opens a topic
(help files: the 8 characters after "<" are its name) or a page; "<end>"
closes the index. Checks: encoding, control characters, line width, lines
per topic or page, topic names and, with --keys, that every key selects the
topic of that name (the viewer takes the first topic whose name begins with
the key).

  textcheck.py [--width 58] [--height 16] [--max-entries N]
               [--keys FILE] FILE...

A key file holds one key per line in double quotes (UTF-8), for example
" F4     "; text after the closing quote and lines starting with # are
ignored. Exit code 0 when no error was found.
"""
import argparse
import sys

READ_LIMIT = 79  # bytes a viewer line holds before it is split


def is_help(path, forced):
    if forced:
        return forced == "help"
    return path.lower().endswith(".hlp")


def topic_name(mark_line):
    """The 8 characters after '<' (shorter: with the line end, like the reader)."""
    return mark_line[1:9]


def parse(data):
    """Split into (mark line, [text lines]) entries as the viewers index them."""
    entries = []
    current = None
    ended = False
    for raw in data.split(b"\n"):
        line = raw.decode("cp866")
        if line.startswith("<end>"):
            ended = True
            break
        if line.startswith("<"):
            current = (line + "\n", [])
            entries.append(current)
        elif current is not None:
            current[1].append(line)
    if not ended and entries and entries[-1][1] and entries[-1][1][-1] == "":
        entries[-1][1].pop()  # the split after the last line end
    return entries, ended


def read_keys(path):
    keys = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            s = line.strip()
            if not s or s.startswith("#"):
                continue
            if not s.startswith('"') or s.find('"', 1) < 0:
                sys.exit(f"{path}:{n}: a key must stand in double quotes")
            keys.append(s[1:s.index('"', 1)])
    return keys


def first_match(names, key):
    """Index of the first topic whose name begins with key (strncmp over the
    key's length against the kept name and its terminating zero)."""
    for i, name in enumerate(names):
        if len(key) <= len(name) and name.startswith(key):
            return i
    return None


def check_file(path, args, keys):
    errors = []
    warnings = []
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        errors.append("empty file")
        return errors, warnings
    if any(b >= 0x80 for b in data):
        try:
            data.decode("utf-8")
            errors.append("the file decodes as UTF-8: convert it to code page 866")
        except UnicodeDecodeError:
            pass
    for n, raw in enumerate(data.split(b"\n"), 1):
        bad = [b for b in raw if b < 0x20]
        if bad:
            errors.append(f"line {n}: control character 0x{bad[0]:02x}")
        if len(raw) > READ_LIMIT:
            errors.append(f"line {n}: {len(raw)} bytes, the reader splits lines over {READ_LIMIT}")
        if not raw.startswith(b"<") and len(raw) > args.width:
            errors.append(f"line {n}: {len(raw)} characters, more than {args.width}")
    if not data.endswith(b"\n"):
        warnings.append("no line end after the last line")

    entries, ended = parse(data)
    if not ended:
        warnings.append('no "<end>" line')
    if not entries:
        errors.append("no topic or page")
    if args.max_entries and len(entries) > args.max_entries:
        errors.append(f"{len(entries)} entries, the index holds {args.max_entries}")
    for mark, text in entries:
        label = mark.rstrip("\n")
        if len(text) > args.height:
            errors.append(f"{label!r}: {len(text)} lines, more than {args.height}")
        if not any(t.strip() for t in text):
            warnings.append(f"{label!r}: no text")

    if is_help(path, args.kind):
        names = [topic_name(m) for m, _ in entries]
        seen = {}
        for i, name in enumerate(names):
            if name in seen:
                errors.append(f"topic {name!r} twice")
            seen.setdefault(name, i)
        for i, name in enumerate(names):
            key = name.rstrip("\n")
            j = first_match(names, key)
            if j != i:
                errors.append(f"topic {name!r} is hidden by the earlier {names[j]!r}")
        for key in keys:
            j = first_match(names, key)
            if j is None:
                errors.append(f"key {key!r} selects no topic")
            elif names[j].rstrip("\n") != key:
                errors.append(f"key {key!r} selects the topic {names[j]!r}")
        unused = [n for n in names if keys and n.rstrip("\n") not in keys]
        for n in unused:
            warnings.append(f"topic {n!r} has no key in the key list")
    return errors, warnings


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("files", nargs="+")
    p.add_argument("--width", type=int, default=58)
    p.add_argument("--height", type=int, default=16)
    p.add_argument("--max-entries", type=int, default=0)
    p.add_argument("--kind", choices=["help", "pages"])
    p.add_argument("--keys")
    args = p.parse_args()
    keys = read_keys(args.keys) if args.keys else []
    failed = False
    for path in args.files:
        errors, warnings = check_file(path, args, keys if is_help(path, args.kind) else [])
        for w in warnings:
            print(f"{path}: warning: {w}")
        for e in errors:
            print(f"{path}: error: {e}")
        failed |= bool(errors)
        if not errors:
            print(f"{path}: ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
