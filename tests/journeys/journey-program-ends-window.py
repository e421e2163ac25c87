"""A person picks the program to wait for in the timer window: "When a Program Ends" from the mode menu,
its PID typed into the search field, its row clicked, Sleep, Start. The label names the program; when it
ends, Suspend comes once, the lead time later."""
import subprocess
import time

from journey import Session, TimerWindow, check, find_all, run, wait_for


def journey():
    with Session("program-ends-window") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "10"})
        child = subprocess.Popen(["sleep", "120"], start_new_session=True)
        try:
            s.start()
            window = TimerWindow.wait(s)
            window.choose_mode("When a Program Ends")
            s.click(window.control("text", "Search programs"))
            s.type(str(child.pid))
            programs = window.control("tree", "Programs")

            def rows():
                return [cell for cell in find_all(programs, "table cell") if cell.name == str(child.pid)]
            row = wait_for(rows, 5, f"the row of PID {child.pid}")[0]
            s.click(row)
            window.choose_action("Sleep")
            label = window.control("push button", f"When sleep ({child.pid}) ends")
            window.start()
            wait_for(lambda: window.start_button.name == "Stop", 5, "the window to show the timer running")
            check(label.name == f"When sleep ({child.pid}) ends", f"the label says {label.name!r} while it waits")
            check(not s.notifications(), "a warning came while the program still ran")

            child.kill()
            child.wait()
            ended = time.time()
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()

        suspend = s.wait_calls("Suspend", 1, timeout=16)[0]
        check(abs(suspend.at - ended - 10) < 1.5,
              f"Suspend came {suspend.at - ended:.1f} s after the program ended, not 10 s")
        check(len(s.notifications()) == 1, f"{len(s.notifications())} warnings, not one")
        wait_for(lambda: window.start_button.name == "Start", 5, "the window to show the timer stopped")
        check(len(s.calls("Suspend")) == 1, f"Suspend was called {len(s.calls('Suspend'))} times")


run(journey)
