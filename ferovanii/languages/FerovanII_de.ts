<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Ferovan II</source>
        <translation>Über Ferovan II</translation>
    </message>
    <message>
        <source> Version Id:</source>
        <translation> Versionskennung:</translation>
    </message>
    <message>
        <source>Build Id:</source>
        <translation>Build-Kennung:</translation>
    </message>
    <message>
        <source>Version Control Number:</source>
        <translation>Revisionsnummer:</translation>
    </message>
    <message>
        <source>Instrument Serial Number:</source>
        <translation>Seriennummer des Geräts:</translation>
    </message>
    <message>
        <source> Website:</source>
        <translation> Webseite:</translation>
    </message>
    <message>
        <source>View Licences</source>
        <translation>Lizenzen anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AddPatientForm</name>
    <message>
        <source>Patient Details</source>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Patient Details Not Saved</source>
        <translation>Patientendaten nicht gespeichert</translation>
    </message>
    <message>
        <source>The patient details have changed. Do you want to save them?</source>
        <translation>Die Patientendaten wurden geändert. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>AuditViewerDialog</name>
    <message>
        <source>Audit Log</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Audit trail of the practice&apos;s database.</source>
        <translation>Prüfprotokoll der Praxisdatenbank.</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Unknown</source>
        <comment>Unknown time</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown operator</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Cannot access backup location</source>
        <translation>Kein Zugriff auf den Sicherungsort</translation>
    </message>
    <message>
        <source>Unable to create backup file</source>
        <translation>Sicherungsdatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Database could not be backed up</source>
        <translation>Die Datenbank konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>The backup location is reserved</source>
        <translation>Der Sicherungsort ist reserviert</translation>
    </message>
    <message>
        <source>The backup location is full</source>
        <translation>Der Sicherungsort ist voll</translation>
    </message>
    <message>
        <source>Database Backed Up Successfully</source>
        <translation>Datenbank erfolgreich gesichert</translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; is not accessible. Please select an existing writeable folder or, if the location specifies a removable drive, ensure the device is connected.</source>
        <translation>Auf den Sicherungsort „%1“ kann nicht zugegriffen werden. Bitte wählen Sie einen vorhandenen, beschreibbaren Ordner oder stellen Sie sicher, dass das Gerät angeschlossen ist, wenn der Ort auf einem Wechseldatenträger liegt.</translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; is not writeable. Please check you have permission to write to this folder and that the location is not write-protected.</source>
        <translation>Der Sicherungsort „%1“ ist nicht beschreibbar. Bitte prüfen Sie, ob Sie in diesen Ordner schreiben dürfen und ob der Ort nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>The database could not be backed up. Check that PostgreSQL is installed and configured correctly.</source>
        <translation>Die Datenbank konnte nicht gesichert werden. Prüfen Sie, ob PostgreSQL richtig installiert und eingerichtet ist.</translation>
    </message>
    <message>
        <source>The selected folder contains installed programs or database information and cannot be used for backup, please choose another folder.</source>
        <translation>Der gewählte Ordner enthält installierte Programme oder Datenbankdaten und kann nicht für Sicherungen verwendet werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; does not have enough disk space. Please select another existing writeable folder.</source>
        <translation>Am Sicherungsort „%1“ ist nicht genug Speicherplatz frei. Bitte wählen Sie einen anderen vorhandenen, beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>The following backup file has been successfully created:
 &quot;%1&quot;.</source>
        <translation>Die folgende Sicherungsdatei wurde erfolgreich erstellt:
 „%1“.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>On Closedown</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>BackupManagerDialog</name>
    <message>
        <source>Manage Backups</source>
        <comment>Title of Backup Manager dialog</comment>
        <translation>Sicherungen verwalten</translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation>Diese Einstellungen bearbeiten...</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BackupManagerForm</name>
    <message>
        <source>Backup/Restore</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>The data created by this application should be regularly backed up to another location, preferably to a memory stick or network drive. The backup schedule can be configured below.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die Daten dieses Programms sollten regelmäßig an einem anderen Ort gesichert werden, am besten auf einem USB-Stick oder einem Netzlaufwerk. Den Sicherungsplan können Sie unten einstellen.</translation>
    </message>
    <message>
        <source>Backup location</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>...</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse for a location for storing backups.</source>
        <comment>Tooltip for Browse button on BackupManager form</comment>
        <translation>Einen Ort zum Speichern der Sicherungen suchen.</translation>
    </message>
    <message>
        <source>Last successful backup:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Letzte erfolgreiche Sicherung:</translation>
    </message>
    <message>
        <source>Next scheduled backup:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Nächste geplante Sicherung:</translation>
    </message>
    <message>
        <source>Time now:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Aktuelle Zeit:</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Save the current database to the specified backup location.</source>
        <comment>Tooltip for Backup Now button on BackupManager form</comment>
        <translation>Die aktuelle Datenbank am angegebenen Sicherungsort speichern.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore a previously saved copy of the database.</source>
        <comment>Tooltip for Restore button on BackupManager form</comment>
        <translation>Eine früher gespeicherte Kopie der Datenbank wiederherstellen.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Sicherungsplan</translation>
    </message>
    <message>
        <source>The database will be automatically backed up according to the following schedule.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die Datenbank wird nach dem folgenden Plan automatisch gesichert.</translation>
    </message>
    <message>
        <source>Every Day</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>at</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>um</translation>
    </message>
    <message>
        <source>Every Week</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>am</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for Monday - appears on Backup Manager form</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for Tuesday - appears on Backup Manager form</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for Wednesday - appears on Backup Manager form</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for Thursday - appears on Backup Manager form</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for Friday - appears on Backup Manager form</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for Saturday - appears on Backup Manager form</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for Sunday - appears on Backup Manager form</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Every Month</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>on day</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>am Tag</translation>
    </message>
    <message>
        <source>Do not backup on a schedule</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Nicht nach Plan sichern</translation>
    </message>
    <message>
        <source>Backup every time the application is closed down.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Bei jedem Beenden des Programms sichern.</translation>
    </message>
    <message>
        <source>The backup location cannot be empty. Please specify a directory.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Der Sicherungsort darf nicht leer sein. Bitte geben Sie einen Ordner an.</translation>
    </message>
    <message>
        <source>Warning: The backup location is currently inaccessible. Please ensure that it is available when the backup is performed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Warnung: Auf den Sicherungsort kann zurzeit nicht zugegriffen werden. Bitte stellen Sie sicher, dass er bei der Sicherung verfügbar ist.</translation>
    </message>
    <message>
        <source>Warning: The backup location cannot be written to. Please ensure that it is writeable when the backup is performed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Warnung: In den Sicherungsort kann nicht geschrieben werden. Bitte stellen Sie sicher, dass er bei der Sicherung beschreibbar ist.</translation>
    </message>
    <message>
        <source>The selected folder contains installed programs or database information and cannot be used for backup. Please choose another folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Der gewählte Ordner enthält installierte Programme oder Datenbankdaten und kann nicht für Sicherungen verwendet werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The backup location did not have enough disk space.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Am Sicherungsort war nicht genug Speicherplatz frei.
