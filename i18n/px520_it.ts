<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DocumentPrint</name>
    <message>
        <source>Print %1</source>
        <translation>Stampa %1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation>Scrittura del file PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>FleetDocument</name>
    <message>
        <source>Label</source>
        <translation>etichetta</translation>
    </message>
    <message>
        <source>Add Column %1</source>
        <translation>aggiunta colonna %1</translation>
    </message>
    <message>
        <source>Remove Column %1</source>
        <translation>rimozione colonna %1</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>cambio base</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>aggiunta riga</translation>
    </message>
    <message>
        <source>Take Configuration as New Row</source>
        <translation>configurazione come nuova riga</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>eliminazione riga</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>ordinamento per %1</translation>
    </message>
</context>
<context>
    <name>FleetFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>%1 holds only %2 bytes, not a whole configuration of %3.</source>
        <translation>%1 contiene solo %2 byte, non una configurazione completa di %3.</translation>
    </message>
    <message>
        <source>%1 is %2, not a sheet.</source>
        <translation>%1 è %2, non un foglio.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a sheet takes.</source>
        <translation>%1 è più grande di %2 MB, oltre il limite di un foglio.</translation>
    </message>
</context>
<context>
    <name>FleetModel</name>
    <message>
        <source>overlap</source>
        <translation>sovrapposizione</translation>
    </message>
    <message>
        <source>shared call</source>
        <translation>chiamata condivisa</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallito</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>from the base</source>
        <translation>dalla base</translation>
    </message>
    <message>
        <source>The value of the base: the cell is empty.</source>
        <translation>Valore della base: la cella è vuota.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>PX520</source>
        <translation>PX520</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Programming tool for the PX520 two-tone pager.
Free software, provided without any warranty.</source>
        <translation>Strumento di programmazione per il cercapersone bitonale PX520.
Software libero, fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Homepage : </source>
        <translation>Sito web : </translation>
    </message>
    <message>
        <source>Email Address(es) : </source>
        <translation>Indirizzo/i e-mail : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>TFleetProgramDialog</name>
    <message>
        <source>Program the fleet</source>
        <translation>Programma la flotta</translation>
    </message>
    <message>
        <source>Seat pager</source>
        <translation>Inserisci cercapersone</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Trasferimento:</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Avanzamento trasferimento</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Flotta:</translation>
    </message>
    <message>
        <source>Fleet progress</source>
        <translation>Avanzamento flotta</translation>
    </message>
    <message>
        <source>%v of %m done</source>
        <translation>%v di %m completati</translation>
    </message>
    <message>
        <source>&amp;Results:</source>
        <translation>&amp;Risultati:</translation>
    </message>
    <message>
        <source>Each pager&apos;s result as it comes.</source>
        <translation>Il risultato di ogni cercapersone, man mano che arriva.</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>Leave this pager for later and go on to the next.</source>
        <translation>Lascia questo cercapersone per dopo e passa al successivo.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>End the run; the record keeps what was done.</source>
        <translation>Termina la programmazione; il registro conserva ciò che è stato fatto.</translation>
    </message>
    <message>
        <source>%1: written and verified, firmware %2</source>
        <translation>%1: scritto e verificato, firmware %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fallito: %2</translation>
    </message>
    <message>
        <source>
The run stopped; the pager&apos;s result is not recorded.</source>
        <translation>
La programmazione si è fermata; il risultato del cercapersone non è registrato.</translation>
    </message>
    <message>
        <source>%1: skipped</source>
        <translation>%1: saltato</translation>
    </message>
    <message>
        <source>
The run stopped.</source>
        <translation>
