"""A script written in the editor and run by a timer, for each kind the editor offers: typed at a person's
pace over three lines, built, saved into the scripts folder through the save dialog (the file holds the
text with its line ends), ticked as a favourite, chosen in a timer's action menu, and run by a 3 s timer,
which the file it writes shows."""
import os

from journey import Session, TimerWindow, check, choose_menu_item, find_all, run, text_of, wait_for

CASES = [
    # (kind in the Language menu, file name typed, suffix added, lines typed)
    ("AppleScript", "Marker", ".scpt",
     ['-- leaves a mark', 'do shell script "printf ran > {mark}"', 'log "done"']),
    ("Bash", "Mark Shell", ".bash", ['# leaves a mark', 'printf ran > "{mark}"', 'exit 0']),
]


def write_script(s, window, kind, name, suffix, lines, mark):
    choose_menu_item(s, window.window, "Timer", "Script Manager…")
    manager = s.window("Script Manager")
    s.click(s.find("push button", "New Script", root=manager))
    editor = s.window(name=lambda n: n.startswith("Untitled"), what="a new editor")
    choose_menu_item(s, editor, "Language", kind)
    field = s.find("text", "Script", root=editor)
    s.click(field)
    s.type("\n".join(line.format(mark=mark) for line in lines))
    s.click(s.find("push button", "Build", root=editor))
    status = wait_for(lambda: [text_of(l) for l in find_all(editor, "label") if text_of(l)], 5, "Build's answer")
    check(not any("Line" in text for text in status), f"Build reports {status}")
    s.key("ctrl+s")
    dialog = s.window(role="dialog", name="Save Script")
    file_name = s.find("text", "File name:", root=dialog)
    s.click(file_name)
    s.key("ctrl+a")
    s.type(name)
    s.click(s.find("push button", "Save", root=dialog))
    path = os.path.join(s.scripts_folder, name + suffix)
    wait_for(lambda: os.path.exists(path), 5, f"{path} to be written")
    with open(path, "rb") as f:
        written = f.read()
    expected = "\n".join(line.format(mark=mark) for line in lines).encode()
    check(written.rstrip(b"\n") == expected, f"the saved file holds {written!r}, not {expected!r} (line ends lost?)")
    return manager


def run_by_timer(s, window, manager, script, mark):
    row = s.find("table cell", lambda n: n.startswith(script), root=manager)
    favourite = s.find("check box", lambda n: "Favourite" in n and script in n, root=manager)
    s.click(favourite)
    window.choose_action("Log Out")  # the last segment: a click on it again opens its menu
    s.click(window.control("check box", "Log Out"))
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
        for kind, name, suffix, lines in CASES:
            mark = os.path.join(s.root, f"{name}.mark")
            manager = write_script(s, window, kind, name, suffix, lines, mark)
            run_by_timer(s, window, manager, name, mark)


run(journey, known_defect="Build joins the lines of a script", fails_with="line ends lost")
