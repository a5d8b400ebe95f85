# The two everyday commands: `make run` starts the program, `make test` runs every test;
# `make package` builds the Debian package.
BUILD ?= build
JOBS ?= $(shell nproc)
# Compiler cache: several checkouts of the tree share compiled objects.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build run test package bench clean fuzz-build fuzz tsan-build tsan

CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

deps:
	bash scripts/install-deps

configure: deps
	$(CONFIGURE) -DSELDORA_BUILD_TESTS=ON -DSELDORA_BUILD_BENCH=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the window needs: the program and the stand-in services it starts from beside itself. A first
# configuration leaves the tests and benchmarks out (their packages may be missing); a build folder that
# has them keeps them.
SELDORA_ARGS ?=
run:
	bash scripts/install-deps run
	$(CONFIGURE) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DSELDORA_BUILD_TESTS=OFF -DSELDORA_BUILD_BENCH=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target seldora seldora-services
	$(BUILD)/seldora $(SELDORA_ARGS)

# Every test: the ordinary build's tests (the fuzz corpus replayed among them), then the thread-safety
# program of the ThreadSanitizer build.
test: build tsan-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(TSAN_RUN)

# The Debian package, written into $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# Fuzzing: a separate clang build with libFuzzer and the address and undefined-behaviour sanitizers. Each
# fuzzer (or those FUZZ_TARGETS names) runs FUZZ_SECONDS from the seed corpus in tests/fuzz/corpus; what it finds stays in
# $(FUZZ_BUILD)/findings. `make test` only replays the corpus.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_ASM_COMPILER=clang-14 \
	  "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" \
	  -DSELDORA_FUZZ=ON -DSELDORA_BUILD_GUI=OFF -DSELDORA_BUILD_TESTS=OFF -DSELDORA_BUILD_BENCH=OFF
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	bash scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Thread safety: the core and its concurrency test program built with ThreadSanitizer (clang), carrying the
# reference data of the ordinary build.
TSAN_BUILD ?= build-tsan
TSAN_FLAGS = -fsanitize=thread -fno-omit-frame-pointer

TSAN_RUN = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(TSAN_BUILD)/tests/tsan/tsan_core

tsan-build: build
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DSELDORA_REFDATA_DIR=$(CURDIR)/$(BUILD)/generated/refdata \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_ASM_COMPILER=clang-14 \
	  "-DCMAKE_C_FLAGS=$(TSAN_FLAGS)" "-DCMAKE_CXX_FLAGS=$(TSAN_FLAGS)" \
	  -DSELDORA_TSAN=ON -DSELDORA_BUILD_GUI=OFF -DSELDORA_BUILD_TESTS=OFF -DSELDORA_BUILD_BENCH=OFF
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target tsan_core

tsan: tsan-build
	$(TSAN_RUN)

clean:
	rm -rf $(BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
