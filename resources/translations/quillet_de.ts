<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ActionsList</name>
    <message>
        <source>Shutdown</source>
        <comment>Action description</comment>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Action description</comment>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Sleep</source>
        <comment>Action description</comment>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Log Out</source>
        <comment>Action description</comment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>Action description</comment>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <comment>Action description</comment>
        <translation>Tiefschlaf</translation>
    </message>
    <message>
        <source>Hybrid Sleep</source>
        <comment>Action description</comment>
        <translation>Hybrider Ruhezustand</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <comment>Action description</comment>
        <translation>Bildschirm sperren</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>1 timer is running. Quit anyway?</source>
        <comment>Alert - Window</comment>
        <translation>1 Timer läuft. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>%1 timers are running. Quit anyway?</source>
        <comment>Alert - Window</comment>
        <translation>%1 Timer laufen. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>They will be offered again at the next start.</source>
        <comment>Alert - Window</comment>
        <translation>Sie werden beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert - Window</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Window</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quillet cannot open its store</source>
        <comment>Alert - Window</comment>
        <translation>Quillet kann seinen Speicher nicht öffnen</translation>
    </message>
    <message>
        <source>Quillet keeps its timers in %1 and cannot open it: %2. Quillet quits now; start it again once the store can be opened.</source>
        <comment>Alert - Window</comment>
        <translation>Quillet bewahrt seine Timer in %1 auf und kann diese Datei nicht öffnen: %2. Quillet wird jetzt beendet; starten Sie es erneut, sobald sich der Speicher öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>AppleScript</name>
    <message>
        <source>The script</source>
        <translation>Das Skript</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t understand the “%2” message.</source>
        <translation>%1 versteht die Nachricht „%2“ nicht.</translation>
    </message>
    <message>
        <source>The shell could not be started: %1</source>
        <translation>Die Shell konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The shell was ended by a signal.</source>
        <translation>Die Shell wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>The command exited with status %1.</source>
        <translation>Der Befehl endete mit dem Status %1.</translation>
    </message>
    <message>
        <source>Expected %1 but found end of script.</source>
        <translation>%1 erwartet, aber das Skript ist zu Ende.</translation>
    </message>
    <message>
        <source>Unknown token “%1”.</source>
        <translation>Unbekanntes Zeichen „%1“.</translation>
    </message>
    <message>
        <source>Unknown escape sequence “%1”.</source>
        <translation>Unbekannte Escape-Sequenz „%1“.</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>end of line</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>end of script</source>
        <translation>Skriptende</translation>
    </message>
    <message>
        <source>Expected %1 but found %2.</source>
        <translation>%1 erwartet, aber %2 gefunden.</translation>
    </message>
    <message>
        <source>“end” closes no “tell” block.</source>
        <translation>„end“ schließt keinen „tell“-Block.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>Die Zahl %1 ist zu groß.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>AppleScriptDocument</name>
    <message>
        <source>This file is not UTF-8 text. It is shown as Latin-1 and cannot be edited here; Quillet keeps its bytes as they are.</source>
        <comment>Script editor</comment>
        <translation>Diese Datei ist kein UTF-8-Text. Sie wird als Latin-1 angezeigt und kann hier nicht bearbeitet werden; Quillet lässt ihre Bytes unverändert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quillet --help&apos;.</source>
        <translation>Siehe „quillet --help“.</translation>
    </message>
    <message>
        <source>%1 is not a command</source>
        <translation>%1 ist kein Befehl</translation>
    </message>
    <message>
        <source>run needs a script&apos;s file name</source>
        <translation>run erwartet den Dateinamen eines Skripts</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <source>a time and a day list</source>
        <translation>eine Uhrzeit und eine Liste von Tagen</translation>
    </message>
    <message>
        <source>a clock time</source>
        <translation>eine Uhrzeit</translation>
    </message>
    <message>
        <source>a length</source>
        <translation>eine Dauer</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list erwartet nur --json</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>KENNUNG</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>TIME LEFT</source>
        <translation>RESTZEIT</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>no timer has an id that begins with %1</source>
        <translation>kein Timer hat eine Kennung, die mit %1 beginnt</translation>
    </message>
    <message>
        <source>%1 is the beginning of %2 timers&apos; ids; give more of it</source>
        <translation>%1 ist der Anfang der Kennungen von %2 Timern; bitte mehr davon angeben</translation>
    </message>
    <message>
        <source>stop takes a timer&apos;s id, or all</source>
        <translation>stop erwartet die Kennung eines Timers oder all</translation>
    </message>
    <message>
        <source>postpone takes a timer&apos;s id and a length</source>
        <translation>postpone erwartet die Kennung eines Timers und eine Dauer</translation>
    </message>
    <message>
        <source>preset takes one name or id</source>
        <translation>preset erwartet einen Namen oder eine Kennung</translation>
    </message>
    <message>
        <source>no preset is named %1</source>
        <translation>keine Vorlage heißt %1</translation>
    </message>
    <message>
        <source>%1 presets match %2; give the id of one (quillet preset lists them)</source>
        <translation>%1 Vorlagen passen zu %2; bitte die Kennung einer davon angeben (quillet preset listet sie auf)</translation>
    </message>
    <message>
        <source>script %1</source>
        <translation>Skript %1</translation>
    </message>
    <message>
        <source>say when: in LENGTH, at TIME, every LENGTH, daily TIME [DAYS] or when PID|NAME ends</source>
        <translation>Zeitpunkt fehlt: in DAUER, at ZEIT, every DAUER, daily ZEIT [TAGE] oder when PID|NAME ends</translation>
    </message>
    <message>
        <source>when takes a program&apos;s PID or name, and ends</source>
        <translation>when erwartet die PID oder den Namen eines Programms, dann ends</translation>
    </message>
    <message>
        <source>no program runs with the PID %1</source>
        <translation>kein Programm läuft mit der PID %1</translation>
    </message>
    <message>
        <source>none of your programs is named %1</source>
        <translation>keines Ihrer Programme heißt %1</translation>
    </message>
    <message>
        <source>%1 of your programs are named %2 (PIDs %3); give the PID of one</source>
        <translation>%1 Ihrer Programme heißen %2 (PIDs %3); bitte die PID eines davon angeben</translation>
    </message>
    <message>
        <source>when %1 (%2) ends</source>
        <translation>wenn %1 (%2) endet</translation>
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
        <translation>Aufruf: quillet [BEFEHL]
