#!/bin/sh
# The contents of the package that `make package` made in this build; skipped where none was made.
set -eu
build=$1
version=$2
deb=$build/quillet_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb: make package first"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -c "$deb" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }' >"$tmp/contents"
status=0
for entry in "./usr/bin/quillet -> ../lib/quillet/Quillet.app/Contents/MacOS/Quillet" \
  ./usr/lib/quillet/Quillet.app/Contents/MacOS/Quillet ./usr/lib/quillet/Quillet.app/Contents/MacOS/quillet-osascript \
  ./usr/lib/quillet/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/Contents/MacOS/QuilletLauncher \
  ./usr/lib/quillet/Quillet.app/Contents/Resources/translations/quillet_de.qm \
  ./usr/share/applications/com.vendane.quillet.desktop ./usr/share/metainfo/com.vendane.quillet.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/com.vendane.quillet.svg ./usr/share/man/man1/quillet.1.gz \
  ./usr/share/doc/quillet/copyright ./usr/share/bash-completion/completions/quillet; do
  grep -qxF "$entry" "$tmp/contents" || { echo "FAIL: the package lacks $entry" >&2; status=1; }
done
# Nothing of the build tree or of the tests may travel along.
if grep -E 'build/|_tests|fake-services|\.a$' "$tmp/contents"; then echo "FAIL: stray files" >&2; status=1; fi
[ "$(dpkg-deb -f "$deb" Package)" = quillet ] || { echo "FAIL: package name" >&2; status=1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "FAIL: version" >&2; status=1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "FAIL: no computed dependencies" >&2; status=1; }
exit $status
