#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the real game as a native Wayland client under a headless sway,
with real input: a pointer and keyboard that wayvnc adds to the seat
(driven over its RFB socket) and wtype's virtual keyboard. Moves by click
and by digit; a round's box that keeps the keyboard after a click on the
game window, and the square under the resting pointer lit once the box is
closed by Enter; the name prompt, typed into after a click on the game
window, and the saved score; the window's app_id. Runs as an account other
than root (sway refuses root), with XDG_RUNTIME_DIR its own.
Usage: wayland.py PROGRAM PLAY_FOLDER"""

import json
import os
import socket
import struct
import subprocess
import sys
import time

APP_ID = "nl.kaasmakers.boterkaaseneieren"
BOARD = (432, 136)  # the board's corner in the window
SQUARE_OFFSETS = (8, 104, 200), (8, 96, 184)
LIT = {(166, 202, 240), (255, 0, 255)}  # a square under the pointer: sky blue or fuchsia


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


class Rfb:
    """The few RFB 3.8 messages that move wayvnc's pointer and press its keys."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.connect(path)
        self.read(12)
        self.sock.sendall(b"RFB 003.008\n")
        count = self.read(1)[0]
        if 1 not in self.read(count):
            raise Failure("wayvnc offers no security type None")
        self.sock.sendall(b"\x01")
        if struct.unpack(">I", self.read(4))[0] != 0:
            raise Failure("wayvnc refused the connection")
        self.sock.sendall(b"\x01")  # ClientInit: shared
        header = self.read(24)
        self.read(struct.unpack(">I", header[20:24])[0])

    def read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise Failure("wayvnc closed the connection")
            data += chunk
        return data

    def pointer(self, x, y, buttons=0):
        self.sock.sendall(struct.pack(">BBHH", 5, buttons, x, y))
        time.sleep(0.05)

    def click(self, x, y):
        self.pointer(x, y)
        self.pointer(x, y, 1)
        self.pointer(x, y)


class Session:
    def __init__(self, program, play):
        self.runtime = os.environ["XDG_RUNTIME_DIR"]
        self.log = open(os.path.join(self.runtime, "session.log"), "w")
        self.processes = []
        config = os.path.join(self.runtime, "sway.conf")
        with open(config, "w") as out:
            out.write("output HEADLESS-1 resolution 1600x900 position 0 0\n"
                      "default_border none\ndefault_floating_border none\n"
                      "focus_follows_mouse no\n"
                      # A box asks for the keyboard back with an activation
                      # token; sway's default only marks it urgent.
                      "focus_on_window_activation focus\n")
        self.start(["sway", "-c", config], dict(os.environ, WLR_BACKENDS="headless",
                                                 WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman"))
        display = wait_for("sway's socket", lambda: next(
            (n for n in os.listdir(self.runtime) if n.startswith("wayland-") and not n.endswith(".lock")), None))
        ipc = wait_for("sway's IPC socket", lambda: next(
            (n for n in os.listdir(self.runtime) if n.startswith("sway-ipc.")), None))
        self.env = dict(os.environ, WAYLAND_DISPLAY=display, SWAYSOCK=os.path.join(self.runtime, ipc))
        vnc = os.path.join(self.runtime, "vnc")
        self.start(["wayvnc", "-u", vnc], self.env)
        wait_for("wayvnc's socket", lambda: os.path.exists(vnc))
        time.sleep(0.5)
        self.rfb = Rfb(vnc)
        self.game = self.start([program], dict(self.env, QT_QPA_PLATFORM="wayland"), cwd=play)

    def start(self, command, env, cwd=None):
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=self.log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    def windows(self):
        tree = json.loads(subprocess.check_output(["swaymsg", "-t", "get_tree"], env=self.env))
        found = []

        def walk(node):
            if node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def window(self, title):
        return next((w for w in self.windows() if (w.get("name") or "").lower().startswith(title.lower())), None)

    def type(self, *arguments):
        subprocess.run(["wtype", *arguments], env=self.env, check=True)
        time.sleep(0.2)

    def pixel(self, x, y):
        shot = subprocess.check_output(["grim", "-t", "ppm", "-"], env=self.env)
        fields = shot.split(b"\n", 3)
        width = int(fields[1].split()[0])
        at = (y * width + x) * 3
        return tuple(fields[3][at:at + 3])


def origin(window):
    return window["rect"]["x"] + window["window_rect"]["x"], window["rect"]["y"] + window["window_rect"]["y"]


def main():
    program, play = sys.argv[1:3]
    session = Session(program, play)
    try:
        game = wait_for("the game's window", lambda: session.window("Boter, kaas en eieren"))
        if game.get("app_id") != APP_ID:
            raise Failure("the window's app_id is %r, not %r" % (game.get("app_id"), APP_ID))
        print("app_id:", game["app_id"])
        left, top = origin(game)

        def square(cell):
            column, row = (cell - 1) % 3, (cell - 1) // 3
            return left + BOARD[0] + SQUARE_OFFSETS[0][column] + 40, top + BOARD[1] + SQUARE_OFFSETS[1][row] + 40

        session.rfb.click(*square(5))        # X by click
        session.type("1")                    # O by digit
        session.rfb.click(*square(3))        # X
        session.type("2")                    # O
        session.type("7")                    # X: 3-5-7
        box = wait_for("the round's box", lambda: session.window("Boter-kaas-en-eieren"))
        print("round's box:", box["name"])
        time.sleep(0.3)
        red = session.pixel(*square(5))
        if not (red[0] > 150 and red[1] < 100):
            raise Failure("X's picture does not show on the middle square: %r" % (red,))

        # A click on the game window (a free square: the box blocks it),
        # then Enter: the box must still have the keyboard.
        session.rfb.click(*square(9))
        time.sleep(0.3)
        session.type("-k", "Return")
        wait_for("the box to close on Enter after a click on the game window",
                 lambda: session.window("Boter-kaas-en-eieren") is None, 5)
        # The pointer still rests on square 9, which lights at once (read
        # beside the pointer, which the screenshot shows).
        x, y = square(9)
        lit = wait_for("square 9 to light under the resting pointer",
                       lambda: session.pixel(x - 30, y + 30) in LIT and session.pixel(x - 30, y + 30), 3)
        print("square under the pointer after the box:", lit)

        session.type("-M", "alt", "s", "-m", "alt")
        wait_for("the name prompt", lambda: session.window("Score opslaan"))
        session.rfb.click(left + 600, top + 40)  # the game window's title area
        time.sleep(0.3)
        session.type("Wayland Willem")
        session.type("-k", "Return")
        wait_for("the game to end", lambda: session.game.poll() is not None, 10)
        if session.game.returncode != 0:  # a sanitizer's report at exit, say
            raise Failure("the game ended with status %d" % session.game.returncode)
        with open(os.path.join(play, "highscores.txt"), "rb") as scores:
            first = scores.read().split(b"\r\n")[0]
        if first != b"Wayland Willem 1":
            raise Failure("the list's first entry is %r" % first)
        print("saved:", first.decode())
        print("PASS: played under Wayland with real input")
        return 0
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        print("windows:", [(w.get("name"), w.get("app_id"), w.get("focused"), w["rect"])
                           for w in session.windows()], file=sys.stderr)
        if os.environ.get("BKE_SCREENSHOT"):
            subprocess.run(["grim", os.environ["BKE_SCREENSHOT"]], env=session.env)
        return 1
    finally:
        session.stop()
        session.log.flush()
        with open(os.path.join(session.runtime, "session.log")) as log:
            sys.stderr.write(log.read()[-3000:])


if __name__ == "__main__":
    sys.exit(main())