Ohne Befehl startet Quillet oder zeigt das laufende Quillet.

Timer (Quillet startet ohne Fenster, wenn es nicht läuft):
  quillet AKTION in DAUER             einmal, nach DAUER (90, 45m, 1h30m, 01:30:00)
  quillet AKTION at ZEIT              einmal, zur Uhrzeit ZEIT (23:00, 23:00:00)
  quillet AKTION every DAUER          immer wieder, alle DAUER
  quillet AKTION daily ZEIT [TAGE]    um ZEIT an TAGE (mon,tue, mon-fri, weekdays,
                                      weekend; ohne Angabe jeden Tag)
  quillet AKTION when PID|NAME ends   einmal, wenn dieses Programm beendet ist (NAME: eines
                                      Ihrer Programme), nach der Warnung
  AKTION ist sleep, shutdown, restart, logout, hibernate, hybrid-sleep, lock oder
  run SKRIPT (eine Datei des Skriptordners); hibernate und hybrid-sleep nur, wo der
  Computer sie unterstützt

  quillet list [--json]               die Timer: Kennung, Aktion, Modus, Restzeit
  quillet stop KENNUNG|all            stoppt einen laufenden Timer (KENNUNG oder ihr Anfang) oder alle
  quillet postpone KENNUNG DAUER      verschiebt die Ausführung eines laufenden Timers um DAUER
  quillet preset [NAME]               startet eine Vorlage nach Name oder Kennung; ohne NAME eine Liste

Optionen:
  --background    startet Quillet ohne Fenster
  --new-timer MODUS  öffnet ein neues Timerfenster im MODUS (relative, repeat, absolute, daily,
                     programend)
  -h, --help      zeigt diesen Text
  -v, --version   zeigt die Version von Quillet

Die Kennung eines gestarteten Timers geht an die Standardausgabe, auch wenn er läuft, aber nicht
gesichert werden konnte. Rückgabewert: 0 erledigt, 1 abgelehnt oder nicht gesichert (der Grund geht
an die Standardfehlerausgabe), 2 Aufruffehler.
</translation>
    </message>
</context>
<context>
    <name>DBusNotificationCenter</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DBusTimerAutomationClient</name>
    <message>
        <source>there is no session bus: %1</source>
        <translation>es gibt keinen Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>Quillet could not be started from %1</source>
        <translation>Quillet konnte nicht aus %1 gestartet werden</translation>
    </message>
    <message>
        <source>Quillet was started but does not answer</source>
        <translation>Quillet wurde gestartet, antwortet aber nicht</translation>
    </message>
    <message>
        <source>the running Quillet does not answer: %1</source>
        <translation>das laufende Quillet antwortet nicht: %1</translation>
    </message>
</context>
<context>
    <name>DBusTimersAdaptor</name>
    <message>
        <source>Quillet is not ready yet</source>
        <translation>Quillet ist noch nicht bereit</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 erwartet keine Argumente</translation>
    </message>
</context>
<context>
    <name>DailySelectorViewController</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Save Script</source>
        <comment>SavePanel - Button</comment>
        <translation>Skript speichern</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Untitled</source>
        <comment>Document</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <comment>Document</comment>
        <translation>Unbenannt %1</translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <comment>Alert - Window</comment>
        <translation>Das Dokument „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to the document “%1”?</source>
        <comment>Alert - Window</comment>
        <translation>Möchten Sie die Änderungen am Dokument „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <comment>Alert - Window</comment>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Alert - Button</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <comment>Alert - Button</comment>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file “%1” was changed by another program since Quillet opened it.</source>
        <comment>Alert - Window</comment>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert, seit Quillet sie geöffnet hat.</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the text shown here.</source>
        <comment>Alert - Window</comment>
        <translation>Beim Speichern werden diese Änderungen durch den hier gezeigten Text ersetzt.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <comment>Alert - Button</comment>
        <translation>Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>DryRunPowerActions</name>
    <message>
        <source>Dry run: Quillet would %1 now.</source>
        <translation>Probelauf: Jetzt würde Quillet %1.</translation>
    </message>
