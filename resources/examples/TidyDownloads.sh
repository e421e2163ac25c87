#!/bin/sh
# TidyDownloads.sh: moves downloads older than 30 days into a folder "Old" inside Downloads,
# where you can look through them before you delete them. Runs with /bin/sh.

DOWNLOADS="${XDG_DOWNLOAD_DIR:-$HOME/Downloads}"
mkdir -p "$DOWNLOADS/Old"
find "$DOWNLOADS" -maxdepth 1 -type f -mtime +30 -exec mv -n {} "$DOWNLOADS/Old/" \;
