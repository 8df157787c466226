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
</context>
<context>
    <name>BackupManagerDialog</name>
    <message>
        <source>Manage Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup location, schedule and restore.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosedownErrorDialog</name>
    <message>
        <source>Backup on Close Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be backed up (status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Backup Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Close</source>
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
        <source>Start date cannot be after the end date.</source>
        <comment>Warning text of the Invalid start date box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test results could not be read from the database.</source>
        <comment>Shown on the Reports dialog when reading failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid start date</source>
        <comment>Title of the box shown when the start date is after the end date</comment>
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
        <source>Invalid start date</source>
        <comment>Title of the box shown when the start date is after the end date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date cannot be after the end date</source>
        <comment>Warning text of the Invalid start date box</comment>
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
        <source>Patient Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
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
        <comment>Shown on the Reports dialog while the start date is after the end date</comment>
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
<context>
    <name>UserReportModel</name>
    <message>
        <source>All Operators</source>
        <comment>All Operators entry on Practice Timeline</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
