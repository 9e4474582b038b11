# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
SAN_BUILD_DIR ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-asan fuzz fuzz-short bench bench-nltk clean \
	install package check-package check-windows windows package-windows soak soak-short soak-monkey soak-replay soak-build \
	translations-update check-fresh check-format

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: $(BUILD_DIR)/build.ninja

build: deps configure
	cmake --build $(BUILD_DIR)

# Seeds workspace/ from the shipped examples the first time, then starts the
# program with workspace/ as its working directory.
run: build
	@[ -d workspace ] || cp -r examples workspace
	cd workspace && ../$(BUILD_DIR)/quorvane

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# The whole suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer. scripts/lsan.supp names the leaks of Qt and the system
# libraries that are left at exit; see the comment at its top.
test-asan: deps
	cmake -S . -B $(SAN_BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DQUORVANE_SANITIZE=ON
	cmake --build $(SAN_BUILD_DIR)
	# Trees 10,000 levels deep are read by recursion in the program's 8 MB of
	# stack; the sanitizers' frames are several times larger, so their run
	# gets 64 MB (the programs the tests start inherit it).
	cd $(SAN_BUILD_DIR) && ulimit -s 65536 && $(SAN_ENV) ctest --output-on-failure

SAN_ENV = QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

# The seeded monkey on the real window under the sanitizers for SOAK_SECONDS
# (soak: twenty minutes, then fifty kills while typing; soak-short: CI's two
# minutes of the monkey, on a fixed seed so that a red run is the code's, not
# the draw's, then the seeds that once found a fault, each replayed up to it).
# SOAK_SEED replays a run; a fault prints the command.
SOAK_SECONDS ?= 1200
soak: soak-monkey configure
	cmake --build $(BUILD_DIR) --target quorvane quorvane_killcheck
	scripts/killtest.sh $(BUILD_DIR)/quorvane $(BUILD_DIR)/quorvane_killcheck

soak-short:
	$(MAKE) soak-monkey SOAK_SECONDS=120 SOAK_SEED=$(or $(SOAK_SEED),20261215)
	$(MAKE) soak-replay

soak-monkey: soak-build
	$(SAN_ENV) $(SAN_BUILD_DIR)/quorvane_soak --seconds $(SOAK_SECONDS) \
	  $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# Every seed that ever found a fault (tests/soak/fault-seeds.txt), each
# replayed up to the action it broke at; SOAK_JOBS at a time (at most 4).
soak-replay: soak-build
	$(SAN_ENV) scripts/soak-replay.sh $(SAN_BUILD_DIR)/quorvane_soak

soak-build: deps
	cmake -S . -B $(SAN_BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DQUORVANE_SANITIZE=ON
	cmake --build $(SAN_BUILD_DIR) --target quorvane_soak

# The program, icons, menu entry, metainfo, manual page and example languages
# under $(PREFIX) (default /usr/local), inside $(DESTDIR) when it is given.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# A Debian package installing under /usr, written to $(BUILD_DIR)/package/.
package: build
	rm -f $(BUILD_DIR)/package/quorvane_*.deb
	cd $(BUILD_DIR) && cpack -G DEB

# The package built afresh and read by lintian; any error fails.
check-package: package
	@QUORVANE_WITH_LINTIAN=1 scripts/install-deps.sh
	tests/packaging/check-package.sh $(BUILD_DIR)/package/quorvane_*.deb --lintian

# Every test built for Windows and run under wine, in a wine prefix of the
# run's own (scripts/check-windows.sh; TESTS="tst_a tst_b" runs only those).
check-windows: deps configure
	@QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh
	BUILD_DIR=$(BUILD_DIR) scripts/check-windows.sh $(TESTS)

# quorvane.exe for 64-bit Windows, and the test programs, in build-windows/:
# cross-built with mingw-w64 against a static Qt (scripts/build-windows.sh says
# where it is looked for; QUORVANE_WIN_QT names one).
windows: deps configure
	@QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh
	BUILD_DIR=$(BUILD_DIR) scripts/build-windows.sh

# The Windows installer and a portable zip of the same files, in
# build-windows/package/ (scripts/package-windows.sh).
package-windows: deps configure
	@QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh
	BUILD_DIR=$(BUILD_DIR) scripts/package-windows.sh

# `make test` on a Debian root made afresh, as a newcomer's machine is:
# Debian 12 by default, SUITE=trixie for Debian 13. Needs root.
check-fresh:
	@QUORVANE_WITH_FRESH_ROOT=1 scripts/install-deps.sh
	scripts/check-fresh.sh

# Each fuzz target for FUZZ_SECONDS (default 60); fuzz-short is CI's 20 s.
fuzz:
	scripts/fuzz.sh

fuzz-short:
	FUZZ_SECONDS=20 scripts/fuzz.sh

bench:
	@QUORVANE_WITH_BENCH=1 scripts/install-deps.sh
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target quorvane_bench
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ./quorvane_bench

# The rebuild, and counting every tree the rules allow, against NLTK's chart
# parser on the same grammar and clauses.
# Needs NLTK, which nothing else does: Debian's python3-nltk or pip's nltk.
NLTK_PYTHON ?= $(shell for p in python3 /usr/bin/python3; do $$p -c 'import nltk' 2>/dev/null && { echo $$p; break; }; done)
bench-nltk:
	@QUORVANE_WITH_BENCH=1 scripts/install-deps.sh
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target quorvane_bench
	@test -n "$(NLTK_PYTHON)" || { echo "bench-nltk: NLTK is missing (apt-get install python3-nltk)"; exit 1; }
	$(NLTK_PYTHON) bench/nltk_compare.py --bench $(BUILD_DIR)/quorvane_bench
	$(NLTK_PYTHON) bench/nltk_count.py --bench $(BUILD_DIR)/quorvane_bench
	cmake --build $(BUILD_DIR) --target quorvane
	$(NLTK_PYTHON) bench/nltk_treebank.py --bench $(BUILD_DIR)/quorvane_bench --quorvane $(BUILD_DIR)/quorvane

# The C++ files the branch changed since it left main, checked against
# .clang-format without being changed (scripts/check-format.sh): FORMAT_RANGE
# names another commit range, FORMAT_LINES=1 holds only the changed lines to it.
check-format:
	@QUORVANE_WITH_FORMAT=1 scripts/install-deps.sh
	scripts/check-format.sh $(if $(FORMAT_LINES),--lines) $(FORMAT_RANGE)

# translations/*.ts brought up to date with the window's texts (lupdate).
translations-update: deps
	scripts/update-translations.sh

clean:
	rm -rf $(BUILD_DIR) $(SAN_BUILD_DIR) build-fuzz build-windows
