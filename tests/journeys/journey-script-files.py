"""Script files stay what the user wrote: the first save makes the scripts folder and lands in it; a name
with a dot is asked about before an existing file is replaced; a file that is not UTF-8 opens read-only
with a notice and Save leaves its bytes alone; a workflow shows its run file read-only and Run runs it."""
import os
import urllib.parse

from journey import (Session, TimerWindow, answer_alert, check, choose_menu_item, find_in, name_in_save_dialog, run,
                     text_of, wait_for)

LATIN1 = "# caf\xe9 au lait\necho d\xe9j\xe0\n".encode("latin-1")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def save_as(s, editor, name):
    s.key("ctrl+s")
    name_in_save_dialog(s, name)


def editable(field):
    import pyatspi
    return field.getState().contains(pyatspi.STATE_EDITABLE)


def journey():
    with Session("script-files") as s:
        s.write_settings({"alreadyLaunched": "true"})
        s.start(dry_run=True)
        window = TimerWindow.wait(s)

        # The first save, before anything made the scripts folder: a link's script saved as it comes.
        check(not os.path.exists(s.scripts_folder), "the scripts folder is there before any save")
        link = "quillet://new?v=1&name=First&script=" + urllib.parse.quote('log "first"')
        check(s.wait_exit(s.start(link, dry_run=True)) == 0, "the link was not handed over")
        editor = s.window(name=lambda n: n.rstrip("*") == "First", what="the link's editor")
        save_as(s, editor, "First")
        first = os.path.join(s.scripts_folder, "First.scpt")
        wait_for(lambda: os.path.exists(first), 5, f"{first} (the first save went elsewhere?)")
        s.key("ctrl+w")

        weekly = os.path.join(s.scripts_folder, "Weekly.Backup.scpt")
        with open(weekly, "w") as f:
            f.write('log "kept"\n')
        with open(os.path.join(s.scripts_folder, "Latin.sh"), "wb") as f:
            f.write(LATIN1)
        deploy = os.path.join(s.scripts_folder, "Deploy.workflow")
        os.makedirs(deploy)
        mark = os.path.join(s.root, "deployed")
        with open(os.path.join(deploy, "run"), "w") as f:
            f.write(f"#!/bin/sh\nprintf ran > '{mark}'\n")
        os.chmod(os.path.join(deploy, "run"), 0o755)

        choose_menu_item(s, window.window, "Timer", "Script Manager…")
        manager = s.window("Script Manager")
        # Latin-1: shown, read-only, with a notice; Save writes nothing. Each editor is closed again, as
        # it covers the manager's Edit.
        s.click(s.find("table cell", "Edit Latin.sh", root=manager))
        latin = s.window(name=lambda n: n.startswith("Latin.sh"), what="the Latin-1 file's editor")
        field = s.find("text", "Script", root=latin)
        check("caf\xe9" in text_of(field), f"the editor shows {text_of(field)!r}")
        check(not editable(field), "the Latin-1 file can be edited")
        notice = s.find("label", "Notice", root=latin)
        check("not UTF-8" in notice.description, f"the notice says {notice.description!r}")
        s.key("ctrl+s")
        check(read(os.path.join(s.scripts_folder, "Latin.sh")) == LATIN1, "Save changed the Latin-1 file")
        s.key("ctrl+w")
        s.absent("frame", lambda n: n.startswith("Latin.sh"))

        # A workflow: its run file, read-only; Run runs the bundle.
        s.click(s.find("table cell", "Edit Deploy.workflow", root=manager))
        workflow = s.window(name=lambda n: n.startswith("Deploy.workflow"), what="the workflow's editor")
        field = s.find("text", "Script", root=workflow)
        check("printf ran" in text_of(field), f"the workflow's editor shows {text_of(field)!r}")
        check(not editable(field), "the workflow's text can be edited")
        choose_menu_item(s, workflow, "Script", "Run")
        wait_for(lambda: os.path.exists(mark), 10, "the workflow's run file to run")
        check(find_in(workflow, "label", "Build result").description == "The script is running.",
              "Run does not say that the script runs")
        s.key("ctrl+w")
        s.absent("frame", lambda n: n.startswith("Deploy.workflow"))

        # A name with a dot: the question comes for the name with its extension, and Cancel keeps the file.
        s.click(s.find("push button", "New Script", root=manager))
        editor = s.window(name=lambda n: n.startswith("Untitled"), what="a new editor")
        s.click(s.find("text", "Script", root=editor))
        s.type('log "new"')
        save_as(s, editor, "Weekly.Backup")
        question = answer_alert(s, "Cancel")
        check("Weekly.Backup.scpt" in question, f"the question is not about Weekly.Backup.scpt: {question!r}")
        check(read(weekly) == b'log "kept"\n', "Weekly.Backup.scpt was replaced although the answer was Cancel")
        # Back in the save dialog, which is left without saving.
        s.click(s.find("push button", "Cancel", root=s.window(role="dialog", name="Save Script")))
        check(read(weekly) == b'log "kept"\n', "Weekly.Backup.scpt was replaced")


run(journey)
