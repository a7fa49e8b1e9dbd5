# The two commands of the README (demo, test), and the rest. Each installs
# what its work needs first (scripts/install-deps.sh: host, dev, docs).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
BUILD_ASAN ?= build-asan
CMAKE_FLAGS ?=

.PHONY: demo test deps deps-host deps-dev deps-docs build build-demo build-asan \
        test-normal test-asan test-install bench docs clean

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

demo: build-demo
	$(BUILD)/demo/drawgridse_demo

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The installed package, as hosts take it: examples/ built against an
# install in $(BUILD)/install-check and run headless.
test-install: build
	JOBS=$(JOBS) bash scripts/test-install.sh $(BUILD)

test: test-normal test-install test-asan

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The API reference from the headers, into $(BUILD)/docs/html; any Doxygen
# warning fails it.
docs: deps-docs
	bash scripts/make-docs.sh $(BUILD)/docs

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) out
