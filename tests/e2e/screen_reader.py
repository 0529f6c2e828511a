#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game as a blind player would, by keys only, and checks what a
screen reader gets: the accessibility tree over AT-SPI (names, roles,
states, actions, focus, name-change events) and, where Orca runs, what it
speaks. Started by screen_reader.sh, which sets up the buses, the game and
Orca. Prints one line per check and a closing 'N passed, N failed'.
Usage: screen_reader.py ORCA_DEBUG_LOG PLAY_FOLDER GAME_PID"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

orca_log, play, game_pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
passed = failed = 0


def check(name, ok, detail=''):
    global passed, failed
    if ok:
        passed += 1
        print(f'ok: {name}')
    else:
        failed += 1
        print(f'FAIL: {name}' + (f' ({detail})' if detail else ''), file=sys.stderr)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(condition, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        pump(0.05)
    return condition()


def keys(*names):
    subprocess.run(['xdotool', 'key', '--delay', '120', *names], check=True)
    pump(0.4)


def the_game():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == 'boter-kaas-en-eieren':
            Atspi.Accessible.set_cache_mask(application, Atspi.Cache.NONE)
            return application
    return None


def walk(node):
    if node is None:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child)


def everything():
    return list(walk(the_game()))


def states(node):
    return node.getState()


def has(node, state):
    try:
        return states(node).contains(state)
    except Exception:
        return False


def focused():
    """The deepest focused object: a tool bar's framed button rather than the bar."""
    found = None
    for node in everything():
        if has(node, pyatspi.STATE_FOCUSED):
            found = node
    return found


def focused_name():
    node = focused()
    return node.name if node is not None else None


def named(name, role=None):
    for node in everything():
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


# Orca's speech, as its debug log has it.
orca_running = False


def speech():
    try:
        with open(orca_log, 'r', errors='replace') as log:
            text = log.read()
    except OSError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)'", text)


def spoken_after(mark, pattern, seconds=3.0):
    """Whether Orca speaks a line matching pattern after the first mark lines."""
    if not orca_running:
        return True
    return bool(wait_for(lambda: any(re.search(pattern, line) for line in speech()[mark:]), seconds))


def check_spoken(name, mark, pattern, seconds=3.0):
    if not orca_running:
        print(f'skipped (Orca did not start): {name}')
        return
    check(name, spoken_after(mark, pattern, seconds), f'spoken: {speech()[mark:]}')


# Name-change events, by the name the object has now.
renamed = []


def on_name_change(event):
    try:
        renamed.append(event.source.name)
    except Exception:
        renamed.append('?')


pyatspi.Registry.registerEventListener(on_name_change, 'object:property-change:accessible-name')

# The game on the bus, and Orca ready.
check('the game is on the accessibility bus', wait_for(the_game, 20) is not None)
orca_running = bool(wait_for(lambda: any('Screen reader on' in line for line in speech()), 30))
print('Orca runs' if orca_running else 'Orca did not start: its checks are skipped')
wait_for(lambda: focused_name() == 'Ronde opnieuw spelen', 10)
pump(1.0)

# The tree.
game = the_game()
frame = game[0]
check('the window is a frame named by its title',
      frame.getRole() == pyatspi.ROLE_FRAME and frame.name.startswith('Boter, kaas en eieren'), frame.getRoleName())
for cell in range(1, 10):
    square = named(f'Vak {cell}, leeg')
    check(f'square {cell} is a push button named with its content, with a press action',
          square is not None and square.getRole() == pyatspi.ROLE_PUSH_BUTTON and 'press' in action_names(square))
mickey, donald = named('Mickey is aan de beurt'), named('Donald is aan de beurt')
check('at the start only Mickey\'s turn picture shows',
      mickey is not None and donald is not None and has(mickey, pyatspi.STATE_SHOWING)
      and not has(donald, pyatspi.STATE_SHOWING) and mickey.getRole() == pyatspi.ROLE_IMAGE)
label = named('X Mickey:')
check('a label is a label', label is not None and label.getRole() == pyatspi.ROLE_LABEL)
picture = named('Plaatje van vak 1')
check('a picture is an image', picture is not None and picture.getRole() == pyatspi.ROLE_IMAGE)
box = named('Donald is de computer', pyatspi.ROLE_CHECK_BOX)
check('the computer\'s box is a focusable check box', box is not None and has(box, pyatspi.STATE_FOCUSABLE))
bar = named('Muziekspeler', pyatspi.ROLE_TOOL_BAR)
check('the player bar is a tool bar of three buttons that can be pressed',
      bar is not None and [b.name for b in bar] == ['Afspelen', 'Pauze', 'Stoppen']
      and all('press' in action_names(b) for b in bar))
nameless = [n.getRoleName() for n in everything()
            if has(n, pyatspi.STATE_FOCUSABLE) and has(n, pyatspi.STATE_SHOWING) and not n.name.strip()]
check('no focusable control without a name', not nameless, str(nameless))

