<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>hobwright::AboutDialog</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>Informazioni su Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <translation>per Hobwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Dastmoor Hobwright induction cooktop.

Not affiliated with Dastmoor.</source>
        <translation>Crea, modifica e organizza i file di ricette .FA1 per il piano a induzione Dastmoor Hobwright.

Non affiliato a Dastmoor.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the selected recipe one place, Alt+Home and Alt+End to the top or the bottom.</source>
        <translation>Alt+Up e Alt+Down spostano la ricetta selezionata di un posto, Alt+Home e Alt+End in cima o in fondo.</translation>
    </message>
    <message>
        <source>Built by %1</source>
        <comment>the maker&apos;s name</comment>
        <translation>Realizzato da %1</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>hobwright::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Aggiungi ricetta</translation>
    </message>
    <message>
        <source>Add from</source>
        <translation>Aggiungi da</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>DA PREIMPOSTAZIONE</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>COPIA ESISTENTE</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Scegli una categoria</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Ricette</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Scegli una ricetta da copiare</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Scegli una preimpostazione</translation>
    </message>
</context>
<context>
    <name>hobwright::AppCommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Mostra le informazioni sulla versione ed esce.</translation>
    </message>
    <message>
        <source>Opens, edits and saves the cooktop&apos;s .FA1 recipe files.
Qt&apos;s standard options, such as -platform, -style and -reverse, are taken too.</source>
        <translation>Apre, modifica e salva i file di ricette .FA1 del piano cottura.
Sono accettate anche le opzioni standard di Qt, come -platform, -style e
-reverse.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file to open, as the manual page&apos;s synopsis names it</comment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A device file (.FA1) to open, or a .json or .csv file to import.</source>
        <translation>Un file del dispositivo (.FA1) da aprire, oppure un file .json o .csv da importare.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>si può aprire un solo file alla volta</translation>
    </message>
</context>
<context>
    <name>hobwright::AtomicFileWriter</name>
    <message>
        <source>the drive gave back other bytes than were written</source>
        <translation>l&apos;unità ha restituito byte diversi da quelli scritti</translation>
    </message>
    <message>
        <source>another program keeps its folder locked</source>
        <translation>un altro programma tiene bloccata la sua cartella</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist</source>
        <translation>Impossibile scrivere %1: è un collegamento a %2, che non esiste</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is read-only; nothing was written</source>
        <translation>Impossibile scrivere %1: è di sola lettura; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 ha altri nomi (collegamenti fisici); mantengono il contenuto precedente</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder</source>
        <translation>Impossibile scrivere %1: è una cartella</translation>
    </message>
    <message>
        <source>%1 was written, but the drive did not confirm it: %2</source>
        <translation>%1 è stato scritto, ma l&apos;unità non lo ha confermato: %2</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupDifferenceView</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a section: its title and how many recipes</comment>
        <translation>%1 (%L2)</translation>
    </message>
    <message>
        <source>The backup holds the same recipes as the list on screen.</source>
        <translation>Il backup contiene le stesse ricette dell’elenco sullo schermo.</translation>
    </message>
    <message>
        <source>Only in the backup</source>
        <translation>Solo nel backup</translation>
    </message>
    <message>
        <source>Only on screen</source>
        <translation>Solo sullo schermo</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>Modificate (%L1)</translation>
    </message>
    <message>
        <source>   %1 — backup %2, on screen %3</source>
        <translation>   %1 — backup %2, sullo schermo %3</translation>
    </message>
    <message>
        <source>%1 only in the backup, %2 only on screen, %3 changed</source>
        <translation>%L1 solo nel backup, %L2 solo sullo schermo, %L3 modificate</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Torna all’elenco</translation>
    </message>
    <message>
        <source>%1 compared with the list on screen</source>
        <translation>%1 confrontato con l’elenco sullo schermo</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Impossibile leggere %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupHistoryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Cronologia dei backup</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?

This will open the backup file. Save it to replace your current file.</source>
        <translation>Ripristinare «%1» (%2)?

Verrà aperto il file di backup. Salvalo per sostituire il file attuale.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>Eliminare il backup (%1)?</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Elimina backup</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Cancella tutti i backup</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>Eliminare tutti i file di backup? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a backup: its file and its age</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%Ln backup</numerusform>
            <numerusform>%Ln backup</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every backup could be deleted: %1</source>
        <translation>Non è stato possibile eliminare tutti i backup: %1</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Ancora nessun backup</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>I backup vengono creati automaticamente quando salvi</translation>
    </message>
    <message>
        <source>Could not read the backups</source>
        <translation>Impossibile leggere i backup</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Vengono conservati automaticamente fino a 10 backup per file.</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupInfo</name>
    <message>
        <source>%1 B</source>
        <comment>bytes</comment>
        <translation>%L1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>kilobytes</comment>
        <translation>%L1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>megabytes</comment>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <comment>minutes</comment>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <comment>hours</comment>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <comment>days</comment>
        <translation>%1 g fa</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupRow</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Compare with the list on screen</source>
        <translation>Confronta con l’elenco sullo schermo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 • %2</source>
        <comment>a backup&apos;s age and its size</comment>
        <translation>%1 • %2</translation>
    </message>
    <message>
        <source>%1 • %2 • %3</source>
        <comment>a backup&apos;s age, its size and the folder its file was in</comment>
        <translation>%1 • %2 • %3</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Confronta %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Elimina %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupService</name>
    <message>
        <source>Cannot read the backup folder %1</source>
        <translation>Impossibile leggere la cartella dei backup %1</translation>
    </message>
    <message>
        <source>The backup folder %1 is a link, not a real folder; backups are written only into a real folder you own</source>
        <translation>La cartella dei backup %1 è un collegamento, non una vera cartella; i backup vengono scritti solo in una vera cartella di tua proprietà</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Impossibile creare la cartella dei backup %1</translation>
    </message>
    <message>
        <source>The backup folder %1 belongs to another user; backups are written only into a folder you own</source>
        <translation>La cartella dei backup %1 appartiene a un altro utente; i backup vengono scritti solo in una cartella di tua proprietà</translation>
    </message>
    <message>
        <source>Cannot open the backup folder %1: %2</source>
        <translation>Impossibile aprire la cartella dei backup %1: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossibile copiare %1 in %2: %3</translation>
    </message>
    <message>
        <source>No free backup name for %1</source>
        <translation>Nessun nome di backup libero per %1</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1 of %2 files in %3 are left</source>
        <translation>Impossibile eliminare tutti i backup: restano %L1 file su %L2 in %3</translation>
    </message>
</context>
<context>
    <name>hobwright::CardListAccessible</name>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s place in the list, read after the card</comment>
        <translation>%L1 di %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::CopyRecipePrompt</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Copia ricetta</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Nome della nuova ricetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>hobwright::DeleteRecipeConfirmation</name>
    <message>
        <source>Delete Recipe</source>
        <translation>Elimina ricetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Eliminare davvero «%1»?</translation>
    </message>
</context>
<context>
    <name>hobwright::DonationButton</name>
    <message>
        <source>Opens the donation page in your browser</source>
        <translation>Apre la pagina delle donazioni nel browser</translation>
    </message>
