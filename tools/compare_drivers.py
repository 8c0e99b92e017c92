#!/usr/bin/env python3
"""Plays the same random scripts through two builds of lexora-script and compares them.

The driver's output for its existing commands must not change from one version to the next:
tests/tools holds the scripts written by hand, this tool adds thousands of random ones. It
needs the older binary, so it is not a ctest. Build the older driver from an earlier commit,
for example

    git archive OLD | tar -x -C /tmp/old-driver-src
    cmake -S /tmp/old-driver-src -B /tmp/old-driver-src/build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build /tmp/old-driver-src/build --target lexora-script

then run

    tools/compare_drivers.py --old /tmp/old-driver-src/build/tools/lexora-script \\
        --new build/tools/lexora-script --count 3000 --seed 1

Each script is written only with commands the older driver knows (words, draws, seed, board,
set, start, type, key, erase, token, hint, show, panel, click, setvalue, setmax, command,
owntype, ownclick, level, home, id, game, daily, offer, continue, setaside, share, stats,
analyse; with --modes also set hard and set strict). Both
drivers get it on standard input, each with a fresh history file of its own when the script is
played with --database, and their standard output, standard error and exit status must be
equal byte for byte. A script that differs is written to --keep (with both outputs) and the
run ends with status 1.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

REAL_WORDS = [
    "HOUSE", "SHOUT", "TABLE", "GAMES", "EAGLE", "SERVE", "THEME", "EERIE", "BLADE", "CYNIC",
    "CECUM", "CANDY", "IRONY", "LIMIT", "RADIO", "APPLE", "LEVEL", "ROBOT", "CAT", "DOG",
    "TREE", "BOOK", "LETTER", "PUZZLE", "BANANA", "ABC", "ZZZZ", "MISSISSIPPI", "QUEUE",
    "ALPHABET", "NUMBERS", "RIVER", "STONE",
]
FLAGS = ["words", "numbers", "alphabet", "allBlank", "extreme", "moveRight", "moveLeft", "plus",
         "superPlus", "autoIncrement", "own", "ufo", "reverse", "vertical"]
CHECKS = ["Check%d" % i for i in list(range(1, 13)) + [14, 15]]
KEYS = ["Esc", "Space", "F5", "Backspace"]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# With --modes the scripts also play Hard and Strict; they then leave out `id`, `share` and
# `stats`, whose output for a game in a mode changed on purpose (ids of version 3, the modes'
# figures). `analyse kept N` is new and never written.
MODES = False


def random_word(rng):
    if rng.random() < 0.6:
        return rng.choice(REAL_WORDS)
    n = rng.randint(3, 9)
    alphabet = LETTERS[: rng.randint(3, 26)]
    return "".join(rng.choice(alphabet) for _ in range(n))


def random_text(rng, words):
    """What a player types: mostly a word of the list or a near one, sometimes anything."""
    r = rng.random()
    if r < 0.5 and words:
        w = rng.choice(words)
        if rng.random() < 0.3:
            i = rng.randrange(len(w))
            w = w[:i] + rng.choice(LETTERS) + w[i + 1:]
        return w.lower() if rng.random() < 0.5 else w
    if r < 0.7:
        return "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 10)))
    return "".join(rng.choice(LETTERS + "abc 19-?") for _ in range(rng.randint(1, 12))).strip() or "a"


def random_command(rng, words, ids):
    r = rng.random()
    if r < 0.22:
        return "type " + random_text(rng, words)
    if r < 0.30:
        return "start"
    if r < 0.36:
        return "show"
    if r < 0.40:
        return "key " + rng.choice(KEYS)
    if r < 0.43:
        if MODES and rng.random() < 0.3:
            return "set %s %d" % (rng.choice(["hard", "strict"]), rng.randint(0, 1))
        return "set %s %d" % (rng.choice(FLAGS), rng.randint(0, 1))
    if r < 0.47:
        return "set %s %d" % (rng.choice(["minLength", "maxLength"]), rng.randint(2, 12))
    if r < 0.50:
        return "click " + rng.choice(CHECKS)
    if r < 0.52:
        name = rng.choice(CHECKS + ["vsbMin", "vsbMax"])
        value = rng.randint(0, 1) if name.startswith("Check") else rng.randint(2, 22)
        return "setvalue %s %d" % (name, value)
    if r < 0.53:
        return "setmax vsbMax %d" % rng.randint(2 if rng.random() < 0.1 else 3, 27)
    if r < 0.55:
        return "token %d" % (rng.randint(-1, 10) if rng.random() < 0.05 else rng.randint(0, 9))
    if r < 0.57:
        return "hint"
    if r < 0.59:
        return "erase %d" % rng.randint(0, 360 if rng.random() < 0.05 else 312)
    if r < 0.61:
        return "panel"
    if r < 0.63:
        return "owntype " + rng.choice([random_word(rng), "{Enter}", "{Backspace}", "ab{Esc}", "x{Delete}"])
    if r < 0.64:
        return "ownclick"
    if r < 0.66:
        return "set ownWord " + random_word(rng)
    if r < 0.69:
        return "level %s %d" % (rng.choice(["normal", "ufo"]), rng.randint(0, 35) if rng.random() < 0.05 else rng.randint(1, 34))
    if r < 0.72:
        return "home"
    if r < 0.75:
        # Before any game `id` is a script error, which ends the run: seldom.
        return "id" if not MODES and rng.random() < 0.2 else "show"
    if r < 0.77:
        if ids and rng.random() < 0.7:
            return "game " + rng.choice(ids)
        return "game 1-" + "".join(rng.choice("0123456789ABCDEFGHJKMNPQRSTVWXYZ-") for _ in range(16))
    if r < 0.79:
        return "daily 2026-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28))
    if r < 0.81:
        return rng.choice(["offer", "continue", "setaside"])
    if r < 0.83:
        return "share" if not MODES and rng.random() < 0.15 else "offer"
    if r < 0.84:
        return "analyse" if MODES or rng.random() < 0.5 else "stats"
    if r < 0.86:
        return "board " + rng.choice(["horizontal", "wide", "narrow"])
    if r < 0.88:
        return "draws " + " ".join("%.4f" % rng.random() for _ in range(rng.randint(1, 6)))
    if r < 0.89:
        return "seed %d" % rng.randint(0, 1000)
    if r < 0.90:
        return "command %d" % rng.randint(0, 14)
    if r < 0.91:
        return "set maxLimit " + rng.choice(["26", "20"])
    if r < 0.92:
        if rng.random() < 0.8:
            return "type " + random_text(rng, words)
        return rng.choice(["bogus", "type", "token x", "set nothing 1", "key F9", "# a comment"])
    # Play a game to its end more often than chance would.
    return "\n".join("type " + random_text(rng, words) for _ in range(rng.randint(2, 8)))


def random_script(rng, ids):
    words = sorted({random_word(rng) for _ in range(rng.randint(1, 12))})
    lines = ["words " + " ".join(words), "seed %d" % rng.randint(0, 10**6)]
    if MODES and rng.random() < 0.5:
        lines.append("set %s 1" % rng.choice(["hard", "strict"]))
    for _ in range(rng.randint(5, 60)):
        lines.append(random_command(rng, words, ids))
    # What the game came to, each of which may be the script's last line.
    ends = ["show", "panel", "offer", "analyse"] + ([] if MODES else ["stats", "id", "share"])
    lines += rng.sample(ends, 3)
    return "\n".join(lines) + "\n"


def run(binary, script, database):
    args = [binary]
    if database:
        args += ["--database", database]
    p = subprocess.run(args, input=script.encode(), capture_output=True, timeout=60)
    return p.stdout, p.stderr, p.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--old", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default="/tmp/compare_drivers")
    ap.add_argument("--modes", action="store_true", help="play Hard and Strict too")
    args = ap.parse_args()
    global MODES
    MODES = args.modes
    rng = random.Random(args.seed)
    os.makedirs(args.keep, exist_ok=True)
    differ = 0
    # Ids the older driver printed in earlier scripts, so that `game ID` also starts real games
    # (the same seed gives the same scripts in the same order).
    ids = []
    with tempfile.TemporaryDirectory() as tmp:
        for i in range(args.count):
            script = random_script(rng, ids)
            with_db = rng.random() < 0.3
            results = []
            for side in ("old", "new"):
                db = os.path.join(tmp, side + ".sqlite") if with_db else None
                if db and os.path.exists(db):
                    os.remove(db)
                results.append(run(getattr(args, side), script, db))
            for line in results[0][0].decode(errors="replace").splitlines():
                if line.startswith("id: ") and len(ids) < 500:
                    ids.append(line[4:])
            if results[0] != results[1]:
                differ += 1
                base = os.path.join(args.keep, "script%05d" % i)
                with open(base + ".txt", "w") as f:
                    f.write(script)
                for side, (out, err, rc) in zip(("old", "new"), results):
                    with open("%s.%s.out" % (base, side), "wb") as f:
                        f.write(out + b"\n--- stderr\n" + err + b"\n--- exit %d\n" % rc)
                print("differs: %s%s" % (base, " (with --database)" if with_db else ""), flush=True)
    print("%d scripts, %d differ" % (args.count, differ))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
