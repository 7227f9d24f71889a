# The project's entry points. `make play` plays the demo story, `make test` builds and tests.
.PHONY: deps build test play bench asan fuzz clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default

# Plays the demo story in the terminal (q saves and quits; the next run resumes).
play: build
	build/bin/quillane-player build/examples/demo

bench: build
	build/bin/quillane-bench

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Every fuzz target for FUZZ_SECONDS (default 180) each; FUZZ_JOBS=N runs N at once.
fuzz: deps
	scripts/run-fuzz $(or $(FUZZ_SECONDS),180)

clean:
	rm -rf build build-asan build-fuzz