</context>
<context>
    <name>FileDocument</name>
    <message>
        <source>There is nothing to save.</source>
        <translation>Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>A workflow runs its “run” file as it is. It is shown here and cannot be edited.</source>
        <comment>Script editor</comment>
        <translation>Ein Arbeitsablauf führt seine Datei „run“ unverändert aus. Sie wird hier angezeigt und kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced.</source>
        <translation>%1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>A workflow runs its “run” file as it is. Its contents are not text and cannot be shown.</source>
        <comment>Script editor</comment>
        <translation>Ein Arbeitsablauf führt seine Datei „run“ unverändert aus. Ihr Inhalt ist kein Text und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be created.</source>
        <translation>Der Ordner für %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>GlobalActions</name>
    <message>
        <source>Please create the folder %1 yourself. It lies in a hidden folder: show hidden files in the file manager to reach it.</source>
        <comment>Alert - Window</comment>
        <translation>Bitte legen Sie den Ordner %1 selbst an. Er liegt in einem versteckten Ordner: Lassen Sie sich im Dateimanager versteckte Dateien anzeigen, um ihn zu erreichen.</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <comment>Alert - Window</comment>
        <translation>Kein Programm konnte %1 öffnen</translation>
    </message>
    <message>
        <source>Quillet found no program on this desktop to show it. You can open it yourself: %1</source>
        <comment>Alert - Window</comment>
        <translation>Quillet hat auf diesem Desktop kein Programm gefunden, das es anzeigen kann. Sie können es selbst öffnen: %1</translation>
    </message>
    <message>
        <source>Quillet %1</source>
        <comment>About box - name and version</comment>
        <translation>Quillet %1</translation>
    </message>
    <message>
        <source>The scripts folder cannot be created</source>
        <comment>Alert - Window</comment>
        <translation>Der Skriptordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Timers that shut the computer down, restart it, put it to sleep, log you out or run your scripts.

Copyright 2026 Vendane. All rights reserved. Redistribution of this package is allowed unchanged; no other rights are granted.

Runs on Qt %1.</source>
        <comment>About box</comment>
        <translation>Timer, die den Computer herunterfahren, neu starten, in den Ruhezustand versetzen, Sie abmelden oder Ihre Skripte ausführen.

Copyright 2026 Vendane. Alle Rechte vorbehalten. Die unveränderte Weitergabe dieses Pakets ist erlaubt; weitere Rechte werden nicht gewährt.

Läuft mit Qt %1.</translation>
    </message>
</context>
<context>
    <name>IntroViewController</name>
    <message>
        <source>Welcome to Quillet</source>
        <comment>Introduction</comment>
        <translation>Willkommen bei Quillet</translation>
    </message>
    <message>
        <source>User Guide</source>
        <comment>Introduction</comment>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Begin</source>
        <comment>Introduction</comment>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Quillet</source>
        <comment>Introduction</comment>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>An hourglass with a power button: Quillet&apos;s picture</source>
        <comment>Introduction</comment>
        <translation>Eine Sanduhr mit einem Ein-/Aus-Knopf: das Bild von Quillet</translation>
    </message>
    <message>
        <source>Shut down, restart, sleep or log out after a countdown, at a clock time, again and again, or on chosen days; or run one of your scripts.</source>
        <comment>Introduction</comment>
        <translation>Herunterfahren, neu starten, in den Ruhezustand wechseln oder abmelden – nach einem Countdown, zu einer Uhrzeit, immer wieder oder an ausgewählten Tagen; oder eines Ihrer Skripte ausführen.</translation>
    </message>
</context>
<context>
    <name>LogindPowerActions</name>
    <message>
        <source>Quillet could not %1: %2</source>
        <translation>Quillet konnte die Aktion nicht ausführen (%1): %2</translation>
    </message>
    <message>
        <source>you are not allowed to do this</source>
        <translation>dazu fehlt Ihnen die Berechtigung</translation>
    </message>
    <message>
        <source>the system&apos;s login manager is not running</source>
        <translation>die Anmeldeverwaltung des Systems läuft nicht</translation>
    </message>
    <message>
        <source>the desktop&apos;s session manager is not running</source>
        <translation>die Sitzungsverwaltung der Arbeitsumgebung läuft nicht</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation>sie hat nicht geantwortet</translation>
    </message>
    <message>
        <source>it failed (%1)</source>
        <translation>es ist fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ObjectStore</name>
    <message>
        <source>The last changes to Quillet&apos;s store could not be read (its log %1 is damaged) and are lost.</source>
        <comment>Notification</comment>
        <translation>Die letzten Änderungen an Quillets Speicher konnten nicht gelesen werden (sein Protokoll %1 ist beschädigt) und sind verloren.</translation>
    </message>
    <message>
        <source>The last changes to Quillet&apos;s store could not be read (its log was damaged) and were left out. A copy of the log was kept at %1.</source>
        <comment>Notification</comment>
        <translation>Die letzten Änderungen an Quillets Speicher konnten nicht gelesen werden (sein Protokoll war beschädigt) und wurden ausgelassen. Eine Kopie des Protokolls liegt unter %1.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Quillet&apos;s store %1 was damaged: it was moved to %2 with its log, and Quillet started with an empty store. The running timers, presets and favourite scripts it held are in that copy.</source>
        <comment>Notification</comment>
        <translation>Quillets Speicher %1 war beschädigt: Er wurde mit seinem Protokoll nach %2 verschoben, und Quillet hat mit einem leeren Speicher begonnen. Die laufenden Timer, Vorlagen und Lieblingsskripte, die er enthielt, sind in dieser Kopie.</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>shut down</source>
        <translation>den Computer herunterfahren</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>den Computer neu starten</translation>
    </message>
    <message>
        <source>sleep</source>
        <translation>den Computer in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>log out</source>
        <translation>Sie abmelden</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>den Computer in den Tiefschlaf versetzen</translation>
    </message>
    <message>
        <source>go into hybrid sleep</source>
        <translation>den Computer in den hybriden Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation>den Bildschirm sperren</translation>
    </message>