La programmazione si è fermata.</translation>
    </message>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>Il registro non si può usare: %1</translation>
    </message>
    <message>
        <source>Stopping after the pager in progress.</source>
        <translation>Arresto dopo il cercapersone in corso.</translation>
    </message>
    <message>
        <source>Programming pager %1 of %2</source>
        <translation>Programmazione cercapersone %1 di %2</translation>
    </message>
    <message>
        <source>Seat pager %1 of %2</source>
        <translation>Inserisci cercapersone %1 di %2</translation>
    </message>
    <message>
        <source>Every pager is written and verified.</source>
        <translation>Tutti i cercapersone sono scritti e verificati.</translation>
    </message>
    <message>
        <source>Stopped with %1 of %2 pagers done.</source>
        <translation>Fermato con %1 di %2 cercapersone completati.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>TFleetWindow</name>
    <message>
        <source>PX520 Fleet</source>
        <translation>Flotta PX520</translation>
    </message>
    <message>
        <source>Base: (none)</source>
        <translation>Base: (nessuna)</translation>
    </message>
    <message>
        <source>The table file every row starts from: an empty cell keeps its value.</source>
        <translation>Il file tabella da cui parte ogni riga: una cella vuota ne mantiene il valore.</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Cambia...</translation>
    </message>
    <message>
        <source>Chooses another table file as the base of every row.</source>
        <translation>Sceglie un altro file tabella come base di tutte le righe.</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Cambia base</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotta</translation>
    </message>
    <message>
        <source>One row per pager: its label and the values it does not take from the base.</source>
        <translation>Una riga per cercapersone: la sua etichetta e i valori che non prende dalla base.</translation>
    </message>
    <message>
        <source>&amp;Tone plan</source>
        <translation>&amp;Piano dei toni</translation>
    </message>
    <message>
        <source>Tone plan</source>
        <translation>Piano dei toni</translation>
    </message>
    <message>
        <source>Calls that two pagers share, and calls that another pager would answer: choose one to select its two rows.</source>
        <translation>Chiamate condivise da due cercapersone e chiamate a cui risponderebbe un altro cercapersone: sceglierne una per selezionare le sue due righe.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>F&amp;leet</source>
        <translation>F&amp;lotta</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nuova flotta...</translation>
    </message>
    <message>
        <source>&amp;Open Fleet...</source>
        <translation>&amp;Apri flotta...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con n&amp;ome...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Esporta PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Aggiungi r&amp;iga</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Ctrl+Ins</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>&amp;Duplica riga</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Elimina riga</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Add Co&amp;lumn...</source>
        <translation>Aggiungi &amp;colonna...</translation>
    </message>
    <message>
        <source>Re&amp;move Column</source>
        <translation>Ri&amp;muovi colonna</translation>
    </message>
    <message>
        <source>Use the &amp;Base&apos;s Value</source>
        <translation>Usa il valore della &amp;base</translation>
    </message>
    <message>
        <source>Empties the cell: the row takes the base&apos;s value.</source>
        <translation>Svuota la cella: la riga prende il valore della base.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Open Row in Main Window</source>
        <translation>&amp;Apri riga nella finestra principale</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as New &amp;Row</source>
        <translation>Config. della finestra principale come nuova &amp;riga</translation>
    </message>
    <message>
        <source>&amp;Program Fleet...</source>
        <translation>&amp;Programma flotta...</translation>
    </message>
    <message>
        <source>Writes and verifies each pager of the saved fleet in turn, on the main window&apos;s port.</source>
        <translation>Scrive e verifica uno dopo l&apos;altro i cercapersone della flotta salvata, sulla porta della finestra principale.</translation>
    </message>
    <message>
        <source>Show Only Rows &amp;Not Done</source>
        <translation>Solo righe &amp;non completate</translation>
    </message>
    <message>
        <source>Hides the rows whose pager the record says is written and verified as the row stands.</source>
        <translation>Nasconde le righe il cui cercapersone, secondo il registro, è già scritto e verificato con i valori attuali della riga.</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as &amp;Base</source>
        <translation>Config. della finestra principale come &amp;base</translation>
    </message>
    <message>
        <source>Fleet sheets (*.csv)</source>
        <translation>Fogli flotta (*.csv)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>File tabella (*.tbl)</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Aggiungi colonna</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>PX520 Fleet - </source>
        <translation>Flotta PX520 - </translation>
    </message>
    <message>
        <source>Base: </source>
        <translation>Base: </translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them?</source>
        <translation>La flotta ha modifiche non salvate.
Salvarle?</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them to %1?</source>
        <translation>La flotta ha modifiche non salvate.
Salvarle in %1?</translation>
    </message>
    <message>
        <source>The record of %1 names the base table file %2, which cannot be used: %3
Choose the table file its rows start from.</source>
        <translation>Il registro di %1 indica il file tabella di base %2, che non si può usare: %3
Scegliere il file tabella da cui partono le sue righe.</translation>
    </message>
    <message>
        <source>%1 names no base table file yet: choose the table file its rows start from.</source>
        <translation>%1 non indica ancora un file tabella di base: scegliere il file tabella da cui partono le sue righe.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>l&apos;intestazione</translation>
    </message>
    <message>
        <source>%1 is saved in Windows-1252, which has no character &quot;%2&quot; (%3).
Save it in UTF-8 instead? A spreadsheet must then open it as UTF-8.
No keeps Windows-1252: change the cell, then save.</source>
        <translation>%1 è salvato in Windows-1252, che non ha il carattere &quot;%2&quot; (%3).
Salvarlo invece in UTF-8? Il foglio di calcolo dovrà poi aprirlo come UTF-8.
No mantiene Windows-1252: modificare la cella, poi salvare.</translation>
    </message>
    <message>
        <source> is read-only.
Save the fleet under another name?</source>
        <translation> è di sola lettura.
