<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>DocumentPrint</name>
    <message>
        <source>Print %1</source>
        <translation>%1 afdrukken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation>PDF-bestand wordt geschreven...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>FleetDocument</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Add Column %1</source>
        <translation>Kolom %1 toevoegen</translation>
    </message>
    <message>
        <source>Remove Column %1</source>
        <translation>Kolom %1 verwijderen</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Basis wijzigen</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Rij toevoegen</translation>
    </message>
    <message>
        <source>Take Configuration as New Row</source>
        <translation>Configuratie als nieuwe rij</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Rij verwijderen</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sorteren op %1</translation>
    </message>
</context>
<context>
    <name>FleetFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Kan %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>%1 holds only %2 bytes, not a whole configuration of %3.</source>
        <translation>%1 bevat slechts %2 bytes, geen volledige configuratie van %3.</translation>
    </message>
    <message>
        <source>%1 is %2, not a sheet.</source>
        <translation>%1 is %2, geen werkblad.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a sheet takes.</source>
        <translation>%1 is groter dan %2 MB, meer dan een werkblad kan bevatten.</translation>
    </message>
</context>
<context>
    <name>FleetModel</name>
    <message>
        <source>overlap</source>
        <translation>overlap</translation>
    </message>
    <message>
        <source>shared call</source>
        <translation>gedeelde oproep</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>from the base</source>
        <translation>van de basis</translation>
    </message>
    <message>
        <source>The value of the base: the cell is empty.</source>
        <translation>De waarde van de basis: de cel is leeg.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>PX520</source>
        <translation>PX520</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Programming tool for the PX520 two-tone pager.
Free software, provided without any warranty.</source>
        <translation>Programmeertool voor de PX520-tweetoonspager.
Vrije software, geleverd zonder enige garantie.</translation>
    </message>
    <message>
        <source>Homepage : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>Email Address(es) : </source>
        <translation>E-mailadres(sen) : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versie %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
</context>
<context>
    <name>TFleetProgramDialog</name>
    <message>
        <source>Program the fleet</source>
        <translation>De vloot programmeren</translation>
    </message>
    <message>
        <source>Seat pager</source>
        <translation>Pager plaatsen</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Overdracht:</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Voortgang overdracht</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Vloot:</translation>
    </message>
    <message>
        <source>Fleet progress</source>
        <translation>Voortgang vloot</translation>
    </message>
    <message>
        <source>%v of %m done</source>
        <translation>%v van %m klaar</translation>
    </message>
    <message>
        <source>&amp;Results:</source>
        <translation>&amp;Resultaten:</translation>
    </message>
    <message>
        <source>Each pager&apos;s result as it comes.</source>
        <translation>Het resultaat van elke pager zodra het binnenkomt.</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmeren</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Overslaan</translation>
    </message>
    <message>
        <source>Leave this pager for later and go on to the next.</source>
        <translation>Deze pager voor later laten en doorgaan met de volgende.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>End the run; the record keeps what was done.</source>
        <translation>De reeks beëindigen; het logboek bewaart wat al gedaan is.</translation>
    </message>
    <message>
        <source>%1: written and verified, firmware %2</source>
        <translation>%1: geschreven en geverifieerd, firmware %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: mislukt: %2</translation>
    </message>
    <message>
        <source>
The run stopped; the pager&apos;s result is not recorded.</source>
        <translation>
De reeks is gestopt; het resultaat van de pager is niet vastgelegd.</translation>
    </message>
    <message>
        <source>%1: skipped</source>
        <translation>%1: overgeslagen</translation>
    </message>
    <message>
        <source>
The run stopped.</source>
        <translation>
De reeks is gestopt.</translation>
    </message>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>Het logboek is niet bruikbaar: %1</translation>
    </message>
    <message>
        <source>Stopping after the pager in progress.</source>
        <translation>Stopt na de pager die nu bezig is.</translation>
    </message>
    <message>
        <source>Programming pager %1 of %2</source>
        <translation>Pager %1 van %2 wordt geprogrammeerd</translation>
    </message>
    <message>
        <source>Seat pager %1 of %2</source>
        <translation>Plaats pager %1 van %2</translation>
    </message>
    <message>
        <source>Every pager is written and verified.</source>
        <translation>Elke pager is geschreven en geverifieerd.</translation>
    </message>
    <message>
        <source>Stopped with %1 of %2 pagers done.</source>
        <translation>Gestopt: %1 van %2 pagers klaar.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
