"""Every focusable control of Quillet's windows has an accessible name: what a screen reader says of it,
and how a journey finds it. Walks the introduction, a timer window of each mode (with the weekday popup),
the three preferences panes, the script manager, the editor and the running-timers window."""
import os

from journey import (Session, StatusMenu, TimerWindow, check, choose_menu_item, find_in, run,
                     unnamed_focusable, wait_for)


def journey():
    unnamed = {}

    def walk(title, window):
        missing = unnamed_focusable(window)
        if missing:
            unnamed[title] = missing

    with Session("accessible-names", fakes=("--logind", "--notifications", "--status-notifier-watcher")) as s:
        os.makedirs(s.scripts_folder)
        with open(os.path.join(s.scripts_folder, "Tidy.sh"), "w") as f:
            f.write("echo tidy\n")
        s.write_settings({"showStatusBarItem": "true"})
        s.start(dry_run=True)
        walk("introduction", s.window(containing=("push button", "Begin")))
        s.click(s.find("push button", "Begin"))
        window = TimerWindow.wait(s)
        for mode in ("Absolute", "Repeat", "Daily", "When a Program Ends", "Relative"):
            window.choose_mode(mode)
            walk(f"timer window ({mode})", window.window)
            if mode == "Daily":
                s.click(window.control("push button", lambda n: n.startswith("In ")))
                popup = wait_for(lambda: [w for w in s.windows() if find_in(w, "check box", "Mon")
                                          and w.getRoleName() != "frame"], 5, "the weekday popup")
                walk("weekday popup", popup[0])
                s.key("Escape")

        choose_menu_item(s, window.window, "Timer", "Preferences…")
        preferences = s.window("Preferences")
        for pane in ("General", "Presets", "Updates"):
            s.click(s.find("check box", pane, root=preferences))
            walk(f"preferences ({pane})", preferences)

        choose_menu_item(s, window.window, "Timer", "Script Manager…")
        manager = s.window("Script Manager")
        walk("script manager", manager)
        for name in ("Favourite Tidy.sh", "Edit Tidy.sh"):
            check(find_in(manager, "table cell", name), f"the script manager has no {name!r}")
        s.click(s.find("push button", "New Script", root=manager))
        walk("editor", s.window(name=lambda n: n.startswith("Untitled")))

        check(s.quillet("sleep", "in", "1h").returncode == 0, "quillet sleep in 1h failed")
        menu = StatusMenu(s)
        menu.open()
        menu.click(menu.find("Running Timers…"))
        walk("running timers", s.window(containing=("push button", "New Timer")))

    check(not unnamed, "controls without an accessible name:\n" + "\n".join(
        f"  {title}: {', '.join(controls)}" for title, controls in unnamed.items()))


run(journey)
