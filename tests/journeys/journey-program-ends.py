"""`quillet sleep when PID ends` against a real program: a `sleep 3` that the journey starts. The warning
comes when the program ends, Suspend the lead time later (10 s, the shortest lead, for a 3 s setting),
exactly once; while it waits, `list` names the program."""
import subprocess
import time

from journey import Session, check, run, wait_for


def journey():
    with Session("program-ends") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "3"})
        # Quillet runs before the program starts, so that the 3 s of the program are not spent launching it.
        s.start("--background")
        wait_for(lambda: s._bus_has("com.Vendane.Quillet"), 15, "Quillet on the bus")

        child = subprocess.Popen(["sleep", "3"], start_new_session=True)
        try:
            answer = s.quillet("sleep", "when", str(child.pid), "ends")
            check(answer.returncode == 0 and len(answer.stdout.strip()) == 36,
                  f"quillet sleep when {child.pid} ends answered {answer}")
            listed = s.quillet("list").stdout
            check(f"when sleep ({child.pid}) ends" in listed, f"list does not name the program:\n{listed}")
            check(child.poll() is None, "the program ended before the checks of its wait")
            check(not s.notifications(), "a warning came while the program still ran")
            child.wait(10)
            ended = time.time()
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()

        warning = wait_for(lambda: s.notifications(), 5, "the warning when the program ended")[0]
        check(abs(warning["call"].at - ended) < 1.5,
              f"the warning came {warning['call'].at - ended:+.1f} s after the program ended")
        check("+10 min" in warning["actions"].values(), f"the warning offers no +10 min: {warning['actions']}")
        suspend = s.wait_calls("Suspend", 1, timeout=16)[0]
        check(abs(suspend.at - ended - 10) < 1.5,
              f"Suspend came {suspend.at - ended:.1f} s after the program ended, not 10 s")
        time.sleep(2)
        check(len(s.calls("Suspend")) == 1, f"Suspend was called {len(s.calls('Suspend'))} times")
        check(len(s.notifications()) == 1, "more than one warning")
        check(not s.calls("PowerOff") and not s.calls("Reboot"), "another power action ran")


run(journey)
