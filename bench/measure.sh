#!/usr/bin/env bash
# Measures the game in its real window under Xvfb, beside TuxMath in the same run where
# Debian's tuxmath is installed (it is not installed by this script): the time from exec to the first frame on screen, the peak resident
# memory, and the CPU share while each sits in its main menu for ten seconds. For the
# game also the main menu's share with the music switched off (nothing sounding), and
# the CPU share while a ten-second question runs and through the duel's countdown,
# reached by taps on the menu buttons; and the duel's countdown again in
# windows of 540 x 960, 1080 x 1920 and 2160 x 3840 (on a screen of their own), with
# the 90th percentile of the time a shown frame takes to make and present, where the
# game reports it (--report-frame-times). The game's figures are the best of three runs.
#
# The main menu is also measured with the sound going to PulseAudio (a null sink of a
# pulseaudio server that this script starts, with the music on and off; skipped with a
# message when pulseaudio is not installed), and every main menu's figure comes with the
# wake-ups a second of all the game's threads (context switches).
#
# The game reports the monotonic clock at its first presented frame
# (--report-first-frame); for TuxMath the first frame is its first mapped window.
#
# Usage: bench/measure.sh [path/to/mathquiz]     (installs xvfb and xdotool if missing)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(realpath "${1:-$here/build/default/src/frontend/mathquiz}")"
[[ -x "$bin" ]] || { echo "measure: no game binary at $bin (build it first)" >&2; exit 1; }

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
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
pulse=""
finish() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    [[ -n "$big" ]] && kill "$big" 2>/dev/null
    [[ -n "$pulse" ]] && kill "$pulse" 2>/dev/null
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

# A PulseAudio server of this run's own, its default sink a null sink.
pulse_server=""
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
    mkdir -p "$work/pulse"
    XDG_RUNTIME_DIR="$work/pulse" HOME="$work/pulse" pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
        >"$work/pulse/log" 2>&1 &
    pulse=$!
    for _ in $(seq 100); do
        [[ -S "$work/pulse/native" ]] && break
        sleep 0.05
    done
    if pactl -s "unix:$work/pulse/native" load-module module-null-sink sink_name=measure \
        >/dev/null && pactl -s "unix:$work/pulse/native" set-default-sink measure; then
        pulse_server="unix:$work/pulse/native"
    else
        echo "measure: pulseaudio did not start (see below); its case is skipped" >&2
        cat "$work/pulse/log" >&2
    fi
else
    echo "measure: pulseaudio is not installed; the PulseAudio case is skipped" >&2
fi

python3 - "$bin" "$work" "$big_display" "$pulse_server" <<'PY'
import json, os, subprocess, sys, threading, time

game, work, big_display, pulse_server = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
RUNS = 3
IDLE_SECONDS = 10.0

