#!/bin/bash
# Completing `quillet run` offers the scripts of Quillet's scripts folder, and nothing else of it.
set -eu
source=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/Quillet/Scripts"
touch "$tmp/Quillet/Scripts/Backup.bash" "$tmp/Quillet/Scripts/notes.txt"
export XDG_DATA_HOME=$tmp
source "$source/resources/completion/quillet.bash"
COMP_WORDS=(quillet run "")
COMP_CWORD=2
COMPREPLY=()
_quillet
if [[ "${COMPREPLY[*]-}" != "Backup.bash" ]]; then
  echo "FAIL: 'quillet run ' completes to '${COMPREPLY[*]-}', not Backup.bash" >&2
  exit 1
fi
echo "quillet run completes to the scripts folder's scripts"