</context>
<context>
    <name>PrefabTableCellView</name>
    <message>
        <source>Remove</source>
        <comment>Preset table</comment>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PreferencesGeneralViewController</name>
    <message>
        <source>Keep the display awake while timers run</source>
        <comment>Preferences</comment>
        <translation>Bildschirm eingeschaltet lassen, während Timer laufen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <comment>Preferences</comment>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Show status item</source>
        <comment>Preferences</comment>
        <translation>Symbol im Statusbereich anzeigen</translation>
    </message>
    <message>
        <source>No status area on this desktop</source>
        <comment>Preferences</comment>
        <translation>Diese Arbeitsumgebung hat keinen Statusbereich</translation>
    </message>
    <message>
        <source>Reset to Factory Settings</source>
        <comment>Preferences</comment>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>seconds before the action</source>
        <comment>Preferences</comment>
        <translation>Sekunden vor der Aktion</translation>
    </message>
    <message>
        <source>Notification:</source>
        <comment>Preferences</comment>
        <translation>Benachrichtigung:</translation>
    </message>
    <message>
        <source>Sleep:</source>
        <comment>Preferences</comment>
        <translation>Ruhezustand:</translation>
    </message>
    <message>
        <source>Login:</source>
        <comment>Preferences</comment>
        <translation>Anmeldung:</translation>
    </message>
    <message>
        <source>Status area:</source>
        <comment>Preferences</comment>
        <translation>Statusbereich:</translation>
    </message>
    <message>
        <source>Seconds before the action</source>
        <comment>Preferences</comment>
        <translation>Sekunden vor der Aktion</translation>
    </message>
    <message>
        <source>Reset all preferences to their defaults?</source>
        <comment>Alert - Window</comment>
        <translation>Alle Einstellungen auf ihre Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Alert - Window</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Window</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start at login is switched off, and the introduction is shown again at the next start.</source>
        <comment>Alert - Window</comment>
        <translation>Der Start bei der Anmeldung wird ausgeschaltet, und die Einführung erscheint beim nächsten Start wieder.</translation>
    </message>
</context>
<context>
    <name>PreferencesPrefabsViewController</name>
    <message>
        <source>Add</source>
        <comment>Presets</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Action selector</comment>
        <translation>Skriptverwaltung …</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Action selector</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>Presets</comment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Presets</comment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>Presets</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Preset name</source>
        <comment>Presets</comment>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Presets</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Log Out, or click again for more actions and scripts</source>
        <comment>Action selector</comment>
        <translation>Abmelden – oder erneut klicken für weitere Aktionen und Skripte</translation>
    </message>
</context>
<context>
    <name>PreferencesUpdateViewController</name>
    <message>
        <source>Download updates automatically</source>
        <comment>Preferences</comment>
        <translation>Aktualisierungen automatisch herunterladen</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <comment>Preferences</comment>
        <translation>Beta-Versionen einbeziehen</translation>
    </message>
    <message>
        <source>Updates come with the system&apos;s package manager.</source>
        <comment>Preferences</comment>
        <translation>Aktualisierungen kommen über die Paketverwaltung des Systems.</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>Preferences</comment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Preferences</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <source>Preferences</source>
        <comment>Preferences window</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preferences window</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Preferences window</comment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Preferences window</comment>
        <translation>Aktualisierungen</translation>
    </message>
</context>
<context>
    <name>ProcessScriptTasks</name>
    <message>
        <source>The script “%1” does not exist or cannot be read.</source>
        <translation>Das Skript „%1“ existiert nicht oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The script “%1” cannot run: its interpreter %2 is missing.</source>
        <translation>Das Skript „%1“ kann nicht ausgeführt werden: Sein Interpreter %2 fehlt.</translation>
    </message>
    <message>
        <source>The workflow “%1” cannot run: it has no executable “run” inside.</source>
        <translation>Der Arbeitsablauf „%1“ kann nicht ausgeführt werden: Er enthält keine ausführbare Datei „run“.</translation>
    </message>
    <message>
        <source>The script “%1” cannot run: Quillet runs .bash, .sh and .scpt files and .workflow bundles.</source>
        <translation>Das Skript „%1“ kann nicht ausgeführt werden: Quillet führt .bash-, .sh- und .scpt-Dateien sowie .workflow-Pakete aus.</translation>
    </message>
    <message>
        <source>The script “%1” could not be started: %2</source>
        <translation>Das Skript „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The shell ended without saying why (exit status %1).</source>
        <translation>Die Shell wurde ohne Begründung beendet (Exit-Status %1).</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 did not finish its check within five seconds.</source>
        <translation>%1 hat die Prüfung nicht innerhalb von fünf Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>This kind of script has no shell.</source>
        <translation>Für diese Art von Skript gibt es keine Shell.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillet is running but does not answer.</source>
        <translation>Quillet läuft, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--new-timer takes a mode (relative, repeat, absolute, daily or programend), not &quot;%1&quot;</source>
        <translation>--new-timer erwartet einen Modus (relative, repeat, absolute, daily oder programend), nicht „%1“</translation>
    </message>
</context>
<context>
    <name>ProgramEndTrigger</name>
    <message>
        <source>when %1 ends</source>
        <comment>Timer menu</comment>
        <translation>wenn %1 endet</translation>
    </message>
    <message>
        <source>When %1 ends</source>
        <comment>Mode label</comment>
        <translation>Wenn %1 endet</translation>
    </message>
