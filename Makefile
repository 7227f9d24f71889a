# The project's entry points. `make play` plays the demo story, `make test` builds and tests.
.PHONY: deps build test play bench asan clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default

# Until the story player lands, "playing" the demo prints its packed files.
play: build
	build/bin/tbsd dump build/examples/demo/drama.bin
	build/bin/tbsd dump build/examples/demo/chapter-1.bin

bench: build
	build/bin/quillane-bench

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

clean:
	rm -rf build build-asan
