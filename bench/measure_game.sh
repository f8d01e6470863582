#!/usr/bin/env bash
# Whole-program measurements of the built game beside the yardstick (bench/yardstick: a bare Qt
# window of the board's make-up), each under a virtual X display of its own with the silent audio
# driver and a fresh configuration, as a first start has it (music and sounds on):
#   startup [runs]  the game and the yardstick started in turns: ms from launch to the first window
#                   painted, and the peak resident memory 3 s later (the title screen, its tune
#                   playing), and the shared libraries mapped at the first paint; medians and
#                   the game's ratio to the yardstick
#   idle [seconds]  CPU as % of one core, over that many seconds: the title screen once its tune
#                   has ended, a hard board once its tune has ended, and the yardstick
# Usage: bench/measure_game.sh [--build DIR] startup|idle [N]
# DIR defaults to build, which scripts/test makes with the benchmarks and the yardstick.
# Needs: xvfb-run (package xvfb), xdotool (for the board), python3 (for the arithmetic).
set -euo pipefail

build="$(cd "$(dirname "$0")/.." && pwd)/build"
if [[ ${1:-} == --build ]]; then
    build="$(cd "$2" && pwd)"
    shift 2
fi
what="${1:-}"
game="$build/bin/matchgame"
yardstick="$build/bench/yardstick"
for program in "$game" "$yardstick"; do
    [[ -x $program ]] || { echo "no program at $program; build it first (scripts/test builds build)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs the inner script under a display of its own, with a fresh home for the settings and the
# runtime. The inner script gets the program to start, then the caller's arguments.
run_under_display() {
    local home="$scratch/run.$RANDOM"
    mkdir -p "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$inner_helpers$1" measure "${@:2}"
}

# Shared by the inner scripts: start a program and wait for its first paint; CPU ticks of a process.
inner_helpers='
start_and_wait_for_paint() {
    log=$(mktemp)
    launched=$(date +%s.%N)
    MATCHGAME_REPORT_STARTUP=1 "$@" 2>"$log" &
    pid=$!
    for _ in $(seq 1 400); do
        grep -q "first window shown" "$log" && break
        sleep 0.025
    done
    shown=$(sed -n "s/^matchgame: first window shown at \([0-9.]*\) .*/\1/p" "$log")
    libraries=$(sed -n "s/.* with \([0-9]*\) shared libraries mapped$/\1/p" "$log")
    rm -f "$log"
    [[ -n $shown ]] || { echo "no window was reported" >&2; kill "$pid"; exit 1; }
    paint_ms=$(python3 -c "print(round(($shown - $launched) * 1000, 1))")
}
cpu_ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
peak_mib() { awk "/^VmHWM/ { print \$2 / 1024 }" "/proc/$pid/status"; }
cpu_percent_over() {
    local before after t0 t1
    before=$(cpu_ticks); t0=$(date +%s.%N)
    sleep "$1"
    after=$(cpu_ticks); t1=$(date +%s.%N)
    python3 -c "print(round(100 * ($after - $before) / $(getconf CLK_TCK) / ($t1 - $t0), 3))"
}
stop_program() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
'

# Prints "<ms to first paint> <peak MiB 3 s later> <shared libraries mapped at the first paint>" for
# one start of the program.
startup_once() {
    run_under_display '
        start_and_wait_for_paint "$@"
        sleep 3
        echo "$paint_ms $(peak_mib) $libraries"
        stop_program
    ' "$@"
}

# Starts the game, clicks the hard difficulty and Go on the title screen, and answers the CPU of
# the board once its tune is over.
board_idle() {
    run_under_display '
        seconds=$1; shift
        start_and_wait_for_paint "$@"
        window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
        # The design area sits below the menu bar, which takes what the window has over 700 px.
        height=$(xdotool getwindowgeometry --shell "$window" | sed -n "s/^HEIGHT=//p")
        bar=$((height - 700))
        click() { xdotool mousemove --window "$window" "$1" $(($2 + bar)) click 1; sleep 1; }
        sleep 2
        click 704 220   # hard
        click 814 220   # Go
        sleep 65        # the board tune is over
        echo "$(cpu_percent_over "$seconds")"
        stop_program
    ' "$@"
}

title_idle() {
    run_under_display '
        seconds=$1; settle=$2; shift 2
        start_and_wait_for_paint "$@"
        sleep "$settle"
        echo "$(cpu_percent_over "$seconds")"
        stop_program
    ' "$@"
}

median_ratio_report() {
    python3 -c '
import statistics, sys
runs = int(sys.argv[1])
values = [float(v) for v in sys.argv[2:]]
game, stick = values[:3 * runs], values[3 * runs:]
for column, name, unit in ((0, "first paint", "ms"), (1, "peak memory, title screen", "MiB"),
                           (2, "shared libraries mapped at the first paint", "")):
    g = statistics.median(game[column::3]); y = statistics.median(stick[column::3])
    print(f"{name}: game {g:.1f} {unit}, yardstick {y:.1f} {unit}, ratio {g / y:.2f} "
          f"(game {min(game[column::3]):.1f}-{max(game[column::3]):.1f}, "
          f"yardstick {min(stick[column::3]):.1f}-{max(stick[column::3]):.1f}, {runs} runs each)")
' "$@"
}

case "$what" in
    startup)
        runs="${2:-5}"
        startup_once "$game" >/dev/null  # the first run warms the disk cache and the font cache
        startup_once "$yardstick" "$build/Resources" >/dev/null
        game_results=()
        stick_results=()
        for _ in $(seq 1 "$runs"); do
            read -r -a one <<<"$(startup_once "$game")"
            game_results+=("${one[@]}")
            read -r -a one <<<"$(startup_once "$yardstick" "$build/Resources")"
            stick_results+=("${one[@]}")
        done
        echo "load: $(uptime)"
        median_ratio_report "$runs" "${game_results[@]}" "${stick_results[@]}"
        ;;
    idle)
        seconds="${2:-20}"
        echo "title screen after its tune: $(title_idle "$seconds" 50 "$game") % of one core"
        echo "hard board after its tune: $(board_idle "$seconds" "$game") % of one core"
        echo "yardstick: $(title_idle "$seconds" 3 "$yardstick" "$build/Resources") % of one core"
        echo "load: $(uptime)"
        ;;
    *)
        echo "usage: $0 [--build DIR] startup [runs] | idle [seconds]" >&2
        exit 2
        ;;
esac
