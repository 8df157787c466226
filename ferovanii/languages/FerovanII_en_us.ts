<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Ferovan II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Version Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Control Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Licences</source>
        <translation>View Licenses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPatientForm</name>
    <message>
        <source>Adding New Patient</source>
        <comment>Title of the group box at the top of the Add/Edit Patient page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the patient&apos;s details and select the test icon to proceed to the test screen.</source>
        <comment>Instructions in Add New Patient group box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Actions Group Box Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Home screen (Ctrl+Alt+H)</source>
        <comment>Tooltip of the Home button on the Add/Edit Patient page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Another Patient (Ctrl+Shift+P)</source>
        <comment>Tooltip of the Select Patient button on the Add/Edit Patient page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Patient (Ctrl+Alt+S)</source>
        <comment>Tooltip of the Save button on the Add/Edit Patient page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Test Patient (Ctrl+Alt+T)</source>
        <comment>Tooltip of the Test Patient button on the Add/Edit Patient page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personal Details</source>
        <comment>Tab title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Risk Factors</source>
        <comment>Tab title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <comment>Tab title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supplementation</source>
        <comment>Tab title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for Home button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <comment>Shortcut for Select Patient button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Shortcut for Select Patient button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for Test Patient button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error loading the patient from the database. Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Given name and surname of the patient being edited</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing Existing Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete patient details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error checking patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error checking for duplicate patients. The patient has not been saved. Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot edit an existing patient to have the same name, address and date of birth as another existing patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add a new patient with the same name, address and date of birth as an existing patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error editing patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error editing the patient. Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error adding the patient to the database. Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Data Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save or discard the changes to the patient details before continuing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is at least one existing patient with the same surname and date of birth. Select Matching Patients to view potential duplicates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the list below to ensure a patient is not being duplicated. You cannot have two patients with matching names, DOB and address details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is at least one patient with the same surname and date of birth. Select the Matching Patients button to view potential duplicates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the new patient is listed below, you can switch to it to fill in the rest of the fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Related Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient No Longer Stored</source>
        <extracomment>Title of the message when a patient being edited was removed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This patient is no longer in the database: it was removed at another desk, for example by a restore of a backup. Your changes have not been saved.</source>
        <extracomment>Message when a patient being edited was removed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Changed at Another Desk</source>
        <extracomment>Title of the message when a patient being edited was changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient&apos;s details were changed at another desk after you opened them, so your changes have not been saved. Do you want to reload the patient&apos;s details? Your changes on this page will then be lost.</source>
        <extracomment>Message when a patient being edited was changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button that reloads a patient changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <extracomment>Button that keeps the unsaved changes on the page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Not Confirmed</source>
        <extracomment>Title of the message when it is not known whether a patient&apos;s changes were stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <extracomment>Title of the message when a patient&apos;s changes were not stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Not Confirmed</source>
        <extracomment>Title of the message when it is not known whether a new patient was stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Not Added</source>
        <extracomment>Title of the message when a new patient was not stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database was lost, so your changes to the patient have not been saved. Save again once the database can be reached.</source>
        <extracomment>Message when the connection broke and a patient&apos;s changes were not stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database was lost, so the patient has not been added. Save again once the database can be reached.</source>
        <extracomment>Message when the connection broke and a new patient was not stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database was lost while your changes were being saved, so it cannot be told yet whether they were stored. Save again once the database can be reached: the patient is then stored as this page shows it.</source>
        <extracomment>Message when the connection broke while a patient&apos;s changes were stored and whether they were is not known</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database was lost while the patient was being added, so it cannot be told yet whether the patient was stored. Save again once the database can be reached: the patient is then stored once, as this page shows it.</source>
        <extracomment>Message when the connection broke while a new patient was stored and whether it was is not known</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSupplementDialog</name>
    <message>
        <source>Add Supplement</source>
        <comment>Title of Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the supplementation details for this patient. </source>
        <comment>Instruction on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lutein Dosage</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not specified</source>
        <comment>Used when no dosage is specified</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg</source>
        <comment>Suffix for dosage value - Appears on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intake per day</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplement description*</source>
        <comment>Appears on Add Supplement dialog - note asterisk for required field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Add Supplement dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddUserDialog</name>
    <message>
        <source>Add Operator</source>
        <comment>Title of Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Name</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operator is active</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this the current operator</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Title of Edit Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the name and active state of this operator as required.</source>
        <comment>Appears on Edit Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exists in the database, please enter another.</source>
        <comment>Appears on Add Operator dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuditListModel</name>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuditViewerDialog</name>
    <message>
        <source>Audit Log</source>
        <comment>Title of Audit Log Viewer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Details</source>
        <comment>Appears on Audit Log Viewer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Appears on Audit Log Viewer</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Unknown</source>
        <comment>Unknown time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown operator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot access backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database could not be backed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location is reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Backed Up Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; is not accessible. Please select an existing writeable folder or, if the location specifies a removable drive, ensure the device is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; is not writeable. Please check you have permission to write to this folder and that the location is not write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be backed up. Check that PostgreSQL is installed and configured correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder contains installed programs or database information and cannot be used for backup, please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location &quot;%1&quot; does not have enough disk space. Please select another existing writeable folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following backup file has been successfully created:
 &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Closedown</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Type of the last backup on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup could not be confirmed</source>
        <extracomment>Title of the message when a backup file was written but its record could not be confirmed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; was written and is kept, but the connection to the database was lost while the backup was being recorded, so it cannot be confirmed as the last backup. Check the connection to the database and back up again.</source>
        <extracomment>Message when a backup file was written but its record could not be confirmed; %1 is the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupManagerDialog</name>
    <message>
        <source>Manage Backups</source>
        <comment>Title of Backup Manager dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Appears on Backup Manager dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupManagerForm</name>
    <message>
        <source>Backup/Restore</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data created by this application should be regularly backed up to another location, preferably to a memory stick or network drive. The backup schedule can be configured below.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup location</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for a location for storing backups.</source>
        <comment>Tooltip for Browse button on BackupManager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last successful backup:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next scheduled backup:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time now:</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Now</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current database to the specified backup location.</source>
        <comment>Tooltip for Backup Now button on BackupManager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a previously saved copy of the database.</source>
        <comment>Tooltip for Restore button on BackupManager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database will be automatically backed up according to the following schedule.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Day</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Week</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for Monday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for Tuesday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for Wednesday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for Thursday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for Friday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for Saturday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for Sunday - appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Month</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on day</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not backup on a schedule</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup every time the application is closed down.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location cannot be empty. Please specify a directory.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The backup location is currently inaccessible. Please ensure that it is available when the backup is performed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The backup location cannot be written to. Please ensure that it is writeable when the backup is performed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder contains installed programs or database information and cannot be used for backup. Please choose another folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup location did not have enough disk space.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There have been changes to the database since the last backup.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are currently no changes to the database to be backed up.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: No regular backup has been scheduled. If your hard disk fails, you risk losing all your data.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last backup was successful.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last backup failed. The backup location did not exist.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last backup failed. The backup location did not have enough disk space.
