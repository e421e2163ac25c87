"""A German user sees Quillet in German: the timer window, its menus and the preferences, walked through
the accessibility tree in an English and a German session; every text that reads the same in both is one
that was never translated, unless it is the same word in both languages."""
import json
import os
import re
import tempfile
import time

import pyatspi
from journey import Session, check, children, choose_menu_item, find_all, isolated, run, text_of, wait_for

# Words that German shares with English.
SAME_IN_BOTH = {"Quillet", "Timer", "Bash", "JavaScript", "AppleScript", "OK", "Start", "Stop"}
LANGUAGES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}
PREFERENCES = {"en": "Preferences…", "de": "Einstellungen …"}
SCRIPT_MANAGER = {"en": "Script Manager…", "de": "Skriptverwaltung …"}


def texts_of(root, found):
    """Every name, description and label text under `root` that a person can see or hear."""
    for child in children(root):
        if child is None:
            continue
        with_state = child.getState()
        if with_state.contains(pyatspi.STATE_SHOWING) or child.getRoleName() in ("menu item", "menu"):
            for text in (child.name, child.description):
                if text:
                    found.add(text)
            if child.getRoleName() == "label":
                found.add(text_of(child))
        texts_of(child, found)
    return found


def timer_window(s):
    return wait_for(lambda: next((w for w in s.windows() if w.getRoleName() == "frame"), None), 10,
                    "the timer window")


def menu_items_showing(s, bar):
    """The menu items showing outside the menu bar: those of the open menu."""
    items = set()
    for root in s.windows():
        for item in find_all(root, "menu item"):
            if item.getState().contains(pyatspi.STATE_SHOWING) and not any(
                    item.name == entry.name for entry in children(bar) if entry is not None):
                items.add(item.name)
    return items


def menus_of(s, window, found):
    """Opens each menu of the window's menu bar with the pointer and takes its items' texts."""
    bar = next(c for c in children(window) if c is not None and c.getRoleName() == "menu bar")
    names = [m.name for m in children(bar) if m is not None]
    for menu in [m for m in children(bar) if m is not None]:
        s.click(menu)
        found |= wait_for(lambda: menu_items_showing(s, bar), 5, f"the items of the menu {menu.name}")
        s.key("Escape")
        wait_for(lambda: not menu_items_showing(s, bar), 5, "the menu to close")
    return names


def seen_in(language, out):
    locale = LANGUAGES[language]
    with Session(f"german-{language}", locale=locale, messages=locale) as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start(dry_run=True)
        window = timer_window(s)
        found = texts_of(window, set())
        menus = menus_of(s, window, found)
        choose_menu_item(s, window, menus[0], PREFERENCES[language])
        preferences = wait_for(lambda: next((w for w in s.windows() if w.getRoleName() != "menu"
                                             and w.name != window.name), None), 10, "the preferences")
        texts_of(preferences, found)
        choose_menu_item(s, window, menus[0], SCRIPT_MANAGER[language])
        manager = wait_for(lambda: next((w for w in s.windows() if w.getRoleName() != "menu"
                                         and w.name not in (window.name, preferences.name)), None), 10,
                           "the script manager")
        texts_of(manager, found)
        with open(out, "w") as f:
            json.dump({"texts": sorted(found), "menus": menus}, f)


def journey():
    seen = {}
    with tempfile.TemporaryDirectory() as folder:
        for language in LANGUAGES:
            out = os.path.join(folder, language)
            isolated(seen_in, language, out)
            with open(out) as f:
                seen[language] = json.load(f)
    # Figures differ between the sessions (the clock runs on); the words around them must not.
    english, german = ({re.sub(r"\d", "0", text) for text in seen[language]["texts"]} for language in LANGUAGES)
    check(len(english) > 20, f"the English session showed only {sorted(english)}")
    untranslated = sorted(text for text in english & german
                          if re.search(r"[A-Za-z]{2}", text) and text not in SAME_IN_BOTH
                          and not re.fullmatch(r"[\d:\s.,–-]+", text))
    check(not untranslated, f"texts a German user sees in English: {untranslated}")


run(journey)
