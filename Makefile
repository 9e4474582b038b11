# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
SAN_BUILD_DIR ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test test-asan fuzz fuzz-short bench clean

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
	cd $(SAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure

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

clean:
	rm -rf $(BUILD_DIR) $(SAN_BUILD_DIR) build-fuzz
