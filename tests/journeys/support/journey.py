"""What every journey needs: a private desktop session with the real Quillet in it, and a person's hands.

A session is an Xvfb screen, a private D-Bus bus that stands in for both the session and the system bus,
the accessibility bus on it, Quillet's fake desktop services (logind, notifications, screen saver, ...),
fresh XDG folders, and the real built Quillet. Controls are found by role and accessible name through
AT-SPI, pressed with the pointer, and typed into with real key events at a person's pace.

Nothing here reaches the machine's own buses: the session refuses to start Quillet unless logind on its
bus is the fake's.
"""

import contextlib
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

BUILD = os.environ.get("QUILLET_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "..", "build"))
BUILD = os.path.abspath(BUILD)
BUNDLE = os.path.join(BUILD, "Quillet.app", "Contents")
QUILLET = os.path.join(BUNDLE, "MacOS", "Quillet")
OSASCRIPT = os.path.join(BUNDLE, "MacOS", "quillet-osascript")
FAKES = os.path.join(BUILD, "tests", "support", "fakeservices", "quillet-fake-services")

CONTROL_SERVICE = "com.Vendane.QuilletTest.FakeServices"
CONTROL_PATH = "/com/Vendane/QuilletTest/FakeServices"
CONTROL_INTERFACE = "com.Vendane.QuilletTest.FakeServices"

# A person types about eight keys a second.
KEY_DELAY = 0.12

SKIPPED = 77


class JourneyFailure(AssertionError):
    pass


def wait_for(condition, timeout=10.0, what="the condition", interval=0.05):
    """Polls `condition` until it gives something true, and returns that; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # a control that went away while it was read
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise JourneyFailure(f"waited {timeout:g} s for {what}{detail}")
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise JourneyFailure(message)


class Call:
    """One call that the fake services received, with the moment it arrived."""

    def __init__(self, path, interface, member, arguments, at_ms):
        self.path = str(path)
        self.interface = str(interface)
        self.member = str(member)
        self.arguments = [str(a) for a in arguments]
        self.at = int(at_ms) / 1000.0

    def __repr__(self):
        return f"{self.at:.3f} {self.path} {self.interface}.{self.member}({', '.join(self.arguments)})"


class Session:
    """A private desktop with Quillet's fakes on it; a context manager that cleans up after itself.

    On a failure inside the `with` block it keeps a screenshot, the fake log and Quillet's output in the
    journey's output folder and names them in the failure.
    """

    def __init__(self, name, fakes=("--logind", "--notifications", "--screensaver"), wayland=False,
                 locale="en_US.UTF-8", messages=None, size=(1280, 800)):
        self.name = name
        self.fakes = list(fakes)
        self.wayland = wayland
        self.locale = locale
        # The language of texts, when it differs from the locale's formats (an English desktop with
        # German number formats).
        self.messages = messages
        self.size = size
        self.out = os.environ.get("QUILLET_JOURNEY_OUT") or os.path.join(BUILD, "journeys", name)
        self.processes = []
        self.quillets = []
        self.bus_address = None
        self.display = None
        self.log_files = []

    # --- the session -----------------------------------------------------------------------------

    def __enter__(self):
        global _sessions_begun
        _sessions_begun += 1
        check(_sessions_begun == 1, "a second session in one process: run it with isolated()")
        os.makedirs(self.out, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix=f"quillet-{self.name}-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.data = os.path.join(self.home, ".local", "share")
        self.state = os.path.join(self.home, ".local", "state")
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.config, self.data, self.state, self.runtime):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        try:
            self._start_bus()
            if self.wayland:
                self._start_weston()
            else:
                self._start_xvfb()
            self._start_accessibility()
            self._start_fakes()
        except BaseException:
            self._stop_all()
            raise
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None and not issubclass(kind, KeyboardInterrupt):
            kept = self.keep_evidence()
            if isinstance(value, BaseException):
                value.args = (f"{value}\n  kept: {', '.join(kept)}",) if value.args else (f"kept: {kept}",)
        self._stop_all()
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def base_environment(self):
        env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": self.data,
            "XDG_STATE_HOME": self.state,
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": self.locale,
            "TZ": os.environ.get("TZ", "UTC"),
            "NO_AT_BRIDGE": "0",
        }
        if self.messages:
            env["LC_MESSAGES"] = self.messages
            env["LANGUAGE"] = self.messages.split(".")[0]
        else:
            env["LC_ALL"] = self.locale
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.bus_address
        if self.display:
            env["DISPLAY"] = self.display
        if self.wayland:
            env["WAYLAND_DISPLAY"] = f"wayland-quillet-{os.getpid()}"
        return env

    def _spawn(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.root, f"{name}-{len(self.processes)}.log"), "wb")
        process = subprocess.Popen(argv, env=env or self.base_environment(), stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        process.log_path = log.name
        process.label = name
        log.close()
        self.processes.append(process)
        return process

    def _start_bus(self):
        config = os.path.join(self.root, "bus.conf")
        with open(config, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={self.runtime}</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        read, write = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork", f"--print-address={write}"],
                               pass_fds=(write,), env=self.base_environment(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        bus.label = "dbus-daemon"
        bus.log_path = None
        self.processes.append(bus)
        with os.fdopen(read) as f:
            self.bus_address = f.readline().strip()
        check(self.bus_address, "the private bus did not start")

    def _start_xvfb(self):
        read, write = os.pipe()
        width, height = self.size
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        xvfb.label = "Xvfb"
        xvfb.log_path = None
        self.processes.append(xvfb)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        check(number, "Xvfb did not start")
        self.display = f":{number}"
        # A window manager as on a person's desktop: it places new windows, and a click raises a window.
        self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.base_environment(), capture_output=True,
            text=True).stdout, 10, "the window manager")

    def _start_weston(self):
        display = self.base_environment()["WAYLAND_DISPLAY"]
        self._spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={display}",
                               "--idle-time=0", f"--width={self.size[0]}", f"--height={self.size[1]}"])
        socket = os.path.join(self.runtime, display)
        wait_for(lambda: os.path.exists(socket), 15, "weston's socket")

    def _start_accessibility(self):
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # pyatspi reads the session bus from the environment when it is first imported.
        os.environ.update(self.base_environment())
        os.environ["PATH"] = os.environ["PATH"]
        wait_for(lambda: self._bus_has("org.a11y.Bus"), 10, "the accessibility bus")
        global pyatspi, GLib
        import pyatspi as _pyatspi
        from gi.repository import GLib as _GLib
        pyatspi, GLib = _pyatspi, _GLib
        # Popup menus are no children of the application in the tree: they are known by the event
        # that shows them.
        self.popups = []
        pyatspi.Registry.registerEventListener(self._shown, "object:state-changed:showing")

    def _shown(self, event):
        with contextlib.suppress(Exception):
            source = event.source
            if event.detail1 and (source.getRoleName() in ("popup menu", "menu")
                                  or source.parent is None or source.parent.getRoleName() == "application"):
                self.popups = [p for p in self.popups if not same(p, source)] + [source]

    def pump(self):
        """Takes in the accessibility events that have arrived."""
        context = GLib.MainContext.default()
        for _ in range(1000):
            if not context.iteration(False):
                break

    def _bus_has(self, name):
        result = subprocess.run(["dbus-send", f"--bus={self.bus_address}", "--print-reply",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                                capture_output=True, text=True)
        return "boolean true" in result.stdout

    def _owner(self, name):
        result = subprocess.run(["dbus-send", f"--bus={self.bus_address}", "--print-reply",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.GetNameOwner", f"string:{name}"],
                                capture_output=True, text=True)
        for line in result.stdout.splitlines():
            if "string" in line:
                return line.split('"')[1]
        return None

    def _start_fakes(self):
        self.fake = self._spawn("fake-services", [FAKES] + self.fakes)
        wait_for(lambda: self._bus_has(CONTROL_SERVICE), 10, "the fake services")
        if "--logind" in self.fakes or any(flag.startswith("--logind") for flag in self.fakes):
            # Never a real power action: logind on this bus must be the fake's.
            check(self._owner("org.freedesktop.login1") == self._owner(CONTROL_SERVICE),
                  "org.freedesktop.login1 on the private bus is not the fake's")

    def _stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGTERM)
        deadline = time.monotonic() + 3
        for process in reversed(self.processes):
            try:
                process.wait(max(0.05, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes.clear()

    # --- Quillet ---------------------------------------------------------------------------------

    def quillet_environment(self, dry_run=False, extra=None):
        env = self.base_environment()
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_QPA_PLATFORM"] = "wayland" if self.wayland else "xcb"
        if dry_run:
            env["QUILLET_DRY_RUN"] = "1"
        if extra:
            env.update(extra)
        return env

    def start(self, *arguments, dry_run=False, env=None):
        """Starts the real Quillet with `arguments`; returns its process (its output in process.output())."""
        if not dry_run:
            check(self._owner("org.freedesktop.login1") == self._owner(CONTROL_SERVICE),
                  "refusing to start Quillet without dry run: logind is not the fake's")
        process = self._spawn("quillet", [QUILLET] + list(arguments),
                              env=self.quillet_environment(dry_run, env))
        self.quillets.append(process)
        return process

    def quillet(self, *arguments, dry_run=False, timeout=30, env=None, input=None):
        """Runs a `quillet` verb to its end, as from a terminal; returns the completed process."""
        return subprocess.run([QUILLET] + list(arguments), env=self.quillet_environment(dry_run, env),
                              capture_output=True, text=True, timeout=timeout, input=input)

    def output(self, process):
        with open(process.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def wait_output(self, process, text, timeout=10):
        return wait_for(lambda: text in self.output(process), timeout, f"{text!r} in Quillet's output")

    def kill(self, process, sig=signal.SIGKILL):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, sig)
        process.wait(5)

    def wait_exit(self, process, timeout=10):
        wait_for(lambda: process.poll() is not None, timeout, f"{process.label} to end")
        return process.returncode

    def quillet_processes(self):
        """Quillet processes of this session that still run."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    argv = f.read().split(b"\0")
                with open(f"/proc/{entry}/environ", "rb") as f:
                    environ = f.read()
                with open(f"/proc/{entry}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
            except OSError:
                continue
            if state != "Z" and argv and argv[0].decode(errors="replace") == QUILLET \
                    and self.runtime.encode() in environ:
                found.append(int(entry))
        return found

    # --- files and records -----------------------------------------------------------------------

    @property
    def scripts_folder(self):
        return os.path.join(self.data, "Quillet", "Scripts")

    @property
    def settings_file(self):
        return os.path.join(self.config, "Vendane", "Quillet.conf")

    @property
    def store_file(self):
        return os.path.join(self.data, "Quillet", "default.sqlite")

    def write_settings(self, values):
        """Writes the settings file before Quillet starts, e.g. {"alreadyLaunched": "true"}."""
        os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        with open(self.settings_file, "w") as f:
            f.write("[General]\n")
            for key, value in values.items():
                f.write(f"{key}={value}\n")

    def records(self, table="SchedulerCache"):
        """The store's records of one kind, as dicts; none when there is no store yet."""
        if not os.path.exists(self.store_file):
            return []
        connection = sqlite3.connect(f"file:{self.store_file}?mode=ro", uri=True, timeout=5)
        try:
            connection.row_factory = sqlite3.Row
            tables = [row[0] for row in connection.execute("SELECT name FROM sqlite_master WHERE type='table'")]
            if table not in tables:
                return []
            return [dict(row) for row in connection.execute(f'SELECT * FROM "{table}"')]
        finally:
            connection.close()

    # --- the fake services -----------------------------------------------------------------------

    def _control(self, member, *arguments):
        import dbus
        if not hasattr(self, "_control_bus"):
            self._control_bus = dbus.bus.BusConnection(self.bus_address)
        fakes = self._control_bus.get_object(CONTROL_SERVICE, CONTROL_PATH)
        return getattr(fakes, member)(*arguments, dbus_interface=CONTROL_INTERFACE)

    def calls(self, member=None):
        """The calls the fakes received, in order; only those of `member` when given."""
        calls = [Call(c["path"], c["interface"], c["member"], c["arguments"], c["at"])
                 for c in json.loads(str(self._control("CallsJson")))]
        return [c for c in calls if member is None or c.member == member]

    def wait_calls(self, member, count=1, timeout=10):
        return wait_for(lambda: (lambda found: found if len(found) >= count else None)(self.calls(member)),
                        timeout, f"{count} {member} call(s) on the fake services")

    def clear_calls(self):
        self._control("ClearCalls")

    def open_inhibitors(self):
        """What the fakes hold: "logind idle block", "screensaver", ... one entry per inhibitor."""
        return [str(entry) for entry in self._control("OpenInhibitors")]

    def invoke_notification_action(self, server_id, key):
        import dbus
        self._control("EmitActionInvoked", dbus.UInt32(server_id), dbus.String(key))

    def notifications(self):
        """Each Notify the fake received, in order: its server id, summary, body and actions (key: label)."""
        found = []
        for index, call in enumerate(self.calls("Notify")):
            arguments = call.arguments
            # Notify(s app, u replaces, s icon, s summary, s body, as actions, a{sv} hints, i timeout)
            listed = arguments[5][len("as ["):-1]
            words = [word.strip() for word in listed.split(", ")] if listed else []
            actions = dict(zip(words[0::2], words[1::2]))
            found.append({"call": call, "summary": arguments[3][2:], "body": arguments[4][2:],
                          "actions": actions, "id": None})
        ids = json.loads(str(self._control("NotificationIdsJson")))
        for entry, server_id in zip(found, ids):
            entry["id"] = server_id
        return found

    # --- the accessibility tree ------------------------------------------------------------------

    def application(self, timeout=15):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == "Quillet":
                    return app
            return None
        return wait_for(find, timeout, "Quillet in the accessibility tree")

    def windows(self):
        """Quillet's showing windows, and the popup menus open now (the last opened first)."""
        self.pump()
        app = self.application()
        result = []
        for popup in reversed(self.popups):
            with contextlib.suppress(Exception):
                if popup.getState().contains(pyatspi.STATE_SHOWING):
                    result.append(popup)
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and is_showing(child):
                result.append(child)
        return result

    def window(self, name=None, role=None, timeout=10, containing=None, what=None):
        """A showing top-level window of Quillet by its title, or by a control it contains."""
        def find():
            for window in self.windows():
                if name is not None and not (name(window.name) if callable(name) else window.name == name):
                    continue
                if role is not None and window.getRoleName() != role:
                    continue
                if containing is not None and not find_in(window, *containing):
                    continue
                return window
            return None
        return wait_for(find, timeout, what or f"a window {name or ''} {containing or ''}".strip())

    def find(self, role, name, root=None, timeout=10, showing=True):
        """The first control of `role` whose accessible name is `name` (a string, or a callable test)."""
        def search():
            roots = [root] if root is not None else self.windows()
            for r in roots:
                found = find_in(r, role, name, showing)
                if found is not None:
                    return found
            return None
        return wait_for(search, timeout, f"a {role} named {name!r}")

    def absent(self, role, name, root=None, timeout=5):
        def gone():
            roots = [root] if root is not None else self.windows()
            return all(find_in(r, role, name) is None for r in roots)
        wait_for(gone, timeout, f"no {role} named {name!r}")

    # --- a person's hands ------------------------------------------------------------------------

    def xdotool(self, *arguments):
        env = self.base_environment()
        subprocess.run(["xdotool"] + [str(a) for a in arguments], env=env, check=True, timeout=30)

    def click(self, accessible, button=1):
        """A pointer click in the middle of the control, as a person clicks."""
        x, y, width, height = extents(accessible)
        check(width > 0 and height > 0, f"{describe(accessible)} has no place on the screen")
        self.xdotool("mousemove", "--sync", x + width // 2, y + height // 2)
        self.xdotool("click", button)

    def press(self, accessible):
        """The control's own action (a button's press, a menu item's activation) through AT-SPI. Not for
        controls that open a modal dialog: the call then returns only when the dialog has closed."""
        action = accessible.queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("press", "Press", "click", "activate", "Toggle", "toggle"):
                action.doAction(index)
                return
        action.doAction(0)

    def type(self, text, delay=KEY_DELAY):
        """Types `text` with real key events, one key every `delay` seconds."""
        for number, line in enumerate(text.split("\n")):
            if number:
                # xdotool would send a line feed, which is not the Return key a person presses.
                self.key("Return", delay=delay)
            if line:
                subprocess.run(["xdotool", "type", "--delay", str(int(delay * 1000)), "--file", "-"],
                               input=line.encode(), env=self.base_environment(), check=True,
                               timeout=30 + len(line) * delay)

    def key(self, *keys, delay=KEY_DELAY):
        for key in keys:
            self.xdotool("key", key)
            time.sleep(delay)

    def screenshot(self, path):
        if self.wayland:
            return False
        result = subprocess.run(["import", "-display", self.display, "-window", "root", path],
                                capture_output=True, timeout=30)
        return result.returncode == 0

    def keep_evidence(self):
        kept = []
        shot = os.path.join(self.out, f"screen-{os.getpid()}.png")
        with contextlib.suppress(Exception):
            if self.screenshot(shot):
                kept.append(shot)
        with contextlib.suppress(Exception):
            log = os.path.join(self.out, f"fake-calls-{os.getpid()}.txt")
            with open(log, "w") as f:
                for call in self.calls():
                    f.write(f"{call!r}\n")
            kept.append(log)
        with contextlib.suppress(Exception):
            tree = os.path.join(self.out, f"accessibility-tree-{os.getpid()}.txt")
            with open(tree, "w") as f:
                for window in self.windows():
                    f.write(dump(window))
            kept.append(tree)
        for process in self.quillets:
            with contextlib.suppress(Exception):
                target = os.path.join(self.out, f"quillet-{process.pid}.log")
                shutil.copy(process.log_path, target)
                kept.append(target)
        return kept


# --- the tree, outside any session ---------------------------------------------------------------

def is_showing(accessible):
    states = accessible.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def find_in(root, role, name, showing=True):
    matches = name if callable(name) else (lambda n: n == name)
    stack = [root]
    while stack:
        node = stack.pop(0)
        try:
            if (role is None or node.getRoleName() == role) and matches(node.name) \
                    and (not showing or node.getState().contains(pyatspi.STATE_SHOWING)):
                return node
            stack.extend(children(node))
        except Exception:
            continue
    return None


def find_all(root, role, name=None):
    found = []
    stack = [root]
    while stack:
        node = stack.pop(0)
        with contextlib.suppress(Exception):
            if node.getRoleName() == role and (name is None or (name(node.name) if callable(name)
                                                                else node.name == name)):
                found.append(node)
            stack.extend(children(node))
    return found


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text_of(accessible):
    """What a label, field or text shows."""
    with contextlib.suppress(NotImplementedError, Exception):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    return accessible.name


def is_enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_ENABLED)


def is_checked(accessible):
    states = accessible.getState()
    return states.contains(pyatspi.STATE_CHECKED) or states.contains(pyatspi.STATE_PRESSED)


def describe(accessible):
    with contextlib.suppress(Exception):
        return f"[{accessible.getRoleName()}] {accessible.name!r}"
    return "a control that went away"


def dump(accessible, depth=0):
    lines = []
    with contextlib.suppress(Exception):
        states = accessible.getState()
        flags = [flag for flag, state in (("focusable", pyatspi.STATE_FOCUSABLE), ("enabled", pyatspi.STATE_ENABLED),
                                          ("checked", pyatspi.STATE_CHECKED), ("showing", pyatspi.STATE_SHOWING))
                 if states.contains(state)]
        lines.append(f"{'  ' * depth}{describe(accessible)} {' '.join(flags)} {text_of(accessible)!r}\n")
        for child in children(accessible):
            lines.append(dump(child, depth + 1))
    return "".join(lines)


def unnamed_focusable(root):
    """The focusable controls under `root` that have no accessible name: a screen reader says nothing of
    them, and no journey can find them."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        with contextlib.suppress(Exception):
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING) \
                    and not node.name.strip():
                found.append(describe(node) + f" in {describe(node.parent)}")
            stack.extend(children(node))
    return found


# --- running a journey ---------------------------------------------------------------------------

_sessions_begun = 0


def isolated(part, *arguments):
    """Runs `part(*arguments)` in a process of its own and raises its failure here. The accessibility
    library stays bound to the first desktop a process has seen, so every session after the first in a
    journey needs its own process."""
    read, write = os.pipe()
    sys.stdout.flush()
    child = os.fork()
    if child == 0:
        os.close(read)
        status = 0
        try:
            part(*arguments)
        except BaseException as error:  # noqa: B902 - everything goes back to the parent
            os.write(write, f"{type(error).__name__}: {error}".encode())
            status = 1
        finally:
            os.close(write)
            os._exit(status)
    os.close(write)
    with os.fdopen(read, "rb") as f:
        message = f.read().decode(errors="replace")
    _, status = os.waitpid(child, 0)
    if status != 0:
        raise JourneyFailure(message or f"the isolated part ended with status {status}")

def run(journey, known_defect=None, fails_with=None):
    """Runs `journey()` and exits with its verdict for CTest.

    `known_defect` names, in plain words, a defect that makes the journey fail today, and `fails_with` a
    piece of the failure it causes. The journey still runs; that failure is reported as skipped (77),
    any other failure fails. A defect that shows only some of the time may let the journey pass: that is
    skipped too, with a word to whoever mends it to remove the mark."""
    started = time.monotonic()
    out = os.environ.get("QUILLET_JOURNEY_OUT")
    if out:
        shutil.rmtree(out, ignore_errors=True)
    try:
        journey()
    except Exception as error:
        elapsed = time.monotonic() - started
        if known_defect and (fails_with is None or fails_with in str(error)):
            print(f"expected failure (known defect: {known_defect}) after {elapsed:.1f} s:\n  {error}")
            sys.exit(SKIPPED)
        traceback.print_exc()
        print(f"journey failed after {elapsed:.1f} s: {error}")
        sys.exit(1)
    elapsed = time.monotonic() - started
    if known_defect:
        print(f"passed in {elapsed:.1f} s although marked with a known defect ({known_defect}): "
              "once it is mended, remove the mark")
        sys.exit(SKIPPED)
    print(f"journey passed in {elapsed:.1f} s")
    sys.exit(0)


# --- the timer window ------------------------------------------------------------------------------

FIELDS = {"hours": 0, "minutes": 3, "seconds": 6}


class TimerWindow:
    """One timer window, found and driven by its controls' accessible names."""

    def __init__(self, session, window):
        self.s = session
        self.window = window

    @classmethod
    def wait(cls, session, timeout=10, exclude=()):
        def find():
            for window in session.windows():
                if window.getRoleName() == "frame" and find_in(window, "push button", lambda n: n in (
                        "Start", "Stop")) is not None and not any(same(window, other) for other in exclude):
                    return window
            return None
        return cls(session, wait_for(find, timeout, "a timer window"))

    def control(self, role, name, timeout=5):
        return self.s.find(role, name, root=self.window, timeout=timeout)

    @property
    def picker(self):
        return self.control("spin button", "Time")

    @property
    def start_button(self):
        return self.control("push button", lambda n: n in ("Start", "Stop"))

    def click_field(self, field):
        """A click into the hours, minutes or seconds of the picker."""
        text = self.picker.queryText()
        x, y, width, height = text.getCharacterExtents(FIELDS[field], pyatspi.DESKTOP_COORDS)
        check(width > 0, "the picker's field has no place on the screen")
        self.s.xdotool("mousemove", "--sync", x + width, y + height // 2)
        self.s.xdotool("click", 1)
        time.sleep(KEY_DELAY)

    def set_time(self, hours, minutes, seconds):
        """Types a time into the picker as a person does: a click into the hours, then two digits a field."""
        self.click_field("hours")
        self.s.type(f"{hours:02d}{minutes:02d}{seconds:02d}")

    def choose_action(self, name):
        self.s.click(self.control("check box", name))

    def choose_mode(self, name):
        self.s.click(self.control("push button", "Timer mode"))
        self.s.click(self.s.find("menu item", name, timeout=5))

    def start(self):
        button = self.start_button
        check(button.name == "Start", f"the button says {button.name!r}, not Start")
        wait_for(lambda: is_enabled(self.start_button), 5, "Start to be enabled")
        self.s.click(button)

    def mode_label(self):
        return self.control("push button", lambda n: n.startswith(("At ", "In "))).name


def same(a, b):
    with contextlib.suppress(Exception):
        return extents(a) == extents(b) and a.name == b.name and a.getRoleName() == b.getRoleName()
    return False


def answer_alert(session, button, timeout=10):
    """Clicks `button` of the alert that shows (a modal message box); returns the alert's texts."""
    alert = session.window(role="alert", timeout=timeout, containing=("push button", button))
    texts = "\n".join(text_of(label) for label in find_all(alert, "label"))
    session.click(session.find("push button", button, root=alert))
    return texts


def name_in_save_dialog(session, name):
    """Types `name` into the open "Save Script" dialog, as a person does, and saves with Return (a click on
    Save may only close the completer's list of the folder's names)."""
    dialog = session.window(role="dialog", name="Save Script")
    session.click(session.find("text", "File name:", root=dialog))
    session.key("ctrl+a")
    session.type(name)
    session.key("Return")


def choose_menu_item(session, window, menu, item):
    """Opens `menu` of the window's menu bar with the pointer and clicks `item`."""
    session.click(session.find("menu item", menu, root=window))
    session.click(session.find("menu item", item, timeout=5))


# --- the status item, as a panel sees it -----------------------------------------------------------

class StatusMenu:
    """Quillet's status item menu as the desktop's panel sees it (com.canonical.dbusmenu, behind the
    StatusNotifierItem that Quillet registers with the fake watcher): opened, read, and clicked as the
    panel does when a person clicks it. Needs the fakes' --status-notifier-watcher."""

    def __init__(self, session, timeout=10):
        import dbus
        self.dbus = dbus
        self.s = session
        self.bus = dbus.bus.BusConnection(session.bus_address)
        watcher = self.bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")

        def item():
            items = watcher.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems",
                                dbus_interface="org.freedesktop.DBus.Properties")
            return [str(i) for i in items if self.bus.name_has_owner(str(i).split("/", 1)[0])]
        found = wait_for(item, timeout, "Quillet's status item in the panel")[-1]
        self.service, path = found.split("/", 1)
        self.item = self.bus.get_object(self.service, "/" + path)
        menu_path = self.item.Get("org.kde.StatusNotifierItem", "Menu",
                                  dbus_interface="org.freedesktop.DBus.Properties")
        self.menu = self.bus.get_object(self.service, str(menu_path))

    def _call(self, member, *arguments):
        return getattr(self.menu, member)(*arguments, dbus_interface="com.canonical.dbusmenu")

    def open(self, item_id=0):
        """What the panel does when the menu (or the submenu `item_id`) opens; returns its items."""
        self._call("Event", self.dbus.Int32(item_id), "opened", self.dbus.String("", variant_level=1),
                   self.dbus.UInt32(0))
        with contextlib.suppress(self.dbus.DBusException):
            self._call("AboutToShow", self.dbus.Int32(item_id))
        return self.items(item_id)

    def close(self, item_id=0):
        self._call("Event", self.dbus.Int32(item_id), "closed", self.dbus.String("", variant_level=1),
                   self.dbus.UInt32(0))

    def items(self, item_id=0):
        """The items under `item_id`: dicts of id, label (without the mnemonic), enabled, children."""
        revision, layout = self._call("GetLayout", self.dbus.Int32(item_id), self.dbus.Int32(-1),
                                      self.dbus.Array([], signature="s"))

        def convert(node):
            identifier, properties, kids = node
            label = str(properties.get("label", "")).replace("_", "")
            return {"id": int(identifier), "label": label,
                    "enabled": bool(properties.get("enabled", True)),
                    "visible": bool(properties.get("visible", True)),
                    "type": str(properties.get("type", "standard")),
                    "children": [convert(kid) for kid in kids]}
        return [c for c in convert(layout)["children"] if c["visible"]]

    def find(self, label, items=None):
        for entry in (items if items is not None else self.items()):
            matches = label(entry["label"]) if callable(label) else entry["label"] == label
            if matches:
                return entry
            found = self.find(label, entry["children"])
            if found:
                return found
        return None

    def click(self, entry):
        self._call("Event", self.dbus.Int32(entry["id"]), "clicked", self.dbus.Int32(0, variant_level=1),
                   self.dbus.UInt32(0))


# --- preferences ---------------------------------------------------------------------------------

def open_preferences(session, timer_window):
    """Timer → Preferences… in a timer window; returns the preferences window."""
    choose_menu_item(session, timer_window.window, "Timer", "Preferences…")
    return session.window("Preferences")


def type_lead_time(session, preferences, typed):
    """Replaces the lead time as a person does: into the field, select all, type, Tab away."""
    lead = session.find("text", "Seconds before the action", root=preferences)
    session.click(lead)
    session.key("ctrl+a")
    session.type(typed)
    session.key("Tab")
    return lead


def setting(session, key):
    """A value of the settings file as written, or None."""
    if not os.path.exists(session.settings_file):
        return None
    with open(session.settings_file) as f:
        found = re.search(rf"^{re.escape(key)}=(.*)$", f.read(), re.M)
    return found.group(1) if found else None