</context>
<context>
    <name>hobwright::DriveBanner</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>%1 found on %2 —</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 trovato su %2 —</translation>
    </message>
    <message>
        <source>%1 Open</source>
        <comment>the banner&apos;s text and its button</comment>
        <translation>%1 Apri</translation>
    </message>
</context>
<context>
    <name>hobwright::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifica ricetta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Avvio timer</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fine timer</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nome della ricetta</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Inserisci il nome della ricetta</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Gradi Celsius</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit</source>
        <translation>Gradi Fahrenheit</translation>
    </message>
    <message>
        <source>Minutes; 0 holds the temperature</source>
        <translation>Minuti; 0 mantiene la temperatura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 di %2 caratteri</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Inserisci un nome per la ricetta</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Esiste già una ricetta con questo nome</translation>
    </message>
    <message>
        <source>Timer must be whole minutes, 0 to %1</source>
        <translation>Il timer deve essere in minuti interi, da 0 a %1</translation>
    </message>
    <message>
        <source>Timer must be 0 to %1 minutes</source>
        <translation>Il timer deve essere compreso tra 0 e %1 minuti</translation>
    </message>
</context>
<context>
    <name>hobwright::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Seleziona una ricetta</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Scegli una ricetta dall’elenco per vederne i dettagli</translation>
    </message>
</context>
<context>
    <name>hobwright::ExchangeController</name>
    <message>
        <source>Export to JSON</source>
        <translation>Esporta in JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting: %1</source>
        <translation>Errore durante l&apos;esportazione: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes to %1</source>
        <translation>
            <numerusform>%Ln ricetta esportata in %1</numerusform>
            <numerusform>%Ln ricette esportate in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importazione annullata</translation>
    </message>
    <message>
        <source>Error importing: %1</source>
        <translation>Errore durante l&apos;importazione: %1</translation>
    </message>
    <message>
        <source>No recipes found in file; %1</source>
        <translation>Nessuna ricetta trovata nel file; %1</translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>Nessuna ricetta trovata nel file</translation>
    </message>
    <message>
        <source>Save them to a file before replacing the list?</source>
        <translation>Salvarle in un file prima di sostituire l&apos;elenco?</translation>
    </message>
    <message numerus="yes">
        <source>Added %n recipes</source>
        <translation>
            <numerusform>%Ln ricetta aggiunta</numerusform>
            <numerusform>%Ln ricette aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced with %n recipes</source>
        <translation>
            <numerusform>Sostituito con %Ln ricetta</numerusform>
            <numerusform>Sostituito con %Ln ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>Nessuna ricetta da esportare</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n recipes…</source>
        <translation>
            <numerusform>Esportazione di %Ln ricetta…</numerusform>
            <numerusform>Esportazione di %Ln ricette…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::ExportService</name>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>«%1» deve essere una stringa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an integer</source>
        <translation>«%1» deve essere un numero intero</translation>
    </message>
    <message>
        <source>&quot;timer&quot; must be an object</source>
        <translation>«timer» deve essere un oggetto</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number (read as %3)</source>
        <translation>%1 «%2» non è un numero (letto come %3)</translation>
    </message>
    <message>
        <source>Cannot read %1: exchange files larger than %2 MiB are not read</source>
        <translation>Impossibile leggere %1: i file di scambio più grandi di %2 MiB non vengono letti</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text: %1</source>
        <translation>Il file non è un testo UTF-8 valido: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 fields</source>
        <translation>solo %L1 campi su %L2</translation>
    </message>
    <message>
        <source>The file holds more than %1 recipes; Hobwright reads at most %1</source>
        <translation>Il file contiene più di %L1 ricette; Hobwright ne legge al massimo %L1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Non è un file ma una cartella: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Non è un file normale: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::FileController</name>
    <message>
        <source>Save them to a file before opening another?</source>
        <translation>Salvarle in un file prima di aprirne un altro?</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1 *.fa1)</source>
        <translation>File di ricette (*.FA1 *.fa1)</translation>
    </message>
    <message>
        <source>File not found - removed from recent files</source>
        <translation>File non trovato - rimosso dai file recenti</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Errore durante il caricamento del file: %1</translation>
    </message>
    <message>
        <source>Saved, but the drive did not confirm it; keep the drive plugged in and save again</source>
        <translation>Salvato, ma l&apos;unità non l&apos;ha confermato; lascia l&apos;unità collegata e salva di nuovo</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Salva file di ricette</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1)</source>
        <translation>File di ricette (*.FA1)</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>File di sola lettura</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 è di sola lettura. Sostituirlo comunque?</translation>
    </message>
    <message>
        <source>Its permissions say it is not to be changed. Replacing it puts the list in its place, read-only as well.</source>
        <translation>I suoi permessi indicano che non va modificato. Sostituendolo, l&apos;elenco prende il suo posto, anch&apos;esso di sola lettura.</translation>
    </message>
    <message>
        <source>File Has Other Names</source>
        <translation>Il file ha altri nomi</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 ha altri nomi (collegamenti fisici); mantengono il contenuto precedente</translation>
    </message>
    <message>
        <source>Replacing it puts the list under this name only. Save elsewhere to leave the file and its names as they are.</source>
        <translation>Sostituendolo, l&apos;elenco resta solo con questo nome. Salva altrove per lasciare il file e i suoi nomi come sono.</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Errore durante il salvataggio del file: %1</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>You have unsaved changes.</source>
        <translation>Ci sono modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Save them to a file before restoring the backup?</source>
        <translation>Salvarle in un file prima di ripristinare il backup?</translation>
    </message>
    <message>
        <source>Error loading backup: %1</source>
        <translation>Errore durante il caricamento del backup: %1</translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Backup ripristinato. Salva per mantenere le modifiche.</translation>
    </message>
    <message>
        <source>%1 was removed. Your changes are kept: put the drive back and save them.</source>
        <translation>%1 è stato rimosso. Le modifiche sono mantenute: ricollega l&apos;unità e salvale.</translation>
    </message>