Bitte wählen Sie einen anderen vorhandenen, beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>There have been changes to the database since the last backup.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Seit der letzten Sicherung wurde die Datenbank geändert.</translation>
    </message>
    <message>
        <source>There are currently no changes to the database to be backed up.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Zurzeit gibt es keine Änderungen an der Datenbank, die zu sichern wären.</translation>
    </message>
    <message>
        <source>Warning: No regular backup has been scheduled. If your hard disk fails, you risk losing all your data.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Warnung: Es ist keine regelmäßige Sicherung geplant. Fällt Ihre Festplatte aus, können alle Ihre Daten verloren gehen.</translation>
    </message>
    <message>
        <source>The last backup was successful.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die letzte Sicherung war erfolgreich.</translation>
    </message>
    <message>
        <source>The last backup failed. The backup location did not exist.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die letzte Sicherung ist fehlgeschlagen. Der Sicherungsort war nicht vorhanden.
Bitte wählen Sie einen anderen vorhandenen, beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>The last backup failed. The backup location did not have enough disk space.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die letzte Sicherung ist fehlgeschlagen. Am Sicherungsort war nicht genug Speicherplatz frei.
Bitte wählen Sie einen anderen vorhandenen, beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>The last backup failed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Die letzte Sicherung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There have been no backups.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Es gab noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Kein Plan festgelegt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Appears on Backup Manager form</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Specify Backup Location</source>
        <comment>Title of the folder dialog of the Backup Manager form</comment>
        <translation>Sicherungsort angeben</translation>
    </message>
    <message>
        <source>Database Restore</source>
        <comment>Title of the restore question</comment>
        <translation>Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>Warning: Data entered since the last backup will be lost.</source>
        <comment>Restore question</comment>
        <translation>Warnung: Seit der letzten Sicherung eingegebene Daten gehen verloren.</translation>
    </message>
    <message>
        <source>Restoring a backup of the database will overwrite the current operator and patient data. It is highly recommended that you do a backup before restoring unless you are sure you do not want to keep your changes.

