"""Reading the first page of a PDF the program wrote: rendered with pdftoppm
as a grey picture, then the board's grid found by its lines and the cells
that hold ink."""
import os
import re
import shutil
import subprocess

from xsession import Failure

DPI = 100
DARK = 160  # grey levels below this are ink; thin lines are drawn smoothed


def require_pdftoppm():
    if shutil.which("pdftoppm") is None:
        raise Failure("missing tool: pdftoppm (Debian package poppler-utils)")


class Page:
    """A grey picture of a page, one byte a pixel."""

    def __init__(self, pgm):
        tokens = []
        position = 0
        while len(tokens) < 4:
            match = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(pgm, position)
            tokens.append(match.group(2))
            position = match.end()
        if tokens[0] != b"P5" or tokens[3] != b"255":
            raise Failure("unexpected pdftoppm output")
        self.width, self.height = int(tokens[1]), int(tokens[2])
        self.data = pgm[position + 1:]

    def dark(self, x, y):
        return self.data[y * self.width + x] < DARK


def render_first_page(pdf, scratch):
    """The first page at DPI; Failure while the file is not a whole PDF."""
    root = os.path.join(scratch, "page")
    result = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", "1", "-l", "1", "-singlefile",
                             pdf, root], capture_output=True, timeout=60)
    if result.returncode != 0 or not os.path.exists(root + ".pgm"):
        raise Failure("pdftoppm could not render %s: %s" % (pdf, result.stderr.decode(errors="replace")))
    with open(root + ".pgm", "rb") as picture:
        return Page(picture.read())


INK = bytes.maketrans(bytes(range(256)), bytes(ord("1") if v < DARK else ord("0") for v in range(256)))


def longest_run(pixels):
    """(length, start) of the longest run of ink among grey pixels."""
    best = (0, 0)
    for match in re.finditer(rb"1+", pixels.translate(INK)):
        if match.end() - match.start() > best[0]:
            best = (match.end() - match.start(), match.start())
    return best


def long_lines(length, across, line_of):
    """Centres and extents of the lines across the page: runs of neighbouring
    rows (or columns) whose longest run of ink is a fifth of the page or more."""
    lines = []
    for i in range(length):
        run, start = line_of(i)
        if run < across // 5:
            continue
        if lines and lines[-1]["last"] == i - 1 and abs(lines[-1]["start"] - start) <= 3:
            lines[-1]["last"] = i
        else:
            lines.append({"first": i, "last": i, "start": start, "run": run})
    return [((line["first"] + line["last"]) / 2, line["start"], line["run"]) for line in lines]


def ten_even_lines(lines, what):
    """The ten lines of about one extent, evenly spaced, that make the grid's
    rows or columns; their centres. The thick lines reach a little further
    than the thin ones: their square caps stick out by half their width."""
    slack = 12  # pixels: a thick line's width and more at DPI
    for _, start, run in lines:
        same = [centre for centre, s, r in lines if abs(s - start) <= slack and abs(r - run) <= 2 * slack]
        if len(same) != 10:
            continue
        gaps = [b - a for a, b in zip(same, same[1:])]
        cell = (same[-1] - same[0]) / 9
        if cell > 5 and all(abs(gap - cell) <= 2 for gap in gaps) and abs(run - 9 * cell) <= 2 * slack:
            return same
    raise Failure("PDF: no grid of ten evenly spaced %s lines among (centre, start, length) %s" % (
        what, [(round(c), s, r) for c, s, r in lines]))


def grid(page):
    """The centres of the grid's ten horizontal and ten vertical lines."""
    width = page.width
    rows = long_lines(page.height, width, lambda y: longest_run(page.data[y * width:(y + 1) * width]))
    columns = long_lines(width, page.height, lambda x: longest_run(page.data[x::width]))
    return ten_even_lines(rows, "horizontal"), ten_even_lines(columns, "vertical")


def inked_cells(page, ys, xs):
    """Indexes of the cells with ink well inside them (a digit)."""
    inked = set()
    for i in range(81):
        top, bottom = ys[i // 9], ys[i // 9 + 1]
        left, right = xs[i % 9], xs[i % 9 + 1]
        margin_y, margin_x = (bottom - top) * 0.2, (right - left) * 0.2
        count = sum(1 for y in range(int(top + margin_y), int(bottom - margin_y))
                    for x in range(int(left + margin_x), int(right - margin_x)) if page.dark(x, y))
        if count >= 8:
            inked.add(i)
    return inked
