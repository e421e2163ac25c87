"""What a desktop without a status area offers in a timer window itself: its Timers menu starts a preset
from New Timer, lists the running timer with a countdown that goes on while the menu is open, and stops it
from the timer's own submenu, asking nothing. And the weekday popup of a Daily timer opens under its mode
label, on screen and clear of Start, with the window in the middle of the screen and at its right edge."""
import json
import os
import sqlite3
import subprocess
import time
import uuid

from journey import Session, TimerWindow, check, extents, find_in, run, wait_for

PRESET = "Nap"


def add_preset(s, name, action, seconds):
    """A preset as the Presets pane keeps it, written into the store of the running program."""
    def has_table():
        if not os.path.exists(s.store_file):
            return False
        connection = sqlite3.connect(s.store_file, timeout=5)
        try:
            return connection.execute("SELECT name FROM sqlite_master WHERE name='Prefabs'").fetchone()
        finally:
            connection.close()
    wait_for(has_table, 10, "the store to be made")
    connection = sqlite3.connect(s.store_file, timeout=5)
    with connection:
        connection.execute('INSERT INTO "Prefabs" VALUES (?, ?, ?, ?, ?, ?, ?)',
                           (str(uuid.uuid4()).upper(), time.time(), action, "", name, float(seconds), 1))
    connection.close()


def submenu(s, item, containing):
    """Clicks a menu item that opens a submenu; the submenu, known by an item it holds."""
    s.click(item)
    return s.window(role="popup menu", containing=("menu item", containing),
                    what=f"the submenu holding {containing!r}")


def running(s):
    return [t for t in json.loads(s.quillet("list", "--json").stdout) if t["state"] == "running"]


def timers_menu(s, window):
    s.click(s.find("menu item", "Timers", root=window.window))
    # Its heading "Timers" is an item of its own.
    return s.window(role="popup menu", containing=("menu item", "Timers"), what="the Timers menu")


def start_preset_and_stop_it(s, window):
    add_preset(s, PRESET, 2, 3600)  # Sleep in an hour
    menu = timers_menu(s, window)
    new_timer = submenu(s, s.find("menu item", "New Timer", root=menu), "New Daily Timer")
    presets = submenu(s, s.find("menu item", "Presets", root=new_timer), f"{PRESET} (01:00:00)")
    s.click(s.find("menu item", f"{PRESET} (01:00:00)", root=presets))
    wait_for(lambda: [t["action"] for t in running(s)] == ["Sleep"], 5, "the preset's Sleep timer to run")

    menu = timers_menu(s, window)
    item = s.find("menu item", lambda n: n.startswith("Sleep ("), root=menu)
    first = item.name
    check(first.startswith(("Sleep (00:59:", "Sleep (01:00:00")), f"the running timer is listed as {first!r}")
    wait_for(lambda: item.name != first and item.name.startswith("Sleep (00:59:"), 4,
             f"the countdown of {first!r} to go on while the menu is open")
    def stored_running():
        return [r for r in s.records() if r["action"] == 2 and r["executeAt"] and r["executeAt"] > time.time()]
    check(stored_running(), f"the store does not keep the running timer: {s.records()}")
    commands = submenu(s, item, "Stop")
    s.click(s.find("menu item", "Stop", root=commands))
    wait_for(lambda: not running(s), 5, "the timer to stop")
    check(not s.calls("Suspend"), "stopping the timer suspended the machine")
    wait_for(lambda: not stored_running(), 5, "the store to let the stopped timer go")


def xdotool_output(s, *arguments):
    return subprocess.run(["xdotool", *arguments], env=s.base_environment(), check=True, timeout=30,
                          capture_output=True, text=True).stdout


def screen_width(s):
    return int(xdotool_output(s, "getdisplaygeometry").split()[0])


def move_window(s, window, x):
    """Moves the window, as its title bar dragged would, so that its left edge is at `x`."""
    s.click(window.picker)
    active = xdotool_output(s, "getactivewindow").strip()
    s.xdotool("windowmove", "--sync", active, x, 200)
    wait_for(lambda: abs(extents(window.window)[0] - x) < 40, 5, f"the window to move to x={x}")


def check_weekday_popup(s, window, where):
    label = window.control("push button", lambda n: n.startswith(("At ", "In ")))
    s.click(label)
    monday = s.find("check box", "Mon", timeout=5)
    sunday = s.find("check box", "Sun", timeout=5)
    left, top, _, height = extents(monday)
    sx, _, sw, _ = extents(sunday)
    right = sx + sw
    lx, ly, lw, lh = extents(label)
    bx, by, bw, bh = extents(window.start_button)
    check(0 <= left and right <= screen_width(s), f"{where}: the days span x {left}..{right}, off a screen "
                                                  f"{screen_width(s)} wide")
    check(ly + lh <= top, f"{where}: the days at y={top} are not under the label ending at y={ly + lh}")
    check(left < lx + lw and lx < right, f"{where}: the days ({left}..{right}) are not under the label "
                                         f"({lx}..{lx + lw})")
    check(top + height <= by or top >= by + bh, f"{where}: the days (y {top}..{top + height}) cover Start "
                                                 f"(y {by}..{by + bh})")
    s.key("Escape")
    s.absent("check box", "Mon")


def journey():
    with Session("window-menus") as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start()
        window = TimerWindow.wait(s)
        start_preset_and_stop_it(s, window)

        window.choose_mode("Daily")
        wait_for(lambda: find_in(window.window, "push button", lambda n: n.startswith("In ")), 5,
                 "the Daily mode label")
        check_weekday_popup(s, window, "in the middle")
        width = extents(window.window)[2]
        move_window(s, window, screen_width(s) - width - 4)
        check_weekday_popup(s, window, "at the right edge")


run(journey)