Please select another existing writeable folder.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last backup failed.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There have been no backups.</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule set</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Appears on Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Backup Location</source>
        <comment>Title of the folder dialog of the Backup Manager form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Restore</source>
        <comment>Title of the restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Data entered since the last backup will be lost.</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring a backup of the database will overwrite the current operator and patient data. It is highly recommended that you do a backup before restoring unless you are sure you do not want to keep your changes.

Do you want to backup the current database first?</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current operator and patient data is about to be replaced.</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring a previous copy of the database will overwrite the current operator and patient data. Although the data has not changed since the last backup, it is recommended that you do a manual backup before restoring if the previous backup is not currently available.

Do you want to backup the current database first?</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (Recommended)</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, just restore</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Backed Up Successfully</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following backup file has been successfully created:
 &quot;%1&quot;. 

On pressing OK, the backup file to restore can be selected.</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File to Restore</source>
        <comment>Title of the file dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup files(*.backup)</source>
        <comment>Filter of the file dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Restored Successfully</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been successfully restored from the backup file
 &quot;%1&quot;.</source>
        <comment>Restore question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <extracomment>Shown on the Backup Manager form while Backup Now runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup File Cannot Be Read</source>
        <comment>Restore question</comment>
        <extracomment>Title of the message shown when the chosen backup file cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file cannot be read.</source>
        <comment>Restore question</comment>
        <extracomment>Heading of the message shown when the chosen backup file cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user account may not read &quot;%1&quot;. Ask the administrator to let it read the file, or choose another backup file.</source>
        <comment>Restore question</comment>
        <extracomment>Message shown when the chosen backup file cannot be read; %1 is the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the database...</source>
        <extracomment>Shown on the Backup Manager form while a restore runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File kept: %1
The last backup could not be confirmed.</source>
        <extracomment>Appears on Backup Manager form when a backup&apos;s file was kept but its record could not be confirmed; %1 is the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClashingPatientEntry</name>
    <message>
        <source>Use this
