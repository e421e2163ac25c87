"""`quillet shutdown when NAME ends` with a name that two running programs have is refused with both PIDs,
and starts no Quillet and no timer; once one of them has ended, the name is enough."""
import os
import shutil
import subprocess

from journey import Session, check, run, wait_for


def journey():
    with Session("program-ends-name") as s:
        # A name no other program on this machine has: a copy of sleep.
        name = f"qjw{os.getpid() % 1000000}"
        program = os.path.join(s.root, name)
        shutil.copy(shutil.which("sleep"), program)
        children = [subprocess.Popen([program, "60"], start_new_session=True) for _ in range(2)]
        try:
            refused = s.quillet("shutdown", "when", name, "ends")
            check(refused.returncode == 1, f"a name of two programs answered {refused}")
            for child in children:
                check(str(child.pid) in refused.stderr, f"the refusal does not list PID {child.pid}: {refused.stderr!r}")
            check(not s.quillet_processes(), "the refused command started Quillet")
            check(not s.records(), "the refused command left a timer's record")

            missing = s.quillet("shutdown", "when", name + "x", "ends")
            check(missing.returncode == 1 and "none of your programs" in missing.stderr,
                  f"a name of no program answered {missing}")

            children[0].kill()
            children[0].wait()
            started = s.quillet("shutdown", "when", name, "ends")
            check(started.returncode == 0, f"the name of one program answered {started}")
            listed = s.quillet("list").stdout
            check(f"when {name} ({children[1].pid}) ends" in listed, f"list does not name the program:\n{listed}")
            check(s.quillet("stop", "all").returncode == 0, "stop all failed")
            wait_for(lambda: not s.records(), 5, "the stopped timer's record to go")
        finally:
            for child in children:
                if child.poll() is None:
                    child.kill()
                    child.wait()
        check(not s.calls("PowerOff"), "the stopped timer shut down")


run(journey)
