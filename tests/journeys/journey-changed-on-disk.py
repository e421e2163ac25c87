"""A script open in Quillet's editor and changed meanwhile by another program (a text editor, a sync
tool): Save in Quillet asks before it replaces the other program's text. Cancel keeps it on disk;
Save Anyway writes what Quillet's editor shows."""
import os

from journey import Session, TimerWindow, answer_alert, check, choose_menu_item, run, text_of, wait_for


def read(path):
    with open(path, "rb") as f:
        return f.read()


def journey():
    with Session("changed-on-disk") as s:
        s.write_settings({"alreadyLaunched": "true"})
        os.makedirs(s.scripts_folder, exist_ok=True)
        tidy = os.path.join(s.scripts_folder, "Tidy.sh")
        with open(tidy, "w") as f:
            f.write("echo one\n")
        s.start(dry_run=True)
        window = TimerWindow.wait(s)
        choose_menu_item(s, window.window, "Timer", "Script Manager…")
        manager = s.window("Script Manager")
        s.click(s.find("table cell", "Edit Tidy.sh", root=manager))
        editor = s.window(name=lambda n: n.startswith("Tidy.sh"), what="the script's editor")
        field = s.find("text", "Script", root=editor)
        wait_for(lambda: text_of(field) == "echo one\n", 5, "the script in the editor")

        # Another program saves the file.
        with open(tidy, "w") as f:
            f.write("echo theirs\n")

        s.click(field)
        s.key("ctrl+End")
        s.type("echo two")
        s.key("ctrl+s")
        question = answer_alert(s, "Cancel")
        check("changed by another program" in question and "Tidy.sh" in question,
              f"Save did not ask about the other program's change: {question!r}")
        check(read(tidy) == b"echo theirs\n", f"Cancel left {read(tidy)!r} on disk")

        s.key("ctrl+s")
        answer_alert(s, "Save Anyway")
        wait_for(lambda: read(tidy) == b"echo one\necho two", 5, "the editor's text on disk")


run(journey)
