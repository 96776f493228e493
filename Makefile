# The two commands a newcomer needs: `make run` and `make test`.
# SAN=1 builds with AddressSanitizer + UBSan in a build folder of its own.

JOBS      ?= $(shell nproc)
SAN       ?= 0
BUILD_DIR ?= $(if $(filter 1,$(SAN)),build-san,build)
CMAKE_ARGS = -DTARVEL_SANITIZE=$(if $(filter 1,$(SAN)),ON,OFF)

# Debian packages the build, the program and the tests need.
DEB_PACKAGES = g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
  libboost-dev libboost-serialization-dev zlib1g-dev libtinyxml-dev libcgal-dev \
  libhpdf-dev libirrlicht-dev libgl1-mesa-dev libglu1-mesa-dev \
  libosmesa6-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation \
  fonts-dejavu-core libwxgtk3.2-dev libwxgtk-gl3.2-1 libgtk-3-dev \
  xvfb xauth x11-apps x11-utils imagemagick poppler-utils

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" -eq 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing >/dev/null; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

run: build
	$(BUILD_DIR)/bin/tarvel

bench: build
	@for b in $(BUILD_DIR)/bin/tarvel_*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build build-san
