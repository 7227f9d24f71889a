# The project's entry points. `make play` plays the demo story, `make test` builds and tests.
.PHONY: deps build test play bench asan fuzz clean

# Parallel jobs: one per core, but only as many as the memory available holds at the peak
# one of our compilers reaches (scripts/build-jobs). JOBS=N on the command line overrides.
JOBS ?= $(shell scripts/build-jobs default)
ASAN_JOBS ?= $(shell scripts/build-jobs asan)

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j$(JOBS)

test: build
	ctest --preset default -j$(JOBS)

# Builds the app, the loopback server and the demo story, then plays the demo through the
# server (scripts/play-app): in a window when there is a display, else in the terminal (q
# saves and quits; the next run resumes).
play: deps
	cmake --preset default
	cmake --build --preset default -j$(JOBS) --target quillane-app quillane-server demo_story
	scripts/play-app $(if $(DISPLAY)$(WAYLAND_DISPLAY),--window,)

bench: build
	build/bin/quillane-bench

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j$(ASAN_JOBS)
	ctest --preset asan -j$(ASAN_JOBS)

# Every fuzz target for FUZZ_SECONDS (default 180) each; FUZZ_JOBS=N runs N at once.
fuzz: deps
	scripts/run-fuzz $(or $(FUZZ_SECONDS),180)

clean:
	rm -rf build build-asan build-fuzz
