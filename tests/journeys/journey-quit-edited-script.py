"""Quit while a script is being written: Quillet asks about the edited script before it ends. Cancel keeps
Quillet and every typed character; Save, through the save dialog, writes the script and Quillet ends."""
import os
import urllib.parse

from journey import Session, TimerWindow, answer_alert, check, name_in_save_dialog, run, text_of, wait_for


def journey():
    with Session("quit-edited-script") as s:
        s.write_settings({"alreadyLaunched": "true"})
        quillet = s.start(dry_run=True)
        TimerWindow.wait(s)  # Quillet is up: the link goes to it, not to a Quillet of its own
        link = "quillet://new?v=1&name=Nightly&script=" + urllib.parse.quote('log "nightly"')
        check(s.wait_exit(s.start(link, dry_run=True)) == 0, "the link was not handed over")
        editor = s.window(name=lambda n: n.rstrip("*") == "Nightly", what="the link's editor")
        script = s.find("text", "Script", root=editor)
        s.click(script)
        s.key("ctrl+End")
        s.type("\nlog \"done\"")
        typed = 'log "nightly"\nlog "done"'
        wait_for(lambda: text_of(script) == typed, 5, "the typed line in the editor")

        s.key("ctrl+q")
        texts = answer_alert(s, "Cancel")
        check("“Nightly”" in texts, f"the question does not name the script: {texts!r}")
        check(quillet.poll() is None, "Quillet ended although the question was cancelled")
        check(text_of(s.find("text", "Script", root=editor)) == typed, "the cancelled quit changed the script")

        s.key("ctrl+q")
        answer_alert(s, "Save")
        name_in_save_dialog(s, "Nightly")
        saved = os.path.join(s.scripts_folder, "Nightly.scpt")
        wait_for(lambda: os.path.exists(saved), 10, f"{saved}")
        check(s.wait_exit(quillet, timeout=10) == 0, "Quillet did not end after the script was saved")
        with open(saved, encoding="utf-8") as f:
            content = f.read()
        check(content.rstrip("\n") == typed, f"the saved script is {content!r}")


run(journey)