</context>
<context>
    <name>hobwright::FileService</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Dimensione del file non valida: attesi %L1, ottenuti %L2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Non è un file ma una cartella: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::HomeScreen</name>
    <message>
        <source>High contrast is shown from the next start</source>
        <translation>Il contrasto elevato viene mostrato dal prossimo avvio</translation>
    </message>
    <message>
        <source>The standard look is shown from the next start</source>
        <translation>L&apos;aspetto standard viene mostrato dal prossimo avvio</translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation>Nessuna ricetta caricata</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>Apri file .FA1</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Annulla importazione</translation>
    </message>
    <message>
        <source>Stops reading the file; the list stays as it is</source>
        <translation>Interrompe la lettura del file; l&apos;elenco resta com&apos;è</translation>
    </message>
    <message>
        <source>Moved to %1 of %2</source>
        <translation>Spostata in posizione %L1 di %L2</translation>
    </message>
    <message>
        <source>Save them to a file before closing?</source>
        <translation>Salvarle in un file prima di chiudere?</translation>
    </message>
    <message>
        <source>Close the open dialog, then open %1 again</source>
        <translation>Chiudi la finestra di dialogo aperta, poi apri di nuovo %1</translation>
    </message>
    <message>
        <source>Cannot open %1: not a .FA1, .json or .csv file</source>
        <translation>Impossibile aprire %1: non è un file .FA1, .json o .csv</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <comment>the file&apos;s name, the unsaved mark [*] and the application&apos;s name</comment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Untitled[*] — %1</source>
        <comment>the unsaved mark [*] and the application&apos;s name</comment>
        <translation>Senza titolo[*] — %1</translation>
    </message>
    <message>
        <source>%1 opens once the file being read is ready</source>
        <translation>%1 si aprirà non appena il file in lettura sarà pronto</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <comment>under the application&apos;s name; Hobwright is the cooktop&apos;s brand</comment>
        <translation>per Hobwright</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <comment>a badge in capitals</comment>
        <translation>NON SALVATO</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Backup history, export to and import from CSV or JSON</source>
        <translation>Cronologia dei backup, esportazione e importazione in CSV o JSON</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Nessun file caricato</translation>
    </message>
    <message>
        <source>File %1</source>
        <comment>the open file&apos;s name</comment>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Temperature unit %1</source>
        <comment>°F or °C</comment>
        <translation>Unità di temperatura %1</translation>
    </message>
    <message numerus="yes">
        <source>The cooktop holds %n recipes; saving leaves out the ones after the %1th</source>
        <translation>
            <numerusform>Il piano cottura contiene %Ln ricetta; il salvataggio tralascia quelle dopo la %L1ª</numerusform>
            <numerusform>Il piano cottura contiene %Ln ricette; il salvataggio tralascia quelle dopo la %L1ª</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recipes in the list, of the %n the cooktop holds</source>
        <translation>
            <numerusform>Ricette nell&apos;elenco, della %Ln che il piano cottura contiene</numerusform>
            <numerusform>Ricette nell&apos;elenco, delle %Ln che il piano cottura contiene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes, too many</source>
        <translation>
            <numerusform>%L1 di %Ln ricetta, troppe</numerusform>
            <numerusform>%L1 di %Ln ricette, troppe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes</source>
        <translation>
            <numerusform>%L1 di %Ln ricetta</numerusform>
            <numerusform>%L1 di %Ln ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for a file or open one of the recent files</source>
        <translation>Sfoglia i file o apri uno dei file recenti</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Cancella recenti</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>recipes in the list / recipes the cooktop holds</comment>
        <translation>%L1 / %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportChoiceDialog</name>
    <message numerus="yes">
        <source>Import %n Recipes</source>
        <translation>
            <numerusform>Importa %Ln ricetta</numerusform>
            <numerusform>Importa %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n recipes to import.</source>
        <translation>
            <numerusform>Trovata %Ln ricetta da importare.</numerusform>
            <numerusform>Trovate %Ln ricette da importare.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>Come vuoi importarle?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutte</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportReport</name>
    <message>
        <source>1 line skipped: %1</source>
        <translation>1 riga saltata: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%Ln riga saltata: %1</numerusform>
            <numerusform>%Ln righe saltate: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line read with defaults: %1</source>
        <translation>1 riga letta con valori predefiniti: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines read with defaults: %1</source>
        <translation>
            <numerusform>%Ln riga letta con valori predefiniti: %1</numerusform>
            <numerusform>%Ln righe lette con valori predefiniti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes; %1</source>
        <translation>
            <numerusform>%Ln ricetta importata; %1</numerusform>
            <numerusform>%Ln ricette importate; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes</source>
        <translation>
            <numerusform>%Ln ricetta importata</numerusform>
            <numerusform>%Ln ricette importate</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>riga %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… e altre %Ln</numerusform>
            <numerusform>… e altre %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the notes of an import</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the lines an import note lists</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>hobwright::Intensity</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Medio-bassa</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Medio-alta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>hobwright::LanguageChoices</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language changes when Hobwright Recipe Manager starts again</source>
        <translation>La lingua cambierà al prossimo avvio di Hobwright Recipe Manager</translation>
    </message>
</context>
<context>
    <name>hobwright::LicencesDialog</name>
    <message>
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>RobotoMono font</source>
        <translation>Carattere RobotoMono</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Carattere Material Icons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>hobwright::LoadingSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>hobwright::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright induction cooktop.</source>
        <translation>Recipe Manager ti aiuta a creare e organizzare le ricette per il tuo piano a induzione Dastmoor Hobwright.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>Apri file .FA1</translation>
    </message>
    <message>
        <source>Load recipe files from your Hobwright. The file is named HWD310.FA1 on the USB drive.</source>
        <translation>Carica i file di ricette dal tuo Hobwright. Sull’unità USB il file si chiama HWD310.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Crea ricette</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Aggiungi nuove ricette con temperature, timer e intensità personalizzati. Scegli tra oltre 50 preimpostazioni incluse.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizza</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Trascina le ricette per riordinarle. Cerca e filtra per categoria. Esporta in CSV o JSON.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys to navigate.</source>
        <translation>Usa Cmd+O per aprire, Cmd+S per salvare, Cmd+N per aggiungere ricette e le frecce per spostarti.</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Salva e trasferisci</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Hobwright&apos;s USB drive. That&apos;s it!</source>
        <translation>Salva le ricette come file .FA1 e copialo sull’unità USB del tuo Hobwright. Tutto qui!</translation>
    </message>
    <message>
        <source>Welcome to Recipe Manager</source>
        <translation>Benvenuto in Recipe Manager</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3. %4</source>
        <translation>Pagina %1 di %2: %3. %4</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>hobwright::OpenFileDrive</name>
    <message>
        <source>%1 is not plugged in</source>
        <comment>a drive</comment>
        <translation>%1 non è collegato</translation>
    </message>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>L&apos;unità su cui si trovava %1 non è collegata</translation>
    </message>
