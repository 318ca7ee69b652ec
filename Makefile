# A front to the CMake presets. PRESET=sanitize builds with ASan and UBSan; ARGS are passed to the game.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: all run test install package packages fuzz clean

all: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS)

run: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS) --target grimsprawl
	$(BUILD)/bin/grimsprawl $(ARGS)

test: all
	ctest --preset $(PRESET) -j $(JOBS)

install: all
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: all
	cd $(BUILD) && cpack

# Runs each fuzz target for FUZZ_SECONDS, from the shipped files; what it finds is kept in build-fuzz/finds/.
FUZZ_SECONDS ?= 600
fuzz: | packages
	@tools/install-packages clang-16 libclang-rt-16-dev
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz build-fuzz $(FUZZ_SECONDS)

packages:
	@tools/install-packages

clean:
	rm -rf build build-*/

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