</context>
<context>
    <name>TFleetWindow</name>
    <message>
        <source>PX520 Fleet</source>
        <translation>PX520-vloot</translation>
    </message>
    <message>
        <source>Base: (none)</source>
        <translation>Basis: (geen)</translation>
    </message>
    <message>
        <source>The table file every row starts from: an empty cell keeps its value.</source>
        <translation>Het tabelbestand waarvan elke rij uitgaat: een lege cel neemt de waarde ervan over.</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Wij&amp;zigen...</translation>
    </message>
    <message>
        <source>Chooses another table file as the base of every row.</source>
        <translation>Kiest een ander tabelbestand als basis voor elke rij.</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Basis wijzigen</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Vloot</translation>
    </message>
    <message>
        <source>One row per pager: its label and the values it does not take from the base.</source>
        <translation>Eén rij per pager: het label en de waarden die niet van de basis komen.</translation>
    </message>
    <message>
        <source>&amp;Tone plan</source>
        <translation>&amp;Toonplan</translation>
    </message>
    <message>
        <source>Tone plan</source>
        <translation>Toonplan</translation>
    </message>
    <message>
        <source>Calls that two pagers share, and calls that another pager would answer: choose one to select its two rows.</source>
        <translation>Oproepen die twee pagers delen, en oproepen waarop een andere pager zou reageren: kies er een om de twee rijen ervan te selecteren.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>F&amp;leet</source>
        <translation>&amp;Vloot</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nieuwe vloot...</translation>
    </message>
    <message>
        <source>&amp;Open Fleet...</source>
        <translation>Vloot &amp;openen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF &amp;exporteren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Rij &amp;toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Ctrl+Ins</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>Rij &amp;dupliceren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Rij &amp;verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Add Co&amp;lumn...</source>
        <translation>&amp;Kolom toevoegen...</translation>
    </message>
    <message>
        <source>Re&amp;move Column</source>
        <translation>Kolo&amp;m verwijderen</translation>
    </message>
    <message>
        <source>Use the &amp;Base&apos;s Value</source>
        <translation>Waarde van de &amp;basis gebruiken</translation>
    </message>
    <message>
        <source>Empties the cell: the row takes the base&apos;s value.</source>
        <translation>Maakt de cel leeg: de rij neemt de waarde van de basis over.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Open Row in Main Window</source>
        <translation>Rij in h&amp;oofdvenster openen</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as New &amp;Row</source>
        <translation>Configuratie van hoofdvenster als nieuwe &amp;rij</translation>
    </message>
    <message>
        <source>&amp;Program Fleet...</source>
        <translation>Vloot &amp;programmeren...</translation>
    </message>
    <message>
        <source>Writes and verifies each pager of the saved fleet in turn, on the main window&apos;s port.</source>
        <translation>Schrijft en verifieert om de beurt elke pager van de opgeslagen vloot, via de poort van het hoofdvenster.</translation>
    </message>
    <message>
        <source>Show Only Rows &amp;Not Done</source>
        <translation>Alleen &amp;niet-afgeronde rijen tonen</translation>
    </message>
    <message>
        <source>Hides the rows whose pager the record says is written and verified as the row stands.</source>
        <translation>Verbergt de rijen waarvan de pager volgens het logboek geschreven en geverifieerd is zoals de rij nu staat.</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as &amp;Base</source>
        <translation>Configuratie van hoofdvenster als &amp;basis</translation>
    </message>
    <message>
        <source>Fleet sheets (*.csv)</source>
        <translation>Vlootwerkbladen (*.csv)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabelbestanden (*.tbl)</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Kolom toevoegen</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Veld:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>PX520 Fleet - </source>
        <translation>PX520-vloot - </translation>
    </message>
    <message>
        <source>Base: </source>
        <translation>Basis: </translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them?</source>
        <translation>De vloot heeft wijzigingen die niet zijn opgeslagen.
Opslaan?</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them to %1?</source>
        <translation>De vloot heeft wijzigingen die niet zijn opgeslagen.
Opslaan in %1?</translation>
    </message>
    <message>
        <source>The record of %1 names the base table file %2, which cannot be used: %3
Choose the table file its rows start from.</source>
        <translation>Het logboek van %1 noemt het basisbestand %2, dat niet bruikbaar is: %3
Kies het tabelbestand waarvan de rijen uitgaan.</translation>
    </message>
    <message>
        <source>%1 names no base table file yet: choose the table file its rows start from.</source>
        <translation>%1 noemt nog geen basisbestand: kies het tabelbestand waarvan de rijen uitgaan.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>de kopregel</translation>
    </message>
    <message>
        <source>%1 is saved in Windows-1252, which has no character &quot;%2&quot; (%3).
Save it in UTF-8 instead? A spreadsheet must then open it as UTF-8.
No keeps Windows-1252: change the cell, then save.</source>
        <translation>%1 wordt opgeslagen in Windows-1252, dat het teken &quot;%2&quot; (%3) niet kent.
In plaats daarvan in UTF-8 opslaan? Een spreadsheetprogramma moet het dan als UTF-8 openen.
Nee houdt Windows-1252: wijzig de cel en sla dan op.</translation>
    </message>
    <message>
        <source> is read-only.
Save the fleet under another name?</source>
        <translation> is alleen-lezen.
