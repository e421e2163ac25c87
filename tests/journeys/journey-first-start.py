"""A new user's first start: the introduction, Return for its Begin (drawn as the default button), a timer
window; a later start opens a timer window at once."""
from journey import Session, run, check, find_in, is_enabled


def journey():
    with Session("first-start") as s:
        first = s.start(dry_run=True)
        intro = s.window(containing=("label", "Welcome to Quillet"))
        s.find("push button", "Begin", root=intro)
        s.key("Return")
        window = s.window(containing=("push button", "Start"))
        check(find_in(window, "push button", "Start") is not None, "no Start button in the timer window")
        check(not is_enabled(s.find("push button", "Start", root=window)),
              "Start is enabled before an action and a time are chosen")
        s.kill(first)

        later = s.start(dry_run=True)
        s.window(containing=("push button", "Start"))
        check(not any(w for w in s.windows() if find_in(w, "label", "Welcome to Quillet")),
              "the introduction came again at a later start")
        s.kill(later)


run(journey)
