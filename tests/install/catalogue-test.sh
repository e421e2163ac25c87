#!/bin/sh
# The German catalogue must hold every text of the sources, each translated: lupdate brings a copy up
# to date, and nothing in it may be unfinished or left over; every text must be one lupdate can extract.
set -eu
source=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$source/resources/translations/quillet_de.ts" "$tmp/quillet_de.ts"
(cd "$source" && "$lupdate" -silent -locations none -source-language en src -ts "$tmp/quillet_de.ts") 2>"$tmp/lupdate.err"
# A text lupdate cannot place in a context never reaches the catalogue: it would stay English.
if grep 'cannot be called without context' "$tmp/lupdate.err"; then
  echo "FAIL: texts that the catalogue cannot hold (give them a context: QCoreApplication::translate)" >&2
  exit 1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"\|<translation></translation>\|<translation/>' "$tmp/quillet_de.ts"; then
  echo "FAIL: quillet_de.ts has untranslated or stale entries (make translations, then translate them)" >&2
  grep -B3 'type="unfinished"' "$tmp/quillet_de.ts" | grep '<source>' >&2 || true
  exit 1
fi
echo "quillet_de.ts: $(grep -c '<message' "$tmp/quillet_de.ts") texts, all translated"
