#!/usr/bin/env bash
# The power going off while a person types: starts the program under Xvfb in
# a copy of the examples, types letters into the clause pane with xdotool,
# and kills the program with SIGKILL at a random moment, KILL_RUNS times
# (default 50). After every kill the folder is read as the next start reads
# it (quorvane_killcheck): every file whole, the clause index valid, and the
# first word of the current clause is the letters that reached a save, in
# order, before the word as it was. At most MAX_MISSING (default 20) of the
# keys sent before the kill may be missing: those typed after the last save.
#
#   scripts/killtest.sh PROGRAM KILLCHECK
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "$1")
killcheck=$(realpath "$2")
runs=${KILL_RUNS:-50}
max_missing=${MAX_MISSING:-20}
letters=abcdefghijklmnopqrstuvwxyz

QUORVANE_WITH_SOAK=1 scripts/install-deps.sh

work=$(mktemp -d)
displayfile=$(mktemp)
cleanup() {
  [ -n "${typist:-}" ] && kill "$typist" 2>/dev/null || true
  [ -n "${quorvane:-}" ] && kill -9 "$quorvane" 2>/dev/null || true
  [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work" "$work.sent" "$displayfile"
}
trap cleanup EXIT
cp -r examples/. "$work/"

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"

first_word() { # the word of "(Cat(word)) ..."
  [[ $1 =~ ^\(([^()]*)\(([^()]*)\)\) ]] && printf '%s' "${BASH_REMATCH[2]}"
}

worst=0
total_missing=0
total_saved=0
for run in $(seq "$runs"); do
  before=$("$killcheck" "$work") || { echo "killtest: before run $run: $before"; exit 1; }
  word=$(first_word "$before")

  (cd "$work" && exec "$program" >/dev/null 2>&1) &
  quorvane=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvane' | head -1)
  xdotool windowfocus --sync "$window"
  # Into the clause pane (the window opens where its settings place it),
  # then to the start of its first line.
  xdotool mousemove --window "$window" 640 560 click 1
  xdotool key --window "$window" ctrl+Home
  sleep 0.2

  offset=$((RANDOM % 26))
  typed="${letters:offset}${letters:0:offset}${letters:offset}"
  typed=${typed:0:60}
  : >"$work.sent"
  # One key at a time, counting the keys the X server has been given.
  (for ((i = 0; i < ${#typed}; ++i)); do
     # A connection to the busy X server is now and then refused: try
     # again, and stop typing rather than skip a letter.
     sent_key=no
     for _ in 1 2 3 4 5; do
       xdotool type "${typed:i:1}" 2>/dev/null && { sent_key=yes; break; }
       sleep 0.02
     done
     [ $sent_key = yes ] || break
     echo $((i + 1)) >"$work.sent"
     sleep 0.03
   done) &
  typist=$!
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + 1.6 * r / 32767 }')"
  kill -9 "$quorvane"
  sent=$(cat "$work.sent"); sent=${sent:-0}
  kill "$typist" 2>/dev/null || true
  wait "$quorvane" 2>/dev/null || true
  wait "$typist" 2>/dev/null || true
  quorvane= typist=

  after=$("$killcheck" "$work") || { echo "killtest: after kill $run: $after"; exit 1; }
  now=$(first_word "$after")
  if [[ $now != *"$word" ]]; then
    echo "killtest: after kill $run the first word is \"$now\", it was \"$word\""; exit 1
  fi
  saved=${now:0:${#now}-${#word}}
  if [[ $typed != "$saved"* ]]; then
    echo "killtest: after kill $run the first word starts \"$saved\", typed \"$typed\""; exit 1
  fi
  missing=$(( sent > ${#saved} ? sent - ${#saved} : 0 ))
  if (( missing > max_missing )); then
    echo "killtest: after kill $run $missing of $sent keys sent are missing"; exit 1
  fi
  (( missing > worst )) && worst=$missing
  total_missing=$((total_missing + missing))
  total_saved=$((total_saved + ${#saved}))
  [ -n "${KILL_VERBOSE:-}" ] && echo "kill $run: $sent keys sent, ${#saved} saved"
done
# Typing that never reached the clause pane would pass every check above.
if (( total_saved == 0 )); then
  echo "killtest: no typed key reached the clause file in $runs runs"; exit 1
fi
echo "killtest: $runs kills, every file whole; $total_saved keys saved; keys sent but not saved: at most $worst in a run, $total_missing in all"
echo "killtest: files in the folder at the end: $(ls -A "$work" | tr '\n' ' ')"
