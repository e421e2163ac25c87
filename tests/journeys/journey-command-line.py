"""The command line as a script's author uses it: `sleep in 5s` starts Quillet and runs once on time,
`list` shows the timers, `stop` stops one, and wrong input is refused with its exit status."""
import time

from journey import Session, check, run


def journey():
    with Session("command-line") as s:
        s.write_settings({"secondsBeforeNotification": "0"})
        started = time.time()
        sleep = s.quillet("sleep", "in", "5s")
        check(sleep.returncode == 0 and len(sleep.stdout.strip()) == 36, f"sleep in 5s answered {sleep}")
        later = s.quillet("shutdown", "in", "1h")
        later_id = later.stdout.strip()
        listed = s.quillet("list").stdout
        check(later_id[:8] in listed and "ShutDown" in listed and "Sleep" in listed, f"list shows:\n{listed}")

        suspend = s.wait_calls("Suspend", 1, timeout=10)[0]
        check(abs(suspend.at - started - 5) < 1.5, f"Suspend came {suspend.at - started:.1f} s after the command")

        stop = s.quillet("stop", later_id[:8])
        check(stop.returncode == 0, f"stop answered {stop}")
        check(later_id[:8] not in s.quillet("list").stdout, "the stopped timer is still listed")
        time.sleep(1)
        check(len(s.calls("Suspend")) == 1 and not s.calls("PowerOff"), "an action ran that should not")

        for words, status in ((["sleep", "in", "soon"], 1), (["shutdown", "at", "25:00"], 1),
                              (["stop", "FFFFFFFF"], 1), (["sleep", "in"], 2), (["frobnicate"], 2)):
            answer = s.quillet(*words)
            check(answer.returncode == status and answer.stderr.strip(),
                  f"quillet {' '.join(words)} answered {answer.returncode} {answer.stderr!r}, not {status}")


run(journey)
