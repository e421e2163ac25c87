"""Preferences as a person changes and resets them: the lead time typed key by key; start at login refused
by the desktop (its reason under the box, the box unticked); Reset to Factory Settings asks first, Cancel
keeps everything, and Reset puts the defaults in force at once: the next timer warns 30 s ahead."""
import os
import time

from journey import (Session, TimerWindow, answer_alert, check, is_checked, open_preferences, run, setting,
                     text_of, type_lead_time, wait_for)


def journey():
    with Session("preferences-reset") as s:
        s.write_settings({"alreadyLaunched": "true"})
        # A file where the autostart folder belongs: the entry cannot be written.
        open(os.path.join(s.config, "autostart"), "w").close()
        s.start()
        window = TimerWindow.wait(s)
        preferences = open_preferences(s, window)
        lead = type_lead_time(s, preferences, "600")
        wait_for(lambda: setting(s, "secondsBeforeNotification") == "600", 5, "the lead time to be stored")

        login = s.find("check box", "Start at login", root=preferences)
        s.click(login)
        reason = s.find("label", lambda name: "autostart" in (name or ""), root=preferences, timeout=5)
        check("could not be created" in text_of(reason), f"the reason under the box says {text_of(reason)!r}")
        wait_for(lambda: not is_checked(login), 3, "the refused box to be unticked")
        check(setting(s, "startAtLogin") == "false", f"startAtLogin is stored as {setting(s, 'startAtLogin')!r}")

        reset = s.find("push button", "Reset to Factory Settings", root=preferences)
        s.click(reset)
        asked = answer_alert(s, "Cancel")
        check("Reset all preferences to their defaults?" in asked, f"the reset asked: {asked!r}")
        time.sleep(0.5)  # a reset that did not wait for the answer would have written by now
        check(setting(s, "secondsBeforeNotification") == "600", "Cancel did not keep the lead time")
        check(text_of(lead) == "600", f"after Cancel the field shows {text_of(lead)!r}")

        s.click(reset)
        answer_alert(s, "Reset")
        wait_for(lambda: setting(s, "alreadyLaunched") is None, 5, "the settings to be removed")
        wait_for(lambda: text_of(lead) == "30", 3, "the lead time field to show the default 30")

        # The default holds for the next timer at once: its warning comes 30 s before the run.
        s.clear_calls()
        started = time.time()
        check(s.quillet("sleep", "in", "33").returncode == 0, "quillet sleep in 33 was refused")
        warning = wait_for(lambda: s.notifications(), 8, "the warning 30 s before the run")[0]
        check(warning["call"].at - started < 6, f"the warning came {warning['call'].at - started:.1f} s after "
                                                "the start, not 3 s")
        check(s.quillet("stop", "all").returncode == 0, "quillet stop all was refused")


run(journey)
