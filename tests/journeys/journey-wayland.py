"""Quillet on a Wayland desktop (weston, headless): it starts, its window is in the accessibility tree,
and a timer from the command line runs on time."""
import time

from journey import Session, TimerWindow, check, run


def journey():
    with Session("wayland", wayland=True) as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start()
        TimerWindow.wait(s, timeout=20)
        started = time.time()
        check(s.quillet("sleep", "in", "3s").returncode == 0, "quillet sleep in 3s failed")
        suspend = s.wait_calls("Suspend", 1, timeout=10)[0]
        check(abs(suspend.at - started - 3) < 1.5, f"Suspend came {suspend.at - started:.1f} s after the command")


run(journey)
