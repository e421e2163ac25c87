# The two commands of the README: `make run` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

QUILLET := $(BUILD)/Quillet.app/Contents/MacOS/Quillet

.PHONY: all setup configure build run test journeys install uninstall package bench bench-peers fuzz screenshots translations format clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(QUILLET)

# Tests run on a private bus that also stands in for the system bus, so no test can reach the real logind.
# The journeys (label "journey") come after the others: they run the real Quillet in real time, and each
# starts its own private desktop (see docs/TESTING.md).
CTEST_ON_PRIVATE_BUS = QT_QPA_PLATFORM=offscreen dbus-run-session -- sh -c \
	  'DBUS_SYSTEM_BUS_ADDRESS="$$DBUS_SESSION_BUS_ADDRESS" ctest --test-dir $(BUILD) --output-on-failure $(1)'
test: build
	$(call CTEST_ON_PRIVATE_BUS,-j $(JOBS) -LE journey)
	$(call CTEST_ON_PRIVATE_BUS,-j 2 -L journey)

journeys: build
	$(call CTEST_ON_PRIVATE_BUS,-j 2 -L journey)

# For the current user: the menu entry, the icon and the quillet: URLs. `make uninstall` removes exactly
# what the last install put there (its manifest), and leaves settings, store and scripts alone.
PREFIX ?= $(HOME)/.local
# A list of its own: any later `cmake --install` (the install test's too) rewrites install_manifest.txt.
INSTALLED := $(BUILD)/installed-files.txt
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(INSTALLED)
	-update-desktop-database $(PREFIX)/share/applications
	-xdg-mime default com.vendane.quillet.desktop x-scheme-handler/quillet

uninstall:
	@test -f $(INSTALLED) || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f < $(INSTALLED)
	-update-desktop-database $(PREFIX)/share/applications
	-find $(PREFIX)/lib/quillet $(PREFIX)/share/doc/quillet -depth -type d -empty -delete
	-sed -i '/^x-scheme-handler\/quillet=com.vendane.quillet.desktop/d' $${XDG_CONFIG_HOME:-$$HOME/.config}/mimeapps.list
	rm -f $(INSTALLED)

# A Debian package of the build, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks Quillet dry-run-timer
	scripts/run-benchmarks.sh $(BUILD)
	dbus-run-session -- bench/startup.sh $(BUILD)
	bench/idle-wakeups.sh $(BUILD)

# Quillet beside two Qt shutdown timers from Debian, idle and starting (installs what it needs; about
# five minutes). Its latest table is in the README.
bench-peers: build
	bench/peers.sh $(BUILD)

# Runs the fuzzers for FUZZ_SECONDS each: the command language's (AppleScript), the timer words'
# (TimerArguments) and the quillet: URLs' (ScriptUrl); FUZZER=<name> runs one. New inputs go to
# $(FUZZ_BUILD)/corpus-<name>, the committed seeds stay as they are; a crash is written to $(FUZZ_BUILD)/.
FUZZER ?= AppleScript TimerArguments ScriptUrl
FUZZ_SEEDS_AppleScript := fuzz/corpus
FUZZ_SEEDS_TimerArguments := fuzz/timer-arguments-corpus
FUZZ_SEEDS_ScriptUrl := fuzz/script-url-corpus
FUZZ_DICT_AppleScript := -dict=fuzz/AppleScript.dict
fuzz:
	@scripts/setup.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUILLET_FUZZ=ON -DQUILLET_BUILD_TESTS=OFF -DQUILLET_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix Fuzzer,$(FUZZER))
	@set -e; for name in $(FUZZER); do \
	  case $$name in AppleScript) seeds="$(FUZZ_SEEDS_AppleScript)"; dict="$(FUZZ_DICT_AppleScript)";; \
	    ScriptUrl) seeds="$(FUZZ_SEEDS_ScriptUrl)"; dict="";; \
	    *) seeds="$(FUZZ_SEEDS_TimerArguments)"; dict="";; esac; \
	  mkdir -p $(FUZZ_BUILD)/corpus-$$name; \
	  echo "$(FUZZ_BUILD)/fuzz/$${name}Fuzzer -max_total_time=$(FUZZ_SECONDS)"; \
	  $(FUZZ_BUILD)/fuzz/$${name}Fuzzer -max_total_time=$(FUZZ_SECONDS) $$dict \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-$$name $$seeds; \
	done

# The README's pictures of the timer windows, taken offscreen with the real widgets.
screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillet-screenshots
	$(BUILD)/tools/quillet-screenshots docs/screenshots

# The catalogues of user-visible texts (Qt Linguist): the English source and each translation; each
# text carries its context. A new text lands unfinished in quillet_de.ts until it is translated.
translations: setup
	/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language en src -ts resources/translations/quillet.ts
	/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language en src -ts resources/translations/quillet_de.ts

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
