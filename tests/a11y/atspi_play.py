#!/usr/bin/python3
"""Plays Lexora through its accessibility tree, as a screen reader user would.

Run by run_atspi_test.sh on a private X display and session bus, with the game started under
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. The keys go in through xdotool; everything read back comes
over AT-SPI: which picture has the focus, the board's lines and cells, and the sentences the
status item announces (its accessible-name change events) after every checked line.
Exits non-zero on the first failed check.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

announced = []  # (role, name) of every accessible-name change heard


def on_name_changed(event):
    try:
        role = event.source.getRoleName()
    except Exception:
        role = "?"
    # Qt 6.4 sends the object itself as the event's value, not the new name: the name is read
    # from the source, as a screen reader does.
    try:
        name = event.source.name
    except Exception:
        name = ""
    announced.append((role, name))


def pump(seconds=0.3):
    """Lets the bus deliver what is on its way."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.01)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
    pump(0.4)


def type_text(text):
    for ch in text:
        keys(ch.lower() if ch.isalpha() else ch)


def app():
    for _ in range(100):
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == "Lexora":
                return candidate
        time.sleep(0.1)
    fail("no application called Lexora on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused_button(application):
    for node in walk(application):
        if node.getRoleName() == "push button" and node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def expect_focus(application, name):
    for _ in range(20):
        if focused_button(application) == name:
            break
        pump(0.1)
    check(focused_button(application) == name, f"the focus is on {name!r}")


def board(application):
    for _ in range(50):
        for node in walk(application):
            if node.getRoleName() == "table" and node.name == "Board" and showing(node):
                return node
        pump(0.1)
    fail("no board shown")


def wait_for_row(application, title):
    """The board's row called `title`, once it is there (None after a few seconds)."""
    for _ in range(50):
        row = lines(application).get(title)
        if row is not None:
            return row
        pump(0.1)
    return None


def lines(application):
    """{row title: [cell names]} of the shown board; the title is the part before the colon."""
    table = board(application)
    out = {}
    for row in (table.getChildAtIndex(i) for i in range(table.childCount)):
        cells = [row.getChildAtIndex(j).name for j in range(row.childCount)]
        out[row.name.split(":")[0]] = (row.name, cells)
    return out


COUNTER = re.compile(r"Line \d+ of \d+$")


def said():
    """The non-empty sentences the board's status item announced, in order (the line counter,
    also a status item, says where the player stands, not what a check found)."""
    return [
        name
        for role, name in announced
        if role == "status bar" and name.startswith("Line ") and not COUNTER.match(name)
    ]


def counter(application):
    """What the line counter under the board says now."""
    for node in walk(application):
        if node.getRoleName() == "status bar" and COUNTER.match(node.name or "") and showing(node):
            return node.name
    return None


def letter_key(application, character):
    """The name of the letter row's key for `character` ("E, correct"), if it is shown."""
    for node in walk(application):
        name = node.name or ""
        if node.getRoleName() == "push button" and name.startswith(character + ", ") and showing(node):
            return name
    return None


def states(answer, guess):
    """What the game makes of a line whose letters are all different: each letter correct,
    elsewhere or absent."""
    out = []
    for p, g in enumerate(guess):
        out.append("correct" if answer[p] == g else "elsewhere" if g in answer else "absent")
    return out


def line_of(application, number):
    row = wait_for_row(application, f"Line {number}")
    if row is None:
        fail(f"no line {number} on the board")
    return row[1]


def fill(application, number, wanted):
    """Types `wanted` into line `number`: clue letters already there are kept (and must match)."""
    cells = line_of(application, number)
    typed = ""
    for p, cell in enumerate(cells[: len(wanted)]):
        if cell == "empty":
            typed += wanted[p]
        elif cell.split(" ")[0] != wanted[p]:
            return None
    type_text(typed)
    return typed


def guess_for(answer, clues):
    """A line of different letters: the clue letters in place, one answer letter out of place
    where there is room, the rest absent."""
    spare = [c for c in "QXZJKVWYFBHMPGUDCOLITSNRAE" if c not in answer]
    guess = list(clues)
    free = [p for p, c in enumerate(clues) if c is None]
    movable = [a for a in answer if answer.count(a) == 1 and a not in clues]
    for p in free:
        pick = next((a for a in movable if answer[p] != a and a not in guess), None)
        if pick is not None and p == free[0]:
            guess[p] = pick
        else:
            guess[p] = spare.pop(0)
    return "".join(guess)


def answer_shown(application):
    row = wait_for_row(application, "Answer")
    check(row is not None, "Esc shows the answer row")
    return "".join(cell.split(" ")[0] for cell in row[1])


def clues_of(application, number):
    return [c.split(" ")[0] if c != "empty" else None for c in line_of(application, number)]


def expect_sentence(expected, what):
    for _ in range(30):
        if said() and said()[-1] == expected:
            break
        pump(0.1)
    heard = said()
    check(heard and heard[-1] == expected, f"{what}: heard {heard[-1] if heard else None!r}")
    check(heard.count(expected) == 1, f"{what}: said once")


def main():
    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    application = app()
    pump(0.5)
    expect_focus(application, "Normal Nuvo")

    # A words game on the horizontal board, chosen with the keyboard alone.
    keys("Return")
    expect_focus(application, "How to Play")
    keys("Down", "Return")  # Words Normal
    expect_focus(application, "Horizontal Board")
    keys("Return")
    expect_focus(application, "PLAIN")
    keys("Return")
    expect_focus(application, "Play")
    keys("Return")
    check(wait_for_row(application, "Line 1") is not None, "the game's first line is in the board's table")

    keys("Escape")
    answer = answer_shown(application)
    n = len(answer)
    print("answer", answer)

    # A line that is not the answer, then the answer.
    guess = guess_for(answer, clues_of(application, 1))
    check(fill(application, 1, guess) is not None, "line 1 typed")
    words = [f"{g} {s}" for g, s in zip(guess, states(answer, guess))]
    expect_sentence("Line 1: " + ", ".join(words) + ".", "a line that goes on")
    check(line_of(application, 1) == words, f"line 1's cells read {words}")
    check(counter(application) == "Line 2 of 11", "the counter says line 2 is being typed")
    check(
        any("Line 2 of 11" == name for role, name in announced if role == "status bar"),
        "the counter's change was announced",
    )

    check(fill(application, 2, answer) is not None, "line 2 typed")
    won = [f"{a} correct" for a in answer]
    expect_sentence("Line 2: " + ", ".join(won) + ", solved.", "a win")
    check(line_of(application, 2) == won, "the winning line's cells are all correct")
    check(
        letter_key(application, answer[0]) == f"{answer[0]}, correct",
        f"the letter row's key {answer[0]} reads correct",
    )

    # New (Enter on the board), then eleven lines that miss.
    keys("Return")
    keys("Escape")
    answer = answer_shown(application)
    for number in range(1, 12):
        clues = clues_of(application, number)
        spare = iter(c for c in "QXZJKVWYFBHMPGUDCOLITSNRAE" if c not in answer)
        guess = "".join(c if c is not None else next(spare) for c in clues)
        check(fill(application, number, guess) is not None, f"line {number} typed")
    words = [f"{g} {s}" for g, s in zip(guess, states(answer, guess))]
    expect_sentence(
        "Line 11: " + ", ".join(words) + f", out of lines, the answer was {answer}.", "a loss"
    )

    # Home from the board by its key, then a UFO game.
    keys("Home")
    expect_focus(application, "Normal Nuvo")
    keys("Down", "Return")  # UFO Nuvo
    expect_focus(application, "How to Play")
    keys("Down", "Return")  # Words Normal
    keys("Return")  # Horizontal Board: the UFO family goes straight to Play
    expect_focus(application, "Play")
    keys("Return")
    keys("Escape")
    answer = answer_shown(application)
    guess = guess_for(answer, clues_of(application, 1))
    check(fill(application, 1, guess) is not None, "UFO line 1 typed")
    found = states(answer, guess)
    counts = [found.count("absent"), found.count("elsewhere"), found.count("correct")]
    if counts[2] == len(answer):
        fail("the UFO guess must not be the answer")
    count_words = [f"{counts[0]} absent", f"{counts[1]} elsewhere", f"{counts[2]} correct"]
    expect_sentence(
        "Line 1: " + " ".join(guess) + ", " + ", ".join(count_words) + ".", "a UFO line"
    )
    cells = line_of(application, 1)
    check(
        cells == [f"{g} UFO letter" for g in guess] + count_words,
        f"the UFO line's cells give the letters and the counts: {cells}",
    )

    # Esc on the first menu does nothing; the last picture before the first is Quit.
    keys("Home")
    expect_focus(application, "Normal Nuvo")
    keys("Down", "Down")
    expect_focus(application, "Quit")
    keys("Return")
    print("heard:")
    for sentence in said():
        print("  ", sentence)


if __name__ == "__main__":
    main()
