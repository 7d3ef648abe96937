# The two commands a new user runs: `make demo` (the game's headless demo) and `make test`.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
PREFIX ?= /usr/local

# emscripten's tools load their node modules from Debian's folder.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: deps build test test-sanitize monkey-sanitize fuzz demo play bench install package web clean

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

# The random player on the sanitizer build that test-sanitize made: MONKEY_EVENTS in all,
# shared by the seeds of MONKEY_SEEDS, which run side by side.
MONKEY_EVENTS ?= 1000000
MONKEY_SEEDS ?= 1 2
monkey-sanitize:
	@seeds="$(MONKEY_SEEDS)"; set -- $$seeds; each=$$(( $(MONKEY_EVENTS) / $$# )); pids=""; \
	for seed in $$seeds; do \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
			build-sanitize/host/maternity monkey --seed $$seed --events $$each & pids="$$pids $$!"; \
	done; status=0; for pid in $$pids; do wait $$pid || status=1; done; exit $$status

# The readers of outside input under libFuzzer (clang), FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
FUZZERS := particle_definition_fuzzer settings_fuzzer script_fuzzer
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERNITY_FUZZ=ON -DMATERNITY_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZERS)
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(FUZZERS)

demo: build
	build/host/maternity demo --out demo-out

play: build
	build/host/maternity play

# The browser's start is measured too when the web build exists (WEB_REFERENCE: another
# build's site folder, measured alongside).
WEB_REFERENCE ?=
bench: build
	build/bench/maternity_bench
	@if [ -f build-web/site/index.html ]; then \
		python3 bench/web_first_frame.py --site build-web/site $(if $(WEB_REFERENCE),--reference $(WEB_REFERENCE)); \
	else echo "web first frame: no web build (make web builds it)"; fi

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
	rm -rf build build-sanitize build-web build-fuzz demo-out
