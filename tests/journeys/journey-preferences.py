"""Preferences as a person sets them: the warning's lead time typed, the status item switched on (it shows
in the panel), a preset added and started from the status menu (it runs on time), and start at login
(the autostart entry is written)."""
import os
import time

from journey import (Session, StatusMenu, TimerWindow, check, is_checked, open_preferences, run, setting,
                     text_of, type_lead_time, wait_for)

FAKES = ("--logind", "--notifications", "--screensaver", "--status-notifier-watcher")


def journey():
    with Session("preferences", fakes=FAKES) as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start()
        window = TimerWindow.wait(s)
        preferences = open_preferences(s, window)
        lead = type_lead_time(s, preferences, "45")
        wait_for(lambda: setting(s, "secondsBeforeNotification") == "45", 5, "the lead time to be stored")

        status = s.find("check box", "Show status item", root=preferences)
        s.click(status)
        wait_for(lambda: is_checked(status), 3, "the status item box to be ticked")
        menu = StatusMenu(s)

        login = s.find("check box", "Start at login", root=preferences)
        s.click(login)
        entry = os.path.join(s.config, "autostart", "com.Vendane.QuilletLauncher.desktop")
        wait_for(lambda: os.path.exists(entry), 5, "the autostart entry")
        check("QuilletLauncher" in open(entry).read(), "the autostart entry does not start the launcher")

        s.click(s.find("check box", "Presets", root=preferences))
        s.click(s.find("check box", "Sleep", root=preferences))
        length = s.find("spin button", "Length", root=preferences)
        text = length.queryText()
        x, y, width, height = text.getCharacterExtents(0, 0)
        s.xdotool("mousemove", "--sync", x + width, y + height // 2)
        s.xdotool("click", 1)
        s.type("000003")
        s.click(s.find("push button", "Add", root=preferences))
        presets = s.find("list", "Presets", root=preferences)
        wait_for(lambda: presets.childCount > 0, 3, "the preset in the pane's list")

        s.clear_calls()
        new_timer = menu.find("New Timer", menu.open())
        menu.open(new_timer["id"])
        presets_menu = menu.find(lambda label: label in ("Prefab", "Presets"))
        items = menu.open(presets_menu["id"])
        preset = menu.find(lambda label: label.startswith("Sleep") and "00:00:03" in label, items)
        check(preset is not None, f"the preset is not in the menu: {[i['label'] for i in items]}")
        menu.click(preset)
        started = time.time()
        suspend = s.wait_calls("Suspend", 1, timeout=10)[0]
        check(abs(suspend.at - started - 3) < 1.5, f"the preset's Sleep came {suspend.at - started:.1f} s after")
        check(text_of(lead) == "45", "the lead time field changed")


run(journey)
