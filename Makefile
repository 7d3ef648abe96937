# The two commands a new user runs: `make demo` (the game's headless demo) and `make test`.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
PREFIX ?= /usr/local

# emscripten's tools load their node modules from Debian's folder.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: deps build test test-sanitize demo play bench install package web clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERNITY_WERROR=$(WERROR)
	cmake --build build -j $(JOBS)

test: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMATERNITY_SANITIZE=ON -DMATERNITY_WERROR=$(WERROR) -DMATERNITY_BENCH=OFF
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

demo: build
	build/host/maternity demo --out demo-out

play: build
	build/host/maternity play

bench: build
	build/bench/maternity_bench

install: build
	cmake --install build --prefix $(PREFIX)

package: build
	cd build && cpack

# The browser build into build-web/site. It loads the native build's asset pack, so only
# that part of the native tree is built first.
web: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERNITY_WERROR=$(WERROR)
	cmake --build build --target asset_pack -j $(JOBS)
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMATERNITY_WERROR=$(WERROR)
	$(EMSCRIPTEN_ENV) cmake --build build-web -j $(JOBS)

clean:
	rm -rf build build-sanitize build-web demo-out
