"""Where things are in the puzzle list window, worked out from its geometry
and a screenshot."""
from xsession import Failure

WHITE = (255, 255, 255)
LINE_HEIGHT = 12


def list_top(image, geometry):
    """The first white row of the list, below the window's own menu bar; to be
    taken while no line is selected (a selected line is not white)."""
    x, y, width, height = geometry
    column = x + width - 40  # right of every line's text
    for row in range(y, y + height // 2):
        if image.pixel(column, row) == WHITE:
            return row
    raise Failure("list window: no list found")


def line_centre(geometry, top, line):
    return geometry[0] + 30, top + LINE_HEIGHT * line + LINE_HEIGHT // 2


def button_centre(geometry, left):
    """A button on the bottom panel (53 pixels high, buttons 16 pixels down,
    35 x 25) above the 19-pixel status bar; left is its panel position."""
    x, y, width, height = geometry
    return x + left + 17, y + height - 19 - 53 + 16 + 12
