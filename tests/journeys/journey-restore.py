"""Quit with a timer running asks first; after a kill -9 the next start offers the timer again, Yes
restores it, and its action runs once, at its time."""
import time

from journey import Session, TimerWindow, answer_alert, check, choose_menu_item, run, wait_for


def journey():
    with Session("restore") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        first = s.start()
        window = TimerWindow.wait(s)
        window.set_time(0, 0, 14)
        window.choose_action("Sleep")
        window.start()
        due = time.time() + 14

        choose_menu_item(s, window.window, "Timer", "Quit")
        question = answer_alert(s, "Cancel")
        check("1 timer is running" in question, f"the quit question does not say that a timer runs: {question!r}")
        check(first.poll() is None, "Quillet ended although the user cancelled the quit")
        wait_for(lambda: len(s.records()) == 1, 5, "the running timer's record")
        s.kill(first)

        s.start()
        offer = answer_alert(s, "Yes")
        check("Restore timers" in offer, f"the restore offer says {offer!r}")
        restored = TimerWindow.wait(s)
        wait_for(lambda: restored.start_button.name == "Stop", 5, "the restored timer's window to show it running")
        suspend = s.wait_calls("Suspend", 1, timeout=20)[0]
        check(abs(suspend.at - due) < 1.5, f"the restored Sleep came at {suspend.at - due:+.1f} s")
        time.sleep(2)
        check(len(s.calls("Suspend")) == 1, f"Suspend was called {len(s.calls('Suspend'))} times")
        wait_for(lambda: not s.records(), 5, "the record of the timer that ran to go")


run(journey)
