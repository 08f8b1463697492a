<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DocumentPrint</name>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation>PDF-Datei wird geschrieben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FleetDocument</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Add Column %1</source>
        <translation>Spalte %1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove Column %1</source>
        <translation>Spalte %1 entfernen</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Basis ändern</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Take Configuration as New Row</source>
        <translation>Konfiguration als neue Zeile übernehmen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
</context>
<context>
    <name>FleetFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 holds only %2 bytes, not a whole configuration of %3.</source>
        <translation>%1 enthält nur %2 Bytes, keine ganze Konfiguration aus %3 Bytes.</translation>
    </message>
    <message>
        <source>%1 is %2, not a sheet.</source>
        <translation>%1 ist %2, keine Tabelle.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a sheet takes.</source>
        <translation>%1 ist größer als %2 MB, mehr, als eine Tabelle aufnimmt.</translation>
    </message>
</context>
<context>
    <name>FleetModel</name>
    <message>
        <source>overlap</source>
        <translation>Überschneidung</translation>
    </message>
    <message>
        <source>shared call</source>
        <translation>gemeinsamer Ruf</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>from the base</source>
        <translation>aus der Basis</translation>
    </message>
    <message>
        <source>The value of the base: the cell is empty.</source>
        <translation>Der Wert der Basis: Die Zelle ist leer.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>PX520</source>
        <translation>PX520</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Programming tool for the PX520 two-tone pager.
Free software, provided without any warranty.</source>
        <translation>Programmiersoftware für den Zweiton-Meldeempfänger PX520.
Freie Software, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Homepage : </source>
        <translation>Homepage: </translation>
    </message>
    <message>
        <source>Email Address(es) : </source>
        <translation>E-Mail-Adresse(n): </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>TFleetProgramDialog</name>
    <message>
        <source>Program the fleet</source>
        <translation>Melderliste programmieren</translation>
    </message>
    <message>
        <source>Seat pager</source>
        <translation>Melder einsetzen</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Übertragung:</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Liste:</translation>
    </message>
    <message>
        <source>Fleet progress</source>
        <translation>Fortschritt der Melderliste</translation>
    </message>
    <message>
        <source>%v of %m done</source>
        <translation>%v von %m erledigt</translation>
    </message>
    <message>
        <source>&amp;Results:</source>
        <translation>&amp;Ergebnisse:</translation>
    </message>
    <message>
        <source>Each pager&apos;s result as it comes.</source>
        <translation>Das Ergebnis jedes Melders, sobald es vorliegt.</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Leave this pager for later and go on to the next.</source>
        <translation>Diesen Melder für später zurückstellen und mit dem nächsten weitermachen.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>End the run; the record keeps what was done.</source>
        <translation>Den Durchlauf beenden; das Protokoll behält, was erledigt ist.</translation>
    </message>
    <message>
        <source>%1: written and verified, firmware %2</source>
        <translation>%1: geschrieben und verifiziert, Firmware %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>
The run stopped; the pager&apos;s result is not recorded.</source>
        <translation>
Der Durchlauf wurde angehalten; das Ergebnis des Melders ist nicht protokolliert.</translation>
    </message>
    <message>
        <source>%1: skipped</source>
        <translation>%1: übersprungen</translation>
    </message>
    <message>
        <source>
The run stopped.</source>
        <translation>
