#!/usr/bin/env bash
# make check-fresh: the README's `make test` as a newcomer meets it, on a Debian
# root made afresh with mmdebstrap from the archive apt uses here, holding the
# commit under test and nothing else of this machine.
#   SUITE=bookworm (Debian 12, the default) or trixie (Debian 13); 12 and 13 do too.
#   QUORVANE_FRESH_CACHE: where the untouched base roots are kept between runs
#   (default /var/cache/quorvane-fresh); each is made again after a week.
# The root is unpacked from that base into a new folder for every run, the test
# runs in mount and process namespaces of its own (so its mounts and its
# processes end with it, whatever happens), and the folder is removed after.
set -euo pipefail
fail() { echo "check-fresh: $*" >&2; exit 1; }

suite=${SUITE:-bookworm}
case $suite in 12) suite=bookworm ;; 13) suite=trixie ;; esac
[ "$(id -u)" -eq 0 ] || fail "needs root: it makes a root file system and chroots into it"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source_dir" rev-parse HEAD)
[ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ] \
  || echo "check-fresh: testing the commit $commit; what is not committed is left out"

# The archive apt uses here: the first one its sources name.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *\([^ ]*\).*/\1/p' | head -1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -1)
[ -n "$mirror" ] || fail "no package archive in apt's sources"

cache=${QUORVANE_FRESH_CACHE:-/var/cache/quorvane-fresh}
base=$cache/$suite.tar
mkdir -p "$cache"
if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +6)" ]; then
  echo "check-fresh: making a $suite root from $mirror"
  # git and make: what a newcomer has who clones and runs make.
  mmdebstrap --quiet --variant=apt --format=tar --include=git,make,ca-certificates \
    "$suite" "$base.new" "$mirror" || fail "mmdebstrap could not make the $suite root"
  mv "$base.new" "$base"
fi

root=$(mktemp -d /var/tmp/quorvane-fresh-XXXXXX)
log=$source_dir/build-fresh/$suite.log
mkdir -p "$(dirname "$log")"
# Nothing is mounted in this namespace, so removing the root cannot reach
# into /dev or /proc.
trap 'rm -rf --one-file-system "$root"' EXIT
tar -C "$root" -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-hardlinks "$source_dir" "$root/root/quorvane"
git -C "$root/root/quorvane" checkout --quiet --detach "$commit"

# The README's two commands: make test, then make run, which must open the
# window on the examples (offscreen here; it is still running after half a
# minute, and its trace shows the example clauses read and parsed).
newcomer='cd /root/quorvane && make test && echo "check-fresh: make run" &&
  { QT_QPA_PLATFORM=offscreen timeout 30 make run; [ $? -eq 124 ]; } &&
  grep -Eq "clauses file\. [1-9][0-9]* clauses read" workspace/Quorvane.stdout.log.txt &&
  grep -q -- "--------- DoBuild ---------" workspace/Quorvane.stdout.log.txt &&
  echo "check-fresh: make run opened the window on the examples"'

start=$(date +%s)
echo "check-fresh: make test and make run on a fresh $suite root, commit ${commit:0:12} (log: $log)"
set +e
unshare --mount --pid --fork --propagation private -- bash -c '
  set -e
  root=$1
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/dev/shm"
  exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "$2"
' check-fresh "$root" "$newcomer" >"$log" 2>&1
status=$?
set -e
seconds=$(( $(date +%s) - start ))

grep -E '^[0-9]+% tests passed|^Total Test time|^The following tests|^[[:space:]]+[0-9]+ - |^check-fresh: make run opened' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "--- the last lines of $log:"
  tail -n 40 "$log"
  fail "make test or make run failed on a fresh $suite root (exit $status) after ${seconds} s"
fi
echo "check-fresh: $suite: make test and make run passed in ${seconds} s (packages, build, tests)"
