# Front door: `make test` installs what is missing, configures, builds and tests.
JOBS ?= $(shell nproc)
CMAKE ?= cmake
CTEST ?= ctest

.PHONY: all deps build test test-asan test-tsan clean

all: build

deps:
	@scripts/install-deps.sh

build/%/CMakeCache.txt:
	$(CMAKE) --preset $*

build: deps build/default/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS)

test: build
	$(CTEST) --preset default -j $(JOBS)

test-asan: deps build/asan/CMakeCache.txt
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -j $(JOBS)

test-tsan: deps build/tsan/CMakeCache.txt
	$(CMAKE) --build --preset tsan -j $(JOBS)
	$(CTEST) --preset tsan -j $(JOBS) -L threads

clean:
	rm -rf build

# libFuzzer targets: `make fuzz` runs each for FUZZ_SECONDS (10 minutes by
# default); `make fuzz-ci` is the bounded run of CI.
FUZZ_SECONDS ?= 600
.PHONY: fuzz fuzz-ci fuzz-build
fuzz-build: deps build/fuzz/CMakeCache.txt
	$(CMAKE) --build --preset fuzz -j $(JOBS)
fuzz: fuzz-build
	scripts/run-fuzzers.sh $(FUZZ_SECONDS)
fuzz-ci: fuzz-build
	scripts/run-fuzzers.sh 20