Der Durchlauf wurde angehalten.</translation>
    </message>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>Das Protokoll kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Stopping after the pager in progress.</source>
        <translation>Wird nach dem laufenden Melder angehalten.</translation>
    </message>
    <message>
        <source>Programming pager %1 of %2</source>
        <translation>Melder %1 von %2 wird programmiert</translation>
    </message>
    <message>
        <source>Seat pager %1 of %2</source>
        <translation>Melder %1 von %2 einsetzen</translation>
    </message>
    <message>
        <source>Every pager is written and verified.</source>
        <translation>Alle Melder sind geschrieben und verifiziert.</translation>
    </message>
    <message>
        <source>Stopped with %1 of %2 pagers done.</source>
        <translation>Angehalten, %1 von %2 Meldern erledigt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>TFleetWindow</name>
    <message>
        <source>PX520 Fleet</source>
        <translation>PX520 Melderliste</translation>
    </message>
    <message>
        <source>Base: (none)</source>
        <translation>Basis: (keine)</translation>
    </message>
    <message>
        <source>The table file every row starts from: an empty cell keeps its value.</source>
        <translation>Die Tabellendatei, von der jede Zeile ausgeht: Eine leere Zelle behält ihren Wert.</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Chooses another table file as the base of every row.</source>
        <translation>Wählt eine andere Tabellendatei als Basis aller Zeilen.</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Basis ändern</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Melderliste</translation>
    </message>
    <message>
        <source>One row per pager: its label and the values it does not take from the base.</source>
        <translation>Eine Zeile je Melder: seine Bezeichnung und die Werte, die er nicht aus der Basis übernimmt.</translation>
    </message>
    <message>
        <source>&amp;Tone plan</source>
        <translation>&amp;Tonplan</translation>
    </message>
    <message>
        <source>Tone plan</source>
        <translation>Tonplan</translation>
    </message>
    <message>
        <source>Calls that two pagers share, and calls that another pager would answer: choose one to select its two rows.</source>
        <translation>Rufe, die zwei Melder gemeinsam haben, und Rufe, auf die ein anderer Melder ansprechen würde: Wählen Sie einen aus, um seine beiden Zeilen zu markieren.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>F&amp;leet</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Neue Melderliste...</translation>
    </message>
    <message>
        <source>&amp;Open Fleet...</source>
        <translation>Melderliste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Ctrl+Ins</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>Zeile &amp;duplizieren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Add Co&amp;lumn...</source>
        <translation>S&amp;palte hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;move Column</source>
        <translation>Spalte &amp;entfernen</translation>
    </message>
    <message>
        <source>Use the &amp;Base&apos;s Value</source>
        <translation>Wert der &amp;Basis verwenden</translation>
    </message>
    <message>
        <source>Empties the cell: the row takes the base&apos;s value.</source>
        <translation>Leert die Zelle: Die Zeile übernimmt den Wert der Basis.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Open Row in Main Window</source>
        <translation>Zeile im &amp;Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as New &amp;Row</source>
        <translation>Hauptfenster-Konfiguration als neue &amp;Zeile übernehmen</translation>
    </message>
    <message>
        <source>&amp;Program Fleet...</source>
        <translation>Melderliste &amp;programmieren...</translation>
    </message>
    <message>
        <source>Writes and verifies each pager of the saved fleet in turn, on the main window&apos;s port.</source>
        <translation>Schreibt und verifiziert nacheinander jeden Melder der gespeicherten Melderliste, über die Schnittstelle des Hauptfensters.</translation>
    </message>
    <message>
        <source>Show Only Rows &amp;Not Done</source>
        <translation>&amp;Nur nicht erledigte Zeilen zeigen</translation>
    </message>
    <message>
        <source>Hides the rows whose pager the record says is written and verified as the row stands.</source>
        <translation>Blendet die Zeilen aus, deren Melder laut Protokoll so, wie die Zeile jetzt steht, geschrieben und verifiziert ist.</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as &amp;Base</source>
        <translation>Hauptfenster-Konfiguration als &amp;Basis übernehmen</translation>
    </message>
    <message>
        <source>Fleet sheets (*.csv)</source>
        <translation>Melderlisten (*.csv)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabellendateien (*.tbl)</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Spalte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>PX520 Fleet - </source>
        <translation>PX520 Melderliste - </translation>
    </message>
    <message>
        <source>Base: </source>
        <translation>Basis: </translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them?</source>
        <translation>Die Melderliste hat Änderungen, die nicht gespeichert sind.
Änderungen speichern?</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them to %1?</source>
        <translation>Die Melderliste hat Änderungen, die nicht gespeichert sind.
In %1 speichern?</translation>
    </message>
    <message>
        <source>The record of %1 names the base table file %2, which cannot be used: %3
Choose the table file its rows start from.</source>
        <translation>Das Protokoll von %1 nennt die Basis-Tabellendatei %2, die sich nicht verwenden lässt: %3
Wählen Sie die Tabellendatei, von der die Zeilen ausgehen.</translation>
    </message>
    <message>
        <source>%1 names no base table file yet: choose the table file its rows start from.</source>
        <translation>%1 nennt noch keine Basis-Tabellendatei: Wählen Sie die Tabellendatei, von der die Zeilen ausgehen.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>die Kopfzeile</translation>
    </message>
    <message>
        <source>%1 is saved in Windows-1252, which has no character &quot;%2&quot; (%3).
Save it in UTF-8 instead? A spreadsheet must then open it as UTF-8.
No keeps Windows-1252: change the cell, then save.</source>
        <translation>%1 ist in Windows-1252 gespeichert, das kein Zeichen „%2“ (%3) kennt.
Stattdessen in UTF-8 speichern? Eine Tabellenkalkulation muss die Datei dann als UTF-8 öffnen.
Nein behält Windows-1252: Ändern Sie die Zelle und speichern Sie dann.</translation>
    </message>
    <message>
        <source> is read-only.
Save the fleet under another name?</source>
        <translation> ist schreibgeschützt.
Melderliste unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>The main window is busy with the pager: try again when its command has ended.</source>
        <translation>Das Hauptfenster ist mit dem Melder beschäftigt: Versuchen Sie es erneut, wenn sein Befehl beendet ist.</translation>
    </message>
    <message>
        <source>Open Row %1</source>
        <translation>Zeile %1 öffnen</translation>
    </message>
    <message>
        <source>The main window&apos;s configuration is not saved as it is: save it to a table file first, then take it as the base.</source>
        <translation>Die Konfiguration des Hauptfensters ist in diesem Stand nicht gespeichert: Speichern Sie sie zuerst in einer Tabellendatei und übernehmen Sie sie dann als Basis.</translation>
    </message>
    <message>
        <source>Save the fleet first: its record beside the sheet follows the saved rows.</source>
        <translation>Speichern Sie zuerst die Melderliste: Ihr Protokoll neben der Tabelle richtet sich nach den gespeicherten Zeilen.</translation>
    </message>
    <message>
        <source>
