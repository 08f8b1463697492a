<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DocumentPrint</name>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation>Écriture du fichier PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FleetDocument</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Add Column %1</source>
        <translation>Ajout de la colonne %1</translation>
    </message>
    <message>
        <source>Remove Column %1</source>
        <translation>Retrait de la colonne %1</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Changement de base</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajout de ligne</translation>
    </message>
    <message>
        <source>Take Configuration as New Row</source>
        <translation>Config. prise comme nouvelle ligne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Suppression de ligne</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Tri par %1</translation>
    </message>
</context>
<context>
    <name>FleetFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds only %2 bytes, not a whole configuration of %3.</source>
        <translation>%1 ne contient que %2 octets, pas une configuration complète de %3.</translation>
    </message>
    <message>
        <source>%1 is %2, not a sheet.</source>
        <translation>%1 est %2, pas une feuille.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a sheet takes.</source>
        <translation>%1 dépasse %2 Mo, la taille maximale d&apos;une feuille.</translation>
    </message>
</context>
<context>
    <name>FleetModel</name>
    <message>
        <source>overlap</source>
        <translation>chevauch.</translation>
    </message>
    <message>
        <source>shared call</source>
        <translation>appel partagé</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>from the base</source>
        <translation>de la base</translation>
    </message>
    <message>
        <source>The value of the base: the cell is empty.</source>
        <translation>Valeur de la base&#xa0;: la cellule est vide.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Outil de programmation du récepteur bitonal PX520.
Logiciel libre, fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Homepage : </source>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>Email Address(es) : </source>
        <translation>Adresse(s) e-mail&#xa0;: </translation>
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
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>TFleetProgramDialog</name>
    <message>
        <source>Program the fleet</source>
        <translation>Programmer le parc</translation>
    </message>
    <message>
        <source>Seat pager</source>
        <translation>Placez le récepteur</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transfert&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Parc&#xa0;:</translation>
    </message>
    <message>
        <source>Fleet progress</source>
        <translation>Progression du parc</translation>
    </message>
    <message>
        <source>%v of %m done</source>
        <translation>%v sur %m faits</translation>
    </message>
    <message>
        <source>&amp;Results:</source>
        <translation>&amp;Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>Each pager&apos;s result as it comes.</source>
        <translation>Le résultat de chaque récepteur, au fur et à mesure.</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Leave this pager for later and go on to the next.</source>
        <translation>Laisse ce récepteur pour plus tard et passe au suivant.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>End the run; the record keeps what was done.</source>
        <translation>Termine la série&#xa0;; le journal garde ce qui a été fait.</translation>
    </message>
    <message>
        <source>%1: written and verified, firmware %2</source>
        <translation>%1&#xa0;: écrit et vérifié, micrologiciel %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1&#xa0;: échec&#xa0;: %2</translation>
    </message>
    <message>
        <source>
The run stopped; the pager&apos;s result is not recorded.</source>
        <translation>
La série s&apos;est arrêtée&#xa0;; le résultat de ce récepteur n&apos;est pas inscrit au journal.</translation>
    </message>
    <message>
        <source>%1: skipped</source>
        <translation>%1&#xa0;: ignoré</translation>
    </message>
    <message>
        <source>
The run stopped.</source>
        <translation>