</context>
<context>
    <name>hobwright::OverlayDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>hobwright::Preset</name>
    <message>
        <source>Chocolate</source>
        <translation>Cioccolato</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Temperaggio del cioccolato bianco</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Temperaggio del cioccolato al latte</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Temperaggio del cioccolato fondente</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Scioglimento del cioccolato bianco</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Scioglimento del cioccolato al latte</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Scioglimento del cioccolato fondente</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Uova</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Pastorizzazione delle uova con il guscio</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Uova strapazzate lente alla francese</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Uova in camicia tradizionali</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Classica omelette francese</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Uova al tegamino</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tè</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Infusione di tè verde</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Infusione di tè bianco</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Infusione di tè oolong</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Infusione di tisana</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Infusione di tè nero</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Salse</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Mantenimento dell&apos;emulsione di beurre blanc</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Mantenimento della salsa olandese</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Burro emulsionato per irrorare</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Crema inglese / base per gelato</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Crema pasticcera</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Crema al limone</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Salsa di mirtilli rossi a fuoco lento</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Brodi</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Consommé chiaro, appena sobbollente</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Brodo chiaro, appena sotto il bollore</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Estrarre il kombu, toglierlo a questa temperatura</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Aggiungere il bonito, lasciare in infusione brevemente</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Burro</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Chiarificazione del burro</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Burro nocciola</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verdure</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Appassire l&apos;aglio</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Saltare l&apos;aglio</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Cipolle caramellate a fuoco lento</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Saltare le carote</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Caramellare le carote</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Fritture</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Frittura (generale)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Frittura di ciambelle</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Patatine fritte</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Patate fritte (frittura calda)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Soffriggere la pasta di curry</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Piastra</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Toast al formaggio a fuoco lento</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pancake</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Rosolatura</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Saltare in padella</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Cottura della bistecca</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Cottura dell&apos;hamburger al sangue</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Cottura dell&apos;hamburger media</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Rosolare gli hamburger</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Rosolare la bistecca</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Rosolare le capesante</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Rosolatura a fuoco vivo</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Rosolatura al massimo dopo la cottura sous vide</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteine</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Affogare l&apos;astice nel beurre monté</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Pesce in camicia delicato</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Gamberi saltati in padella</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Cottura del pollo a cubetti</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Confit lento nel grasso</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Dolciumi</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Stadio del filo per sciroppi</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Stadio della palla morbida per fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Stadio della palla soda per caramelle</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Stadio della palla dura per torrone</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Stadio della frattura morbida per caramelle mou</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Stadio della frattura dura per croccante</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Stadio del caramello</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Salsa al caramello scuro</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Tostatura della frutta secca</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Tostatura delle spezie</translation>
    </message>
</context>
<context>
    <name>hobwright::PresetName</name>
    <message>
        <source>White Chocolate Temper</source>
        <translation>Temperaggio ciocc. bianco</translation>
    </message>
    <message>
        <source>Milk Chocolate Temper</source>
        <translation>Temperaggio ciocc. latte</translation>
    </message>
    <message>
        <source>Dark Chocolate Temper</source>
        <translation>Temperaggio fondente</translation>
    </message>
    <message>
        <source>White Chocolate Melt</source>
        <translation>Fusione ciocc. bianco</translation>
    </message>
    <message>
        <source>Milk Chocolate Melt</source>
        <translation>Fusione ciocc. al latte</translation>
    </message>
    <message>
        <source>Dark Chocolate Melt</source>
        <translation>Fusione fondente</translation>
    </message>
    <message>
        <source>Eggs Pasteurized</source>
        <translation>Uova pastorizzate</translation>
    </message>
    <message>
        <source>Slow Scrambled Eggs</source>
        <translation>Uova strapazzate lente</translation>
    </message>
    <message>
        <source>Poached Egg</source>
        <translation>Uovo in camicia</translation>
    </message>
    <message>
        <source>French Omelet</source>
        <translation>Omelette francese</translation>
    </message>
    <message>
        <source>Fried Eggs</source>
        <translation>Uova al tegamino</translation>
    </message>
    <message>
        <source>Green Tea</source>
        <translation>Tè verde</translation>
    </message>
    <message>
        <source>White Tea</source>
        <translation>Tè bianco</translation>
    </message>
    <message>
        <source>Oolong Tea</source>
        <translation>Tè oolong</translation>
    </message>
    <message>
        <source>Herbal Tea</source>
        <translation>Tisana</translation>
    </message>
    <message>
        <source>Black Tea</source>
        <translation>Tè nero</translation>
    </message>
    <message>
        <source>Beurre Blanc (Hold)</source>
        <translation>Beurre blanc (mantenere)</translation>
    </message>
    <message>
        <source>Hollandaise Sauce</source>
        <translation>Salsa olandese</translation>
    </message>
    <message>
        <source>Beurre Monté</source>
        <translation>Beurre monté</translation>
    </message>
    <message>
        <source>Crème Anglaise</source>
        <translation>Crema inglese</translation>
    </message>
    <message>
        <source>Pastry Cream</source>
        <translation>Crema pasticcera</translation>
    </message>
    <message>
        <source>Lemon Curd</source>
        <translation>Crema al limone</translation>
    </message>
    <message>
        <source>Cranberry Sauce</source>
        <translation>Salsa di mirtilli rossi</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Consommé</translation>
    </message>
    <message>
        <source>Clear Stock</source>
        <translation>Brodo chiaro</translation>
    </message>
    <message>
        <source>Dashi - Kombu</source>
        <translation>Dashi - kombu</translation>
    </message>
    <message>
        <source>Dashi - Bonito</source>
        <translation>Dashi - bonito</translation>
    </message>
    <message>
        <source>Clarified Butter</source>
        <translation>Burro chiarificato</translation>
    </message>
    <message>
        <source>Browned Butter</source>
        <translation>Burro nocciola</translation>
    </message>
    <message>
        <source>Garlic Sweated</source>
        <translation>Aglio appassito</translation>
    </message>
    <message>
        <source>Garlic Sautéed</source>
        <translation>Aglio saltato</translation>
    </message>
    <message>
        <source>Caramelized Onions</source>
        <translation>Cipolle caramellate</translation>
    </message>
    <message>
        <source>Carrots Sautéed</source>
        <translation>Carote saltate</translation>
    </message>
    <message>
        <source>Carrots Caramelized</source>
        <translation>Carote caramellate</translation>
    </message>
    <message>
        <source>Deep Fry 350°F</source>
        <translation>Frittura 350°F</translation>
    </message>
    <message>
        <source>Donuts</source>
        <translation>Ciambelle</translation>
    </message>
    <message>
        <source>French Fries</source>
        <translation>Patatine fritte</translation>
    </message>
    <message>
        <source>Potatoes Deep Fried</source>
        <translation>Patate fritte</translation>
    </message>
    <message>
        <source>Curry Paste Fry</source>
        <translation>Pasta di curry soffritta</translation>
    </message>
    <message>
        <source>Grilled Cheese</source>
        <translation>Toast al formaggio</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pancake</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Stir Fry</source>
        <translation>Saltato in padella</translation>
    </message>
    <message>
        <source>Steak Cook</source>
        <translation>Cottura bistecca</translation>
    </message>
    <message>
        <source>Burger Med-Rare</source>
        <translation>Hamburger al sangue</translation>
    </message>
    <message>
        <source>Burger Medium</source>
        <translation>Hamburger media cottura</translation>
    </message>
    <message>
        <source>Burger Sear</source>
        <translation>Hamburger rosolato</translation>
    </message>
    <message>
        <source>Steak Sear</source>
        <translation>Bistecca rosolata</translation>
    </message>
    <message>
        <source>Scallops</source>
        <translation>Capesante</translation>
    </message>
    <message>
        <source>Sear 450°F</source>
        <translation>Rosolare 450°F</translation>
    </message>
    <message>
        <source>Post Sous Vide Sear</source>
        <translation>Rosolatura dopo sous vide</translation>
    </message>
    <message>
        <source>Lobster Poach</source>
        <translation>Astice in camicia</translation>
    </message>
    <message>
        <source>Fish Poach</source>
        <translation>Pesce in camicia</translation>
    </message>
    <message>
        <source>Shrimp Stir Fry</source>
        <translation>Gamberi saltati</translation>
    </message>
    <message>
        <source>Chicken Cubed</source>
        <translation>Pollo a cubetti</translation>
    </message>
    <message>
        <source>Confit (Duck/Pork)</source>
        <translation>Confit (anatra/maiale)</translation>
    </message>
    <message>
        <source>Candy: Thread Stage</source>
        <translation>Zucchero: filo</translation>
    </message>
    <message>
        <source>Candy: Soft Ball</source>
        <translation>Zucchero: palla morbida</translation>
    </message>
    <message>
        <source>Candy: Firm Ball</source>
        <translation>Zucchero: palla soda</translation>
    </message>
    <message>
        <source>Candy: Hard Ball</source>
        <translation>Zucchero: palla dura</translation>
    </message>
    <message>
        <source>Candy: Soft Crack</source>
        <translation>Zucchero: frattura morbida</translation>
    </message>
    <message>
        <source>Candy: Hard Crack</source>
        <translation>Zucchero: frattura dura</translation>
    </message>
    <message>
        <source>Candy: Caramel</source>
        <translation>Zucchero: caramello</translation>
    </message>
    <message>
        <source>Caramel Sauce</source>
        <translation>Salsa al caramello</translation>
    </message>
    <message>
        <source>Nuts Toasted</source>
        <translation>Frutta secca tostata</translation>
    </message>
    <message>
        <source>Spices Toasted</source>
        <translation>Spezie tostate</translation>
    </message>