Some pagers would alert on another pager&apos;s call. Program the fleet all the same?</source>
        <translation>
Einige Melder würden beim Ruf eines anderen Melders alarmieren. Die Melderliste trotzdem programmieren?</translation>
    </message>
    <message>
        <source>Choose the programmer board&apos;s port in the main window first.</source>
        <translation>Wählen Sie zuerst im Hauptfenster die Schnittstelle des Programmieradapters.</translation>
    </message>
    <message>
        <source>Untitled fleet</source>
        <translation>Unbenannte Melderliste</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>PX520</source>
        <translation>PX520</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>COM10</source>
        <translation>COM10</translation>
    </message>
    <message>
        <source>COM11</source>
        <translation>COM11</translation>
    </message>
    <message>
        <source>COM12</source>
        <translation>COM12</translation>
    </message>
    <message>
        <source>COM13</source>
        <translation>COM13</translation>
    </message>
    <message>
        <source>COM14</source>
        <translation>COM14</translation>
    </message>
    <message>
        <source>COM15</source>
        <translation>COM15</translation>
    </message>
    <message>
        <source>COM16</source>
        <translation>COM16</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Select the type of system that the address tones will be selected for.</source>
        <translation>Wählen Sie die Art des Systems, für das die Adresstöne gewählt werden.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>If Standard Mode is selected, all call tones must match the tone listed in Tone Table.</source>
        <translation>Im Standardmodus müssen alle Ruftöne einem Ton der Tontabelle entsprechen.</translation>
    </message>
    <message>
        <source> User Mode</source>
        <translation> Benutzermodus</translation>
    </message>
    <message>
        <source>If User Mode is selected, then any address tone frequency can be entered as</source>
        <translation>Im Benutzermodus kann jede beliebige Adresston-Frequenz eingegeben werden.</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Änderungsmodus</translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation>color: blue;</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Schreibmodus</translation>
    </message>
    <message>
        <source>background: transparent; border: none;</source>
        <translation>background: transparent; border: none;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>Choose your desired frequency range.</source>
        <translation>Wählen Sie den gewünschten Frequenzbereich.</translation>
    </message>
    <message>
        <source>Enter the frequency of operation for the channel.</source>
        <translation>Geben Sie die Betriebsfrequenz des Kanals ein.</translation>
    </message>
    <message>
        <source>1590000</source>
        <translation>1590000</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Select the channel.</source>
        <translation>Wählen Sie den Kanal.</translation>
    </message>
    <message>
        <source>KB270</source>
        <translation>KB270</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>RUF</translation>
    </message>
    <message>
        <source>TONE 1 &amp;&amp; TONE 2 </source>
        <translation>TON 1 &amp;&amp; TON 2 </translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation>TON1</translation>
    </message>
    <message>
        <source>Make tone field entries.Entries into the tone fields are subject to previous.</source>
        <translation>Tonfelder ausfüllen. Die Eingaben in den Tonfeldern hängen von den vorherigen ab.</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TON2</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Alarmart</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Alarmdauer</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Open tone table )</source>
        <translation>Tontabelle öffnen )</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Enable or disable CALL #1.</source>
        <translation>RUF #1 ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #2.</source>
        <translation>RUF #2 ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #3.</source>
        <translation>RUF #3 ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #4.</source>
        <translation>RUF #4 ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>CALL #1</source>
        <translation>RUF #1</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Prioritätsalarm</translation>
    </message>
    <message>
        <source>When it is selected, vibrate alerts are replaces by tone alerts.</source>
        <translation>Wenn gewählt, werden Vibrationsalarme durch Tonalarme ersetzt.</translation>
    </message>
    <message>
        <source>CALL #2</source>
        <translation>RUF #2</translation>
    </message>
    <message>
        <source>CALL #3</source>
        <translation>RUF #3</translation>
    </message>
    <message>
        <source>CALL #4</source>
        <translation>RUF #4</translation>
    </message>
    <message>
        <source>Group CALL</source>
        <translation>Sammelruf</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Ausschalten sperren</translation>
    </message>
    <message>
        <source>Enable or disable Power OFF with this option.</source>
        <translation>Erlaubt oder sperrt mit dieser Option das Ausschalten.</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Vibrationsmodus sperren</translation>
    </message>
    <message>
        <source>This mode adds a vibrator motor and permits selection of either the standard.</source>
        <translation>Dieser Modus nutzt einen Vibrationsmotor und erlaubt die Wahl zwischen Vibration und Standardalarm.</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Stromsparen sperren</translation>
    </message>
    <message>
        <source>Enable or disable Power Save with this option.</source>
        <translation>Schaltet mit dieser Option das Stromsparen ein oder aus.</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>FIX-Alarm</translation>
    </message>
    <message>
        <source>If it is selected, the tone alert is at maximum volume regardless of the position of the control.</source>
        <translation>Wenn gewählt, ertönt der Tonalarm unabhängig von der Stellung des Lautstärkereglers mit maximaler Lautstärke.</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Priorität max. Lautstärke</translation>
    </message>
    <message>
        <source>Notice : Only usable when Priority Alert is enable.</source>
        <translation>Hinweis: Nur nutzbar, wenn Prioritätsalarm eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Reset-Steuerung</translation>
    </message>
    <message>
        <source>Determines how a select call pager squelches a message after receiving a page.</source>
        <translation>Legt fest, wie ein Selektivruf-Melder eine Durchsage nach dem Empfang eines Rufs stummschaltet.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>To displays &quot;RESET FUNCTION HELP&quot;.</source>
        <translation>Zeigt „HILFE ZUR RESET-FUNKTION“ an.</translation>
    </message>
    <message>
        <source>color: blue; text-decoration: underline;</source>
        <translation>color: blue; text-decoration: underline;</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>When “Save voice” is present, this option establishes the time witch the pager</source>
        <translation>Ist „Sprachspeicher“ vorhanden, legt diese Option die Zeit fest, nach der der Melder erinnert.</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Mithörsperre ein</translation>
    </message>
    <message>
        <source>When it is selected, prevents the reset button from being used to monitor the channel.</source>
        <translation>Wenn gewählt, kann die Reset-Taste nicht zum Mithören des Kanals verwendet werden.</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Hören per Taste</translation>
    </message>
    <message>
        <source>With this option the pager will be quite until the alert tones are sent, then the pager will alert but there will be no audio message after the alert.</source>
        <translation>Mit dieser Option bleibt der Melder stumm, bis die Alarmtöne gesendet werden; dann alarmiert er, gibt nach dem Alarm aber keine Durchsage wieder.</translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation>Tastenzeit Auto-Mithören</translation>
    </message>
    <message>
        <source>This determines how much time you need to keep pressing the monitor/reset button, then it will automatically switch to Auto Monitor mode.(Suggested 1-5 seconds)</source>
        <translation>Legt fest, wie lange die Mithör-/Reset-Taste gedrückt werden muss, bis automatisch auf Auto-Mithören umgeschaltet wird. (Empfohlen: 1-5 Sekunden)</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio halten</translation>
    </message>
    <message>
        <source>Enable or disable Audio lock on mode with this option.</source>
        <translation>Schaltet mit dieser Option den Modus „Audio halten“ ein oder aus.</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Tastenzeit Audio halten</translation>
    </message>
    <message>
        <source>Determine how much time you need to keep pressing this monitor/reset button.</source>
        <translation>Legt fest, wie lange diese Mithör-/Reset-Taste gedrückt werden muss.</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Sprachspeicher</translation>
    </message>
    <message>
        <source>Enable or disable stored voice on models with this option.</source>
        <translation>Schaltet mit dieser Option die gespeicherte Durchsage bei Modellen mit Sprachspeicher ein oder aus.</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Speicherteilung</translation>
    </message>
    <message>
        <source>Select the maximum length (in seconds) of a message.</source>
        <translation>Wählen Sie die maximale Länge einer Durchsage (in Sekunden).</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Ständiges Auto-Mithören</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Verzögerung Standby–Mithören</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Batteriesparen</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>AD-Verzög.</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Ton1-Dauer</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Ton2-Dauer</translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation>NRSSI</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Lautspr. AUS</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Lautspr. EIN (NRSSI)</translation>
    </message>
    <message>
        <source>PLLR</source>
        <translation>PLLR</translation>
    </message>
    <message>
        <source>00010011</source>
        <translation>00010011</translation>
    </message>
    <message>
        <source>background-color: grey; color: white; font-weight: bold; padding-left: 4px;</source>
        <translation>background-color: grey; color: white; font-weight: bold; padding-left: 4px;</translation>
    </message>
    <message>
        <source>PLLN</source>
        <translation>PLLN</translation>
    </message>
    <message>
        <source>00158000</source>
        <translation>00158000</translation>
    </message>
    <message>
        <source>MUTL</source>
        <translation>MUTL</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation>HF-Verzögerung</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Ton1-Schwelle</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Ton2-Schwelle</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Rauschschwelle</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Decoder-Reset</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>
 Notice : These decoder parameters may cause pager not to receive, please set up carefully.</source>
        <translation>
 Hinweis: Diese Decoder-Parameter können dazu führen, dass der Melder nicht empfängt; bitte sorgfältig einstellen.</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Decoderbandbreite</translation>
    </message>
    <message>
        <source>Decoder Bandwidth default value : 1.5%</source>
        <translation>Standardwert Decoderbandbreite: 1.5%</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation>Pause MAX.</translation>
    </message>
    <message>
        <source>Gap MAX. default value : 5 x 100 ms</source>
        <translation>Standardwert Pause MAX.: 5 x 100 ms</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Träger-AUS-Verzög.</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Sammelruf-Dauer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Pager</source>
        <translation>&amp;Melder</translation>
    </message>
    <message>
        <source>A&amp;dvance</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF ...</source>
        <translation>PDF &amp;exportieren ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verifizieren</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Neue Melderliste...</translation>
    </message>
    <message>
        <source>Open F&amp;leet...</source>
        <translation>Melder&amp;liste öffnen...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Die Sprache %1 gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabellendateien (*.tbl)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation>Fehler beim Öffnen!</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved nor written to a pager.
