"""Starting Quillet again while it runs: the second process hands over and ends; with a window shown that
window stays, and with every window closed a window of the running Quillet comes up: while a timer runs,
and while only the status item keeps Quillet going. A start from a launcher, with another program in
front, brings the running Quillet's window forward with the launcher's startup id. (The Wayland token has
no journey: the compositor here offers no activation.)"""
import re
import subprocess
import time

from journey import Session, StatusMenu, TimerWindow, check, choose_menu_item, isolated, run, wait_for


def with_a_timer_running():
    with Session("second-start") as s:
        s.write_settings({"alreadyLaunched": "true"})
        first = s.start()
        window = TimerWindow.wait(s)
        check(s.quillet("sleep", "in", "1h").returncode == 0, "quillet sleep in 1h failed")

        second = s.start()
        check(s.wait_exit(second) == 0, f"the second start ended with {second.returncode}")
        check(s.quillet_processes() == [first.pid], f"Quillet processes: {s.quillet_processes()}")
        TimerWindow.wait(s)

        choose_menu_item(s, window.window, "Timer", "Close Window")
        wait_for(lambda: not s.windows(), 5, "every window to close")
        check(first.poll() is None, "Quillet ended while a timer runs")

        third = s.start()
        check(s.wait_exit(third) == 0, f"the third start ended with {third.returncode}")
        shown = s.window(timeout=5)
        check(shown is not None, "nothing came up")
        check(s.quillet_processes() == [first.pid], f"Quillet processes: {s.quillet_processes()}")


def with_the_status_item_shown():
    with Session("second-start", fakes=("--logind", "--notifications", "--status-notifier-watcher")) as s:
        s.write_settings({"alreadyLaunched": "true", "showStatusBarItem": "true"})
        first = s.start(dry_run=True)
        window = TimerWindow.wait(s)
        StatusMenu(s)
        choose_menu_item(s, window.window, "Timer", "Close Window")
        wait_for(lambda: not s.windows(), 5, "every window to close")
        second = s.start(dry_run=True)
        check(s.wait_exit(second) == 0, f"the second start ended with {second.returncode}")
        s.window(timeout=5, what="a window after the second start, with the status item shown")
        check(first.poll() is None, "Quillet ended")


def x_property(s, name, window="-root"):
    arguments = ["xprop", "-root", name] if window == "-root" else ["xprop", "-id", str(window), name]
    return subprocess.run(arguments, env=s.base_environment(), capture_output=True, text=True).stdout


def active_window(s):
    found = re.search(r"window id # (0x[0-9a-f]+)", x_property(s, "_NET_ACTIVE_WINDOW"))
    return int(found.group(1), 16) if found else 0


def active_program(s):
    found = re.search(r'"([^"]*)"$', x_property(s, "WM_CLASS", active_window(s)).strip())
    return found.group(1) if found else None


def from_a_launcher_with_another_program_in_front():
    with Session("second-start") as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start()
        TimerWindow.wait(s)
        wait_for(lambda: active_program(s) == "Quillet", 5, "Quillet's window to have the focus")
        s._spawn("xmessage", ["xmessage", "-geometry", "400x300+0+0", "Another program"])
        wait_for(lambda: active_program(s) == "Xmessage", 10, "the other program's window to have the focus")
        s.xdotool("mousemove", "--sync", 200, 150)
        s.xdotool("click", 1)

        # As a launcher names a start: its own name and the server time of the user's click (the server
        # counts milliseconds of the monotonic clock).
        clicked = int(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000) & 0xFFFFFFFF
        startup_id = f"journey-launcher-{clicked}_TIME{clicked}"
        second = s.start(env={"DESKTOP_STARTUP_ID": startup_id})
        check(s.wait_exit(second) == 0, f"the second start ended with {second.returncode}")
        wait_for(lambda: active_program(s) == "Quillet", 5, "the running Quillet's window to come forward")
        carried = x_property(s, "_NET_STARTUP_ID", active_window(s))
        check(f'"{startup_id}"' in carried, f"the window does not carry the launcher's startup id: {carried}")


def journey():
    isolated(with_a_timer_running)
    isolated(with_the_status_item_shown)
    isolated(from_a_launcher_with_another_program_in_front)


run(journey)