</context>
<context>
    <name>hobwright::Recipe</name>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>La temperatura deve essere compresa tra 75 e 510 °F</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>I dati della ricetta devono essere di 36 byte</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>Il timer non può essere negativo</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>Le ore del timer non possono superare 255</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>a timer: hours and minutes</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>a timer: minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1m%2s</source>
        <comment>a timer: minutes and seconds</comment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>a timer: seconds</comment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBook</name>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>L&apos;unità su cui si trovava %1 non è collegata</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 è cambiato sul disco da quando è stato aperto</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBookStepText</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo Add &quot;%1&quot;</source>
        <translation>Annulla: aggiungi «%1»</translation>
    </message>
    <message>
        <source>Undo Create &quot;%1&quot;</source>
        <translation>Annulla: crea «%1»</translation>
    </message>
    <message>
        <source>Undo Copy &quot;%1&quot;</source>
        <translation>Annulla: copia «%1»</translation>
    </message>
    <message>
        <source>Undo Edit &quot;%1&quot;</source>
        <translation>Annulla: modifica «%1»</translation>
    </message>
    <message>
        <source>Undo Delete &quot;%1&quot;</source>
        <translation>Annulla: elimina «%1»</translation>
    </message>
    <message>
        <source>Undo Move &quot;%1&quot;</source>
        <translation>Annulla: sposta «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipe</source>
        <translation>
            <numerusform>Annulla: importa %Ln ricetta</numerusform>
            <numerusform>Annulla: importa %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipes</source>
        <translation>
            <numerusform>Annulla: importa %Ln ricetta</numerusform>
            <numerusform>Annulla: importa %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Annulla: sostituisci l&apos;elenco con %Ln ricetta</numerusform>
            <numerusform>Annulla: sostituisci l&apos;elenco con %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Annulla: sostituisci l&apos;elenco con %Ln ricetta</numerusform>
            <numerusform>Annulla: sostituisci l&apos;elenco con %Ln ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Restore Backup</source>
        <translation>Annulla: ripristina backup</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo Add &quot;%1&quot;</source>
        <translation>Ripeti: aggiungi «%1»</translation>
    </message>
    <message>
        <source>Redo Create &quot;%1&quot;</source>
        <translation>Ripeti: crea «%1»</translation>
    </message>
    <message>
        <source>Redo Copy &quot;%1&quot;</source>
        <translation>Ripeti: copia «%1»</translation>
    </message>
    <message>
        <source>Redo Edit &quot;%1&quot;</source>
        <translation>Ripeti: modifica «%1»</translation>
    </message>
    <message>
        <source>Redo Delete &quot;%1&quot;</source>
        <translation>Ripeti: elimina «%1»</translation>
    </message>
    <message>
        <source>Redo Move &quot;%1&quot;</source>
        <translation>Ripeti: sposta «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipe</source>
        <translation>
            <numerusform>Ripeti: importa %Ln ricetta</numerusform>
            <numerusform>Ripeti: importa %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipes</source>
        <translation>
            <numerusform>Ripeti: importa %Ln ricetta</numerusform>
            <numerusform>Ripeti: importa %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Ripeti: sostituisci l&apos;elenco con %Ln ricetta</numerusform>
            <numerusform>Ripeti: sostituisci l&apos;elenco con %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Ripeti: sostituisci l&apos;elenco con %Ln ricetta</numerusform>
            <numerusform>Ripeti: sostituisci l&apos;elenco con %Ln ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo Restore Backup</source>
        <translation>Ripeti: ripristina backup</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeCategory</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteine</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Frutti di mare</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Uova</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Latticini</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Cioccolato</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verdure</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Brodi</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Bevande</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Dolciumi</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Fritture</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Cereali</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeDetail</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Avvio timer</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fine timer</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Nessuno (mantiene temp.)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>DATI GREZZI</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Dati grezzi</translation>
    </message>
    <message>
        <source>Shows the recipe&apos;s settings bytes in hexadecimal</source>
        <translation>Mostra i byte delle impostazioni della ricetta in esadecimale</translation>
    </message>
    <message>
        <source>Settings bytes in hexadecimal</source>
        <translation>Byte delle impostazioni in esadecimale</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit this recipe (Return)</source>
        <translation>Modifica questa ricetta (Invio)</translation>
    </message>
    <message>
        <source>Copy this recipe under a new name (Cmd+D)</source>
        <translation>Copia questa ricetta con un nuovo nome (Cmd+D)</translation>
    </message>
    <message>
        <source>Delete this recipe (Delete)</source>
        <translation>Elimina questa ricetta (Canc)</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeJsonReader</name>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON non valido: %1</translation>
    </message>
    <message>
        <source>The JSON document must be an object</source>
        <translation>Il documento JSON deve essere un oggetto</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>«recipes» deve essere un array</translation>
    </message>
    <message>
        <source>Every recipe must be a JSON object</source>
        <translation>Ogni ricetta deve essere un oggetto JSON</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListFilter</name>
    <message>
        <source>Clear the search to reorder</source>
        <translation>Cancella la ricerca per riordinare</translation>
    </message>
    <message>
        <source>Show all categories to reorder</source>
        <translation>Mostra tutte le categorie per riordinare</translation>
    </message>
    <message>
        <source>Sort by Custom to reorder</source>
        <translation>Ordina per «Personale» per riordinare</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListPanel</name>
    <message>
        <source>Custom</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <comment>the number of recipes</comment>
        <translation>RICETTE (%L1)</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Ricette</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Cerca ricette…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Cerca ricette</translation>
    </message>
    <message>
        <source>Shows the recipes whose name contains the text (Cmd+F)</source>
        <translation>Mostra le ricette il cui nome contiene il testo (Cmd+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Shows only the recipes of one category</source>
        <translation>Mostra solo le ricette di una categoria</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Orders the list by name or temperature</source>
        <translation>Ordina l’elenco per nome o temperatura</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Clears the search, the category and the sort order (Escape)</source>
        <translation>Azzera la ricerca, la categoria e l’ordinamento (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>SHOWING %1 OF %n</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 DI %Ln RICETTA</numerusform>
            <numerusform>%L1 DI %Ln RICETTE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %n recipes…</source>
        <comment>while the sorted list is worked out</comment>
        <translation>
            <numerusform>Ordinamento di %Ln ricetta…</numerusform>
            <numerusform>Ordinamento di %Ln ricette…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes…</source>
        <comment>while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Ricerca in %Ln ricetta…</numerusform>
            <numerusform>Ricerca in %Ln ricette…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes</source>
        <comment>spoken while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Ricerca in %Ln ricetta</numerusform>
            <numerusform>Ricerca in %Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHOWING … OF %n</source>
        <comment>recipes shown, not yet known, of all</comment>
        <translation>
            <numerusform>… DI %Ln RICETTA</numerusform>
            <numerusform>… DI %Ln RICETTE</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeSpokenText</name>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%Ln ora</numerusform>
            <numerusform>%Ln ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%Ln ora</numerusform>
            <numerusform>%Ln ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln secondo</numerusform>
            <numerusform>%Ln secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln secondo</numerusform>
            <numerusform>%Ln secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%Ln ricetta</numerusform>
            <numerusform>%Ln ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%Ln ricetta</numerusform>
            <numerusform>%Ln ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>parte subito</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>parte a temperatura raggiunta</translation>
    </message>
    <message>
        <source>starts manually</source>
        <translation>parte manualmente</translation>
    </message>
    <message>
        <source>Temperature %1</source>
        <translation>Temperatura %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Nessun timer</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <comment>a timer&apos;s duration and how it starts</comment>
        <translation>Timer %1, %2</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensità %1</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipe</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Ricette mostrate: %L1 di %Ln</numerusform>
            <numerusform>Ricette mostrate: %L1 di %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipes</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Ricette mostrate: %L1 di %Ln</numerusform>
            <numerusform>Ricette mostrate: %L1 di %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeWizardDialog</name>
    <message>
        <source>Set Temperature</source>
        <translation>Imposta la temperatura</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Scegli la temperatura di cottura</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Impostazioni del timer</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Configura il timer di cottura</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Ultimi dettagli</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Dai un nome alla ricetta e controlla</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Procedura guidata ricetta</translation>
    </message>
    <message>
        <source>Discard this recipe?</source>
        <translation>Scartare questa ricetta?</translation>
    </message>
    <message>
        <source>What you entered in the wizard will be lost.</source>
        <translation>Quanto inserito nella procedura guidata andrà perso.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Up and Down change the temperature by 10 °F, Left and Right by 1 °F</source>
        <translation>Su e Giù cambiano la temperatura di 10 °F, Sinistra e Destra di 1 °F</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÀ</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Usa il timer</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Modalità mantenimento temperatura</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>La temperatura viene mantenuta fino all’arresto manuale</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Avvio timer</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Al termine del timer</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Meno tempo</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Più tempo</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nome della ricetta</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Inserisci un nome per la ricetta</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>RIEPILOGO DELLA RICETTA</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Avvio timer</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fine timer</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Inserisci un nome per la ricetta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Crea ricetta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Temperature %1 °F</source>
        <translation>Temperatura %1 °F</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>Il timer fa il conto alla rovescia durante la cottura</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>La temperatura viene mantenuta senza limiti</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Durata %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Spento (mantiene temp.)</translation>
    </message>
    <message>
        <source>Off, holds the temperature</source>
        <translation>Spento, mantiene la temperatura</translation>
    </message>
</context>
<context>
    <name>hobwright::SaveSuccessDialog</name>
    <message>
        <source>File Saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>File salvato!</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>Non è stato creato alcun backup: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>Ti piace Recipe Manager?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>hobwright::ScreenCommands</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Next Recipe</source>
        <translation>Ricetta successiva</translation>
    </message>
    <message>
        <source>Previous Recipe</source>
        <translation>Ricetta precedente</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Cancella filtri</translation>
    </message>
    <message>
        <source>Toggle °F/°C</source>
        <translation>Cambia °F/°C</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Cronologia dei backup</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Esporta in JSON</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Importa da JSON</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Informazioni su Recipe Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Open (Cmd+O)</source>
        <translation>Apri (Cmd+O)</translation>
    </message>
    <message>
        <source>Save As (Cmd+S)</source>
        <translation>Salva come (Cmd+S)</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerDisplay</name>
    <message>
        <source>@TEMP</source>
        <comment>the timer starts once the pan is at temperature: a short capital caption painted small at the top of the timer ring</comment>
        <translation>A TEMP.</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <comment>the timer is started by hand: a short capital caption painted small at the top of the timer ring</comment>
        <translation>MANUALE</translation>
    </message>
    <message>
        <source>NOW</source>
        <comment>the timer starts at once: a short capital caption painted small at the top of the timer ring</comment>
        <translation>SUBITO</translation>
    </message>
    <message>
        <source>H    M    S</source>
        <comment>captions under the timer&apos;s hours, minutes and seconds: one short word each, four spaces apart</comment>
        <translation>ore    min    sec</translation>
    </message>
    <message>
        <source>M    S</source>
        <comment>captions under the timer&apos;s minutes and seconds: one short word each, four spaces apart</comment>
        <translation>min    sec</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerEnd</name>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Mantenimento in caldo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerStart</name>
    <message>
        <source>Immediate</source>
        <translation>Immediato</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>A temperatura</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>hobwright::UiLanguage</name>
    <message>
        <source>English</source>
        <comment>the name of the translation&apos;s language in itself</comment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>hobwright::WarningQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>hobwright::announce</name>
    <message>
        <source>%1. %2</source>
        <comment>two announcements said one after the other</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::CliArguments</name>
    <message>
        <source>unknown format &apos;%1&apos; (expected fa1, json or csv)</source>
        <translation>formato «%1» sconosciuto (atteso fa1, json o csv)</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>comando mancante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando «%1» sconosciuto</translation>
    </message>
    <message>
        <source>convert needs IN and OUT</source>
        <translation>convert richiede IN e OUT</translation>
    </message>
    <message>
        <source>diff needs two files, A and B</source>
        <translation>diff richiede due file, A e B</translation>
    </message>
    <message>
        <source>diff reads standard input for one of A and B only</source>
        <translation>diff legge l&apos;input standard solo per uno tra A e B</translation>
    </message>
    <message>
        <source>backups needs the name of one device FILE</source>
        <translation>backups richiede il nome di un file del dispositivo FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 richiede un file FILE</translation>
    </message>
    <message>
        <source>--truncate belongs to convert</source>
        <translation>--truncate appartiene a convert</translation>
    </message>
    <message>
        <source>--to belongs to convert, the one command that writes a file</source>
        <translation>--to appartiene a convert, l&apos;unico comando che scrive un file</translation>
    </message>
    <message>
        <source>backups reads no file, so it takes no --from</source>
        <translation>backups non legge alcun file, quindi non accetta --from</translation>
    </message>
    <message>
        <source>check inspects device files only: --from fa1</source>
        <translation>check esamina solo file del dispositivo: --from fa1</translation>
    </message>
    <message>
        <source>reading standard input needs --from FORMAT</source>
        <translation>la lettura dell&apos;input standard richiede --from FORMAT</translation>
    </message>
    <message>
        <source>writing standard output needs --to FORMAT</source>
        <translation>la scrittura dell&apos;output standard richiede --to FORMAT</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::CliCommands</name>
    <message>
        <source>Usage:
  hobwright-cli show FILE [--from FORMAT]     print every recipe, in file order
  hobwright-cli check FILE [--from fa1]       report on the device file&apos;s integrity: exit 0
                                              when it is sound, 1 when anything is not, 2
                                              when it cannot be read
  hobwright-cli convert IN OUT [--truncate]   convert between .FA1, .json and .csv files,
                [--from FORMAT] [--to FORMAT] chosen by extension or given as fa1, json
                                              or csv; --truncate keeps the first 224
                                              recipes when more do not fit in a .FA1 file;
                                              exit 1, writing nothing, when a .json or
                                              .csv file gives no recipes
  hobwright-cli diff A B [--from FORMAT]      compare the recipes of two files: only in A,
                                              only in B, and changed (same name, other
                                              settings); exit 0 when they hold the same, 1
                                              when they differ
  hobwright-cli backups FILE                  list the backups kept of a device file,
                                              newest first: time, size in bytes, path;
                                              exit 1 when there are none
  hobwright-cli -h | --help                   print this help
  hobwright-cli -v | --version                print the version

Files are read by their extension: .FA1 and .backup (the backups the application keeps) as
device files, .json and .csv as exchange files; show and check read any other file as a
device file. --from FORMAT (fa1, json or csv) reads every file the command reads as FORMAT;
--to FORMAT writes convert&apos;s OUT as FORMAT.
A FILE, IN, A or B of - is standard input (for diff, one side only), read as a device file
unless --from gives its format; an OUT of - is standard output. convert needs --from for
standard input and --to for standard output. Options may stand anywhere; after -- every
argument is a file, so that a file whose name starts with - can be named.
</source>
        <translation>Uso:
  hobwright-cli show FILE [--from FORMAT]     stampare ogni ricetta, nell&apos;ordine del file
  hobwright-cli check FILE [--from fa1]       riferire sull&apos;integrità del file del
                                              dispositivo: esce con 0 se è integro, 1 se
                                              qualcosa non lo è, 2 se non si può leggere
  hobwright-cli convert IN OUT [--truncate]   convertire tra file .FA1, .json e .csv, scelti
                [--from FORMAT] [--to FORMAT] in base all&apos;estensione o indicati come fa1,
                                              json o csv; --truncate tiene le prime 224
                                              ricette quando le altre non entrano in un file
                                              .FA1; esce con 1, senza scrivere nulla, quando
                                              un file .json o .csv non fornisce ricette
  hobwright-cli diff A B [--from FORMAT]      confrontare le ricette di due file: solo in A,
                                              solo in B e modificate (stesso nome, altre
                                              impostazioni); esce con 0 se contengono le
                                              stesse, 1 se differiscono
  hobwright-cli backups FILE                  elencare i backup conservati di un file del
                                              dispositivo, dal più recente: ora, dimensione
                                              in byte, percorso; esce con 1 se non ce ne sono
  hobwright-cli -h | --help                   stampare questa guida
  hobwright-cli -v | --version                stampare la versione

I file vengono letti in base all&apos;estensione: .FA1 e .backup (i backup che l&apos;applicazione
conserva) come file del dispositivo, .json e .csv come file di scambio; show e check leggono ogni
altro file come file del dispositivo. --from FORMAT (fa1, json o csv) legge come FORMAT ogni file
letto dal comando; --to FORMAT scrive l&apos;OUT di convert come FORMAT.
Un FILE, IN, A o B uguale a - è l&apos;input standard (per diff, da un solo lato), letto come file del
dispositivo a meno che --from ne indichi il formato; un OUT uguale a - è l&apos;output standard.
convert richiede --from per l&apos;input standard e --to per l&apos;output standard. Le opzioni possono
stare ovunque; dopo -- ogni argomento è un file, così si può indicare un file il cui nome inizia
con -.
</translation>
    </message>
    <message>
        <source>It</source>
        <comment>the file, as the subject at the start of a message about it</comment>
        <translation>Il file</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>no backups kept in %1</source>
        <translation>nessun backup conservato in %1</translation>
    </message>
    <message>
        <source>not valid UTF-8, so no file of that exact name can be opened</source>
        <translation>UTF-8 non valido, quindi non si può aprire alcun file con esattamente quel nome</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::ConvertCommand</name>
    <message>
        <source>Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)</source>
        <translation>Tipo di file sconosciuto (atteso .FA1, .backup, .json o .csv, oppure --from FORMAT)</translation>
    </message>
    <message>
        <source>Unknown file type (expected .FA1, .json or .csv, or --to FORMAT)</source>
        <translation>Tipo di file sconosciuto (atteso .FA1, .json o .csv, oppure --to FORMAT)</translation>
    </message>
    <message>
        <source>no recipes found</source>
        <translation>nessuna ricetta trovata</translation>
    </message>
    <message>
        <source>no recipes found; %1</source>
        <translation>nessuna ricetta trovata; %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes do not fit in a device file, which holds at most %2; use --truncate to keep the first %2</source>
        <translation>
            <numerusform>%L1 di %Ln ricetta non entrano in un file del dispositivo, che ne contiene al massimo %L2; usa --truncate per tenere le prime %L2</numerusform>
            <numerusform>%L1 di %Ln ricette non entrano in un file del dispositivo, che ne contiene al massimo %L2; usa --truncate per tenere le prime %L2</numerusform>
        </translation>
    </message>
    <message>
        <source>  recipe %1 &quot;%2&quot;: %3</source>
        <translation>  ricetta %1 «%2»: %3</translation>
    </message>
    <message>
        <source>A device file cannot hold these recipes&apos; names as they are; nothing was written:
%1</source>
        <translation>Un file del dispositivo non può contenere i nomi di queste ricette così come sono; non è stato scritto nulla:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n recipes to %1</source>
        <translation>
            <numerusform>%Ln ricetta scritta in %1</numerusform>
            <numerusform>%Ln ricette scritte in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DeviceFileCheck</name>
    <message>
        <source>%1 (byte %2)</source>
        <comment>a slot and where it starts</comment>
        <translation>%1 (byte %2)</translation>
    </message>
    <message>
        <source>Size: %1 bytes
</source>
        <translation>Dimensione: %L1 byte
</translation>
    </message>
    <message>
        <source>Recipes: %1
</source>
        <translation>Ricette: %L1
</translation>
    </message>
    <message>
        <source>Result: sound
</source>
        <translation>Risultato: integro
</translation>
    </message>
    <message>
        <source>Result: problems found
</source>
        <translation>Risultato: trovati problemi
</translation>
    </message>
    <message>
        <source>Slots skipped for an empty name: %1
</source>
        <translation>Posizioni saltate per un nome vuoto: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no slots</comment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Checksums: all correct
</source>
        <translation>Checksum: tutti corretti
</translation>
    </message>
    <message>
        <source>Wrong checksum: slot %1 &quot;%2&quot; (byte %3)
</source>
        <translation>Checksum errato: posizione %1 «%2» (byte %3)
</translation>
    </message>
    <message>
        <source>Block separators: all intact
</source>
        <translation>Separatori di blocco: tutti integri
</translation>
    </message>
    <message>
        <source>Block separators broken in blocks: %1 (byte %2); from there the rest of the file is read as one run of records, without separators
</source>
        <translation>Separatori di blocco danneggiati nei blocchi: %1 (byte %2); da lì il resto del file viene letto come una sola sequenza di record, senza separatori
</translation>
    </message>
    <message>
        <source>Data after the recipes: none
</source>
        <translation>Dati dopo le ricette: nessuno
</translation>
    </message>
    <message numerus="yes">
        <source>Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n bytes not 0xFF); the application never reads it and the next save drops it
