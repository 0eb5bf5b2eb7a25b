#!/bin/bash
# scripts/spread's Slurm job array on a one-node cluster that the test
# starts on this machine: munged, slurmctld and slurmd in the foreground of
# background jobs, with their key, sockets, state and configuration in a
# temporary folder, on the loopback address, stopped at the end. The merged
# parts must be exactly what one process prints; a task killed midway must
# be finished by submitting the array again, losing and doubling nothing.
#   spread_slurm_test.sh SUDOKU SPREAD HARD EASY
set -euo pipefail
source "$(dirname "$0")/harness.sh"

need munge mungekey sbatch squeue sinfo scancel python3
for daemon in munged slurmctld slurmd; do
    command -v "$daemon" > /dev/null 2>&1 || [ -x "/usr/sbin/$daemon" ] ||
        skip "$daemon is not installed (scripts/install-deps installs it)"
done
PATH=$PATH:/usr/sbin
# slurmd switches to the user of each job, which only root may do.
[ "$(id -u)" = 0 ] || skip "slurmd starts jobs only when run as root (CI runs as root)"

# munge: its own key and socket.
mungekey -c -b 1024 -k "$tmp/munge.key"
chmod 600 "$tmp/munge.key"
start_daemon munged munged --foreground --force --key-file="$tmp/munge.key" \
    --socket="$tmp/munge.socket" --pid-file="$tmp/munged.pid" \
    --log-file="$tmp/munged.log" --seed-file="$tmp/munged.seed"
wait_until 20 sh -c "munge -S '$tmp/munge.socket' -n | unmunge -S '$tmp/munge.socket'" ||
    { show_daemon_output; fail "munged did not start"; }

# One node, this machine under its own name, with two CPUs whatever the
# hardware says (config_overrides), so that two tasks run at once.
host=$(hostname -s)
mkdir -p "$tmp/state" "$tmp/spool"
: > "$tmp/plugstack.conf"
cat > "$tmp/slurm.conf" <<EOF
ClusterName=spreadtest
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=$(id -un)
SlurmdUser=$(id -un)
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$tmp/munge.socket
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$tmp/slurmctld.pid
SlurmdPidFile=$tmp/slurmd.pid
SlurmctldLogFile=$tmp/slurmctld.log
SlurmdLogFile=$tmp/slurmd.log
PlugStackConfig=$tmp/plugstack.conf
MailProg=/bin/true
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
SwitchType=switch/none
ReturnToService=2
SlurmdParameters=config_overrides
NodeName=$host NodeAddr=127.0.0.1 CPUs=2 State=UNKNOWN
PartitionName=spread Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
export SLURM_CONF=$tmp/slurm.conf
start_daemon slurmctld slurmctld -D -c -f "$SLURM_CONF"
start_daemon slurmd slurmd -D -f "$SLURM_CONF"
# Jobs of this cluster are cancelled before its daemons stop.
cleanup_steps+=("scancel --quiet --user=\$(id -un) 2> /dev/null; sleep 1")
node_idle() { [ "$(sinfo -h -o %t)" = idle ]; }
wait_until 60 node_idle || { show_daemon_output; fail "the Slurm node did not come up"; }
echo "ok: one-node Slurm cluster on $host"

make_inputs
"$SUDOKU" --rate "$tmp/hard.txt" > "$tmp/rate.one" 2> /dev/null

# The job array and its merge step, as a user would run them.
"$SPREAD" slurm --parts 3 --program "$SUDOKU" --work "$tmp/work" --output "$tmp/rate.merged" \
    rate "$tmp/hard.txt"
grep -q -- '--part "$SLURM_ARRAY_TASK_ID/3"' "$tmp/work/job.sh" || fail "job.sh runs no part of the array"
(cd "$tmp" && sbatch --wait --quiet "$tmp/work/job.sh") || { show_daemon_output; fail "the job array failed"; }
sh "$tmp/work/merge.sh"
same_as_one_process "rate in a Slurm job array" "$tmp/rate.merged" "$tmp/rate.one"

# A task killed midway: the array fails, the merge step refuses the parts
# and names the one cut short; submitting the array again finishes it.
"$SPREAD" slurm --parts 2 --program "$SUDOKU" --work "$tmp/killed" --output "$tmp/killed.merged" \
    rate "$tmp/hard.txt"
(cd "$tmp" && sbatch --wait --quiet "$tmp/killed/job.sh") > /dev/null 2>&1 &
array=$!
killed=$(kill_worker_midway "$tmp/killed" 120) || { kill "$array"; wait "$array" || true; fail "no task was seen midway with part of its results written"; }
status=0
wait "$array" || status=$?
[ "$status" != 0 ] || fail "the job array with a killed task ended well"
[ -s "$killed" ] || fail "the killed task's results are gone: $killed"
status=0
sh "$tmp/killed/merge.sh" 2> "$tmp/merge.err" || status=$?
[ "$status" != 0 ] && [ ! -e "$tmp/killed.merged" ] || fail "the merge step took a part cut short"
grep -q "$(basename "$killed"): cut short" "$tmp/merge.err" || { cat "$tmp/merge.err" >&2; fail "the merge step did not name the part cut short"; }
echo "ok: killed a task with $(wc -l < "$killed") lines in $(basename "$killed"); the merge step refused it"
(cd "$tmp" && sbatch --wait --quiet "$tmp/killed/job.sh") || { show_daemon_output; fail "the job array submitted again failed"; }
sh "$tmp/killed/merge.sh"
same_as_one_process "rate in a Slurm job array, a task killed and resumed" "$tmp/killed.merged" "$tmp/rate.one"
