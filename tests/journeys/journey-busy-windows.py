"""Twenty timer windows open, five of them running a Repeat timer of 5 s, for a minute: every run comes
within a second of its date, and every running window's countdown stays within a second of its timer."""
import math
import time

import pyatspi
from journey import Session, TimerWindow, check, find_in, is_showing, run, text_of, wait_for

WINDOWS = 20
RUNNING = 5
LENGTH = 5.0
MEASURED = 60.0


def seconds_of(text):
    hours, minutes, seconds = (int(part) for part in text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def dates(s):
    """Each running timer's next date, from the store (the record is replaced at each re-arm)."""
    return {record["id"]: float(record["executeAt"])
            for record in s.records()}


def timer_frames(s):
    app = s.application()
    found = (app.getChildAtIndex(index) for index in range(app.childCount))
    return [window for window in found if window is not None and is_showing(window)
            and window.getRoleName() == "frame"
            and find_in(window, "push button", lambda n: n in ("Start", "Stop")) is not None]


def new_window(s, count):
    """New Timer (Ctrl+N) in the active window; the new window is the active one once it is there."""
    s.key("ctrl+n")
    frames = wait_for(lambda: (lambda found: found if len(found) > count else None)(timer_frames(s)), 10,
                      f"timer window {count + 1}")
    active = wait_for(lambda: next((f for f in timer_frames(s)
                                    if f.getState().contains(pyatspi.STATE_ACTIVE)), None), 5, "an active window")
    check(len(frames) == count + 1, f"Ctrl+N opened {len(frames) - count} windows")
    return TimerWindow(s, active)


def journey():
    with Session("busy-windows") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start()
        window = TimerWindow.wait(s)
        running = []  # (window, timer id)
        for index in range(RUNNING):
            if index:
                window = new_window(s, index)
            known = set(dates(s))
            window.choose_mode("Repeat")
            window.set_time(0, 0, int(LENGTH))
            window.choose_action("Sleep")
            window.start()
            started = wait_for(lambda: set(dates(s)) - known, 5, "the new Repeat timer's record")
            running.append((window, started.pop()))
        for count in range(RUNNING, WINDOWS):
            new_window(s, count)

        begin = time.time()
        expected = {timer: set() for _, timer in running}
        worst_countdown = (0.0, "")
        while time.time() - begin < MEASURED:
            now_dates = dates(s)
            for timer, date in now_dates.items():
                if timer in expected:
                    expected[timer].add(date)
            for number, (window, timer) in enumerate(running):
                before = time.time()
                shown = text_of(window.picker)
                after = time.time()
                date = dates(s).get(timer)
                check(date is not None, f"timer {number + 1} has no record while it repeats")
                # What the timer had left at some moment of the read, in whole seconds as a countdown
                # shows it (rounded either way); a run that just re-armed it counts with its new date.
                low, high = math.floor(date - after), math.ceil(date - before)
                off = max(0, seconds_of(shown) - high, low - seconds_of(shown))
                if off > worst_countdown[0]:
                    worst_countdown = (off, f"window {number + 1} showed {shown} with {date - before:.2f} s left")
            time.sleep(0.2)
        end = time.time()

        check(worst_countdown[0] <= 1,
              f"a countdown was {worst_countdown[0]} s off its timer: {worst_countdown[1]}")
        calls = sorted(call.at for call in s.calls("Suspend") if begin - 1 <= call.at <= end + 1)
        due = sorted(date for dates_of in expected.values() for date in dates_of if begin <= date <= end - 1.5)
        check(len(due) >= RUNNING * (MEASURED / LENGTH - 2), f"only {len(due)} runs were due in the minute")
        # Runs and dates are matched in order (a run may come up to a second before its date, when the
        # once-a-second check finds it due within that second).
        unused = list(calls)
        offsets = []
        for date in due:
            match = next((call for call in unused if call >= date - 1.0), None)
            check(match is not None and match <= date + 1.0,
                  f"no run within a second of the date {date:.3f}; runs near it: "
                  f"{[round(c - date, 3) for c in calls if abs(c - date) < 5]}")
            unused.remove(match)
            offsets.append(match - date)
        print(f"{len(due)} runs, from {min(offsets):+.3f} to {max(offsets):+.3f} s of their dates; "
              f"countdowns at most {worst_countdown[0]} s off the timer's whole seconds")


run(journey)