def cpu_seconds(pid):
    # The time on a CPU of every thread, in nanoseconds (the scheduler's own count: finer
    # than the clock ticks of /proc/PID/stat, which cannot tell 0.1% in a few seconds),
    # by thread: a thread that ends takes its count with it, so shares are summed over
    # each thread's own difference (see share_between).
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            counts[task] = int(open(f"/proc/{pid}/task/{task}/schedstat").read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            pass
    return counts

def share_between(before, after, seconds):
    # The share of a core between two counts of cpu_seconds, in percent; the time of a
    # thread that ended meanwhile is not counted.
    return sum(t - before.get(task, 0.0) for task, t in after.items()) / seconds * 100.0

def peak_rss_mib(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024.0
    return float("nan")

def switches(pid):
    # The context switches of each thread so far: every wake-up of a sleeping thread is one.
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            n = 0
            for line in open(f"/proc/{pid}/task/{task}/status"):
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    n += int(line.split()[1])
            counts[task] = n
        except OSError:
            pass
    return counts

def visible_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                           capture_output=True, text=True).stdout.split()
    return set(found)

def idle(process):
    # Settle after the first frame (opening animations), then sit for ten seconds.
    time.sleep(3.0)
    before = cpu_seconds(process.pid)
    woken = switches(process.pid)
    time.sleep(IDLE_SECONDS)
    share = share_between(before, cpu_seconds(process.pid), IDLE_SECONDS)
    wakes = sum(n - woken.get(task, 0) for task, n in switches(process.pid).items())
    rss = peak_rss_mib(process.pid)
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return share, rss, wakes / IDLE_SECONDS

def measure_game(settings="settings.json", music_off=False, pulse=False):
    # A first start plays the menu music; with music_off the stored switch keeps it off.
    # The sound goes to SDL's dummy driver, or with pulse to this run's PulseAudio.
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", HOME=f"{work}/home")
    if pulse:
        env.update(SDL_AUDIODRIVER="pulseaudio", PULSE_SERVER=pulse_server)
    env.pop("SDL_VIDEODRIVER", None)
    if os.path.exists(f"{work}/{settings}"):
        os.remove(f"{work}/{settings}")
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
    share, rss, wakes = idle(process)
    return first, rss, share, wakes

def best(measure, runs=RUNS):
    # The best of the runs in every figure.
    results = [measure() for _ in range(runs)]
    return tuple(min(figures) for figures in zip(*results))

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
    return share_between(before, cpu_seconds(process.pid), seconds)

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
    share, rss, wakes = idle(process)
    return first, rss, share, wakes

rows = [("mathquiz", *best(measure_game))]
if os.path.exists("/usr/games/tuxmath"):
    rows.append(("tuxmath", *measure_tuxmath()))
else:
    print("measure: tuxmath is not installed; the game is measured alone", file=sys.stderr)
quiet = best(lambda: measure_game("quiet-settings.json", music_off=True))
pulsed = None
if pulse_server:
    pulsed = (best(lambda: measure_game("pulse-settings.json", pulse=True)),
              best(lambda: measure_game("pulse-quiet-settings.json", music_off=True, pulse=True)))
# A ten-second question is on screen from one second after its screen loads; the duel's
# countdown runs from the load to the first question four seconds later.
question, _ = best(lambda: measure_play(TEN_SECONDS_BUTTON, settle=1.5, seconds=5.0))
countdown, _ = best(lambda: measure_play(DUEL_BUTTON, settle=0.0, seconds=4.0))
SIZES = [(540, 960), (1080, 1920), (2160, 3840)]
by_size = [(size, *best(lambda: measure_play(DUEL_BUTTON, settle=0.0, seconds=4.0, size=size,
                                             display=big_display))) for size in SIZES]
print(f"{'program':<10} {'first frame':>12} {'peak RSS':>10} {'idle CPU':>9} {'wake-ups':>10}")
for name, first, rss, share, wakes in rows:
    print(f"{name:<10} {first * 1000:>9.0f} ms {rss:>6.1f} MiB {share:>8.2f}% {wakes:>8.1f}/s")
print(f"mathquiz CPU: main menu idle {rows[0][3]:.2f}% (music off {quiet[2]:.2f}%), "
      f"ten-second question running {question:.2f}%, duel countdown {countdown:.2f}%")
print(f"mathquiz main menu wake-ups a second (dummy sound driver): music on {rows[0][4]:.1f}, "
      f"music off {quiet[3]:.1f}")
if pulsed:
    on, off = pulsed
    print(f"mathquiz main menu with PulseAudio: music on CPU {on[2]:.2f}% ({on[3]:.1f} wake-ups/s), "
          f"music off CPU {off[2]:.2f}% ({off[3]:.1f} wake-ups/s)")
for (w, h), share, p90 in by_size:
    frame = f"{p90:.2f} ms" if p90 == p90 else "not reported"
    print(f"mathquiz duel countdown at {w} x {h}: CPU {share:.2f}%, 90th percentile frame {frame}")
game_row = rows[0]
by = {size: (share, p90) for size, share, p90 in by_size}
goals = [("first frame under 250 ms", game_row[1] < 0.25),
         ("idle CPU under 1% of a core", game_row[3] < 1.0),
         ("main menu under 3 wake-ups a second with the music off", quiet[3] < 3.0),
         ("main menu under 20 wake-ups a second with the music on", game_row[4] < 20.0),
         ("duel countdown under 1% of a core at 540 x 960", by[(540, 960)][0] < 1.0),
         ("duel countdown under 4% of a core at 2160 x 3840", by[(2160, 3840)][0] < 4.0),
         ("duel countdown's 90th percentile frame under 4 ms at 2160 x 3840",
          by[(2160, 3840)][1] < 4.0)]
if len(rows) > 1:
    goals.append(("peak RSS below TuxMath's", game_row[2] < rows[1][2]))
if pulsed:
    goals += [("PulseAudio main menu under 0.2% of a core with the music off", pulsed[1][2] < 0.2),
              ("PulseAudio main menu under 0.6% of a core with the music on", pulsed[0][2] < 0.6)]
for goal, met in goals:
    print(f"{'met' if met else 'MISSED':>6}: {goal}")
PY
