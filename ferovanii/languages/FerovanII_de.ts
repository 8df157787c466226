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
        <source>Adding New Patient</source>
        <comment>Title of the group box at the top of the Add/Edit Patient page</comment>
        <translation>Neuen Patienten anlegen</translation>
    </message>
    <message>
        <source>Enter the patient&apos;s details and select the test icon to proceed to the test screen.</source>
        <comment>Instructions in Add New Patient group box</comment>
        <translation>Geben Sie die Daten des Patienten ein und wählen Sie das Testsymbol, um zum Testbildschirm zu gelangen.</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Actions Group Box Title</comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Go to Home screen (Ctrl+Alt+H)</source>
        <comment>Tooltip of the Home button on the Add/Edit Patient page</comment>
        <translation>Zum Startbildschirm (Strg+Alt+H)</translation>
    </message>
    <message>
        <source>Select Another Patient (Ctrl+Shift+P)</source>
        <comment>Tooltip of the Select Patient button on the Add/Edit Patient page</comment>
        <translation>Anderen Patienten auswählen (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>Save Patient (Ctrl+Alt+S)</source>
        <comment>Tooltip of the Save button on the Add/Edit Patient page</comment>
        <translation>Patienten speichern (Strg+Alt+S)</translation>
    </message>
    <message>
        <source>Save and Test Patient (Ctrl+Alt+T)</source>
        <comment>Tooltip of the Test Patient button on the Add/Edit Patient page</comment>
        <translation>Patienten speichern und testen (Strg+Alt+T)</translation>
    </message>
    <message>
        <source>&amp;Personal Details</source>
        <comment>Tab title</comment>
        <translation>&amp;Persönliche Daten</translation>
    </message>
    <message>
        <source>&amp;Risk Factors</source>
        <comment>Tab title</comment>
        <translation>&amp;Risikofaktoren</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <comment>Tab title</comment>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Supplementation</source>
        <comment>Tab title</comment>
        <translation>Nahrungsergän&amp;zung</translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for Home button</comment>
        <translation>Ctrl+Alt+H</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <comment>Shortcut for Select Patient button</comment>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Shortcut for Select Patient button</comment>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for Test Patient button</comment>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Error loading patient</source>
        <translation>Fehler beim Laden des Patienten</translation>
    </message>
    <message>
        <source>There has been an error loading the patient from the database. Error %1</source>
        <translation>Beim Laden des Patienten aus der Datenbank ist ein Fehler aufgetreten. Fehler %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Given name and surname of the patient being edited</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Editing Existing Patient</source>
        <translation>Vorhandenen Patienten bearbeiten</translation>
    </message>
    <message>
        <source>Adding New Patient</source>
        <translation>Neuen Patienten anlegen</translation>
    </message>
    <message>
        <source>Incomplete patient details</source>
        <translation>Unvollständige Patientendaten</translation>
    </message>
    <message>
        <source>Error checking patient</source>
        <translation>Fehler bei der Prüfung des Patienten</translation>
    </message>
    <message>
        <source>There has been an error checking for duplicate patients. The patient has not been saved. Error %1</source>
        <translation>Bei der Suche nach doppelten Patienten ist ein Fehler aufgetreten. Der Patient wurde nicht gespeichert. Fehler %1</translation>
    </message>
    <message>
        <source>Duplicate patient</source>
        <translation>Doppelter Patient</translation>
    </message>
    <message>
        <source>You cannot edit an existing patient to have the same name, address and date of birth as another existing patient.</source>
        <translation>Ein vorhandener Patient kann nicht so geändert werden, dass er denselben Namen, dieselbe Adresse und dasselbe Geburtsdatum wie ein anderer vorhandener Patient hat.</translation>
    </message>
    <message>
        <source>You cannot add a new patient with the same name, address and date of birth as an existing patient.</source>
        <translation>Ein neuer Patient mit demselben Namen, derselben Adresse und demselben Geburtsdatum wie ein vorhandener Patient kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error editing patient</source>
        <translation>Fehler beim Bearbeiten des Patienten</translation>
    </message>
    <message>
        <source>There has been an error editing the patient. Error %1</source>
        <translation>Beim Bearbeiten des Patienten ist ein Fehler aufgetreten. Fehler %1</translation>
    </message>
    <message>
        <source>Error adding patient</source>
        <translation>Fehler beim Anlegen des Patienten</translation>
    </message>
    <message>
        <source>There has been an error adding the patient to the database. Error %1</source>
        <translation>Beim Speichern des neuen Patienten in der Datenbank ist ein Fehler aufgetreten. Fehler %1</translation>
    </message>
    <message>
        <source>Patient Data Not Saved</source>
        <translation>Patientendaten nicht gespeichert</translation>
    </message>
    <message>
        <source>Do you want to save or discard the changes to the patient details before continuing?</source>
        <translation>Möchten Sie die Änderungen an den Patientendaten speichern oder verwerfen, bevor Sie fortfahren?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name and Date of Birth</source>
        <translation>Name und Geburtsdatum</translation>
    </message>
    <message>
        <source>Medical Details</source>
        <translation>Medizinische Angaben</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Risk Factors</source>
        <translation>Risikofaktoren</translation>
    </message>
    <message>
        <source>Matching Patients</source>
        <translation>Passende Patienten</translation>
    </message>
    <message>
        <source>There is at least one existing patient with the same surname and date of birth. Select Matching Patients to view potential duplicates.</source>
        <translation>Es gibt mindestens einen vorhandenen Patienten mit demselben Nachnamen und Geburtsdatum. Wählen Sie „Passende Patienten“, um mögliche Doppelungen anzuzeigen.</translation>
    </message>
    <message>
        <source>Please check the list below to ensure a patient is not being duplicated. You cannot have two patients with matching names, DOB and address details.</source>
        <translation>Bitte prüfen Sie die folgende Liste, damit kein Patient doppelt angelegt wird. Zwei Patienten mit gleichem Namen, Geburtsdatum und gleicher Adresse sind nicht möglich.</translation>
    </message>
    <message>
        <source>There is at least one patient with the same surname and date of birth. Select the Matching Patients button to view potential duplicates.</source>
        <translation>Es gibt mindestens einen Patienten mit demselben Nachnamen und Geburtsdatum. Wählen Sie die Schaltfläche „Passende Patienten“, um mögliche Doppelungen anzuzeigen.</translation>
    </message>
    <message>
        <source>If the new patient is listed below, you can switch to it to fill in the rest of the fields.</source>
        <translation>Wenn der neue Patient unten aufgeführt ist, können Sie zu ihm wechseln und die übrigen Felder ausfüllen.</translation>
    </message>
    <message>
        <source>Patient Related Notes</source>
        <translation>Notizen zum Patienten</translation>
    </message>
    <message>
        <source>Patient No Longer Stored</source>
        <extracomment>Title of the message when a patient being edited was removed at another desk</extracomment>
        <translation>Patient nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>This patient is no longer in the database: it was removed at another desk, for example by a restore of a backup. Your changes have not been saved.</source>
        <extracomment>Message when a patient being edited was removed at another desk</extracomment>
        <translation>Dieser Patient ist nicht mehr in der Datenbank: Er wurde an einem anderen Arbeitsplatz entfernt, zum Beispiel durch das Wiederherstellen einer Sicherung. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Patient Changed at Another Desk</source>
        <extracomment>Title of the message when a patient being edited was changed at another desk</extracomment>
        <translation>Patientendaten an einem anderen Arbeitsplatz geändert</translation>
    </message>
    <message>
        <source>The patient&apos;s details were changed at another desk after you opened them, so your changes have not been saved. Do you want to reload the patient&apos;s details? Your changes on this page will then be lost.</source>
        <extracomment>Message when a patient being edited was changed at another desk</extracomment>
        <translation>Die Patientendaten wurden an einem anderen Arbeitsplatz geändert, nachdem Sie sie geöffnet haben. Ihre Änderungen wurden deshalb nicht gespeichert. Möchten Sie die Patientendaten neu laden? Ihre Änderungen auf dieser Seite gehen dabei verloren.</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button that reloads a patient changed at another desk</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <extracomment>Button that keeps the unsaved changes on the page</extracomment>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>Changes Not Confirmed</source>
        <extracomment>Title of the message when it is not known whether a patient&apos;s changes were stored</extracomment>
        <translation>Änderungen nicht bestätigt</translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <extracomment>Title of the message when a patient&apos;s changes were not stored</extracomment>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Patient Not Confirmed</source>
        <extracomment>Title of the message when it is not known whether a new patient was stored</extracomment>
        <translation>Patient nicht bestätigt</translation>
    </message>
    <message>
        <source>Patient Not Added</source>
        <extracomment>Title of the message when a new patient was not stored</extracomment>
        <translation>Patient nicht angelegt</translation>
    </message>
    <message>
        <source>The connection to the database was lost, so your changes to the patient have not been saved. Save again once the database can be reached.</source>
        <extracomment>Message when the connection broke and a patient&apos;s changes were not stored</extracomment>
        <translation>Die Verbindung zur Datenbank ist abgebrochen, daher wurden Ihre Änderungen am Patienten nicht gespeichert. Speichern Sie erneut, sobald die Datenbank wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>The connection to the database was lost, so the patient has not been added. Save again once the database can be reached.</source>
        <extracomment>Message when the connection broke and a new patient was not stored</extracomment>
        <translation>Die Verbindung zur Datenbank ist abgebrochen, daher wurde der Patient nicht angelegt. Speichern Sie erneut, sobald die Datenbank wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>The connection to the database was lost while your changes were being saved, so it cannot be told yet whether they were stored. Save again once the database can be reached: the patient is then stored as this page shows it.</source>
        <extracomment>Message when the connection broke while a patient&apos;s changes were stored and whether they were is not known</extracomment>
        <translation>Die Verbindung zur Datenbank ist abgebrochen, während Ihre Änderungen gespeichert wurden; ob sie gespeichert sind, lässt sich daher noch nicht sagen. Speichern Sie erneut, sobald die Datenbank wieder erreichbar ist: Der Patient wird dann so gespeichert, wie diese Seite ihn zeigt.</translation>
    </message>
    <message>
        <source>The connection to the database was lost while the patient was being added, so it cannot be told yet whether the patient was stored. Save again once the database can be reached: the patient is then stored once, as this page shows it.</source>
        <extracomment>Message when the connection broke while a new patient was stored and whether it was is not known</extracomment>
        <translation>Die Verbindung zur Datenbank ist abgebrochen, während der Patient angelegt wurde; ob er gespeichert ist, lässt sich daher noch nicht sagen. Speichern Sie erneut, sobald die Datenbank wieder erreichbar ist: Der Patient wird dann einmal gespeichert, so wie diese Seite ihn zeigt.</translation>
    </message>
</context>
<context>
    <name>AddSupplementDialog</name>
    <message>
        <source>Add Supplement</source>
        <comment>Title of Add Supplement dialog</comment>
        <translation>Nahrungsergänzung hinzufügen</translation>
    </message>
    <message>
        <source>Please enter the supplementation details for this patient. </source>
        <comment>Instruction on Add Supplement dialog</comment>
        <translation>Bitte geben Sie die Angaben zur Nahrungsergänzung dieses Patienten ein. </translation>
    </message>
    <message>
        <source>Lutein Dosage</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation>Lutein-Dosis</translation>
    </message>
    <message>
        <source>Not specified</source>
        <comment>Used when no dosage is specified</comment>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>mg</source>
        <comment>Suffix for dosage value - Appears on Add Supplement dialog</comment>
        <translation>mg</translation>
    </message>
    <message>
        <source>Intake per day</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation>Einnahmen pro Tag</translation>
    </message>
    <message>
        <source>Supplement description*</source>
        <comment>Appears on Add Supplement dialog - note asterisk for required field</comment>
        <translation>Beschreibung des Präparats*</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddUserDialog</name>
    <message>
        <source>Add Operator</source>
        <comment>Title of Add Operator dialog</comment>
        <translation>Bediener hinzufügen</translation>
    </message>
    <message>
        <source>Operator Name</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>Name des Bedieners</translation>
    </message>
    <message>
        <source>This operator is active</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>Dieser Bediener ist aktiv</translation>
    </message>
    <message>
        <source>Make this the current operator</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>Zum aktuellen Bediener machen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Title of Edit Operator dialog</comment>
        <translation>Bediener bearbeiten</translation>
    </message>
    <message>
        <source>Edit the name and active state of this operator as required.</source>
        <comment>Appears on Edit Operator dialog</comment>
        <translation>Ändern Sie bei Bedarf den Namen und den Aktivstatus dieses Bedieners.</translation>
    </message>
    <message>
        <source>This name already exists in the database, please enter another.</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation>Dieser Name ist in der Datenbank bereits vorhanden. Bitte geben Sie einen anderen ein.</translation>
    </message>
</context>
<context>
    <name>AuditListModel</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Database Response</source>
        <translation>Antwort der Datenbank</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
</context>
<context>
    <name>AuditViewerDialog</name>
    <message>
        <source>Audit Log</source>
        <comment>Title of Audit Log Viewer</comment>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Audit Details</source>
        <comment>Appears on Audit Log Viewer</comment>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Appears on Audit Log Viewer</comment>
        <translation>Schließen</translation>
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
    <message>
        <source>Backup could not be confirmed</source>
        <extracomment>Title of the message when a backup file was written but its record could not be confirmed</extracomment>
        <translation>Sicherung konnte nicht bestätigt werden</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; was written and is kept, but the connection to the database was lost while the backup was being recorded, so it cannot be confirmed as the last backup. Check the connection to the database and back up again.</source>
        <extracomment>Message when a backup file was written but its record could not be confirmed; %1 is the file</extracomment>
        <translation>Die Sicherungsdatei „%1“ wurde geschrieben und bleibt erhalten, aber die Verbindung zur Datenbank ist abgebrochen, während die Sicherung vermerkt wurde. Sie kann daher nicht als letzte Sicherung bestätigt werden. Prüfen Sie die Verbindung zur Datenbank und sichern Sie erneut.</translation>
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
    <message>
        <source>Backing up the database...</source>
        <extracomment>Shown on the Backup Manager form while Backup Now runs</extracomment>
        <translation>Die Datenbank wird gesichert...</translation>
    </message>
    <message>
        <source>Backup File Cannot Be Read</source>
        <comment>Restore question</comment>
        <extracomment>Title of the message shown when the chosen backup file cannot be read</extracomment>
        <translation>Sicherungsdatei nicht lesbar</translation>
    </message>
    <message>
        <source>The backup file cannot be read.</source>
        <comment>Restore question</comment>
        <extracomment>Heading of the message shown when the chosen backup file cannot be read</extracomment>
        <translation>Die Sicherungsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This user account may not read &quot;%1&quot;. Ask the administrator to let it read the file, or choose another backup file.</source>
        <comment>Restore question</comment>
        <extracomment>Message shown when the chosen backup file cannot be read; %1 is the file</extracomment>
        <translation>Dieses Benutzerkonto darf „%1“ nicht lesen. Bitten Sie den Administrator, ihm das Lesen der Datei zu erlauben, oder wählen Sie eine andere Sicherungsdatei.</translation>
    </message>
    <message>
        <source>Restoring the database...</source>
        <extracomment>Shown on the Backup Manager form while a restore runs</extracomment>
        <translation>Die Datenbank wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>File kept: %1
The last backup could not be confirmed.</source>
        <extracomment>Appears on Backup Manager form when a backup&apos;s file was kept but its record could not be confirmed; %1 is the file</extracomment>
        <translation>Datei erhalten: %1
Die letzte Sicherung konnte nicht bestätigt werden.</translation>
    </message>
</context>
<context>
    <name>ClashingPatientEntry</name>
    <message>
        <source>Use this
patient</source>
        <comment>Button in the matching patients list</comment>
        <translation>Patient
übernehmen</translation>
    </message>
    <message>
        <source>Date of Birth: %1  Gender: %2</source>
        <translation>Geburtsdatum: %1  Geschlecht: %2</translation>
    </message>
    <message>
        <source>&lt;No Address Entered&gt;</source>
        <translation>&lt;Keine Adresse eingegeben&gt;</translation>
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
        <comment>Title of Configuration Wizard</comment>
        <translation>Konfigurationsassistent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DateOfBirthForm</name>
    <message>
        <source>January</source>
        <comment>Month 1</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>Month 2</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>Month 3</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>Month 4</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>Month 5</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>Month 6</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>Month 7</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>Month 8</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>Month 9</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>Month 10</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>Month 11</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>Month 12</comment>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>DosageListModel</name>
    <message>
        <source>%1mg</source>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Dosage</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>en_GB</source>
        <comment>Locale of the numbers shown</comment>
        <extracomment>The locale of this translation, as language_COUNTRY (&quot;de_DE&quot;): numbers are shown with its decimal sign</extracomment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>The record is in use at another desk; try again</source>
        <comment>Message when another desk holds the record being saved</comment>
        <translation>Der Datensatz wird gerade an einem anderen Arbeitsplatz bearbeitet; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>This database was updated by a newer version of the program; close the program and update it.</source>
        <comment>Message when the database is of a newer program version than this one</comment>
        <translation>Diese Datenbank wurde von einer neueren Version des Programms aktualisiert; schließen Sie das Programm und aktualisieren Sie es.</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Language Selection</source>
        <comment>Title of the form for changing the language (not currently visible)</comment>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Text on language page of wizard</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Welcome to the Ferovan II software. Before the application is used it must be configured, which includes setting up the environment and adding operators. This can be achieved using the following pages.</source>
        <comment>Description on the Language wizard page</comment>
        <translation>Willkommen bei der Software Ferovan II. Bevor die Anwendung verwendet wird, muss sie konfiguriert werden. Dazu gehören das Einrichten der Umgebung und das Anlegen von Bedienern. Dies erfolgt auf den folgenden Seiten.</translation>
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
    <name>LoginDetailsForm</name>
    <message>
        <source>Login Details</source>
        <comment>Title of the password login form</comment>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Label displayed on the password login form</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>Text displayed on button on the password login form</comment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>The entered password is not correct. Please try again.</source>
        <comment>Error message displayed on the password login form</comment>
        <translation>Das eingegebene Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Contact &lt;b&gt;%1&lt;/b&gt; for the password.</source>
        <translation>Wenden Sie sich für das Passwort an &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Enter the %1 password provided with the software.</source>
        <translation>Geben Sie das mit der Software gelieferte Passwort für %1 ein.</translation>
    </message>
</context>
<context>
    <name>MPIndicatorWidget</name>
    <message>
        <source>Est</source>
        <extracomment>Indicates the estimated value is being displayed in the MP Indicator</extracomment>
        <translation>Gesch.</translation>
    </message>
    <message>
        <source>Abs</source>
        <extracomment>Indicates the absolute value is being displayed in the MP Indicator</extracomment>
        <translation>Abs.</translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>Indicates the graph adjusted value is being displayed in the MP Indicator</extracomment>
        <translation>Graph</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Indicates no source for the MP value being displayed in the MP Indicator</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Title placeholder displayed on top of triangular MP Indicator alongside graph</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>MP</source>
        <extracomment>Title line of the MP Indicator (macular pigment)</extracomment>
        <translation>MP</translation>
    </message>
    <message>
        <source>Max (%1)</source>
        <extracomment>Top of the MP Indicator&apos;s scale - %1 is the highest MP value</extracomment>
        <translation>Max (%1)</translation>
    </message>
    <message>
        <source>Min (0)</source>
        <extracomment>Bottom of the MP Indicator&apos;s scale</extracomment>
        <translation>Min (0)</translation>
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
    <message>
        <source>Backup not confirmed</source>
        <extracomment>Backup state in the status bar when a backup&apos;s file was kept but its record could not be confirmed</extracomment>
        <translation>Sicherung nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>ManageUsersDialog</name>
    <message>
        <source>Manage Operators...</source>
        <comment>Title of Manage Operators dialog</comment>
        <translation>Bediener verwalten...</translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Text on button of Manage Operators dialog</comment>
        <translation>Diese Einstellungen bearbeiten...</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text on button of Manage Operators dialog</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ManageUsersForm</name>
    <message>
        <source>Existing Operators</source>
        <comment>Title text for existing operators on Manage Operators form</comment>
        <translation>Vorhandene Bediener</translation>
    </message>
    <message>
        <source>Please select an existing operator or use the Add button to enter a new operator.</source>
        <comment>First line of description text on Manage Operators form</comment>
        <translation>Wählen Sie einen vorhandenen Bediener aus, oder legen Sie mit der Schaltfläche „Hinzufügen“ einen neuen Bediener an.</translation>
    </message>
    <message>
        <source>Note: For auditing purposes, operators cannot be removed, only renamed or deactivated.</source>
        <comment>Second line of description text on Manage Operators form</comment>
        <translation>Hinweis: Wegen der Nachvollziehbarkeit können Bediener nicht gelöscht, sondern nur umbenannt oder deaktiviert werden.</translation>
    </message>
    <message>
        <source>Add Operator</source>
        <comment>Tooltip of the add button on Manage Operators form</comment>
        <translation>Bediener hinzufügen</translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Tooltip of the edit button on Manage Operators form</comment>
        <translation>Bediener bearbeiten</translation>
    </message>
    <message>
        <source>Show inactive operators</source>
        <comment>Checkbox on Manage Operators form</comment>
        <translation>Inaktive Bediener anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <comment>Count of active operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n aktiv</numerusform>
            <numerusform>%n aktiv</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inactive</source>
        <comment>Count of inactive operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n inaktiv</numerusform>
            <numerusform>%n inaktiv</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inactive (hidden)</source>
        <comment>Count of hidden inactive operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n inaktiv (ausgeblendet)</numerusform>
            <numerusform>%n inaktiv (ausgeblendet)</numerusform>
        </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The addition of this operator to the database failed.</source>
        <translation>Der Bediener konnte nicht in die Datenbank aufgenommen werden.</translation>
    </message>
    <message>
        <source>The added operator will not be visible</source>
        <translation>Der hinzugefügte Bediener wird nicht angezeigt</translation>
    </message>
    <message>
        <source>This new inactive operator will not be visible in the operator list as only active operators are currently being shown. To see this operator, select the option to show inactivate operators.</source>
        <translation>Dieser neue inaktive Bediener wird in der Bedienerliste nicht angezeigt, da zurzeit nur aktive Bediener angezeigt werden. Um ihn zu sehen, wählen Sie die Option zum Anzeigen inaktiver Bediener.</translation>
    </message>
    <message>
        <source>This user could not be updated.</source>
        <translation>Dieser Bediener konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Add Operator</source>
        <comment>Context menu of the operator table</comment>
        <translation>Bediener hinzufügen</translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Context menu of the operator table</comment>
        <translation>Bediener bearbeiten</translation>
    </message>
</context>
<context>
    <name>MedicalDetailsForm</name>
    <message>
        <source>Intraocular Lens</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>Intraokularlinse</translation>
    </message>
    <message>
        <source>Right Fitted:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>Rechts eingesetzt:</translation>
    </message>
    <message>
        <source>Left Fitted:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>Links eingesetzt:</translation>
    </message>
    <message>
        <source>IOL Age:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>IOL-Alter:</translation>
    </message>
    <message>
        <source>The valid range for IOL age is 3yrs to 99yrs.</source>
        <comment>Tooltip for the IOL Age editor on the Add/Edit Patient form</comment>
        <translation>Das IOL-Alter muss zwischen 3 und 99 Jahren liegen.</translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>Medizinische Referenz</translation>
    </message>
    <message>
        <source>Diabetic</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation>Diabetiker</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>&quot;Unknown&quot; diabetic value on Add/Edit Patient form</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No</source>
        <comment>&quot;No&quot; diabetic value on Add/Edit Patient form</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>&quot;Yes&quot; diabetic value on Add/Edit Patient form</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Note: The Detailed Test Mode will be used for patients with diabetes.</source>
        <comment>Warning shown on Add/Edit Patient form when diabetes is selected</comment>
        <translation>Hinweis: Bei Patienten mit Diabetes wird der detaillierte Testmodus verwendet.</translation>
    </message>
    <message>
        <source>yrs</source>
        <comment>Suffix of the IOL age editors: years</comment>
        <translation> J.</translation>
    </message>
</context>
<context>
    <name>NulFreeValidator</name>
    <message>
        <source>A character that cannot be stored (NUL) was left out.</source>
        <extracomment>Shown at a text field when a pasted text held a NUL character, which is left out</extracomment>
        <translation>Ein Zeichen, das nicht gespeichert werden kann (NUL), wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>OperatorReportForm</name>
    <message>
        <source>Date Generated: </source>
        <comment>Label on the Practice Timeline summary, before the date and time it was made</comment>
        <translation>Erstellt am: </translation>
    </message>
    <message>
        <source>Number of RE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation>Anzahl der Tests RA: </translation>
    </message>
    <message>
        <source>Number of LE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation>Anzahl der Tests LA: </translation>
    </message>
    <message>
        <source>Total Number of Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation>Gesamtzahl der Tests: </translation>
    </message>
    <message>
        <source>Number of Combined RE + LE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation>Anzahl kombinierter Tests RA + LA: </translation>
    </message>
    <message>
        <source>Number of Patients: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation>Anzahl der Patienten: </translation>
    </message>
    <message>
        <source>Number of Records: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation>Anzahl der Datensätze: </translation>
    </message>
    <message>
        <source>Practice Name: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation>Name der Praxis: </translation>
    </message>
    <message>
        <source>Operator Name: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation>Name des Bedieners: </translation>
    </message>
    <message>
        <source>Report for %1: %2 to %3</source>
        <comment>Title of the Practice Timeline report: operator name, start date, end date</comment>
        <translation>Bericht für %1: %2 bis %3</translation>
    </message>
    <message>
        <source>Report for All Operators: %1 to %2</source>
        <comment>Title of the Practice Timeline report: start date, end date</comment>
        <translation>Bericht für alle Bediener: %1 bis %2</translation>
    </message>
    <message>
        <source>The test results could not be read from the database.</source>
        <comment>Shown on the Reports dialog when reading failed</comment>
        <translation>Die Testergebnisse konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>Reading results failed</source>
        <comment>Title of the box shown when a report&apos;s results cannot be read</comment>
        <translation>Lesen der Ergebnisse fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Practice Timeline shows no results. Try again later.</source>
        <comment>Text of the Reading results failed box</comment>
        <translation>Der Praxisverlauf zeigt keine Ergebnisse. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Test
Result
Number</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Nr. des
Test-
ergebnisses</translation>
    </message>
    <message>
        <source>Test
Date</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Test-
datum</translation>
    </message>
    <message>
        <source>Test
Time</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Test-
zeit</translation>
    </message>
    <message>
        <source>Patient
ID</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Patienten-
ID</translation>
    </message>
    <message>
        <source>RE MP
Estimate</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP RA
geschätzt</translation>
    </message>
    <message>
        <source>RE MP
Absolute</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP RA
absolut</translation>
    </message>
    <message>
        <source>RE MP
Adjusted</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP RA
angepasst</translation>
    </message>
    <message>
        <source>RE Central
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Konfidenz
RA
zentral</translation>
    </message>
    <message>
        <source>RE Peripheral
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Konfidenz
RA
peripher</translation>
    </message>
    <message>
        <source>LE MP
Estimate</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP LA
geschätzt</translation>
    </message>
    <message>
        <source>LE MP
Absolute</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP LA
absolut</translation>
    </message>
    <message>
        <source>LE MP
Adjusted</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>MP LA
angepasst</translation>
    </message>
    <message>
        <source>LE Central
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Konfidenz
LA
zentral</translation>
    </message>
    <message>
        <source>LE Peripheral
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation>Konfidenz
LA
peripher</translation>
    </message>
    <message>
        <source>FerovanII_Report_All_Operators_</source>
        <comment>Start of the file name of a saved Practice Timeline of all operators</comment>
        <translation>FerovanII_Bericht_Alle_Bediener_</translation>
    </message>
    <message>
        <source>FerovanII_Report_Operator_ID_</source>
        <comment>Start of the file name of a saved Practice Timeline of one operator</comment>
        <translation>FerovanII_Bericht_Bediener_ID_</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Enter %1 Password</source>
        <translation>Passwort für %1 eingeben</translation>
    </message>
</context>
<context>
    <name>PatientAddressForm</name>
    <message>
        <source>Address Line 1</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Adresszeile 1</translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>County</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Bundesland/Region</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>PatientListModel</name>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>#Tests (R/L)</source>
        <translation>#Tests (R/L)</translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <translation>Med. Referenz</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>PatientNameForm</name>
    <message>
        <source>Title</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation>Anrede</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>The label on the Add/Edit form in the Name and Date of Birth group box. Replace with &quot;Given name&quot; or similar if required</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Please enter the first name and any other names</source>
        <comment>Placeholder of the first name editor on the Add/Edit form</comment>
        <translation>Bitte Vornamen und weitere Vornamen eingeben</translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>The label on the Add/Edit form in the Name and Date of Birth group box. Replace with &quot;Family name&quot; or similar if required</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Please enter the surname</source>
        <comment>Placeholder of the surname editor on the Add/Edit form</comment>
        <translation>Bitte Nachnamen eingeben</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Age</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Please Specify</source>
        <comment>Gender not chosen yet on the Add/Edit form</comment>
        <translation>Bitte angeben</translation>
    </message>
    <message>
        <source>Mr</source>
        <comment>Title</comment>
        <translation>Herr</translation>
    </message>
    <message>
        <source>Mrs</source>
        <comment>Title</comment>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Miss</source>
        <comment>Title</comment>
        <translation>Fräulein</translation>
    </message>
    <message>
        <source>Dr</source>
        <comment>Title</comment>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Please enter a first name.</source>
        <translation>Bitte geben Sie einen Vornamen ein.</translation>
    </message>
    <message>
        <source>Please enter a surname.</source>
        <translation>Bitte geben Sie einen Nachnamen ein.</translation>
    </message>
    <message>
        <source>Please specify the gender of the patient.</source>
        <translation>Bitte geben Sie das Geschlecht des Patienten an.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>Age shown for an invalid date of birth</comment>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Please specify a valid date of birth.</source>
        <translation>Bitte geben Sie ein gültiges Geburtsdatum an.</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Please enter the following fields: </source>
        <translation>Bitte füllen Sie folgende Felder aus: </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 und %4</translation>
    </message>
</context>
<context>
    <name>PatientReportForm</name>
    <message>
        <source>No patient selected</source>
        <comment>Shown on the Patient Timeline summary when no patient is selected</comment>
        <translation>Kein Patient ausgewählt</translation>
    </message>
    <message>
        <source>Patient Summary Report</source>
        <comment>Title of the saved Patient Timeline report</comment>
        <translation>Patientenübersicht</translation>
    </message>
    <message>
        <source>Date Generated: </source>
        <comment>Label on the Patient Timeline summary, before the date and time it was made</comment>
        <translation>Erstellt am: </translation>
    </message>
    <message>
        <source>Number of RE Tests: </source>
        <comment>Label on the Patient Timeline summary</comment>
        <translation>Anzahl der Tests RA: </translation>
    </message>
    <message>
        <source>Number of LE Tests: </source>
        <comment>Label on the Patient Timeline summary</comment>
        <translation>Anzahl der Tests LA: </translation>
    </message>
    <message>
        <source>Total Number of Tests: </source>
        <comment>Label on the saved Patient Timeline report</comment>
        <translation>Gesamtzahl der Tests: </translation>
    </message>
    <message>
        <source>Report for Patient: </source>
        <comment>Label on the Patient Timeline summary, before the patient&apos;s name</comment>
        <translation>Bericht für Patient: </translation>
    </message>
    <message>
        <source>From: </source>
        <comment>Label on the Patient Timeline summary, before the date range</comment>
        <translation>Zeitraum: </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>Date range on the Patient Timeline summary: start date, end date</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Reading results failed</source>
        <comment>Title of the box shown when a report&apos;s results cannot be read</comment>
        <translation>Lesen der Ergebnisse fehlgeschlagen</translation>
    </message>
    <message>
        <source>The test results could not be read from the database.</source>
        <comment>Shown on the Reports dialog when reading failed</comment>
        <translation>Die Testergebnisse konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>The Patient Timeline of %1 shows no results. Try again later.</source>
        <comment>Text of the Reading results failed box: the patient&apos;s name</comment>
        <translation>Der Patientenverlauf von %1 zeigt keine Ergebnisse. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Test
Result
Number</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>Nr. des
Test-
ergebnisses</translation>
    </message>
    <message>
        <source>Test
Date</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>Test-
datum</translation>
    </message>
    <message>
        <source>Test
Time</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>Test-
zeit</translation>
    </message>
    <message>
        <source>MP
Estimate</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>MP
geschätzt</translation>
    </message>
    <message>
        <source>MP
Absolute</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>MP
absolut</translation>
    </message>
    <message>
        <source>MP
Adjusted</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation>MP
angepasst</translation>
    </message>
    <message>
        <source>FerovanII_Report_</source>
        <comment>Start of the file name of a saved Patient Timeline</comment>
        <translation>FerovanII_Bericht_</translation>
    </message>
</context>
<context>
    <name>PatientSearchForm</name>
    <message>
        <source>Selected Patient</source>
        <comment>Title of Selected Patient group box on Select Patient screen</comment>
        <translation>Ausgewählter Patient</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Age:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Medical Reference:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation>Med. Referenz:</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Title of Actions group box on Select Patient screen</comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Go to Home Screen (Ctrl+Alt+H)</source>
        <comment>Tooltip for goto home screen button on Select Patient screen</comment>
        <translation>Zum Startbildschirm (Strg+Alt+H)</translation>
    </message>
    <message>
        <source>Add New Patient (Ctrl+Alt+N)</source>
        <comment>Tooltip for Add NewPatient button on Select Patient screen</comment>
        <translation>Neuen Patienten hinzufügen (Strg+Alt+N)</translation>
    </message>
    <message>
        <source>Edit Patient Details (Ctrl+Alt+E)</source>
        <comment>Tooltip for Edit Patient button on Select Patient screen</comment>
        <translation>Patientendaten bearbeiten (Strg+Alt+E)</translation>
    </message>
    <message>
        <source>View Patient Results (Ctrl+Alt+V)</source>
        <comment>Tooltip for View Results button on Select Patient screen</comment>
        <translation>Ergebnisse des Patienten anzeigen (Strg+Alt+V)</translation>
    </message>
    <message>
        <source>Test Patient (Ctrl+Alt+T)</source>
        <comment>Tooltip for Test Patient button on Select Patient screen</comment>
        <translation>Patienten testen (Strg+Alt+T)</translation>
    </message>
    <message>
        <source>Patient Search</source>
        <comment>Title of Patient Search group box on Select Patient screen</comment>
        <translation>Patientensuche</translation>
    </message>
    <message>
        <source>Enter some or all of the patient&apos;s name to view matching entries.</source>
        <comment>Displayed on Patient Search group box on Select Patient form</comment>
        <translation>Geben Sie den Namen des Patienten ganz oder teilweise ein, um passende Einträge anzuzeigen.</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>Label for surname or family name field in Patient Search group box on Select Patient form</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>Label for surname or family name field in Patient Search group box on Select Patient form</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <translation>Medizinische Referenz</translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for the Go To Home screen on the Select Patient form</comment>
        <translation>Ctrl+Alt+H</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <comment>Shortcut for the Edit Patient screen on the Select Patient form</comment>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for the Test Patient screen on the Select Patient form</comment>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Ctrl+Alt+N</source>
        <comment>Shortcut for the Add Patient Screen on the Select Patient form</comment>
        <translation>Ctrl+Alt+N</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <comment>Shortcut for the View Patient Screen on the Select Patient form</comment>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message numerus="yes">
        <source>%n Matching Patient(s)</source>
        <comment>Displayed below the Patient List - please supply the different plural forms</comment>
        <translation>
            <numerusform>%n passender Patient</numerusform>
            <numerusform>%n passende Patienten</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;Please select a patient&gt;</source>
        <translation>&lt;Bitte wählen Sie einen Patienten aus&gt;</translation>
    </message>
    <message>
        <source>Error starting the test</source>
        <translation>Fehler beim Starten des Tests</translation>
    </message>
    <message>
        <source>Patient record is not valid.</source>
        <translation>Der Patientendatensatz ist ungültig.</translation>
    </message>
    <message>
        <source>Edit Patient Details</source>
        <translation>Patientendaten bearbeiten</translation>
    </message>
    <message>
        <source>View Patient Results</source>
        <translation>Ergebnisse des Patienten anzeigen</translation>
    </message>
    <message>
        <source>Test Patient</source>
        <translation>Patienten testen</translation>
    </message>
    <message>
        <source>&lt;None Entered&gt;</source>
        <translation>&lt;Keine Angabe&gt;</translation>
    </message>
    <message>
        <source>The patient search failed (error %1): patients may be missing from the list. Check the connection to the database before adding a patient.</source>
        <extracomment>Shown below the Patient List instead of the count when the database could not be searched; %1 is the error code</extracomment>
        <translation>Die Patientensuche ist fehlgeschlagen (Fehler %1): Möglicherweise fehlen Patienten in der Liste. Prüfen Sie die Verbindung zur Datenbank, bevor Sie einen Patienten hinzufügen.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Green / Blue Ratio [dB]</source>
        <extracomment>Displayed on graph - X axis label</extracomment>
        <translation>Grün-/Blau-Verhältnis [dB]</translation>
    </message>
    <message>
        <source>Temporal Frequency [Hz]</source>
        <extracomment>Displayed on graph - Y axis label</extracomment>
        <translation>Zeitliche Frequenz [Hz]</translation>
    </message>
    <message>
        <source>Smoothed central</source>
        <extracomment>Name of Smoothed Central plot - currently not visible</extracomment>
        <translation>Geglättet zentral</translation>
    </message>
    <message>
        <source>Raw central</source>
        <extracomment>Name of Raw Central plot - currently not visible</extracomment>
        <translation>Roh zentral</translation>
    </message>
    <message>
        <source>Smoothed peripheral</source>
        <extracomment>Name of Smoothed peripheral plot - currently not visible</extracomment>
        <translation>Geglättet peripher</translation>
    </message>
    <message>
        <source>Raw peripheral</source>
        <extracomment>Name of Raw peripheral plot - currently not visible</extracomment>
        <translation>Roh peripher</translation>
    </message>
</context>
<context>
    <name>PracticeDetailsDialog</name>
    <message>
        <source>Practice Details</source>
        <comment>Title of the Practice Details dialog</comment>
        <translation>Praxisdaten</translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation>Diese Einstellungen bearbeiten...</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PracticeDetailsForm</name>
    <message>
        <source>Enter the details of the practice or facility.</source>
        <comment>Instruction that appears on the first line of the practice details form</comment>
        <translation>Geben Sie die Daten der Praxis oder Einrichtung ein.</translation>
    </message>
    <message>
        <source>Practice or Facility Name</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Name der Praxis oder Einrichtung</translation>
    </message>
    <message>
        <source>&lt;Enter the name of the practice/facility&gt;</source>
        <comment>Placeholder text shown in Practice editor when no name has been entered</comment>
        <translation>&lt;Name der Praxis/Einrichtung eingeben&gt;</translation>
    </message>
    <message>
        <source>Address Line 1</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Adresszeile 1</translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>County</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Bundesland/Kanton</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Website</source>
        <comment>Label appears on Practice Details form</comment>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>The practice name should not be empty if other fields have been entered.</source>
        <translation>Der Name der Praxis darf nicht leer sein, wenn andere Felder ausgefüllt sind.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The creation of the practice details in the database failed. Check your database installation.</source>
        <translation>Die Praxisdaten konnten nicht in der Datenbank angelegt werden. Überprüfen Sie Ihre Datenbankinstallation.</translation>
    </message>
    <message>
        <source>Editing of the practice details failed. Check your database installation.</source>
        <translation>Die Praxisdaten konnten nicht geändert werden. Überprüfen Sie Ihre Datenbankinstallation.</translation>
    </message>
    <message>
        <source>Practice Details Changed at Another Desk</source>
        <extracomment>Title of the message when the practice details were changed at another desk</extracomment>
        <translation>Praxisdaten an einem anderen Arbeitsplatz geändert</translation>
    </message>
    <message>
        <source>The practice details were changed at another desk after you opened them, so your changes have not been saved. Do you want to reload the practice details? Your changes will then be lost.</source>
        <extracomment>Message when the practice details were changed at another desk</extracomment>
        <translation>Die Praxisdaten wurden an einem anderen Arbeitsplatz geändert, nachdem Sie sie geöffnet haben. Ihre Änderungen wurden deshalb nicht gespeichert. Möchten Sie die Praxisdaten neu laden? Ihre Änderungen gehen dabei verloren.</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button that reloads practice details changed at another desk</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <extracomment>Button that keeps the unsaved practice details in the form</extracomment>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>Practice Details Entered at Another Desk</source>
        <extracomment>Title of the message when the practice details were first entered at another desk</extracomment>
        <translation>Praxisdaten an einem anderen Arbeitsplatz eingegeben</translation>
    </message>
    <message>
        <source>The practice details were entered at another desk after you opened them, so yours have not been saved. Do you want to load the details entered there? Your entries will then be lost.</source>
        <extracomment>Message when the practice details were first entered at another desk</extracomment>
        <translation>Die Praxisdaten wurden an einem anderen Arbeitsplatz eingegeben, nachdem Sie sie geöffnet haben. Ihre Angaben wurden deshalb nicht gespeichert. Möchten Sie die dort eingegebenen Praxisdaten laden? Ihre Angaben gehen dabei verloren.</translation>
    </message>
</context>
<context>
    <name>ReportsDialog</name>
    <message>
        <source>Reports</source>
        <comment>Title of the Reports dialog</comment>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Report Details</source>
        <comment>Group box title on the Reports dialog</comment>
        <translation>Berichtsdetails</translation>
    </message>
    <message>
        <source>No patient selected</source>
        <comment>Displayed on the Reports dialog when no patient is selected</comment>
        <translation>Kein Patient ausgewählt</translation>
    </message>
    <message>
        <source>Date Range</source>
        <comment>Group box title on the Reports dialog</comment>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <comment>Label displayed on the Reports dialog </comment>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <comment>Label displayed on the Reports dialog </comment>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Group box title displayed on the Reports dialog </comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Save and View Report (Ctrl+Alt+R)</source>
        <comment>Tooltip for the View Report button on the Reports dialog</comment>
        <translation>Bericht speichern und anzeigen (Strg+Alt+R)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <comment>Shortcut for the View Report button displayed on the Reports dialog </comment>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>P&amp;ractice Timeline</source>
        <comment>Tab title displayed on the Reports dialog - dont forget the accelerator (&amp;)</comment>
        <translation>P&amp;raxisverlauf</translation>
    </message>
    <message>
        <source>Select Operator</source>
        <comment>Label displayed on the Reports dialog on the Practice Timeline tab </comment>
        <translation>Bediener auswählen</translation>
    </message>
    <message>
        <source>&amp;Patient Timeline</source>
        <comment>Tab title displayed on the Reports dialog - dont forget the accelerator (&amp;) </comment>
        <translation>&amp;Patientenverlauf</translation>
    </message>
    <message>
        <source>Select Patient</source>
        <comment>Label displayed on the Reports dialog on the Patient Timeline tab</comment>
        <translation>Patient auswählen</translation>
    </message>
    <message>
        <source>%1  [Born: %2]  %3</source>
        <comment>Patient entry of the Reports dialog: name, date of birth, first address line</comment>
        <translation>%1  [geboren: %2]  %3</translation>
    </message>
    <message>
        <source>Start date cannot be after the end date.</source>
        <comment>Warning text of the Invalid start date box, also shown on the Reports dialog</comment>
        <translation>Das Startdatum darf nicht nach dem Enddatum liegen.</translation>
    </message>
    <message>
        <source>Invalid start date</source>
        <comment>Title of the box shown when the start date is after the end date</comment>
        <translation>Ungültiges Startdatum</translation>
    </message>
</context>
<context>
    <name>ReportsPlot</name>
    <message>
        <source>Test Result Number</source>
        <comment>Title of Practice/Patient Timeline X axis</comment>
        <translation>Nummer des Testergebnisses</translation>
    </message>
    <message>
        <source>MP Value</source>
        <comment>Title of Practice/Patient Timeline Y axis</comment>
        <translation>MP-Wert</translation>
    </message>
    <message>
        <source>Estimated MP Value</source>
        <comment>Name of Estimated MP plot - currently not visible</comment>
        <translation>Geschätzter MP-Wert</translation>
    </message>
    <message>
        <source>Absolute MP Value</source>
        <comment>Name of Absolute MP plot - currently not visible</comment>
        <translation>Absoluter MP-Wert</translation>
    </message>
    <message>
        <source>Graph Adjusted MP Value</source>
        <comment>Name of Graph Adjusted MP plot - currently not visible</comment>
        <translation>Grafisch angepasster MP-Wert</translation>
    </message>
    <message>
        <source>Right Eye Test Results</source>
        <comment>Graph title for right eye</comment>
        <translation>Ergebnisse rechtes Auge</translation>
    </message>
    <message>
        <source>Left Eye Test Results</source>
        <comment>Graph title for left eye</comment>
        <translation>Ergebnisse linkes Auge</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <comment>Legend entry of the arrow drawn at 0.9 on a timeline point whose MP value is above 0.9</comment>
        <translation>&gt; 0,9</translation>
    </message>
</context>
<context>
    <name>ResultPrinter</name>
    <message>
        <source>End of Report</source>
        <extracomment>Printed on Patient Timeline at the end of the report</extracomment>
        <translation>Ende des Berichts</translation>
    </message>
    <message>
        <source>Save Report File</source>
        <extracomment>Save File Dialog title shown after viewing Patient Test Report</extracomment>
        <translation>Berichtsdatei speichern</translation>
    </message>
    <message>
        <source>PDF Report (*.pdf)</source>
        <extracomment>Save file dialog file filter shown in File Save Dialog shown after viewing Patient Test Report</extracomment>
        <translation>PDF-Bericht (*.pdf)</translation>
    </message>
    <message>
        <source>No PDF Viewer Found</source>
        <extracomment>Title of warning popup when no PDF ican be opened for the Patient Test report</extracomment>
        <translation>Kein PDF-Betrachter gefunden</translation>
    </message>
    <message>
        <source>There is no default PDF Viewer installed on this system. To view the generated Ferovan II reports you will need to install an application capable of viewing PDF files, e.g. Adobe Reader.
The report has been created in the following directory:
%1</source>
        <extracomment>Appears in popup warning when no PDF viewer is installed on the system - %1 is the filename of the report</extracomment>
        <translation>Auf diesem System ist kein Standard-PDF-Betrachter installiert. Um die erstellten Ferovan-II-Berichte anzusehen, installieren Sie bitte ein Programm, das PDF-Dateien anzeigen kann, z. B. Adobe Reader.
Der Bericht wurde in folgendem Verzeichnis erstellt:
%1</translation>
    </message>
    <message>
        <source>A logo of the report could not be loaded.</source>
        <extracomment>Heading of the message when a report cannot be made because an image is missing</extracomment>
        <translation>Ein Logo des Berichts konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The image %1 is missing from the program.</source>
        <extracomment>%1 is the image&apos;s resource path</extracomment>
        <translation>Das Bild %1 fehlt im Programm.</translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <extracomment>Second part of the message when a report cannot be made - %1 is the report&apos;s file name</extracomment>
        <translation>Es wurde kein Bericht nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>Report Not Created</source>
        <extracomment>Title of the message when a report cannot be made</extracomment>
        <translation>Bericht nicht erstellt</translation>
    </message>
    <message>
        <source>The report file could not be written.</source>
        <extracomment>Heading of the message when the report&apos;s file cannot be written</extracomment>
        <translation>Die Berichtsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it.</source>
        <extracomment>Why a report file may not be writable</extracomment>
        <translation>Prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Patient Test Report</source>
        <extracomment>Title of Patient Test Report</extracomment>
        <translation>Patienten-Testbericht</translation>
    </message>
    <message>
        <source>Date Generated: </source>
        <extracomment>Report generation date on patient test report</extracomment>
        <translation>Erstellt am: </translation>
    </message>
    <message>
        <source>Practice Details</source>
        <extracomment>Appears on patient test report in header</extracomment>
        <translation>Praxisdaten</translation>
    </message>
    <message>
        <source>Name: </source>
        <extracomment>Appears on patient test report in header
----------
Patient name on patient test report</extracomment>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Address: </source>
        <extracomment>Practice address fields on report</extracomment>
        <translation>Adresse: </translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>Practice address fields on report</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>Phone: </source>
        <extracomment>Practice telephone number</extracomment>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>Email: </source>
        <extracomment>Practice email on patient test report</extracomment>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Website: </source>
        <extracomment>Practice website on patient test report</extracomment>
        <translation>Webseite: </translation>
    </message>
    <message>
        <source>The patient of this test result was not found.</source>
        <extracomment>Heading of the message when the patient of a test report is not in the database</extracomment>
        <translation>Der Patient dieses Testergebnisses wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The patient&apos;s record could not be read from the database.</source>
        <extracomment>Explains the missing patient of a test report</extracomment>
        <translation>Die Patientendaten konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>Patient Details</source>
        <extracomment>Appears on patient test report in header</extracomment>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <source>IOL Age (R/L): %1/%2</source>
        <extracomment>IOL Age on Patient Test report - %1 is right value, %2 the left</extracomment>
        <translation>IOL-Alter (R/L): %1/%2</translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <extracomment>Date of birth on patient test report</extracomment>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>IOL Fitted (R/L Eye): </source>
        <extracomment>Intraocular lens fitted on patient test report</extracomment>
        <translation>IOL eingesetzt (R/L Auge): </translation>
    </message>
    <message>
        <source>Date (Time) of Test: </source>
        <extracomment>Date and time of test</extracomment>
        <translation>Datum (Uhrzeit) des Tests: </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Date and time of test</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Right Eye: %1 / Left Eye: %2</source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation>Rechtes Auge: %1 / Linkes Auge: %2</translation>
    </message>
    <message>
        <source>Estimated MP Value: </source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation>Geschätzter MP-Wert: </translation>
    </message>
    <message>
        <source>Absolute MP Value:  </source>
        <extracomment>Absolute MP value on patient test report</extracomment>
        <translation>Absoluter MP-Wert:  </translation>
    </message>
    <message>
        <source>Graph adjusted MP Value:  </source>
        <extracomment>Graph adjusted MP value on patient test report</extracomment>
        <translation>Grafisch angepasster MP-Wert:  </translation>
    </message>
    <message>
        <source>MP Value: </source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation>MP-Wert: </translation>
    </message>
    <message>
        <source>Right Eye</source>
        <extracomment>Right Eye label on Patient Test report above plot</extracomment>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Left Eye</source>
        <extracomment>Left Eye label on Patient Test report above plot</extracomment>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>Unknown operator name on patient test name</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Notes </source>
        <extracomment>Test notes header on patient test report</extracomment>
        <translation>Notizen </translation>
    </message>
    <message>
        <source>Operator Name: </source>
        <extracomment>Operator name on patient test name</extracomment>
        <translation>Name des Bedieners: </translation>
    </message>
    <message>
        <source>Instrument Serial Number: </source>
        <extracomment>Appears in patient test report</extracomment>
        <translation>Seriennummer des Geräts: </translation>
    </message>
    <message>
        <source>Right Eye Test Results</source>
        <extracomment>Header for Right Eye results on Patient Timeline Report</extracomment>
        <translation>Testergebnisse rechtes Auge</translation>
    </message>
    <message>
        <source>Left Eye Test Results</source>
        <extracomment>Header for Left Eye results on Patient Timeline Report</extracomment>
        <translation>Testergebnisse linkes Auge</translation>
    </message>
    <message>
        <source>The file name is too long for the disk that holds this folder. Choose a shorter name.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation>Der Dateiname ist für das Laufwerk dieses Ordners zu lang. Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>The folder does not exist. Choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation>Der Ordner existiert nicht. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>You may not write to this folder. Choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation>Sie dürfen in diesen Ordner nicht schreiben. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>A file of this name exists and may not be replaced. Choose another name.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation>Eine Datei dieses Namens ist vorhanden und darf nicht ersetzt werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The report file could not be written completely.</source>
        <extracomment>Heading of the message when a report file was cut short while it was written</extracomment>
        <translation>Die Berichtsdatei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>Writing stopped before the report was complete. Check the disk or the network folder, or choose another folder.</source>
        <extracomment>Why a report file was cut short, when the disk is not full</extracomment>
        <translation>Das Schreiben brach ab, bevor der Bericht vollständig war. Prüfen Sie das Laufwerk oder den Netzwerkordner oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The disk that holds this folder is full. Free some space on it or choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation>Das Laufwerk dieses Ordners ist voll. Geben Sie dort Speicherplatz frei oder wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>RiskFactorsForm</name>
    <message>
        <source>Diet and Lifestyle</source>
        <comment>Group box title for the Risk Factors form</comment>
        <translation>Ernährung und Lebensstil</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Metrische Einheiten</translation>
    </message>
    <message>
        <source>US/Imperial Units</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>US-/britische Einheiten</translation>
    </message>
    <message>
        <source>Weight</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Label on the Risk Factors form for unknown value of risk item</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Known</source>
        <comment>Label on the Risk Factors form for Known answer to risk item</comment>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>Label on the Risk Factors form - abbreviation for kilogrammes</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs</source>
        <comment>Label on the Risk Factors form - abbreviation for pounds (weight)</comment>
        <translation>lbs</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Label on the Risk Factors form - abbreviation for &quot;metres&quot;</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <comment>Label on the Risk Factors form - abbreviation for feet (height)</comment>
        <translation>ft</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Label on the Risk Factors form - abbreviation for inches</comment>
        <translation>in</translation>
    </message>
    <message>
        <source>Smoker</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Raucher</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Label on the Risk Factors form for No answer to risk item</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Label on the Risk Factors form for Yes answer to risk item</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>cigarettes per day</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Zigaretten pro Tag</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>units per week</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Einheiten pro Woche</translation>
    </message>
    <message>
        <source>Lutein/Zeaxanthin Intake</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Aufnahme von Lutein/Zeaxanthin</translation>
    </message>
    <message>
        <source>Lutein and Zeaxanthin are found in high quantities in green leafy vegetables such as spinach and kale.</source>
        <comment>Tooltip for Lutein and Zeaxanthin label</comment>
        <translation>Lutein und Zeaxanthin sind in großen Mengen in grünem Blattgemüse wie Spinat und Grünkohl enthalten.</translation>
    </message>
    <message>
        <source>portions per day</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Portionen pro Tag</translation>
    </message>
    <message>
        <source>Medical Factors</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Medizinische Faktoren</translation>
    </message>
    <message>
        <source>AMD Family History</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>AMD in der Familie</translation>
    </message>
    <message>
        <source>Eye Colour</source>
        <comment>Label on the Risk Factors form</comment>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernsteinfarben</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Haselnussbraun</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>A height of %1 ft %2 in cannot be stored: the greatest height is %3 m (%4 ft %5 in). Please correct the height.</source>
        <extracomment>Refusal of a height typed in feet and inches that is too great to store. %1 ft %2 in is the typed height, %3 the greatest height in metres, %4 ft %5 in the same in feet and inches</extracomment>
        <translation>Eine Größe von %1 ft %2 in kann nicht gespeichert werden: Die größte speicherbare Größe ist %3 m (%4 ft %5 in). Bitte korrigieren Sie die Größe.</translation>
    </message>
</context>
<context>
    <name>SelectUserDialog</name>
    <message>
        <source>Select Operator</source>
        <comment>Title of popup shown when no operator is selected on startup</comment>
        <translation>Bediener auswählen</translation>
    </message>
    <message>
        <source>Select the operator you wish to use for this session</source>
        <comment>Appears in popup shown when no operator is selected on startup</comment>
        <translation>Wählen Sie den Bediener für diese Sitzung aus</translation>
    </message>
    <message>
        <source>Always use the operator from the previous session if possible.</source>
        <comment>Appears in popup shown when no operator is selected on startup</comment>
        <translation>Wenn möglich, immer den Bediener der vorherigen Sitzung verwenden.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>Settings Not Saved</source>
        <extracomment>Title of the message shown when the program&apos;s settings could not be saved</extracomment>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The program&apos;s settings could not be saved.</source>
        <extracomment>Heading of the message shown when the program&apos;s settings could not be saved</extracomment>
        <translation>Die Einstellungen des Programms konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; or its folder is read-only. The settings saved before are kept, but the changes just made are not. Have the folder made writable and make the changes again.</source>
        <extracomment>Message shown when the program&apos;s settings could not be saved because their file or folder cannot be written to; %1 is the settings file</extracomment>
        <translation>Die Datei „%1“ oder ihr Ordner ist schreibgeschützt. Die zuvor gespeicherten Einstellungen bleiben erhalten, die soeben vorgenommenen Änderungen jedoch nicht. Lassen Sie den Ordner beschreibbar machen und nehmen Sie die Änderungen erneut vor.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not take them; its disk may be full. The settings saved before are kept, but the changes just made are not. Make room on the disk and make the changes again.</source>
        <translation>Die Datei „%1“ konnte sie nicht aufnehmen; ihr Datenträger ist vielleicht voll. Die zuvor gespeicherten Einstellungen bleiben erhalten, die soeben vorgenommenen Änderungen jedoch nicht. Schaffen Sie Platz auf dem Datenträger und nehmen Sie die Änderungen erneut vor.</translation>
    </message>
</context>
<context>
    <name>SupplementsForm</name>
    <message>
        <source>Patient Supplement History</source>
        <comment>Appears on Supplement form above list of supplements</comment>
        <translation>Bisherige Nahrungsergänzung des Patienten</translation>
    </message>
    <message>
        <source>Add supplement for this patient (Ctrl+Alt+L)</source>
        <comment>Tooltip for the add supplement button on the Supplement form</comment>
        <translation>Nahrungsergänzung für diesen Patienten hinzufügen (Strg+Alt+L)</translation>
    </message>
    <message>
        <source>Supplements cannot be added until the patient has been saved</source>
        <comment>Appears on Supplements form when patient hasnt yet been saved</comment>
        <translation>Nahrungsergänzungen können erst hinzugefügt werden, wenn der Patient gespeichert ist</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <comment>Shortcut for Add Supplement button on Supplement Form</comment>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>Supplement Not Saved</source>
        <comment>Title of the message box when a supplement could not be stored</comment>
        <translation>Nahrungsergänzung nicht gespeichert</translation>
    </message>
    <message>
        <source>The supplement could not be saved to the database (error %1).</source>
        <comment>Heading of the message box when a supplement could not be stored</comment>
        <translation>Die Nahrungsergänzung konnte nicht in der Datenbank gespeichert werden (Fehler %1).</translation>
    </message>
    <message>
        <source>The entry is shown again: press OK to try once more, or Cancel to discard it.</source>
        <comment>Detail of the message box when a supplement could not be stored</comment>
        <translation>Die Eingabe wird erneut angezeigt: Wählen Sie OK für einen weiteren Versuch oder Abbrechen, um sie zu verwerfen.</translation>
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
        <translation>Nahrungsergän&amp;zung</translation>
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
        <source>Patient No Longer Stored</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Patient nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>This patient no longer exists in the database: it was removed at another desk, for example by a restore of a backup. The result cannot be saved, but its test report can still be printed.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Dieser Patient ist nicht mehr in der Datenbank vorhanden: Er wurde an einem anderen Arbeitsplatz entfernt, zum Beispiel durch die Wiederherstellung einer Sicherung. Das Ergebnis kann nicht gespeichert werden, sein Testbericht kann aber noch gedruckt werden.</translation>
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
        <source>The connection to the database was lost while the result was saved, so it is not known whether it was saved. Save it again once the database can be reached: it will not be stored twice.</source>
        <comment>Message box text on the Testing form</comment>
        <translation>Die Verbindung zur Datenbank brach beim Speichern des Ergebnisses ab; ob es gespeichert wurde, ist nicht bekannt. Speichern Sie es erneut, sobald die Datenbank erreichbar ist: Es wird nicht doppelt gespeichert.</translation>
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
    <message>
        <source>A saved result cannot be graph adjusted</source>
        <comment>Status line on the Testing form</comment>
        <translation>Ein gespeichertes Ergebnis kann nicht grafisch angepasst werden</translation>
    </message>
    <message>
        <source>Only the eye tested last can be graph adjusted</source>
        <comment>Status line on the Testing form</comment>
        <translation>Nur das zuletzt getestete Auge kann grafisch angepasst werden</translation>
    </message>
    <message>
        <source>The graph adjustment was not taken (Error %1)</source>
        <comment>Status line on the Testing form</comment>
        <translation>Die grafische Anpassung wurde nicht übernommen (Fehler %1)</translation>
    </message>
    <message>
        <source>Result Saved</source>
        <comment>Message box title on the Testing form</comment>
        <translation>Ergebnis gespeichert</translation>
    </message>
    <message>
        <source>The earlier save of this result was stored</source>
        <comment>Message box text on the Testing form, after a save whose outcome was not known</comment>
        <translation>Dieses Ergebnis wurde beim früheren Speichern doch gespeichert</translation>
    </message>
    <message>
        <source>It is still not known whether the earlier save of this result was stored, as the database cannot be reached. Look for it among the patient&apos;s results once it can.</source>
        <comment>Message box text on the Testing form, after a save whose outcome was not known</comment>
        <translation>Ob das frühere Speichern dieses Ergebnisses gelungen ist, ist noch immer nicht bekannt, da die Datenbank nicht erreichbar ist. Sehen Sie unter den Ergebnissen des Patienten nach, sobald sie wieder erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Operator Name</source>
        <translation>Name des Bedieners</translation>
    </message>
</context>
<context>
    <name>UserReportModel</name>
    <message>
        <source>All Operators</source>
        <comment>All Operators entry on Practice Timeline</comment>
        <translation>Alle Bediener</translation>
    </message>
</context>
</TS>
