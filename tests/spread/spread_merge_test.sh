#!/bin/bash
# scripts/spread's merge step on its own: the parts of one run merge into
# one process's output, and a set of parts with one missing, doubled, cut
# short, miscounted or from another run is refused with the reason and
# writes nothing.
#   spread_merge_test.sh SUDOKU SPREAD HARD EASY
set -euo pipefail
source "$(dirname "$0")/harness.sh"

# The parts the program makes, merged, against one process.
"$SUDOKU" --canonical "$EASY" > "$tmp/one.txt"
for k in 0 1 2; do "$SUDOKU" --canonical "$EASY" --part "$k/3" > "$tmp/part-$k.txt"; done
"$SPREAD" merge --parts 3 --output "$tmp/merged.txt" "$tmp"/part-2.txt "$tmp"/part-0.txt "$tmp"/part-1.txt
same_as_one_process "the program's parts 0/3, 1/3 and 2/3, given out of order" "$tmp/merged.txt" "$tmp/one.txt"

# Blocks (a result ending with an empty line), three results in two parts.
printf 'a1\na2\n\nc1\n\n#part 0/2 2\n' > "$tmp/block-0.txt"
printf 'b1\nb2\nb3\n\n#part 1/2 1\n' > "$tmp/block-1.txt"
printf 'a1\na2\n\nb1\nb2\nb3\n\nc1\n\n' > "$tmp/blocks.expected"
"$SPREAD" merge --blocks --output "$tmp/blocks.merged" "$tmp/block-1.txt" "$tmp/block-0.txt"
same_as_one_process "blocks taken whole, round-robin" "$tmp/blocks.merged" "$tmp/blocks.expected"

# Sets of parts that must be refused: case | how the parts are made | reason.
lines() { printf '%s\n' "$@"; }
refused_cases=(
    "a part missing|lines x1 x2 '#part 0/2 2' > p0|part 1/2: no complete part file"
    "a part twice|lines x1 '#part 0/2 1' > p0; cp p0 p0b; lines y1 '#part 1/2 1' > p1|part 0/2 twice"
    "a part cut short|lines x1 '#part 0/2 1' > p0; lines y1 y2 > p1|p1: cut short"
    "a trailer that miscounts|lines x1 x2 '#part 0/2 3' > p0; lines y1 '#part 1/2 1' > p1|the trailer counts 3 results, the file holds 2"
    "parts of another N|lines x1 '#part 0/2 1' > p0; lines y1 '#part 1/3 1' > p1|part 1/3, but the parts are 2"
    "a later part with more results|lines x1 '#part 0/2 1' > p0; lines y1 y2 '#part 1/2 2' > p1|not parts of one run"
)
for entry in "${refused_cases[@]}"; do
    IFS='|' read -r name make reason <<< "$entry"
    rm -rf "$tmp/case" && mkdir "$tmp/case"
    (cd "$tmp/case" && eval "$make")
    status=0
    "$SPREAD" merge --parts 2 --output "$tmp/case/merged" "$tmp/case"/p* 2> "$tmp/case.err" || status=$?
    [ "$status" = 1 ] || fail "$name: merge ended with status $status"
    [ ! -e "$tmp/case/merged" ] || fail "$name: an output was written"
    grep -qF "$reason" "$tmp/case.err" || { cat "$tmp/case.err" >&2; fail "$name: the reason \"$reason\" is not given"; }
    echo "ok: $name: refused"
done