</source>
        <translation>
            <numerusform>Dati dopo le ricette: la lettura si ferma al byte %1, ma i byte da %2 a %3 contengono dati (%Ln byte diverso da 0xFF); l&apos;applicazione non li legge mai e il prossimo salvataggio li elimina
</numerusform>
            <numerusform>Dati dopo le ricette: la lettura si ferma al byte %1, ma i byte da %2 a %3 contengono dati (%Ln byte diversi da 0xFF); l&apos;applicazione non li legge mai e il prossimo salvataggio li elimina
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DiffCommand</name>
    <message>
        <source>Only in %1 (%2):</source>
        <translation>Solo in %1 (%L2):</translation>
    </message>
    <message>
        <source>Same recipes in %1 and %2
</source>
        <translation>Stesse ricette in %1 e %2
</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Modificate (%L1):</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::StandardStreams</name>
    <message>
        <source>standard input</source>
        <translation>input standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>output standard</translation>
    </message>
    <message>
        <source>Longer than %1 bytes</source>
        <translation>Più lungo di %L1 byte</translation>
    </message>
    <message>
        <source>Could not write</source>
        <translation>Impossibile scrivere</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got more</source>
        <translation>Dimensione del file non valida: attesi %L1, ottenuti di più</translation>
    </message>
