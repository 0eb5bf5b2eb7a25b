"""Reading the board window from a screenshot: where the cells are, their
background colour, and which digit each one shows.

Digits are recognised by comparing a cell's ink with the ink of given cells
whose digits the test typed itself, so no font knowledge is built in.
"""
from xsession import Failure

GIVEN = (166, 202, 240)
WHITE = (255, 255, 255)
SILVER = (192, 192, 192)
CELL_WIDTH, CELL_HEIGHT = 25, 41
INSET = 4  # skips the cell's frame and focus ring


def cell_position(row, column):
    """Top-left of a cell in the board's client coordinates."""
    return 40 + 32 * column + 8 * (column // 3), 45 + 48 * row + 8 * (row // 3)


def is_dark(rgb):
    return rgb[0] + rgb[1] + rgb[2] < 3 * 110


def near(rgb, expected, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, expected))


class BoardView:
    def __init__(self, window_geometry):
        self.window = window_geometry
        self.origin = None
        self.templates = {}

    def locate(self, image):
        """Finds the client origin from the top-left box background: its black
        border sits at client (32, 37) with silver inside."""
        x0, y0, width, height = self.window

        def border_then_silver(points):
            for (x, y), (nx, ny) in zip(points, points[1:]):
                if is_dark(image.pixel(x, y)) and near(image.pixel(nx, ny), SILVER):
                    return x, y
            return None

        column = [(x0 + 36, y) for y in range(y0, y0 + min(height, 200))]
        hit = border_then_silver(column)
        if hit is None:
            raise Failure("box background not found below the menu bar")
        top = hit[1] - 37
        row = [(x, top + 41) for x in range(x0, x0 + 60)]
        hit = border_then_silver(row)
        if hit is None:
            raise Failure("box background not found at the left")
        self.origin = (hit[0] - 32, top)
        return self.origin

    def cell_centre(self, row, column):
        left, top = cell_position(row, column)
        return self.origin[0] + left + CELL_WIDTH // 2, self.origin[1] + top + CELL_HEIGHT // 2

    def client_point(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def cells_under(self, rect):
        """Indexes of the cells that a window at rect (x, y, width, height) hides."""
        x, y, width, height = rect
        hidden = set()
        for i in range(81):
            left, top = cell_position(i // 9, i % 9)
            left, top = self.origin[0] + left, self.origin[1] + top
            if (left < x + width and x < left + CELL_WIDTH and
                    top < y + height and y < top + CELL_HEIGHT):
                hidden.add(i)
        return hidden

    def _inner(self, row, column):
        left, top = cell_position(row, column)
        x, y = self.origin[0] + left, self.origin[1] + top
        return [(x + dx, y + dy)
                for dy in range(INSET, CELL_HEIGHT - INSET)
                for dx in range(INSET, CELL_WIDTH - INSET)]

    def background(self, image, row, column):
        """The most common colour inside the cell: its background."""
        counts = {}
        for x, y in self._inner(row, column):
            rgb = image.pixel(x, y)
            counts[rgb] = counts.get(rgb, 0) + 1
        return max(counts, key=counts.get)

    def ink(self, image, row, column):
        left, top = cell_position(row, column)
        x0, y0 = self.origin[0] + left, self.origin[1] + top
        return frozenset((x - x0, y - y0) for x, y in self._inner(row, column)
                         if is_dark(image.pixel(x, y)))

    def red_ink(self, image, row, column):
        """True when the cell's digit is drawn in red (a wrong-digit mark)."""
        red = sum(1 for x, y in self._inner(row, column)
                  if (lambda p: p[0] > 180 and p[1] < 90 and p[2] < 90)(image.pixel(x, y)))
        return red > 20

    def is_blank(self, image, row, column):
        """No digit: at most a caret, one or two columns of ink."""
        return len({x for x, _ in self.ink(image, row, column)}) <= 2

    def learn(self, image, puzzle):
        """Takes each digit's ink from the first given cell that shows it."""
        for index, char in enumerate(puzzle):
            if char != " " and char not in self.templates:
                self.templates[char] = self.ink(image, index // 9, index % 9)

    def read_cell(self, image, row, column):
        """' ' for a blank cell (a caret alone is no digit), the digit whose
        template matches best, or '?' when nothing matches clearly."""
        if self.is_blank(image, row, column):
            return " "
        ink = self.ink(image, row, column)
        scores = sorted(((len(ink & shape) / len(ink | shape), digit)
                         for digit, shape in self.templates.items()), reverse=True)
        best, digit = scores[0]
        runner_up = scores[1][0] if len(scores) > 1 else 0.0
        if best < 0.6 or best - runner_up < 0.08:
            return "?"
        return digit

    def read_board(self, image):
        return "".join(self.read_cell(image, i // 9, i % 9) for i in range(81))

    def check_board(self, image, expected, what, unreadable=(), hidden=()):
        """Compares the shown digits with expected (81 chars, ' ' for blank);
        the cells in unreadable (the focused cell, whose text may be selected)
        may read '?', the cells in hidden (under a prompt) are left out."""
        shown = self.read_board(image)
        wrong = [i for i in range(81)
                 if i not in hidden and shown[i] != expected[i]
                 and not (shown[i] == "?" and i in unreadable)]
        if wrong:
            raise Failure("%s: cells %s show %r, expected %r" % (
                what, ", ".join("(%d,%d)" % (i // 9, i % 9) for i in wrong),
                "".join(shown[i] for i in wrong), "".join(expected[i] for i in wrong)))

    def check_colours(self, image, expected_of, what, skip=()):
        """expected_of(index) gives the background colour each cell must have;
        the cells in skip (the focused cell with its text selected) are left out."""
        wrong = []
        for i in range(81):
            if i in skip:
                continue
            colour = self.background(image, i // 9, i % 9)
            if not near(colour, expected_of(i)):
                wrong.append("(%d,%d)=%s" % (i // 9, i % 9, colour))
        if wrong:
            raise Failure("%s: wrong cell colours %s" % (what, ", ".join(wrong[:10])))