</context>
<context>
    <name>ProgramPicker</name>
    <message>
        <source>Search by name, PID or command</source>
        <comment>Program list</comment>
        <translation>Nach Name, PID oder Befehl suchen</translation>
    </message>
    <message>
        <source>Search programs</source>
        <comment>Program list</comment>
        <translation>Programme durchsuchen</translation>
    </message>
    <message>
        <source>Programs</source>
        <comment>Program list</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>The timer acts when the chosen program ends</source>
        <comment>Program list</comment>
        <translation>Der Timer löst aus, wenn das gewählte Programm endet</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>Program list</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>PID</source>
        <comment>Program list</comment>
        <translation>PID</translation>
    </message>
    <message>
        <source>Running for</source>
        <comment>Program list</comment>
        <translation>Läuft seit</translation>
    </message>
    <message>
        <source>ended</source>
        <comment>Program list</comment>
        <translation>beendet</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore timers</source>
        <comment>Alert - Window</comment>
        <translation>Timer wiederherstellen</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Alert - Window</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Alert - Window</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <comment>Alert - Window</comment>
        <translation>Unbekannte Aktion</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>Alert - Window</comment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>Alert - Window</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 every %2</source>
        <comment>Alert - Window</comment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Alert - Window</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1 daily at %2</source>
        <comment>Alert - Window</comment>
        <translation>%1 täglich um %2</translation>
    </message>
    <message>
        <source>Missed timers</source>
        <comment>Alert - Window</comment>
        <translation>Verpasste Timer</translation>
    </message>
    <message>
        <source>%1 when %2 ends</source>
        <comment>Alert - Window</comment>
        <translation>%1, wenn %2 endet</translation>
    </message>
    <message>
        <source>%1 when %2 ended</source>
        <comment>Alert - Window</comment>
        <translation>%1, als %2 endete</translation>
    </message>
    <message>
        <source>Some timers did not finish last time and are still valid. Do you want to continue running them? (They start again automatically after 60 seconds.)</source>
        <comment>Alert - Window</comment>
        <translation>Einige Timer sind beim letzten Mal nicht zu Ende gelaufen und noch gültig. Sollen sie weiterlaufen? (Nach 60 Sekunden starten sie automatisch wieder.)</translation>
    </message>
    <message>
        <source>These timers fell due while Quillet was not running and did not run:</source>
        <comment>Alert - Window</comment>
        <translation>Diese Timer wurden fällig, während Quillet nicht lief, und wurden nicht ausgeführt:</translation>
    </message>
    <message>
        <source>%1 at %2 on %3</source>
        <comment>Alert - Window</comment>
        <translation>%1 um %2 am %3</translation>
    </message>
</context>
<context>
    <name>RestoreTableCellView</name>
    <message>
        <source>New Timer</source>
        <comment>Running timers</comment>
        <translation>Neuer Timer</translation>
    </message>
</context>
<context>
    <name>RestoreViewController</name>
    <message>
        <source>New Timer</source>
        <comment>Running timers</comment>
        <translation>Neuer Timer</translation>
    </message>
    <message>
        <source>No running timers</source>
        <comment>Running timers</comment>
        <translation>Keine laufenden Timer</translation>
    </message>
    <message>
        <source>Running timers</source>
        <comment>Running timers</comment>
        <translation>Laufende Timer</translation>
    </message>
    <message>
        <source>Stop Selected</source>
        <comment>Running timers</comment>
        <translation>Auswahl stoppen</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>%1 script (*.%2)</source>
        <comment>SavePanel - Button</comment>
        <translation>%1-Skript (*.%2)</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <comment>Alert - Window</comment>
        <translation>„%1“ existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>A file or folder with the same name already exists in “%1”. Replacing it will overwrite its current contents.</source>
        <comment>Alert - Window</comment>
        <translation>In „%1“ gibt es bereits eine Datei oder einen Ordner mit diesem Namen. Beim Ersetzen wird der bisherige Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Alert - Button</comment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Action %1 will run soon!</source>
        <comment>Notification</comment>
        <translation>Die Aktion %1 wird gleich ausgeführt!</translation>
    </message>
    <message>
        <source>+10 min</source>
        <comment>Notification</comment>
        <translation>+10 Min.</translation>
    </message>
</context>
<context>
    <name>SchedulerController</name>
    <message>
        <source>Quillet could not save its timers: %1</source>
        <comment>Notification</comment>
        <translation>Quillet konnte seine Timer nicht sichern: %1</translation>
    </message>
    <message>
        <source>Quillet could not run the script %1: %2</source>
        <comment>Notification</comment>
        <translation>Quillet konnte das Skript %1 nicht ausführen: %2</translation>
    </message>
</context>
<context>
    <name>SchedulerViewController</name>
    <message>
        <source>Script Manager…</source>
        <comment>Action selector</comment>
        <translation>Skriptverwaltung …</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Start button</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Start button</comment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Quit all applications</source>
        <comment>Alert - Window</comment>
        <translation>Alle Anwendungen beenden</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Time picker</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hours, minutes and seconds</source>
        <comment>Time picker</comment>
        <translation>Stunden, Minuten und Sekunden</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Action selector</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>When the action runs</source>
        <comment>Mode label</comment>
        <translation>Wann die Aktion ausgeführt wird</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <comment>Mode label</comment>
        <translation>%1 ist beendet</translation>
    </message>
    <message>
        <source>Choose the program to wait for</source>
        <comment>Mode label</comment>
        <translation>Wählen Sie das Programm, auf das gewartet wird</translation>
    </message>
    <message>
        <source>Runs on %1</source>
        <comment>Mode label</comment>
        <translation>Läuft %1</translation>
    </message>
    <message>
        <source>every day</source>
        <comment>Mode label</comment>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>Log Out, or click again for more actions and scripts</source>
        <comment>Action selector</comment>
        <translation>Abmelden – oder erneut klicken für weitere Aktionen und Skripte</translation>
    </message>
    <message>
        <source>Action %1 was not executed, sorry.</source>
        <comment>Notification</comment>
        <translation>Die Aktion %1 wurde leider nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Runs every day</source>
        <comment>Mode label</comment>
        <translation>Läuft jeden Tag</translation>
    </message>
    <message>
        <source>Quit all unnecessary applications and save all documents, so that nothing interrupts the action “%1”.</source>
        <comment>Alert - Window</comment>
        <translation>Beenden Sie alle nicht benötigten Anwendungen und speichern Sie alle Dokumente, damit die Aktion „%1“ nicht unterbrochen wird.</translation>
    </message>
    <message>
        <source>At %1</source>
        <comment>Mode label: the clock time when the action runs</comment>
        <translation>Um %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <comment>Mode label: the time left until the action runs</comment>
        <translation>In %1</translation>
    </message>
