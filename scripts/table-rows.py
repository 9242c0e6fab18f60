#!/usr/bin/env python3
"""Copies a table of a design document into tab-separated rows, so that a
test can hold the program's typed-in table against a second copy of it.

    scripts/table-rows.py table FILE HEADING [N]   the Nth pipe table (from 1)
                                                   after the heading line that
                                                   starts with HEADING, or
                                                   whose title does after its
                                                   label ("# Label: Title")
    scripts/table-rows.py list FILE HEADING        every code line below that
                                                   heading, up to the next
                                                   heading of its level
    scripts/table-rows.py numbered FILE HEADING [N]
                                                   the Nth numbered list (from 1)
                                                   after that heading line
    scripts/table-rows.py columns FILE HEADING N COLUMNS
                                                   the Nth pipe table as table
                                                   gives it, with only the
                                                   columns listed (from 1,
                                                   joined by commas: 1,4,5)

HEADING is the start of the heading line as it stands ("# Totals"), or, where
no line starts so, the start of a heading's title without its "#" marks and
without a numbered label before a colon: "# Chapter 4.2: Totals of the year"
is found by "Totals of the year" as well.

A pipe table gives one row a line, its cells as they stand (the header and
its rule left out). A code line is "- CODE "name"" with two blanks of indent
a level; it gives the level (from 0), the code and the name, or the name
"(no name)" as it stands where the line has no quoted name. A numbered list
is a run of unindented lines "1. item"; it gives the number and the item.

The rows go to standard output, one a line, cells joined by tabs; nothing in
a cell is changed but the blanks around it.
"""

import re
import sys


HEADING_LINE = re.compile(r"#+ (?:[^:]*: )?(.*)")


def titled(line, heading):
    """Whether a line is a heading whose title, after a label ending in ": "
    ("# Label: Title"), starts with HEADING."""
    m = HEADING_LINE.fullmatch(line)
    return bool(m) and m.group(1).startswith(heading)


def section(lines, heading):
    """The lines below the heading, up to the next heading of its level or above.
    A line that starts with HEADING is the heading; failing that, the first
    heading whose title starts with it."""
    at = next((i for i, line in enumerate(lines) if line.startswith(heading)), None)
    if at is None:
        at = next((i for i, line in enumerate(lines) if titled(line, heading)), None)
    if at is None:
        sys.exit(f"table-rows: no heading starts with {heading!r}")
    level = len(lines[at]) - len(lines[at].lstrip("#"))
    end = len(lines)
    for j in range(at + 1, len(lines)):
        m = re.match(r"(#+) ", lines[j])
        if m and len(m.group(1)) <= level:
            end = j
            break
    return lines[at + 1 : end]


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def table(lines, n):
    tables, current = [], None
    for line in lines:
        if line.lstrip().startswith("|"):
            if current is None:
                current = []
                tables.append(current)
            current.append(line)
        else:
            current = None
    if n > len(tables):
        sys.exit(f"table-rows: only {len(tables)} tables below the heading")
    rows = tables[n - 1]
    # The header and the rule under it.
    if len(rows) >= 2 and re.fullmatch(r"\|?[\s:|-]+\|?", rows[1].strip()):
        rows = rows[2:]
    return [cells(r) for r in rows]


CODE_LINE = re.compile(r'^( *)- ([A-Z0-9]+) (?:"(.*)"|(\(no name\)))\s*$')


def code_list(lines):
    out = []
    for line in lines:
        m = CODE_LINE.match(line)
        if m:
            name = m.group(3) if m.group(3) is not None else m.group(4)
            out.append([str(len(m.group(1)) // 2), m.group(2), name])
    return out


NUMBERED_LINE = re.compile(r"^([0-9]+)\. (.*?)\s*$")


def numbered_list(lines, n):
    lists, current = [], None
    for line in lines:
        m = NUMBERED_LINE.match(line)
        if m:
            if current is None:
                current = []
                lists.append(current)
            current.append([m.group(1), m.group(2)])
        else:
            current = None
    if n > len(lists):
        sys.exit(f"table-rows: only {len(lists)} numbered lists below the heading")
    return lists[n - 1]


def main(argv):
    modes = ("table", "list", "numbered", "columns")
    if len(argv) < 4 or argv[1] not in modes or (argv[1] == "columns" and len(argv) < 6):
        sys.exit(__doc__)
    with open(argv[2], encoding="utf-8") as f:
        lines = f.read().splitlines()
    below = section(lines, argv[3])
    n = int(argv[4]) if len(argv) > 4 else 1
    if argv[1] in ("table", "columns"):
        rows = table(below, n)
    elif argv[1] == "numbered":
        rows = numbered_list(below, n)
    else:
        rows = code_list(below)
    if argv[1] == "columns":
        rows = [[row[int(c) - 1] for c in argv[5].split(",")] for row in rows]
    for row in rows:
        print("\t".join(row))


if __name__ == "__main__":
    main(sys.argv)