Save them to %1?</source>
        <translation>Die Konfiguration hat Änderungen, die weder gespeichert noch in einen Melder geschrieben sind.
In %1 speichern?</translation>
    </message>
    <message>
        <source>.
Save the configuration under another name?</source>
        <translation>.
Konfiguration unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>Fehler beim Speichern!</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Open default.tbl error!</source>
        <translation>Fehler beim Öffnen von default.tbl!</translation>
    </message>
    <message>
        <source>This default table is not PX520.</source>
        <translation>Diese Standardtabelle ist nicht für den PX520.</translation>
    </message>
    <message>
        <source>Fleets</source>
        <translation>Melderlisten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save: </source>
        <translation>Speichern: </translation>
    </message>
    <message>
        <source> (opened)</source>
        <translation> (geöffnet)</translation>
    </message>
    <message>
        <source> · opened </source>
        <translation> · geöffnet: </translation>
    </message>
    <message>
        <source> · read from the pager</source>
        <translation> · vom Melder gelesen</translation>
    </message>
    <message>
        <source>  Ready ......</source>
        <translation>  Bereit ......</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tone Table</source>
        <translation>Tontabelle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>PX520</source>
        <translation>PX520</translation>
    </message>
    <message>
        <source>PX520  Programmer</source>
        <translation>PX520  Programmiergerät</translation>
    </message>
    <message>
        <source>Target board testing .....</source>
        <translation>Adapter wird geprüft .....</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password is Error !</source>
        <translation>Falsches Passwort!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>RESET FUNCTION HELP</source>
        <translation>HILFE ZUR RESET-FUNKTION</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TonePlanChart</name>
    <message>
        <source>Group CALL #%1</source>
        <translation>Sammelruf #%1</translation>
    </message>
    <message>
        <source>CALL #%1 TONE%2</source>
        <translation>RUF #%1 TON%2</translation>
    </message>
    <message>
        <source>Tone plan chart</source>
        <translation>Tonplan-Diagramm</translation>
    </message>
    <message>
        <source>pager %1</source>
        <translation>Melder %1</translation>
    </message>
    <message>
        <source>%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)</source>
        <translation>%1: %2 %3 Hz, Ansprechbereich %4 bis %5 Hz (%6)</translation>
    </message>
    <message>
        <source>; overlaps another pager&apos;s call</source>
        <translation>; überschneidet sich mit dem Ruf eines anderen Melders</translation>
    </message>
    <message>
        <source>; shared with another pager</source>
        <translation>; gemeinsam mit einem anderen Melder</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>x 100 Hz</source>
        <translation>x 100 Hz</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Decoderbandbreite</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Ton1-Schwelle</translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation>x 100 ms</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Ton1-Dauer</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Ton2-Schwelle</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Ton2-Dauer</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Batteriesparen</translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation>x 10 ms</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>AD-Verzög.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Speicherteilung</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation>NRSSI</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation>Tastenzeit Auto-Mithören</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Tastenzeit Audio halten</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Reset-Steuerung</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Sprachspeicher</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Hören per Taste</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio halten</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>FIX-Alarm</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Ausschalten sperren</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Vibrationsmodus sperren</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Stromsparen sperren</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Mithörsperre ein</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Sammelruf-Dauer</translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation>HF-Verzögerung</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Lautspr. AUS</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Rauschschwelle</translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation>Pause MAX.</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Lautspr. EIN (NRSSI)</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Decoder-Reset</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Ständiges Auto-Mithören</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Priorität max. Lautstärke</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Verzögerung Standby–Mithören</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Träger-AUS-Verzög.</translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation>x 150 ms</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Prioritätsalarm</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Alarmart</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Alarmdauer</translation>
    </message>
    <message>
        <source>PLLR</source>
        <translation>PLLR</translation>
    </message>
    <message>
        <source>PLLN</source>
        <translation>PLLN</translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation>TON1</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TON2</translation>
    </message>
    <message>
        <source>Group CALL #</source>
        <translation>Sammelruf #</translation>
    </message>
    <message>
        <source>CALL #</source>
        <translation>RUF #</translation>
    </message>
    <message>
        <source>  Target board testing ......</source>
        <translation>  Adapter wird geprüft ......</translation>
    </message>
    <message>
        <source>  Reading Now ......</source>
        <translation>  Wird gelesen ......</translation>
    </message>
    <message>
        <source>  Write Now ......</source>
        <translation>  Wird geschrieben ......</translation>
    </message>
    <message>
        <source>  Verify Now ......</source>
        <translation>  Wird verifiziert ......</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Bereit</translation>
    </message>
    <message>
        <source>  Ready .....</source>
        <translation>  Bereit .....</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready
 and COM port connect properly !</source>
        <translation>Der Adapter antwortet nicht! 
