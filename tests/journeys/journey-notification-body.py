"""Clicking a warning's body (its default action) shows the timer's window and moves nothing; only
"+10 min" postpones."""
import json
import time

from journey import Session, TimerWindow, check, run, wait_for


def journey():
    with Session("notification-body") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "20"})
        s.start()
        TimerWindow.wait(s)
        check(s.quillet("sleep", "in", "25s").returncode == 0, "quillet sleep in 25s failed")
        warning = wait_for(lambda: s.notifications(), 10, "the warning")[0]
        before = json.loads(s.quillet("list", "--json").stdout)
        running = [t for t in before if t["state"] == "running"][0]
        check("default" in warning["actions"], f"the warning has no default action: {warning['actions']}")
        s.invoke_notification_action(warning["id"], "default")
        time.sleep(1)  # long enough for the click to take effect
        after = [t for t in json.loads(s.quillet("list", "--json").stdout) if t["state"] == "running"]
        check(after and after[0]["executeAt"] == running["executeAt"],
              f"the click on the warning's body moved the timer: {running['executeAt']} -> {after}")
        wait_for(lambda: len([w for w in s.windows() if w.getRoleName() == "frame"]) >= 2, 5,
                 "the timer's window to come up")


run(journey)
