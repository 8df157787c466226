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
</context>
<context>
    <name>BackupManagerDialog</name>
    <message>
        <source>Manage Backups</source>
        <translation>Sicherungen verwalten</translation>
    </message>
    <message>
        <source>Backup location, schedule and restore.</source>
        <translation>Speicherort, Zeitplan und Wiederherstellung der Sicherungen.</translation>
    </message>
</context>
<context>
    <name>ClosedownErrorDialog</name>
    <message>
        <source>Backup on Close Error</source>
        <translation>Fehler bei der Sicherung beim Beenden</translation>
    </message>
    <message>
        <source>The database could not be backed up (status %1).</source>
        <translation>Die Datenbank konnte nicht gesichert werden (Status %1).</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Edit Backup Settings...</source>
        <translation>Sicherungseinstellungen bearbeiten...</translation>
    </message>
    <message>
        <source>Cancel Close</source>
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
        <translation>&gt; 0,9</translation>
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
    <message>
        <source>Yes</source>
        <comment>Yes text - Used throughout app</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No text - Used throughout app</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Male</source>
        <comment>Male gender - Used throughout app</comment>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <comment>Female gender - Used throughout app</comment>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation>Speichern</translation>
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
        <source>Patient Details</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Age:</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Tests Performed  (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Durchgeführte Tests  (R/L):</translation>
    </message>
    <message>
        <source>IOL Age  (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation>IOL-Alter  (R/L):</translation>
    </message>
    <message>
        <source>IOL Fitted (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation>IOL eingesetzt (R/L):</translation>
    </message>
    <message>
        <source>Test Status</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Teststatus</translation>
    </message>
    <message>
        <source>Start Peripheral Test (Ctrl+Alt+P)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Peripheren Test starten (Strg+Alt+P)</translation>
    </message>
    <message>
        <source>Pause Test (Ctrl+Alt+U)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Test anhalten (Strg+Alt+U)</translation>
    </message>
    <message>
        <source>Abort Test (Ctrl+Alt+A)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Test abbrechen (Strg+Alt+A)</translation>
    </message>
    <message>
        <source>Save Test Results (Ctrl+Alt+S)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Testergebnisse speichern (Strg+Alt+S)</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>Results Tab title on the Testing form</comment>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>Please refer to Help menu for details</source>
        <translation>Einzelheiten finden Sie im Hilfe-Menü</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Right header in Results table on Testing Form</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Left header in Results table on Testing Form</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>MP Value</source>
        <comment>Label appears on the Testing form</comment>
        <translation>MP-Wert</translation>
    </message>
    <message>
        <source>Estimated</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Geschätzt</translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Graph Adjusted</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Grafisch angepasst</translation>
    </message>
    <message>
        <source>Confidence Level</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Vertrauensniveau</translation>
    </message>
    <message>
        <source>Central</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Zentral</translation>
    </message>
    <message>
        <source>Peripheral</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Peripher</translation>
    </message>
    <message>
        <source>Parameters</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Central Minima (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Zentrales Minimum (dB)</translation>
    </message>
    <message>
        <source>Periph. Minima (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Periph. Minimum (dB)</translation>
    </message>
    <message>
        <source>Central Sensitivity (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Zentrale Empfindlichkeit (Hz)</translation>
    </message>
    <message>
        <source>Periph. Sensitivity (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Periph. Empfindlichkeit (Hz)</translation>
    </message>
    <message>
        <source>Preview (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Vorschau (Hz)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <comment>Notes Tab title on the Testing form</comment>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Enter notes relevant to this test session</source>
        <comment>Appears above notes in Notes tab in Testing Form</comment>
        <translation>Notizen zu dieser Testsitzung eingeben</translation>
    </message>
    <message>
        <source>&amp;Supplementation</source>
        <comment>Supplementation Tab title on the Testing form</comment>
        <translation>Nahrungs&amp;ergänzung</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Go to Home Screen (Ctrl+Alt+H)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Zur Startseite (Strg+Alt+H)</translation>
    </message>
    <message>
        <source>Select Another Patient (Ctrl+Shift+P)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Anderen Patienten auswählen (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>Edit Patient (Ctrl+Alt+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Patienten bearbeiten (Strg+Alt+E)</translation>
    </message>
    <message>
        <source>View Patient Results</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Ergebnisse des Patienten anzeigen</translation>
    </message>
    <message>
        <source>View Patient Report (Ctrl+Alt+R)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Patientenbericht anzeigen (Strg+Alt+R)</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Graph</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Blue Intensity (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Blauintensität (dB)</translation>
    </message>
    <message>
        <source>Centre (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Zentrum (Hz)</translation>
    </message>
    <message>
        <source>Peripheral (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation>Peripher (Hz)</translation>
    </message>
    <message>
        <source>View Raw Central Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation>Zentrale Rohdaten anzeigen</translation>
    </message>
    <message>
        <source>Central
Raw</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation>Zentral
Roh</translation>
    </message>
    <message>
        <source>View Central Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation>Zentrale Daten anzeigen</translation>
    </message>
    <message>
        <source>Central</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation>Zentral</translation>
    </message>
    <message>
        <source>View Raw Peripheral Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation>Periphere Rohdaten anzeigen</translation>
    </message>
    <message>
        <source>Peripheral
Raw</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation>Peripher
Roh</translation>
    </message>
    <message>
        <source>View Peripheral Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation>Periphere Daten anzeigen</translation>
    </message>
    <message>
        <source>Peripheral</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation>Peripher</translation>
    </message>
    <message>
        <source>Result History</source>
        <comment>Group box title for Navigation box on Testing Form</comment>
        <translation>Ergebnisverlauf</translation>
    </message>
    <message>
        <source>First Test Result (Ctrl+Alt+Home)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Erstes Testergebnis (Strg+Alt+Pos1)</translation>
    </message>
    <message>
        <source>Previous Test Result (Ctrl+Alt+,)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Vorheriges Testergebnis (Strg+Alt+,)</translation>
    </message>
    <message>
        <source>Next Test Result (Ctrl+Alt+.)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Nächstes Testergebnis (Strg+Alt+.)</translation>
    </message>
    <message>
        <source>New Test (Ctrl+Alt+End)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Neuer Test (Strg+Alt+Ende)</translation>
    </message>
    <message>
        <source>Switch to Standard Mode (Ctrl+Alt+=)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>In den Standardmodus wechseln (Strg+Alt+=)</translation>
    </message>
    <message>
        <source>Start Central Test (Ctrl+Alt+T)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Zentralen Test starten (Strg+Alt+T)</translation>
    </message>
    <message>
        <source>Switch to Detailed Mode (Ctrl+Alt+=)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>In den Detailmodus wechseln (Strg+Alt+=)</translation>
    </message>
    <message>
        <source>Start Test (Ctrl+Alt+T)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Test starten (Strg+Alt+T)</translation>
    </message>
    <message>
        <source>No patient selected</source>
        <comment>Shown as the patient&apos;s name on the Testing form</comment>
        <translation>Kein Patient ausgewählt</translation>
    </message>
    <message>
        <source>?</source>
        <comment>Shown on the Testing form when the patient&apos;s age cannot be worked out</comment>
        <translation>?</translation>
    </message>
    <message>
        <source>Resume Test (Ctrl+Alt+U)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Test fortsetzen (Strg+Alt+U)</translation>
    </message>
    <message>
        <source>FerovanII_Test_Report_</source>
        <comment>Start of the file name proposed for a patient test report</comment>
        <translation>FerovanII_Testbericht_</translation>
    </message>
    <message>
        <source>Error starting report</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Fehler beim Erstellen des Berichts</translation>
    </message>
    <message>
        <source>There is no result data yet</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Es liegen noch keine Ergebnisdaten vor</translation>
    </message>
    <message>
        <source>Right Eye Test Successful</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test des rechten Auges erfolgreich</translation>
    </message>
    <message>
        <source>Left Eye Test Successful</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test des linken Auges erfolgreich</translation>
    </message>
    <message>
        <source>Advise Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation>Wiederholung empfohlen</translation>
    </message>
    <message>
        <source>Please Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation>Bitte Test wiederholen</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <comment>Result header on the Testing form</comment>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Position of the shown result in the result history on the Testing form</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%3 %4</source>
        <comment>Date and time of the shown result on the Testing form</comment>
        <translation>%3 %4</translation>
    </message>
    <message>
        <source>Graph - Right Eye Result from %1 %2</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Ergebnis rechtes Auge vom %1 %2</translation>
    </message>
    <message>
        <source>Graph - Left Eye Result from %1 %2</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Ergebnis linkes Auge vom %1 %2</translation>
    </message>
    <message>
        <source>Graph - Testing Right Eye</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Test des rechten Auges</translation>
    </message>
    <message>
        <source>Graph - Testing Left Eye</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Test des linken Auges</translation>
    </message>
    <message>
        <source>Graph - Unsaved Right Eye Result</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Ungespeichertes Ergebnis rechtes Auge</translation>
    </message>
    <message>
        <source>Graph - Unsaved Left Eye Result</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Ungespeichertes Ergebnis linkes Auge</translation>
    </message>
    <message>
        <source>Graph - Select or Start a Test</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation>Grafik - Test auswählen oder starten</translation>
    </message>
    <message>
        <source>Current Test (Unsaved)</source>
        <comment>Result header on the Testing form</comment>
        <translation>Aktueller Test (nicht gespeichert)</translation>
    </message>
    <message numerus="yes">
        <source>Result History  - %n result(s)</source>
        <comment>Group box title for Navigation box on Testing Form</comment>
        <translation>
            <numerusform>Ergebnisverlauf  - %n Ergebnis</numerusform>
            <numerusform>Ergebnisverlauf  - %n Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>Instrument is not connected</source>
        <comment>Status line on the Testing form</comment>
        <translation>Gerät ist nicht angeschlossen</translation>
    </message>
    <message>
        <source>Instrument is initialising</source>
        <comment>Status line on the Testing form</comment>
        <translation>Gerät wird initialisiert</translation>
    </message>
    <message>
        <source>Ready for Right Eye Test</source>
        <comment>Status line on the Testing form</comment>
        <translation>Bereit für den Test des rechten Auges</translation>
    </message>
    <message>
        <source>Ready for Left Eye Test</source>
        <comment>Status line on the Testing form</comment>
        <translation>Bereit für den Test des linken Auges</translation>
    </message>
    <message>
        <source>Running Diagnostics</source>
        <comment>Status line on the Testing form</comment>
        <translation>Diagnose läuft</translation>
    </message>
    <message>
        <source>Running Calibration</source>
        <comment>Status line on the Testing form</comment>
        <translation>Kalibrierung läuft</translation>
    </message>
    <message>
        <source>Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Flimmertest läuft</translation>
    </message>
    <message>
        <source>Central Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Zentraler Flimmertest läuft</translation>
    </message>
    <message>
        <source>Peripheral Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Peripherer Flimmertest läuft</translation>
    </message>
    <message>
        <source>Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation>Flimmertest erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Central Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation>Zentraler Flimmertest erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Peripheral Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation>Peripherer Flimmertest erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Main Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Haupttest läuft</translation>
    </message>
    <message>
        <source>Central Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Zentraler Test läuft</translation>
    </message>
    <message>
        <source>Peripheral Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation>Peripherer Test läuft</translation>
    </message>
    <message>
        <source>Test Manually Stopped - Please Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test manuell abgebrochen - bitte wiederholen</translation>
    </message>
    <message>
        <source>Test Completed Unsuccessfully</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test nicht erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test angehalten</translation>
    </message>
    <message>
        <source>Central Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation>Zentraler Test angehalten</translation>
    </message>
    <message>
        <source>Peripheral Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation>Peripherer Test angehalten</translation>
    </message>
    <message>
        <source>Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation>Test fortgesetzt</translation>
    </message>
    <message>
        <source>Central Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation>Zentraler Test fortgesetzt</translation>
    </message>
    <message>
        <source>Peripheral Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation>Peripherer Test fortgesetzt</translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Ctrl+Alt+U</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+U</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>Ctrl+Alt+,</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+,</translation>
    </message>
    <message>
        <source>Ctrl+Alt+.</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+.</translation>
    </message>
    <message>
        <source>Ctrl+Alt+=</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+=</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Home</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+Home</translation>
    </message>
    <message>
        <source>Ctrl+Alt+End</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+End</translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+H</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Switch to Left Eye (Ctrl+Shift+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Zum linken Auge wechseln (Strg+Umschalt+E)</translation>
    </message>
    <message>
        <source>Test Status - Right Eye</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Teststatus - rechtes Auge</translation>
    </message>
    <message>
        <source>Switch to Right Eye (Ctrl+Shift+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation>Zum rechten Auge wechseln (Strg+Umschalt+E)</translation>
    </message>
    <message>
        <source>Test Status - Left Eye</source>
        <comment>Group box title on Testing Form</comment>
        <translation>Teststatus - linkes Auge</translation>
    </message>
    <message>
        <source>Error starting the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Fehler beim Starten des Tests</translation>
    </message>
    <message>
        <source>There has been an error starting the test. Please check the instrument is connected, turned on, and is reporting &quot;PC start&quot;. (Error: %1)</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Beim Starten des Tests ist ein Fehler aufgetreten. Bitte prüfen Sie, ob das Gerät angeschlossen und eingeschaltet ist und &quot;PC start&quot; meldet. (Fehler: %1)</translation>
    </message>
    <message>
        <source>The instrument is not connected or powered on.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Das Gerät ist nicht angeschlossen oder nicht eingeschaltet.</translation>
    </message>
    <message>
        <source>Please wait for the instrument to complete startup.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Bitte warten Sie, bis das Gerät vollständig gestartet ist.</translation>
    </message>
    <message>
        <source>Please stop any other operations before attempting to start the test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Bitte beenden Sie alle anderen Vorgänge, bevor Sie den Test starten.</translation>
    </message>
    <message>
        <source>Error resuming the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Fehler beim Fortsetzen des Tests</translation>
    </message>
    <message>
        <source>The test could not be resumed. Please reset the instrument. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Der Test konnte nicht fortgesetzt werden. Bitte setzen Sie das Gerät zurück. Fehler %1.</translation>
    </message>
    <message>
        <source>Error pausing the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Fehler beim Anhalten des Tests</translation>
    </message>
    <message>
        <source>The test could not be paused. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Der Test konnte nicht angehalten werden. Fehler %1.</translation>
    </message>
    <message>
        <source>Error saving the result</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Fehler beim Speichern des Ergebnisses</translation>
    </message>
    <message>
        <source>The result was not saved to the database. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Das Ergebnis wurde nicht in der Datenbank gespeichert. Fehler %1.</translation>
    </message>
    <message>
        <source>Test result saved successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation>Testergebnis erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>The new test will discard the current test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Der neue Test verwirft den aktuellen Test.</translation>
    </message>
    <message>
        <source>The new central test will discard the current central test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Der neue zentrale Test verwirft den aktuellen zentralen Test.</translation>
    </message>
    <message>
        <source>The new peripheral test will discard the current peripheral test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Der neue periphere Test verwirft den aktuellen peripheren Test.</translation>
    </message>
    <message>
        <source>Warning: Data will be overwritten</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Warnung: Daten werden überschrieben</translation>
    </message>
    <message>
        <source>If you want to keep the current test, select &quot;Cancel&quot; and save the data.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Wenn Sie den aktuellen Test behalten möchten, wählen Sie &quot;Abbrechen&quot; und speichern Sie die Daten.</translation>
    </message>
    <message>
        <source>Test Data Not Saved</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Testdaten nicht gespeichert</translation>
    </message>
    <message>
        <source>The current test result is not saved - do you want to save it before you continue? Any saved result will be added to the patient&apos;s result history.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Das aktuelle Testergebnis ist nicht gespeichert - möchten Sie es speichern, bevor Sie fortfahren? Jedes gespeicherte Ergebnis wird dem Ergebnisverlauf des Patienten hinzugefügt.</translation>
    </message>
    <message>
        <source>A test is still running</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Ein Test läuft noch</translation>
    </message>
    <message>
        <source>A test is still in progress - do you want to abort it?</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Ein Test läuft noch - möchten Sie ihn abbrechen?</translation>
    </message>
</context>
</TS>
