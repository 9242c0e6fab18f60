# make run    builds the program, then starts it
# make test   builds, then runs every test
# make bench  builds and runs the benchmarks (build-bench/); BENCH_ARGS go to Google Benchmark
# make sanitize  every test built with AddressSanitizer and UBSan (build-sanitize/)
# make warnings  the plain build with every warning an error (WARNINGS_AS_ERRORS=ON)
# make fuzz      the number helpers under libFuzzer, FUZZ_TIME seconds (build-fuzz/)
# Each first installs the system packages that are missing (scripts/setup.sh).

BUILD ?= build
JOBS ?= $(shell nproc)
# ON turns every compiler warning of the plain build into an error (CI sets it).
WARNINGS_AS_ERRORS ?= OFF

.PHONY: all setup build run test
.PHONY: sanitize warnings fuzz bench

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLACOR_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/shell/vellacor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure

sanitize: setup
	JOBS=$(JOBS) scripts/sanitize.sh

warnings:
	$(MAKE) build WARNINGS_AS_ERRORS=ON

FUZZ_TIME ?= 60
fuzz: setup
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_TIME)

# The benchmarks build on their own (build-bench/), without the tests, with
# the program's build type, and run offscreen and then under an X server
# (Xvfb when there is no display); BENCH_PLATFORMS chooses, BENCH_ARGS go to
# Google Benchmark.
BENCH_ARGS ?=
BENCH_PLATFORMS ?= offscreen xcb
bench: setup
	JOBS=$(JOBS) BENCH_ARGS="$(BENCH_ARGS)" BENCH_PLATFORMS="$(BENCH_PLATFORMS)" scripts/bench.sh
