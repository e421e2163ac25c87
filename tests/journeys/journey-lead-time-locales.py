"""A lead time typed with the thousands separator of the user's formats is stored as the number shown:
"1,000" with American formats, "1.000" with German ones."""
import re

from journey import Session, TimerWindow, check, choose_menu_item, isolated, run, text_of, wait_for

CASES = [("en_US.UTF-8", "1,000"), ("de_DE.UTF-8", "1.000")]


def stored(s):
    with open(s.settings_file) as f:
        found = re.search(r"^secondsBeforeNotification=(.*)$", f.read(), re.M)
    return found.group(1) if found else None


def journey():
    for formats, typed in CASES:
        isolated(typed_with, formats, typed)


def typed_with(formats, typed):
    with Session("lead-time-locales", locale=formats, messages="en_US.UTF-8") as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start(dry_run=True)
        window = TimerWindow.wait(s)
        choose_menu_item(s, window.window, "Timer", "Preferences…")
        preferences = s.window("Preferences")
        lead = s.find("text", "Seconds before the action", root=preferences)
        s.click(lead)
        s.key("ctrl+a")
        s.type(typed)
        s.key("Tab")
        shown = text_of(lead)
        wait_for(lambda: stored(s) is not None, 5, "the lead time to be stored")
        check(stored(s) == "1000", f"{typed!r} typed with {formats} formats shows {shown!r} and is stored as "
                                   f"{stored(s)!r}, not 1000")


run(journey)