Do you want to backup the current database first?</source>
        <comment>Restore question</comment>
        <translation>Beim Wiederherstellen einer Sicherung werden die aktuellen Bediener- und Patientendaten überschrieben. Es wird dringend empfohlen, vor dem Wiederherstellen eine Sicherung zu erstellen, es sei denn, Sie wollen Ihre Änderungen sicher nicht behalten.

Möchten Sie zuerst die aktuelle Datenbank sichern?</translation>
    </message>
    <message>
        <source>The current operator and patient data is about to be replaced.</source>
        <comment>Restore question</comment>
        <translation>Die aktuellen Bediener- und Patientendaten werden gleich ersetzt.</translation>
    </message>
    <message>
        <source>Restoring a previous copy of the database will overwrite the current operator and patient data. Although the data has not changed since the last backup, it is recommended that you do a manual backup before restoring if the previous backup is not currently available.

Do you want to backup the current database first?</source>
        <comment>Restore question</comment>
        <translation>Beim Wiederherstellen einer früheren Kopie der Datenbank werden die aktuellen Bediener- und Patientendaten überschrieben. Die Daten haben sich seit der letzten Sicherung zwar nicht geändert, doch wird eine manuelle Sicherung vor dem Wiederherstellen empfohlen, falls die letzte Sicherung gerade nicht verfügbar ist.

Möchten Sie zuerst die aktuelle Datenbank sichern?</translation>
    </message>
    <message>
        <source>Yes (Recommended)</source>
        <comment>Restore question</comment>
        <translation>Ja (empfohlen)</translation>
    </message>
    <message>
        <source>No, just restore</source>
        <comment>Restore question</comment>
        <translation>Nein, nur wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Restore question</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Database Backed Up Successfully</source>
        <comment>Restore question</comment>
        <translation>Datenbank erfolgreich gesichert</translation>
    </message>
    <message>
        <source>The following backup file has been successfully created:
 &quot;%1&quot;. 

On pressing OK, the backup file to restore can be selected.</source>
        <comment>Restore question</comment>
        <translation>Die folgende Sicherungsdatei wurde erfolgreich erstellt:
 „%1“. 

Nach einem Klick auf OK können Sie die wiederherzustellende Sicherungsdatei auswählen.</translation>
    </message>
    <message>
        <source>Select File to Restore</source>
        <comment>Title of the file dialog</comment>
        <translation>Wiederherzustellende Datei auswählen</translation>
    </message>
    <message>
        <source>Backup files(*.backup)</source>
        <comment>Filter of the file dialog</comment>
        <translation>Sicherungsdateien(*.backup)</translation>
    </message>
    <message>
        <source>Database Restored Successfully</source>
        <comment>Restore question</comment>
        <translation>Datenbank erfolgreich wiederhergestellt</translation>
    </message>
    <message>
        <source>The data has been successfully restored from the backup file
 &quot;%1&quot;.</source>
        <comment>Restore question</comment>
        <translation>Die Daten wurden erfolgreich aus der Sicherungsdatei
 „%1“ wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>ClosedownErrorDialog</name>
    <message>
        <source>Backup on Close Error</source>
        <comment>Title of pop shown when application cannot backup on close</comment>
        <translation>Fehler bei der Sicherung beim Beenden</translation>
    </message>
    <message>
        <source>The option to backup the FerovanII database on application close is selected, but there has been an error during the backup.</source>
        <comment>Description on the warning popup shown when backup on closedown fails</comment>
        <translation>Die Sicherung der FerovanII-Datenbank beim Beenden des Programms ist eingeschaltet, doch bei der Sicherung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Choose between the following options:</source>
        <comment>Appears above options in a warning popup shown when backup on closedown fails</comment>
        <translation>Wählen Sie eine der folgenden Möglichkeiten:</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Edit Backup Settings...</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation>Sicherungseinstellungen bearbeiten...</translation>
    </message>
    <message>
        <source>Cancel Close</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation>Beenden abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfigWizard</name>
    <message>
        <source>Configuration Wizard</source>
        <translation>Konfigurationsassistent</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Set up the language, operators, practice details and backups.</source>
        <translation>Sprache, Bediener, Praxisdaten und Sicherungen einrichten.</translation>
    </message>
