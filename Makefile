# The project's entry points. `make play` plays the demo story, `make test` builds and tests.
.PHONY: deps build test play bench asan clean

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

clean:
	rm -rf build build-asan