De vloot onder een andere naam opslaan?</translation>
    </message>
    <message>
        <source>The main window is busy with the pager: try again when its command has ended.</source>
        <translation>Het hoofdvenster is bezig met de pager: probeer het opnieuw als de opdracht klaar is.</translation>
    </message>
    <message>
        <source>Open Row %1</source>
        <translation>Rij %1 openen</translation>
    </message>
    <message>
        <source>The main window&apos;s configuration is not saved as it is: save it to a table file first, then take it as the base.</source>
        <translation>De configuratie van het hoofdvenster is niet opgeslagen zoals ze nu is: sla ze eerst op in een tabelbestand en neem ze dan als basis.</translation>
    </message>
    <message>
        <source>Save the fleet first: its record beside the sheet follows the saved rows.</source>
        <translation>Sla de vloot eerst op: het logboek naast het werkblad volgt de opgeslagen rijen.</translation>
    </message>
    <message>
        <source>
Some pagers would alert on another pager&apos;s call. Program the fleet all the same?</source>
        <translation>
Sommige pagers zouden alarm geven op de oproep van een andere pager. De vloot toch programmeren?</translation>
    </message>
    <message>
        <source>Choose the programmer board&apos;s port in the main window first.</source>
        <translation>Kies eerst in het hoofdvenster de poort van het programmeerbord.</translation>
    </message>
    <message>
        <source>Untitled fleet</source>
        <translation>Naamloze vloot</translation>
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
        <translation>COM-poort</translation>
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
        <translation>Versie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Select the type of system that the address tones will be selected for.</source>
        <translation>Kies het type systeem waarvoor de adrestonen worden gekozen.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standaardmodus</translation>
    </message>
    <message>
        <source>If Standard Mode is selected, all call tones must match the tone listed in Tone Table.</source>
        <translation>Bij Standaardmodus moeten alle oproeptonen overeenkomen met een toon uit de toontabel.</translation>
    </message>
    <message>
        <source> User Mode</source>
        <translation> Vrije modus</translation>
    </message>
    <message>
        <source>If User Mode is selected, then any address tone frequency can be entered as</source>
        <translation>Bij Vrije modus kan elke adrestoonfrequentie worden ingevoerd als</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Wijzigmodus</translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation>color: blue;</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Schrijfmodus</translation>
    </message>
    <message>
        <source>background: transparent; border: none;</source>
        <translation>background: transparent; border: none;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Frequentiebereik</translation>
    </message>
    <message>
        <source>Choose your desired frequency range.</source>
        <translation>Kies het gewenste frequentiebereik.</translation>
    </message>
    <message>
        <source>Enter the frequency of operation for the channel.</source>
        <translation>Voer de werkfrequentie van het kanaal in.</translation>
    </message>
    <message>
        <source>1590000</source>
        <translation>1590000</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Kanaalafstand</translation>
    </message>
    <message>
        <source>Select the channel.</source>
        <translation>Kies het kanaal.</translation>
    </message>
    <message>
        <source>KB270</source>
        <translation>KB270</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>OPROEP</translation>
    </message>
    <message>
        <source>TONE 1 &amp;&amp; TONE 2 </source>
        <translation>TOON 1 &amp;&amp; TOON 2 </translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation>TOON1</translation>
    </message>
    <message>
        <source>Make tone field entries.Entries into the tone fields are subject to previous.</source>
        <translation>Vul de toonvelden in. Wat in de toonvelden kan, hangt af van de eerdere keuze.</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TOON2</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Alarmtype</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Alarmtijd</translation>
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
        <translation>Toontabel openen )</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>Enable or disable CALL #1.</source>
        <translation>OPROEP #1 in- of uitschakelen.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #2.</source>
        <translation>OPROEP #2 in- of uitschakelen.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #3.</source>
        <translation>OPROEP #3 in- of uitschakelen.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #4.</source>
        <translation>OPROEP #4 in- of uitschakelen.</translation>
    </message>
    <message>
        <source>CALL #1</source>
        <translation>OPROEP #1</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Prioriteitsalarm</translation>
    </message>
    <message>
        <source>When it is selected, vibrate alerts are replaces by tone alerts.</source>
        <translation>Indien gekozen, worden trilalarmen vervangen door toonalarmen.</translation>
    </message>
    <message>
        <source>CALL #2</source>
        <translation>OPROEP #2</translation>
    </message>
    <message>
        <source>CALL #3</source>
        <translation>OPROEP #3</translation>
    </message>
    <message>
        <source>CALL #4</source>
        <translation>OPROEP #4</translation>
    </message>
    <message>
        <source>Group CALL</source>
        <translation>Groepsoproep</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Uitschakelen blokkeren</translation>
    </message>
    <message>
        <source>Enable or disable Power OFF with this option.</source>
        <translation>Hiermee kan de pager wel of niet worden uitgeschakeld.</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Trilmodus uitschakelen</translation>
    </message>
    <message>
        <source>This mode adds a vibrator motor and permits selection of either the standard.</source>
        <translation>Deze modus voegt een trilmotor toe en laat de keuze tussen de standaard.</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Energiebesparing uit</translation>
    </message>
    <message>
        <source>Enable or disable Power Save with this option.</source>
        <translation>Hiermee de energiebesparing in- of uitschakelen.</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Vast alarm</translation>
    </message>
    <message>
        <source>If it is selected, the tone alert is at maximum volume regardless of the position of the control.</source>
        <translation>Indien gekozen, klinkt het toonalarm op maximaal volume, ongeacht de stand van de volumeknop.</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Prioriteit max. volume</translation>
    </message>
    <message>
        <source>Notice : Only usable when Priority Alert is enable.</source>
        <translation>Let op : alleen bruikbaar als Prioriteitsalarm aan staat.</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Resetfunctie</translation>
    </message>
    <message>
        <source>Determines how a select call pager squelches a message after receiving a page.</source>
        <translation>Bepaalt hoe een selectieve-oproeppager een bericht dempt na ontvangst van een oproep.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>To displays &quot;RESET FUNCTION HELP&quot;.</source>
        <translation>Toont &quot;HELP RESETFUNCTIE&quot;.</translation>
    </message>
    <message>
        <source>color: blue; text-decoration: underline;</source>
        <translation>color: blue; text-decoration: underline;</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>When “Save voice” is present, this option establishes the time witch the pager</source>
        <translation>Als “Spraakopslag” aanwezig is, bepaalt deze optie de tijd die de pager</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Privacy aan</translation>
    </message>
    <message>
        <source>When it is selected, prevents the reset button from being used to monitor the channel.</source>
        <translation>Indien gekozen, kan de resettoets niet worden gebruikt om op het kanaal mee te luisteren.</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Luistertoets</translation>
    </message>
    <message>
        <source>With this option the pager will be quite until the alert tones are sent, then the pager will alert but there will be no audio message after the alert.</source>
        <translation>Met deze optie blijft de pager stil tot de alarmtonen zijn verzonden; daarna geeft de pager alarm, maar volgt er na het alarm geen spraakbericht.</translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation>Toetstijd auto-monitor</translation>
    </message>
    <message>
        <source>This determines how much time you need to keep pressing the monitor/reset button, then it will automatically switch to Auto Monitor mode.(Suggested 1-5 seconds)</source>
        <translation>Bepaalt hoe lang u de monitor-/resettoets ingedrukt moet houden voordat de pager automatisch naar de auto-monitormodus overschakelt. (Aanbevolen: 1-5 seconden)</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio vast aan</translation>
    </message>
    <message>
        <source>Enable or disable Audio lock on mode with this option.</source>
        <translation>Hiermee de modus Audio vast aan in- of uitschakelen.</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Toetstijd audio vast aan</translation>
    </message>
    <message>
        <source>Determine how much time you need to keep pressing this monitor/reset button.</source>
        <translation>Bepaalt hoe lang u deze monitor-/resettoets ingedrukt moet houden.</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Spraakopslag</translation>
    </message>
    <message>
        <source>Enable or disable stored voice on models with this option.</source>
        <translation>Hiermee de spraakopslag in- of uitschakelen op modellen die deze hebben.</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <source>Select the maximum length (in seconds) of a message.</source>
        <translation>Kies de maximale lengte (in seconden) van een bericht.</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Altijd auto-monitor</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Vertraging stand-by naar monitor</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Spaarstand</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>AD-vertr.</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Duur toon1</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Duur toon2</translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation>NRSSI</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Luidspr. UIT</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Luidspr. AAN (NRSSI)</translation>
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
        <translation>RF-vertraging</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Drempel toon1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Drempel toon2</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Ruisdrempel</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Decoderreset</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>
 Notice : These decoder parameters may cause pager not to receive, please set up carefully.</source>
        <translation>
 Let op : door deze decoderparameters kan de pager mogelijk niets meer ontvangen; stel ze zorgvuldig in.</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Decoderbandbreedte</translation>
    </message>
    <message>
        <source>Decoder Bandwidth default value : 1.5%</source>
        <translation>Standaardwaarde decoderbandbreedte : 1.5%</translation>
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
        <translation>Max. pauze</translation>
    </message>
    <message>
        <source>Gap MAX. default value : 5 x 100 ms</source>
        <translation>Standaardwaarde max. pauze : 5 x 100 ms</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Vertr. draaggolf UIT</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Duur groepsoproep</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Pager</source>
        <translation>&amp;Pager</translation>
    </message>
    <message>
        <source>A&amp;dvance</source>
        <translation>&amp;Geavanceerd</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Opslaan &amp;als ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Af&amp;drukken ...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF ...</source>
        <translation>PDF &amp;exporteren ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schrijven</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lezen</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verifiëren</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Geavanceerd</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nieuwe vloot...</translation>
    </message>
    <message>
        <source>Open F&amp;leet...</source>
        <translation>&amp;Vloot openen...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Het venster gebruikt %1 vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiëren</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabelbestanden (*.tbl)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation>Fout bij openen!</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved nor written to a pager.