La série s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>Le journal est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopping after the pager in progress.</source>
        <translation>Arrêt après le récepteur en cours.</translation>
    </message>
    <message>
        <source>Programming pager %1 of %2</source>
        <translation>Programmation du récepteur %1 sur %2</translation>
    </message>
    <message>
        <source>Seat pager %1 of %2</source>
        <translation>Placez le récepteur %1 sur %2</translation>
    </message>
    <message>
        <source>Every pager is written and verified.</source>
        <translation>Tous les récepteurs sont écrits et vérifiés.</translation>
    </message>
    <message>
        <source>Stopped with %1 of %2 pagers done.</source>
        <translation>Arrêté&#xa0;: %1 récepteurs sur %2 faits.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TFleetWindow</name>
    <message>
        <source>PX520 Fleet</source>
        <translation>Parc PX520</translation>
    </message>
    <message>
        <source>Base: (none)</source>
        <translation>Base&#xa0;: (aucune)</translation>
    </message>
    <message>
        <source>The table file every row starts from: an empty cell keeps its value.</source>
        <translation>Le fichier table dont part chaque ligne&#xa0;: une cellule vide garde sa valeur.</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Changer...</translation>
    </message>
    <message>
        <source>Chooses another table file as the base of every row.</source>
        <translation>Choisit un autre fichier table comme base de chaque ligne.</translation>
    </message>
    <message>
        <source>Change Base</source>
        <translation>Changer de base</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Parc</translation>
    </message>
    <message>
        <source>One row per pager: its label and the values it does not take from the base.</source>
        <translation>Une ligne par récepteur&#xa0;: son libellé et les valeurs qu&apos;il ne prend pas de la base.</translation>
    </message>
    <message>
        <source>&amp;Tone plan</source>
        <translation>Plan de &amp;tons</translation>
    </message>
    <message>
        <source>Tone plan</source>
        <translation>Plan de tons</translation>
    </message>
    <message>
        <source>Calls that two pagers share, and calls that another pager would answer: choose one to select its two rows.</source>
        <translation>Appels que deux récepteurs partagent, et appels auxquels un autre récepteur répondrait&#xa0;: choisissez-en un pour sélectionner ses deux lignes.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>F&amp;leet</source>
        <translation>&amp;Parc</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nouveau parc...</translation>
    </message>
    <message>
        <source>&amp;Open Fleet...</source>
        <translation>&amp;Ouvrir un parc...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Ajouter une &amp;ligne</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Ctrl+Ins</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>D&amp;upliquer la ligne</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Add Co&amp;lumn...</source>
        <translation>Ajouter une &amp;colonne...</translation>
    </message>
    <message>
        <source>Re&amp;move Column</source>
        <translation>Re&amp;tirer la colonne</translation>
    </message>
    <message>
        <source>Use the &amp;Base&apos;s Value</source>
        <translation>Prendre la valeur de la &amp;base</translation>
    </message>
    <message>
        <source>Empties the cell: the row takes the base&apos;s value.</source>
        <translation>Vide la cellule&#xa0;: la ligne prend la valeur de la base.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Open Row in Main Window</source>
        <translation>&amp;Ouvrir la ligne dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as New &amp;Row</source>
        <translation>Config. de la fenêtre principale comme nouvelle &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Program Fleet...</source>
        <translation>&amp;Programmer le parc...</translation>
    </message>
    <message>
        <source>Writes and verifies each pager of the saved fleet in turn, on the main window&apos;s port.</source>
        <translation>Écrit et vérifie tour à tour chaque récepteur du parc enregistré, sur le port de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Show Only Rows &amp;Not Done</source>
        <translation>Afficher seulement les lignes &amp;non faites</translation>
    </message>
    <message>
        <source>Hides the rows whose pager the record says is written and verified as the row stands.</source>
        <translation>Masque les lignes dont le récepteur est, selon le journal, écrit et vérifié tel que la ligne est.</translation>
    </message>
    <message>
        <source>Take Main Window&apos;s Configuration as &amp;Base</source>
        <translation>Config. de la fenêtre principale comme &amp;base</translation>
    </message>
    <message>
        <source>Fleet sheets (*.csv)</source>
        <translation>Feuilles de parc (*.csv)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Fichiers table (*.tbl)</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Champ&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>PX520 Fleet - </source>
        <translation>Parc PX520 - </translation>
    </message>
    <message>
        <source>Base: </source>
        <translation>Base&#xa0;: </translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them?</source>
        <translation>Le parc comporte des modifications non enregistrées.
Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The fleet has changes that are not saved.
Save them to %1?</source>
        <translation>Le parc comporte des modifications non enregistrées.
Les enregistrer dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>The record of %1 names the base table file %2, which cannot be used: %3
Choose the table file its rows start from.</source>
        <translation>Le journal de %1 désigne le fichier table de base %2, qui est inutilisable&#xa0;: %3
Choisissez le fichier table dont partent ses lignes.</translation>
    </message>
    <message>
        <source>%1 names no base table file yet: choose the table file its rows start from.</source>
        <translation>%1 ne désigne encore aucun fichier table de base&#xa0;: choisissez le fichier table dont partent ses lignes.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>%1 is saved in Windows-1252, which has no character &quot;%2&quot; (%3).
Save it in UTF-8 instead? A spreadsheet must then open it as UTF-8.
No keeps Windows-1252: change the cell, then save.</source>
        <translation>%1 est enregistré en Windows-1252, qui n&apos;a pas le caractère «&#xa0;%2&#xa0;» (%3).
L&apos;enregistrer plutôt en UTF-8&#xa0;? Un tableur devra alors l&apos;ouvrir en UTF-8.
Non garde Windows-1252&#xa0;: modifiez la cellule, puis enregistrez.</translation>
    </message>
    <message>
        <source> is read-only.
Save the fleet under another name?</source>
        <translation> est en lecture seule.
Enregistrer le parc sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>The main window is busy with the pager: try again when its command has ended.</source>
        <translation>La fenêtre principale est occupée avec le récepteur&#xa0;: réessayez quand sa commande sera terminée.</translation>
    </message>
    <message>
        <source>Open Row %1</source>
        <translation>Ouverture de la ligne %1</translation>
    </message>
    <message>
        <source>The main window&apos;s configuration is not saved as it is: save it to a table file first, then take it as the base.</source>
        <translation>La configuration de la fenêtre principale n&apos;est pas enregistrée telle quelle&#xa0;: enregistrez-la d&apos;abord dans un fichier table, puis prenez-la comme base.</translation>
    </message>
    <message>
        <source>Save the fleet first: its record beside the sheet follows the saved rows.</source>
        <translation>Enregistrez d&apos;abord le parc&#xa0;: son journal, à côté de la feuille, suit les lignes enregistrées.</translation>
    </message>
    <message>
        <source>
Some pagers would alert on another pager&apos;s call. Program the fleet all the same?</source>
        <translation>
