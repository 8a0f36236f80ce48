# Top-level commands. `make run` and `make test` install what a fresh Debian 12
# machine lacks first (scripts/install-deps.sh, which calls apt-get), so both
# work on a clean clone. `make run` installs and builds only what running needs:
# no GoogleTest.
BUILD      ?= build/release
ASAN_BUILD ?= build/asan
PKG_BUILD  ?= build/package
FUZZ_BUILD ?= build/fuzz
MONKEY_BUILD ?= build/asan-windows
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps deps-run build build-run run test test-release test-sanitize bench screenshots \
	table package fuzz clean

all: build

deps:
	./scripts/install-deps.sh test

deps-run:
	./scripts/install-deps.sh run

# A new build folder starts without the tests; `make build` turns them on.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DFERNMOOR_BUILD_TESTS=OFF

build: deps $(BUILD)/CMakeCache.txt
	grep -q '^FERNMOOR_BUILD_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD) -DFERNMOOR_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

# The program and the tool only, in the same build folder as the tests.
build-run: deps-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target fernmoor fernmoor-table

run: build-run
	./$(BUILD)/app/fernmoor

table: build-run
	./$(BUILD)/tools/table/fernmoor-table $(ARGS)

# The whole suite: every test of the release build, then the calculation and
# formatting tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-release test-sanitize

test-release: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	    -DFERNMOOR_SANITIZE=ON -DFERNMOOR_CORE_ONLY=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/fernmoor-bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/fernmoor-grid-bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/fernmoor-startup-bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/fernmoor-table-window-bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/fernmoor-comparison-window-bench
	./$(BUILD)/bench/fernmoor-tool-bench

# Every window as a PNG in docs/screenshots, where the README shows them, then
# the sample charts (odd series, crowded labels, print styles) in
# screenshots/charts.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots/fernmoor-screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/ui/fernmoor-chart-samples screenshots/charts

# The .deb for Debian 12, installed under /usr: $(PKG_BUILD)/fernmoor_VERSION_ARCH.deb.
package:
	./scripts/install-deps.sh package
	cmake -S . -B $(PKG_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	    -DFERNMOOR_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack
	@ls $(PKG_BUILD)/fernmoor_*.deb

clean:
	rm -rf build

# Not part of `make test`: every libFuzzer target (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for FUZZ_SECONDS seconds each (default 60), then
# the random-input run of the windows under AddressSanitizer, MONKEY_EVENTS
# events (default 20000) for each of MONKEY_SEEDS (default "1 2 3").
fuzz:
	./scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DFERNMOOR_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cmake -S . -B $(MONKEY_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFERNMOOR_SANITIZE=ON
	cmake --build $(MONKEY_BUILD) -j $(JOBS) --target fernmoor-monkey
	FUZZ_BUILD=$(FUZZ_BUILD) MONKEY_BUILD=$(MONKEY_BUILD) ./scripts/fuzz.sh