patient</source>
        <comment>Button in the matching patients list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth: %1  Gender: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No Address Entered&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosedownErrorDialog</name>
    <message>
        <source>Backup on Close Error</source>
        <comment>Title of pop shown when application cannot backup on close</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option to backup the FerovanII database on application close is selected, but there has been an error during the backup.</source>
        <comment>Description on the warning popup shown when backup on closedown fails</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose between the following options:</source>
        <comment>Appears above options in a warning popup shown when backup on closedown fails</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Backup Settings...</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Close</source>
        <comment>Appears on a button in a warning popup shown when backup on closedown fails</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigWizard</name>
    <message>
        <source>Configuration Wizard</source>
        <comment>Title of Configuration Wizard</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateOfBirthForm</name>
    <message>
        <source>January</source>
        <comment>Month 1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <comment>Month 2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <comment>Month 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <comment>Month 4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <comment>Month 5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <comment>Month 6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <comment>Month 7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <comment>Month 8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <comment>Month 9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <comment>Month 10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <comment>Month 11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <comment>Month 12</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DosageListModel</name>
    <message>
        <source>%1mg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Global</name>
    <message>
        <source>Administrator</source>
        <comment>Administrator user type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician</source>
        <comment>Technician user type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export results table user type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <comment>Confidence Level String for accepted results (Imperative Mood Verb)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caution</source>
        <comment>Confidence Level String for caution results (Imperative Mood Verb)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>Confidence Level string for rejected results (Imperative Mood Verb)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2%3%4%5%6%7%8%9</source>
        <comment>Address line1, address line2, city, province,zip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Yes text - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>No text - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <comment>Male gender - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <comment>Female gender - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Window button text (imperative) - Used throughout app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record is in use at another desk; try again</source>
        <comment>Message when another desk holds the record being saved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This database was updated by a newer version of the program; close the program and update it.</source>
        <comment>Message when the database is of a newer program version than this one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en_GB</source>
        <comment>Locale of the numbers shown</comment>
        <extracomment>The locale of this translation, as language_COUNTRY (&quot;de_DE&quot;): numbers are shown with its decimal sign</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreenForm</name>
    <message>
        <source>Test New Patient (Ctrl+Alt+F1)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
New Patient</source>
        <comment>Text for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+F1</source>
        <comment>Shortcut for Test New Patient button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test or View an Existing Patient (Ctrl+Alt+F2)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test/View
Existing Patient</source>
        <comment>Text for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+F2</source>
        <comment>Shortcut for Test Existing Patient button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Reports (Ctrl+Alt+F3)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View
Reports</source>
        <comment>Text for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+F3</source>
        <comment>Shortcut for View Reports button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Operator (Ctrl+Alt+F4)</source>
        <comment>Tooltip for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change
