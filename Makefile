# A front to the CMake presets. PRESET=sanitize builds with ASan and UBSan; ARGS are passed to the game.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: all run test install package packages clean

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

packages:
	@tools/install-packages

clean:
	rm -rf build build-*/

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
