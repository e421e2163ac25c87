"""What a start drops or cannot do is said on screen: timers that fell due while Quillet was not running are
named in an alert, then the timer window opens; a damaged store moved aside is told with the path of its
copy; a store that cannot be opened is told in an alert, and Quillet ends with status 1."""
import os
import time

from journey import Session, TimerWindow, answer_alert, check, isolated, run, wait_for


def missed_timers():
    with Session("start-tells") as s:
        s.write_settings({"alreadyLaunched": "true"})
        first = s.start(dry_run=True)
        TimerWindow.wait(s)
        check(s.quillet("sleep", "in", "3s", dry_run=True).returncode == 0, "quillet sleep in 3s failed")
        wait_for(lambda: len(s.records()) == 1, 5, "the timer's record")
        s.kill(first)
        time.sleep(4)  # Quillet is not running when the timer falls due: there is nothing to wait for

        s.start(dry_run=True)
        told = answer_alert(s, "OK")
        check("Missed timers" in told and "Sleep at" in told, f"the alert says {told!r}")
        TimerWindow.wait(s)
        wait_for(lambda: not s.records(), 5, "the missed timer's record to go")


def damaged_store():
    with Session("start-tells") as s:
        s.write_settings({"alreadyLaunched": "true"})
        os.makedirs(os.path.dirname(s.store_file), exist_ok=True)
        with open(s.store_file, "wb") as f:
            f.write(b"this is no store" * 400)
        s.start(dry_run=True)
        TimerWindow.wait(s)
        notice = wait_for(lambda: [n for n in s.notifications() if "was damaged" in n["body"]], 10,
                          "a notification of the damaged store")
        aside = [name for name in os.listdir(os.path.dirname(s.store_file)) if ".corrupt-" in name]
        check(aside, "no copy of the damaged store was kept")
        check(any(name in notice[0]["body"] for name in aside),
              f"the notification does not say where the copy is: {notice[0]['body']!r}")


def store_cannot_be_opened():
    with Session("start-tells") as s:
        s.write_settings({"alreadyLaunched": "true"})
        os.makedirs(s.store_file)  # a folder where the store's file belongs
        quillet = s.start(dry_run=True)
        told = answer_alert(s, "OK")
        check("cannot open its store" in told and s.store_file in told, f"the alert says {told!r}")
        check(s.wait_exit(quillet) == 1, f"Quillet ended with {quillet.returncode}")


def journey():
    isolated(missed_timers)
    isolated(damaged_store)
    isolated(store_cannot_be_opened)


run(journey)