</context>
<context>
    <name>Global</name>
    <message>
        <source>Administrator</source>
        <comment>Administrator user type</comment>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Technician</source>
        <comment>Technician user type</comment>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export results table user type</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>Accept</source>
        <comment>Confidence Level String for accepted results (Imperative Mood Verb)</comment>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Caution</source>
        <comment>Confidence Level String for caution results (Imperative Mood Verb)</comment>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>Confidence Level string for rejected results (Imperative Mood Verb)</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>%1%2%3%4%5%6%7%8%9</source>
        <comment>Address line1, address line2, city, province,zip</comment>
        <translation>%1%2%3%4%5%6%7%8%9</translation>
    </message>
</context>
<context>
    <name>HomeScreenForm</name>
    <message>
        <source>Test New Patient (Ctrl+Alt+F1)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation>Neuen Patienten testen (Strg+Alt+F1)</translation>
    </message>
    <message>
        <source>Test
New Patient</source>
        <comment>Text for button on Homescreen</comment>
        <translation>Neuen Patienten
testen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F1</source>
        <comment>Shortcut for Test New Patient button</comment>
        <translation>Ctrl+Alt+F1</translation>
    </message>
    <message>
        <source>Test or View an Existing Patient (Ctrl+Alt+F2)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation>Vorhandenen Patienten testen oder anzeigen (Strg+Alt+F2)</translation>
    </message>
    <message>
        <source>Test/View
Existing Patient</source>
        <comment>Text for button on Homescreen</comment>
        <translation>Vorhandenen Patienten
testen/anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F2</source>
        <comment>Shortcut for Test Existing Patient button</comment>
        <translation>Ctrl+Alt+F2</translation>
    </message>
    <message>
        <source>View Reports (Ctrl+Alt+F3)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation>Berichte anzeigen (Strg+Alt+F3)</translation>
    </message>
    <message>
        <source>View
Reports</source>
        <comment>Text for button on Homescreen</comment>
        <translation>Berichte
anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F3</source>
        <comment>Shortcut for View Reports button</comment>
        <translation>Ctrl+Alt+F3</translation>
    </message>
    <message>
        <source>Change Operator (Ctrl+Alt+F4)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation>Bediener wechseln (Strg+Alt+F4)</translation>
    </message>
    <message>
        <source>Change
Operator</source>
        <comment>Text for button on Homescreen</comment>
        <translation>Bediener
wechseln</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F4</source>
        <comment>Shortcut for Change Operator button</comment>
        <translation>Ctrl+Alt+F4</translation>
    </message>
    <message>
        <source>No operator</source>
        <translation>Kein Bediener</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The patients in the database could not be counted. Check that the database is running, then try again.</source>
        <translation>Die Patienten in der Datenbank konnten nicht gezählt werden. Prüfen Sie, ob die Datenbank läuft, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No Existing Patients</source>
        <translation>Keine vorhandenen Patienten</translation>
    </message>
    <message>
        <source>There are no existing patients, please add a patient using the Test New Patient button.</source>
        <translation>Es sind keine Patienten vorhanden. Bitte legen Sie mit der Schaltfläche Neuen Patienten testen einen Patienten an.</translation>
    </message>
