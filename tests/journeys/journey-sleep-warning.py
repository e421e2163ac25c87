"""A Relative Sleep of 6 s with a 3 s lead: one warning with "+10 min", then exactly one Suspend on time.
A second such timer, postponed from its warning's "+10 min", moves 600 s and does not suspend."""
import json
import time

from journey import Session, TimerWindow, check, run, wait_for


def timers(s):
    return json.loads(s.quillet("list", "--json").stdout or "[]")


def journey():
    with Session("sleep-warning") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "3"})
        s.start()
        window = TimerWindow.wait(s)
        window.set_time(0, 0, 6)
        window.choose_action("Sleep")
        window.start()
        started = time.time()
        check(window.start_button.name == "Stop", "the button does not offer Stop once the timer runs")

        warning = wait_for(lambda: s.notifications(), 6, "the warning")[0]
        check("+10 min" in warning["actions"].values(), f"the warning offers no +10 min: {warning['actions']}")
        check("Sleep" in warning["body"], f"the warning does not name the action: {warning['body']!r}")
        suspend = s.wait_calls("Suspend", 1, timeout=8)[0]
        check(abs(suspend.at - (started + 6)) < 1.5,
              f"Suspend came {suspend.at - started:.1f} s after Start, not 6 s")
        check(abs(suspend.at - warning["call"].at - 3) < 1.5, "the warning did not come 3 s before the action")
        wait_for(lambda: window.start_button.name == "Start", 5, "the window to show the timer stopped")
        time.sleep(2)  # a second run would have come by now
        check(len(s.calls("Suspend")) == 1, f"Suspend was called {len(s.calls('Suspend'))} times")
        check(len(s.notifications()) == 1, "more than one warning")

        # "+10 min" from the warning moves the timer's run 600 s.
        s.clear_calls()
        window.set_time(0, 0, 6)
        window.start()
        warning = wait_for(lambda: s.notifications(), 6, "the second warning")[0]
        before = timers(s)
        check(len(before) == 1, f"quillet list shows {before}")
        postpone = [key for key, label in warning["actions"].items() if label == "+10 min"][0]
        s.invoke_notification_action(warning["id"], postpone)
        moved = wait_for(lambda: [t for t in timers(s) if t["executeAt"] - before[0]["executeAt"] >= 599], 5,
                         "the timer to move 600 s")
        check(abs(moved[0]["executeAt"] - before[0]["executeAt"] - 600) <= 1, f"moved to {moved}")
        time.sleep(4)
        check(not s.calls("Suspend"), "the postponed timer suspended at its old time")


run(journey)