Save them to %1?</source>
        <translation>De configuratie heeft wijzigingen die niet zijn opgeslagen en ook niet naar een pager zijn geschreven.
Opslaan in %1?</translation>
    </message>
    <message>
        <source>.
Save the configuration under another name?</source>
        <translation>.
De configuratie onder een andere naam opslaan?</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>Fout bij opslaan!</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Open default.tbl error!</source>
        <translation>Fout bij openen van default.tbl!</translation>
    </message>
    <message>
        <source>This default table is not PX520.</source>
        <translation>Deze standaardtabel is niet voor de PX520.</translation>
    </message>
    <message>
        <source>Fleets</source>
        <translation>Vloten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>Save: </source>
        <translation>Opslaan: </translation>
    </message>
    <message>
        <source> (opened)</source>
        <translation> (geopend)</translation>
    </message>
    <message>
        <source> · opened </source>
        <translation> · geopend </translation>
    </message>
    <message>
        <source> · read from the pager</source>
        <translation> · gelezen uit de pager</translation>
    </message>
    <message>
        <source>  Ready ......</source>
        <translation>  Gereed ......</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tone Table</source>
        <translation>Toontabel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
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
        <translation>PX520  Programmer</translation>
    </message>
    <message>
        <source>Target board testing .....</source>
        <translation>Doelbord testen .....</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Password is Error !</source>
        <translation>Wachtwoord is onjuist!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>RESET FUNCTION HELP</source>
        <translation>HELP RESETFUNCTIE</translation>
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
        <translation>Groepsoproep #%1</translation>
    </message>
    <message>
        <source>CALL #%1 TONE%2</source>
        <translation>OPROEP #%1 TOON%2</translation>
    </message>
    <message>
        <source>Tone plan chart</source>
        <translation>Toonplandiagram</translation>
    </message>
    <message>
        <source>pager %1</source>
        <translation>pager %1</translation>
    </message>
    <message>
        <source>%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)</source>
        <translation>%1: %2 %3 Hz, reageert van %4 tot %5 Hz (%6)</translation>
    </message>
    <message>
        <source>; overlaps another pager&apos;s call</source>
        <translation>; overlapt met de oproep van een andere pager</translation>
    </message>
    <message>
        <source>; shared with another pager</source>
        <translation>; gedeeld met een andere pager</translation>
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
        <translation>Versie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>x 100 Hz</source>
        <translation>x 100 Hz</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Kanaalafstand</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Decoderbandbreedte</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Drempel toon1</translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation>x 100 ms</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Duur toon1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Drempel toon2</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Duur toon2</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Spaarstand</translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation>x 10 ms</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>AD-vertr.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterij laag</translation>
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
        <translation>Toetstijd auto-monitor</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Toetstijd audio vast aan</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Resetfunctie</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Spraakopslag</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Luistertoets</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio vast aan</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Vast alarm</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Uitschakelen blokkeren</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Trilmodus uitschakelen</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Energiebesparing uit</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Privacy aan</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Duur groepsoproep</translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation>RF-vertraging</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Luidspr. UIT</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Ruisdrempel</translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation>Max. pauze</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Luidspr. AAN (NRSSI)</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Decoderreset</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Altijd auto-monitor</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Prioriteit max. volume</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Vertraging stand-by naar monitor</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Vertr. draaggolf UIT</translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation>x 150 ms</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Prioriteitsalarm</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Alarmtype</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Alarmtijd</translation>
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
        <translation>TOON1</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TOON2</translation>
    </message>
    <message>
        <source>Group CALL #</source>
        <translation>Groepsoproep #</translation>
    </message>
    <message>
        <source>CALL #</source>
        <translation>OPROEP #</translation>
    </message>
    <message>
        <source>  Target board testing ......</source>
        <translation>  Doelbord testen ......</translation>
    </message>
    <message>
        <source>  Reading Now ......</source>
        <translation>  Bezig met lezen ......</translation>
    </message>
    <message>
        <source>  Write Now ......</source>
        <translation>  Bezig met schrijven ......</translation>
    </message>
    <message>
        <source>  Verify Now ......</source>
        <translation>  Bezig met verifiëren ......</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Gereed</translation>
    </message>
    <message>
        <source>  Ready .....</source>
        <translation>  Gereed .....</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready
 and COM port connect properly !</source>
        <translation>Het programmeerbord reageert niet! 