# The board: the seven stops of the controls, then the board.
mark = len(speech())
keys(*['Tab'] * 7)
check('seven tabs reach the board, on square 1', wait_for(lambda: focused_name() == 'Vak 1, leeg'), focused_name())
node = focused()
check('the board tells whose turn it is', node is not None and node.description == 'Mickey is aan de beurt')
check_spoken('Orca reads the square and the turn', mark, r'^Vak 1, leeg push button')
check_spoken('Orca reads whose turn it is', mark, r'^Mickey is aan de beurt')
keys('Tab')
check('then the computer\'s box', wait_for(lambda: focused_name() == 'Donald is de computer'), focused_name())
keys('shift+Tab', 'Right', 'Down')
check('back to the board, and the arrows to square 5', wait_for(lambda: focused_name() == 'Vak 5, leeg'),
      focused_name())

# A move by Space: heard, and only its square renamed.
mark = len(speech())
renamed.clear()
keys('space')
check('Space plays the focused square', wait_for(lambda: focused_name() == 'Vak 5, X'), focused_name())
check_spoken('the move is heard', mark, r'^notification Vak 5, X', 1.5)
pump(0.5)
check('only the played square\'s name changed', renamed == ['Vak 5, X'], str(renamed))
check('after X, Donald\'s turn picture shows',
      has(named('Donald is aan de beurt'), pyatspi.STATE_SHOWING)
      and not has(named('Mickey is aan de beurt'), pyatspi.STATE_SHOWING))

# A digit on the board plays its square and takes the focus there.
mark = len(speech())
keys('1')
check('a digit plays its square and takes the focus', wait_for(lambda: focused_name() == 'Vak 1, O'),
      focused_name())
check_spoken('O\'s move is heard', mark, r'^notification Vak 1, O', 1.5)

# The computer: Alt+D focuses and checks the box; its move is heard.
mark = len(speech())
keys('alt+d')
box = named('Donald is de computer', pyatspi.ROLE_CHECK_BOX)
check('Alt+D puts the focus on the box and checks it',
      wait_for(lambda: focused_name() == 'Donald is de computer') and has(box, pyatspi.STATE_CHECKED))
check_spoken('Orca reads the box', mark, r'^Donald is de computer check box')
mark = len(speech())
keys('alt+n')
level = focused()
check('Alt+N puts the focus on the level', level is not None and level.getRole() == pyatspi.ROLE_COMBO_BOX,
      focused_name())
check_spoken('Orca reads the level\'s name', mark, r'^Niveau: combo box')
check_spoken('Orca reads the level\'s value', mark, r'^Gewoon')
mark = len(speech())
keys('Down')
check('Down chooses the next level', named('Onverslaanbaar', pyatspi.ROLE_COMBO_BOX) is not None)
check_spoken('the level chosen is heard', mark, r'^notification Onverslaanbaar')
keys('Up')
keys('shift+Tab', 'shift+Tab')
check('back on the board at its square', wait_for(lambda: focused_name() == 'Vak 1, O'), focused_name())
mark = len(speech())
keys('Right', 'Return')
check('Enter plays the focused square', wait_for(lambda: named('Vak 2, X') is not None))
def marks_of_o():
    return sorted(n.name for n in everything()
                  if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and re.fullmatch(r'Vak \d, O', n.name or ''))


check('the computer answers', wait_for(lambda: len(marks_of_o()) == 2, 4), str(marks_of_o()))
check_spoken('the computer\'s move is heard', mark, r'^notification Vak \d, O', 2.5)

# A new round: the tree tells that Mickey opens, though both pictures show.
keys('alt+r')
wait_for(lambda: named('Vak 5, leeg') is not None)
check('a new round starts with Mickey\'s turn',
      has(named('Mickey is aan de beurt'), pyatspi.STATE_SHOWING)
      and not has(named('Donald is aan de beurt'), pyatspi.STATE_SHOWING))

# The player bar: from the board, past the box, the level and three
# buttons; the arrows move its frame and are heard.
keys(*['Tab'] * 6)
check('the player bar\'s framed button has the focus', wait_for(lambda: focused_name() == 'Afspelen'),
      focused_name())
mark = len(speech())
keys('Right')
check('Right frames the next button', wait_for(lambda: focused_name() == 'Pauze'), focused_name())
check_spoken('the framed button is heard', mark, r'Pauze')

# Stopping: the name box is named by its prompt; the score is saved.
mark = len(speech())
keys('alt+s')
check('the name box is named by its prompt',
      wait_for(lambda: focused() is not None and focused().getRole() == pyatspi.ROLE_TEXT
               and focused_name() == 'Vul je naam hier in!'), focused_name())
check_spoken('Orca reads the prompt', mark, r'Vul je naam hier in!')
subprocess.run(['xdotool', 'type', '--delay', '40', 'Anna'], check=True)
keys('Return')
ended = wait_for(lambda: not os.path.exists(f'/proc/{game_pid}'), 10)
check('the game ends after the name', ended)
with open(os.path.join(play, 'Highscores.txt'), 'rb') as scores:
    first = scores.readline()
check('Mickey\'s count is saved under the name', first == b'Anna 0\r\n', repr(first))

print(f'{passed} passed, {failed} failed')
sys.exit(1 if failed else 0)
