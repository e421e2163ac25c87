"""An Absolute timer whose clock time is typed at a person's pace, a few seconds ahead: the typed time is
kept (the picker stops following the clock at the first key), Return starts it, and Restart runs then,
once."""
import datetime
import time

from journey import Session, TimerWindow, check, run, text_of, wait_for


def journey():
    with Session("absolute-typed") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0",
                          "supressInterruptionWarning": "true"})
        s.start()
        window = TimerWindow.wait(s)
        window.choose_mode("Absolute")
        wait_for(lambda: window.mode_label().startswith("In"), 5, "the Absolute mode's label")
        # The picker follows the clock until the user edits it; let it tick at least once.
        time.sleep(1.2)
        window.choose_action("Restart")
        at = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=10)
        window.set_time(at.hour, at.minute, at.second)
        check(text_of(window.picker) == at.strftime("%H:%M:%S"),
              f"the picker shows {text_of(window.picker)} after {at:%H:%M:%S} was typed")
        s.key("Return")
        wait_for(lambda: window.start_button.name == "Stop", 3, "Return to start the timer")
        label = window.mode_label()
        check(label.startswith("In 00:00:"), f"the timer runs {label!r}, not in a few seconds")
        reboot = s.wait_calls("Reboot", 1, timeout=15)[0]
        check(abs(reboot.at - at.timestamp()) < 1.5, f"Reboot came at {reboot.at - at.timestamp():+.1f} s")
        time.sleep(1.5)
        check(len(s.calls("Reboot")) == 1, "Reboot was called more than once")


run(journey)
