#!/usr/bin/python3
"""Walks every screen of Lexora over the real accessibility bus and fails on any control a
screen reader could reach without hearing what it is.

Run by run_atspi_test.sh on a private X display and session bus, with the game started under
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and a history of its own. The screens are reached as a
screen reader user reaches them: buttons pressed through their accessible actions, the
program-wide keys typed through xdotool. On each screen every shown node that takes the focus or
acts (buttons, check boxes, lists, text boxes, scroll bars...) must have a name, and a list a
label that says what it sets.
"""
import subprocess
import sys
import time

import pyatspi

# Roles a player can act on even when they take no keyboard focus.
ACTING = {
    "push button",
    "toggle button",
    "check box",
    "radio button",
    "combo box",
    "entry",
    "password text",
    "spin button",
    "slider",
    "scroll bar",
    "list",
    "list item",
    "menu item",
    "page tab",
    "link",
    "tree",
    "tree item",
    "tree table",
}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message)


def app():
    for _ in range(100):
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == "Lexora":
                return candidate
        time.sleep(0.1)
    fail("no application called Lexora on the accessibility bus")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def shown(node):
    """The node and every node under it that is on the screen (a window prepared but not in
    front, and all it holds, is left out)."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from shown(child)


def path_of(node):
    names = []
    while node is not None and node.getRoleName() != "application":
        names.append(f"{node.getRoleName()} {node.name!r}")
        node = node.parent
    return " < ".join(names)


def labelled(node):
    """Whether a label names what the node sets. Qt names a list on Linux by the choice it
    shows; what it sets comes from its label, as the "labelled by" relation."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and (target.name or "").strip():
                    return True
    return False


def nameless(application):
    """What is wrong with the names of the shown screens: one line per control."""
    found = []
    for node in shown(application):
        role = node.getRoleName()
        state = node.getState()
        acts = role in ACTING or state.contains(pyatspi.STATE_FOCUSABLE)
        if not acts:
            continue
        name = (node.name or "").strip()
        if not name:
            found.append("no name: " + path_of(node))
        elif role == "combo box" and not labelled(node):
            found.append("no label for what it sets: " + path_of(node))
    return found


def screen(application, what, expect):
    """Checks the names on the screen once `expect` (a shown node's role and name) is there."""
    role, name = expect
    for _ in range(50):
        if any(n.getRoleName() == role and n.name == name for n in shown(application)):
            break
        time.sleep(0.1)
    else:
        fail(f"{what}: no {role} {name!r} shown")
    time.sleep(0.3)  # let the screen finish showing
    found = nameless(application)
    check(not found, f"{what}: every control has a name" + "".join("\n  " + f for f in found))


def find(application, role, name):
    for _ in range(50):
        for node in shown(application):
            if node.getRoleName() == role and node.name == name:
                return node
        time.sleep(0.1)
    fail(f"no {role} {name!r} shown")


def act(application, role, name):
    """Does what a screen reader's activation of the shown control does."""
    node = find(application, role, name)
    node.queryAction().doAction(0)
    time.sleep(0.4)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def front():
    """Gives the keyboard to the game's window in front (there is no window manager)."""
    out = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "Lexora"],
        capture_output=True,
        text=True,
    ).stdout.split()
    if out:
        subprocess.run(["xdotool", "windowfocus", "--sync", out[-1]], check=False)


def keys(*names):
    front()
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
    time.sleep(0.5)


def main():
    application = app()
    screen(application, "the home screen", ("push button", "Normal Nuvo"))

    # The dialogs are closed by their own buttons: without a window manager the keyboard
    # stays with the window under them.
    keys("F2")
    screen(application, "the settings", ("dialog", "Lexora settings"))
    act(application, "push button", "Cancel")
    act(application, "push button", "Play a game id…")
    screen(application, "the game id dialog", ("dialog", "Play a game id"))
    act(application, "push button", "Cancel")
    keys("F3")
    screen(application, "the statistics", ("push button", "Close"))
    act(application, "push button", "Close")

    act(application, "push button", "Normal Nuvo")
    screen(application, "the first family's menu", ("push button", "Custom"))
    act(application, "push button", "Levels")
    screen(application, "the levels", ("push button", "Home"))
    act(application, "push button", "Home")
    act(application, "push button", "UFO Nuvo")
    act(application, "push button", "Levels")
    screen(application, "the UFO levels", ("push button", "Home"))
    act(application, "push button", "Home")

    # The home screen's menus down to Play.
    act(application, "push button", "Normal Nuvo")
    act(application, "push button", "Words Normal")
    screen(application, "the board menu", ("push button", "Horizontal Board"))
    act(application, "push button", "Horizontal Board")
    screen(application, "the orientation menu", ("push button", "PLAIN"))
    act(application, "push button", "PLAIN")
    screen(application, "the length and Play", ("push button", "Play"))
    keys("Escape")  # back to the first menu

    act(application, "push button", "Normal Nuvo")
    act(application, "push button", "Custom")
    screen(application, "the options panel", ("check box", "Vertical"))
    act(application, "push button", "Start")
    keys("q", "z", "x")
    screen(application, "the horizontal board in a game", ("push button", "New"))
    keys("Escape")
    screen(application, "the horizontal board after Esc", ("push button", "Share (F6)"))

    keys("F1")
    screen(application, "a help page", ("push button", "Keyboard shortcuts"))
    act(application, "push button", "Keyboard shortcuts")
    screen(application, "the keyboard shortcuts", ("dialog", "Keyboard shortcuts"))
    act(application, "push button", "Close")
    act(application, "push button", "About Lexora")
    screen(application, "About", ("dialog", "About Lexora"))
    act(application, "push button", "Close")
    act(application, "push button", "Return to the game")

    # A game left by Home is offered on the home screen.
    act(application, "push button", "New")
    keys("q", "z", "x")
    act(application, "push button", "Home")
    screen(application, "the home screen with an unfinished game", ("frame", "Unfinished game"))
    act(application, "push button", "Set the unfinished game aside")

    # The vertical board, ticked through the check box's own action as a screen reader does:
    # the tick is the panel's, and Start follows it.
    act(application, "push button", "Normal Nuvo")
    act(application, "push button", "Custom")
    vertical = find(application, "check box", "Vertical")
    check(not checked(vertical), "Vertical starts clear")
    vertical.queryAction().doAction(0)
    time.sleep(0.4)
    check(checked(find(application, "check box", "Vertical")), "its action ticks Vertical")
    act(application, "check box", "Plus")
    act(application, "push button", "Start")
    screen(
        application,
        "the vertical board in a game",
        ("push button", "Hint: the step of Plus or Super Plus"),
    )
    check(
        not any(n.getRoleName() == "check box" and n.name == "Vertical" for n in shown(application)),
        "the options panel has gone: the game is on the vertical board",
    )
    keys("Escape")
    screen(application, "the vertical board after Esc", ("push button", "Share (F6)"))

    act(application, "push button", "Home")
    act(application, "push button", "Quit")


if __name__ == "__main__":
    main()
