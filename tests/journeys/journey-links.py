"""A quillet: link opens an editor with the link's script, whether Quillet was running (a second start
hands the link over) or not (the first start opens it)."""
import urllib.parse

from journey import Session, check, find_in, run, text_of, wait_for

TEXT = 'log "from a link"\ndelay 1'


def link(name):
    return "quillet://new?v=1&name=" + urllib.parse.quote(name) + "&script=" + urllib.parse.quote(TEXT)


def editor_text(s, title):
    # The title marks a document with unsaved changes with a "*".
    editor = s.window(name=lambda n: n.rstrip("*") == title, timeout=10, what=f"an editor titled {title}")
    field = wait_for(lambda: find_in(editor, "text", "Script"), 5, "the editor's text")
    return text_of(field)


def journey():
    with Session("links") as s:
        s.write_settings({"alreadyLaunched": "true"})
        running = s.start(dry_run=True)
        s.window(timeout=10)
        second = s.start(link("Handed"), dry_run=True)
        check(s.wait_exit(second) == 0, "the second start did not hand over")
        check("from a link" in editor_text(s, "Handed"), "the handed-over link was not opened")
        s.kill(running)

        s.start(link("First"), dry_run=True)
        check("from a link" in editor_text(s, "First"), "the first start's link was not opened")


run(journey, known_defect="a quillet: link is dropped when Quillet was not already running",
    fails_with="an editor titled First")
