# What the tests of scripts/spread share: a temporary folder that goes away
# on exit, daemons started in the background and stopped on exit (by their
# process ids), free local ports, and the check of one spread run against
# one process. Sourced by the test scripts.
#   SUDOKU the program   SPREAD scripts/spread
#   HARD   puzzles slow enough to catch a worker midway
#   EASY   a longer file of quick ones

SUDOKU=$(readlink -f "$1")
SPREAD=$(readlink -f "$2")
HARD=$(readlink -f "$3")
EASY=$(readlink -f "$4")

# A missing tool is a skip that says so (CTest's SKIP_RETURN_CODE), never a pass.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

need() {
    local command
    for command in "$@"; do
        command -v "$command" > /dev/null 2>&1 ||
            skip "$command is not installed (scripts/install-deps installs it)"
    done
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/spread-test.XXXXXX")
daemons=()
cleanup_steps=()

cleanup() {
    local step pid
    for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
    for pid in "${daemons[@]}"; do kill "$pid" 2> /dev/null || true; done
    for pid in "${daemons[@]}"; do wait "$pid" 2> /dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Starts a daemon in the foreground of a background job; its output goes
# to $tmp/NAME.out, shown when the test fails.
start_daemon() {
    local name=$1
    shift
    "$@" > "$tmp/$name.out" 2>&1 &
    daemons+=($!)
}

show_daemon_output() {
    local file
    for file in "$tmp"/*.out "$tmp"/*.log "$tmp"/*/part-*.log; do
        [ -f "$file" ] || continue
        echo "--- $(basename "$file") (last lines)"
        tail -n 15 "$file"
    done
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Runs the command until it succeeds, for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" > /dev/null 2>&1; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# The slow puzzles with a line that is no puzzle among them, which every
# part reports and none rates.
make_inputs() {
    sed '5a this line is no puzzle' "$HARD" > "$tmp/hard.txt"
}

# Compares a merged output with the one-process output, byte for byte.
same_as_one_process() {
    local what=$1 merged=$2 reference=$3
    [ -s "$reference" ] || fail "$what: the one-process run printed nothing"
    if ! cmp -s "$merged" "$reference"; then
        diff "$reference" "$merged" | head -n 20 >&2
        fail "$what: the merged output differs from one process's"
    fi
    echo "ok: $what: $(wc -l < "$merged") lines, identical to one process"
}

# Kills with SIGKILL one running program that appends to a part file
# under $1 (--resume) once that file holds at least one whole result, and
# prints the part file's name. Fails after $2 seconds without one.
kill_worker_midway() {
    local work=$1 seconds=$2
    local end=$((SECONDS + seconds)) proc pid file
    local -a args
    while [ $SECONDS -lt $end ]; do
        for proc in /proc/[0-9]*; do
            pid=${proc#/proc/}
            mapfile -d "" -t args 2> /dev/null < "$proc/cmdline" || continue
            [ "${args[0]:-}" = "$SUDOKU" ] || continue
            file=""
            for ((i = 1; i < ${#args[@]}; i++)); do
                [ "${args[i - 1]}" != --resume ] || file=${args[i]}
            done
            case $file in "$work"/*) ;; *) continue ;; esac
            # At least one whole result, and not finished.
            [ "$(wc -l 2> /dev/null < "$file" || echo 0)" -ge 1 ] || continue
            ! tail -n 1 "$file" | grep -q '^#part ' || continue
            if kill -KILL "$pid" 2> /dev/null; then
                echo "$file"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}
