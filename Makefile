# The two commands a newcomer needs: `make run` and `make test`.
# SAN=1 builds with AddressSanitizer + UBSan in a build folder of its own.
# TSAN=1 builds with ThreadSanitizer in build-tsan, without the wx program,
# and runs the tests of the layers whose work runs on several threads (the
# platform's runner and wait box, the text measures, the mediator, the
# reports and the family of houses); see TSAN_LAYERS.

JOBS      ?= $(shell nproc)
SAN       ?= 0
TSAN      ?= 0
BUILD_DIR ?= $(if $(filter 1,$(TSAN)),build-tsan,$(if $(filter 1,$(SAN)),build-san,build))
CMAKE_ARGS = -DTARVEL_SANITIZE=$(if $(filter 1,$(SAN)),ON,OFF) \
  $(if $(filter 1,$(TSAN)),-DTARVEL_TSAN=ON -DTARVEL_WITH_GUI=OFF,-DTARVEL_TSAN=OFF)
# The test programs (CTest labels) a TSAN=1 run builds and runs. The GUI
# drives and the 3D view's GL tests are left out: wx, GTK and Mesa are not
# built for ThreadSanitizer, and their own threads would be all it reports.
TSAN_LAYERS = platform view2d mediator2d report

# Debian packages the build, the program and the tests need (the icon theme
# gives the pictures of the commands every desktop program has).
DEB_PACKAGES = g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
  libboost-dev libboost-serialization-dev zlib1g-dev libtinyxml-dev libcgal-dev \
  libhpdf-dev libirrlicht-dev libgl1-mesa-dev libglu1-mesa-dev \
  libosmesa6-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation \
  fonts-dejavu-core libwxgtk3.2-dev libwxgtk-gl3.2-1 libgtk-3-dev \
  xvfb xauth x11-apps x11-utils imagemagick poppler-utils qpdf locales-all \
  xdotool libgl1-mesa-dri libcups2-dev cups printer-driver-cups-pdf wx3.2-i18n \
  libdxflib-dev python3-ezdxf libxlsxwriter-dev python3-openpyxl libegl-dev libegl-mesa0 \
  libx11-dev libcairo2-dev openbox xclip adwaita-icon-theme \
  libjpeg-dev assimp-utils

# Only `make fuzz` needs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: all deps fuzz-deps configure build test run bench fuzz clean

all: build

# $(call install_missing,<packages>): apt-get installs those not installed yet.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" -eq 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing >/dev/null; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES))

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) $(if $(filter 1,$(TSAN)),--target $(TSAN_LAYERS:%=tarvel_%_tests))

# -noreset: the server would otherwise reset each time its last client left,
# between two GUI drives, and a drive connecting during the reset would fail.
test: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
	  ctest --output-on-failure -j $(JOBS) --timeout $(if $(filter 1,$(TSAN)),1800,600) \
	  $(if $(filter 1,$(TSAN)),-L '^($(subst $(eval) ,|,$(TSAN_LAYERS)))$$')

run: build
	$(BUILD_DIR)/bin/tarvel

bench: build
	@for b in $(BUILD_DIR)/bin/tarvel_*_bench; do [ -x "$$b" ] && "$$b"; done; true

# Fuzzes the project loader for FUZZ_SECONDS, starting from saved projects;
# findings land in $(FUZZ_DIR) as crash-* files.
fuzz: deps fuzz-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DTARVEL_FUZZ=ON -DTARVEL_WITH_GUI=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target tarvel_archive_fuzz tarvel_archive_fuzz_seeds
	@$(FUZZ_DIR)/bin/tarvel_archive_fuzz_seeds $(FUZZ_DIR)/corpus
	cd $(FUZZ_DIR) && bin/tarvel_archive_fuzz corpus -dict=$(CURDIR)/model/io/fuzz/archive.dict \
	  -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=4096 -timeout=30

clean:
	rm -rf build build-san build-tsan build-fuzz