</context>
<context>
    <name>LicenseViewDialog</name>
    <message>
        <source>Ferovan II Licence Details</source>
        <comment>Title of licence viewer dialog</comment>
        <translation>Ferovan II Lizenzinformationen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text on button of licence viewer dialog</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corlith Ferovan II</source>
        <comment>Application title</comment>
        <translation>Corlith Ferovan II</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>Top level menu for File items</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <comment>Top level menu for configuration items</comment>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Top level menu for Help items</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Ergebnisse &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export Results</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Export the Results to a CSV file</source>
        <comment>Tooltip for the Export Results menu</comment>
        <translation>Die Ergebnisse in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Edit &amp;Practice...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Praxis bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Practice</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Praxis bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Practice details.</source>
        <comment>Tooltip for the Edit Practice menu</comment>
        <translation>Die Praxisdaten bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open the About box.</source>
        <comment>Tooltip for the About menu</comment>
        <translation>Das Infofenster öffnen.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>Tooltip for the Exit menu</comment>
        <translation>Die Anwendung beenden.</translation>
    </message>
    <message>
        <source>Manage &amp;Operators...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Bediener verwalten...</translation>
    </message>
    <message>
        <source>Manage Operators</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Bediener verwalten</translation>
    </message>
    <message>
        <source>Open the Manage Operators dialog.</source>
        <comment>Tooltip for the Manage Operators menu</comment>
        <translation>Den Dialog Bediener verwalten öffnen.</translation>
    </message>
    <message>
        <source>Configuration &amp;Wizard...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Konfigurations&amp;assistent...</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Konfigurationsassistent</translation>
    </message>
    <message>
        <source>Open the Configuration Wizard.</source>
        <comment>Tooltip for the Configuration Wizard menu</comment>
        <translation>Den Konfigurationsassistenten öffnen.</translation>
    </message>
    <message>
        <source>View Audit &amp;Log...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Prüf&amp;protokoll anzeigen...</translation>
    </message>
    <message>
        <source>Open the Audit Log dialog.</source>
        <comment>Tooltip for the Audit Log menu</comment>
        <translation>Das Prüfprotokoll öffnen.</translation>
    </message>
    <message>
        <source>Manage &amp;Backups...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Sicherungen verwalten...</translation>
    </message>
    <message>
        <source>Manage Backups</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Sicherungen verwalten</translation>
    </message>
    <message>
        <source>Open the Manage Backups dialog.</source>
        <comment>Tooltip for the Manage Backup menu</comment>
        <translation>Den Dialog Sicherungen verwalten öffnen.</translation>
    </message>
    <message>
        <source>&amp;Reports...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Be&amp;richte...</translation>
    </message>
    <message>
        <source>Reports</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Open the Reports dialog.</source>
        <comment>Tooltip for the Reports menu</comment>
        <translation>Den Berichtsdialog öffnen.</translation>
    </message>
    <message>
        <source>&amp;Instruction Manual</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>&amp;Gebrauchsanweisung</translation>
    </message>
    <message>
        <source>Instruction Manual</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation>Gebrauchsanweisung</translation>
    </message>
    <message>
        <source>Open the Instruction Manual</source>
        <comment>Tooltip for the Instruction Manual menu</comment>
        <translation>Die Gebrauchsanweisung öffnen</translation>
    </message>
    <message>
        <source>F1</source>
        <comment>Shortcut key for showing the Instruction Manual</comment>
        <translation>F1</translation>
    </message>
    <message>
        <source>Error opening the database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>There has been an error opening the database</source>
        <translation>Beim Öffnen der Datenbank ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Check that the database has been installed correctly.</source>
        <translation>Prüfen Sie, ob die Datenbank richtig installiert ist.</translation>
    </message>
    <message>
        <source>Error importing the database</source>
        <translation>Fehler beim Importieren der Datenbank</translation>
    </message>
    <message>
        <source>There were issues with importing the database from a previous version.</source>
        <translation>Beim Importieren der Datenbank einer früheren Version sind Probleme aufgetreten.</translation>
    </message>
    <message>
        <source>You may not have a database to import.</source>
        <translation>Möglicherweise ist keine Datenbank zum Importieren vorhanden.</translation>
    </message>
    <message>
        <source>Database import error</source>
        <translation>Fehler beim Datenbankimport</translation>
    </message>
    <message>
        <source>Contact </source>
        <translation>Wenden Sie sich an </translation>
    </message>
    <message>
        <source>Unsupported database version found</source>
        <translation>Nicht unterstützte Datenbankversion gefunden</translation>
    </message>
    <message>
        <source>A version 2.03 database has been found.</source>
        <translation>Es wurde eine Datenbank der Version 2.03 gefunden.</translation>
    </message>
    <message>
        <source>This cannot be imported into this version of the Ferovan II software.</source>
        <translation>Sie kann nicht in diese Version der Ferovan II Software importiert werden.</translation>
    </message>
    <message>
        <source>Export to CSV File</source>
        <translation>In CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The results could not be exported.</source>
        <translation>Die Ergebnisse konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Check that the folder exists and can be written to, then try again.</source>
        <translation>Prüfen Sie, ob der Ordner existiert und beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to Open Manual</source>
        <translation>Gebrauchsanweisung kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>There was a problem opening the Instruction Manual. Ensure that the file exists and that you have an application capable of viewing .CHM files.</source>
        <translation>Die Gebrauchsanweisung konnte nicht geöffnet werden. Stellen Sie sicher, dass die Datei existiert und ein Programm zum Anzeigen von .CHM-Dateien installiert ist.</translation>
    </message>
    <message>
        <source>System Language File Error</source>
        <translation>Fehler in der Systemsprachdatei</translation>
    </message>
    <message>
        <source>The system language file &quot;%1&quot; is missing. The application will default to using English (UK) for the system dialogs and buttons.</source>
        <translation>Die Systemsprachdatei &quot;%1&quot; fehlt. Die Anwendung verwendet für Systemdialoge und Schaltflächen Englisch (UK).</translation>
    </message>
    <message>
        <source>Ferovan II Language File Error</source>
        <translation>Fehler in der Ferovan II Sprachdatei</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; is missing. The application will default to using English (UK)</source>
        <translation>Die Sprachdatei &quot;%1&quot; fehlt. Die Anwendung verwendet Englisch (UK)</translation>
    </message>
    <message>
        <source>No Operator</source>
        <translation>Kein Bediener</translation>
    </message>
    <message>
        <source>Default Operator</source>
        <translation>Standardbediener</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>Wird initialisiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Running Test</source>
        <translation>Test läuft</translation>
    </message>
    <message>
        <source>Running Diagnostics</source>
        <translation>Diagnose läuft</translation>
    </message>
    <message>
        <source>Running Calibration</source>
        <translation>Kalibrierung läuft</translation>
    </message>
    <message>
        <source>Instrument Requires Reset</source>
        <translation>Gerät muss zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Backup Missed</source>
        <translation>Sicherung versäumt</translation>
    </message>
    <message>
        <source>Next Backup: %1</source>
        <translation>Nächste Sicherung: %1</translation>
    </message>
    <message>
        <source>Last Backup: %1</source>
        <translation>Letzte Sicherung: %1</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Sicherungsfehler</translation>
    </message>
    <message>
        <source>Restoring the database failed</source>
        <translation>Wiederherstellen der Datenbank fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not restore with this backup file.</source>
        <translation>Mit dieser Sicherungsdatei konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Restore with another backup file.</source>
        <translation>Mit einer anderen Sicherungsdatei wiederherstellen.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>ManageUsersDialog</name>
    <message>
        <source>Manage Operators</source>
        <translation>Bediener verwalten</translation>
    </message>
    <message>
        <source>Current operator:</source>
        <translation>Aktueller Bediener:</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>%1 Password</source>
        <translation>%1-Passwort</translation>
    </message>
    <message>
        <source>Enter the %1 password:</source>
        <translation>Geben Sie das %1-Passwort ein:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Das Passwort ist nicht korrekt.</translation>
    </message>
