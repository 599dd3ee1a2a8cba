#!/usr/bin/python3
"""Checks, in a screenshot of the full edition's window showing the
explanation of a field, that the board snapshot lines up: both bars of every
board row stand in the same pixel columns, drawn alike, and both dashed lines
run alike.

The text area is found as the widest run of white pixels, which only its empty
lower part has. Its text lines are the bands of rows with ink between blank
rows; the snapshot is the eleven lines after the heading: nine board rows and
two dashed lines, which are the bands no more than a few pixels high. A bar is
the one stroke of a row that runs through the band's full height.

Usage: check-snapshot-columns.py screenshot.png [snapshot.png]
With a second file, the snapshot's part of the text area is saved there.
"""

import sys

from PIL import Image

INK = 235  # darker than this is ink, anti-aliasing included
WHITE = 255


def text_area(pixels, width, height):
    """Left, top, right, bottom of the text area's white inside."""
    best = (0, 0, 0)  # run length, row, first column
    for y in range(height):
        run = 0
        for x in range(width):
            run = run + 1 if pixels[x, y] == WHITE else 0
            if run > best[0]:
                best = (run, y, x - run + 1)
    length, row, left = best
    right = left + length - 1
    probe = right - 1
    top = row
    while top > 0 and pixels[probe, top - 1] == WHITE:
        top -= 1
    bottom = row
    while bottom < height - 1 and pixels[probe, bottom + 1] == WHITE:
        bottom += 1
    return left, top, right, bottom


def bands(pixels, left, top, right, bottom):
    """The text lines: first and last row of each run of rows with ink."""
    found = []
    start = None
    for y in range(top, bottom + 1):
        inked = any(pixels[x, y] < INK for x in range(left, right + 1))
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            found.append((start, y - 1))
            start = None
    return found


def full_height_columns(pixels, left, right, band):
    """Each column inked through the whole band, with its pixels."""
    first, last = band
    return [(x, tuple(pixels[x, y] for y in range(first, last + 1)))
            for x in range(left, right + 1)
            if all(pixels[x, y] < INK for y in range(first, last + 1))]


def stroke_groups(columns):
    """Columns side by side make one stroke."""
    groups = []
    for x, _ in columns:
        if groups and x == groups[-1][-1] + 1:
            groups[-1].append(x)
        else:
            groups.append([x])
    return groups


def ink_columns(pixels, left, right, band):
    first, last = band
    return tuple(tuple(pixels[x, y] for y in range(first, last + 1)) for x in range(left, right + 1))


def main():
    image = Image.open(sys.argv[1]).convert("L")
    pixels = image.load()
    left, top, right, bottom = text_area(pixels, *image.size)
    lines = bands(pixels, left, top, right, bottom)
    if len(lines) < 12:
        sys.exit(f"only {len(lines)} text lines in the text area at {left},{top}-{right},{bottom}")
    snapshot = lines[1:12]
    tallest = max(last - first + 1 for first, last in snapshot)
    dashed = [band for band in snapshot if band[1] - band[0] + 1 <= max(3, tallest // 4)]
    rows = [band for band in snapshot if band not in dashed]
    if len(rows) != 9 or len(dashed) != 2:
        sys.exit(f"expected 9 board rows and 2 dashed lines, found {len(rows)} and {len(dashed)}")

    failures = []
    bars = [full_height_columns(pixels, left, right, band) for band in rows]
    groups = stroke_groups(bars[0])
    if len(groups) != 2:
        failures.append(f"first board row: {len(groups)} full-height strokes, not 2 bars")
    for number, (band, columns) in enumerate(zip(rows, bars)):
        if columns != bars[0]:
            failures.append(f"board row {number} (y {band[0]}-{band[1]}): bars at "
                            f"{stroke_groups(columns)}, first row's at {groups}")
    if ink_columns(pixels, left, right, dashed[0]) != ink_columns(pixels, left, right, dashed[1]):
        failures.append("the two dashed lines differ")

    print(f"text area {left},{top}-{right},{bottom}; bars in pixel columns {groups} in all 9 board rows"
          if not failures else "\n".join(failures))
    if len(sys.argv) > 2:
        margin = max(2, tallest // 2)
        inked = [x for x in range(left, right + 1)
                 if any(pixels[x, y] < INK for first, last in lines[:12] for y in range(first, last + 1))]
        below = lines[12][0] if len(lines) > 12 else bottom + 1
        box = (left, lines[0][0] - margin, min(right + 1, inked[-1] + 1 + margin),
               min(below, snapshot[-1][1] + 1 + margin))
        Image.open(sys.argv[1]).crop(box).save(sys.argv[2])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
