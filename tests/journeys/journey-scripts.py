"""A script written in the editor and run by a timer, for each kind the editor offers: typed at a person's
pace over three lines, built, saved into the scripts folder through the save dialog (the file holds the
text with its line ends), ticked as a favourite, chosen in a timer's action menu, and run by a 3 s timer,
which the file it writes shows."""
import os

from journey import (Session, TimerWindow, check, choose_menu_item, find_in, is_checked, name_in_save_dialog, run,
                     wait_for)

CASES = [
    # (kind in the Language menu, file name typed, file saved, lines typed)
    ("AppleScript", "Marker", "Marker.scpt",
     ['-- leaves a mark', 'do shell script "printf ran > {mark}"', 'log "done"']),
    ("Bash", "Mark Shell", "Mark Shell.bash", ['# leaves a mark', 'printf ran > "{mark}"', 'exit 0']),
    ("Bash", "Tidy.sh", "Tidy.sh", ['# leaves a mark', 'printf ran > "{mark}"', 'exit 0']),
]
BUILT = ("Build succeeded.", "The shell found no syntax errors.")


def write_script(s, window, kind, name, file, lines, mark):
    choose_menu_item(s, window.window, "Timer", "Script Manager…")
    manager = s.window("Script Manager")
    s.click(s.find("push button", "New Script", root=manager))
    editor = s.window(name=lambda n: n.startswith("Untitled"), what="a new editor")
    choose_menu_item(s, editor, "Language", kind)
    field = s.find("text", "Script", root=editor)
    s.click(field)
    s.type("\n".join(line.format(mark=mark) for line in lines))
    s.click(s.find("push button", "Build", root=editor))
    # Built as the Language menu says, before any save gives the file a kind.
    result = s.find("label", "Build result", root=editor)
    wait_for(lambda: result.description in BUILT, 10, "Build to succeed")
    s.key("ctrl+s")
    name_in_save_dialog(s, name)
    path = os.path.join(s.scripts_folder, file)
    wait_for(lambda: os.path.exists(path), 5, f"{path} to be written")
    with open(path, "rb") as f:
        written = f.read()
    expected = "\n".join(line.format(mark=mark) for line in lines).encode()
    check(written.rstrip(b"\n") == expected, f"the saved file holds {written!r}, not {expected!r} (line ends lost?)")
    return manager


def run_by_timer(s, window, manager, file, mark):
    script = file.split(".")[0]
    row = s.find("table cell", script, root=manager)
    favourite = s.find("table cell", f"Favourite {file}", root=manager)
    s.click(favourite)
    # The list reloads when its window comes to the front: the row is found again.
    wait_for(lambda: is_checked(find_in(manager, "table cell", f"Favourite {file}")), 5,
             f"{script} to be ticked as a favourite")
    # The last segment (Log Out, or the script chosen before): a click on it when chosen opens its menu.
    def last_segment():
        return window.control("check box", lambda n: n not in ("Shutdown", "Restart", "Sleep"))
    if not is_checked(last_segment()):
        s.click(last_segment())
    s.click(last_segment())
    s.click(s.find("menu item", script, timeout=5))
    window.set_time(0, 0, 3)
    window.start()
    wait_for(lambda: os.path.exists(mark), 10, f"the script {script} to leave its mark")
    check(open(mark).read() == "ran", "the script's mark holds something else")
    check(row is not None, "no row for the script")


def journey():
    with Session("scripts") as s:
        s.write_settings({"alreadyLaunched": "true", "secondsBeforeNotification": "0"})
        s.start(dry_run=True)
        window = TimerWindow.wait(s)
        for kind, name, file, lines in CASES:
            mark = os.path.join(s.root, f"{file}.mark")
            manager = write_script(s, window, kind, name, file, lines, mark)
            run_by_timer(s, window, manager, file, mark)


run(journey)
