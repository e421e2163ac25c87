"""The status menu's countdown, open across a Repeat timer's re-arm, reads the timer's current date:
it never counts below zero."""
import re
import time

from journey import Session, StatusMenu, check, run, wait_for


def journey():
    with Session("status-menu-countdown", fakes=("--logind", "--notifications", "--status-notifier-watcher")) as s:
        s.write_settings({"alreadyLaunched": "true", "showStatusBarItem": "true", "secondsBeforeNotification": "0"})
        s.start(dry_run=True)
        menu = StatusMenu(s)
        check(s.quillet("sleep", "every", "4s").returncode == 0, "quillet sleep every 4s failed")
        items = menu.open()
        item = wait_for(lambda: menu.find(lambda label: label.startswith("Sleep (")), 5, "the timer's item")
        seen = []
        deadline = time.time() + 9  # two re-arms
        while time.time() < deadline:
            label = menu.find(lambda text: text.startswith("Sleep ("))["label"]
            seen.append(label)
            time.sleep(0.25)
        menu.close()
        negative = [label for label in seen if "(-" in label]
        check(not negative, f"the open menu counted below zero: {negative[:3]}")
        remaining = [int(m.group(3)) + 60 * int(m.group(2)) for m in
                     (re.search(r"\((\d\d):(\d\d):(\d\d)\)", label) for label in seen) if m]
        # A run comes up to a second before its time (the once-a-second check), and the next one is due
        # on the cadence: up to 4 s and a second ahead.
        check(remaining and max(remaining) <= 5, f"the menu showed {seen[:5]}…")
        check(items and item, "no items")


run(journey)
