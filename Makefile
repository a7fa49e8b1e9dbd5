# The two commands of the README. Both install what is missing first.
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

.PHONY: demo test deps build build-asan build-fuzz test-normal test-asan test-fuzz fuzz soak bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DDGSE_SANITIZE=ON -DDGSE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)

# The fuzz targets (fuzz/) in a clang build with libFuzzer, ASan and UBSan.
build-fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDGSE_FUZZ=ON \
	  -DDGSE_BUILD_TESTS=OFF -DDGSE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

demo: build
	$(BUILD)/demo/drawgridse_demo

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(BUILD_ASAN) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

# Each fuzz target for a few seconds on its kept corpus.
test-fuzz: build-fuzz
	cd $(BUILD_FUZZ) && ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan test-fuzz

fuzz: build-fuzz
	cd $(BUILD_FUZZ) && DGSE_FUZZ_SECONDS=$(SECONDS) ctest --output-on-failure -j $(JOBS)

soak: build-asan
	cd $(BUILD_ASAN) && DGSE_BACKEND=headless DGSE_RANDOM_MINUTES=$(MINUTES) $(ASAN_ENV) \
	  tests/test_reliability --gtest_filter=RandomUser.Soak

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) out