</context>
<context>
    <name>hobwright::recipe_name_rules</name>
    <message>
        <source>A name holds at most %1 characters; this one has %2</source>
        <translation>Un nome contiene al massimo %L1 caratteri; questo ne ha %L2</translation>
    </message>
    <message>
        <source> Copy</source>
        <comment>added to a recipe&apos;s name for the name of a copy</comment>
        <translation> copia</translation>
    </message>
    <message>
        <source>The cooktop cannot store %1 in a name</source>
        <translation>Il piano cottura non può memorizzare %1 in un nome</translation>
    </message>
    <message>
        <source>A recipe without a name is not kept in the cooktop&apos;s file</source>
        <translation>Una ricetta senza nome non viene conservata nel file del piano cottura</translation>
    </message>
</context>
<context>
    <name>hobwright::save_questions</name>
    <message>
        <source>%1 and %2 would both be “%3” on the cooktop</source>
        <translation>%1 e %2 sarebbero entrambe «%3» sul piano cottura</translation>
    </message>
    <message>
        <source>%1 and %2 would all be “%3” on the cooktop</source>
        <translation>%1 e %2 sarebbero tutte «%3» sul piano cottura</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e altre %Ln</numerusform>
            <numerusform>e altre %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>1 recipe has a name the cooktop&apos;s file cannot hold.</source>
        <translation>1 ricetta ha un nome che il file del piano cottura non può contenere.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes have names the cooktop&apos;s file cannot hold.</source>
        <translation>
            <numerusform>%Ln ricetta ha un nome che il file del piano cottura non può contenere.</numerusform>
            <numerusform>%Ln ricette hanno nomi che il file del piano cottura non può contenere.</numerusform>
        </translation>
    </message>
    <message>
        <source>They would be lost or changed in the file. Rename them, or save without them; they stay in the list.</source>
        <translation>Andrebbero perse o modificate nel file. Rinominale o salva senza di esse; restano nell&apos;elenco.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes would share a name on the cooktop.</source>
        <translation>
            <numerusform>%Ln ricetta condividerebbe un nome sul piano cottura.</numerusform>
            <numerusform>%Ln ricette condividerebbero un nome sul piano cottura.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cooktop keeps the first %1 characters of a name. Rename them to tell them apart there, or save them as they are.</source>
        <translation>Il piano cottura conserva i primi %L1 caratteri di un nome. Rinominale per distinguerle lì, o salvale così come sono.</translation>
    </message>
    <message>
        <source>Names the Cooktop Cannot Store</source>
        <translation>Nomi che il piano cottura non può memorizzare</translation>
    </message>
    <message>
        <source>Save Without Them</source>
        <translation>Salva senza di esse</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Too Many Recipes</source>
        <translation>Troppe ricette</translation>
    </message>
    <message>
        <source>The cooktop&apos;s file holds at most %1 recipes.</source>
        <translation>Il file del piano cottura contiene al massimo %L1 ricette.</translation>
    </message>
    <message>
        <source>Only the first %1 of your %2 recipes will be saved in the file; the rest stay in the list.</source>
        <translation>Solo le prime %L1 delle tue %L2 ricette verranno salvate nel file; le altre restano nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Save First %1</source>
        <translation>Salva le prime %L1</translation>
    </message>
    <message>
        <source>Drive Not Plugged In</source>
        <translation>Unità non collegata</translation>
    </message>
    <message>
        <source>Nothing was saved, and your changes are kept. Put the drive back and save again, or save the list somewhere else.</source>
        <translation>Non è stato salvato nulla e le modifiche sono mantenute. Ricollega l&apos;unità e salva di nuovo, o salva l&apos;elenco altrove.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Salva altrove…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>File modificato sul disco</translation>
    </message>
    <message>
        <source>%1 changed on disk since you opened it</source>
        <translation>%1 è cambiato sul disco da quando l&apos;hai aperto</translation>
    </message>
    <message>
        <source>Overwriting replaces what was written to it elsewhere.</source>
        <translation>Sovrascrivendolo si sostituisce ciò che vi è stato scritto altrove.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>%1 already exists in %2</source>
        <translation>%1 esiste già in %2</translation>
    </message>
    <message>
        <source>Overwriting replaces what it holds with the list.</source>
        <translation>Sovrascrivendolo, il suo contenuto viene sostituito dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a recipe&apos;s name in quotation marks</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between recipe names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <comment>a recipe&apos;s name and what the file cannot hold</comment>
        <translation>«%1»: %2</translation>
    </message>
</context>
</TS>
