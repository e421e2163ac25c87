"""The presets as a person keeps them, seen in the panel's status menu: the Presets submenu says "No
presets" while there is none and, once opened so, shows the preset added later by the name it was given;
renamed and shortened in the Presets pane, it shows by its new name and length and runs on time."""
import time

from journey import Session, StatusMenu, TimerWindow, check, choose_menu_item, run, wait_for

FAKES = ("--logind", "--notifications", "--screensaver", "--status-notifier-watcher")


def presets_submenu(menu):
    """Opens the status menu, New Timer and Presets as the panel does; the Presets items as (label, enabled)."""
    new_timer = menu.find("New Timer", menu.open())
    menu.open(new_timer["id"])
    presets = menu.find("Presets", menu.items(new_timer["id"]))
    check(presets is not None, "the New Timer submenu has no Presets item: "
                               f"{[entry['label'] for entry in menu.items(new_timer['id'])]}")
    items = [(entry["label"], entry["enabled"]) for entry in menu.open(presets["id"])]
    menu.close()
    return items


def set_length(s, picker, digits):
    """Clicks the picker's hours and types the six digits of the length, as a person does."""
    x, y, width, height = picker.queryText().getCharacterExtents(0, 0)
    s.xdotool("mousemove", "--sync", x + width, y + height // 2)
    s.xdotool("click", 1)
    s.type(digits)


def journey():
    with Session("presets-menu", fakes=FAKES) as s:
        s.write_settings({"alreadyLaunched": "true", "showStatusBarItem": "true"})
        s.start()
        window = TimerWindow.wait(s)
        menu = StatusMenu(s)
        check(presets_submenu(menu) == [("No presets", False)],
              f"without presets the submenu shows {presets_submenu(menu)}")

        choose_menu_item(s, window.window, "Timer", "Preferences…")
        preferences = s.window("Preferences")
        s.click(s.find("check box", "Presets", root=preferences))
        s.click(s.find("check box", "Sleep", root=preferences))
        picker = s.find("spin button", "Length", root=preferences)
        set_length(s, picker, "000005")
        name = s.find("text", "Preset name", root=preferences)
        s.click(name)
        s.type("Nap")
        s.click(s.find("push button", "Add", root=preferences))
        row = s.find("list item", "Nap (00:00:05)", root=preferences)
        wait_for(lambda: presets_submenu(menu) == [("Nap (00:00:05)", True)], 5,
                 "the preset in the submenu that was shown empty")

        s.click(row)
        s.click(name)
        s.key("ctrl+a")
        s.type("Short nap")
        set_length(s, picker, "000002")
        s.click(s.find("push button", "Change", root=preferences))
        s.find("list item", "Short nap (00:00:02)", root=preferences)
        wait_for(lambda: presets_submenu(menu) == [("Short nap (00:00:02)", True)], 5,
                 "the renamed and shortened preset in the submenu")

        s.clear_calls()
        new_timer = menu.find("New Timer", menu.open())
        menu.open(new_timer["id"])
        items = menu.open(menu.find("Presets", menu.items(new_timer["id"]))["id"])
        menu.click(menu.find("Short nap (00:00:02)", items))
        started = time.time()
        suspend = s.wait_calls("Suspend", 1, timeout=8)[0]
        check(abs(suspend.at - started - 2) < 1.5, f"the preset's Sleep came {suspend.at - started:.1f} s after")


run(journey)
