#!/usr/bin/env python3
"""Writes a history database of N generated games (a million by default) with the schema the
program itself makes (version 3), for the benchmarks of the figures and the export.

    make_history.py FILE [N]

About 260 bytes of record a game, as a game a few lines in holds: a million games make about
500 MB. The games are random but fixed by their seed: every run writes the same file."""
import datetime
import random
import sqlite3
import sys

SCHEMA = [
    """CREATE TABLE games ( id INTEGER PRIMARY KEY, game_id TEXT NOT NULL, family TEXT NOT NULL,
    kind TEXT NOT NULL, board TEXT NOT NULL, length INTEGER NOT NULL, result TEXT NOT NULL
    CHECK (result IN ('won', 'out_of_lines', 'answer_shown', 'abandoned')),
    lines_used INTEGER NOT NULL, lines_available INTEGER NOT NULL, tokens_bought INTEGER NOT NULL,
    score INTEGER NOT NULL, started_utc TEXT NOT NULL, started_local TEXT NOT NULL,
    ended_utc TEXT NOT NULL, ended_local TEXT NOT NULL, daily_date TEXT,
    practice INTEGER NOT NULL DEFAULT 0, record TEXT NOT NULL)""",
    """CREATE INDEX games_for_statistics ON games (id, family, kind, board, result, practice,
    length, lines_used, daily_date)""",
    "CREATE INDEX games_by_daily_date ON games (daily_date) WHERE daily_date IS NOT NULL",
    """CREATE TABLE game_in_progress ( id INTEGER PRIMARY KEY CHECK (id = 1),
    game_id TEXT NOT NULL, record TEXT NOT NULL, started_utc TEXT NOT NULL,
    started_local TEXT NOT NULL, daily_date TEXT, practice INTEGER NOT NULL DEFAULT 0,
    saved_utc TEXT NOT NULL, lines_checked INTEGER NOT NULL DEFAULT 0,
    tokens_bought INTEGER NOT NULL DEFAULT 0, lines_bought INTEGER NOT NULL DEFAULT 0)""",
]
APPLICATION_ID = 0x4C585241
FAMILIES = ["custom", "normal", "ufo"]
KINDS = ["words", "reverse", "numbers", "alphabet", "extreme", "own"]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def record(rng, answer):
    moves = " ".join("".join(rng.choice(LETTERS) for _ in answer) for _ in range(rng.randint(3, 9)))
    text = ("lexora-record 1\nboard horizontal\nlimit 26\nfamily normal\nlevel 0\n"
            "options words\nlengths 3 %d 14\nown Type%%20your%%20Own%%20Word\nscore 0\n"
            "tokens 1111111111\nhint 0\nincrement 0\nlastkey 0\ncheckedline 0\nanswer %s\n"
            "draws 0.5 0.25\nmoves %s\n" % (len(answer), answer, moves))
    return (text + " " * 260)[:260]


def main():
    path = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    rng = random.Random(5)
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("PRAGMA synchronous=OFF")
    for step in SCHEMA:
        db.execute(step)
    db.execute("PRAGMA application_id=%d" % APPLICATION_ID)
    db.execute("PRAGMA user_version=3")
    start = datetime.datetime(2000, 1, 1, 12, 0)
    rows = []
    for n in range(count):
        length = rng.randint(3, 12)
        answer = "".join(rng.choice(LETTERS) for _ in range(length))
        r = rng.randrange(10)
        result = "won" if r < 6 else "out_of_lines" if r < 8 else "answer_shown" if r < 9 else "abandoned"
        daily = (datetime.date(2000, 1, 1) + datetime.timedelta(days=n // 3)).isoformat() if n % 3 == 0 else None
        started = start + datetime.timedelta(minutes=7 * n)
        ended = started + datetime.timedelta(minutes=5)
        rows.append(("1-ABCD-EFGH-JKMN", FAMILIES[rng.randrange(3)], KINDS[rng.randrange(6)],
                     rng.choice(["horizontal", "vertical"]), length, result, rng.randint(1, 11), 11,
                     0, 0, started.isoformat() + ".000Z", started.isoformat() + ".000+00:00",
                     ended.isoformat() + ".000Z", ended.isoformat() + ".000+00:00", daily,
                     1 if daily and rng.randrange(20) == 0 else 0, record(rng, answer)))
        if len(rows) == 20000:
            db.executemany("INSERT INTO games (game_id, family, kind, board, length, result,"
                           " lines_used, lines_available, tokens_bought, score, started_utc,"
                           " started_local, ended_utc, ended_local, daily_date, practice, record)"
                           " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", rows)
            rows = []
    if rows:
        db.executemany("INSERT INTO games (game_id, family, kind, board, length, result,"
                       " lines_used, lines_available, tokens_bought, score, started_utc,"
                       " started_local, ended_utc, ended_local, daily_date, practice, record)"
                       " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", rows)
    db.commit()
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()


if __name__ == "__main__":
    main()