Salvare la flotta con un altro nome?</translation>
    </message>
    <message>
        <source>The main window is busy with the pager: try again when its command has ended.</source>
        <translation>La finestra principale è occupata con il cercapersone: riprovare quando il comando è terminato.</translation>
    </message>
    <message>
        <source>Open Row %1</source>
        <translation>apertura riga %1</translation>
    </message>
    <message>
        <source>The main window&apos;s configuration is not saved as it is: save it to a table file first, then take it as the base.</source>
        <translation>La configurazione della finestra principale non è salvata così com&apos;è: salvarla prima in un file tabella, poi prenderla come base.</translation>
    </message>
    <message>
        <source>Save the fleet first: its record beside the sheet follows the saved rows.</source>
        <translation>Salvare prima la flotta: il suo registro accanto al foglio segue le righe salvate.</translation>
    </message>
    <message>
        <source>
Some pagers would alert on another pager&apos;s call. Program the fleet all the same?</source>
        <translation>
Alcuni cercapersone darebbero l&apos;avviso alla chiamata di un altro cercapersone. Programmare comunque la flotta?</translation>
    </message>
    <message>
        <source>Choose the programmer board&apos;s port in the main window first.</source>
        <translation>Scegliere prima la porta della scheda del programmatore nella finestra principale.</translation>
    </message>
    <message>
        <source>Untitled fleet</source>
        <translation>Flotta senza nome</translation>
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
        <translation>Porta COM</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select the type of system that the address tones will be selected for.</source>
        <translation>Selezionare il tipo di sistema per cui si scelgono i toni di indirizzo.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo standard</translation>
    </message>
    <message>
        <source>If Standard Mode is selected, all call tones must match the tone listed in Tone Table.</source>
        <translation>Con il modo standard, tutti i toni di chiamata devono corrispondere a un tono della tabella toni.</translation>
    </message>
    <message>
        <source> User Mode</source>
        <translation> Modo utente</translation>
    </message>
    <message>
        <source>If User Mode is selected, then any address tone frequency can be entered as</source>
        <translation>Con il modo utente, qualsiasi frequenza del tono di indirizzo può essere inserita come</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Modo modifica</translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation>color: blue;</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Modo scrittura</translation>
    </message>
    <message>
        <source>background: transparent; border: none;</source>
        <translation>background: transparent; border: none;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Gamma di frequenza</translation>
    </message>
    <message>
        <source>Choose your desired frequency range.</source>
        <translation>Scegliere la gamma di frequenza desiderata.</translation>
    </message>
    <message>
        <source>Enter the frequency of operation for the channel.</source>
        <translation>Inserire la frequenza operativa del canale.</translation>
    </message>
    <message>
        <source>1590000</source>
        <translation>1590000</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Canalizzazione</translation>
    </message>
    <message>
        <source>Select the channel.</source>
        <translation>Selezionare la canalizzazione.</translation>
    </message>
    <message>
        <source>KB270</source>
        <translation>KB270</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CHIAMATA</translation>
    </message>
    <message>
        <source>TONE 1 &amp;&amp; TONE 2 </source>
        <translation>TONO 1 &amp;&amp; TONO 2 </translation>
    </message>
    <message>
        <source>TONE1</source>
        <translation>TONO1</translation>
    </message>
    <message>
        <source>Make tone field entries.Entries into the tone fields are subject to previous.</source>
        <translation>Inserire i valori nei campi tono. I valori dei campi tono dipendono dai precedenti.</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TONO2</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Tipo avviso</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Durata avviso</translation>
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
        <translation>Apri tabella toni )</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Enable or disable CALL #1.</source>
        <translation>Attiva o disattiva la CHIAMATA 1.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #2.</source>
        <translation>Attiva o disattiva la CHIAMATA 2.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #3.</source>
        <translation>Attiva o disattiva la CHIAMATA 3.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #4.</source>
        <translation>Attiva o disattiva la CHIAMATA 4.</translation>
    </message>
    <message>
        <source>CALL #1</source>
        <translation>CHIAMATA 1</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Avviso prioritario</translation>
    </message>
    <message>
        <source>When it is selected, vibrate alerts are replaces by tone alerts.</source>
        <translation>Se selezionato, gli avvisi a vibrazione sono sostituiti da avvisi acustici.</translation>
    </message>
    <message>
        <source>CALL #2</source>
        <translation>CHIAMATA 2</translation>
    </message>
    <message>
        <source>CALL #3</source>
        <translation>CHIAMATA 3</translation>
    </message>
    <message>
        <source>CALL #4</source>
        <translation>CHIAMATA 4</translation>
    </message>
    <message>
        <source>Group CALL</source>
        <translation>CHIAMATA di gruppo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Disattiva spegnimento</translation>
    </message>
    <message>
        <source>Enable or disable Power OFF with this option.</source>
        <translation>Con questa opzione si attiva o disattiva lo spegnimento.</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Disattiva vibrazione</translation>
    </message>
    <message>
        <source>This mode adds a vibrator motor and permits selection of either the standard.</source>
        <translation>Questa modalità aggiunge un motore a vibrazione e consente di scegliere tra lo standard.</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Disattiva risp. energia</translation>
    </message>
    <message>
        <source>Enable or disable Power Save with this option.</source>
        <translation>Con questa opzione si attiva o disattiva il risparmio energia.</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Avviso fisso</translation>
    </message>
    <message>
        <source>If it is selected, the tone alert is at maximum volume regardless of the position of the control.</source>
        <translation>Se selezionato, il tono di avviso è al volume massimo qualunque sia la posizione del comando del volume.</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Volume max. per priorità</translation>
    </message>
    <message>
        <source>Notice : Only usable when Priority Alert is enable.</source>
        <translation>Nota: utilizzabile solo con Avviso prioritario attivo.</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Controllo reset</translation>
    </message>
    <message>
        <source>Determines how a select call pager squelches a message after receiving a page.</source>
        <translation>Determina come un cercapersone a chiamata selettiva silenzia un messaggio dopo aver ricevuto una chiamata.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>To displays &quot;RESET FUNCTION HELP&quot;.</source>
        <translation>Mostra &quot;GUIDA FUNZIONE RESET&quot;.</translation>
    </message>
    <message>
        <source>color: blue; text-decoration: underline;</source>
        <translation>color: blue; text-decoration: underline;</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>When “Save voice” is present, this option establishes the time witch the pager</source>
        <translation>Quando è presente “Memoria voce”, questa opzione stabilisce il tempo in cui il cercapersone</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Privacy attiva</translation>
    </message>
    <message>
        <source>When it is selected, prevents the reset button from being used to monitor the channel.</source>
        <translation>Se selezionato, impedisce di usare il tasto reset per ascoltare il canale.</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Premi e ascolta</translation>
    </message>
    <message>
        <source>With this option the pager will be quite until the alert tones are sent, then the pager will alert but there will be no audio message after the alert.</source>
        <translation>Con questa opzione il cercapersone resta muto finché non arrivano i toni di avviso; poi il cercapersone dà l&apos;avviso, ma dopo l&apos;avviso non c&apos;è alcun messaggio audio.</translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation>Tempo tasto ascolto auto</translation>
    </message>
    <message>
        <source>This determines how much time you need to keep pressing the monitor/reset button, then it will automatically switch to Auto Monitor mode.(Suggested 1-5 seconds)</source>
        <translation>Determina per quanto tempo va tenuto premuto il tasto ascolto/reset prima che si passi automaticamente all&apos;ascolto automatico. (Consigliato 1-5 secondi)</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Aggancio audio</translation>
    </message>
    <message>
        <source>Enable or disable Audio lock on mode with this option.</source>
        <translation>Con questa opzione si attiva o disattiva l&apos;aggancio audio (audio sempre aperto).</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Tempo tasto aggancio audio</translation>
    </message>
    <message>
        <source>Determine how much time you need to keep pressing this monitor/reset button.</source>
        <translation>Determina per quanto tempo va tenuto premuto il tasto ascolto/reset.</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Memoria voce</translation>
    </message>
    <message>
        <source>Enable or disable stored voice on models with this option.</source>
        <translation>Con questa opzione si attiva o disattiva la memoria voce sui modelli che la prevedono.</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Durata registraz.</translation>
    </message>
    <message>
        <source>Select the maximum length (in seconds) of a message.</source>
        <translation>Selezionare la durata massima (in secondi) di un messaggio.</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Ascolto automatico continuo</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Ritardo da standby ad ascolto</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Risp. batteria</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>Ritardo AD</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Durata tono1</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Durata tono2</translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation>NRSSI</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Altoparlante OFF</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Altoparlante ON (NRSSI)</translation>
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
        <translation>Ritardo RF</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Soglia tono1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Soglia tono2</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Soglia rumore</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Reset decod.</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>
 Notice : These decoder parameters may cause pager not to receive, please set up carefully.</source>
        <translation>
 Nota: questi parametri del decodificatore possono impedire la ricezione del cercapersone; impostarli con attenzione.</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Banda decodificatore</translation>
    </message>
    <message>
        <source>Decoder Bandwidth default value : 1.5%</source>
        <translation>Valore predefinito banda decodificatore: 1.5%</translation>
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
        <translation>Pausa MAX.</translation>
    </message>
    <message>
        <source>Gap MAX. default value : 5 x 100 ms</source>
        <translation>Valore predefinito pausa MAX.: 5 x 100 ms</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Ritardo portante OFF</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Durata chiamata di gruppo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Pager</source>
        <translation>&amp;Cercapersone</translation>
    </message>
    <message>
        <source>A&amp;dvance</source>
        <translation>&amp;Avanzate</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Salva con n&amp;ome ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>S&amp;tampa ...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF ...</source>
        <translation>Esporta P&amp;DF ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Scrivi</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Avanzate</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nuova flotta...</translation>
    </message>
    <message>
        <source>Open F&amp;leet...</source>
        <translation>Apri f&amp;lotta...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Dal prossimo avvio la finestra userà la lingua %1.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>File tabella (*.tbl)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>apertura</translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation>Errore di apertura!</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved nor written to a pager.
