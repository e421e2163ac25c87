<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>ActionsList</name>
    <message>
        <source>Shutdown</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hybrid Sleep</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <comment>Action description</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>1 timer is running. Quit anyway?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 timers are running. Quit anyway?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They will be offered again at the next start.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet cannot open its store</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet keeps its timers in %1 and cannot open it: %2. Quillet quits now; start it again once the store can be opened.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleScript</name>
    <message>
        <source>The script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doesn&apos;t understand the “%2” message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shell could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shell was ended by a signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command exited with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected %1 but found end of script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown token “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown escape sequence “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected %1 but found %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“end” closes no “tell” block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleScriptDocument</name>
    <message>
        <source>This file is not UTF-8 text. It is shown as Latin-1 and cannot be edited here; Quillet keeps its bytes as they are.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quillet --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run needs a script&apos;s file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a time and a day list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no timer has an id that begins with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the beginning of %2 timers&apos; ids; give more of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop takes a timer&apos;s id, or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postpone takes a timer&apos;s id and a length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset takes one name or id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preset is named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 presets match %2; give the id of one (quillet preset lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>script %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>say when: in LENGTH, at TIME, every LENGTH, daily TIME [DAYS] or when PID|NAME ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when takes a program&apos;s PID or name, and ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program runs with the PID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of your programs is named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your programs are named %2 (PIDs %3); give the PID of one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when %1 (%2) ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quillet [COMMAND]
Without a command Quillet starts, or shows the running one.

Timers (Quillet is started without a window when it does not run):
  quillet ACTION in LENGTH            once, after LENGTH (90, 45m, 1h30m, 01:30:00)
  quillet ACTION at TIME              once, at the clock time TIME (23:00, 23:00:00)
  quillet ACTION every LENGTH         again and again, every LENGTH
  quillet ACTION daily TIME [DAYS]    at TIME on DAYS (mon,tue, mon-fri, weekdays,
                                      weekend; every day when left out)
  quillet ACTION when PID|NAME ends   once, when that program has ended (NAME: one of
                                      your programs), after the warning
  ACTION is sleep, shutdown, restart, logout, hibernate, hybrid-sleep, lock, or
  run SCRIPT (a file of the scripts folder); hibernate and hybrid-sleep only where
  the computer supports them

  quillet list [--json]               the timers: id, action, mode, time left
  quillet stop ID|all                 stops a running timer (ID or its beginning), or all
  quillet postpone ID LENGTH          moves a running timer&apos;s run LENGTH later
  quillet preset [NAME]               starts a preset by name or id; lists them without NAME

Options:
  --background    starts Quillet without a window
  --new-timer MODE  opens a new timer window of MODE (relative, repeat, absolute, daily,
                    programend)
  -h, --help      shows this text
  -v, --version   shows Quillet&apos;s version

A started timer&apos;s id goes to standard output, even when it runs but could not be saved.
Exit status: 0 done, 1 refused or not saved (the reason goes to standard error), 2 usage
error.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBusNotificationCenter</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBusTimerAutomationClient</name>
    <message>
        <source>there is no session bus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet could not be started from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet was started but does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running Quillet does not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBusTimersAdaptor</name>
    <message>
        <source>Quillet is not ready yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailySelectorViewController</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Save Script</source>
        <comment>SavePanel - Button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Untitled</source>
        <comment>Document</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <comment>Document</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes made to the document “%1”?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” was changed by another program since Quillet opened it.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving replaces those changes with the text shown here.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryRunPowerActions</name>
    <message>
        <source>Dry run: Quillet would %1 now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDocument</name>
    <message>
        <source>There is nothing to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A workflow runs its “run” file as it is. It is shown here and cannot be edited.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A workflow runs its “run” file as it is. Its contents are not text and cannot be shown.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalActions</name>
    <message>
        <source>Please create the folder %1 yourself. It lies in a hidden folder: show hidden files in the file manager to reach it.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet found no program on this desktop to show it. You can open it yourself: %1</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet %1</source>
        <comment>About box - name and version</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scripts folder cannot be created</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers that shut the computer down, restart it, put it to sleep, log you out or run your scripts.

Copyright 2026 Vendane. All rights reserved. Redistribution of this package is allowed unchanged; no other rights are granted.

Runs on Qt %1.</source>
        <comment>About box</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroViewController</name>
    <message>
        <source>Welcome to Quillet</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An hourglass with a power button: Quillet&apos;s picture</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down, restart, sleep or log out after a countdown, at a clock time, again and again, or on chosen days; or run one of your scripts.</source>
        <comment>Introduction</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogindPowerActions</name>
    <message>
        <source>Quillet could not %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are not allowed to do this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s login manager is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s session manager is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectStore</name>
    <message>
        <source>The last changes to Quillet&apos;s store could not be read (its log %1 is damaged) and are lost.</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last changes to Quillet&apos;s store could not be read (its log was damaged) and were left out. A copy of the log was kept at %1.</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet&apos;s store %1 was damaged: it was moved to %2 with its log, and Quillet started with an empty store. The running timers, presets and favourite scripts it held are in that copy.</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go into hybrid sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefabTableCellView</name>
    <message>
        <source>Remove</source>
        <comment>Preset table</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesGeneralViewController</name>
    <message>
        <source>Keep the display awake while timers run</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show status item</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status area on this desktop</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Factory Settings</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds before the action</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification:</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep:</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status area:</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds before the action</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all preferences to their defaults?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login is switched off, and the introduction is shown again at the next start.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesPrefabsViewController</name>
    <message>
        <source>Add</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Presets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out, or click again for more actions and scripts</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesUpdateViewController</name>
    <message>
        <source>Download updates automatically</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates come with the system&apos;s package manager.</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <source>Preferences</source>
        <comment>Preferences window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preferences window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Preferences window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Preferences window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessScriptTasks</name>
    <message>
        <source>The script “%1” does not exist or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script “%1” cannot run: its interpreter %2 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workflow “%1” cannot run: it has no executable “run” inside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script “%1” cannot run: Quillet runs .bash, .sh and .scpt files and .workflow bundles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script “%1” could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shell ended without saying why (exit status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not finish its check within five seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This kind of script has no shell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillet is running but does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--new-timer takes a mode (relative, repeat, absolute, daily or programend), not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramEndTrigger</name>
    <message>
        <source>when %1 ends</source>
        <comment>Timer menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 ends</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramPicker</name>
    <message>
        <source>Search by name, PID or command</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search programs</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer acts when the chosen program ends</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running for</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended</source>
        <comment>Program list</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore timers</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown action</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 every %2</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 daily at %2</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed timers</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 when %2 ends</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 when %2 ended</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some timers did not finish last time and are still valid. Do you want to continue running them? (They start again automatically after 60 seconds.)</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These timers fell due while Quillet was not running and did not run:</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 on %3</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreTableCellView</name>
    <message>
        <source>New Timer</source>
        <comment>Running timers</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreViewController</name>
    <message>
        <source>New Timer</source>
        <comment>Running timers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No running timers</source>
        <comment>Running timers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running timers</source>
        <comment>Running timers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Selected</source>
        <comment>Running timers</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>%1 script (*.%2)</source>
        <comment>SavePanel - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder with the same name already exists in “%1”. Replacing it will overwrite its current contents.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Action %1 will run soon!</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10 min</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulerController</name>
    <message>
        <source>Quillet could not save its timers: %1</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet could not run the script %1: %2</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulerViewController</name>
    <message>
        <source>Script Manager…</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Start button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Start button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit all applications</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Time picker</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours, minutes and seconds</source>
        <comment>Time picker</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the action runs</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the program to wait for</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on %1</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every day</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out, or click again for more actions and scripts</source>
        <comment>Action selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action %1 was not executed, sorry.</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs every day</source>
        <comment>Mode label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit all unnecessary applications and save all documents, so that nothing interrupts the action “%1”.</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1</source>
        <comment>Mode label: the clock time when the action runs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1</source>
        <comment>Mode label: the time left until the action runs</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulerWindowController</name>
    <message>
        <source>Relative</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer mode</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Repeating Timer</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Absolute Timer</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Daily Timer</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a Program Ends</source>
        <comment>Mode menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet Help</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillet</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;mers</source>
        <comment>Main menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptEditor</name>
    <message>
        <source>shut down the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put the computer to sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log you out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibernate the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put the computer into hybrid sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptEditorViewController</name>
    <message>
        <source>Build</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build succeeded.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build result</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet builds and runs AppleScript and shell scripts only.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A workflow runs as it is: there is nothing to build.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shell found no syntax errors.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptEditorWindowController</name>
    <message>
        <source>&amp;Script</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This script will %1. Run it now?</source>
        <comment>Alert - Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet builds and runs AppleScript and shell scripts only.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script could not be written to a temporary file to run it.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script is running.</source>
        <comment>Script editor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quillet</source>
        <comment>Script editor menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptUrl</name>
    <message>
        <source>its script has a “%” that is not followed by two hexadecimal digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its script is larger than %1 KiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its script is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no script item (the third item of its query).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its script item has no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name cannot be the name of a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptViewController</name>
    <message>
        <source>Open Scripts Folder</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Script</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a script file here to copy it into the scripts folder</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example Scripts</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the example scripts that come with Quillet</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>Script Manager</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsFolder</name>
    <message>
        <source>The scripts folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsUi</name>
    <message>
        <source>This link holds no script: %1</source>
        <comment>Script link</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsUserDefaults</name>
    <message>
        <source>Quillet&apos;s settings file %1 has lines that Quillet cannot read (the first: &quot;%2&quot;). Quillet uses its defaults for them, and kept a copy of the file at %3.</source>
        <comment>Notification</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBarMenu</name>
    <message>
        <source>Quillet</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Repeating Timer</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Absolute Timer</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Daily Timer</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Timers…</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quillet</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <comment>Stepper</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>Stepper</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerArguments</name>
    <message>
        <source>%1 is not a length (such as 90, 45m, 1h30m or 01:30:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length %1 is longer than 23:59:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time %1 is not a clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day list %1 has an empty day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a day (such as mon, monday or mon-fri)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length %1 is zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerAutomationHandler</name>
    <message>
        <source>only a Daily timer runs on chosen days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no timer has the id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer %1 is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preset has the id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset %1 has no action that Quillet knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset %1 could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no script %1 in the scripts folder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this computer cannot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an action (%2, or Script:&lt;id or file name&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are not allowed to %1 on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a process id (a PID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program runs with the PID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a mode (Relative, Absolute, Repeat, Daily or ProgramEnd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer %1 waits for its program to end: it has no time to move yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer %1 stopped, but Quillet could not delete its record (%2): it may come back after you log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timers stopped, but Quillet could not delete the record of %1 (%2): it may come back after you log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet already has %1 timers, as many as it can keep at once; stop some first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a postponement must be longer than 0 seconds and at most 23:59:59, not %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer %1 is running, but Quillet could not save it (%2): it is lost when Quillet ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer %1 was postponed, but Quillet could not save that (%2): it runs at the old time if Quillet restarts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerError</name>
    <message>
        <source>No program to wait for was chosen.</source>
        <comment>Error</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer running: a timer can wait only for a running program.</source>
        <comment>Error</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerMenu</name>
    <message>
        <source>Timers</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presets</source>
        <comment>Status menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Status menu timer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Status menu timer</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerTableCellView</name>
    <message>
        <source>Edit</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the script in the editor</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite: listed in the timers&apos; action menu</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>Script manager</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XdgLoginItems</name>
    <message>
        <source>The autostart entry %1 could not be removed: %2</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written: %2</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostart folder %1 could not be created</source>
        <comment>Preferences</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillet-osascript</name>
    <message>
        <source>usage: quillet-osascript FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: syntax error: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: execution error: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
