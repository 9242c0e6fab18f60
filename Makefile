# make run    builds the program, then starts it
# make test   builds, then runs every test
# make bench  builds and runs the benchmarks
# make sanitize  every test built with AddressSanitizer and UBSan (build-sanitize/)
# make warnings  a GCC build that fails on any warning (build-warnings/)
# make fuzz      the number helpers under libFuzzer, FUZZ_TIME seconds (build-fuzz/)
# Each first installs the system packages that are missing (scripts/setup.sh).

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build run test
.PHONY: sanitize warnings fuzz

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

sanitize: setup
	JOBS=$(JOBS) scripts/sanitize.sh

warnings: setup
	JOBS=$(JOBS) scripts/check-warnings.sh

FUZZ_TIME ?= 60
fuzz: setup
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_TIME)
