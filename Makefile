# The two commands of the README (demo, test), and the rest. Each installs
# what its work needs first (scripts/install-deps.sh: host, dev, docs).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
# make soak MINUTES=30: the random user with fresh seeds for that long.
MINUTES ?= 30
# make fuzz SECONDS=600: each fuzz target for that long.
SECONDS ?= 600
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CMAKE_FLAGS ?=

.PHONY: demo test deps deps-host deps-dev deps-docs build build-demo build-asan \
        test-normal test-asan test-install build-fuzz test-fuzz fuzz random soak bench docs \
        format format-check clean

deps: deps-dev
deps-host:
	@bash scripts/install-deps.sh host
deps-dev:
	@bash scripts/install-deps.sh dev
deps-docs:
	@bash scripts/install-deps.sh docs

build: deps-dev
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDGSE_BUILD_TESTS=ON -DDGSE_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The demo alone needs only what a host needs.
build-demo: deps-host
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDGSE_BUILD_TESTS=OFF -DDGSE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target drawgridse_demo

build-asan: deps-dev
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DDGSE_SANITIZE=ON -DDGSE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)

# The fuzz targets (fuzz/) in a clang build with libFuzzer, ASan and UBSan.
build-fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDGSE_FUZZ=ON \
	  -DDGSE_BUILD_TESTS=OFF -DDGSE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

demo: build-demo
	$(BUILD)/demo/drawgridse_demo

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(BUILD_ASAN) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

# The installed package, as hosts take it: examples/ built against an
# install in $(BUILD)/install-check and run headless.
test-install: build
	JOBS=$(JOBS) bash scripts/test-install.sh $(BUILD)

# The layout last, so that a file laid out otherwise does not hide a
# failing test.
test: test-normal test-install test-asan test-fuzz format-check

# Each fuzz target for a few seconds on its kept corpus.
test-fuzz: build-fuzz
	cd $(BUILD_FUZZ) && ctest --output-on-failure -j $(JOBS)

fuzz: build-fuzz
	cd $(BUILD_FUZZ) && DGSE_FUZZ_SECONDS=$(SECONDS) ctest --output-on-failure -j $(JOBS)

# The random user alone (part of make test too): 200 000 steps of a fixed
# seed, 50 000 of a fresh one and the kept replays, under the sanitizers.
random: build-asan
	cd $(BUILD_ASAN) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS) -R 'RandomUser|KnownFailure'

soak: build-asan
	cd $(BUILD_ASAN) && DGSE_BACKEND=headless DGSE_RANDOM_MINUTES=$(MINUTES) $(ASAN_ENV) \
	  tests/test_reliability --gtest_filter=RandomUser.Soak

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The API reference from the headers, into $(BUILD)/docs/html; any Doxygen
# warning fails it.
docs: deps-docs
	bash scripts/make-docs.sh $(BUILD)/docs

# The C++ sources as .clang-format lays them out: format rewrites them,
# format-check only lists the files that differ and fails if there are any.
format: deps-dev
	JOBS=$(JOBS) bash scripts/format.sh fix

format-check: deps-dev
	JOBS=$(JOBS) bash scripts/format.sh check

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) out
