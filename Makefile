# SPDX-License-Identifier: MIT
# Front door: `make test` installs what is missing, configures, builds and tests.
JOBS ?= $(shell nproc)
CMAKE ?= cmake
CTEST ?= ctest

.PHONY: all deps build test test-asan test-tsan clean demo demo-zh screenshots bench sim \
        deps-windows windows test-windows windows-package docs package deps-dotnet dotnet

all: build

deps:
	@scripts/install-deps.sh

build/%/CMakeCache.txt:
	$(CMAKE) --preset $*

build: deps build/default/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS)

test: build
	$(CTEST) --preset default -j $(JOBS)

test-asan: deps build/asan/CMakeCache.txt
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -j $(JOBS)

# Only what the threading tests run: the unit tests (the change tracker's
# worker, the thread stress) and the tool with the daemon (the recorder's
# sampling thread), on both of which the cli_record tests run.
TSAN_TARGETS = vexa36_unit_tests vexa36_cli vexa36-simd
test-tsan: deps build/tsan/CMakeCache.txt
	$(CMAKE) --build --preset tsan -j $(JOBS) --target $(TSAN_TARGETS)
	$(CTEST) --preset tsan -j $(JOBS) -L threads

clean:
	rm -rf build

# Debian packages in build/default/packages (libvexa36-3, libvexa36-dev,
# vexa36-demo, vexa36-tools, python3-vexa36), checked as a user gets them.
package: build
	cd build/default && cpack -G DEB
	tests/package/check_packages.sh build/default/packages

# The API reference (Doxygen) in build/docs/html. An export whose entry is
# incomplete, or any Doxygen warning, fails it.
docs: deps
	docs/reference/build.sh build/docs

# Windows: vexa36.dll for x64 and x86 with their import libraries, the
# command-line tool vexa36.exe and the demo programs beside each DLL,
# cross-built with mingw-w64 (build/windows-x64/vexa36, build/windows-x86/vexa36);
# test-windows also runs their tests under Wine. 32-bit programs run only where
# the machine executes 32-bit code; elsewhere ctest shows them as skipped.
WINDOWS_PRESETS = windows-x64 windows-x86
deps-windows:
	@scripts/install-deps.sh windows

# The command-line tool (vexa36.exe) and the demo programs (Vexa36DEMO.exe,
# Vexa36DEMO_zh.exe) sit beside vexa36.dll.
WINDOWS_TARGETS = vexa36 vexa36_cli Vexa36DEMO Vexa36DEMO_zh
# A build folder made before a change of the presets is configured again.
$(WINDOWS_PRESETS:%=build/%/CMakeCache.txt): CMakePresets.json

windows: deps-windows $(WINDOWS_PRESETS:%=build/%/CMakeCache.txt)
	@for preset in $(WINDOWS_PRESETS); do \
	  $(CMAKE) --build --preset $$preset -j $(JOBS) --target $(WINDOWS_TARGETS) || exit 1; done

test-windows: deps-windows deps-dotnet $(WINDOWS_PRESETS:%=build/%/CMakeCache.txt)
	@for preset in $(WINDOWS_PRESETS); do \
	  $(CMAKE) --build --preset $$preset -j $(JOBS) || exit 1; \
	  $(CTEST) --preset $$preset -j $(JOBS) || exit 1; done
	@$(MAKE) --no-print-directory windows-package
	tests/windows/package/test_package.sh build
	dotnet/wine/run_tests.sh build

# The Windows package, in build/windows-package: vexa36-<version>-windows.zip
# and the installer vexa36-<version>-setup.exe, both architectures, the API
# reference and the C examples (packaging/windows/).
windows-package: windows deps-dotnet
	docs/reference/build.sh build/docs
	packaging/windows/pack.sh build build/windows-package

# The .NET binding: build/dotnet/Vexa36.Net.dll (with its XML documentation and
# .dll.config) and the NuGet package build/dotnet/Vexa36.Net.<version>.nupkg, which
# carries both Windows DLLs and the Linux library; the package is checked by
# installing it offline and building and running an example against it.
deps-dotnet:
	@scripts/install-deps.sh dotnet

