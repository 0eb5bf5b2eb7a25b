#!/bin/bash
# scripts/spread with GNU parallel over ssh, on two "hosts" that are this
# machine: the test starts its own sshd on a free port of the loopback
# address, with a host key and a client key made for it, as the current
# user, and stops it at the end. Each batch command spread over the hosts
# must print exactly what one process prints; a worker killed midway must
# be finished by a second run, losing and doubling nothing.
#   spread_ssh_test.sh SUDOKU SPREAD HARD EASY
set -euo pipefail
source "$(dirname "$0")/harness.sh"

need parallel ssh ssh-keygen python3
sshd=$(command -v sshd || echo /usr/sbin/sshd)
[ -x "$sshd" ] || skip "sshd is not installed (scripts/install-deps installs openssh-server)"

# sshd run by root wants its privilege separation folder, which the system's
# service would make; it is made here when missing and removed after.
if [ "$(id -u)" = 0 ] && [ ! -d /run/sshd ]; then
    mkdir -m 0755 /run/sshd
    cleanup_steps+=("rmdir /run/sshd")
fi

ssh-keygen -q -t ed25519 -N '' -C spread-test-host -f "$tmp/host_key"
ssh-keygen -q -t ed25519 -N '' -C spread-test-client -f "$tmp/client_key"
cp "$tmp/client_key.pub" "$tmp/authorized_keys"
user=$(id -un)

started=""
for attempt in 1 2 3; do
    port=$(free_port)
    cat > "$tmp/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $tmp/host_key
PidFile none
AuthorizedKeysFile $tmp/authorized_keys
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $user
SetEnv PARALLEL_HOME=$tmp/parallel-remote
EOF
    cat > "$tmp/ssh_config" <<EOF
Host host-a host-b
  HostName 127.0.0.1
  Port $port
  User $user
  IdentityFile $tmp/client_key
  IdentitiesOnly yes
  UserKnownHostsFile $tmp/known_hosts
  StrictHostKeyChecking accept-new
  HostKeyAlias spread-test
  BatchMode yes
  LogLevel ERROR
EOF
    start_daemon "sshd-$attempt" "$sshd" -D -e -f "$tmp/sshd_config"
    if wait_until 20 ssh -F "$tmp/ssh_config" host-a true; then
        started=yes
        break
    fi
done
[ -n "$started" ] || { show_daemon_output; fail "sshd did not start on the loopback address"; }
echo "ok: sshd on 127.0.0.1:$port"

# Parallel keeps its own files in the test's folder, on both sides.
export PARALLEL_HOME=$tmp/parallel
mkdir -p "$PARALLEL_HOME"
printf '1/ssh -F %s host-a\n1/ssh -F %s host-b\n' "$tmp/ssh_config" "$tmp/ssh_config" > "$tmp/hosts"

make_inputs
spread() {
    "$SPREAD" parallel --sshloginfile "$tmp/hosts" --program "$SUDOKU" --work "$tmp/work" "$@"
}

# Every batch command, spread and in one process.
"$SUDOKU" --rate "$tmp/hard.txt" > "$tmp/rate.one" 2> /dev/null
spread --chunks 4 --output "$tmp/rate.merged" rate "$tmp/hard.txt"
same_as_one_process "rate over ssh" "$tmp/rate.merged" "$tmp/rate.one"

"$SUDOKU" --canonical "$EASY" > "$tmp/canonical.one"
spread --chunks 3 --output "$tmp/canonical.merged" canonical "$EASY"
same_as_one_process "canonical over ssh" "$tmp/canonical.merged" "$tmp/canonical.one"

"$SUDOKU" --generate 7 --seed 11 > "$tmp/generate.one"
spread --parts 2 --output "$tmp/generate.merged" generate 7 -- --seed 11
same_as_one_process "generate over ssh" "$tmp/generate.merged" "$tmp/generate.one"

# A worker killed midway: the run fails and writes no output, the chunk
# keeps what it had; the second run finishes it.
spread --chunks 3 --output "$tmp/killed.merged" rate "$tmp/hard.txt" 2> "$tmp/killed.err" &
run=$!
killed=$(kill_worker_midway "$tmp/work" 120) || { kill "$run"; wait "$run" || true; fail "no worker was seen midway with part of its results written"; }
status=0
wait "$run" || status=$?
[ "$status" != 0 ] || fail "the run with a killed worker ended well"
[ ! -e "$tmp/killed.merged" ] || fail "the run with a killed worker wrote an output"
grep -q 'run the same command again' "$tmp/killed.err" || { cat "$tmp/killed.err" >&2; fail "the run with a killed worker did not say how to go on"; }
[ -s "$killed" ] || fail "the killed worker's results are gone: $killed"
echo "ok: killed a worker with $(wc -l < "$killed") lines in $(basename "$killed"); the run failed and said so"
spread --chunks 3 --output "$tmp/killed.merged" rate "$tmp/hard.txt"
same_as_one_process "rate over ssh, a worker killed and resumed" "$tmp/killed.merged" "$tmp/rate.one"
[ -z "$(ls -A "$tmp/work")" ] || fail "part files left in the work folder: $(ls "$tmp/work")"
