<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DocumentPrint</name>
    <message>
        <source>Print %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FleetDocument</name>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Configuration as New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FleetFiles</name>
    <message>
        <source>%1 is %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than %3 takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds only %2 bytes, not a whole configuration of %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FleetModel</name>
    <message>
        <source>overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shared call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the base: the cell is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PX520</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming tool for the PX520 two-tone pager.
Free software, provided without any warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address(es) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFleetProgramDialog</name>
    <message>
        <source>Program the fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pager&apos;s result as it comes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this pager for later and go on to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the run; the record keeps what was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: written and verified, firmware %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The run stopped; the pager&apos;s result is not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The run stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after the pager in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming pager %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat pager %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pager is written and verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped with %1 of %2 pagers done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFleetWindow</name>
    <message>
        <source>PX520 Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base: (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table file every row starts from: an empty cell keeps its value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses another table file as the base of every row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per pager: its label and the values it does not take from the base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tone plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls that two pagers share, and calls that another pager would answer: choose one to select its two rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;leet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Fleet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Co&amp;lumn...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the &amp;Base&apos;s Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the cell: the row takes the base&apos;s value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Row in Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as New &amp;Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program Fleet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes and verifies each pager of the saved fleet in turn, on the main window&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Rows &amp;Not Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the rows whose pager the record says is written and verified as the row stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as &amp;Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet sheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PX520 Fleet - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 names the base table file %2, which cannot be used: %3
Choose the table file its rows start from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no base table file yet: choose the table file its rows start from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is saved in Windows-1252, which has no character &quot;%2&quot; (%3).
Save it in UTF-8 instead? A spreadsheet must then open it as UTF-8.
No keeps Windows-1252: change the cell, then save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is read-only.
Save the fleet under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window is busy with the pager: try again when its command has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window&apos;s configuration is not saved as it is: save it to a table file first, then take it as the base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the fleet first: its record beside the sheet follows the saved rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Some pagers would alert on another pager&apos;s call. Program the fleet all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the programmer board&apos;s port in the main window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled fleet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>PX520</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the type of system that the address tones will be selected for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Standard Mode is selected, all call tones must match the tone listed in Tone Table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If User Mode is selected, then any address tone frequency can be entered as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent; border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your desired frequency range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the frequency of operation for the channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1590000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE 1 &amp;&amp; TONE 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make tone field entries.Entries into the tone fields are subject to previous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open tone table )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable CALL #1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable CALL #2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable CALL #3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable CALL #4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it is selected, vibrate alerts are replaces by tone alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable Power OFF with this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mode adds a vibrator motor and permits selection of either the standard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable Power Save with this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it is selected, the tone alert is at maximum volume regardless of the position of the control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice : Only usable when Priority Alert is enable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines how a select call pager squelches a message after receiving a page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To displays &quot;RESET FUNCTION HELP&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: blue; text-decoration: underline;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When “Save voice” is present, this option establishes the time witch the pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it is selected, prevents the reset button from being used to monitor the channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option the pager will be quite until the alert tones are sent, then the pager will alert but there will be no audio message after the alert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This determines how much time you need to keep pressing the monitor/reset button, then it will automatically switch to Auto Monitor mode.(Suggested 1-5 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable Audio lock on mode with this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine how much time you need to keep pressing this monitor/reset button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable stored voice on models with this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the maximum length (in seconds) of a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00010011</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: grey; color: white; font-weight: bold; padding-left: 4px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLLN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00158000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
 Notice : These decoder parameters may cause pager not to receive, please set up carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Bandwidth default value : 1.5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap MAX. default value : 5 x 100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dvance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open F&amp;leet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved nor written to a pager.
Save them to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.
Save the configuration under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open default.tbl error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This default table is not PX520.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · opened </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · read from the pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ready ......</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tone Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>PX520</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PX520  Programmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target board testing .....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is Error !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>RESET FUNCTION HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TonePlanChart</name>
    <message>
        <source>Group CALL #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #%1 TONE%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone plan chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pager %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; overlaps another pager&apos;s call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; shared with another pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLLN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group CALL #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
