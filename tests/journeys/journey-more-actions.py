"""Hibernate, Hybrid Sleep and Lock Screen: `quillet hibernate in 5s` calls Hibernate once on logind at its
time, hybrid-sleep and lock likewise; a lock goes to the screen saver, or to logind's LockSession for
Quillet's session where no screen saver runs. Where logind answers "na" to CanHibernate, the last
segment's menu leaves Hibernate out and the command line refuses it; Lock Screen chosen there locks."""
import time

from journey import Session, TimerWindow, check, isolated, run, wait_for

BASE = ("--logind", "--notifications")


def once_at(s, member, due, timeout=10):
    call = s.wait_calls(member, 1, timeout=timeout)[0]
    check(abs(call.at - due) < 1.5, f"{member} came {call.at - due:+.1f} s from its time")
    return call


def from_the_command_line():
    with Session("more-actions", fakes=BASE + ("--screensaver",)) as s:
        s.write_settings({"secondsBeforeNotification": "0"})
        due = {}
        for words, member in ((("hibernate", "in", "5s"), "Hibernate"),
                              (("hybrid-sleep", "in", "4s"), "HybridSleep"),
                              (("lock", "in", "3s"), "Lock")):
            now = time.time()
            answer = s.quillet(*words)
            check(answer.returncode == 0, f"quillet {' '.join(words)} answered {answer}")
            due[member] = now + int(words[2][:-1])
        for member, at in due.items():
            once_at(s, member, at)
        time.sleep(2)  # a second call would have come by now
        for member in due:
            check(len(s.calls(member)) == 1, f"{member} was called {len(s.calls(member))} times")
        lock = s.calls("Lock")[0]
        check(lock.interface == "org.freedesktop.ScreenSaver", f"the lock went to {lock}")
        check(not s.calls("LockSession") and not s.calls("Suspend") and not s.calls("PowerOff"),
              f"calls that should not be: {s.calls()}")


def lock_without_a_screen_saver():
    with Session("more-actions-logind-lock", fakes=BASE) as s:
        s.write_settings({"secondsBeforeNotification": "0"})
        started = time.time()
        check(s.quillet("lock", "in", "3s").returncode == 0, "quillet lock in 3s was refused")
        lock = once_at(s, "LockSession", started + 3)
        check(lock.arguments == ["s 2"], f"logind was asked to lock {lock}, not Quillet's session 2")
        check(len(s.calls("GetSessionByPID")) == 1, f"the session was asked for {s.calls('GetSessionByPID')}")
        time.sleep(2)
        check(len(s.calls("LockSession")) == 1, f"LockSession was called {len(s.calls('LockSession'))} times")


def where_the_computer_cannot_hibernate():
    with Session("more-actions-na", fakes=BASE + ("--screensaver", "--can-hibernate=na")) as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start()
        window = TimerWindow.wait(s)

        refused = s.quillet("hibernate", "in", "5s")
        check(refused.returncode == 1 and "cannot hibernate" in refused.stderr,
              f"quillet hibernate in 5s answered {refused.returncode} {refused.stderr!r}")

        window.choose_action("Log Out")  # the last segment: a click on it again opens its menu
        s.click(window.control("check box", "Log Out"))
        s.find("menu item", "Hybrid Sleep", timeout=5)
        s.absent("menu item", "Hibernate", timeout=1)
        s.click(s.find("menu item", "Lock Screen"))
        window.control("check box", "Lock Screen")  # the segment shows the action chosen
        window.set_time(0, 0, 3)
        window.start()
        started = time.time()
        once_at(s, "Lock", started + 3)
        wait_for(lambda: window.start_button.name == "Start", 5, "the window to show the timer stopped")
        check(not s.calls("Hibernate") and len(s.calls("Lock")) == 1, f"calls: {s.calls()}")


def journey():
    isolated(from_the_command_line)
    isolated(lock_without_a_screen_saver)
    isolated(where_the_computer_cannot_hibernate)


run(journey)