Controleer of het bord gereed is
 en goed op de COM-poort is aangesloten!</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready 
and COM port connect properly !</source>
        <translation>Het programmeerbord reageert niet! 
Controleer of het bord gereed is 
en goed op de COM-poort is aangesloten!</translation>
    </message>
    <message>
        <source>Error opening comm port. Port already in use?</source>
        <translation>Fout bij openen van de COM-poort. Is de poort al in gebruik?</translation>
    </message>
    <message>
        <source>Error opening comm port.</source>
        <translation>Fout bij openen van de COM-poort.</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Leesfout!</translation>
    </message>
    <message>
        <source>CheckSum error !</source>
        <translation>Fout in controlesom!</translation>
    </message>
    <message>
        <source>Read Success !</source>
        <translation>Lezen gelukt!</translation>
    </message>
    <message>
        <source>The version before 1.83, Reminder function cannot be disabled. 
Please select &apos;Reminder&apos; option again !</source>
        <translation>Bij versies vóór 1.83 kan de functie Herinnering niet worden uitgeschakeld. 
Kies de optie &apos;Herinnering&apos; opnieuw!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Schrijffout!</translation>
    </message>
    <message>
        <source>Verify Error !</source>
        <translation>Verificatiefout!</translation>
    </message>
    <message>
        <source>Write Sucess !</source>
        <translation>Schrijven gelukt!</translation>
    </message>
    <message>
        <source>Verify Sucess !</source>
        <translation>Verifiëren gelukt!</translation>
    </message>
    <message>
        <source>Please insert a number between 1 to 127.5</source>
        <translation>Voer een getal in tussen 1 en 127.5</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 127.5</source>
        <translation>Voer een getal in tussen 0 en 127.5</translation>
    </message>
    <message>
        <source>Push To Listen cannot be switched on while Privacy Enable is on.</source>
        <translation>Luistertoets kan niet worden ingeschakeld zolang &quot;Privacy aan&quot; aanstaat.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Fout in kanaalafstand!</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Voer een getal in!</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 255</source>
        <translation>Voer een getal in tussen 0 en 255</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 65535</source>
        <translation>Voer een getal in tussen 0 en 65535</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 1</source>
        <translation>Voer een getal in tussen 0 en 1</translation>
    </message>
    <message>
        <source>The interval is 0.5 second.</source>
        <translation>De stapgrootte is 0.5 seconde.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>shared:  %1 and %2</source>
        <translation>gedeeld: %1 en %2</translation>
    </message>
    <message>
        <source>overlap: %1 and %2</source>
        <translation>overlap: %1 en %2</translation>
    </message>
    <message>
        <source>; %1 answers %2&apos;s call at its %3</source>
        <translation>; %1 reageert bij %3 decoderbandbreedte op de oproep van %2</translation>
    </message>
    <message>
        <source>... and %1 more overlap</source>
        <translation>... en nog %1 overlap</translation>
    </message>
    <message>
        <source>... and %1 more overlaps</source>
        <translation>... en nog %1 overlappen</translation>
    </message>
    <message>
        <source>... and %1 more shared call</source>
        <translation>... en nog %1 gedeelde oproep</translation>
    </message>
    <message>
        <source>... and %1 more shared calls</source>
        <translation>... en nog %1 gedeelde oproepen</translation>
    </message>
    <message>
        <source>%1 overlap</source>
        <translation>%1 overlap</translation>
    </message>
    <message>
        <source>%1 overlaps</source>
        <translation>%1 overlappen</translation>
    </message>
    <message>
        <source>%1 shared call</source>
        <translation>%1 gedeelde oproep</translation>
    </message>
    <message>
        <source>%1 shared calls</source>
        <translation>%1 gedeelde oproepen</translation>
    </message>
    <message>
        <source>%1 pager</source>
        <translation>%1 pager</translation>
    </message>
    <message>
        <source>%1 pagers</source>
        <translation>%1 pagers</translation>
    </message>
    <message>
        <source>%1, %2 among %3</source>
        <translation>%1 en %2 bij %3</translation>
    </message>
    <message>
        <source>%1 or more, %2 or more among %3</source>
        <translation>%1 of meer en %2 of meer bij %3</translation>
    </message>
    <message>
        <source>: counting stopped at %1 overlaps</source>
        <translation>: tellen gestopt na %1 overlappen</translation>
    </message>
    <message>
        <source>Please insert a number between 288.5 to 2468.2</source>
        <translation>Voer een getal in tussen 288.5 en 2468.2</translation>
    </message>
    <message>
        <source>Please insert a number between 280 to 3500.0</source>
        <translation>Voer een getal in tussen 280 en 3500.0</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>Automatische reset</translation>
    </message>
    <message>
        <source>Delay N sec Auto Reset</source>
        <translation>Autoreset na N s</translation>
    </message>
    <message>
        <source>Manual RESET</source>
        <translation>Handmatige RESET</translation>
    </message>
    <message>
        <source>Time-Out RESET</source>
        <translation>Time-out-RESET</translation>
    </message>
    <message>
        <source>Revert SQ</source>
        <translation>Terug naar SQ</translation>
    </message>
    <message>
        <source>Delay AUTO N with Revert</source>
        <translation>AUTO N s met terugkeer</translation>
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
        <translation>1 deel  (120 seconden)</translation>
    </message>
    <message>
        <source>2 sections (60 second)</source>
        <translation>2 delen (60 seconden)</translation>
    </message>
    <message>
        <source>4 sections (30 second)</source>
        <translation>4 delen (30 seconden)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>30  Second</source>
        <translation>30  seconden</translation>
    </message>
    <message>
        <source>60  Second</source>
        <translation>60  seconden</translation>
    </message>
    <message>
        <source>120 Second</source>
        <translation>120 seconden</translation>
    </message>
    <message>
        <source>Alert &amp; Vibration Mode</source>
        <translation>Alarm- &amp; trilmodus</translation>
    </message>
    <message>
        <source>Vibration Mode Only</source>
        <translation>Alleen trillen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>alleen-lezen</translation>
    </message>
    <message>
        <source>cannot read the record %1</source>
        <translation>kan het logboek %1 niet lezen</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>kan het logboek %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot write the record %1</source>
        <translation>kan het logboek %1 niet schrijven</translation>
    </message>
    <message>
        <source>cannot write the record %1: %2</source>
        <translation>kan het logboek %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a record</source>
        <translation>%1 is %2, geen logboek</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a record takes</source>
        <translation>%1 is groter dan %2 MB, meer dan een logboek kan bevatten</translation>
    </message>
    <message>
        <source>%1 is not a record: its first line is not &quot;%2&quot;</source>
        <translation>%1 is geen logboek: de eerste regel is niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the record %1 is %2</source>
        <translation>het logboek %1 is %2</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>in use by %1 (process %2)</source>
        <translation>in gebruik door %1 (proces %2)</translation>
    </message>
    <message>
        <source>more than %1 rows.</source>
        <translation>meer dan %1 rijen.</translation>
    </message>
    <message>
        <source>line %1: a quoted cell opened there is never closed.</source>
        <translation>regel %1: een cel die daar met een aanhalingsteken begint, wordt nergens gesloten.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells.</source>
        <translation>regel %1: meer dan %2 cellen.</translation>
    </message>
    <message>
        <source>no header line.</source>
        <translation>geen kopregel.</translation>
    </message>
    <message>
        <source>UTF-16 text (Excel&apos;s &quot;Unicode Text&quot;): save the sheet as CSV.</source>
        <translation>UTF-16-tekst (&quot;Unicode-tekst&quot; van Excel): sla het werkblad op als CSV.</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>een speciaal bestand</translation>
    </message>
    <message>
        <source>%1 is %2, not a table file.</source>
        <translation>%1 is %2, geen tabelbestand.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>the pager may hold part of the new configuration; write it again.</source>
        <translation>de pager kan een deel van de nieuwe configuratie bevatten; schrijf ze opnieuw.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an item of %2: %3.</source>
        <translation>&apos;%1&apos; staat niet in de keuzelijst van %2: %3.</translation>
    </message>
    <message>
        <source>Version is filled from the pager by Read and Write.</source>
        <translation>Versie wordt bij Lezen en Schrijven uit de pager ingevuld.</translation>
    </message>
    <message>
        <source>%1 is stored with its tone.</source>
        <translation>%1 wordt samen met de toon opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is computed from Freq and CSpace.</source>
        <translation>%1 wordt berekend uit Freq en CSpace.</translation>
    </message>
    <message>
        <source>Bytes the tool does not interpret are never changed by it.</source>
        <translation>Bytes die het programma niet interpreteert, worden er nooit door gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is stored by Write.</source>
        <translation>%1 wordt bij Schrijven opgeslagen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off.</source>
        <translation>&apos;%1&apos; is aan noch uit.</translation>
    </message>
    <message>
        <source>CSpace code %1 names no channel step of band %2: set CSpace too.</source>
        <translation>CSpace-code %1 is geen kanaalstap van band %2: stel ook CSpace in.</translation>
    </message>
    <message>
        <source>No value given.</source>
        <translation>Geen waarde opgegeven.</translation>
    </message>
    <message>
        <source>a value of %1 characters; no field takes more than %2.</source>
        <translation>een waarde van %1 tekens; geen veld neemt er meer dan %2 aan.</translation>
    </message>
    <message>
        <source>Version and Frequency</source>
        <translation>Versie en frequentie</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>OPROEP</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes; this one has %2.</source>
        <translation>Een label is hoogstens %1 bytes lang; dit label heeft er %2.</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Fout in frequentie-instelling(%1 &lt; = Frequentie &lt; =%2 )</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is geen geldig decimaal getal.</translation>
    </message>
    <message>
        <source>the sheet has no header line.</source>
        <translation>het werkblad heeft geen kopregel.</translation>
    </message>
    <message>
        <source>more than %1 columns in the header, more than there are fields.</source>
        <translation>meer dan %1 kolommen in de kopregel, meer dan er velden zijn.</translation>
    </message>
    <message>
        <source>%1: more than %2 cells.</source>
        <translation>%1: meer dan %2 cellen.</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows, more pagers than a sheet takes; nothing was taken.</source>
        <translation>het werkblad heeft meer dan %1 rijen, meer pagers dan een werkblad kan bevatten; er is niets overgenomen.</translation>
    </message>
    <message>
        <source>the field takes whole numbers only.</source>
        <translation>het veld neemt alleen gehele getallen aan.</translation>
    </message>
    <message>
        <source>the field takes at most one decimal.</source>
        <translation>het veld neemt hoogstens één decimaal aan.</translation>
    </message>
    <message>
        <source>the field takes at most two decimals.</source>
        <translation>het veld neemt hoogstens twee decimalen aan.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name of show (T1[1], Freq, BS_Period, ...).</source>
        <translation>&apos;%1&apos; is geen veldnaam van show (T1[1], Freq, BS_Period, ...).</translation>
    </message>
    <message>
        <source>%1 has two columns in the header.</source>
        <translation>%1 heeft twee kolommen in de kopregel.</translation>
    </message>
    <message>
        <source>%1: %2 cell where the header has %3.</source>
        <translation>%1: %2 cel, terwijl de kopregel er %3 heeft.</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header has %3.</source>
        <translation>%1: %2 cellen, terwijl de kopregel er %3 heeft.</translation>
    </message>
    <message>
        <source>%1: label: %2 bytes; a label takes at most %3.</source>
        <translation>%1: label: %2 bytes; een label is hoogstens %3 bytes lang.</translation>
    </message>
    <message>
        <source>%1, %2 holds &quot;%3&quot;: %4</source>
        <translation>%1, %2 bevat &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Group CALL #%1: %2 Hz</source>
        <translation>Groepsoproep #%1: %2 Hz</translation>
    </message>
    <message>
        <source>CALL #%1: %2 Hz, %3 Hz</source>
        <translation>OPROEP #%1: %2 Hz, %3 Hz</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>niet geschreven</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (firmware %2)</translation>
    </message>
    <message>
        <source>failed %1: %2</source>
        <translation>mislukt op %1: %2</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>overgeslagen op %1</translation>
    </message>
    <message>
        <source>PX520 configuration</source>
        <translation>PX520-configuratie</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Afgedrukt: %1</translation>
    </message>
    <message>
        <source>PX520 fleet: %1</source>
        <translation>PX520-vloot: %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Oproepen</translation>
    </message>
    <message>
        <source>Group calls</source>
        <translation>Groepsoproepen</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Written and verified</source>
        <translation>Geschreven en geverifieerd</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Werkblad: %1</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Basis: %1</translation>
    </message>
    <message>
        <source>Written and verified: %1 of %2; not yet: %3</source>
        <translation>Geschreven en geverifieerd: %1 van %2; nog niet: %3</translation>
    </message>
    <message>
        <source>Programmed by: ____________________    Date: ____________    Signature: ____________________</source>
        <translation>Geprogrammeerd door: ____________________    Datum: ____________    Handtekening: ____________________</translation>
    </message>
    <message>
        <source>The serial port failed.</source>
        <translation>De seriële poort gaf een fout.</translation>
    </message>
    <message>
        <source>Sending to the programmer board failed.</source>
        <translation>Verzenden naar het programmeerbord is mislukt.</translation>
    </message>
    <message>
        <source>Receiving from the programmer board failed.</source>
        <translation>Ontvangen van het programmeerbord is mislukt.</translation>
    </message>
    <message>
        <source>Clearing the serial port&apos;s queues failed.</source>
        <translation>Legen van de wachtrijen van de seriële poort is mislukt.</translation>
    </message>
    <message>
        <source>The serial port was closed during the transfer.</source>
        <translation>De seriële poort is tijdens de overdracht gesloten.</translation>
    </message>
    <message>
        <source>Closing the serial port failed.</source>
        <translation>Sluiten van de seriële poort is mislukt.</translation>
    </message>
    <message>
        <source>This model is not PX520. This model is </source>
        <translation>Dit model is geen PX520. Dit model is </translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>U hebt geen toestemming om %1 te gebruiken.</translation>
    </message>
    <message>
        <source>You have no permission to use %1: your user must be a member of the group &quot;%2&quot; (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>U hebt geen toestemming om %1 te gebruiken: uw gebruiker moet lid zijn van de groep &quot;%2&quot; (sudo usermod -aG %2 $USER, en daarna opnieuw aanmelden).</translation>
    </message>
    <message>
        <source>You have no permission to use %1: it belongs to user %2 and group %3 with mode %4; ask the administrator for access.</source>
        <translation>U hebt geen toestemming om %1 te gebruiken: het behoort toe aan gebruiker %2 en groep %3 met modus %4; vraag de beheerder om toegang.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 is in gebruik door een ander programma.</translation>
    </message>
    <message>
        <source>%1 does not exist or its adapter is unplugged.</source>
        <translation>%1 bestaat niet of de adapter is losgekoppeld.</translation>
    </message>
    <message>
        <source>00Hz</source>
        <translation>00Hz</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
</context>
</TS>
