"""Timers stop from where they are listed, asking nothing, as their windows' Stop: "Stop" in a timer's item
of the status menu, and "Stop Selected" in the running-timers window for the row chosen there."""
import json

from journey import Session, StatusMenu, check, find_all, is_enabled, run, wait_for


def running(s):
    return sorted(t["action"].lower() for t in json.loads(s.quillet("list", "--json").stdout)
                  if t["state"] == "running")


def journey():
    with Session("stop-from-lists", fakes=("--logind", "--notifications", "--status-notifier-watcher")) as s:
        s.write_settings({"alreadyLaunched": "true", "showStatusBarItem": "true"})
        s.start(dry_run=True)
        for verb in ("sleep", "shutdown", "restart"):
            check(s.quillet(verb, "in", "1h").returncode == 0, f"quillet {verb} in 1h failed")
        check(len(running(s)) == 3, f"three timers should run: {running(s)}")

        menu = StatusMenu(s)
        menu.open()
        item = wait_for(lambda: menu.find(lambda label: label.startswith("Sleep (")), 5, "the Sleep timer's item")
        commands = menu.open(item["id"])
        check([c["label"] for c in commands] == ["Show", "Stop"], f"the timer's item offers {commands}")
        menu.click(menu.find("Stop", commands))
        menu.close()
        wait_for(lambda: len(running(s)) == 2, 5, "the Sleep timer to stop")
        check(not any("sleep" in action for action in running(s)), f"still running: {running(s)}")
        check(not s.calls("Suspend"), "stopping the timer suspended the machine")

        menu.open()
        menu.click(menu.find("Running Timers…"))
        window = s.window(containing=("push button", "Stop Selected"))
        stop = s.find("push button", "Stop Selected", root=window)
        # The stopped Sleep timer may leave the list after the window shows; a row is clicked once the
        # list has settled, or the click could land on the row that took its place.
        listed = ["New Timer", "Restart", "Shutdown"]
        wait_for(lambda: sorted(c.name for c in find_all(window, "table cell")) == listed, 5,
                 "the window to list the Shutdown, Restart and empty timers")
        rows = [c for c in find_all(window, "table cell") if c.name == "Shutdown"]
        s.click(rows[0])
        wait_for(lambda: is_enabled(stop), 5,
                 "Stop Selected to be enabled by the chosen row")
        s.click(stop)
        wait_for(lambda: len(running(s)) == 1, 5, "the Shutdown timer to stop")
        check(not any("shut" in action for action in running(s)), f"still running: {running(s)}")
        # The empty timer window of the start is listed too, as "New Timer".
        wait_for(lambda: sorted(c.name for c in find_all(window, "table cell")) == ["New Timer", "Restart"], 5,
                 "the window to list the Restart timer and the empty one")
        check(not s.calls("PowerOff") and not s.calls("Reboot"), "stopping a timer ran an action")


run(journey)
