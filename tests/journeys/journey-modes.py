"""Each mode once and each power action once, set up in the timer windows as a person does, each checked
in the fake logind's call log: Relative Shutdown, Repeat Sleep (two runs), Daily Log Out on today's
weekday. (An Absolute timer typed at a person's pace has its own journey.)"""
import datetime
import json
import time

from journey import Session, TimerWindow, answer_alert, check, choose_menu_item, run, wait_for


def journey():
    with Session("modes") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start()

        relative = TimerWindow.wait(s)
        relative.set_time(0, 0, 8)
        relative.choose_action("Shutdown")
        relative.start()
        # Before a shutdown Quillet reminds the user to save their work.
        answer_alert(s, "OK")
        shutdown_due = time.time() + 8
        wait_for(lambda: relative.start_button.name == "Stop", 5, "the Relative timer to run")

        choose_menu_item(s, relative.window, "Timer", "New Repeating Timer")
        repeat = TimerWindow.wait(s, exclude=[relative.window])
        repeat.set_time(0, 0, 5)
        repeat.choose_action("Sleep")
        repeat.start()
        first_sleep = time.time() + 5

        choose_menu_item(s, repeat.window, "Timer", "New Daily Timer")
        daily = TimerWindow.wait(s, exclude=[relative.window, repeat.window])
        # The picker takes whole seconds: the clock time typed is the run's time.
        at = (datetime.datetime.now() + datetime.timedelta(seconds=14)).replace(microsecond=0)
        daily.set_time(at.hour, at.minute, at.second)
        daily.choose_action("Log Out")
        daily.start()
        logout_due = at.timestamp()

        suspends = s.wait_calls("Suspend", 2, timeout=15)
        check(abs(suspends[0].at - first_sleep) < 1.5, f"the Repeat's first run came at {suspends[0].at - first_sleep:+.1f} s")
        check(abs(suspends[1].at - suspends[0].at - 5) < 1.5, "the Repeat's second run did not come 5 s after the first")
        repeat_id = [t["id"] for t in json.loads(s.quillet("list", "--json").stdout) if t["mode"] == "Repeat"][0]
        check(s.quillet("stop", repeat_id).returncode == 0, "quillet stop failed")

        poweroff = s.wait_calls("PowerOff", 1, timeout=10)
        check(abs(poweroff[0].at - shutdown_due) < 1.5, f"PowerOff came at {poweroff[0].at - shutdown_due:+.1f} s")
        terminate = s.wait_calls("Terminate", 1, timeout=20)
        check(abs(terminate[0].at - logout_due) < 1.5, f"Log Out came at {terminate[0].at - logout_due:+.1f} s")

        time.sleep(1)
        counts = {member: len(s.calls(member)) for member in ("PowerOff", "Reboot", "Terminate")}
        check(counts == {"PowerOff": 1, "Reboot": 0, "Terminate": 1}, f"power calls: {counts}")
        check(len(s.calls("Suspend")) in (2, 3), "the Repeat went on after quillet stop")


run(journey)
