# The two set-up commands of the README. Both install what is missing (tools/install-deps.sh),
# configure and build into build/; `play` then starts the game, `test` runs every test.
# `test-arm64` builds and tests for the phones' CPU under an emulator (build-arm64/); `package`
# makes the .deb in build/package/. `fuzz` builds the libFuzzer targets with clang and the
# sanitizers (build-fuzz/) and runs each for FUZZ_RUNS inputs (a short run by default; the long
# run is `make fuzz FUZZ_RUNS=1000000`), split over FUZZ_JOBS processes. FUZZ_RESUME=1 goes on
# from the corpus the last run left (a long run spread over several sittings of one tree).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A new build folder is generated for Ninja where it is installed (it starts the next compile as
# soon as its inputs are ready, where make waits for whole libraries); a folder configured
# before keeps its generator. CMAKE_GENERATOR in the environment chooses another.
GENERATOR = CMAKE_GENERATOR="$${CMAKE_GENERATOR:-$$(command -v ninja >/dev/null && echo Ninja || echo 'Unix Makefiles')}"

FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 2100
FUZZ_JOBS ?= 7
FUZZ_TARGETS ?=
FUZZ_RESUME ?=

.PHONY: play test test-arm64 package build deps bench fuzz clean

deps:
	bash tools/install-deps.sh

build: deps
	$(GENERATOR) cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/scopeforge

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-arm64:
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" bash tools/test-arm64.sh

package: build
	cd $(BUILD_DIR) && cpack
	@ls $(BUILD_DIR)/package/*.deb

bench: build
	$(BUILD_DIR)/bench/scopeforge_bench

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	      -DCMAKE_CXX_COMPILER=clang++ -DSCOPEFORGE_FUZZ=ON -DSCOPEFORGE_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	FUZZ_RESUME=$(FUZZ_RESUME) bash tests/fuzz/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_RUNS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD_DIR) build-arm64 $(FUZZ_DIR)
