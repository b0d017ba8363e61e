# Set-up, build, play and test. `sh make.sh play` and `sh make.sh test` (make.sh brings make itself) are all a new user needs.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)

# Every Debian package the build, the game and the tests use.
PACKAGES = cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev \
  libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev libbenchmark-dev libcli11-dev desktop-file-utils xvfb xauth

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: setup build play test test-sanitize bench clean

# A no-op when every package is present.
setup:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/bin/roomescape

# The CI runs these two, with every warning an error.
test: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOMESCAPE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROOMESCAPE_SANITIZE=ON -DROOMESCAPE_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/roomescape-bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
