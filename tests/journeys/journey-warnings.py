"""A power action never runs without its warning: a Repeat timer shorter than the lead warns before each
run after the first (which the user started by hand, knowing), and a run whose warning time passed while
Quillet was stopped (a busy machine, SIGSTOP) posts the warning at once and acts 10 s after it."""
import json
import os
import signal
import time

from journey import Session, check, isolated, run


def repeat_shorter_than_the_lead():
    with Session("warnings") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "30"})
        check(s.quillet("sleep", "every", "4s").returncode == 0, "quillet sleep every 4s failed")
        suspends = s.wait_calls("Suspend", 3, timeout=40)
        warnings = [n["call"].at for n in s.notifications()]
        for run_at in (call.at for call in suspends[1:]):
            before = [at for at in warnings if at < run_at]
            check(before, f"the run at {run_at:.1f} had no warning before it")
            check(run_at - max(before) >= 9.5, f"the run came {run_at - max(before):.1f} s after its warning")


def stalled_across_the_warning():
    with Session("warnings") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "10"})
        quillet = s.start(dry_run=False)
        s.window(timeout=10)
        check(s.quillet("sleep", "in", "15s").returncode == 0, "quillet sleep in 15s failed")
        due = time.time() + 15
        time.sleep(2)
        os.kill(quillet.pid, signal.SIGSTOP)
        time.sleep(16)  # the process is stopped across its warning and its run
        os.kill(quillet.pid, signal.SIGCONT)
        suspend = s.wait_calls("Suspend", 1, timeout=20)[0]
        warnings = [n["call"].at for n in s.notifications() if n["call"].at < suspend.at]
        check(warnings, f"Suspend ran {suspend.at - due:+.1f} s late with no warning before it")
        check(suspend.at - max(warnings) >= 9.5, f"Suspend came {suspend.at - max(warnings):.1f} s after its warning")
        # The window's own timer stays, idle.
        listed = [t for t in json.loads(s.quillet("list", "--json").stdout) if t["state"] != "idle"]
        check(listed == [], f"the timer is still listed: {listed}")


def journey():
    isolated(repeat_shorter_than_the_lead)
    isolated(stalled_across_the_warning)


run(journey)
