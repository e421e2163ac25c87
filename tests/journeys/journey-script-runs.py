"""Scripts run as the user asked: `quillet run Tidy.sh in 2s` finds the shell script and `quillet list`
names it; a script's display notification reaches the desktop; and a one-megabyte quillet: link over the
bus is refused at once in one window that says why, while a Sleep timer due meanwhile comes on time."""
import os
import time
import urllib.parse

from journey import Session, check, find_in, run, same, wait_for

NOTIFY = 'display notification "Time to stretch." with title "Break" subtitle "Desk"\nlog "done"\n'


def refused_windows(s):
    found = []
    for window in s.windows():  # a window shown since the start is also among the tracked popups
        notice = find_in(window, "label", "Notice")
        if notice is not None and notice.description.startswith("This link holds no script") \
                and not any(same(window, other) for other in found):
            found.append(window)
    return found


def journey():
    with Session("script-runs") as s:
        os.makedirs(s.scripts_folder)
        mark = os.path.join(s.root, "tidied")
        with open(os.path.join(s.scripts_folder, "Tidy.sh"), "w") as f:
            f.write(f"printf ran > '{mark}'\n")
        with open(os.path.join(s.scripts_folder, "Notify.scpt"), "w") as f:
            f.write(NOTIFY)
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        # The fake logind takes the Sleep below.
        s.start()
        s.window(timeout=10)

        ran = s.quillet("run", "Tidy.sh", "in", "2s")
        check(ran.returncode == 0, f"quillet run Tidy.sh failed: {ran.stderr}")
        listed = s.quillet("list").stdout
        check("Tidy.sh" in listed, f"quillet list does not name the script:\n{listed}")
        wait_for(lambda: os.path.exists(mark), 10, "Tidy.sh to run")

        check(s.quillet("run", "Notify.scpt", "in", "1s").returncode == 0, "quillet run Notify.scpt failed")
        shown = wait_for(lambda: [n for n in s.notifications() if n["summary"] == "Break"], 10,
                         "the script's notification")[0]
        check("Desk" in shown["body"] and "Time to stretch." in shown["body"],
              f"the notification's body is {shown['body']!r}")

        check(s.quillet("sleep", "in", "5s").returncode == 0, "quillet sleep in 5s failed")
        due = time.time() + 5
        import dbus
        bus = dbus.bus.BusConnection(s.bus_address)
        application = bus.get_object("com.Vendane.Quillet", "/com/Vendane/Quillet")
        text = 'log "' + "x" * (1024 * 1024 - 8) + '"'
        link = "quillet://new?v=1&name=Big&script=" + urllib.parse.quote(text)
        for _ in range(2):  # a caller that gave up waiting asks again
            try:
                application.OpenURL(link, dbus_interface="com.Vendane.Quillet.Application", timeout=10)
            except dbus.DBusException as error:
                check("Refused" in error.get_dbus_name(), f"OpenURL failed: {error}")
        notice = wait_for(lambda: refused_windows(s), 5, "a window that says why the link is refused")
        check(len(notice) == 1, f"{len(notice)} windows for one link")
        check("larger than" in find_in(notice[0], "label", "Notice").description, "the refusal does not say why")
        suspend = s.wait_calls("Suspend", 1, timeout=10)[0]
        check(abs(suspend.at - due) < 1.5, f"Sleep came {suspend.at - due:+.1f} s from its time")


run(journey)
