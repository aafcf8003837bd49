# The work is CMake's; these are the commands that people type.
#   make test PRESET=debug ONLY=Event    a quicker build, and only the tests whose names match
#   make test PRESET=armhf                the 32-bit ARM build, its tests run under qemu

PRESET ?= release
JOBS ?= $(shell nproc)
ONLY ?= .

.PHONY: all run test sanitize bench reference format clean packages configure
MAKEFLAGS += --no-print-directory

all: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target programs

# As the armhf tests have it (CMakePresets.json): qemu's loader and libraries, and a renderer that draws right
# under qemu.
RUN_ENV_armhf = QEMU_LD_PREFIX=$(CURDIR)/build/armhf-sysroot GALLIUM_DRIVER=softpipe

run: all
	@$(RUN_ENV_$(PRESET)) tools/run.sh $(if $(filter release,$(PRESET)),build,build/$(PRESET))

# With ONLY, the programs of the tests whose names match it; without, everything.
test: configure
	cmake --build --preset $(PRESET) -j $(JOBS) $(if $(filter .,$(ONLY)),,$(shell tests/test-programs.sh '$(ONLY)'))
	ctest --preset $(PRESET) -j $(JOBS) -R '$(ONLY)'

# A test that uses threads says so in the name of its suite.
sanitize:
	$(MAKE) test PRESET=asan
	$(MAKE) test PRESET=tsan ONLY='Threads[./]'

bench: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target bench

# Writes docs/script-reference.md from the bindings.
reference: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target app_tests
	FELT_WRITE_REFERENCE=1 ctest --preset $(PRESET) -R IsInTheReference

format:
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build

packages:
	@cmake/install-packages.sh packages.txt
ifeq ($(PRESET),armhf)
	@cmake/armhf-setup.sh packages.txt build/armhf-sysroot
endif

configure: packages
	@cmake --preset $(PRESET) --log-level=WARNING >/dev/null