dotnet: deps windows build/default/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS) --target vexa36 vexa36_dotnet
	dotnet/pack.sh build

# The demo program on two simulated cards with loopback wiring, unless the
# caller chose a device with VEXA36_DEVICE.
DEMO_DEVICE ?= sim:cards=2,loopback=1
demo: DEMO_PROGRAM = Vexa36DEMO
demo-zh: DEMO_PROGRAM = Vexa36DEMO_zh

demo demo-zh: deps
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make $@: no display to show the demo on; run it on a virtual one: xvfb-run -a make $@"; \
	  exit 1; fi
	@$(MAKE) --no-print-directory build/default/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS) --target $(DEMO_PROGRAM)
	VEXA36_DEVICE="$${VEXA36_DEVICE:-$(DEMO_DEVICE)}" build/default/demo/$(DEMO_PROGRAM)

# The shared simulated machine in the foreground (Ctrl-C stops it): programs
# started with VEXA36_DEVICE=simd use it, `VEXA36_DEVICE=simd make demo` too.
# SIM_SOCKET chooses another socket than the default one.
SIM_OPTIONS ?= cards=2,loopback=1
sim: deps build/default/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS) --target vexa36-simd
	build/default/tools/simd/vexa36-simd --options '$(SIM_OPTIONS)' $(if $(SIM_SOCKET),--socket '$(SIM_SOCKET)')

# Every page of both builds, and the scope showing three moves, as PNG files
# under build/default/screenshots; beside them every page of both Windows
# builds (x64, under Wine on a virtual display), windows_<language>_<page>.png.
SCREENSHOTS = build/default/screenshots
screenshots: deps build/default/CMakeCache.txt deps-windows build/windows-x64/CMakeCache.txt
	$(CMAKE) --build --preset default -j $(JOBS) --target vexa36demo_screenshots vexa36scope_screenshots
	QT_QPA_PLATFORM=offscreen build/default/demo/vexa36demo_screenshots $(SCREENSHOTS)
	QT_QPA_PLATFORM=offscreen build/default/tools/scope/vexa36scope_screenshots $(SCREENSHOTS)
	$(CMAKE) --build --preset windows-x64 -j $(JOBS) --target demo_driver
	@for language in en zh; do \
	  program=Vexa36DEMO$$([ $$language = zh ] && echo _zh); \
	  VEXA36_DEVICE=sim:cards=2,loopback=1 VEXA36_TRACE= tests/windows/demo/run_demo_gui.sh \
	    tests/windows/run_under_wine.sh /usr/lib/wine/wine64 build/windows-x64/screenshots-wineprefix \
	    build/windows-x64/vexa36/demo_driver.exe build/windows-x64/vexa36/$$program.exe \
	    $$language screenshots $(SCREENSHOTS) || exit 1; done
	@for picture in $(SCREENSHOTS)/windows_*.bmp; do \
	  python3 demo/win32/tools/images.py png $$picture $${picture%.bmp}.png && rm $$picture || exit 1; done

# libFuzzer targets: `make fuzz` runs each for FUZZ_SECONDS (10 minutes by
# default); `make fuzz-ci` is the bounded run of CI.
FUZZ_SECONDS ?= 600
.PHONY: fuzz fuzz-ci fuzz-build
fuzz-build: deps build/fuzz/CMakeCache.txt
	$(CMAKE) --build --preset fuzz -j $(JOBS)
fuzz: fuzz-build
	scripts/run-fuzzers.sh $(FUZZ_SECONDS)
fuzz-ci: fuzz-build
	scripts/run-fuzzers.sh 20

# Benchmarks on the release build: figures as ratios against references measured in
# turn in the same run, a summary table at the end (exit 1 on a missed target) and
# build/release/bench/results/results.json.
BENCH_TARGETS = vexa36_bench vexa36_bench_startup vexa36_bench_calls vexa36_bench_simd vexa36demo_load \
                vexa36_bench_scope_redraw vexa36_bench_scope_sampling vexa36_bench_tool
bench: deps
	$(CMAKE) --preset release
	$(CMAKE) --build --preset release -j $(JOBS) --target $(BENCH_TARGETS)
	bench/run.sh build/release
