# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
SAN_BUILD_DIR ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench clean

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

bench:
	@QUORVANE_WITH_BENCH=1 scripts/install-deps.sh
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target quorvane_bench
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ./quorvane_bench

clean:
	rm -rf $(BUILD_DIR) $(SAN_BUILD_DIR)
