# Top-level commands. `make run` and `make test` install what a fresh Debian 12
# machine lacks first, so both work on a clean clone.
BUILD      ?= build/release
ASAN_BUILD ?= build/asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build run test test-release test-sanitize bench screenshots table clean

all: build

deps:
	./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/fernmoor

table: build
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

# Every window as a PNG, the charts among them, then the sample charts
# (odd series, crowded labels, print styles) in screenshots/charts.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots/fernmoor-screenshots screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/ui/fernmoor-chart-samples screenshots/charts

clean:
	rm -rf build
