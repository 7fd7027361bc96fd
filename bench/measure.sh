#!/usr/bin/env bash
# Measures the game in its real window under Xvfb, beside TuxMath from Debian's archive
# in the same run: the time from exec to the first frame on screen, the peak resident
# memory, and the CPU share while each sits in its main menu for ten seconds. For the
# game also the main menu's share with the music switched off (nothing sounding), and
# the CPU share while a ten-second question runs and through the duel's countdown,
# reached by taps on the menu buttons; and the duel's countdown again in
# windows of 540 x 960, 1080 x 1920 and 2160 x 3840 (on a screen of their own), with
# the 90th percentile of the time a shown frame takes to make and present, where the
# game reports it (--report-frame-times).
#
# The game reports the monotonic clock at its first presented frame
# (--report-first-frame); for TuxMath the first frame is its first mapped window.
#
# Usage: bench/measure.sh [path/to/mathquiz]     (installs xvfb, xdotool, tuxmath if missing)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(realpath "${1:-$here/build/default/src/frontend/mathquiz}")"
[[ -x "$bin" ]] || { echo "measure: no game binary at $bin (build it first)" >&2; exit 1; }

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[[ -x /usr/games/tuxmath ]] || missing+=(tuxmath)
command -v python3 >/dev/null || missing+=(python3)
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "measure: installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

work="$(mktemp -d)"
xvfb=""
big=""
finish() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    [[ -n "$big" ]] && kill "$big" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -p "$work/home"

# A screen that holds the largest window measured.
Xvfb -displayfd 4 -screen 0 2200x3900x24 -nolisten tcp 4>"$work/big-display" 2>/dev/null &
big=$!
for _ in $(seq 100); do
    [[ -s "$work/big-display" ]] && break
    sleep 0.05
done
big_display=":$(head -n1 "$work/big-display")"

python3 - "$bin" "$work" "$big_display" <<'PY'
import json, os, subprocess, sys, threading, time

game, work, big_display = sys.argv[1], sys.argv[2], sys.argv[3]
ticks = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = 10.0

def cpu_seconds(pid):
    # The time on a CPU of every thread, in nanoseconds (the scheduler's own count: finer
    # than the clock ticks of /proc/PID/stat, which cannot tell 0.1% in a few seconds).
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            total += int(open(f"/proc/{pid}/task/{task}/schedstat").read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
        fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / ticks

def peak_rss_mib(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024.0
    return float("nan")

def visible_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                           capture_output=True, text=True).stdout.split()
    return set(found)

def idle(process):
    # Settle after the first frame (opening animations), then sit for ten seconds.
    time.sleep(3.0)
    before = cpu_seconds(process.pid)
    time.sleep(IDLE_SECONDS)
    share = (cpu_seconds(process.pid) - before) / IDLE_SECONDS * 100.0
    rss = peak_rss_mib(process.pid)
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return share, rss

def measure_game(settings="settings.json", music_off=False):
    # A first start plays the menu music; with music_off the stored switch keeps it off.
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", HOME=f"{work}/home")
    env.pop("SDL_VIDEODRIVER", None)
    if music_off:
        with open(f"{work}/{settings}", "w") as stored:
            json.dump({"isMusicOn": 0, "isSoundOn": 1}, stored)
    start = time.monotonic()
    process = subprocess.Popen([game, "--report-first-frame", "--settings",
                                f"{work}/{settings}"],
                               stdout=subprocess.PIPE, text=True, env=env)
    line = process.stdout.readline().split()
    if len(line) != 2 or line[0] != "first-frame":
        raise SystemExit(f"measure: the game did not report its first frame ({line})")
    first = float(line[1]) - start
    share, rss = idle(process)
    return first, rss, share

# Canvas points (1080 x 1920) of the menu buttons the taps go to, read from the game's
# own state (the headless driver gives every object's rect) so that a change of the
# menus' layout moves the taps with it; a game that tells no rects gets the points of
# the menus as they were laid out when it gave none.
def button_centres():
    def state_after(commands):
        lines = [json.dumps(c) for c in commands] + ['{"cmd":"state"}', '{"cmd":"quit"}']
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy",
                   HOME=f"{work}/home")
        out = subprocess.run([game, "--headless", "--settings", f"{work}/probe.json"],
                             input="\n".join(lines) + "\n", capture_output=True, text=True,
                             env=env).stdout.splitlines()
        return json.loads(out[-2]) if len(out) >= 2 else {}
    def centre(state, name):
        for o in state.get("objects", []):
            if o.get("name") == name and "rect" in o:
                x, y, w, h = o["rect"]
                return (x + w / 2, y + h / 2)
        return None
    menu = state_after([{"cmd": "load", "index": 0}, {"cmd": "advance", "seconds": 3}])
    duels = state_after([{"cmd": "load", "index": 0}, {"cmd": "advance", "seconds": 3},
                         {"cmd": "press", "object": "Duel Button"},
                         {"cmd": "advance", "seconds": 3}])
    found = (centre(menu, "Ten Seconds Button"), centre(menu, "Duel Button"),
             centre(duels, "Easy Button"))
    if None in found:
        return (540, 895), (540, 1075), (540, 565)
    return found