</context>
<context>
    <name>SchedulerWindowController</name>
    <message>
        <source>Relative</source>
        <comment>Mode menu</comment>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Mode menu</comment>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Mode menu</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Mode menu</comment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Timer mode</source>
        <comment>Mode menu</comment>
        <translation>Timer-Modus</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <comment>Main menu</comment>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Main menu</comment>
        <translation>Neuer Timer</translation>
    </message>
    <message>
        <source>New Repeating Timer</source>
        <comment>Main menu</comment>
        <translation>Neuer wiederholender Timer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <comment>Main menu</comment>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>New Absolute Timer</source>
        <comment>Main menu</comment>
        <translation>Neuer absoluter Timer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <comment>Main menu</comment>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>New Daily Timer</source>
        <comment>Main menu</comment>
        <translation>Neuer täglicher Timer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <comment>Main menu</comment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Main menu</comment>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Main menu</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>Main menu</comment>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <comment>Main menu</comment>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Main menu</comment>
        <translation>Skriptverwaltung …</translation>
    </message>
    <message>
        <source>When a Program Ends</source>
        <comment>Mode menu</comment>
        <translation>Wenn ein Programm endet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Main menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillet Help</source>
        <comment>Main menu</comment>
        <translation>Quillet-Hilfe</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <comment>Main menu</comment>
        <translation>Über Quillet</translation>
    </message>
    <message>
        <source>Ti&amp;mers</source>
        <comment>Main menu</comment>
        <translation>Alle Ti&amp;mer</translation>
    </message>
</context>
<context>
    <name>ScriptEditor</name>
    <message>
        <source>shut down the computer</source>
        <translation>den Computer herunterfahren</translation>
    </message>
    <message>
        <source>restart the computer</source>
        <translation>den Computer neu starten</translation>
    </message>
    <message>
        <source>put the computer to sleep</source>
        <translation>den Computer in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>log you out</source>
        <translation>Sie abmelden</translation>
    </message>
    <message>
        <source>hibernate the computer</source>
        <translation>den Computer in den Tiefschlaf versetzen</translation>
    </message>
    <message>
        <source>put the computer into hybrid sleep</source>
        <translation>den Computer in den hybriden Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation>den Bildschirm sperren</translation>
    </message>
</context>
<context>
    <name>ScriptEditorViewController</name>
    <message>
        <source>Build</source>
        <comment>Script editor</comment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <comment>Script editor</comment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Build succeeded.</source>
        <comment>Script editor</comment>
        <translation>Prüfung erfolgreich.</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>Script editor</comment>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Build result</source>
        <comment>Script editor</comment>
        <translation>Ergebnis der Prüfung</translation>
    </message>
    <message>
        <source>Notice</source>
        <comment>Script editor</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Quillet builds and runs AppleScript and shell scripts only.</source>
        <comment>Script editor</comment>
        <translation>Quillet übersetzt und startet nur AppleScript- und Shell-Skripte.</translation>
    </message>
    <message>
        <source>A workflow runs as it is: there is nothing to build.</source>
        <comment>Script editor</comment>
        <translation>Ein Arbeitsablauf läuft, wie er ist: Es gibt nichts zu übersetzen.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <comment>Script editor</comment>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>The shell found no syntax errors.</source>
        <comment>Script editor</comment>
        <translation>Die Shell hat keine Syntaxfehler gefunden.</translation>
    </message>
</context>
<context>
    <name>ScriptEditorWindowController</name>
    <message>
        <source>&amp;Script</source>
        <comment>Script editor menu</comment>
        <translation>&amp;Skript</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Script editor menu</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <comment>Script editor menu</comment>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Build</source>
        <comment>Script editor menu</comment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Script editor menu</comment>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Script editor menu</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>Script editor menu</comment>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>This script will %1. Run it now?</source>
        <comment>Alert - Window</comment>
        <translation>Dieses Skript wird %1. Jetzt ausführen?</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Alert - Button</comment>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert - Button</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quillet builds and runs AppleScript and shell scripts only.</source>
        <comment>Script editor</comment>
        <translation>Quillet übersetzt und startet nur AppleScript- und Shell-Skripte.</translation>
    </message>
    <message>
        <source>The script could not be written to a temporary file to run it.</source>
        <comment>Script editor</comment>
        <translation>Das Skript konnte nicht zum Ausführen in eine temporäre Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The script is running.</source>
        <comment>Script editor</comment>
        <translation>Das Skript läuft.</translation>
    </message>
    <message>
        <source>Quit Quillet</source>
        <comment>Script editor menu</comment>
        <translation>Quillet beenden</translation>
    </message>
