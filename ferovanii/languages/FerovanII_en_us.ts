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
        <source>Patient Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Details Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient details have changed. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuditViewerDialog</name>
    <message>
        <source>Audit Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit trail of the practice&apos;s database.</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the language, operators, practice details and backups.</source>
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
</context>
<context>
    <name>ManageUsersDialog</name>
    <message>
        <source>Manage Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current operator:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>%1 Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the %1 password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientSearchForm</name>
    <message>
        <source>Patient Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDetailsDialog</name>
    <message>
        <source>Practice Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and address of the practice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsDialog</name>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice and patient timeline reports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectUserDialog</name>
    <message>
        <source>Select Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the current operator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this operator next time without asking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestingForm</name>
    <message>
        <source>MP Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test is still in progress - do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