Certains récepteurs alerteraient sur l&apos;appel d&apos;un autre récepteur. Programmer le parc quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Choose the programmer board&apos;s port in the main window first.</source>
        <translation>Choisissez d&apos;abord le port de la carte de programmation dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Untitled fleet</source>
        <translation>Parc sans titre</translation>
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
        <translation>Port COM</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>Select the type of system that the address tones will be selected for.</source>
        <translation>Choisissez le type de système pour lequel les tons d&apos;adresse seront choisis.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>If Standard Mode is selected, all call tones must match the tone listed in Tone Table.</source>
        <translation>En mode standard, tous les tons d&apos;appel doivent correspondre à un ton de la table des tons.</translation>
    </message>
    <message>
        <source> User Mode</source>
        <translation> Mode utilisateur</translation>
    </message>
    <message>
        <source>If User Mode is selected, then any address tone frequency can be entered as</source>
        <translation>En mode utilisateur, n&apos;importe quelle fréquence peut être saisie comme ton d&apos;adresse.</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Mode modif.</translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation>color: blue;</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Mode écriture</translation>
    </message>
    <message>
        <source>background: transparent; border: none;</source>
        <translation>background: transparent; border: none;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Plage de fréquences</translation>
    </message>
    <message>
        <source>Choose your desired frequency range.</source>
        <translation>Choisissez la plage de fréquences voulue.</translation>
    </message>
    <message>
        <source>Enter the frequency of operation for the channel.</source>
        <translation>Saisissez la fréquence de travail du canal.</translation>
    </message>
    <message>
        <source>1590000</source>
        <translation>1590000</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Espacement canaux</translation>
    </message>
    <message>
        <source>Select the channel.</source>
        <translation>Choisissez l&apos;espacement des canaux.</translation>
    </message>
    <message>
        <source>KB270</source>
        <translation>KB270</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>APPEL</translation>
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
        <translation>Saisissez les tons. Les valeurs des champs de ton dépendent du système choisi plus haut.</translation>
    </message>
    <message>
        <source>TONE2</source>
        <translation>TON2</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Type d&apos;alerte</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Durée alerte</translation>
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
        <translation>Table des tons )</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Enable or disable CALL #1.</source>
        <translation>Active ou désactive l&apos;APPEL n°1.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #2.</source>
        <translation>Active ou désactive l&apos;APPEL n°2.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #3.</source>
        <translation>Active ou désactive l&apos;APPEL n°3.</translation>
    </message>
    <message>
        <source>Enable or disable CALL #4.</source>
        <translation>Active ou désactive l&apos;APPEL n°4.</translation>
    </message>
    <message>
        <source>CALL #1</source>
        <translation>APPEL n°1</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Alerte prioritaire</translation>
    </message>
    <message>
        <source>When it is selected, vibrate alerts are replaces by tone alerts.</source>
        <translation>Si cochée, les alertes vibreur sont remplacées par des alertes sonores.</translation>
    </message>
    <message>
        <source>CALL #2</source>
        <translation>APPEL n°2</translation>
    </message>
    <message>
        <source>CALL #3</source>
        <translation>APPEL n°3</translation>
    </message>
    <message>
        <source>CALL #4</source>
        <translation>APPEL n°4</translation>
    </message>
    <message>
        <source>Group CALL</source>
        <translation>APPEL GROUPE</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Interdire l&apos;arrêt</translation>
    </message>
    <message>
        <source>Enable or disable Power OFF with this option.</source>
        <translation>Autorise ou interdit l&apos;arrêt du récepteur.</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Désactiver le vibreur</translation>
    </message>
    <message>
        <source>This mode adds a vibrator motor and permits selection of either the standard.</source>
        <translation>Ce mode ajoute un moteur vibreur et permet de choisir l&apos;alerte standard ou l&apos;alerte vibreur.</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Désact. éco. énergie</translation>
    </message>
    <message>
        <source>Enable or disable Power Save with this option.</source>
        <translation>Active ou désactive l&apos;économie d&apos;énergie.</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Alerte fixe</translation>
    </message>
    <message>
        <source>If it is selected, the tone alert is at maximum volume regardless of the position of the control.</source>
        <translation>Si cochée, l&apos;alerte sonore est au volume maximal quelle que soit la position du réglage de volume.</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Vol. max. alerte prioritaire</translation>
    </message>
    <message>
        <source>Notice : Only usable when Priority Alert is enable.</source>
        <translation>Remarque&#xa0;: seulement si l&apos;alerte prioritaire est activée.</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Mode de RAZ</translation>
    </message>
    <message>
        <source>Determines how a select call pager squelches a message after receiving a page.</source>
        <translation>Détermine comment un récepteur à appel sélectif coupe le message après la réception d&apos;un appel.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>To displays &quot;RESET FUNCTION HELP&quot;.</source>
        <translation>Affiche «&#xa0;AIDE FONCTION RAZ&#xa0;».</translation>
    </message>
    <message>
        <source>color: blue; text-decoration: underline;</source>
        <translation>color: blue; text-decoration: underline;</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>When “Save voice” is present, this option establishes the time witch the pager</source>
        <translation>Avec la «&#xa0;Mém. vocale&#xa0;», cette option fixe le délai au bout duquel le récepteur émet un rappel.</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>When it is selected, prevents the reset button from being used to monitor the channel.</source>
        <translation>Si cochée, empêche d&apos;utiliser le bouton RAZ pour écouter le canal.</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Appui pour écoute</translation>
    </message>
    <message>
        <source>With this option the pager will be quite until the alert tones are sent, then the pager will alert but there will be no audio message after the alert.</source>
        <translation>Avec cette option, le récepteur reste muet jusqu&apos;à l&apos;envoi des tons d&apos;alerte&#xa0;; il alerte alors, mais aucun message audio ne suit l&apos;alerte.</translation>
    </message>
    <message>
        <source>Auto Monitor key time</source>
        <translation>Durée touche écoute auto</translation>
    </message>
    <message>
        <source>This determines how much time you need to keep pressing the monitor/reset button, then it will automatically switch to Auto Monitor mode.(Suggested 1-5 seconds)</source>
        <translation>Durée pendant laquelle il faut maintenir le bouton écoute/RAZ pour que le récepteur passe en écoute automatique. (Conseillé&#xa0;: 1-5 secondes)</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio verrouillé</translation>
    </message>
    <message>
        <source>Enable or disable Audio lock on mode with this option.</source>
        <translation>Active ou désactive le mode audio verrouillé.</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Durée touche audio verr.</translation>
    </message>
    <message>
        <source>Determine how much time you need to keep pressing this monitor/reset button.</source>
        <translation>Durée pendant laquelle il faut maintenir le bouton écoute/RAZ.</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Mém. vocale</translation>
    </message>
    <message>
        <source>Enable or disable stored voice on models with this option.</source>
        <translation>Active ou désactive la mémorisation vocale sur les modèles qui en disposent.</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Durée enreg.</translation>
    </message>
    <message>
        <source>Select the maximum length (in seconds) of a message.</source>
        <translation>Choisissez la durée maximale (en secondes) d&apos;un message.</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Écoute auto permanente</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Délai de passage en écoute</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Éco. batterie</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>Délai AD</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Durée ton 1</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Durée ton 2</translation>
    </message>
    <message>
        <source>NRSSI</source>
        <translation>NRSSI</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>HP coupé</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>HP actif (NRSSI)</translation>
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
        <translation>Délai RF</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Limite ton 1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Limite ton 2</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Limite bruit</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>RAZ décodeur</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>
 Notice : These decoder parameters may cause pager not to receive, please set up carefully.</source>
        <translation>
 Remarque&#xa0;: ces paramètres du décodeur peuvent empêcher le récepteur de recevoir&#xa0;; réglez-les avec soin.</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Larg. bande décodeur</translation>
    </message>
    <message>
        <source>Decoder Bandwidth default value : 1.5%</source>
        <translation>Largeur de bande du décodeur par défaut&#xa0;: 1.5%</translation>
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
        <translation>Pause MAX. par défaut&#xa0;: 5 x 100 ms</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Délai fin porteuse</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Durée appel groupe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Pager</source>
        <translation>&amp;Récepteur</translation>
    </message>
    <message>
        <source>A&amp;dvance</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer ...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Export PDF ...</source>
        <translation>E&amp;xporter en PDF ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;New Fleet...</source>
        <translation>&amp;Nouveau parc...</translation>
    </message>
    <message>
        <source>Open F&amp;leet...</source>
        <translation>Ouvrir un &amp;parc...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Langue de la fenêtre&#xa0;: %1, à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Fichiers table (*.tbl)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation>Erreur d&apos;ouverture&#xa0;!</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved nor written to a pager.
Save them to %1?</source>
        <translation>La configuration comporte des modifications ni enregistrées ni écrites dans un récepteur.
Les enregistrer dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>.
Save the configuration under another name?</source>
        <translation>.
Enregistrer la configuration sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>Erreur d&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Open default.tbl error!</source>
        <translation>Erreur d&apos;ouverture de default.tbl&#xa0;!</translation>
    </message>
    <message>
        <source>This default table is not PX520.</source>
        <translation>Cette table par défaut n&apos;est pas celle d&apos;un PX520.</translation>
    </message>
    <message>
        <source>Fleets</source>
        <translation>Parcs</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Save: </source>
        <translation>Enregistrer&#xa0;: </translation>
    </message>
    <message>
        <source> (opened)</source>
        <translation> (ouvert)</translation>
    </message>
    <message>
        <source> · opened </source>
        <translation> · ouvert </translation>
    </message>
    <message>
        <source> · read from the pager</source>
        <translation> · lu dans le récepteur</translation>
    </message>
    <message>
        <source>  Ready ......</source>
        <translation>  Prêt ......</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tone Table</source>
        <translation>Table des tons</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Programmateur  PX520</translation>
    </message>
    <message>
        <source>Target board testing .....</source>
        <translation>Test de la carte cible .....</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Password is Error !</source>
        <translation>Mot de passe erroné&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>RESET FUNCTION HELP</source>
        <translation>AIDE FONCTION RAZ</translation>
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
        <translation>APPEL GROUPE n°%1</translation>
    </message>
    <message>
        <source>CALL #%1 TONE%2</source>
        <translation>APPEL n°%1 TON%2</translation>
    </message>
    <message>
        <source>Tone plan chart</source>
        <translation>Graphique du plan de tons</translation>
    </message>
    <message>
        <source>pager %1</source>
        <translation>récepteur %1</translation>
    </message>
    <message>
        <source>%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)</source>
        <translation>%1&#xa0;: %2 %3 Hz, répond de %4 à %5 Hz (%6)</translation>
    </message>
    <message>
        <source>; overlaps another pager&apos;s call</source>
        <translation>&#xa0;; chevauche l&apos;appel d&apos;un autre récepteur</translation>
    </message>
    <message>
        <source>; shared with another pager</source>
        <translation>&#xa0;; partagé avec un autre récepteur</translation>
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
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>x 100 Hz</source>
        <translation>x 100 Hz</translation>
    </message>
    <message>
        <source>Channel Space</source>
        <translation>Espacement canaux</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Decoder Bandwidth</source>
        <translation>Larg. bande décodeur</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tone1 limit</source>
        <translation>Limite ton 1</translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation>x 100 ms</translation>
    </message>
    <message>
        <source>Tone1 duration</source>
        <translation>Durée ton 1</translation>
    </message>
    <message>
        <source>Tone2 limit</source>
        <translation>Limite ton 2</translation>
    </message>
    <message>
        <source>Tone2 duration</source>
        <translation>Durée ton 2</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Éco. batterie</translation>
    </message>
    <message>
        <source>x 10 ms</source>
        <translation>x 10 ms</translation>
    </message>
    <message>
        <source>AD Delay</source>
        <translation>Délai AD</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record Section</source>
        <translation>Durée enreg.</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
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
        <translation>Durée touche écoute auto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Audio lock on key time</source>
        <translation>Durée touche audio verr.</translation>
    </message>
    <message>
        <source>Reset control</source>
        <translation>Mode de RAZ</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Save voice</source>
        <translation>Mém. vocale</translation>
    </message>
    <message>
        <source>Push To Listen</source>
        <translation>Appui pour écoute</translation>
    </message>
    <message>
        <source>Audio lock on</source>
        <translation>Audio verrouillé</translation>
    </message>
    <message>
        <source>FIX Alert</source>
        <translation>Alerte fixe</translation>
    </message>
    <message>
        <source>Disable Power OFF</source>
        <translation>Interdire l&apos;arrêt</translation>
    </message>
    <message>
        <source>Disable vibration mode</source>
        <translation>Désactiver le vibreur</translation>
    </message>
    <message>
        <source>Power Save Disable</source>
        <translation>Désact. éco. énergie</translation>
    </message>
    <message>
        <source>Privacy Enable</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Group call duration</source>
        <translation>Durée appel groupe</translation>
    </message>
    <message>
        <source>RF delay time</source>
        <translation>Délai RF</translation>
    </message>
    <message>
        <source>Speaker OFF</source>
        <translation>HP coupé</translation>
    </message>
    <message>
        <source>Noise limit</source>
        <translation>Limite bruit</translation>
    </message>
    <message>
        <source>Gap MAX.</source>
        <translation>Pause MAX.</translation>
    </message>
    <message>
        <source>Speaker ON (NRSSI)</source>
        <translation>HP actif (NRSSI)</translation>
    </message>
    <message>
        <source>Decorder Reset</source>
        <translation>RAZ décodeur</translation>
    </message>
    <message>
        <source>Full Time Auto Monitor</source>
        <translation>Écoute auto permanente</translation>
    </message>
    <message>
        <source>Priority Max. Volume Level</source>
        <translation>Vol. max. alerte prioritaire</translation>
    </message>
    <message>
        <source>Standby To Monitor Delay Time</source>
        <translation>Délai de passage en écoute</translation>
    </message>
    <message>
        <source>Carrier OFF delay</source>
        <translation>Délai fin porteuse</translation>
    </message>
    <message>
        <source>x 150 ms</source>
        <translation>x 150 ms</translation>
    </message>
    <message>
        <source>Priority Alert</source>
        <translation>Alerte prioritaire</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>Type d&apos;alerte</translation>
    </message>
    <message>
        <source>Alert Time</source>
        <translation>Durée alerte</translation>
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
        <translation>APPEL GROUPE n°</translation>
    </message>
    <message>
        <source>CALL #</source>
        <translation>APPEL n°</translation>
    </message>
    <message>
        <source>  Target board testing ......</source>
        <translation>  Test de la carte cible ......</translation>
    </message>
    <message>
        <source>  Reading Now ......</source>
        <translation>  Lecture en cours ......</translation>
    </message>
    <message>
        <source>  Write Now ......</source>
        <translation>  Écriture en cours ......</translation>
    </message>
    <message>
        <source>  Verify Now ......</source>
        <translation>  Vérification en cours ......</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Prêt</translation>
    </message>
    <message>
        <source>  Ready .....</source>
        <translation>  Prêt .....</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready
 and COM port connect properly !</source>
        <translation>La carte ne répond pas&#xa0;! 
