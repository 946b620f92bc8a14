# Every target installs what it needs first, so a fresh Debian machine needs only `make`.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: deps build test stress package run bench asan tsan fuzz format-check image clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

# Tests labelled `stress` (many stops of runs into pipes), which `make test` leaves out.
stress: build
	ctest --preset stress -j $(JOBS)

# The package and the window need only what they install or run, not the tests.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target rowsmith_installed
	cd build/release && cpack -G DEB

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target rowsmith
	scripts/run-window build/release/src/ui/rowsmith

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run-bench build/bench

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target thread_tests
	ctest --preset tsan -j $(JOBS) -L threads

# Each fuzz target for FUZZ_SECONDS, one after the other (clang and libFuzzer).
fuzz: deps
	@scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

# Fails on any difference between the sources and clang-format's layout.
format-check: deps
	@scripts/install-deps format
	scripts/check-format

# The runtime image of rowsmith-batch from Debian packages alone (debootstrap and
# podman, as root): no image registry needed. Says so where this machine cannot.
image: deps
	@scripts/install-deps image
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target rowsmith-batch
	scripts/build-image build/release/src/cli/rowsmith-batch

clean:
	rm -rf build
