"""A timer holds one idle inhibitor (and one screen-saver inhibitor with the display setting) whatever its
re-arms: counted on the fake logind and screen saver over five runs of a Repeat timer; they are all let go
a minute after the timer stops."""
import json
import time

from journey import Session, check, run, wait_for


def journey():
    with Session("inhibitors") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0",
                          "preventDisplaySleep": "true"})
        check(s.quillet("sleep", "every", "3s").returncode == 0, "quillet sleep every 3s failed")
        most = []
        while len(s.calls("Suspend")) < 5:
            open_now = s.open_inhibitors()
            most.append(len(open_now))
            check(len([i for i in open_now if i.startswith("logind")]) <= 1
                  and len([i for i in open_now if i == "screensaver"]) <= 1,
                  f"after {len(s.calls('Suspend'))} runs the timer holds {open_now}")
            check(len(most) < 200, "five runs did not come")
            time.sleep(0.1)
        check(max(most) >= 1, "the running timer held no inhibitor")
        timer = json.loads(s.quillet("list", "--json").stdout)[0]["id"]
        check(s.quillet("stop", timer).returncode == 0, "quillet stop failed")
        wait_for(lambda: not s.open_inhibitors(), 75, "every inhibitor to be let go after the stop")


run(journey)
