"""A lead time typed with the thousands separator of the user's formats is stored as the number shown:
"1,000" with American formats, "1.000" with German ones."""
from journey import (Session, TimerWindow, check, isolated, open_preferences, run, setting, text_of, type_lead_time,
                     wait_for)

CASES = [("en_US.UTF-8", "1,000"), ("de_DE.UTF-8", "1.000")]


def journey():
    for formats, typed in CASES:
        isolated(typed_with, formats, typed)


def typed_with(formats, typed):
    with Session("lead-time-locales", locale=formats, messages="en_US.UTF-8") as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start(dry_run=True)
        window = TimerWindow.wait(s)
        lead = type_lead_time(s, open_preferences(s, window), typed)
        shown = text_of(lead)
        stored = wait_for(lambda: setting(s, "secondsBeforeNotification"), 5, "the lead time to be stored")
        check(stored == "1000", f"{typed!r} typed with {formats} formats shows {shown!r} and is stored as {stored!r}")


run(journey)