Vérifiez que le programmateur est prêt
 et que le port COM est bien connecté&#xa0;!</translation>
    </message>
    <message>
        <source>The Board is not responding ! 
Please check your programer ready 
and COM port connect properly !</source>
        <translation>La carte ne répond pas&#xa0;! 
Vérifiez que le programmateur est prêt 
et que le port COM est bien connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Error opening comm port. Port already in use?</source>
        <translation>Erreur d&apos;ouverture du port COM. Port déjà utilisé&#xa0;?</translation>
    </message>
    <message>
        <source>Error opening comm port.</source>
        <translation>Erreur d&apos;ouverture du port COM.</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Erreur de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>CheckSum error !</source>
        <translation>Erreur de somme de contrôle&#xa0;!</translation>
    </message>
    <message>
        <source>Read Success !</source>
        <translation>Lecture réussie&#xa0;!</translation>
    </message>
    <message>
        <source>The version before 1.83, Reminder function cannot be disabled. 
Please select &apos;Reminder&apos; option again !</source>
        <translation>Avec un micrologiciel antérieur à la version 1.83, la fonction Rappel ne peut pas être désactivée. 
Veuillez sélectionner à nouveau l&apos;option «&#xa0;Rappel&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Erreur d&apos;écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Verify Error !</source>
        <translation>Erreur de vérification&#xa0;!</translation>
    </message>
    <message>
        <source>Write Sucess !</source>
        <translation>Écriture réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Verify Sucess !</source>
        <translation>Vérification réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Please insert a number between 1 to 127.5</source>
        <translation>Veuillez saisir un nombre entre 1 et 127.5</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 127.5</source>
        <translation>Veuillez saisir un nombre entre 0 et 127.5</translation>
    </message>
    <message>
        <source>Push To Listen cannot be switched on while Privacy Enable is on.</source>
        <translation>Impossible d&apos;activer l&apos;appui pour écoute tant que la confidentialité est activée.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Erreur d&apos;espacement des canaux&#xa0;!</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Veuillez saisir une valeur numérique&#xa0;!</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 255</source>
        <translation>Veuillez saisir un nombre entre 0 et 255</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 65535</source>
        <translation>Veuillez saisir un nombre entre 0 et 65535</translation>
    </message>
    <message>
        <source>Please insert a number between 0 to 1</source>
        <translation>Veuillez saisir un nombre entre 0 et 1</translation>
    </message>
    <message>
        <source>The interval is 0.5 second.</source>
        <translation>Le pas est de 0.5 seconde.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>shared:  %1 and %2</source>
        <translation>appel partagé&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>overlap: %1 and %2</source>
        <translation>chevauchement&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>; %1 answers %2&apos;s call at its %3</source>
        <translation>; %1 répond à l&apos;appel de %2 avec sa largeur de bande de %3</translation>
    </message>
    <message>
        <source>... and %1 more overlap</source>
        <translation>... et %1 autre chevauchement</translation>
    </message>
    <message>
        <source>... and %1 more overlaps</source>
        <translation>... et %1 autres chevauchements</translation>
    </message>
    <message>
        <source>... and %1 more shared call</source>
        <translation>... et %1 autre appel partagé</translation>
    </message>
    <message>
        <source>... and %1 more shared calls</source>
        <translation>... et %1 autres appels partagés</translation>
    </message>
    <message>
        <source>%1 overlap</source>
        <translation>%1 chevauchement</translation>
    </message>
    <message>
        <source>%1 overlaps</source>
        <translation>%1 chevauchements</translation>
    </message>
    <message>
        <source>%1 shared call</source>
        <translation>%1 appel partagé</translation>
    </message>
    <message>
        <source>%1 shared calls</source>
        <translation>%1 appels partagés</translation>
    </message>
    <message>
        <source>%1 pager</source>
        <translation>%1 récepteur</translation>
    </message>
    <message>
        <source>%1 pagers</source>
        <translation>%1 récepteurs</translation>
    </message>
    <message>
        <source>%1, %2 among %3</source>
        <translation>%1, %2 parmi %3</translation>
    </message>
    <message>
        <source>%1 or more, %2 or more among %3</source>
        <translation>au moins %1, au moins %2 parmi %3</translation>
    </message>
    <message>
        <source>: counting stopped at %1 overlaps</source>
        <translation>: décompte arrêté à %1 chevauchements</translation>
    </message>
    <message>
        <source>Please insert a number between 288.5 to 2468.2</source>
        <translation>Veuillez saisir un nombre entre 288.5 et 2468.2</translation>
    </message>
    <message>
        <source>Please insert a number between 280 to 3500.0</source>
        <translation>Veuillez saisir un nombre entre 280 et 3500.0</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>RAZ auto</translation>
    </message>
    <message>
        <source>Delay N sec Auto Reset</source>
        <translation>RAZ auto après N s</translation>
    </message>
    <message>
        <source>Manual RESET</source>
        <translation>RAZ manuelle</translation>
    </message>
    <message>
        <source>Time-Out RESET</source>
        <translation>RAZ sur délai</translation>
    </message>
    <message>
        <source>Revert SQ</source>
        <translation>Retour SQ</translation>
    </message>
    <message>
        <source>Delay AUTO N with Revert</source>
        <translation>AUTO N s avec retour</translation>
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
        <translation>1 section  (120 secondes)</translation>
    </message>
    <message>
        <source>2 sections (60 second)</source>
        <translation>2 sections (60 secondes)</translation>
    </message>
    <message>
        <source>4 sections (30 second)</source>
        <translation>4 sections (30 secondes)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>30  Second</source>
        <translation>30  secondes</translation>
    </message>
    <message>
        <source>60  Second</source>
        <translation>60  secondes</translation>
    </message>
    <message>
        <source>120 Second</source>
        <translation>120 secondes</translation>
    </message>
    <message>
        <source>Alert &amp; Vibration Mode</source>
        <translation>Mode alerte &amp; vibreur</translation>
    </message>
    <message>
        <source>Vibration Mode Only</source>
        <translation>Vibreur seul</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>en lecture seule</translation>
    </message>
    <message>
        <source>cannot read the record %1</source>
        <translation>impossible de lire le journal %1</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>impossible de lire le journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the record %1</source>
        <translation>impossible d&apos;écrire le journal %1</translation>
    </message>
    <message>
        <source>cannot write the record %1: %2</source>
        <translation>impossible d&apos;écrire le journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a record</source>
        <translation>%1 est %2, pas un journal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a record takes</source>
        <translation>%1 dépasse %2 Mo, la taille maximale d&apos;un journal</translation>
    </message>
    <message>
        <source>%1 is not a record: its first line is not &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un journal&#xa0;: sa première ligne n&apos;est pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the record %1 is %2</source>
        <translation>le journal %1 est %2</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>in use by %1 (process %2)</source>
        <translation>utilisé par %1 (processus %2)</translation>
    </message>
    <message>
        <source>more than %1 rows.</source>
        <translation>plus de %1 lignes.</translation>
    </message>
    <message>
        <source>line %1: a quoted cell opened there is never closed.</source>
        <translation>ligne %1&#xa0;: une cellule entre guillemets ouverte à cette ligne n&apos;est jamais refermée.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells.</source>
        <translation>ligne %1&#xa0;: plus de %2 cellules.</translation>
    </message>
    <message>
        <source>no header line.</source>
        <translation>aucune ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>UTF-16 text (Excel&apos;s &quot;Unicode Text&quot;): save the sheet as CSV.</source>
        <translation>texte UTF-16 («&#xa0;Texte Unicode&#xa0;» d&apos;Excel)&#xa0;: enregistrez la feuille au format CSV.</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>%1 is %2, not a table file.</source>
        <translation>%1 est %2, pas un fichier table.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>the pager may hold part of the new configuration; write it again.</source>
        <translation>le récepteur contient peut-être une partie seulement de la nouvelle configuration&#xa0;; recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an item of %2: %3.</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des choix de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Version is filled from the pager by Read and Write.</source>
        <translation>Le champ Version est renseigné d&apos;après le récepteur par les commandes Lire et Écrire.</translation>
    </message>
    <message>
        <source>%1 is stored with its tone.</source>
        <translation>%1 est mémorisé avec son ton.</translation>
    </message>
    <message>
        <source>%1 is computed from Freq and CSpace.</source>
        <translation>%1 est calculé à partir de Freq et CSpace.</translation>
    </message>
    <message>
        <source>Bytes the tool does not interpret are never changed by it.</source>
        <translation>L&apos;outil ne modifie jamais les octets qu&apos;il n&apos;interprète pas.</translation>
    </message>
    <message>
        <source>%1 is stored by Write.</source>
        <translation>%1 est écrit par la commande Écrire.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni «&#xa0;on&#xa0;» ni «&#xa0;off&#xa0;».</translation>
    </message>
    <message>
        <source>CSpace code %1 names no channel step of band %2: set CSpace too.</source>
        <translation>Le code CSpace %1 ne désigne aucun pas de canal de la bande %2&#xa0;: indiquez aussi CSpace.</translation>
    </message>
    <message>
        <source>No value given.</source>
        <translation>Aucune valeur indiquée.</translation>
    </message>
    <message>
        <source>a value of %1 characters; no field takes more than %2.</source>
        <translation>une valeur de %1 caractères&#xa0;; aucun champ n&apos;en accepte plus de %2.</translation>
    </message>
    <message>
        <source>Version and Frequency</source>
        <translation>Version et fréquence</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>APPEL</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Advance Setting</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A label takes at most %1 bytes; this one has %2.</source>
        <translation>Un libellé compte au plus %1 octets&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Erreur de réglage de fréquence(%1 &lt; = Fréquence &lt; =%2 )</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide.</translation>
    </message>
    <message>
        <source>the sheet has no header line.</source>
        <translation>la feuille n&apos;a pas de ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>more than %1 columns in the header, more than there are fields.</source>
        <translation>plus de %1 colonnes dans l&apos;en-tête, plus qu&apos;il n&apos;y a de champs.</translation>
    </message>
    <message>
        <source>%1: more than %2 cells.</source>
        <translation>%1&#xa0;: plus de %2 cellules.</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows, more pagers than a sheet takes; nothing was taken.</source>
        <translation>la feuille a plus de %1 lignes, plus de récepteurs qu&apos;une feuille n&apos;en admet&#xa0;; rien n&apos;a été repris.</translation>
    </message>
    <message>
        <source>the field takes whole numbers only.</source>
        <translation>le champ n&apos;accepte que des nombres entiers.</translation>
    </message>
    <message>
        <source>the field takes at most one decimal.</source>
        <translation>le champ accepte au plus une décimale.</translation>
    </message>
    <message>
        <source>the field takes at most two decimals.</source>
        <translation>le champ accepte au plus deux décimales.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name of show (T1[1], Freq, BS_Period, ...).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de champ de show (T1[1], Freq, BS_Period, ...).</translation>
    </message>
    <message>
        <source>%1 has two columns in the header.</source>
        <translation>%1 a deux colonnes dans l&apos;en-tête.</translation>
    </message>
    <message>
        <source>%1: %2 cell where the header has %3.</source>
        <translation>%1&#xa0;: %2 cellule alors que l&apos;en-tête en a %3.</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header has %3.</source>
        <translation>%1&#xa0;: %2 cellules alors que l&apos;en-tête en a %3.</translation>
    </message>
    <message>
        <source>%1: label: %2 bytes; a label takes at most %3.</source>
        <translation>%1&#xa0;: libellé&#xa0;: %2 octets&#xa0;; un libellé en compte au plus %3.</translation>
    </message>
    <message>
        <source>%1, %2 holds &quot;%3&quot;: %4</source>
        <translation>%1, %2 contient «&#xa0;%3&#xa0;»&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Group CALL #%1: %2 Hz</source>
        <translation>APPEL GROUPE n°%1&#xa0;: %2 Hz</translation>
    </message>
    <message>
        <source>CALL #%1: %2 Hz, %3 Hz</source>
        <translation>APPEL n°%1&#xa0;: %2 Hz, %3 Hz</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>non écrit</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (micrologiciel %2)</translation>
    </message>
    <message>
        <source>failed %1: %2</source>
        <translation>échec %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignoré %1</translation>
    </message>
    <message>
        <source>PX520 configuration</source>
        <translation>Configuration PX520</translation>
    </message>
    <message>
        <source>Printed: %1</source>
        <translation>Imprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>PX520 fleet: %1</source>
        <translation>Parc PX520&#xa0;: %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Group calls</source>
        <translation>Appels de groupe</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>Written and verified</source>
        <translation>Écrit et vérifié</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Feuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Base&#xa0;: %1</translation>
    </message>
    <message>
        <source>Written and verified: %1 of %2; not yet: %3</source>
        <translation>Écrits et vérifiés&#xa0;: %1 sur %2&#xa0;; pas encore&#xa0;: %3</translation>
    </message>
    <message>
        <source>Programmed by: ____________________    Date: ____________    Signature: ____________________</source>
        <translation>Programmé par&#xa0;: ____________________    Date&#xa0;: ____________    Signature&#xa0;: ____________________</translation>
    </message>
    <message>
        <source>The serial port failed.</source>
        <translation>Échec du port série.</translation>
    </message>
    <message>
        <source>Sending to the programmer board failed.</source>
        <translation>L&apos;envoi vers la carte de programmation a échoué.</translation>
    </message>
    <message>
        <source>Receiving from the programmer board failed.</source>
        <translation>La réception depuis la carte de programmation a échoué.</translation>
    </message>
    <message>
        <source>Clearing the serial port&apos;s queues failed.</source>
        <translation>Le vidage des files d&apos;attente du port série a échoué.</translation>
    </message>
    <message>
        <source>The serial port was closed during the transfer.</source>
        <translation>Le port série a été fermé pendant le transfert.</translation>
    </message>
    <message>
        <source>Closing the serial port failed.</source>
        <translation>La fermeture du port série a échoué.</translation>
    </message>
    <message>
        <source>This model is not PX520. This model is </source>
        <translation>Ce modèle n&apos;est pas un PX520. Ce modèle est </translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser %1.</translation>
    </message>
    <message>
        <source>You have no permission to use %1: your user must be a member of the group &quot;%2&quot; (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser %1&#xa0;: votre utilisateur doit être membre du groupe «&#xa0;%2&#xa0;» (sudo usermod -aG %2 $USER, puis reconnectez-vous).</translation>
    </message>
    <message>
        <source>You have no permission to use %1: it belongs to user %2 and group %3 with mode %4; ask the administrator for access.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser %1&#xa0;: il appartient à l&apos;utilisateur %2 et au groupe %3 avec le mode %4&#xa0;; demandez l&apos;accès à l&apos;administrateur.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 does not exist or its adapter is unplugged.</source>
        <translation>%1 n&apos;existe pas ou son adaptateur est débranché.</translation>
    </message>
    <message>
        <source>00Hz</source>
        <translation>00Hz</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
</TS>
