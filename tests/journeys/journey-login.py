"""Start at login as a person meets it: ticked in the preferences, with a Daily timer set; after a log out
the desktop runs the autostart entry at the next login, the launcher starts Quillet and ends, and Quillet
offers the Daily timer again; Yes brings it back under its time."""
import json
import os
import shlex
import signal

from journey import Session, TimerWindow, answer_alert, check, open_preferences, run, wait_for


def journey():
    with Session("login") as s:
        s.write_settings({"alreadyLaunched": "true"})
        first = s.start(dry_run=True)
        window = TimerWindow.wait(s)
        preferences = open_preferences(s, window)
        s.click(s.find("check box", "Start at login", root=preferences))
        entry = os.path.join(s.config, "autostart", "com.Vendane.QuilletLauncher.desktop")
        wait_for(lambda: os.path.exists(entry), 5, "the autostart entry")
        check(s.quillet("sleep", "daily", "23:59", "mon-fri", dry_run=True).returncode == 0,
              "quillet sleep daily 23:59 mon-fri failed")
        wait_for(lambda: len(s.records()) == 1, 5, "the Daily timer's record")

        # Logging out ends the session's programs.
        s.kill(first, signal.SIGTERM)

        # Logging in: the desktop runs the entry's command line.
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        command = next(line[len("Exec="):] for line in lines if line.startswith("Exec="))
        launcher = s._spawn("launcher", shlex.split(command), env=s.quillet_environment(dry_run=True))
        offer = answer_alert(s, "Yes", timeout=15)
        check("Sleep" in offer and "23:59" in offer, f"the offer does not name the Daily timer: {offer!r}")
        check(s.wait_exit(launcher, timeout=10) == 0, "the launcher did not end once Quillet was up")
        listed = json.loads(s.quillet("list", "--json", dry_run=True).stdout)
        check(len(listed) == 1 and listed[0]["mode"].lower() == "daily",
              f"after the login Quillet has {listed}, not the Daily timer")


run(journey)
