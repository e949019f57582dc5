#!/usr/bin/python3
"""Reads a program through AT-SPI, as a screen reader does, and prints JSON.

  screenreader.py tree PID
      Every object of the program with that process id, parents first:
      path (names from the window down, joined by " / "), role, name,
      description, actions, states and the name of the parent it gives.
      Prints null while the program has not registered yet.
  screenreader.py act PID PATH ACTION SECONDS
      Runs the action of the object at PATH and prints the checked states
      announced afterwards, until PATH is announced as checked or the time is
      up: {"done": true|false, "announced": ["Red:on", ...]}.
  screenreader.py focus PID SECONDS
      Prints "listening" once it hears the bus, then each object of the
      program given the focus, as the desktop announces it, on a line of its
      own as it comes ({"role": ..., "name": ...}), until the time is up.
"""

import json
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    # Where Qt loads its GTK platform theme (on GNOME, say), GTK registers the
    # process as well, first and with no windows: the program is Qt's one.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid and app.get_toolkit_name() == "Qt":
            return app
    return None


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def role_of(node):
    # The role's constant, not its display name, which AT-SPI has reworded
    # ("push button" became "button").
    return str(pyatspi.role.Role(int(node.getRole())))


def name_of(node):
    if node is None:
        return None
    return node.name or "[%s]" % role_of(node)


def walk(node, path, out):
    out.append({
        "path": " / ".join(path),
        "role": role_of(node),
        "name": node.name,
        "description": node.description,
        "actions": actions_of(node),
        "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates()),
        "parent": name_of(node.parent),
    })
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, path + [child.name or "[%s]" % role_of(child)], out)


def find(app, path):
    node = app
    for name in path.split(" / "):
        node = next((node.getChildAtIndex(i) for i in range(node.childCount)
                     if node.getChildAtIndex(i) is not None and node.getChildAtIndex(i).name == name), None)
        if node is None:
            raise SystemExit("no object at %r" % path)
    return node


def tree(pid):
    app = application(pid)
    if app is None:
        return None
    out = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None:
            walk(window, [window.name], out)
    return out


def listen(listener, event_name, then, seconds):
    """Hands the events to listener, runs then once listening, and returns
    when listener stops the registry or the time is up."""
    def once():
        then()
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listener, event_name)
    GLib.idle_add(once)
    GLib.timeout_add(int(seconds * 1000), give_up)
    pyatspi.Registry.start()


def act(pid, path, action_name, seconds):
    app = application(pid)
    if app is None:
        raise SystemExit("program %d is not on the accessibility bus" % pid)
    target = find(app, path)
    action = target.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        raise SystemExit("%r offers %r, not %r" % (path, names, action_name))
    result = {"done": False, "announced": []}

    def on_checked(event):
        result["announced"].append("%s:%s" % (event.source.name, "on" if event.detail1 else "off"))
        if event.source.name == target.name and event.detail1:
            result["done"] = True
            pyatspi.Registry.stop()

    def run_action():
        action.doAction(names.index(action_name))

    listen(on_checked, "object:state-changed:checked", run_action, seconds)
    return result


def focus(pid, seconds):
    def on_focused(event):
        if not event.detail1 or event.source is None:
            return
        try:
            if event.source.get_process_id() != pid:
                return
        except GLib.Error:
            return
        print(json.dumps({"role": role_of(event.source), "name": event.source.name}), flush=True)

    listen(on_focused, "object:state-changed:focused", lambda: print("listening", flush=True), seconds)


def main(argv):
    if len(argv) == 3 and argv[1] == "tree":
        print(json.dumps(tree(int(argv[2]))))
    elif len(argv) == 6 and argv[1] == "act":
        print(json.dumps(act(int(argv[2]), argv[3], argv[4], float(argv[5]))))
    elif len(argv) == 4 and argv[1] == "focus":
        focus(int(argv[2]), float(argv[3]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
