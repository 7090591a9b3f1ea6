# Quick start: `make demo` and `make test`, each complete on a fresh Debian machine as root.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 4096
CLANGXX ?= clang++-14
# cmake's makefiles run as sub-makes of this one, which would print "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: all deps build build-asan test demo bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMAXHOST_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)

# Every test, in the normal build and again under AddressSanitizer and UBSan.
test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

demo: build
	bash scripts/demo.sh $(BUILD)

bench: build
	$(BUILD)/bin/mesh_export_bench
	$(BUILD)/bin/node_count_bench
	$(BUILD)/bin/skeleton_export_bench

# Both fuzz targets, each for FUZZ_SECONDS, starting from their corpora in tests/fuzz/corpus;
# what they add goes to $(FUZZ_BUILD)/corpus, a crashing input to $(FUZZ_BUILD)/crash-*.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(CLANGXX) \
	  -DMAXHOST_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target scene_fuzzer resource_fuzzer
	for target in scene resource; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target && \
	  ASAN_OPTIONS=verify_asan_link_order=0 \
	  $(FUZZ_BUILD)/bin/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$target \
	    tests/fuzz/corpus/$$target tests/fuzz/reproducers/$$target \
	    || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
