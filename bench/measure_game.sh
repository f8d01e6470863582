#!/usr/bin/env bash
# Whole-program measurements of the built game under a virtual X display (xvfb-run), with the
# silent audio driver and a fresh configuration, as a first start has it (music and sounds on):
#   startup [runs]   ms from launch to the title window exposed and painted (median and range),
#                    and for comparison the ms to load the program and leave at once (no display)
#   idle [seconds]   CPU used by the title screen sitting idle, title tune on, as % of one core,
#                    and the peak resident memory so far
# Usage: bench/measure_game.sh [--build DIR] startup|idle [N]
# Needs: xvfb-run (package xvfb), python3 (for the arithmetic).
set -euo pipefail

build="$(cd "$(dirname "$0")/.." && pwd)/build-bench"
if [[ ${1:-} == --build ]]; then
    build="$(cd "$2" && pwd)"
    shift 2
fi
what="${1:-}"
game="$build/bin/matchgame"
[[ -x $game ]] || { echo "no game at $game; build it first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs the inner script under its own display with a fresh home for the settings and the runtime.
run_under_display() {
    local home="$scratch/run.$RANDOM"
    mkdir -p "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$1" measure "$game" "${@:2}"
}

# The launcher stamps the time just before it starts the game; the game stamps its first window.
startup_once() {
    run_under_display '
        game=$1
        log=$(mktemp)
        launched=$(date +%s.%N)
        MATCHGAME_REPORT_STARTUP=1 "$game" 2>"$log" &
        pid=$!
        for _ in $(seq 1 200); do
            grep -q "first window shown" "$log" && break
            sleep 0.05
        done
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
        shown=$(sed -n "s/^matchgame: first window shown at //p" "$log")
        rm -f "$log"
        [[ -n $shown ]] || { echo "the game reported no window" >&2; exit 1; }
        python3 -c "print(round(($shown - $launched) * 1000, 1))"
    '
}

case "$what" in
    startup)
        runs="${2:-10}"
        startup_once >/dev/null  # the first run warms the disk cache and the font cache
        results=()
        for _ in $(seq 1 "$runs"); do results+=("$(startup_once)"); done
        # Without a display the program stops in main: the cost of loading it and its libraries.
        loads=()
        for _ in $(seq 1 "$runs"); do
            t0=$(date +%s.%N)
            env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$game" 2>/dev/null || true
            t1=$(date +%s.%N)
            loads+=("$(python3 -c "print(($t1 - $t0) * 1000)")")
        done
        echo "load: $(uptime)"
        python3 -c '
import statistics, sys
n = len(sys.argv) // 2
for name, values in (("start to title shown", sys.argv[1:n + 1]), ("load, reach main and exit (no display)", sys.argv[n + 1:])):
    ms = [float(v) for v in values]
    print(f"{name}: median {statistics.median(ms):.1f} ms, min {min(ms):.1f}, max {max(ms):.1f} over {len(ms)} runs")
' "${results[@]}" "${loads[@]}"
        ;;
    idle)
        seconds="${2:-20}"
        run_under_display '
            game=$1; seconds=$2
            "$game" 2>/dev/null &
            pid=$!
            sleep 3  # past start-up and the first music tick
            ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
            hz=$(getconf CLK_TCK)
            before=$(ticks); t0=$(date +%s.%N)
            sleep "$seconds"
            after=$(ticks); t1=$(date +%s.%N)
            peak=$(awk "/^VmHWM/ { print \$2 / 1024 }" "/proc/$pid/status")
            kill "$pid"; wait "$pid" 2>/dev/null || true
            echo "peak resident memory at the title screen: $peak MB"
            python3 -c "
used = ($after - $before) / $hz
wall = $t1 - $t0
print(f\"title screen idle, tune on: {used:.2f} s CPU in {wall:.1f} s = {100 * used / wall:.2f} % of one core\")"
        ' "$seconds"
        echo "load: $(uptime)"
        ;;
    *)
        echo "usage: $0 [--build DIR] startup [runs] | idle [seconds]" >&2
        exit 2
        ;;
esac