TEN_SECONDS_BUTTON, DUEL_BUTTON, EASY_BUTTON = button_centres()

def game_window(pid, env=None):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True, env=env).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise SystemExit("measure: the game's window did not show")

def tap(window, point, env=None):
    # The canvas sits in the window's middle at the largest scale that fits.
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True, env=env).stdout
    geometry = dict(line.split("=", 1) for line in shell.split())
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    scale = min(width / 1080, height / 1920)
    x = (width - 1080 * scale) / 2 + point[0] * scale
    y = (height - 1920 * scale) / 2 + point[1] * scale
    subprocess.run(["xdotool", "mousemove", "--window", window, str(round(x)), str(round(y)),
                    "click", "1"], check=True, env=env)

def share_over(process, seconds):
    before = cpu_seconds(process.pid)
    time.sleep(seconds)
    return (cpu_seconds(process.pid) - before) / seconds * 100.0

REPORTS_FRAME_TIMES = "--report-frame-times" in subprocess.run(
    [game, "--help"], capture_output=True, text=True).stdout

def percentile(values, share):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]

def measure_play(menu_button, settle, seconds, size=None, display=None):
    # From the main menu through a difficulty menu's "Easy" into a play screen; then the
    # CPU share over `seconds`, `settle` seconds after the play screen loads, and the
    # 90th percentile of the frames' times meanwhile (nan where the game tells none).
    # With a size, the window is made that large first.
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", HOME=f"{work}/home")
    env.pop("SDL_VIDEODRIVER", None)
    if display:
        env["DISPLAY"] = display
    command = [game, "--report-first-frame", "--settings", f"{work}/play-settings.json"]
    if REPORTS_FRAME_TIMES:
        command.append("--report-frame-times")
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=env)
    process.stdout.readline()
    frames = []
    measuring = threading.Event()
    def read_frames():
        for line in process.stdout:
            parts = line.split()
            if len(parts) == 2 and parts[0] == "frame-ms" and measuring.is_set():
                frames.append(float(parts[1]))
    reader = threading.Thread(target=read_frames, daemon=True)
    reader.start()
    window = game_window(process.pid, env)
    if size:
        subprocess.run(["xdotool", "windowsize", window, str(size[0]), str(size[1])],
                       check=True, env=env)
        time.sleep(0.5)
    time.sleep(2.5)  # the main menu's opening
    tap(window, menu_button, env)
    time.sleep(0.6)
    tap(window, EASY_BUTTON, env)
    time.sleep(settle)
    measuring.set()
    share = share_over(process, seconds)
    measuring.clear()
    process.terminate()
    process.wait()
    reader.join(timeout=5)
    return share, percentile(frames, 0.9)

def measure_tuxmath():
    env = dict(os.environ, HOME=f"{work}/home")
    env.pop("SDL_VIDEODRIVER", None)
    before = visible_windows()
    start = time.monotonic()
    process = subprocess.Popen(["/usr/games/tuxmath", "--windowed", "--nosound"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    first = None
    while time.monotonic() - start < 30.0:
        if visible_windows() - before:
            first = time.monotonic() - start
            break
        time.sleep(0.002)
    if first is None:
        raise SystemExit("measure: TuxMath showed no window within 30 seconds")
    share, rss = idle(process)
    return first, rss, share

rows = [("mathquiz", *measure_game()), ("tuxmath", *measure_tuxmath())]
_, _, quiet = measure_game("quiet-settings.json", music_off=True)
# A ten-second question is on screen from one second after its screen loads; the duel's
# countdown runs from the load to the first question four seconds later.
question, _ = measure_play(TEN_SECONDS_BUTTON, settle=1.5, seconds=5.0)
countdown, _ = measure_play(DUEL_BUTTON, settle=0.0, seconds=4.0)
SIZES = [(540, 960), (1080, 1920), (2160, 3840)]
by_size = [(size, *measure_play(DUEL_BUTTON, settle=0.0, seconds=4.0, size=size,
                                display=big_display)) for size in SIZES]
print(f"{'program':<10} {'first frame':>12} {'peak RSS':>10} {'idle CPU':>9}")
for name, first, rss, share in rows:
    print(f"{name:<10} {first * 1000:>9.0f} ms {rss:>6.1f} MiB {share:>8.2f}%")
print(f"mathquiz CPU: main menu idle {rows[0][3]:.2f}% (music off {quiet:.2f}%), "
      f"ten-second question running {question:.2f}%, duel countdown {countdown:.2f}%")
for (w, h), share, p90 in by_size:
    frame = f"{p90:.2f} ms" if p90 == p90 else "not reported"
    print(f"mathquiz duel countdown at {w} x {h}: CPU {share:.2f}%, 90th percentile frame {frame}")
game_row, tux_row = rows
goals = [("first frame under 250 ms", game_row[1] < 0.25),
         ("peak RSS below TuxMath's", game_row[2] < tux_row[2]),
         ("idle CPU under 1% of a core", game_row[3] < 1.0)]
for goal, met in goals:
    print(f"{'met' if met else 'MISSED':>6}: {goal}")
PY
