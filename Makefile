# make run    builds the program, then starts it
# make test   builds, then runs every test
# make bench  builds and runs the benchmarks
# Each first installs the system packages that are missing (scripts/setup.sh).

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build run test

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/shell/vellacor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure
