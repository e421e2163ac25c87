"""A Repeat timer after its first run: its window shows it running (counting down, Stop enabled, the mode
button off), and Stop in the window stops it: no further run."""
import time

from journey import Session, TimerWindow, check, is_enabled, run, text_of, wait_for


def journey():
    with Session("repeat-stop") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start()
        window = TimerWindow.wait(s)
        window.choose_mode("Repeat")
        window.set_time(0, 0, 4)
        window.choose_action("Sleep")
        window.start()
        s.wait_calls("Suspend", 1, timeout=8)
        time.sleep(1.2)  # the window has had its refresh since the re-arm
        button = window.start_button
        check(button.name == "Stop" and is_enabled(button),
              f"after the first run the button is {button.name!r}, enabled {is_enabled(button)}")
        check(not is_enabled(window.control("push button", "Timer mode")),
              "the mode button can be used while the timer runs")
        shown = text_of(window.picker)
        check(shown != "00:00:00" and shown <= "00:00:04", f"the picker shows {shown}, not the countdown")
        s.click(button)
        wait_for(lambda: window.start_button.name == "Start", 3, "Start after Stop")
        stopped = len(s.calls("Suspend"))
        time.sleep(5)
        check(len(s.calls("Suspend")) == stopped, "the Repeat timer ran again after Stop")


run(journey)
