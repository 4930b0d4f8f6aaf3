# make run: set up, build and start the program.  make test: set up, build and run every test,
# in a normal and in a sanitizer build.
JOBS ?= $(shell nproc)

.PHONY: run test setup build build-asan clean

setup:
	bash scripts/setup.sh

build: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/dev/bin/bexoran

test: build build-asan
	ctest --preset dev -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
