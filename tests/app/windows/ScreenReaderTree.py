#!/usr/bin/python3
"""What a screen reader hears of Fernmoor, read from the real AT-SPI tree.

Runs inside an X server and a D-Bus session of its own (ScreenReaderTree.sh
sets them up). Starts the accessibility bus and the program, then works the
program as a screen reader user would, pressing its buttons through AT-SPI
actions: the main menu, the mortgage tables window after Calculate, the
additional payments dialog and the comparisons window with a row. In each it
checks what the reader gets: window roles, the names of every box, list and
option, result cells with caption and value, the quick help as descriptions,
captions without padding, and grids that are named tables with column
headers and cells.

    ScreenReaderTree.py PROGRAM          check
    ScreenReaderTree.py PROGRAM --dump   also print each window's tree
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30  # for the program to register and for each window to show
DUMP = "--dump" in sys.argv[2:]

INPUT_ROLES = {"text", "combo box", "radio button"}


class Failure(Exception):
    pass


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out after %d s waiting for %s" % (seconds, what))
        time.sleep(0.1)


def children(acc):
    acc.clear_cache()
    out = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            out.append(child)
    return out


def descendants(acc):
    """Every accessible below `acc`, not descending into tables (whose cells
    are read through the table interface)."""
    for child in children(acc):
        yield child
        if child.getRoleName() != "table":
            yield from descendants(child)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def window(app, name):
    for w in children(app):
        if w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def named(root, role, name):
    for acc in descendants(root):
        if acc.getRoleName() == role and acc.name == name:
            return acc
    return None


def press(root, name):
    button = named(root, "push button", name)
    if button is None:
        raise Failure("no button %r in %r" % (name, root.name))
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise Failure("button %r has no Press action" % name)


def dump(root, depth=0):
    if not DUMP:
        return
    line = "  " * depth + "[%s] %r" % (root.getRoleName(), root.name)
    print(line)
    if root.getRoleName() == "table":
        table = root.queryTable()
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        print("  " * (depth + 1) + "columns %r, %d rows" % (headers, table.nRows))
        return
    for child in children(root):
        dump(child, depth + 1)


def check_window(w, role):
    check(w.getRoleName() == role,
          "window %r has role %r, not %r" % (w.name, w.getRoleName(), role))


def check_every_input_named(w):
    """Every box, list and option has a name; no list is named by the entry
    it shows; no name or caption carries padding."""
    for acc in descendants(w):
        role = acc.getRoleName()
        name = acc.name
        where = "%s in %r" % (role, w.name)
        if role in INPUT_ROLES:
            check(name != "", "unnamed " + where)
        if role == "combo box":
            # An editable list shows its entry in a text child.
            entry = [c for c in children(acc) if c.getRoleName() == "text"]
            shown = entry[0].queryText().getText(0, -1).strip() if entry else ""
            check(not shown or name != shown,
                  "list %r in %r is named by its entry" % (name, w.name))
        check(name == name.strip() and "  " not in name,
              "%s %r is padded" % (where, name))


def check_names(w, role, names):
    for name in names:
        check(named(w, role, name) is not None, "no %s %r in %r" % (role, name, w.name))


def tables(w):
    return [acc for acc in descendants(w) if acc.getRoleName() == "table"]


def check_table(table, name, headers, first_row=()):
    """A named table whose column headers and first row read as given,
    without the blanks that align them."""
    check(table.name == name, "table named %r, not %r" % (table.name, name))
    cells = table.queryTable()
    got = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    check(got[:len(headers)] == headers,
          "table %r has column headers %r, not %r" % (table.name, got, headers))
    row = [cells.getAccessibleAt(0, c).name for c in range(len(first_row))]
    check(row == list(first_row),
          "table %r starts with the row %r, not %r" % (table.name, row, list(first_row)))


def check_menu(app):
    menu = wait_for("the main menu", lambda: window(app, "Fernmoor"))
    dump(menu)
    check_window(menu, "frame")
    check_names(menu, "push button", ["Mortgage Tables", "Mortgage Comparisons",
                                      "Personal Loan Tables", "Exit Program"])
    check_every_input_named(menu)
    return menu


def check_tables_window(app, menu):
    press(menu, "Mortgage Tables")
    w = wait_for("the mortgage tables window", lambda: window(app, "Mortgage Tables"))
    press(w, "Calculate")
    wait_for("the payment after Calculate",
             lambda: named(w, "label", "Principal+Interest payment, $917.53"))
    dump(w)
    check_window(w, "frame")
    check_names(w, "text", ["Principal amount of mortgage"])
    check_names(w, "combo box", ["Annual interest rate (%)", "Amortization period in years",
                                 "Interest compounding periods per year",
                                 "Frequency and type of each payment"])
    check_names(w, "radio button", ["Show Payments: All", "Show Payments: Annual"])
    check_names(w, "label", ["Principal+Interest payment, $917.53",
                             "Total paid over life of mortgage, $275,258.56",
                             "No. of years to final payment, 25.00",
                             "Days in year, Normal",
                             "Annual interest rate (%)", "Show Payments"])
    check_every_input_named(w)
    principal = named(w, "text", "Principal amount of mortgage")
    check(principal is not None and
          principal.description.startswith("To change any pre-programmed number"),
          "the principal box is not described by the quick help")
    calculate = named(w, "push button", "Calculate").queryAction()
    keys = {calculate.getName(i): calculate.getKeyBinding(i) for i in range(calculate.nActions)}
    check(keys.get("Press") == "Alt+C", "Calculate is pressed with %r, not Alt+C" % keys)
    grids = tables(w)
    if check(len(grids) == 1, "%d tables in the tables window" % len(grids)):
        check_table(grids[0], "Payment schedule",
                    ["Payment Year", "Interest Payment", "Principal Payment"],
                    ["1", "10,082.74", "927.59"])
        check(grids[0].queryTable().nRows >= 25, "the schedule has no rows")
    return w


def check_additional_payments(app, tables_window):
    press(tables_window, "Additional Payments")
    dialog = wait_for("the additional payments dialog",
                      lambda: window(app, "Additional Payments"))
    dump(dialog)
    check_window(dialog, "dialog")
    check_names(dialog, "text", ["Year Number", "Amount of Payment"])
    check_every_input_named(dialog)
    grids = tables(dialog)
    if check(len(grids) == 1, "%d tables in the additional payments dialog" % len(grids)):
        check_table(grids[0], "Additional payments", ["Year Number", "Amount of Payment"])
    press(dialog, "OK")
    wait_for("the dialog to close", lambda: window(app, "Additional Payments") is None)


def check_comparisons_window(app, tables_window):
    press(tables_window, "Exit to Menu")
    menu = wait_for("the main menu again", lambda: window(app, "Fernmoor"))
    press(menu, "Mortgage Comparisons")
    w = wait_for("the comparisons window", lambda: window(app, "Mortgage Comparisons"))
    press(w, "Calculate")
    wait_for("a comparison row",
             lambda: any(t.queryTable().getAccessibleAt(0, 0).name.strip()
                         for t in tables(w)[:1]))
    dump(w)
    check_window(w, "frame")
    check_names(w, "text", ["Principal amount of mortgage"])
    check_names(w, "combo box", ["Annual interest rate (%)",
                                 "Interest compounding periods per year"])
    check_names(w, "label", ["Days in year, Normal", "* Additional Payments Applied"])
    check_every_input_named(w)
    grids = tables(w)
    if check(len(grids) == 2, "%d tables in the comparisons window" % len(grids)):
        by_name = {g.name: g for g in grids}
        check("Compared mortgages" in by_name, "no table 'Compared mortgages'")
        check("Additional Payments Applied" in by_name,
              "no table 'Additional Payments Applied'")
        if "Compared mortgages" in by_name:
            check_table(by_name["Compared mortgages"], "Compared mortgages",
                        ["Row Compound Frequency", "Amorti- zation Period"],
                        ["01 M 1m", "25", "25.00", "12", "$100,000.00"])


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="fernmoor-screen-reader-")
    processes = []
    try:
        # A copy outside the build folder keeps its settings in a config
        # folder of its own, away from the build's Personal.Mtg.
        copy = os.path.join(home, "fernmoor")
        shutil.copy2(program, copy)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=home, NO_AT_BRIDGE="0")
        env.pop("QT_ACCESSIBILITY", None)
        processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately"], env=env))
        program_process = subprocess.Popen([copy], cwd=home, env=env)
        processes.append(program_process)
        app = wait_for("the program to register on the accessibility bus",
                       lambda: application(program_process.pid))
        menu = check_menu(app)
        tables_window = check_tables_window(app, menu)
        check_additional_payments(app, tables_window)
        check_comparisons_window(app, tables_window)
        check(program_process.poll() is None, "the program ended while being read")
    except Failure as failure:
        failures.append(str(failure))
        print("FAIL: %s" % failure, file=sys.stderr)
    except Exception:  # a tree that breaks the reader is a failed check too
        failures.append(traceback.format_exc())
        print("FAIL: %s" % failures[-1], file=sys.stderr)
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print("%d failed checks" % len(failures), file=sys.stderr)
        return 1
    print("The accessibility tree reads as expected.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
