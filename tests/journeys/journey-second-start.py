"""Starting Quillet again while it runs: the second process hands over and ends; with a window shown that
window stays, and with every window closed a window of the running Quillet comes up: while a timer runs,
and while only the status item keeps Quillet going."""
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


def journey():
    isolated(with_a_timer_running)
    isolated(with_the_status_item_shown)


run(journey)
