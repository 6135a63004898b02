# The two commands of the README: `make run` and `make test`.
# Both install missing system packages, configure and build into build/:
# `make run` only the game and its data, `make test` everything it tests.

BUILD_DIR := build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps configure build game run test package check-package clean sanitize fuzz

all: build

deps:
	@./scripts/install-deps

test-deps:
	@./scripts/install-deps --test

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

# The game, its pictures, sounds, music and classes: no test, no tool.
game: deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pelto-game

build: test-deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: game
	@./scripts/run-game $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package, $(BUILD_DIR)/pelto_<version>_<arch>.deb, installing
# under /usr (the game in /usr/games, its data in /usr/share/games/pelto).
package: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@rm -f $(BUILD_DIR)/pelto_*.deb
	@cd $(BUILD_DIR) && cpack -G DEB

# The package checked by Debian's own tools (lintian, desktop-file-validate,
# appstreamcli), its manual pages read, and its game started by a normal
# user under Xvfb (packaging/check-package says what is checked). CI runs it
# after `make test`.
check-package: test-deps package
	@./packaging/check-package $(wildcard $(BUILD_DIR)/pelto_*.deb)

# The logic tests and the simulator under AddressSanitizer and
# UndefinedBehaviorSanitizer, the simulator playing every shipped class with
# its rule checker (SOAK_GAMES games per class). CI runs this after `make test`.
SANITIZE_DIR := build-sanitize
SOAK_GAMES ?= 300
SOAK_CLASSES := $(foreach f,$(sort $(wildcard data/classes/*.ini)),--class $(f))

sanitize: test-deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELTO_SANITIZE=ON -DPELTO_UNITY_BUILD=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target pelto-logic-tests pelto-sim
	@$(SANITIZE_DIR)/tests/pelto-logic-tests --gtest_brief=1
	@$(SANITIZE_DIR)/pelto-sim --strategy random --games $(SOAK_GAMES) --check --json $(SOAK_CLASSES) >/dev/null
	@echo "sanitize: logic tests and $(SOAK_GAMES) checked games per class passed"

# The libFuzzer targets (tests/fuzz), built with clang into build-fuzz/, each
# run for FUZZ_SECONDS from its seed corpus. New inputs collect in
# build-fuzz/corpus/, findings in build-fuzz/findings/. They are configured
# as a Debian package build configures, with no build type and Debian's own
# compiler flags (so assertions stay on), and the game and the simulator are
# built beside them: CI so compiles every library once with clang that way.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := ini class-loader history markup grid numbers suspend
FUZZ_FLAGS = $(shell dpkg-buildflags --get CXXFLAGS) $(shell dpkg-buildflags --get CPPFLAGS)

fuzz: test-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	    -DPELTO_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz-targets pelto pelto-sim
	@mkdir -p $(FUZZ_DIR)/findings
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	    echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_DIR)/fuzz/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	        -max_len=65536 -artifact_prefix=$(FUZZ_DIR)/findings/$$t- \
	        $(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t >$(FUZZ_DIR)/fuzz-$$t.log 2>&1 \
	        || { tail -n 40 $(FUZZ_DIR)/fuzz-$$t.log; exit 1; }; \
	done

clean:
	rm -rf $(BUILD_DIR)
