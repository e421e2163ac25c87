#!/bin/sh
# Installs the build into a temporary prefix, moves that prefix, and runs what was installed there.
set -eu
build=$1
tmp=$(mktemp -d)
pid=
bus_pid=
trap 'kill $pid $bus_pid 2>/dev/null || true; rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/installed" >/dev/null
mv "$tmp/installed" "$tmp/prefix"
prefix=$tmp/prefix
bundle=$prefix/lib/quillet/Quillet.app/Contents

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -L "$prefix/bin/quillet" ] || fail "bin/quillet is not a link"
case $(readlink "$prefix/bin/quillet") in /*) fail "bin/quillet is an absolute link" ;; esac
version=$("$prefix/bin/quillet" --version) || fail "quillet --version: $version"
echo "$version" | grep -q "Quillet" || fail "quillet --version said: $version"

id=com.vendane.quillet
for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/symbolic/apps/$id-symbolic.svg \
  share/bash-completion/completions/quillet share/man/man1/quillet.1.gz \
  lib/quillet/Quillet.app/Contents/Resources/guide.html lib/quillet/Quillet.app/Contents/Resources/translations/quillet_de.qm; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
# Both validators clean, with no exception: not an error, not a warning, not even a pedantic hint.
desktop-file-validate "$prefix/share/applications/$id.desktop" >"$tmp/dfv.log" 2>&1 \
  || { cat "$tmp/dfv.log"; fail "desktop-file-validate"; }
[ ! -s "$tmp/dfv.log" ] || { cat "$tmp/dfv.log"; fail "desktop-file-validate has remarks"; }
appstreamcli validate --pedantic --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 \
  || { cat "$tmp/as.log"; fail "appstreamcli validate"; }
if grep -qE '^[EWIP]: ' "$tmp/as.log"; then cat "$tmp/as.log"; fail "appstreamcli validate has remarks"; fi
# And as installed: the entry the metadata launches is there.
appstreamcli validate-tree --pedantic --no-net "$prefix" >"$tmp/tree.log" 2>&1 \
  || { cat "$tmp/tree.log"; fail "appstreamcli validate-tree"; }
if grep -qE '^ *[EWIP]: ' "$tmp/tree.log"; then cat "$tmp/tree.log"; fail "appstreamcli validate-tree has remarks"; fi
# The one id in every place the desktop reads it: the metadata names the entry, the entry the icon.
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the metadata does not launch $id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"

# The installed program, dry and offscreen on a bus of its own, with XDG folders of its own.
for d in config data state cache runtime; do mkdir -p "$tmp/xdg/$d"; done
chmod 700 "$tmp/xdg/runtime"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$tmp/bus" || fail "no private bus"
bus=$(sed -n 1p "$tmp/bus")
bus_pid=$(sed -n 2p "$tmp/bus")
XDG_CONFIG_HOME=$tmp/xdg/config XDG_DATA_HOME=$tmp/xdg/data XDG_STATE_HOME=$tmp/xdg/state \
XDG_CACHE_HOME=$tmp/xdg/cache XDG_RUNTIME_DIR=$tmp/xdg/runtime QUILLET_DRY_RUN=1 QT_QPA_PLATFORM=offscreen \
DBUS_SESSION_BUS_ADDRESS=$bus DBUS_SYSTEM_BUS_ADDRESS=$bus \
  "$prefix/bin/quillet" >"$tmp/out.log" 2>&1 &
pid=$!
i=0
until grep -q "^.*Launcher " "$tmp/out.log" 2>/dev/null; do
  i=$((i + 1))
  [ $i -lt 200 ] || { cat "$tmp/out.log"; fail "the installed Quillet did not start"; }
  sleep 0.1
done
grep -q "Launcher $bundle/Library/LoginItems/QuilletLauncher.app/Contents/MacOS/QuilletLauncher, helper $bundle/MacOS/quillet-osascript" \
  "$tmp/out.log" || { cat "$tmp/out.log"; fail "the installed Quillet did not find its launcher and helper"; }
echo "installed and ran from $prefix"