</context>
<context>
    <name>ScriptUrl</name>
    <message>
        <source>its script has a “%” that is not followed by two hexadecimal digits.</source>
        <translation>sein Skript enthält ein „%“, auf das keine zwei Hexadezimalziffern folgen.</translation>
    </message>
    <message>
        <source>its script is larger than %1 KiB.</source>
        <translation>sein Skript ist größer als %1 KiB.</translation>
    </message>
    <message>
        <source>its script is not UTF-8 text.</source>
        <translation>sein Skript ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>it has no script item (the third item of its query).</source>
        <translation>er hat keinen Skript-Eintrag (den dritten Eintrag seiner Abfrage).</translation>
    </message>
    <message>
        <source>its script item has no text.</source>
        <translation>sein Skript-Eintrag hat keinen Text.</translation>
    </message>
    <message>
        <source>its name cannot be the name of a file.</source>
        <translation>sein Name kann nicht der Name einer Datei sein.</translation>
    </message>
</context>
<context>
    <name>ScriptViewController</name>
    <message>
        <source>Open Scripts Folder</source>
        <comment>Script manager</comment>
        <translation>Skriptordner öffnen</translation>
    </message>
    <message>
        <source>New Script</source>
        <comment>Script manager</comment>
        <translation>Neues Skript</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>Script manager</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Drop a script file here to copy it into the scripts folder</source>
        <comment>Script manager</comment>
        <translation>Skriptdatei hier ablegen, um sie in den Skriptordner zu kopieren</translation>
    </message>
    <message>
        <source>Example Scripts</source>
        <comment>Script manager</comment>
        <translation>Beispielskripte</translation>
    </message>
    <message>
        <source>Open the example scripts that come with Quillet</source>
        <comment>Script manager</comment>
        <translation>Die mit Quillet gelieferten Beispielskripte öffnen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <comment>Script manager</comment>
        <translation>Skripte</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>Script Manager</source>
        <comment>Script manager</comment>
        <translation>Skriptverwaltung</translation>
    </message>
</context>
<context>
    <name>ScriptsFolder</name>
    <message>
        <source>The scripts folder %1 could not be created.</source>
        <translation>Der Skriptordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ScriptsUi</name>
    <message>
        <source>This link holds no script: %1</source>
        <comment>Script link</comment>
        <translation>Dieser Link enthält kein Skript: %1</translation>
    </message>
</context>
<context>
    <name>SettingsUserDefaults</name>
    <message>
        <source>Quillet&apos;s settings file %1 has lines that Quillet cannot read (the first: &quot;%2&quot;). Quillet uses its defaults for them, and kept a copy of the file at %3.</source>
        <comment>Notification</comment>
        <translation>Quillets Einstellungsdatei %1 enthält Zeilen, die Quillet nicht lesen kann (die erste: „%2“). Quillet verwendet dafür seine Standardwerte und hat eine Kopie der Datei unter %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>StatusBarMenu</name>
    <message>
        <source>Quillet</source>
        <comment>Status menu</comment>
        <translation>Quillet</translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Status menu</comment>
        <translation>Neuer Timer</translation>
    </message>
    <message>
        <source>New Repeating Timer</source>
        <comment>Status menu</comment>
        <translation>Neuer wiederholender Timer</translation>
    </message>
    <message>
        <source>New Absolute Timer</source>
        <comment>Status menu</comment>
        <translation>Neuer absoluter Timer</translation>
    </message>
    <message>
        <source>New Daily Timer</source>
        <comment>Status menu</comment>
        <translation>Neuer täglicher Timer</translation>
    </message>
    <message>
        <source>Running Timers…</source>
        <comment>Status menu</comment>
        <translation>Laufende Timer …</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>Status menu</comment>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Quillet</source>
        <comment>Status menu</comment>
        <translation>Quillet beenden</translation>
    </message>
    <message>
        <source>Script Manager…</source>
        <comment>Status menu</comment>
        <translation>Skriptverwaltung …</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <comment>Stepper</comment>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>Stepper</comment>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TimerArguments</name>
    <message>
        <source>%1 is not a length (such as 90, 45m, 1h30m or 01:30:00)</source>
        <translation>%1 ist keine Dauer (etwa 90, 45m, 1h30m oder 01:30:00)</translation>
    </message>
    <message>
        <source>the length %1 is longer than 23:59:59</source>
        <translation>die Dauer %1 ist länger als 23:59:59</translation>
    </message>
    <message>
        <source>the time %1 is not a clock time</source>
        <translation>die Zeit %1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>the day list %1 has an empty day</source>
        <translation>die Liste der Tage %1 enthält einen leeren Tag</translation>
    </message>
    <message>
        <source>%1 is not a day (such as mon, monday or mon-fri)</source>
        <translation>%1 ist kein Tag (etwa mon, monday oder mon-fri)</translation>
    </message>
    <message>
        <source>the length %1 is zero</source>
        <translation>die Dauer %1 ist null</translation>
    </message>