Save them to %1?</source>
        <translation>La configurazione ha modifiche né salvate né scritte in un cercapersone.
Salvarle in %1?</translation>
    </message>
    <message>
        <source>.
Save the configuration under another name?</source>
        <translation>.
Salvare la configurazione con un altro nome?</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>Errore di salvataggio!</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Open default.tbl error!</source>
        <translation>Errore di apertura di default.tbl!</translation>
    </message>
    <message>
        <source>This default table is not PX520.</source>
        <translation>Questa tabella predefinita non è per PX520.</translation>
    </message>
    <message>
        <source>Fleets</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Save: </source>
        <translation>Salva in: </translation>
    </message>
    <message>
        <source> (opened)</source>
        <translation> (aperto)</translation>
    </message>
    <message>
        <source> · opened </source>
        <translation> · aperto </translation>
    </message>
    <message>
        <source> · read from the pager</source>
        <translation> · letto dal cercapersone</translation>
    </message>
    <message>
        <source>  Ready ......</source>
        <translation>  Pronto ......</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tone Table</source>
        <translation>Tabella toni</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Programmatore  PX520</translation>
    </message>
    <message>
        <source>Target board testing .....</source>
        <translation>Test della scheda in corso .....</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Password is Error !</source>
        <translation>Password errata!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>RESET FUNCTION HELP</source>
        <translation>GUIDA FUNZIONE RESET</translation>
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
        <translation>CHIAMATA di gruppo %1</translation>
    </message>
    <message>
        <source>CALL #%1 TONE%2</source>
        <translation>CHIAMATA %1 TONO%2</translation>
    </message>
    <message>
        <source>Tone plan chart</source>
        <translation>Grafico del piano dei toni</translation>
    </message>
    <message>
        <source>pager %1</source>
        <translation>cercapersone %1</translation>
    </message>
    <message>
        <source>%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)</source>
        <translation>%1: %2 %3 Hz, risponde da %4 a %5 Hz (%6)</translation>
    </message>
    <message>
        <source>; overlaps another pager&apos;s call</source>
        <translation>; si sovrappone alla chiamata di un altro cercapersone</translation>
    </message>
    <message>
        <source>; shared with another pager</source>
        <translation>; condivisa con un altro cercapersone</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>x 100 Hz</source>
        <translation>x 100 Hz</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Canalizzazione</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Banda decodificatore</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Soglia tono1</translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation>x 100 ms</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Durata tono1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Soglia tono2</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Durata tono2</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Risp. batteria</translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation>x 10 ms</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>Ritardo AD</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Durata registraz.</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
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
        <translation>Tempo tasto ascolto auto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Tempo tasto aggancio audio</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Controllo reset</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Memoria voce</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Premi e ascolta</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Aggancio audio</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Avviso fisso</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Disattiva spegnimento</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Disattiva vibrazione</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Disattiva risp. energia</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Privacy attiva</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Durata chiamata di gruppo</translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation>Ritardo RF</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>Altoparlante OFF</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Soglia rumore</translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation>Pausa MAX.</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>Altoparlante ON (NRSSI)</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>Reset decod.</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Ascolto automatico continuo</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Volume max. per priorità</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Ritardo da standby ad ascolto</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Ritardo portante OFF</translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation>x 150 ms</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Avviso prioritario</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Tipo avviso</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Durata avviso</translation>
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
        <translation>TONO1</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TONO2</translation>
    </message>
    <message>
        <source>Group CALL #</source>
        <translation>CHIAMATA di gruppo </translation>
    </message>
    <message>
        <source>CALL #</source>
        <translation>CHIAMATA </translation>
    </message>
    <message>
        <source>  Target board testing ......</source>
        <translation>  Test della scheda in corso ......</translation>
    </message>
    <message>
        <source>  Reading Now ......</source>
        <translation>  Lettura in corso ......</translation>
    </message>
    <message>
        <source>  Write Now ......</source>
        <translation>  Scrittura in corso ......</translation>
    </message>
    <message>
        <source>  Verify Now ......</source>
        <translation>  Verifica in corso ......</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Pronto</translation>
    </message>
    <message>
        <source>  Ready .....</source>
        <translation>  Pronto .....</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready
 and COM port connect properly !</source>
        <translation>La scheda non risponde! 
