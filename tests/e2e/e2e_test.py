#!/usr/bin/env python3
"""End-to-end run of the sudoku program under a private X server.

Usage: e2e_test.py PROGRAM

Drives the real program only through X (keys, menu accelerators, clicks and
right-clicks), the way a user would, and checks what it shows on screen and
what it writes to sudoku.db. On failure the last screenshot is kept in the
current directory as e2e-failure.png.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no caches in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import list_view  # noqa: E402
import pdf_view  # noqa: E402
from board_view import GIVEN, WHITE, BoardView, near  # noqa: E402
from xsession import Failure, XSession, poll, retry  # noqa: E402

BOARD = "^Morvasta solver$"        # the board window, the comment dialog, prompts
RESOLVER = "^Morvasta resolver$"   # the hint and the no-more-solutions notice
LIST = "^Morvasta solver - 問題一覧$"

# A puzzle with exactly one solution; every digit 1..9 is among its givens.
PUZZLE = ("53  7    "
          "6  195   "
          " 98    6 "
          "8   6   3"
          "4  8 3  1"
          "7   2   6"
          " 6    28 "
          "   419  5"
          "    8  79")
SOLUTION = ("534678912"
            "672195348"
            "198342567"
            "859761423"
            "426853791"
            "713924856"
            "961537284"
            "287419635"
            "345286179")
# "テスト" in code page 932, as the library must hold it.
TEST_COMMENT = bytes([0x83, 0x65, 0x83, 0x58, 0x83, 0x67])
NEW_COMMENT = "問題Ａ"
# PUZZLE with a wrong digit typed in row 1, column 3 (the solution has a 4):
# no filling, and emptying that cell is the first fix in reading order.
WRONG_CELL = 2
WRONG_PUZZLE = PUZZLE[:WRONG_CELL] + "1" + PUZZLE[WRONG_CELL + 1:]
# Inside the solution-count panel at the status bar's right end (client coordinates).
COUNT_PANEL = (452, 556, 140, 24)
# ヒント reached with Down from the pop-up menu's top, past 1..9 and 空白
# (a disabled item is passed over).
HINT_ITEM = 11
# One filling, rated 4.2: the easier steps with an XY-Wing among them;
# solved below with 次の一手 and 適用 alone. Its first cell is empty: typing
# the board leaves the focus there, and a focused cell is not read.
LOCKED_PUZZLE = ("  4 1  9 "
                 " 37 6  4 "
                 "  2  8  7"
                 "      2 1"
                 "  6      "
                 "7        "
                 " 69 3 4  "
                 "     9 7 "
                 "    4  5 ")
LOCKED_SOLUTION = ("854713692"
                   "137962845"
                   "692458317"
                   "985374261"
                   "416285739"
                   "723691584"
                   "569137428"
                   "348529176"
                   "271846953")
# The hint panel's 適用 button, the left one of its bottom row, and the
# status panel at the status bar's left (client coordinates).
# One filling, rated 7.2: its steps need chains. Solved below with 次の一手
# and 適用 alone, and its whole path made in the 解き方 window.
CHAIN_PUZZLE = ("     8   "
                " 87 53  4"
                " 6 7  2  "
                "    7    "
                "9  1 2   "
                " 4   958 "
                "  13     "
                "  452  6 "
                "  5   7  ")
CHAIN_SOLUTION = ("419268375"
                  "287953614"
                  "563741298"
                  "138475926"
                  "956182437"
                  "742639581"
                  "671394852"
                  "894527163"
                  "325816749")
PATH_WINDOW = "^解き方$"
APPLY_BUTTON = (404, 284)
STATUS_PANEL = (4, 558, 300, 20)
# The status bar's text, left of the count panel (client coordinates).
STATUS_TEXT = (4, 556, 440, 24)
SECOND = "123" + " " * 78
THIRD = "9" + " " * 80


def index(row, column):
    return row * 9 + column


def record(puzzle, comment):
    """The 141 bytes the library keeps for a puzzle and its comment."""
    if isinstance(comment, str):
        comment = comment.encode("cp932")
    return puzzle.encode("ascii") + comment[:58].ljust(58, b" ") + b"\r\n"


def with_digit(board, i, digit):
    return board[:i] + digit + board[i + 1:]


def sudoku_faults(board):
    """The rows, columns and boxes of a full board that do not hold 1..9
    once each; cells shown as '?' count as any digit."""
    units = [[index(r, c) for c in range(9)] for r in range(9)]
    units += [[index(r, c) for r in range(9)] for c in range(9)]
    units += [[index(3 * (b // 3) + r, 3 * (b % 3) + c) for r in range(3) for c in range(3)]
              for b in range(9)]
    faults = []
    for unit in units:
        digits = [board[i] for i in unit if board[i] != "?"]
        if any(d not in "123456789" for d in digits) or len(set(digits)) != len(digits):
            faults.append("".join(board[i] for i in unit))
    return faults


class Run:
    def __init__(self, x, workdir):
        self.x = x
        self.workdir = workdir
        self.db = os.path.join(workdir, "sudoku.db")
        self.process = None
        self.focus = None  # the cell the test last put the focus in

    def launch(self, program, log):
        self.x.bind_characters("テスト" + NEW_COMMENT)
        self.process = self.x.start([program], self.workdir, log)
        self.board_window = self.x.wait_window(BOARD, focus=False)
        self.view = BoardView(self.x.geometry(self.board_window))

    # --- helpers ------------------------------------------------------------

    def shot(self):
        return self.x.screenshot()

    def click_cell(self, row, column):
        self.x.click(*self.view.cell_centre(row, column))
        self.focus = index(row, column)

    def wait_dialog(self, name=BOARD):
        """A new modal window of the program (the board window itself excluded)."""
        return self.x.wait_window(name, exclude={self.board_window})

    def answer(self, window, back_to="board"):
        """Presses Enter (the default button) in a modal window; the window
        below, if given, gets the focus back."""
        self.x.key("Return")
        self.x.wait_gone(window)
        if back_to is not None:
            self.x.activate(self.board_window if back_to == "board" else back_to)

    def popup_menu(self, x, y):
        """Right-clicks at (x, y) and waits for the menu to show."""
        before = set(self.x.visible_windows())
        self.x.click(x, y, button=3)
        return poll("pop-up menu", lambda: set(self.x.visible_windows()) - before)

    def board_popup(self, *keys):
        """Opens the board's pop-up menu on the top-left box background,
        beside the cells, and chooses an item with the keys."""
        menu = self.popup_menu(*self.view.client_point(35, 120))
        self.x.key(*keys)
        poll("pop-up menu to close", lambda: not (menu & set(self.x.visible_windows())))

    def wait_db(self, expected, what):
        def matches():
            try:
                with open(self.db, "rb") as f:
                    return f.read() == expected
            except OSError:
                return False
        try:
            poll(what, matches)
        except Failure:
            content = open(self.db, "rb").read() if os.path.exists(self.db) else None
            raise Failure("%s: sudoku.db holds %r, expected %r" % (what, content, expected))

    def count_picture(self):
        """The solution-count panel once it has stood still for 0.3 s: a
        count that runs says "解: 計算中" on the way."""
        x, y = self.view.client_point(*COUNT_PANEL[:2])

        def still():
            first = self.shot().crop_bytes(x, y, *COUNT_PANEL[2:])
            time.sleep(0.3)
            second = self.shot().crop_bytes(x, y, *COUNT_PANEL[2:])
            return second if first == second else None
        return poll("solution count shown", still)

    def red_cells(self):
        image = self.shot()
        return {i for i in range(81) if self.view.red_ink(image, i // 9, i % 9)}

    def cell_menu(self, row, column, key):
        """The cell's own editing menu, an item chosen by its accelerator."""
        menu = self.popup_menu(*self.view.cell_centre(row, column))
        self.x.key(key)
        poll("cell menu to close", lambda: not (menu & set(self.x.visible_windows())))

    def select_cell_text(self, row, column):
        self.click_cell(row, column)
        self.x.key("Home", "shift+End")

    def clear_board(self):
        self.x.key("alt+x")
        self.x.key("alt+i", "c")
        self.focus = None
        self.expect_board(" " * 81, "cleared", lambda i: WHITE)

    def expect_board(self, expected, what, colours=None, over=None):
        """Reads the board until it shows what is expected; the focused cell
        and the cells under the window over it (a prompt) are left out."""
        hidden = set() if over is None else self.view.cells_under(self.x.geometry(over))

        def check():
            image = self.shot()
            self.view.check_board(image, expected, what, unreadable={self.focus}, hidden=hidden)
            if colours is not None:
                self.view.check_colours(image, colours, what, skip=hidden | {self.focus})
        retry(check)

    def save(self, comment):
        """"問題の保存": second item of the file menu, then the comment dialog."""
        self.x.key("alt+f")
        self.x.key("Down", "Return")
        dialog = self.wait_dialog()
        self.x.type(comment)
        self.answer(dialog)

    def type_board(self, board):
        """Types the board a row at a time; '0' enters a blank and moves on."""
        for row in range(9):
            self.x.type(board[9 * row:9 * row + 9].replace(" ", "0"))

    # --- the path -----------------------------------------------------------

    def start_up(self):
        def check():
            image = self.shot()
            self.view.locate(image)
            self.view.check_colours(image, lambda i: WHITE, "start-up")
            self.view.check_board(image, " " * 81, "start-up")
        retry(check)

    def typed_entry(self):
        self.click_cell(0, 0)
        self.type_board(PUZZLE)
        self.focus = 0  # typing on from the last cell wraps to the first
        # A refused digit: the row already holds a 5.
        self.x.key("Right", "Right")
        self.x.type("5")
        self.x.key("Right")
        self.focus = index(0, 3)

        def check():
            image = self.shot()
            self.view.check_colours(image, lambda i: WHITE, "typed puzzle", skip={self.focus})
            # Before any template exists, only blank against non-blank is known.
            shown = "".join(" " if self.view.is_blank(image, i // 9, i % 9) else "x"
                            for i in range(81))
            expected = "".join(" " if c == " " else "x" for c in PUZZLE)
            if shown != expected:
                raise Failure("typed puzzle: filled cells %r, expected %r" % (shown, expected))
        retry(check)

    def set_problem(self):
        self.x.key("alt+s")

        def check():
            image = self.shot()
            self.view.check_colours(image, lambda i: GIVEN if PUZZLE[i] != " " else WHITE,
                                    "problem set", skip={self.focus})
            return image
        image = retry(check)
        self.view.learn(image, PUZZLE)
        self.view.check_board(image, PUZZLE, "problem set", unreadable={self.focus})
        # The typed puzzle has exactly one filling: the panel says "解: 1つ".
        self.one_filling = self.count_picture()

    def popup_entry(self):
        # Row 0, column 2 takes a 4 in the solution.
        self.click_cell(0, 2)
        self.board_popup("Down", "Down", "Down", "Down", "Return")
        self.board = with_digit(PUZZLE, index(0, 2), "4")
        self.focus = None  # the pop-up leaves the focus where it was, with no selection
        self.expect_board(self.board, "pop-up entry")

    def hint_picture(self, row, column):
        self.click_cell(row, column)
        self.board_popup(*["Down"] * HINT_ITEM, "Return")
        box = self.wait_dialog(RESOLVER)
        x, y, width, height = self.x.geometry(box)

        def painted():
            # The same picture twice in a row: the box has been drawn.
            first = self.shot().crop_bytes(x, y, width, height)
            time.sleep(0.1)
            second = self.shot().crop_bytes(x, y, width, height)
            return (width, height, second) if first == second else None
        picture = poll("hint message drawn", painted)
        self.answer(box)
        return picture

    def hints(self):
        # Two empty cells whose solution digit is the same, and one with another
        # digit: the messages must agree exactly for the first two only. Under
        # the empty board's first solution all three would differ.
        same_a, same_b, other = (1, 1), (2, 8), (0, 3)  # 7, 7 and 6 in the solution
        first = self.hint_picture(*same_a)
        second = self.hint_picture(*same_b)
        third = self.hint_picture(*other)
        if first != second:
            raise Failure("hint: the same digit gave different messages")
        if first == third:
            raise Failure("hint: different digits gave the same message")
        self.focus = index(*other)
        self.expect_board(self.board, "after the hints")

    def solve(self):
        self.x.key("alt+v", "z")
        prompt = self.wait_dialog()  # "次の解を探索しますか？"
        self.expect_board(SOLUTION, "first solution", over=prompt)
        self.answer(prompt, back_to=None)  # OK: search on
        notice = self.wait_dialog(RESOLVER)  # "他に解はありませんでした"
        self.answer(notice)
        self.expect_board(SOLUTION, "after the solve",
                          lambda i: GIVEN if PUZZLE[i] != " " else WHITE)

    def restore(self):
        self.x.key("alt+i", "b")
        self.expect_board(self.board, "restored")

    def save_first(self):
        self.save("テスト")
        # The user's own entry goes; the stored puzzle is the givens alone.
        self.wait_db(record(PUZZLE, TEST_COMMENT), "first save")
        self.expect_board(PUZZLE, "after the save")

    def save_more(self):
        """Two more small puzzles: release, clear, type, set, save."""
        stored = record(PUZZLE, TEST_COMMENT)
        for puzzle, comment in ((SECOND, "abc"), (THIRD, "xyz")):
            self.x.key("alt+x")
            self.x.key("alt+i", "c")
            self.expect_board(" " * 81, "cleared", lambda i: WHITE)
            self.click_cell(0, 0)
            self.x.type(puzzle.strip())
            self.x.key("alt+s")
            self.save(comment)
            stored += record(puzzle, comment)
            self.wait_db(stored, "save of " + comment)

    def open_list(self):
        self.x.key("alt+f", "t")
        self.list_window = self.x.wait_window(LIST)
        self.list_geometry = self.x.geometry(self.list_window)
        self.list_top = retry(lambda: list_view.list_top(self.shot(), self.list_geometry))

    def list_line(self, line):
        return list_view.line_centre(self.list_geometry, self.list_top, line)

    def list_button(self, left):
        return list_view.button_centre(self.list_geometry, left)

    def list_popup(self, line, *keys):
        self.x.click(*self.list_line(line))
        menu = self.popup_menu(*self.list_line(line))
        self.x.key(*keys)
        poll("list pop-up menu to close", lambda: not (menu & set(self.x.visible_windows())))

    def library(self):
        self.open_list()
        first = record(PUZZLE, TEST_COMMENT)
        second = record(SECOND, "abc")
        third = record(THIRD, "xyz")
        # Move the last line up.
        self.x.click(*self.list_line(2))
        self.x.click(*self.list_button(416))
        self.wait_db(first + third + second, "move up")
        # Change the first line's comment (in Japanese again).
        self.list_popup(0, "Down", "Down", "Return")  # "コメントの変更"
        dialog = self.wait_dialog()
        self.x.key("ctrl+a")
        self.x.type(NEW_COMMENT)
        self.answer(dialog, back_to=self.list_window)
        first = record(PUZZLE, NEW_COMMENT)
        self.wait_db(first + third + second, "comment change")
        # Delete the second line, confirming.
        self.list_popup(1, "Up", "Return")  # "問題削除"
        confirm = self.wait_dialog()  # "削除してもよいですか?"
        self.answer(confirm, back_to=self.list_window)
        self.wait_db(first + second, "delete")
        self.stored = first + second
        # Open the first puzzle by a double click.
        self.x.click(*self.list_line(0), repeat=2)
        self.x.wait_gone(self.list_window)
        self.x.activate(self.board_window)
        self.focus = None
        self.expect_board(PUZZLE, "opened puzzle",
                          lambda i: GIVEN if PUZZLE[i] != " " else WHITE)

    def fast_typing(self):
        """250 keys sent with no delay while the count panel counts after
        each: the puzzle, 81 blanks over it, the puzzle again and 7 blanks."""
        self.clear_board()
        self.click_cell(0, 0)
        row_keys = PUZZLE.replace(" ", "0")
        self.x.type(row_keys + "0" * 81 + row_keys + "0" * 7, delay=0)
        self.focus = 7
        self.expect_board(" " * 7 + PUZZLE[7:], "fast typing")

    def copy_paste_route(self):
        """A 5 typed, copied with the cell's own menu and pasted beside it:
        set and solved, there is no solution, told at once."""
        self.clear_board()
        self.click_cell(0, 0)
        self.x.type("5")
        self.select_cell_text(0, 0)
        self.cell_menu(0, 0, "c")  # コピー(&C)
        self.select_cell_text(0, 1)
        self.cell_menu(0, 1, "p")  # 貼り付け(&P)
        board = "55" + " " * 79
        self.focus = None
        self.expect_board(board, "pasted")
        self.x.key("alt+s")
        self.x.key("alt+v", "z")
        notice = self.x.wait_window(RESOLVER, exclude={self.board_window}, timeout=5.0)
        self.answer(notice)  # "他に解はありませんでした"
        self.expect_board(board, "after the solve",
                          lambda i: GIVEN if board[i] != " " else WHITE)

    def wrong_digit(self):
        """A wrong digit typed into the puzzle: no filling, the finder marks
        the cell red, and fixing it gives the puzzle's one filling back."""
        self.clear_board()
        self.click_cell(0, 0)
        self.type_board(WRONG_PUZZLE)
        self.focus = 0
        self.expect_board(WRONG_PUZZLE, "wrong puzzle")
        if self.count_picture() == self.one_filling:
            raise Failure("wrong puzzle: the panel still shows one filling")
        # "誤りを探す", enabled now: the second enabled item from the bottom,
        # above 候補を確かめる (候補を消す・戻す is off while candidates are).
        self.board_popup("Up", "Up", "Return")
        box = self.wait_dialog()  # "次のマスを見直してください: 1行3列"
        red = retry(lambda: self.red_cells() or None)
        if red != {WRONG_CELL}:
            raise Failure("finder: red digits in cells %s, expected %d" % (sorted(red), WRONG_CELL))
        self.answer(box)
        self.click_cell(WRONG_CELL // 9, WRONG_CELL % 9)
        self.x.type("4")
        # The focus moved on to a blank cell; cell 0, where typing wrapped,
        # may still show its digit scrolled and is left unread.
        self.focus = 0
        self.expect_board(with_digit(PUZZLE, WRONG_CELL, "4"), "fixed puzzle")
        if self.red_cells():
            raise Failure("fixed puzzle: red digits left")
        if self.count_picture() != self.one_filling:
            raise Failure("fixed puzzle: the panel does not show one filling")

    def keyboard_popup(self, *keys):
        """Opens the board's pop-up menu from the keyboard (Shift+F10) in the
        focused cell and chooses an item with the keys."""
        before = set(self.x.visible_windows())
        self.x.key("shift+F10")
        menu = poll("pop-up menu", lambda: set(self.x.visible_windows()) - before)
        self.x.key(*keys)
        poll("pop-up menu to close", lambda: not (menu & set(self.x.visible_windows())))

    def undo_redo(self):
        """The puzzle typed, a 4 chosen from the keyboard's pop-up menu, a 3
        selected and pasted with the middle button into a blank cell, set and
        solved: 34 steps.
        Undone with the 編集 menu and Ctrl+Z back to the empty board, redone
        with the menu, Ctrl+Y and Ctrl+Shift+Z to the solved one. The library
        is not touched."""
        self.clear_board()
        self.click_cell(0, 0)
        self.type_board(PUZZLE)  # 30 digits, 30 steps
        self.click_cell(0, 2)
        self.keyboard_popup("Down", "Down", "Down", "Down", "Return")  # "4"
        board = with_digit(PUZZLE, index(0, 2), "4")
        self.x.click(*self.view.cell_centre(0, 1), repeat=2)  # the 3 selected: the X selection
        self.x.click(*self.view.cell_centre(1, 6), button=2)  # pasted beside the cell's blank
        board = with_digit(board, index(1, 6), "3")
        # Cell 0, where typing wrapped, may show its digit scrolled: the focus
        # and its caret go there, and both are left unread.
        self.click_cell(0, 0)
        self.expect_board(board, "typed, chosen and pasted")
        self.x.key("alt+s")
        self.x.key("alt+v", "z")
        prompt = self.wait_dialog()  # "次の解を探索しますか？"
        self.answer(prompt, back_to=None)
        notice = self.wait_dialog(RESOLVER)  # "他に解はありませんでした"
        self.answer(notice)
        givens = lambda i: GIVEN if board[i] != " " else WHITE
        self.expect_board(SOLUTION, "solved", givens)
        solved_count = self.count_picture()

        self.x.key("alt+e", "u")  # 元に戻す(&U): the solve
        self.expect_board(board, "solve undone", givens)
        self.x.key(*["ctrl+z"] * 33)
        self.expect_board(" " * 81, "undone to the empty board", lambda i: WHITE)
        if self.count_picture() == self.one_filling:
            raise Failure("empty board: the panel shows one filling")

        self.x.key("alt+e", "r")  # やり直し(&R): the first typed digit
        self.x.key(*["ctrl+y"] * 20)
        self.x.key(*["ctrl+shift+z"] * 12)
        self.expect_board(board, "redone up to the solve", givens)
        self.x.key("ctrl+y", "ctrl+y")  # the solve, then nothing left to redo
        self.expect_board(SOLUTION, "redone to the solved board", givens)
        if self.count_picture() != solved_count:
            raise Failure("redone board: the count differs from the solved board's")
        self.wait_db(self.stored, "library after undo and redo")

    def status_picture(self):
        x, y = self.view.client_point(*STATUS_PANEL[:2])
        return self.shot().crop_bytes(x, y, *STATUS_PANEL[2:])

    def filled(self):
        image = self.shot()
        return "".join(" " if self.view.is_blank(image, i // 9, i % 9) else "x" for i in range(81))

    def next_step_solve(self):
        """A puzzle rated 4.2 (it needs an XY-Wing), solved by 次の一手 (F2,
        three times for the whole step) and 適用 alone."""
        self.clear_board()
        empty_status = self.status_picture()
        self.click_cell(0, 0)
        self.type_board(LOCKED_PUZZLE)
        self.x.key("alt+s")
        self.focus = None
        self.expect_board(LOCKED_PUZZLE, "locked puzzle",
                          lambda i: GIVEN if LOCKED_PUZZLE[i] != " " else WHITE)
        steps = self.apply_next_steps(150)
        self.expect_board(LOCKED_SOLUTION, "solved by next steps")
        final = self.status_picture()
        if final == empty_status:
            raise Failure("next step: no congratulation in the status bar")
        # The same words as typing the last digit by hand: undo the last 適用
        # and type that digit.
        self.x.key("ctrl+z")
        shown = poll("the last step undone", lambda: (lambda f: f if " " in f else None)(self.filled()))
        if self.status_picture() != empty_status:
            raise Failure("next step: the status bar kept its text after the undo")
        typed = [i for i, c in enumerate(shown) if c == " "]
        for i in typed:
            self.click_cell(i // 9, i % 9)
            self.x.type(LOCKED_SOLUTION[i])
        # Typing moves the focus on, its caret at the start of the next cell's
        # digit: those cells are left unread, and the congratulation tells
        # the typed digits were taken.
        unread = set(typed) | {(i + 1) % 81 for i in typed}
        retry(lambda: self.view.check_board(self.shot(), LOCKED_SOLUTION, "last digit typed",
                                            unreadable=unread, hidden=set()))
        poll("the congratulation of the typed last digit", lambda: self.status_picture() == final)
        print("    %d steps, then cells %s typed by hand" % (steps, typed), flush=True)
    def apply_next_steps(self, most):
        """次の一手 (F2, three times for the whole step) and 適用 until the
        board is full; the number of steps."""
        steps = 0
        shown = self.filled()
        while " " in shown:
            steps += 1
            if steps > most:
                raise Failure("next step: the puzzle is not solved after %d steps" % most)
            for _ in range(3):
                self.x.key("F2")
            self.x.click(*self.view.client_point(*APPLY_BUTTON))
            # A step either places a digit or strikes candidates, which do not
            # show while candidates are off; wait for the window to settle.
            time.sleep(0.05)
            shown = self.filled()
        return steps

    def chain_solve(self):
        """A puzzle rated 7.2, whose steps need chains, solved by 次の一手
        and 適用 alone; then its whole path in 解き方, opened from the 解答
        menu beside the board: Enter on the last line makes every step as
        one undoable step."""
        self.clear_board()
        self.click_cell(0, 0)
        self.type_board(CHAIN_PUZZLE)
        self.x.key("alt+s")
        self.focus = None
        self.expect_board(CHAIN_PUZZLE, "chain puzzle",
                          lambda i: GIVEN if CHAIN_PUZZLE[i] != " " else WHITE)
        steps = self.apply_next_steps(250)
        self.expect_board(CHAIN_SOLUTION, "chain puzzle solved by next steps")
        for _ in range(steps):
            self.x.key("ctrl+z")
        self.expect_board(CHAIN_PUZZLE, "chain puzzle after undoing every step")
        print("    %d steps" % steps, flush=True)

        self.x.key("alt+v", "w")  # 解答 - 解き方
        window = self.x.wait_window(PATH_WINDOW, exclude={self.board_window})
        board_x = self.x.geometry(self.board_window)[0]
        path_x = self.x.geometry(window)[0]
        if path_x <= board_x:
            raise Failure("解き方: the window is not beside the board")
        self.x.key("End", "Return")  # the last line: ここまで進める
        self.x.activate(self.board_window)
        self.expect_board(CHAIN_SOLUTION, "solved with 解き方's last line")
        self.x.key("ctrl+z")
        self.expect_board(CHAIN_PUZZLE, "解き方's steps undone at once")
        self.x.activate(window)
        self.x.key("Escape")
        self.x.wait_gone(window)
        self.x.activate(self.board_window)

    def new_window(self, before):
        """A window of the program that came up since the windows before
        were listed, once it has the keyboard focus."""
        window = poll("new window", lambda: next(
            (w for w in self.x.visible_windows() if w not in before), None))
        poll("focus in the new window", lambda: self.x.focused() == window)
        return window

    def file_menu_from_bottom(self, steps):
        """Opens the ファイル menu and goes up from its first item: the
        first step wraps to 終了(&X), the next ones go over the items above it
        (the separator left out), whichever items are disabled above them."""
        self.x.key("alt+f")
        self.x.key(*["Up"] * steps)
        before = set(self.x.visible_windows())
        self.x.key("Return")
        return before

    def status_picture(self):
        x, y = self.view.client_point(*STATUS_TEXT[:2])
        return self.shot().crop_bytes(x, y, *STATUS_TEXT[2:])

    def generate(self):
        """"新しい問題を作る..." with the dialog's first choices (普通, the
        half turn, minimal) onto the board: a set problem whose givens, in
        sky blue, keep their pattern under the half turn, with its rating in
        the status bar."""
        self.click_cell(0, 0)  # a known focused cell; (8,8) mirrors it
        old_status = self.status_picture()
        before = self.file_menu_from_bottom(5)  # 新しい問題を作る...
        dialog = self.new_window(before | {self.board_window})
        self.answer(dialog)  # 盤面に作る, the default button

        def check():
            image = self.shot()
            givens = {i for i in range(81) if i != self.focus and
                      near(self.view.background(image, i // 9, i % 9), GIVEN)}
            whites = {i for i in range(81) if i != self.focus and
                      near(self.view.background(image, i // 9, i % 9), WHITE)}
            if len(givens) + len(whites) != 80:
                raise Failure("generated puzzle: cells neither given nor white")
            if 80 in givens:
                givens.add(0)  # the focused cell takes its mirror's part
            if not 17 <= len(givens) <= 40:
                raise Failure("generated puzzle: %d givens" % len(givens))
            unmirrored = sorted(i for i in givens if 80 - i not in givens)
            if unmirrored:
                raise Failure("generated puzzle: givens %s without their half-turn mirror" % unmirrored)
            board = self.view.read_board(image)
            unread = [i for i in range(81) if i != self.focus and (board[i] == "?" or
                      (board[i] == " ") != (i not in givens))]
            if unread:
                raise Failure("generated puzzle: cells %s not shown as its givens" % unread)
            return givens, board
        self.generated, shown = retry(check, timeout=30.0)
        self.generated_board = "".join(shown[i] if i in self.generated else " " for i in range(81))

        def rating_shown():
            picture = self.status_picture()
            inked = sum(1 for red in picture[0::3] if red < 110)
            return picture != old_status and inked > 20
        poll("the rating in the status bar", rating_shown)
        # A "探索中…" window, had the generation taken long, took the focus.
        self.x.activate(self.board_window)

    def solve_generated(self):
        """解答 → 解く on the generated puzzle: one solution, the givens kept."""
        self.x.key("alt+v", "z")
        prompt = self.wait_dialog()  # "次の解を探索しますか？"
        self.answer(prompt, back_to=None)  # OK: search on
        notice = self.wait_dialog(RESOLVER)  # "他に解はありませんでした"
        self.answer(notice)

        def check():
            image = self.shot()
            board = self.view.read_board(image)
            blank = [i for i in range(81) if board[i] == " " or (board[i] == "?" and i != self.focus)]
            if blank:
                raise Failure("solved puzzle: cells %s not filled" % blank)
            changed = [i for i in self.generated
                       if i != self.focus and board[i] != self.generated_board[i]]
            if changed:
                raise Failure("solved puzzle: givens %s changed" % changed)
            faults = sudoku_faults(board)
            if faults:
                raise Failure("solved puzzle: units %s break the rule" % faults)
            self.view.check_colours(image, lambda i: GIVEN if i in self.generated else WHITE,
                                    "solved puzzle", skip={self.focus})
        retry(check)

    def print_pdf(self):
        """"PDFに書き出す...": the print settings as they come, a file name
        typed into the file dialog; the PDF's first page shows the grid with
        ink in the given cells only."""
        pdf_view.require_pdftoppm()
        pdf = os.path.join(self.workdir, "printed", "generated.pdf")
        os.mkdir(os.path.dirname(pdf))
        before = self.file_menu_from_bottom(3)  # PDFに書き出す...
        settings = self.new_window(before | {self.board_window})  # 印刷の設定
        before = set(self.x.visible_windows())
        self.x.key("Return")  # OK
        self.x.wait_gone(settings)
        files = self.new_window(before)  # PDFに書き出す: the file dialog
        self.x.type(pdf)
        self.answer(files)

        def rendered():
            if not os.path.exists(pdf):
                raise Failure("no PDF written at " + pdf)
            page = pdf_view.render_first_page(pdf, os.path.dirname(self.workdir))
            return page, pdf_view.grid(page)
        page, (rows, columns) = retry(rendered, timeout=30.0)
        inked = pdf_view.inked_cells(page, rows, columns)
        wrong = sorted(i for i in range(81) if (i in inked) != (i in self.generated))
        if wrong:
            raise Failure("PDF: cells %s printed unlike the board's givens" % wrong)
        self.x.activate(self.board_window)

    def quit(self):
        self.x.key("alt+f", "x")
        try:
            status = self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end on 終了(&X)")
        if status != 0:
            raise Failure("exit status %d" % status)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    started = time.monotonic()
    scratch = tempfile.mkdtemp(prefix="sudoku-e2e-")
    workdir = os.path.join(scratch, "work")  # the program's current directory
    os.mkdir(workdir)
    # The program's settings go to the scratch folder: the count panel is on.
    os.environ["XDG_CONFIG_HOME"] = os.path.join(scratch, "config")
    log = os.path.join(scratch, "program.log")
    try:
        x = XSession()
    except Failure as failure:
        print("FAIL", failure, file=sys.stderr)
        shutil.rmtree(scratch, ignore_errors=True)
        return 1
    run = Run(x, workdir)
    steps = ["start_up", "typed_entry", "set_problem", "popup_entry", "hints", "solve",
             "restore", "save_first", "save_more", "library", "fast_typing", "copy_paste_route",
             "wrong_digit", "undo_redo", "next_step_solve", "chain_solve", "generate", "solve_generated", "print_pdf",
             "quit"]
    try:
        run.launch(program, log)
        for step in steps:
            getattr(run, step)()
            print("ok  %-12s %5.1f s" % (step, time.monotonic() - started), flush=True)
        return 0
    except Failure as failure:
        print("FAIL", failure, file=sys.stderr)
        if run.process is not None and run.process.poll() is not None:
            print("the program had ended, status %d" % run.process.returncode, file=sys.stderr)
        kept = os.path.join(os.getcwd(), "e2e-failure.png")
        if x.save_last_screenshot(kept):
            print("last screenshot:", kept, file=sys.stderr)
        with open(log, errors="replace") as output:
            sys.stderr.write(output.read())
        return 1
    finally:
        if run.process is not None and run.process.poll() is None:
            run.process.kill()
            run.process.wait()
        x.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