</context>
<context>
    <name>TimerAutomationHandler</name>
    <message>
        <source>only a Daily timer runs on chosen days</source>
        <translation>nur ein täglicher Timer läuft an ausgewählten Tagen</translation>
    </message>
    <message>
        <source>no timer has the id %1</source>
        <translation>kein Timer hat die Kennung %1</translation>
    </message>
    <message>
        <source>the timer %1 is not running</source>
        <translation>der Timer %1 läuft nicht</translation>
    </message>
    <message>
        <source>no preset has the id %1</source>
        <translation>keine Vorlage hat die Kennung %1</translation>
    </message>
    <message>
        <source>the preset %1 has no action that Quillet knows</source>
        <translation>die Vorlage %1 hat keine Aktion, die Quillet kennt</translation>
    </message>
    <message>
        <source>the preset %1 could not be started</source>
        <translation>die Vorlage %1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>there is no script %1 in the scripts folder %2</source>
        <translation>im Skriptordner %2 gibt es kein Skript %1</translation>
    </message>
    <message>
        <source>this computer cannot %1</source>
        <translation>dieser Computer kann das nicht: %1</translation>
    </message>
    <message>
        <source>%1 is not an action (%2, or Script:&lt;id or file name&gt;)</source>
        <translation>%1 ist keine Aktion (%2 oder Script:&lt;Kennung oder Dateiname&gt;)</translation>
    </message>
    <message>
        <source>you are not allowed to %1 on this computer</source>
        <translation>auf diesem Computer ist Ihnen das nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>%1 is not a process id (a PID)</source>
        <translation>%1 ist keine Prozesskennung (PID)</translation>
    </message>
    <message>
        <source>no program runs with the PID %1</source>
        <translation>kein Programm läuft mit der PID %1</translation>
    </message>
    <message>
        <source>%1 is not a mode (Relative, Absolute, Repeat, Daily or ProgramEnd)</source>
        <translation>%1 ist kein Modus (Relative, Absolute, Repeat, Daily oder ProgramEnd)</translation>
    </message>
    <message>
        <source>the timer %1 waits for its program to end: it has no time to move yet</source>
        <translation>der Timer %1 wartet auf das Ende seines Programms: Er hat noch keine Zeit, die sich verschieben ließe</translation>
    </message>
    <message>
        <source>the timer %1 stopped, but Quillet could not delete its record (%2): it may come back after you log out</source>
        <translation>der Timer %1 wurde gestoppt, aber Quillet konnte seinen Eintrag nicht löschen (%2): Er kann nach dem Abmelden zurückkommen</translation>
    </message>
    <message>
        <source>the timers stopped, but Quillet could not delete the record of %1 (%2): it may come back after you log out</source>
        <translation>die Timer wurden gestoppt, aber Quillet konnte den Eintrag von %1 nicht löschen (%2): Er kann nach dem Abmelden zurückkommen</translation>
    </message>
    <message>
        <source>Quillet already has %1 timers, as many as it can keep at once; stop some first</source>
        <translation>Quillet hat schon %1 Timer, so viele, wie es gleichzeitig führen kann; bitte zuerst welche stoppen</translation>
    </message>
    <message>
        <source>a postponement must be longer than 0 seconds and at most 23:59:59, not %1 seconds</source>
        <translation>ein Aufschub muss länger als 0 Sekunden und höchstens 23:59:59 sein, nicht %1 Sekunden</translation>
    </message>
    <message>
        <source>the timer %1 is running, but Quillet could not save it (%2): it is lost when Quillet ends</source>
        <translation>der Timer %1 läuft, aber Quillet konnte ihn nicht sichern (%2): Er geht verloren, wenn Quillet endet</translation>
    </message>
    <message>
        <source>the timer %1 was postponed, but Quillet could not save that (%2): it runs at the old time if Quillet restarts</source>
        <translation>der Timer %1 wurde verschoben, aber Quillet konnte das nicht sichern (%2): Nach einem Neustart von Quillet läuft er zur alten Zeit</translation>
    </message>
</context>
<context>
    <name>TimerError</name>
    <message>
        <source>No program to wait for was chosen.</source>
        <comment>Error</comment>
        <translation>Es wurde kein Programm gewählt, auf das gewartet wird.</translation>
    </message>
    <message>
        <source>%1 is no longer running: a timer can wait only for a running program.</source>
        <comment>Error</comment>
        <translation>%1 läuft nicht mehr: Ein Timer kann nur auf ein laufendes Programm warten.</translation>
    </message>
</context>
<context>
    <name>TimerMenu</name>
    <message>
        <source>Timers</source>
        <comment>Status menu</comment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>New Timer</source>
        <comment>Status menu</comment>
        <translation>Neuer Timer</translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>Status menu</comment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>No presets</source>
        <comment>Status menu</comment>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Status menu timer</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Status menu timer</comment>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>TimerTableCellView</name>
    <message>
        <source>Edit</source>
        <comment>Script manager</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Open the script in the editor</source>
        <comment>Script manager</comment>
        <translation>Das Skript im Editor öffnen</translation>
    </message>
    <message>
        <source>Favourite: listed in the timers&apos; action menu</source>
        <comment>Script manager</comment>
        <translation>Favorit: im Aktionsmenü der Timer aufgeführt</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <comment>Script manager</comment>
        <translation>Favorit %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>Script manager</comment>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>XdgLoginItems</name>
    <message>
        <source>The autostart entry %1 could not be removed: %2</source>
        <comment>Preferences</comment>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written: %2</source>
        <comment>Preferences</comment>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The autostart folder %1 could not be created</source>
        <comment>Preferences</comment>
        <translation>Der Autostart-Ordner %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>quillet-osascript</name>
    <message>
        <source>usage: quillet-osascript FILE</source>
        <translation>Aufruf: quillet-osascript DATEI</translation>
    </message>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation>%1: die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1:%2: syntax error: %3 (%4)</source>
        <translation>%1:%2: Syntaxfehler: %3 (%4)</translation>
    </message>
    <message>
        <source>%1: execution error: %2 (%3)</source>
        <translation>%1: Ausführungsfehler: %2 (%3)</translation>
    </message>
</context>
</TS>