Verificare che il programmatore sia pronto
 e che la porta COM sia collegata correttamente!</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready 
and COM port connect properly !</source>
        <translation>La scheda non risponde! 
Verificare che il programmatore sia pronto 
e che la porta COM sia collegata correttamente!</translation>
    </message>
    <message>
        <source>Error opening comm port. Port already in use?</source>
        <translation>Errore di apertura della porta COM. Porta già in uso?</translation>
    </message>
    <message>
        <source>Error opening comm port.</source>
        <translation>Errore di apertura della porta COM.</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Errore di lettura!</translation>
    </message>
    <message>
        <source>CheckSum error !</source>
        <translation>Errore di checksum!</translation>
    </message>
    <message>
        <source>Read Success !</source>
        <translation>Lettura riuscita!</translation>
    </message>
    <message>
        <source>The version before 1.83, Reminder function cannot be disabled. 
Please select &apos;Reminder&apos; option again !</source>
        <translation>Nelle versioni precedenti alla 1.83 la funzione Promemoria non può essere disattivata. 
Selezionare di nuovo l&apos;opzione &apos;Promemoria&apos;!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Errore di scrittura!</translation>
    </message>
    <message>
        <source>Verify Error !</source>
        <translation>Errore di verifica!</translation>
    </message>
    <message>
        <source>Write Sucess !</source>
        <translation>Scrittura riuscita!</translation>
    </message>
    <message>
        <source>Verify Sucess !</source>
        <translation>Verifica riuscita!</translation>
    </message>
    <message>
        <source>Please insert a number between 1 to 127.5</source>
        <translation>Inserire un numero tra 1 e 127.5</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 127.5</source>
        <translation>Inserire un numero tra 0 e 127.5</translation>
    </message>
    <message>
        <source>Push To Listen cannot be switched on while Privacy Enable is on.</source>
        <translation>Non è possibile attivare “Premi e ascolta” mentre è attiva l&apos;opzione “Privacy attiva”.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Errore di canalizzazione!</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Inserire un valore numerico!</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 255</source>
        <translation>Inserire un numero tra 0 e 255</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 65535</source>
        <translation>Inserire un numero tra 0 e 65535</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 1</source>
        <translation>Inserire un numero tra 0 e 1</translation>
    </message>
    <message>
        <source>The interval is 0.5 second.</source>
        <translation>L&apos;intervallo è di 0.5 secondi.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>shared:  %1 and %2</source>
        <translation>condivisa:   %1 e %2</translation>
    </message>
    <message>
        <source>overlap: %1 and %2</source>
        <translation>sovrapposta: %1 e %2</translation>
    </message>
    <message>
        <source>; %1 answers %2&apos;s call at its %3</source>
        <translation>; %1 risponde alla chiamata di %2 con la sua banda decodificatore di %3</translation>
    </message>
    <message>
        <source>... and %1 more overlap</source>
        <translation>... e %1 altra sovrapposizione</translation>
    </message>
    <message>
        <source>... and %1 more overlaps</source>
        <translation>... e altre %1 sovrapposizioni</translation>
    </message>
    <message>
        <source>... and %1 more shared call</source>
        <translation>... e %1 altra chiamata condivisa</translation>
    </message>
    <message>
        <source>... and %1 more shared calls</source>
        <translation>... e altre %1 chiamate condivise</translation>
    </message>
    <message>
        <source>%1 overlap</source>
        <translation>%1 sovrapposizione</translation>
    </message>
    <message>
        <source>%1 overlaps</source>
        <translation>%1 sovrapposizioni</translation>
    </message>
    <message>
        <source>%1 shared call</source>
        <translation>%1 chiamata condivisa</translation>
    </message>
    <message>
        <source>%1 shared calls</source>
        <translation>%1 chiamate condivise</translation>
    </message>
    <message>
        <source>%1 pager</source>
        <translation>%1 cercapersone</translation>
    </message>
    <message>
        <source>%1 pagers</source>
        <translation>%1 cercapersone</translation>
    </message>
    <message>
        <source>%1, %2 among %3</source>
        <translation>%1, %2 tra %3</translation>
    </message>
    <message>
        <source>%1 or more, %2 or more among %3</source>
        <translation>almeno %1, almeno %2 tra %3</translation>
    </message>
    <message>
        <source>: counting stopped at %1 overlaps</source>
        <translation>: conteggio fermato a %1 sovrapposizioni</translation>
    </message>
    <message>
        <source>Please insert a number between 288.5 to 2468.2</source>
        <translation>Inserire un numero tra 288.5 e 2468.2</translation>
    </message>
    <message>
        <source>Please insert a number between 280 to 3500.0</source>
        <translation>Inserire un numero tra 280 e 3500.0</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>Reset automatico</translation>
    </message>
    <message>
        <source>Delay N sec Auto Reset</source>
        <translation>Reset auto dopo N s</translation>
    </message>
    <message>
        <source>Manual RESET</source>
        <translation>RESET manuale</translation>
    </message>
    <message>
        <source>Time-Out RESET</source>
        <translation>RESET a tempo</translation>
    </message>
    <message>
        <source>Revert SQ</source>
        <translation>Ritorno SQ</translation>
    </message>
    <message>
        <source>Delay AUTO N with Revert</source>
        <translation>AUTO N s con ritorno</translation>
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
        <translation>1 sezione  (120 secondi)</translation>
    </message>
    <message>
        <source>2 sections (60 second)</source>
        <translation>2 sezioni (60 secondi)</translation>
    </message>
    <message>
        <source>4 sections (30 second)</source>
        <translation>4 sezioni (30 secondi)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>30  Second</source>
        <translation>30  secondi</translation>
    </message>
    <message>
        <source>60  Second</source>
        <translation>60  secondi</translation>
    </message>
    <message>
        <source>120 Second</source>
        <translation>120 secondi</translation>
    </message>
    <message>
        <source>Alert &amp; Vibration Mode</source>
        <translation>Modo avviso &amp; vibrazione</translation>
    </message>
    <message>
        <source>Vibration Mode Only</source>
        <translation>Solo vibrazione</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>di sola lettura</translation>
    </message>
    <message>
        <source>cannot read the record %1</source>
        <translation>impossibile leggere il registro %1</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>impossibile leggere il registro %1: %2</translation>
    </message>
    <message>
        <source>cannot write the record %1</source>
        <translation>impossibile scrivere il registro %1</translation>
    </message>
    <message>
        <source>cannot write the record %1: %2</source>
        <translation>impossibile scrivere il registro %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a record</source>
        <translation>%1 è %2, non un registro</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a record takes</source>
        <translation>%1 è più grande di %2 MB, oltre il limite di un registro</translation>
    </message>
    <message>
        <source>%1 is not a record: its first line is not &quot;%2&quot;</source>
        <translation>%1 non è un registro: la sua prima riga non è &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the record %1 is %2</source>
        <translation>il registro %1 è %2</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>in use by %1 (process %2)</source>
        <translation>in uso da parte di %1 (processo %2)</translation>
    </message>
    <message>
        <source>more than %1 rows.</source>
        <translation>più di %1 righe.</translation>
    </message>
    <message>
        <source>line %1: a quoted cell opened there is never closed.</source>
        <translation>riga %1 del file: una cella tra virgolette aperta lì non viene mai chiusa.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells.</source>
        <translation>riga %1 del file: più di %2 celle.</translation>
    </message>
    <message>
        <source>no header line.</source>
        <translation>nessuna riga di intestazione.</translation>
    </message>
    <message>
        <source>UTF-16 text (Excel&apos;s &quot;Unicode Text&quot;): save the sheet as CSV.</source>
        <translation>testo UTF-16 (&quot;Testo Unicode&quot; di Excel): salvare il foglio come CSV.</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un file speciale</translation>
    </message>
    <message>
        <source>%1 is %2, not a table file.</source>
        <translation>%1 è %2, non un file tabella.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>the pager may hold part of the new configuration; write it again.</source>
        <translation>il cercapersone potrebbe contenere solo in parte la nuova configurazione; ripetere la scrittura.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an item of %2: %3.</source>
        <translation>&apos;%1&apos; non è una voce di %2: %3.</translation>
    </message>
    <message>
        <source>Version is filled from the pager by Read and Write.</source>
        <translation>La versione viene presa dal cercapersone con Leggi e Scrivi.</translation>
    </message>
    <message>
        <source>%1 is stored with its tone.</source>
        <translation>%1 viene memorizzato con il suo tono.</translation>
    </message>
    <message>
        <source>%1 is computed from Freq and CSpace.</source>
        <translation>%1 viene calcolato da Freq e CSpace.</translation>
    </message>
    <message>
        <source>Bytes the tool does not interpret are never changed by it.</source>
        <translation>I byte che lo strumento non interpreta non vengono mai modificati.</translation>
    </message>
    <message>
        <source>%1 is stored by Write.</source>
        <translation>%1 viene memorizzato da Scrivi.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off.</source>
        <translation>&apos;%1&apos; non è né on né off.</translation>
    </message>
    <message>
        <source>CSpace code %1 names no channel step of band %2: set CSpace too.</source>
        <translation>Il codice CSpace %1 non indica alcun passo di canalizzazione della banda %2: impostare anche CSpace.</translation>
    </message>
    <message>
        <source>No value given.</source>
        <translation>Nessun valore indicato.</translation>
    </message>
    <message>
        <source>a value of %1 characters; no field takes more than %2.</source>
        <translation>un valore di %1 caratteri; nessun campo ne ammette più di %2.</translation>
    </message>
    <message>
        <source>Version and Frequency</source>
        <translation>Versione e frequenza</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CHIAMATA</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes; this one has %2.</source>
        <translation>Un&apos;etichetta ammette al massimo %1 byte; questa ne ha %2.</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Errore di impostazione frequenza(%1 &lt; = Frequenza &lt; =%2 )</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; non è un valore intero valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; non è un valore in virgola mobile valido.</translation>
    </message>
    <message>
        <source>the sheet has no header line.</source>
        <translation>il foglio non ha una riga di intestazione.</translation>
    </message>
    <message>
        <source>more than %1 columns in the header, more than there are fields.</source>
        <translation>più di %1 colonne nell&apos;intestazione, più dei campi esistenti.</translation>
    </message>
    <message>
        <source>%1: more than %2 cells.</source>
        <translation>%1: più di %2 celle.</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows, more pagers than a sheet takes; nothing was taken.</source>
        <translation>il foglio ha più di %1 righe, più cercapersone di quanti un foglio ne ammetta; non è stato preso nulla.</translation>
    </message>
    <message>
        <source>the field takes whole numbers only.</source>
        <translation>il campo ammette solo numeri interi.</translation>
    </message>
    <message>
        <source>the field takes at most one decimal.</source>
        <translation>il campo ammette al massimo un decimale.</translation>
    </message>
    <message>
        <source>the field takes at most two decimals.</source>
        <translation>il campo ammette al massimo due decimali.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name of show (T1[1], Freq, BS_Period, ...).</source>
        <translation>&apos;%1&apos; non è un nome di campo di show (T1[1], Freq, BS_Period, ...).</translation>
    </message>
    <message>
        <source>%1 has two columns in the header.</source>
        <translation>%1 ha due colonne nell&apos;intestazione.</translation>
    </message>
    <message>
        <source>%1: %2 cell where the header has %3.</source>
        <translation>%1: %2 cella dove l&apos;intestazione ne ha %3.</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header has %3.</source>
        <translation>%1: %2 celle dove l&apos;intestazione ne ha %3.</translation>
    </message>
    <message>
        <source>%1: label: %2 bytes; a label takes at most %3.</source>
        <translation>%1: etichetta: %2 byte; un&apos;etichetta ne ammette al massimo %3.</translation>
    </message>
    <message>
        <source>%1, %2 holds &quot;%3&quot;: %4</source>
        <translation>%1, %2 contiene &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Group CALL #%1: %2 Hz</source>
        <translation>CHIAMATA di gruppo %1: %2 Hz</translation>
    </message>
    <message>
        <source>CALL #%1: %2 Hz, %3 Hz</source>
        <translation>CHIAMATA %1: %2 Hz, %3 Hz</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>non scritto</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (firmware %2)</translation>
    </message>
    <message>
        <source>failed %1: %2</source>
        <translation>fallito il %1: %2</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>saltato il %1</translation>
    </message>
    <message>
        <source>PX520 configuration</source>
        <translation>Configurazione PX520</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>PX520 fleet: %1</source>
        <translation>Flotta PX520: %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Group calls</source>
        <translation>Chiamate di gruppo</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Written and verified</source>
        <translation>Scritto e verificato</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Foglio: %1</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Base: %1</translation>
    </message>
    <message>
        <source>Written and verified: %1 of %2; not yet: %3</source>
        <translation>Scritti e verificati: %1 su %2; non ancora: %3</translation>
    </message>
    <message>
        <source>Programmed by: ____________________    Date: ____________    Signature: ____________________</source>
        <translation>Programmato da: ____________________    Data: ____________    Firma: ____________________</translation>
    </message>
    <message>
        <source>The serial port failed.</source>
        <translation>Errore della porta seriale.</translation>
    </message>
    <message>
        <source>Sending to the programmer board failed.</source>
        <translation>Invio alla scheda del programmatore non riuscito.</translation>
    </message>
    <message>
        <source>Receiving from the programmer board failed.</source>
        <translation>Ricezione dalla scheda del programmatore non riuscita.</translation>
    </message>
    <message>
        <source>Clearing the serial port&apos;s queues failed.</source>
        <translation>Svuotamento delle code della porta seriale non riuscito.</translation>
    </message>
    <message>
        <source>The serial port was closed during the transfer.</source>
        <translation>La porta seriale è stata chiusa durante il trasferimento.</translation>
    </message>
    <message>
        <source>Closing the serial port failed.</source>
        <translation>Chiusura della porta seriale non riuscita.</translation>
    </message>
    <message>
        <source>This model is not PX520. This model is </source>
        <translation>Questo modello non è un PX520. Questo modello è </translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>Non si hanno i permessi per usare %1.</translation>
    </message>
    <message>
        <source>You have no permission to use %1: your user must be a member of the group &quot;%2&quot; (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>Non si hanno i permessi per usare %1: l&apos;utente deve far parte del gruppo &quot;%2&quot; (sudo usermod -aG %2 $USER, poi accedere di nuovo).</translation>
    </message>
    <message>
        <source>You have no permission to use %1: it belongs to user %2 and group %3 with mode %4; ask the administrator for access.</source>
        <translation>Non si hanno i permessi per usare %1: appartiene all&apos;utente %2 e al gruppo %3 con permessi %4; chiedere l&apos;accesso all&apos;amministratore.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>%1 does not exist or its adapter is unplugged.</source>
        <translation>%1 non esiste o il suo adattatore è scollegato.</translation>
    </message>
    <message>
        <source>00Hz</source>
        <translation>00Hz</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
</context>
</TS>
