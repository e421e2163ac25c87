"""A full disk: a timer started from the command line runs all the same, and the answer (status 1 and the
reason) and one notification say that it is not saved; a stop whose record cannot be deleted says so too,
and after a kill the next start, with room on the disk again, does not bring the stopped timer back."""
import os

from journey import BUILD, Session, TimerWindow, check, run, wait_for

# Preloaded, it makes the store's writes fail with ENOSPC while the flag file exists.
FULL_DISK = os.path.join(BUILD, "tests", "libquillet-full-disk.so")


def not_saved_notices(s):
    return [n for n in s.notifications() if "could not save its timers" in n["body"]]


def journey():
    with Session("full-disk") as s:
        s.write_settings({"alreadyLaunched": "true"})
        flag = os.path.join(s.home, "disk-is-full")
        env = {"LD_PRELOAD": FULL_DISK, "QUILLET_FULL_DISK": flag}
        first = s.start(dry_run=True, env=env)
        TimerWindow.wait(s)
        kept = s.quillet("restart", "in", "3h", dry_run=True)
        check(kept.returncode == 0, f"quillet restart in 3h ended with {kept.returncode}: {kept.stderr}")
        kept_id = kept.stdout.strip()
        wait_for(lambda: len(s.records()) == 1, 5, "the first timer's record")

        open(flag, "w").close()
        lost = s.quillet("shutdown", "in", "2h", dry_run=True)
        check(lost.returncode == 1, f"a start the store could not keep ended with {lost.returncode}")
        check("the disk is full" in lost.stderr, f"the answer does not say why: {lost.stderr!r}")
        lost_id = lost.stdout.strip()
        check(len(lost_id) == 36, f"the answer gives no id of the timer that runs: {lost.stdout!r}")
        listed = s.quillet("list", dry_run=True).stdout
        check(lost_id[:8] in listed, f"the unsaved timer does not run:\n{listed}")
        notice = wait_for(lambda: not_saved_notices(s), 10, "a notification that the timers are not saved")
        check("the disk is full" in notice[0]["body"], f"the notification says {notice[0]['body']!r}")

        stopped = s.quillet("stop", kept_id, dry_run=True)
        check(stopped.returncode == 1, f"a stop whose record stayed ended with {stopped.returncode}")
        check("could not delete its record" in stopped.stderr, f"the stop's answer: {stopped.stderr!r}")
        check(len(s.records()) == 1, "the stopped timer's record went although the disk is full")
        check(len(not_saved_notices(s)) == 1, "the notice came more than once within a minute")
        s.kill(first)

        os.remove(flag)
        s.start(dry_run=True)
        TimerWindow.wait(s)
        wait_for(lambda: not s.records(), 5, "the stopped timer's record to be deleted at the start")
        check(not [w for w in s.windows() if w.getRoleName() == "alert"], "an alert offers timers again")


run(journey)