</context>
<context>
    <name>PatientSearchForm</name>
    <message>
        <source>Patient Search</source>
        <translation>Patientensuche</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>PracticeDetailsDialog</name>
    <message>
        <source>Practice Details</source>
        <translation>Praxisdaten</translation>
    </message>
    <message>
        <source>Name and address of the practice.</source>
        <translation>Name und Anschrift der Praxis.</translation>
    </message>
</context>
<context>
    <name>ReportsDialog</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Practice and patient timeline reports.</source>
        <translation>Zeitverlaufsberichte für Praxis und Patienten.</translation>
    </message>
</context>
<context>
    <name>SelectUserDialog</name>
    <message>
        <source>Select Operator</source>
        <translation>Bediener auswählen</translation>
    </message>
    <message>
        <source>Select the current operator:</source>
        <translation>Wählen Sie den aktuellen Bediener:</translation>
    </message>
    <message>
        <source>Use this operator next time without asking</source>
        <translation>Diesen Bediener beim nächsten Mal ohne Nachfrage verwenden</translation>
    </message>
</context>
<context>
    <name>TestingForm</name>
    <message>
        <source>MP Test</source>
        <translation>MP-Test</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>A test is still running</source>
        <translation>Ein Test läuft noch</translation>
    </message>
    <message>
        <source>A test is still in progress - do you want to abort it?</source>
        <translation>Ein Test läuft noch - möchten Sie ihn abbrechen?</translation>
    </message>
</context>
</TS>