Operator</source>
        <comment>Text for button on Homescreen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+F4</source>
        <comment>Shortcut for Change Operator button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patients in the database could not be counted. Check that the database is running, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Existing Patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no existing patients, please add a patient using the Test New Patient button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language Selection</source>
        <comment>Title of the form for changing the language (not currently visible)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Text on language page of wizard</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Ferovan II software. Before the application is used it must be configured, which includes setting up the environment and adding operators. This can be achieved using the following pages.</source>
        <comment>Description on the Language wizard page</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseViewDialog</name>
    <message>
        <source>Ferovan II Licence Details</source>
        <comment>Title of licence viewer dialog</comment>
        <translation>Ferovan II License Details</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text on button of licence viewer dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDetailsForm</name>
    <message>
        <source>Login Details</source>
        <comment>Title of the password login form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Label displayed on the password login form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>Text displayed on button on the password login form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered password is not correct. Please try again.</source>
        <comment>Error message displayed on the password login form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &lt;b&gt;%1&lt;/b&gt; for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the %1 password provided with the software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MPIndicatorWidget</name>
    <message>
        <source>Est</source>
        <extracomment>Indicates the estimated value is being displayed in the MP Indicator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs</source>
        <extracomment>Indicates the absolute value is being displayed in the MP Indicator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>Indicates the graph adjusted value is being displayed in the MP Indicator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Indicates no source for the MP value being displayed in the MP Indicator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Title placeholder displayed on top of triangular MP Indicator alongside graph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP</source>
        <extracomment>Title line of the MP Indicator (macular pigment)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max (%1)</source>
        <extracomment>Top of the MP Indicator&apos;s scale - %1 is the highest MP value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min (0)</source>
        <extracomment>Bottom of the MP Indicator&apos;s scale</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corlith Ferovan II</source>
        <comment>Application title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>Top level menu for File items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <comment>Top level menu for configuration items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Top level menu for Help items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Results to a CSV file</source>
        <comment>Tooltip for the Export Results menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Practice...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Practice</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Practice details.</source>
        <comment>Tooltip for the Edit Practice menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the About box.</source>
        <comment>Tooltip for the About menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>Tooltip for the Exit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage &amp;Operators...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Operators</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Manage Operators dialog.</source>
        <comment>Tooltip for the Manage Operators menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration &amp;Wizard...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Configuration Wizard.</source>
        <comment>Tooltip for the Configuration Wizard menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Audit &amp;Log...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Audit Log dialog.</source>
        <comment>Tooltip for the Audit Log menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage &amp;Backups...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Backups</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Manage Backups dialog.</source>
        <comment>Tooltip for the Manage Backup menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports...</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Reports dialog.</source>
        <comment>Tooltip for the Reports menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instruction Manual</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction Manual</source>
        <comment>Menu on home screen - ensure accelerator (&amp;) is unique letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Instruction Manual</source>
        <comment>Tooltip for the Instruction Manual menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <comment>Shortcut key for showing the Instruction Manual</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error opening the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the database has been installed correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were issues with importing the database from a previous version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not have a database to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported database version found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A version 2.03 database has been found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be imported into this version of the Ferovan II software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the folder exists and can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Open Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem opening the Instruction Manual. Ensure that the file exists and that you have an application capable of viewing .CHM files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Language File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system language file &quot;%1&quot; is missing. The application will default to using English (UK) for the system dialogs and buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferovan II Language File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; is missing. The application will default to using English (UK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Requires Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the database failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restore with this backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore with another backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation>English (US)</translation>
    </message>
    <message>
        <source>Backup not confirmed</source>
        <extracomment>Backup state in the status bar when a backup&apos;s file was kept but its record could not be confirmed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageUsersDialog</name>
    <message>
        <source>Manage Operators...</source>
        <comment>Title of Manage Operators dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Text on button of Manage Operators dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text on button of Manage Operators dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageUsersForm</name>
    <message>
        <source>Existing Operators</source>
        <comment>Title text for existing operators on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an existing operator or use the Add button to enter a new operator.</source>
        <comment>First line of description text on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: For auditing purposes, operators cannot be removed, only renamed or deactivated.</source>
        <comment>Second line of description text on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Operator</source>
        <comment>Tooltip of the add button on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Tooltip of the edit button on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show inactive operators</source>
        <comment>Checkbox on Manage Operators form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <comment>Count of active operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n active</numerusform>
            <numerusform>%n active</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inactive</source>
        <comment>Count of inactive operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n inactive</numerusform>
            <numerusform>%n inactive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inactive (hidden)</source>
        <comment>Count of hidden inactive operators on Manage Operators form</comment>
        <translation>
            <numerusform>%n inactive (hidden)</numerusform>
            <numerusform>%n inactive (hidden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addition of this operator to the database failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added operator will not be visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This new inactive operator will not be visible in the operator list as only active operators are currently being shown. To see this operator, select the option to show inactivate operators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user could not be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Operator</source>
        <comment>Context menu of the operator table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Operator</source>
        <comment>Context menu of the operator table</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedicalDetailsForm</name>
    <message>
        <source>Intraocular Lens</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Fitted:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Fitted:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOL Age:</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The valid range for IOL age is 3yrs to 99yrs.</source>
        <comment>Tooltip for the IOL Age editor on the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diabetic</source>
        <comment>Label on Medical Details area of Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>&quot;Unknown&quot; diabetic value on Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>&quot;No&quot; diabetic value on Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>&quot;Yes&quot; diabetic value on Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The Detailed Test Mode will be used for patients with diabetes.</source>
        <comment>Warning shown on Add/Edit Patient form when diabetes is selected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yrs</source>
        <comment>Suffix of the IOL age editors: years</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NulFreeValidator</name>
    <message>
        <source>A character that cannot be stored (NUL) was left out.</source>
        <extracomment>Shown at a text field when a pasted text held a NUL character, which is left out</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperatorReportForm</name>
    <message>
        <source>Date Generated: </source>
        <comment>Label on the Practice Timeline summary, before the date and time it was made</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of RE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of LE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Combined RE + LE Tests: </source>
        <comment>Label on the Practice Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Patients: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Records: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Name: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Name: </source>
        <comment>Label on the saved Practice Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report for %1: %2 to %3</source>
        <comment>Title of the Practice Timeline report: operator name, start date, end date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report for All Operators: %1 to %2</source>
        <comment>Title of the Practice Timeline report: start date, end date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test results could not be read from the database.</source>
        <comment>Shown on the Reports dialog when reading failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading results failed</source>
        <comment>Title of the box shown when a report&apos;s results cannot be read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Practice Timeline shows no results. Try again later.</source>
        <comment>Text of the Reading results failed box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Result
Number</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Date</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Time</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient
ID</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE MP
Estimate</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE MP
Absolute</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE MP
Adjusted</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE Central
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE Peripheral
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE MP
Estimate</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE MP
Absolute</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE MP
Adjusted</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE Central
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE Peripheral
Confidence
Level</source>
        <comment>Column header of the Practice Timeline table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FerovanII_Report_All_Operators_</source>
        <comment>Start of the file name of a saved Practice Timeline of all operators</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FerovanII_Report_Operator_ID_</source>
        <comment>Start of the file name of a saved Practice Timeline of one operator</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Enter %1 Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientAddressForm</name>
    <message>
        <source>Address Line 1</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal Code</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>County</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Label on address part of the Add/Edit Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientListModel</name>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Tests (R/L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientNameForm</name>
    <message>
        <source>Title</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>The label on the Add/Edit form in the Name and Date of Birth group box. Replace with &quot;Given name&quot; or similar if required</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the first name and any other names</source>
        <comment>Placeholder of the first name editor on the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>The label on the Add/Edit form in the Name and Date of Birth group box. Replace with &quot;Family name&quot; or similar if required</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the surname</source>
        <comment>Placeholder of the surname editor on the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>Label on the Add/Edit form in the Name and Date of Birth group box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Specify</source>
        <comment>Gender not chosen yet on the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mr</source>
        <comment>Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mrs</source>
        <comment>Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss</source>
        <comment>Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr</source>
        <comment>Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a surname.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify the gender of the patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>Age shown for an invalid date of birth</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a valid date of birth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>Missing field in the warning of the Add/Edit form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the following fields: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientReportForm</name>
    <message>
        <source>No patient selected</source>
        <comment>Shown on the Patient Timeline summary when no patient is selected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Summary Report</source>
        <comment>Title of the saved Patient Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Generated: </source>
        <comment>Label on the Patient Timeline summary, before the date and time it was made</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of RE Tests: </source>
        <comment>Label on the Patient Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of LE Tests: </source>
        <comment>Label on the Patient Timeline summary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Tests: </source>
        <comment>Label on the saved Patient Timeline report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report for Patient: </source>
        <comment>Label on the Patient Timeline summary, before the patient&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: </source>
        <comment>Label on the Patient Timeline summary, before the date range</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>Date range on the Patient Timeline summary: start date, end date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading results failed</source>
        <comment>Title of the box shown when a report&apos;s results cannot be read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test results could not be read from the database.</source>
        <comment>Shown on the Reports dialog when reading failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Patient Timeline of %1 shows no results. Try again later.</source>
        <comment>Text of the Reading results failed box: the patient&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Result
Number</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Date</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test
Time</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP
Estimate</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP
Absolute</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP
Adjusted</source>
        <comment>Column header of the Patient Timeline tables</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FerovanII_Report_</source>
        <comment>Start of the file name of a saved Patient Timeline</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientSearchForm</name>
    <message>
        <source>Selected Patient</source>
        <comment>Title of Selected Patient group box on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Reference:</source>
        <comment>Label in Selected Patient group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Title of Actions group box on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Home Screen (Ctrl+Alt+H)</source>
        <comment>Tooltip for goto home screen button on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Patient (Ctrl+Alt+N)</source>
        <comment>Tooltip for Add NewPatient button on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Patient Details (Ctrl+Alt+E)</source>
        <comment>Tooltip for Edit Patient button on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Patient Results (Ctrl+Alt+V)</source>
        <comment>Tooltip for View Results button on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Patient (Ctrl+Alt+T)</source>
        <comment>Tooltip for Test Patient button on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Search</source>
        <comment>Title of Patient Search group box on Select Patient screen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter some or all of the patient&apos;s name to view matching entries.</source>
        <comment>Displayed on Patient Search group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>Label for surname or family name field in Patient Search group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <comment>Label for surname or family name field in Patient Search group box on Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for the Go To Home screen on the Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <comment>Shortcut for the Edit Patient screen on the Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for the Test Patient screen on the Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+N</source>
        <comment>Shortcut for the Add Patient Screen on the Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <comment>Shortcut for the View Patient Screen on the Select Patient form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Matching Patient(s)</source>
        <comment>Displayed below the Patient List - please supply the different plural forms</comment>
        <translation>
            <numerusform>%n Matching Patient</numerusform>
            <numerusform>%n Matching Patients</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;Please select a patient&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient record is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Patient Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Patient Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None Entered&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient search failed (error %1): patients may be missing from the list. Check the connection to the database before adding a patient.</source>
        <extracomment>Shown below the Patient List instead of the count when the database could not be searched; %1 is the error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Green / Blue Ratio [dB]</source>
        <extracomment>Displayed on graph - X axis label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporal Frequency [Hz]</source>
        <extracomment>Displayed on graph - Y axis label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed central</source>
        <extracomment>Name of Smoothed Central plot - currently not visible</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw central</source>
        <extracomment>Name of Raw Central plot - currently not visible</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed peripheral</source>
        <extracomment>Name of Smoothed peripheral plot - currently not visible</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw peripheral</source>
        <extracomment>Name of Raw peripheral plot - currently not visible</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDetailsDialog</name>
    <message>
        <source>Practice Details</source>
        <comment>Title of the Practice Details dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit these settings...</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Displayed on button on Practice Details dialog</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDetailsForm</name>
    <message>
        <source>Enter the details of the practice or facility.</source>
        <comment>Instruction that appears on the first line of the practice details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice or Facility Name</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Enter the name of the practice/facility&gt;</source>
        <comment>Placeholder text shown in Practice editor when no name has been entered</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 1</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>County</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal Code</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <comment>Label appears on Practice Details form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice name should not be empty if other fields have been entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The creation of the practice details in the database failed. Check your database installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing of the practice details failed. Check your database installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Details Changed at Another Desk</source>
        <extracomment>Title of the message when the practice details were changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice details were changed at another desk after you opened them, so your changes have not been saved. Do you want to reload the practice details? Your changes will then be lost.</source>
        <extracomment>Message when the practice details were changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button that reloads practice details changed at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <extracomment>Button that keeps the unsaved practice details in the form</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Details Entered at Another Desk</source>
        <extracomment>Title of the message when the practice details were first entered at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice details were entered at another desk after you opened them, so yours have not been saved. Do you want to load the details entered there? Your entries will then be lost.</source>
        <extracomment>Message when the practice details were first entered at another desk</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsDialog</name>
    <message>
        <source>Reports</source>
        <comment>Title of the Reports dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Details</source>
        <comment>Group box title on the Reports dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patient selected</source>
        <comment>Displayed on the Reports dialog when no patient is selected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Range</source>
        <comment>Group box title on the Reports dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <comment>Label displayed on the Reports dialog </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date:</source>
        <comment>Label displayed on the Reports dialog </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Group box title displayed on the Reports dialog </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and View Report (Ctrl+Alt+R)</source>
        <comment>Tooltip for the View Report button on the Reports dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <comment>Shortcut for the View Report button displayed on the Reports dialog </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ractice Timeline</source>
        <comment>Tab title displayed on the Reports dialog - dont forget the accelerator (&amp;)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Operator</source>
        <comment>Label displayed on the Reports dialog on the Practice Timeline tab </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Patient Timeline</source>
        <comment>Tab title displayed on the Reports dialog - dont forget the accelerator (&amp;) </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Patient</source>
        <comment>Label displayed on the Reports dialog on the Patient Timeline tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  [Born: %2]  %3</source>
        <comment>Patient entry of the Reports dialog: name, date of birth, first address line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date cannot be after the end date.</source>
        <comment>Warning text of the Invalid start date box, also shown on the Reports dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid start date</source>
        <comment>Title of the box shown when the start date is after the end date</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsPlot</name>
    <message>
        <source>Test Result Number</source>
        <comment>Title of Practice/Patient Timeline X axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP Value</source>
        <comment>Title of Practice/Patient Timeline Y axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated MP Value</source>
        <comment>Name of Estimated MP plot - currently not visible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute MP Value</source>
        <comment>Name of Absolute MP plot - currently not visible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Adjusted MP Value</source>
        <comment>Name of Graph Adjusted MP plot - currently not visible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Eye Test Results</source>
        <comment>Graph title for right eye</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Eye Test Results</source>
        <comment>Graph title for left eye</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <comment>Legend entry of the arrow drawn at 0.9 on a timeline point whose MP value is above 0.9</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultPrinter</name>
    <message>
        <source>End of Report</source>
        <extracomment>Printed on Patient Timeline at the end of the report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report File</source>
        <extracomment>Save File Dialog title shown after viewing Patient Test Report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Report (*.pdf)</source>
        <extracomment>Save file dialog file filter shown in File Save Dialog shown after viewing Patient Test Report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF Viewer Found</source>
        <extracomment>Title of warning popup when no PDF ican be opened for the Patient Test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default PDF Viewer installed on this system. To view the generated Ferovan II reports you will need to install an application capable of viewing PDF files, e.g. Adobe Reader.
The report has been created in the following directory:
%1</source>
        <extracomment>Appears in popup warning when no PDF viewer is installed on the system - %1 is the filename of the report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A logo of the report could not be loaded.</source>
        <extracomment>Heading of the message when a report cannot be made because an image is missing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image %1 is missing from the program.</source>
        <extracomment>%1 is the image&apos;s resource path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <extracomment>Second part of the message when a report cannot be made - %1 is the report&apos;s file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Not Created</source>
        <extracomment>Title of the message when a report cannot be made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report file could not be written.</source>
        <extracomment>Heading of the message when the report&apos;s file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it.</source>
        <extracomment>Why a report file may not be writable</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Test Report</source>
        <extracomment>Title of Patient Test Report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Generated: </source>
        <extracomment>Report generation date on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Details</source>
        <extracomment>Appears on patient test report in header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <extracomment>Appears on patient test report in header
----------
Patient name on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address: </source>
        <extracomment>Practice address fields on report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>Practice address fields on report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone: </source>
        <extracomment>Practice telephone number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: </source>
        <extracomment>Practice email on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website: </source>
        <extracomment>Practice website on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient of this test result was not found.</source>
        <extracomment>Heading of the message when the patient of a test report is not in the database</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient&apos;s record could not be read from the database.</source>
        <extracomment>Explains the missing patient of a test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Details</source>
        <extracomment>Appears on patient test report in header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOL Age (R/L): %1/%2</source>
        <extracomment>IOL Age on Patient Test report - %1 is right value, %2 the left</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <extracomment>Date of birth on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOL Fitted (R/L Eye): </source>
        <extracomment>Intraocular lens fitted on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date (Time) of Test: </source>
        <extracomment>Date and time of test</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Date and time of test</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Eye: %1 / Left Eye: %2</source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated MP Value: </source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute MP Value:  </source>
        <extracomment>Absolute MP value on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph adjusted MP Value:  </source>
        <extracomment>Graph adjusted MP value on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP Value: </source>
        <extracomment>Estimated MP value on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Eye</source>
        <extracomment>Right Eye label on Patient Test report above plot</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Eye</source>
        <extracomment>Left Eye label on Patient Test report above plot</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>Unknown operator name on patient test name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes </source>
        <extracomment>Test notes header on patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Name: </source>
        <extracomment>Operator name on patient test name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Serial Number: </source>
        <extracomment>Appears in patient test report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Eye Test Results</source>
        <extracomment>Header for Right Eye results on Patient Timeline Report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Eye Test Results</source>
        <extracomment>Header for Left Eye results on Patient Timeline Report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long for the disk that holds this folder. Choose a shorter name.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist. Choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write to this folder. Choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of this name exists and may not be replaced. Choose another name.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report file could not be written completely.</source>
        <extracomment>Heading of the message when a report file was cut short while it was written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing stopped before the report was complete. Check the disk or the network folder, or choose another folder.</source>
        <extracomment>Why a report file was cut short, when the disk is not full</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds this folder is full. Free some space on it or choose another folder.</source>
        <extracomment>Why a report file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RiskFactorsForm</name>
    <message>
        <source>Diet and Lifestyle</source>
        <comment>Group box title for the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Units</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US/Imperial Units</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Label on the Risk Factors form for unknown value of risk item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known</source>
        <comment>Label on the Risk Factors form for Known answer to risk item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <comment>Label on the Risk Factors form - abbreviation for kilogrammes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs</source>
        <comment>Label on the Risk Factors form - abbreviation for pounds (weight)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <comment>Label on the Risk Factors form - abbreviation for &quot;metres&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <comment>Label on the Risk Factors form - abbreviation for feet (height)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>Label on the Risk Factors form - abbreviation for inches</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoker</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>Label on the Risk Factors form for No answer to risk item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Label on the Risk Factors form for Yes answer to risk item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cigarettes per day</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcohol</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units per week</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lutein/Zeaxanthin Intake</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lutein and Zeaxanthin are found in high quantities in green leafy vegetables such as spinach and kale.</source>
        <comment>Tooltip for Lutein and Zeaxanthin label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portions per day</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Factors</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMD Family History</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Colour</source>
        <comment>Label on the Risk Factors form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A height of %1 ft %2 in cannot be stored: the greatest height is %3 m (%4 ft %5 in). Please correct the height.</source>
        <extracomment>Refusal of a height typed in feet and inches that is too great to store. %1 ft %2 in is the typed height, %3 the greatest height in metres, %4 ft %5 in the same in feet and inches</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectUserDialog</name>
    <message>
        <source>Select Operator</source>
        <comment>Title of popup shown when no operator is selected on startup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the operator you wish to use for this session</source>
        <comment>Appears in popup shown when no operator is selected on startup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always use the operator from the previous session if possible.</source>
        <comment>Appears in popup shown when no operator is selected on startup</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>Settings Not Saved</source>
        <extracomment>Title of the message shown when the program&apos;s settings could not be saved</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s settings could not be saved.</source>
        <extracomment>Heading of the message shown when the program&apos;s settings could not be saved</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; or its folder is read-only. The settings saved before are kept, but the changes just made are not. Have the folder made writable and make the changes again.</source>
        <extracomment>Message shown when the program&apos;s settings could not be saved because their file or folder cannot be written to; %1 is the settings file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not take them; its disk may be full. The settings saved before are kept, but the changes just made are not. Make room on the disk and make the changes again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupplementsForm</name>
    <message>
        <source>Patient Supplement History</source>
        <comment>Appears on Supplement form above list of supplements</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add supplement for this patient (Ctrl+Alt+L)</source>
        <comment>Tooltip for the add supplement button on the Supplement form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplements cannot be added until the patient has been saved</source>
        <comment>Appears on Supplements form when patient hasnt yet been saved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <comment>Shortcut for Add Supplement button on Supplement Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplement Not Saved</source>
        <comment>Title of the message box when a supplement could not be stored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The supplement could not be saved to the database (error %1).</source>
        <comment>Heading of the message box when a supplement could not be stored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry is shown again: press OK to try once more, or Cancel to discard it.</source>
        <comment>Detail of the message box when a supplement could not be stored</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestingForm</name>
    <message>
        <source>Patient Details</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender:</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests Performed  (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOL Age  (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOL Fitted (R/L):</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Peripheral Test (Ctrl+Alt+P)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Test (Ctrl+Alt+U)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort Test (Ctrl+Alt+A)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Test Results (Ctrl+Alt+S)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>Results Tab title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please refer to Help menu for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Right header in Results table on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Left header in Results table on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP Value</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Adjusted</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence Level</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Minima (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periph. Minima (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Sensitivity (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periph. Sensitivity (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <comment>Notes Tab title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter notes relevant to this test session</source>
        <comment>Appears above notes in Notes tab in Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supplementation</source>
        <comment>Supplementation Tab title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Home Screen (Ctrl+Alt+H)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Another Patient (Ctrl+Shift+P)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Patient (Ctrl+Alt+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Patient Results</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Patient Report (Ctrl+Alt+R)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Intensity (dB)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral (Hz)</source>
        <comment>Label appears on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Raw Central Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central
Raw</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Central Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Raw Peripheral Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral
Raw</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Peripheral Data</source>
        <comment>Tooltip for plot selector checkbox on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral</source>
        <comment>Text displayed on the plot selector checkbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result History</source>
        <comment>Group box title for Navigation box on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Test Result (Ctrl+Alt+Home)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Test Result (Ctrl+Alt+,)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Test Result (Ctrl+Alt+.)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Test (Ctrl+Alt+End)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Standard Mode (Ctrl+Alt+=)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Central Test (Ctrl+Alt+T)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Detailed Mode (Ctrl+Alt+=)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test (Ctrl+Alt+T)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patient selected</source>
        <comment>Shown as the patient&apos;s name on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <comment>Shown on the Testing form when the patient&apos;s age cannot be worked out</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Test (Ctrl+Alt+U)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FerovanII_Test_Report_</source>
        <comment>Start of the file name proposed for a patient test report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting report</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no result data yet</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Eye Test Successful</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Eye Test Successful</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advise Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date</source>
        <comment>Result header on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Position of the shown result in the result history on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%3 %4</source>
        <comment>Date and time of the shown result on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Right Eye Result from %1 %2</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Left Eye Result from %1 %2</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Testing Right Eye</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Testing Left Eye</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Unsaved Right Eye Result</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Unsaved Left Eye Result</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph - Select or Start a Test</source>
        <comment>Title of the graph on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Test (Unsaved)</source>
        <comment>Result header on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Result History  - %n result(s)</source>
        <comment>Group box title for Navigation box on Testing Form</comment>
        <translation>
            <numerusform>Result History  - %n result</numerusform>
            <numerusform>Result History  - %n results</numerusform>
        </translation>
    </message>
    <message>
        <source>Instrument is not connected</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument is initialising</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for Right Eye Test</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for Left Eye Test</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Diagnostics</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Calibration</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral Flicker Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral Flicker Test Completed Successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral Test Running</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Manually Stopped - Please Retest</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Completed Unsuccessfully</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral Test Paused</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripheral Test Resumed</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+T</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+U</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+,</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+.</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+=</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Home</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+End</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <comment>Shortcut for button on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Left Eye (Ctrl+Shift+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status - Right Eye</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Right Eye (Ctrl+Shift+E)</source>
        <comment>Tooltip for button on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status - Left Eye</source>
        <comment>Group box title on Testing Form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error starting the test. Please check the instrument is connected, turned on, and is reporting &quot;PC start&quot;. (Error: %1)</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument is not connected or powered on.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the instrument to complete startup.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop any other operations before attempting to start the test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error resuming the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test could not be resumed. Please reset the instrument. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error pausing the test</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test could not be paused. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient No Longer Stored</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This patient no longer exists in the database: it was removed at another desk, for example by a restore of a backup. The result cannot be saved, but its test report can still be printed.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving the result</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was not saved to the database. Error %1.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database was lost while the result was saved, so it is not known whether it was saved. Save it again once the database can be reached: it will not be stored twice.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test result saved successfully</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new test will discard the current test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new central test will discard the current central test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new peripheral test will discard the current peripheral test.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Data will be overwritten</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to keep the current test, select &quot;Cancel&quot; and save the data.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Data Not Saved</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current test result is not saved - do you want to save it before you continue? Any saved result will be added to the patient&apos;s result history.</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test is still running</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test is still in progress - do you want to abort it?</source>
        <comment>Message box text on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved result cannot be graph adjusted</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the eye tested last can be graph adjusted</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph adjustment was not taken (Error %1)</source>
        <comment>Status line on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Saved</source>
        <comment>Message box title on the Testing form</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier save of this result was stored</source>
        <comment>Message box text on the Testing form, after a save whose outcome was not known</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is still not known whether the earlier save of this result was stored, as the database cannot be reached. Look for it among the patient&apos;s results once it can.</source>
        <comment>Message box text on the Testing form, after a save whose outcome was not known</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserListModel</name>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserReportModel</name>
    <message>
        <source>All Operators</source>
        <comment>All Operators entry on Practice Timeline</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
