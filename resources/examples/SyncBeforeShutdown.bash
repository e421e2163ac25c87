#!/bin/bash
# SyncBeforeShutdown.bash: copies a folder to a backup disk, for a timer set a few minutes before
# the timer that shuts the computer down.
# Change SOURCE and TARGET to your own folders. rsync only copies what changed since the last run.

SOURCE="$HOME/Documents/"
TARGET="/media/$USER/Backup/Documents/"

if [ ! -d "$TARGET" ]; then
    notify-send "Quillet" "The backup disk is not mounted: nothing was copied." 2>/dev/null
    exit 1
fi

rsync --archive --delete "$SOURCE" "$TARGET"
notify-send "Quillet" "Documents copied to the backup disk." 2>/dev/null