Bitte prüfen Sie, ob der Programmieradapter bereit
 und der COM-Port richtig angeschlossen ist!</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready 
and COM port connect properly !</source>
        <translation>Der Adapter antwortet nicht! 
Bitte prüfen Sie, ob der Programmieradapter bereit 
und der COM-Port richtig angeschlossen ist!</translation>
    </message>
    <message>
        <source>Error opening comm port. Port already in use?</source>
        <translation>Fehler beim Öffnen des COM-Ports. Ist der Port schon belegt?</translation>
    </message>
    <message>
        <source>Error opening comm port.</source>
        <translation>Fehler beim Öffnen des COM-Ports.</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>CheckSum error !</source>
        <translation>Prüfsummenfehler!</translation>
    </message>
    <message>
        <source>Read Success !</source>
        <translation>Lesen erfolgreich!</translation>
    </message>
    <message>
        <source>The version before 1.83, Reminder function cannot be disabled. 
Please select &apos;Reminder&apos; option again !</source>
        <translation>Bei Versionen vor 1.83 kann die Erinnerungsfunktion nicht ausgeschaltet werden. 
Bitte wählen Sie die Option „Erinnerung“ erneut!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Schreibfehler!</translation>
    </message>
    <message>
        <source>Verify Error !</source>
        <translation>Verifizierungsfehler!</translation>
    </message>
    <message>
        <source>Write Sucess !</source>
        <translation>Schreiben erfolgreich!</translation>
    </message>
    <message>
        <source>Verify Sucess !</source>
        <translation>Verifizieren erfolgreich!</translation>
    </message>
    <message>
        <source>Please insert a number between 1 to 127.5</source>
        <translation>Bitte geben Sie eine Zahl zwischen 1 und 127.5 ein</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 127.5</source>
        <translation>Bitte geben Sie eine Zahl zwischen 0 und 127.5 ein</translation>
    </message>
    <message>
        <source>Push To Listen cannot be switched on while Privacy Enable is on.</source>
        <translation>„Hören per Taste“ lässt sich nicht einschalten, solange „Mithörsperre ein“ aktiv ist.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Fehler beim Kanalraster!</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Bitte geben Sie eine Zahl ein!</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 255</source>
        <translation>Bitte geben Sie eine Zahl zwischen 0 und 255 ein</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 65535</source>
        <translation>Bitte geben Sie eine Zahl zwischen 0 und 65535 ein</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 1</source>
        <translation>Bitte geben Sie eine Zahl zwischen 0 und 1 ein</translation>
    </message>
    <message>
        <source>The interval is 0.5 second.</source>
        <translation>Die Schrittweite beträgt 0.5 Sekunden.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>shared:  %1 and %2</source>
        <translation>Gemeinsamer Ruf: %1 und %2</translation>
    </message>
    <message>
        <source>overlap: %1 and %2</source>
        <translation>Überschneidung:  %1 und %2</translation>
    </message>
    <message>
        <source>; %1 answers %2&apos;s call at its %3</source>
        <translation>; %1 spricht bei %3 Decoderbandbreite auf den Ruf von %2 an</translation>
    </message>
    <message>
        <source>... and %1 more overlap</source>
        <translation>... und %1 weitere Überschneidung</translation>
    </message>
    <message>
        <source>... and %1 more overlaps</source>
        <translation>... und %1 weitere Überschneidungen</translation>
    </message>
    <message>
        <source>... and %1 more shared call</source>
        <translation>... und %1 weiterer gemeinsamer Ruf</translation>
    </message>
    <message>
        <source>... and %1 more shared calls</source>
        <translation>... und %1 weitere gemeinsame Rufe</translation>
    </message>
    <message>
        <source>%1 overlap</source>
        <translation>%1 Überschneidung</translation>
    </message>
    <message>
        <source>%1 overlaps</source>
        <translation>%1 Überschneidungen</translation>
    </message>
    <message>
        <source>%1 shared call</source>
        <translation>%1 gemeinsamer Ruf</translation>
    </message>
    <message>
        <source>%1 shared calls</source>
        <translation>%1 gemeinsame Rufe</translation>
    </message>
    <message>
        <source>%1 pager</source>
        <translation>%1 Melder</translation>
    </message>
    <message>
        <source>%1 pagers</source>
        <translation>%1 Meldern</translation>
    </message>
    <message>
        <source>%1, %2 among %3</source>
        <translation>%1, %2 unter %3</translation>
    </message>
    <message>
        <source>%1 or more, %2 or more among %3</source>
        <translation>mindestens %1, mindestens %2 unter %3</translation>
    </message>
    <message>
        <source>: counting stopped at %1 overlaps</source>
        <translation>: Zählung bei %1 Überschneidungen angehalten</translation>
    </message>
    <message>
        <source>Please insert a number between 288.5 to 2468.2</source>
        <translation>Bitte geben Sie eine Zahl zwischen 288.5 und 2468.2 ein</translation>
    </message>
    <message>
        <source>Please insert a number between 280 to 3500.0</source>
        <translation>Bitte geben Sie eine Zahl zwischen 280 und 3500.0 ein</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>Auto-Reset</translation>
    </message>
    <message>
        <source>Delay N sec Auto Reset</source>
        <translation>Auto-Reset nach N s</translation>
    </message>
    <message>
        <source>Manual RESET</source>
        <translation>Manueller RESET</translation>
    </message>
    <message>
        <source>Time-Out RESET</source>
        <translation>Timeout-RESET</translation>
    </message>
    <message>
        <source>Revert SQ</source>
        <translation>Zurück zu SQ</translation>
    </message>
    <message>
        <source>Delay AUTO N with Revert</source>
        <translation>AUTO N s mit Rückkehr</translation>
    </message>
    <message>
        <source>12.5 K</source>
        <translation>12.5 K</translation>
    </message>
    <message>
        <source>10 K</source>
        <translation>10 K</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>1 section  (120 second)</source>
        <translation>1 Teil  (120 Sekunden)</translation>
    </message>
    <message>
        <source>2 sections (60 second)</source>
        <translation>2 Teile (60 Sekunden)</translation>
    </message>
    <message>
        <source>4 sections (30 second)</source>
        <translation>4 Teile (30 Sekunden)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>30  Second</source>
        <translation>30  Sekunden</translation>
    </message>
    <message>
        <source>60  Second</source>
        <translation>60  Sekunden</translation>
    </message>
    <message>
        <source>120 Second</source>
        <translation>120 Sekunden</translation>
    </message>
    <message>
        <source>Alert &amp; Vibration Mode</source>
        <translation>Alarm- &amp; Vibrationsmodus</translation>
    </message>
    <message>
        <source>Vibration Mode Only</source>
        <translation>Nur Vibration</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot read the record %1</source>
        <translation>Das Protokoll %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>Das Protokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write the record %1</source>
        <translation>Das Protokoll %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the record %1: %2</source>
        <translation>Das Protokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a record</source>
        <translation>%1 ist %2, kein Protokoll</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a record takes</source>
        <translation>%1 ist größer als %2 MB, mehr, als ein Protokoll aufnimmt</translation>
    </message>
    <message>
        <source>%1 is not a record: its first line is not &quot;%2&quot;</source>
        <translation>%1 ist kein Protokoll: Seine erste Zeile ist nicht „%2“</translation>
    </message>
    <message>
        <source>the record %1 is %2</source>
        <translation>Das Protokoll %1 ist %2</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>in use by %1 (process %2)</source>
        <translation>von %1 (Prozess %2) belegt</translation>
    </message>
    <message>
        <source>more than %1 rows.</source>
        <translation>mehr als %1 Zeilen.</translation>
    </message>
    <message>
        <source>line %1: a quoted cell opened there is never closed.</source>
        <translation>Zeile %1 der Datei: Eine dort geöffnete Zelle in Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells.</source>
        <translation>Zeile %1 der Datei: mehr als %2 Zellen.</translation>
    </message>
    <message>
        <source>no header line.</source>
        <translation>keine Kopfzeile.</translation>
    </message>
    <message>
        <source>UTF-16 text (Excel&apos;s &quot;Unicode Text&quot;): save the sheet as CSV.</source>
        <translation>UTF-16-Text (Excels „Unicode-Text“): Speichern Sie die Tabelle als CSV.</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO-Datei</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein Zeichengerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein Blockgerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>%1 is %2, not a table file.</source>
        <translation>%1 ist %2, keine Tabellendatei.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the pager may hold part of the new configuration; write it again.</source>
        <translation>Der Melder enthält womöglich nur einen Teil der neuen Konfiguration; schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an item of %2: %3.</source>
        <translation>„%1“ steht nicht in der Auswahl von %2: %3.</translation>
    </message>
    <message>
        <source>Version is filled from the pager by Read and Write.</source>
        <translation>Die Version wird beim Lesen und Schreiben aus dem Melder übernommen.</translation>
    </message>
    <message>
        <source>%1 is stored with its tone.</source>
        <translation>%1 wird zusammen mit dem Ton gespeichert.</translation>
    </message>
    <message>
        <source>%1 is computed from Freq and CSpace.</source>
        <translation>%1 wird aus Freq und CSpace berechnet.</translation>
    </message>
    <message>
        <source>Bytes the tool does not interpret are never changed by it.</source>
        <translation>Bytes, die das Programm nicht auswertet, ändert es nie.</translation>
    </message>
    <message>
        <source>%1 is stored by Write.</source>
        <translation>%1 wird beim Schreiben gespeichert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off.</source>
        <translation>„%1“ ist weder ein noch aus.</translation>
    </message>
    <message>
        <source>CSpace code %1 names no channel step of band %2: set CSpace too.</source>
        <translation>CSpace-Code %1 bezeichnet kein Kanalraster des Bands %2: Setzen Sie auch CSpace.</translation>
    </message>
    <message>
        <source>No value given.</source>
        <translation>Kein Wert angegeben.</translation>
    </message>
    <message>
        <source>a value of %1 characters; no field takes more than %2.</source>
        <translation>ein Wert mit %1 Zeichen; kein Feld nimmt mehr als %2 auf.</translation>
    </message>
    <message>
        <source>Version and Frequency</source>
        <translation>Version und Frequenz</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>RUF</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes; this one has %2.</source>
        <translation>Eine Bezeichnung darf höchstens %1 Bytes lang sein; diese hat %2.</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Fehler bei der Frequenzeinstellung(%1 &lt; = Frequenz &lt; =%2 )</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert.</translation>
    </message>
    <message>
        <source>the sheet has no header line.</source>
        <translation>Die Tabelle hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>more than %1 columns in the header, more than there are fields.</source>
        <translation>mehr als %1 Spalten in der Kopfzeile, mehr, als es Felder gibt.</translation>
    </message>
    <message>
        <source>%1: more than %2 cells.</source>
        <translation>%1: mehr als %2 Zellen.</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows, more pagers than a sheet takes; nothing was taken.</source>
        <translation>Die Tabelle hat mehr als %1 Zeilen, mehr Melder, als eine Tabelle aufnimmt; nichts wurde übernommen.</translation>
    </message>
    <message>
        <source>the field takes whole numbers only.</source>
        <translation>Das Feld nimmt nur ganze Zahlen an.</translation>
    </message>
    <message>
        <source>the field takes at most one decimal.</source>
        <translation>Das Feld nimmt höchstens eine Nachkommastelle an.</translation>
    </message>
    <message>
        <source>the field takes at most two decimals.</source>
        <translation>Das Feld nimmt höchstens zwei Nachkommastellen an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name of show (T1[1], Freq, BS_Period, ...).</source>
        <translation>„%1“ ist kein Feldname von show (T1[1], Freq, BS_Period, ...).</translation>
    </message>
    <message>
        <source>%1 has two columns in the header.</source>
        <translation>%1 hat zwei Spalten in der Kopfzeile.</translation>
    </message>
    <message>
        <source>%1: %2 cell where the header has %3.</source>
        <translation>%1: %2 Zelle, die Kopfzeile hat aber %3.</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header has %3.</source>
        <translation>%1: %2 Zellen, die Kopfzeile hat aber %3.</translation>
    </message>
    <message>
        <source>%1: label: %2 bytes; a label takes at most %3.</source>
        <translation>%1: Bezeichnung: %2 Bytes; eine Bezeichnung darf höchstens %3 haben.</translation>
    </message>
    <message>
        <source>%1, %2 holds &quot;%3&quot;: %4</source>
        <translation>%1, %2 enthält „%3“: %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Group CALL #%1: %2 Hz</source>
        <translation>Sammelruf #%1: %2 Hz</translation>
    </message>
    <message>
        <source>CALL #%1: %2 Hz, %3 Hz</source>
        <translation>RUF #%1: %2 Hz, %3 Hz</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (Firmware %2)</translation>
    </message>
    <message>
        <source>failed %1: %2</source>
        <translation>fehlgeschlagen %1: %2</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>übersprungen %1</translation>
    </message>
    <message>
        <source>PX520 configuration</source>
        <translation>PX520-Konfiguration</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <source>PX520 fleet: %1</source>
        <translation>PX520-Melderliste mit %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Group calls</source>
        <translation>Sammelrufe</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Written and verified</source>
        <translation>Geschrieben und verifiziert</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Tabelle: %1</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Basis: %1</translation>
    </message>
    <message>
        <source>Written and verified: %1 of %2; not yet: %3</source>
        <translation>Geschrieben und verifiziert bei %1 von %2; noch nicht bei %3</translation>
    </message>
    <message>
        <source>Programmed by: ____________________    Date: ____________    Signature: ____________________</source>
        <translation>Programmiert von: ____________________    Datum: ____________    Unterschrift: ____________________</translation>
    </message>
    <message>
        <source>The serial port failed.</source>
        <translation>Fehler an der seriellen Schnittstelle.</translation>
    </message>
    <message>
        <source>Sending to the programmer board failed.</source>
        <translation>Das Senden an den Programmieradapter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Receiving from the programmer board failed.</source>
        <translation>Das Empfangen vom Programmieradapter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Clearing the serial port&apos;s queues failed.</source>
        <translation>Das Leeren der Puffer der seriellen Schnittstelle ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The serial port was closed during the transfer.</source>
        <translation>Die serielle Schnittstelle wurde während der Übertragung geschlossen.</translation>
    </message>
    <message>
        <source>Closing the serial port failed.</source>
        <translation>Das Schließen der seriellen Schnittstelle ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>This model is not PX520. This model is </source>
        <translation>Dieses Modell ist kein PX520. Dieses Modell ist </translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>Sie haben keine Berechtigung, %1 zu verwenden.</translation>
    </message>
    <message>
        <source>You have no permission to use %1: your user must be a member of the group &quot;%2&quot; (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>Sie haben keine Berechtigung, %1 zu verwenden: Ihr Benutzer muss Mitglied der Gruppe „%2“ sein (sudo usermod -aG %2 $USER, danach neu anmelden).</translation>
    </message>
    <message>
        <source>You have no permission to use %1: it belongs to user %2 and group %3 with mode %4; ask the administrator for access.</source>
        <translation>Sie haben keine Berechtigung, %1 zu verwenden: Es gehört dem Benutzer %2 und der Gruppe %3 mit den Rechten %4; bitten Sie den Administrator um Zugriff.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 ist von einem anderen Programm belegt.</translation>
    </message>
    <message>
        <source>%1 does not exist or its adapter is unplugged.</source>
        <translation>%1 existiert nicht, oder der zugehörige Adapter ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>00Hz</source>
        <translation>00Hz</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
</TS>
