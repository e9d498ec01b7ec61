<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>hobwright::AboutDialog</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>Über Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <translation>für Hobwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Dastmoor Hobwright induction cooktop.

Not affiliated with Dastmoor.</source>
        <translation>Erstellen, bearbeiten und ordnen Sie Ihre .FA1-Rezeptdateien für das Induktionskochfeld Dastmoor Hobwright.

Kein Angebot von Dastmoor.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the selected recipe one place, Alt+Home and Alt+End to the top or the bottom.</source>
        <translation>Alt+Up und Alt+Down verschieben das ausgewählte Rezept um eine Stelle, Alt+Home und Alt+End an den Anfang oder das Ende.</translation>
    </message>
    <message>
        <source>Built by %1</source>
        <comment>the maker&apos;s name</comment>
        <translation>Entwickelt von %1</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hobwright::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>Add from</source>
        <translation>Hinzufügen aus</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>AUS VORLAGE</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>VORHANDENES KOPIEREN</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Wählen Sie eine Kategorie</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Bitte wählen Sie ein Rezept zum Kopieren</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Bitte wählen Sie eine Vorlage</translation>
    </message>
</context>
<context>
    <name>hobwright::AppCommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Zeigt die Versionsinformationen an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Opens, edits and saves the cooktop&apos;s .FA1 recipe files.
Qt&apos;s standard options, such as -platform, -style and -reverse, are taken too.</source>
        <translation>Öffnet, bearbeitet und speichert die .FA1-Rezeptdateien des Kochfelds.
Die Standardoptionen von Qt wie -platform, -style und -reverse werden
ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file to open, as the manual page&apos;s synopsis names it</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A device file (.FA1) to open, or a .json or .csv file to import.</source>
        <translation>Eine zu öffnende Gerätedatei (.FA1) oder eine zu importierende .json- oder .csv-Datei.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>es kann nur eine Datei auf einmal geöffnet werden</translation>
    </message>
</context>
<context>
    <name>hobwright::AtomicFileWriter</name>
    <message>
        <source>the drive gave back other bytes than were written</source>
        <translation>das Laufwerk gab andere Bytes zurück, als geschrieben wurden</translation>
    </message>
    <message>
        <source>another program keeps its folder locked</source>
        <translation>ein anderes Programm hält den Ordner der Datei gesperrt</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist eine Verknüpfung auf %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is read-only; nothing was written</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 hat weitere Namen (harte Verknüpfungen); diese behalten den alten Inhalt</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder</source>
        <translation>%1 kann nicht geschrieben werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 was written, but the drive did not confirm it: %2</source>
        <translation>%1 wurde geschrieben, aber das Laufwerk hat es nicht bestätigt: %2</translation>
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
        <translation>Die Sicherung enthält dieselben Rezepte wie die angezeigte Liste.</translation>
    </message>
    <message>
        <source>Only in the backup</source>
        <translation>Nur in der Sicherung</translation>
    </message>
    <message>
        <source>Only on screen</source>
        <translation>Nur in der angezeigten Liste</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>Geändert (%L1)</translation>
    </message>
    <message>
        <source>   %1 — backup %2, on screen %3</source>
        <translation>   %1 — Sicherung %2, angezeigt %3</translation>
    </message>
    <message>
        <source>%1 only in the backup, %2 only on screen, %3 changed</source>
        <translation>%L1 nur in der Sicherung, %L2 nur angezeigt, %L3 geändert</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>%1 compared with the list on screen</source>
        <translation>%1 im Vergleich mit der angezeigten Liste</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupHistoryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?

This will open the backup file. Save it to replace your current file.</source>
        <translation>„%1“ (%2) wiederherstellen?

Die Sicherungsdatei wird geöffnet. Speichern Sie sie, um Ihre aktuelle Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>Sicherung (%1) löschen?</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Sicherung löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Alle Sicherungen löschen</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>Alle Sicherungsdateien löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a backup: its file and its age</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%Ln Sicherung</numerusform>
            <numerusform>%Ln Sicherungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every backup could be deleted: %1</source>
        <translation>Nicht alle Sicherungen konnten gelöscht werden: %1</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>Sicherungen werden beim Speichern automatisch angelegt</translation>
    </message>
    <message>
        <source>Could not read the backups</source>
        <translation>Die Sicherungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Bis zu 10 Sicherungen je Datei werden automatisch aufbewahrt.</translation>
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
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <comment>minutes</comment>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <comment>hours</comment>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <comment>days</comment>
        <translation>vor %1 Tg.</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupRow</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Compare with the list on screen</source>
        <translation>Mit der angezeigten Liste vergleichen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>%1 vergleichen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupService</name>
    <message>
        <source>Cannot read the backup folder %1</source>
        <translation>Der Sicherungsordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The backup folder %1 is a link, not a real folder; backups are written only into a real folder you own</source>
        <translation>Der Sicherungsordner %1 ist eine Verknüpfung, kein echter Ordner; Sicherungen werden nur in einen echten Ordner geschrieben, der Ihnen gehört</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The backup folder %1 belongs to another user; backups are written only into a folder you own</source>
        <translation>Der Sicherungsordner %1 gehört einem anderen Benutzer; Sicherungen werden nur in einen Ordner geschrieben, der Ihnen gehört</translation>
    </message>
    <message>
        <source>Cannot open the backup folder %1: %2</source>
        <translation>Der Sicherungsordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>No free backup name for %1</source>
        <translation>Kein freier Sicherungsname für %1</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1 of %2 files in %3 are left</source>
        <translation>Nicht alle Sicherungen konnten gelöscht werden: %L1 von %L2 Dateien in %3 sind übrig</translation>
    </message>
</context>
<context>
    <name>hobwright::CardListAccessible</name>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s place in the list, read after the card</comment>
        <translation>%L1 von %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::CopyRecipePrompt</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Rezept kopieren</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Neuer Rezeptname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>hobwright::DeleteRecipeConfirmation</name>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>hobwright::DonationButton</name>
    <message>
        <source>Opens the donation page in your browser</source>
        <translation>Öffnet die Spendenseite in Ihrem Browser</translation>
    </message>
</context>
<context>
    <name>hobwright::DriveBanner</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>%1 found on %2 —</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 gefunden auf %2 —</translation>
    </message>
    <message>
        <source>%1 Open</source>
        <comment>the banner&apos;s text and its button</comment>
        <translation>%1 Öffnen</translation>
    </message>
</context>
<context>
    <name>hobwright::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Rezept bearbeiten</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timer-Start</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timer-Ende</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Rezeptnamen eingeben</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Minutes; 0 holds the temperature</source>
        <translation>Minuten; 0 hält die Temperatur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Bitte geben Sie einen Rezeptnamen ein</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Ein Rezept mit diesem Namen gibt es bereits</translation>
    </message>
    <message>
        <source>Timer must be whole minutes, 0 to %1</source>
        <translation>Der Timer muss in ganzen Minuten angegeben werden, 0 bis %1</translation>
    </message>
    <message>
        <source>Timer must be 0 to %1 minutes</source>
        <translation>Der Timer muss zwischen 0 und %1 Minuten liegen</translation>
    </message>
</context>
<context>
    <name>hobwright::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Rezept auswählen</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Wählen Sie ein Rezept aus der Liste, um die Details zu sehen</translation>
    </message>
</context>
<context>
    <name>hobwright::ExchangeController</name>
    <message>
        <source>Export to JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting: %1</source>
        <translation>Fehler beim Exportieren: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes to %1</source>
        <translation>
            <numerusform>%Ln Rezept nach %1 exportiert</numerusform>
            <numerusform>%Ln Rezepte nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import abgebrochen</translation>
    </message>
    <message>
        <source>Error importing: %1</source>
        <translation>Fehler beim Importieren: %1</translation>
    </message>
    <message>
        <source>No recipes found in file; %1</source>
        <translation>Keine Rezepte in der Datei gefunden; %1</translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>Keine Rezepte in der Datei gefunden</translation>
    </message>
    <message>
        <source>Save them to a file before replacing the list?</source>
        <translation>Vor dem Ersetzen der Liste in einer Datei speichern?</translation>
    </message>
    <message numerus="yes">
        <source>Added %n recipes</source>
        <translation>
            <numerusform>%Ln Rezept hinzugefügt</numerusform>
            <numerusform>%Ln Rezepte hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced with %n recipes</source>
        <translation>
            <numerusform>Durch %Ln Rezept ersetzt</numerusform>
            <numerusform>Durch %Ln Rezepte ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>Keine Rezepte zum Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n recipes…</source>
        <translation>
            <numerusform>%Ln Rezept wird exportiert…</numerusform>
            <numerusform>%Ln Rezepte werden exportiert…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::ExportService</name>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>„%1“ muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an integer</source>
        <translation>„%1“ muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>&quot;timer&quot; must be an object</source>
        <translation>„timer“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number (read as %3)</source>
        <translation>%1 „%2“ ist keine Zahl (als %3 gelesen)</translation>
    </message>
    <message>
        <source>Cannot read %1: exchange files larger than %2 MiB are not read</source>
        <translation>%1 kann nicht gelesen werden: Austauschdateien über %2 MiB werden nicht gelesen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text: %1</source>
        <translation>Die Datei ist kein gültiger UTF-8-Text: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 fields</source>
        <translation>nur %L1 von %L2 Feldern</translation>
    </message>
    <message>
        <source>The file holds more than %1 recipes; Hobwright reads at most %1</source>
        <translation>Die Datei enthält mehr als %L1 Rezepte; Hobwright liest höchstens %L1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Keine Datei, sondern ein Ordner: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Keine gewöhnliche Datei: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::FileController</name>
    <message>
        <source>Save them to a file before opening another?</source>
        <translation>Vor dem Öffnen einer anderen Datei in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1 *.fa1)</source>
        <translation>Rezeptdateien (*.FA1 *.fa1)</translation>
    </message>
    <message>
        <source>File not found - removed from recent files</source>
        <translation>Datei nicht gefunden – aus den zuletzt verwendeten Dateien entfernt</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Fehler beim Laden der Datei: %1</translation>
    </message>
    <message>
        <source>Saved, but the drive did not confirm it; keep the drive plugged in and save again</source>
        <translation>Gespeichert, aber das Laufwerk hat es nicht bestätigt; lassen Sie das Laufwerk eingesteckt und speichern Sie erneut</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Rezeptdatei speichern</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1)</source>
        <translation>Rezeptdateien (*.FA1)</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>Schreibgeschützte Datei</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 ist schreibgeschützt. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>Its permissions say it is not to be changed. Replacing it puts the list in its place, read-only as well.</source>
        <translation>Laut ihren Berechtigungen soll die Datei nicht geändert werden. Beim Ersetzen tritt die Liste an ihre Stelle, ebenfalls schreibgeschützt.</translation>
    </message>
    <message>
        <source>File Has Other Names</source>
        <translation>Datei hat weitere Namen</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 hat weitere Namen (harte Verknüpfungen); diese behalten den alten Inhalt</translation>
    </message>
    <message>
        <source>Replacing it puts the list under this name only. Save elsewhere to leave the file and its names as they are.</source>
        <translation>Beim Ersetzen steht die Liste nur unter diesem Namen. Speichern Sie woanders, um die Datei und ihre Namen unverändert zu lassen.</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Fehler beim Speichern der Datei: %1</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>You have unsaved changes.</source>
        <translation>Sie haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save them to a file before restoring the backup?</source>
        <translation>Vor dem Wiederherstellen der Sicherung in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Error loading backup: %1</source>
        <translation>Fehler beim Laden der Sicherung: %1</translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Sicherung wiederhergestellt. Speichern Sie, um die Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 was removed. Your changes are kept: put the drive back and save them.</source>
        <translation>%1 wurde entfernt. Ihre Änderungen bleiben erhalten: Stecken Sie das Laufwerk wieder ein und speichern Sie sie.</translation>
    </message>
</context>
<context>
    <name>hobwright::FileService</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Ungültige Dateigröße: erwartet %L1, erhalten %L2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Keine Datei, sondern ein Ordner: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::HomeScreen</name>
    <message>
        <source>High contrast is shown from the next start</source>
        <translation>Hoher Kontrast wird ab dem nächsten Start angezeigt</translation>
    </message>
    <message>
        <source>The standard look is shown from the next start</source>
        <translation>Das Standardaussehen wird ab dem nächsten Start angezeigt</translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation>Keine Rezepte geladen</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>.FA1-Datei öffnen</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Stops reading the file; the list stays as it is</source>
        <translation>Beendet das Lesen der Datei; die Liste bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Moved to %1 of %2</source>
        <translation>Verschoben an Position %L1 von %L2</translation>
    </message>
    <message>
        <source>Save them to a file before closing?</source>
        <translation>Vor dem Schließen in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Close the open dialog, then open %1 again</source>
        <translation>Schließen Sie den offenen Dialog und öffnen Sie %1 dann erneut</translation>
    </message>
    <message>
        <source>Cannot open %1: not a .FA1, .json or .csv file</source>
        <translation>%1 kann nicht geöffnet werden: keine .FA1-, .json- oder .csv-Datei</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <comment>the file&apos;s name, the unsaved mark [*] and the application&apos;s name</comment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Untitled[*] — %1</source>
        <comment>the unsaved mark [*] and the application&apos;s name</comment>
        <translation>Unbenannt[*] — %1</translation>
    </message>
    <message>
        <source>%1 opens once the file being read is ready</source>
        <translation>%1 wird geöffnet, sobald die Datei, die gerade gelesen wird, fertig ist</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <comment>under the application&apos;s name; Hobwright is the cooktop&apos;s brand</comment>
        <translation>für Hobwright</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <comment>a badge in capitals</comment>
        <translation>UNGESPEICHERT</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Backup history, export to and import from CSV or JSON</source>
        <translation>Sicherungsverlauf, Export nach und Import aus CSV oder JSON</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <source>File %1</source>
        <comment>the open file&apos;s name</comment>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>Temperature unit %1</source>
        <comment>°F or °C</comment>
        <translation>Temperatureinheit %1</translation>
    </message>
    <message numerus="yes">
        <source>The cooktop holds %n recipes; saving leaves out the ones after the %1th</source>
        <translation>
            <numerusform>Das Kochfeld fasst %Ln Rezept; beim Speichern fehlen die Rezepte nach dem %L1.</numerusform>
            <numerusform>Das Kochfeld fasst %Ln Rezepte; beim Speichern fehlen die Rezepte nach dem %L1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recipes in the list, of the %n the cooktop holds</source>
        <translation>
            <numerusform>Rezepte in der Liste, von dem %Ln, das das Kochfeld fasst</numerusform>
            <numerusform>Rezepte in der Liste, von den %Ln, die das Kochfeld fasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes, too many</source>
        <translation>
            <numerusform>%L1 von %Ln Rezept, zu viele</numerusform>
            <numerusform>%L1 von %Ln Rezepten, zu viele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes</source>
        <translation>
            <numerusform>%L1 von %Ln Rezept</numerusform>
            <numerusform>%L1 von %Ln Rezepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for a file or open one of the recent files</source>
        <translation>Nach einer Datei suchen oder eine der zuletzt geöffneten Dateien öffnen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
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
            <numerusform>%Ln Rezept importieren</numerusform>
            <numerusform>%Ln Rezepte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n recipes to import.</source>
        <translation>
            <numerusform>%Ln Rezept zum Importieren gefunden.</numerusform>
            <numerusform>%Ln Rezepte zum Importieren gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>Wie möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportReport</name>
    <message>
        <source>1 line skipped: %1</source>
        <translation>1 Zeile übersprungen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%Ln Zeile übersprungen: %1</numerusform>
            <numerusform>%Ln Zeilen übersprungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line read with defaults: %1</source>
        <translation>1 Zeile mit Standardwerten gelesen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines read with defaults: %1</source>
        <translation>
            <numerusform>%Ln Zeile mit Standardwerten gelesen: %1</numerusform>
            <numerusform>%Ln Zeilen mit Standardwerten gelesen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes; %1</source>
        <translation>
            <numerusform>%Ln Rezept importiert; %1</numerusform>
            <numerusform>%Ln Rezepte importiert; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes</source>
        <translation>
            <numerusform>%Ln Rezept importiert</numerusform>
            <numerusform>%Ln Rezepte importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %Ln weitere</numerusform>
            <numerusform>… und %Ln weitere</numerusform>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Mittel-niedrig</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Mittel-hoch</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>hobwright::LanguageChoices</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes when Hobwright Recipe Manager starts again</source>
        <translation>Die Sprache wechselt beim nächsten Start von Hobwright Recipe Manager</translation>
    </message>
</context>
<context>
    <name>hobwright::LicencesDialog</name>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>RobotoMono font</source>
        <translation>Schrift RobotoMono</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Schrift Material Icons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hobwright::LoadingSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>hobwright::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright induction cooktop.</source>
        <translation>Mit Recipe Manager erstellen und ordnen Sie Rezepte für Ihr Induktionskochfeld Dastmoor Hobwright.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>.FA1-Dateien öffnen</translation>
    </message>
    <message>
        <source>Load recipe files from your Hobwright. The file is named HWD310.FA1 on the USB drive.</source>
        <translation>Laden Sie Rezeptdateien von Ihrem Hobwright. Auf dem USB-Stick heißt die Datei HWD310.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Rezepte erstellen</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Fügen Sie neue Rezepte mit eigenen Temperaturen, Timern und Intensitätsstufen hinzu. Wählen Sie aus über 50 Vorlagen.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Ziehen Sie Rezepte, um sie neu anzuordnen. Suchen und nach Kategorie filtern. Als CSV oder JSON exportieren.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys to navigate.</source>
        <translation>Mit Cmd+O öffnen, mit Cmd+S speichern, mit Cmd+N Rezepte hinzufügen und mit den Pfeiltasten navigieren.</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Speichern &amp; übertragen</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Hobwright&apos;s USB drive. That&apos;s it!</source>
        <translation>Speichern Sie Ihre Rezepte als .FA1-Datei und kopieren Sie sie auf den USB-Stick Ihres Hobwright. Fertig!</translation>
    </message>
    <message>
        <source>Welcome to Recipe Manager</source>
        <translation>Willkommen bei Recipe Manager</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3. %4</source>
        <translation>Seite %1 von %2: %3. %4</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>hobwright::OpenFileDrive</name>
    <message>
        <source>%1 is not plugged in</source>
        <comment>a drive</comment>
        <translation>%1 ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>Das Laufwerk, auf dem %1 lag, ist nicht eingesteckt</translation>
    </message>
</context>
<context>
    <name>hobwright::OverlayDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hobwright::Preset</name>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Weiße Schokolade temperieren</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Vollmilchschokolade temperieren</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Zartbitterschokolade temperieren</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Weiße Schokolade schmelzen</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Vollmilchschokolade schmelzen</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Zartbitterschokolade schmelzen</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Eier in der Schale pasteurisieren</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Langsam gegartes Rührei nach französischer Art</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Klassisch pochierte Eier</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Klassisches französisches Omelett</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Spiegeleier</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tee</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Grünen Tee aufgießen</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Weißen Tee aufgießen</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Oolong-Tee aufgießen</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Kräutertee aufgießen</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Schwarzen Tee aufgießen</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Saucen</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Beurre-blanc-Emulsion warm halten</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Sauce hollandaise warm halten</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Emulgierte Butter zum Übergießen</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Vanillesauce / Eiscremebasis</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Konditorcreme</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Lemon Curd</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Cranberrysauce köcheln</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Brühen</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Klare Consommé, kaum siedend</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Klare Brühe, knapp unter dem Sieden</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Kombu auslaugen, bei dieser Temperatur herausnehmen</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Bonito zugeben, kurz ziehen lassen</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Butter</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Butter klären</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Nussbutter</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Knoblauch glasig dünsten</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Knoblauch anbraten</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Zwiebeln langsam karamellisieren</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Karotten anbraten</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Karotten karamellisieren</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frittieren</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Frittieren (allgemein)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Donuts frittieren</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Pommes frites</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Frittierte Kartoffeln (heiß)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Currypaste anbraten</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Grillplatte</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Käsetoast langsam bei milder Hitze</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pfannkuchen</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Scharf anbraten</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Pfannenrühren</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Steak garen</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Burger medium-rare garen</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Burger medium garen</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Burger scharf anbraten</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Steak scharf anbraten</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Jakobsmuscheln scharf anbraten</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Scharf anbraten bei starker Hitze</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Anbraten bei höchster Hitze nach Sous-vide</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteine</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Hummer in Beurre monté pochieren</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Fisch sanft pochieren</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Garnelen im Wok braten</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Hähnchenwürfel garen</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Langsam im Fett confieren</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Süßwaren</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Fadenprobe für Sirupe</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Weichkugelprobe für Fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Festkugelprobe für Karamellbonbons</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Hartkugelprobe für Nougat</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Weichbruchprobe für Kaubonbons</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Hartbruchprobe für Krokant</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Karamellstufe</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Dunkle Karamellsauce</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Nüsse rösten</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Gewürze rösten</translation>
    </message>
</context>
<context>
    <name>hobwright::PresetName</name>
    <message>
        <source>White Chocolate Temper</source>
        <translation>Weiße Schoko temperieren</translation>
    </message>
    <message>
        <source>Milk Chocolate Temper</source>
        <translation>Milchschoko temperieren</translation>
    </message>
    <message>
        <source>Dark Chocolate Temper</source>
        <translation>Zartbitter temperieren</translation>
    </message>
    <message>
        <source>White Chocolate Melt</source>
        <translation>Weiße Schoko schmelzen</translation>
    </message>
    <message>
        <source>Milk Chocolate Melt</source>
        <translation>Milchschoko schmelzen</translation>
    </message>
    <message>
        <source>Dark Chocolate Melt</source>
        <translation>Zartbitter schmelzen</translation>
    </message>
    <message>
        <source>Eggs Pasteurized</source>
        <translation>Eier pasteurisiert</translation>
    </message>
    <message>
        <source>Slow Scrambled Eggs</source>
        <translation>Langsames Rührei</translation>
    </message>
    <message>
        <source>Poached Egg</source>
        <translation>Pochiertes Ei</translation>
    </message>
    <message>
        <source>French Omelet</source>
        <translation>Französisches Omelett</translation>
    </message>
    <message>
        <source>Fried Eggs</source>
        <translation>Spiegeleier</translation>
    </message>
    <message>
        <source>Green Tea</source>
        <translation>Grüner Tee</translation>
    </message>
    <message>
        <source>White Tea</source>
        <translation>Weißer Tee</translation>
    </message>
    <message>
        <source>Oolong Tea</source>
        <translation>Oolong-Tee</translation>
    </message>
    <message>
        <source>Herbal Tea</source>
        <translation>Kräutertee</translation>
    </message>
    <message>
        <source>Black Tea</source>
        <translation>Schwarzer Tee</translation>
    </message>
    <message>
        <source>Beurre Blanc (Hold)</source>
        <translation>Beurre blanc (warm halten)</translation>
    </message>
    <message>
        <source>Hollandaise Sauce</source>
        <translation>Sauce hollandaise</translation>
    </message>
    <message>
        <source>Beurre Monté</source>
        <translation>Beurre monté</translation>
    </message>
    <message>
        <source>Crème Anglaise</source>
        <translation>Vanillesauce</translation>
    </message>
    <message>
        <source>Pastry Cream</source>
        <translation>Konditorcreme</translation>
    </message>
    <message>
        <source>Lemon Curd</source>
        <translation>Lemon Curd</translation>
    </message>
    <message>
        <source>Cranberry Sauce</source>
        <translation>Cranberrysauce</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Consommé</translation>
    </message>
    <message>
        <source>Clear Stock</source>
        <translation>Klare Brühe</translation>
    </message>
    <message>
        <source>Dashi - Kombu</source>
        <translation>Dashi - Kombu</translation>
    </message>
    <message>
        <source>Dashi - Bonito</source>
        <translation>Dashi - Bonito</translation>
    </message>
    <message>
        <source>Clarified Butter</source>
        <translation>Geklärte Butter</translation>
    </message>
    <message>
        <source>Browned Butter</source>
        <translation>Braune Butter</translation>
    </message>
    <message>
        <source>Garlic Sweated</source>
        <translation>Knoblauch gedünstet</translation>
    </message>
    <message>
        <source>Garlic Sautéed</source>
        <translation>Knoblauch angebraten</translation>
    </message>
    <message>
        <source>Caramelized Onions</source>
        <translation>Karamellisierte Zwiebeln</translation>
    </message>
    <message>
        <source>Carrots Sautéed</source>
        <translation>Karotten angebraten</translation>
    </message>
    <message>
        <source>Carrots Caramelized</source>
        <translation>Karotten karamellisiert</translation>
    </message>
    <message>
        <source>Deep Fry 350°F</source>
        <translation>Frittieren 350°F</translation>
    </message>
    <message>
        <source>Donuts</source>
        <translation>Donuts</translation>
    </message>
    <message>
        <source>French Fries</source>
        <translation>Pommes frites</translation>
    </message>
    <message>
        <source>Potatoes Deep Fried</source>
        <translation>Kartoffeln frittiert</translation>
    </message>
    <message>
        <source>Curry Paste Fry</source>
        <translation>Currypaste anbraten</translation>
    </message>
    <message>
        <source>Grilled Cheese</source>
        <translation>Käsetoast</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pfannkuchen</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Stir Fry</source>
        <translation>Pfannengericht</translation>
    </message>
    <message>
        <source>Steak Cook</source>
        <translation>Steak garen</translation>
    </message>
    <message>
        <source>Burger Med-Rare</source>
        <translation>Burger medium-rare</translation>
    </message>
    <message>
        <source>Burger Medium</source>
        <translation>Burger medium</translation>
    </message>
    <message>
        <source>Burger Sear</source>
        <translation>Burger anbraten</translation>
    </message>
    <message>
        <source>Steak Sear</source>
        <translation>Steak anbraten</translation>
    </message>
    <message>
        <source>Scallops</source>
        <translation>Jakobsmuscheln</translation>
    </message>
    <message>
        <source>Sear 450°F</source>
        <translation>Anbraten 450°F</translation>
    </message>
    <message>
        <source>Post Sous Vide Sear</source>
        <translation>Anbraten nach Sous-vide</translation>
    </message>
    <message>
        <source>Lobster Poach</source>
        <translation>Hummer pochiert</translation>
    </message>
    <message>
        <source>Fish Poach</source>
        <translation>Fisch pochiert</translation>
    </message>
    <message>
        <source>Shrimp Stir Fry</source>
        <translation>Garnelen aus dem Wok</translation>
    </message>
    <message>
        <source>Chicken Cubed</source>
        <translation>Hähnchenwürfel</translation>
    </message>
    <message>
        <source>Confit (Duck/Pork)</source>
        <translation>Confit (Ente/Schwein)</translation>
    </message>
    <message>
        <source>Candy: Thread Stage</source>
        <translation>Zucker: Fadenprobe</translation>
    </message>
    <message>
        <source>Candy: Soft Ball</source>
        <translation>Zucker: Weichkugel</translation>
    </message>
    <message>
        <source>Candy: Firm Ball</source>
        <translation>Zucker: Festkugel</translation>
    </message>
    <message>
        <source>Candy: Hard Ball</source>
        <translation>Zucker: Hartkugel</translation>
    </message>
    <message>
        <source>Candy: Soft Crack</source>
        <translation>Zucker: Weichbruch</translation>
    </message>
    <message>
        <source>Candy: Hard Crack</source>
        <translation>Zucker: Hartbruch</translation>
    </message>
    <message>
        <source>Candy: Caramel</source>
        <translation>Zucker: Karamell</translation>
    </message>
    <message>
        <source>Caramel Sauce</source>
        <translation>Karamellsauce</translation>
    </message>
    <message>
        <source>Nuts Toasted</source>
        <translation>Nüsse geröstet</translation>
    </message>
    <message>
        <source>Spices Toasted</source>
        <translation>Gewürze geröstet</translation>
    </message>
</context>
<context>
    <name>hobwright::Recipe</name>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>Die Temperatur muss zwischen 75 und 510 °F liegen</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>Rezeptdaten müssen 36 Bytes lang sein</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>Der Timer kann nicht negativ sein</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>Die Timer-Stunden können 255 nicht überschreiten</translation>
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
        <translation>Das Laufwerk, auf dem %1 lag, ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBookStepText</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Add &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Undo Create &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ erstellen</translation>
    </message>
    <message>
        <source>Undo Copy &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ kopieren</translation>
    </message>
    <message>
        <source>Undo Edit &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Undo Delete &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ löschen</translation>
    </message>
    <message>
        <source>Undo Move &quot;%1&quot;</source>
        <translation>Rückgängig: „%1“ verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipe</source>
        <translation>
            <numerusform>Rückgängig: %Ln Rezept importieren</numerusform>
            <numerusform>Rückgängig: %Ln Rezepte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipes</source>
        <translation>
            <numerusform>Rückgängig: %Ln Rezept importieren</numerusform>
            <numerusform>Rückgängig: %Ln Rezepte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Rückgängig: Liste durch %Ln Rezept ersetzen</numerusform>
            <numerusform>Rückgängig: Liste durch %Ln Rezepte ersetzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Rückgängig: Liste durch %Ln Rezept ersetzen</numerusform>
            <numerusform>Rückgängig: Liste durch %Ln Rezepte ersetzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Restore Backup</source>
        <translation>Rückgängig: Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo Add &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Redo Create &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ erstellen</translation>
    </message>
    <message>
        <source>Redo Copy &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ kopieren</translation>
    </message>
    <message>
        <source>Redo Edit &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Redo Delete &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ löschen</translation>
    </message>
    <message>
        <source>Redo Move &quot;%1&quot;</source>
        <translation>Wiederholen: „%1“ verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipe</source>
        <translation>
            <numerusform>Wiederholen: %Ln Rezept importieren</numerusform>
            <numerusform>Wiederholen: %Ln Rezepte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipes</source>
        <translation>
            <numerusform>Wiederholen: %Ln Rezept importieren</numerusform>
            <numerusform>Wiederholen: %Ln Rezepte importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Wiederholen: Liste durch %Ln Rezept ersetzen</numerusform>
            <numerusform>Wiederholen: Liste durch %Ln Rezepte ersetzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Wiederholen: Liste durch %Ln Rezept ersetzen</numerusform>
            <numerusform>Wiederholen: Liste durch %Ln Rezepte ersetzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo Restore Backup</source>
        <translation>Wiederholen: Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeCategory</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteine</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Meeresfrüchte</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Milchprodukte</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Brühen</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Süßwaren</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frittieren</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Getreide</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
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
        <translation>Timer-Start</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timer-Ende</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Keiner (Temperatur halten)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>ROHDATEN</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Shows the recipe&apos;s settings bytes in hexadecimal</source>
        <translation>Zeigt die Einstellungsbytes des Rezepts hexadezimal</translation>
    </message>
    <message>
        <source>Settings bytes in hexadecimal</source>
        <translation>Einstellungsbytes hexadezimal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit this recipe (Return)</source>
        <translation>Dieses Rezept bearbeiten (Eingabe)</translation>
    </message>
    <message>
        <source>Copy this recipe under a new name (Cmd+D)</source>
        <translation>Dieses Rezept unter neuem Namen kopieren (Cmd+D)</translation>
    </message>
    <message>
        <source>Delete this recipe (Delete)</source>
        <translation>Dieses Rezept löschen (Entf)</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeJsonReader</name>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ungültiges JSON: %1</translation>
    </message>
    <message>
        <source>The JSON document must be an object</source>
        <translation>Das JSON-Dokument muss ein Objekt sein</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>„recipes“ muss ein Array sein</translation>
    </message>
    <message>
        <source>Every recipe must be a JSON object</source>
        <translation>Jedes Rezept muss ein JSON-Objekt sein</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListFilter</name>
    <message>
        <source>Clear the search to reorder</source>
        <translation>Suche leeren, um die Reihenfolge zu ändern</translation>
    </message>
    <message>
        <source>Show all categories to reorder</source>
        <translation>Alle Kategorien zeigen, um die Reihenfolge zu ändern</translation>
    </message>
    <message>
        <source>Sort by Custom to reorder</source>
        <translation>„Eigene“ Sortierung wählen, um die Reihenfolge zu ändern</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListPanel</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <comment>the number of recipes</comment>
        <translation>REZEPTE (%L1)</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rezepte suchen …</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rezepte suchen</translation>
    </message>
    <message>
        <source>Shows the recipes whose name contains the text (Cmd+F)</source>
        <translation>Zeigt die Rezepte, deren Name den Text enthält (Cmd+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Shows only the recipes of one category</source>
        <translation>Zeigt nur die Rezepte einer Kategorie</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Orders the list by name or temperature</source>
        <translation>Sortiert die Liste nach Name oder Temperatur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clears the search, the category and the sort order (Escape)</source>
        <translation>Setzt Suche, Kategorie und Sortierung zurück (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>SHOWING %1 OF %n</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 VON %Ln REZEPT</numerusform>
            <numerusform>%L1 VON %Ln REZEPTEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %n recipes…</source>
        <comment>while the sorted list is worked out</comment>
        <translation>
            <numerusform>%Ln Rezept wird sortiert…</numerusform>
            <numerusform>%Ln Rezepte werden sortiert…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes…</source>
        <comment>while the recipes shown are looked for</comment>
        <translation>
            <numerusform>%Ln Rezept wird durchsucht…</numerusform>
            <numerusform>%Ln Rezepte werden durchsucht…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes</source>
        <comment>spoken while the recipes shown are looked for</comment>
        <translation>
            <numerusform>%Ln Rezept wird durchsucht</numerusform>
            <numerusform>%Ln Rezepte werden durchsucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHOWING … OF %n</source>
        <comment>recipes shown, not yet known, of all</comment>
        <translation>
            <numerusform>… VON %Ln REZEPT</numerusform>
            <numerusform>… VON %Ln REZEPTEN</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeSpokenText</name>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%Ln Rezept</numerusform>
            <numerusform>%Ln Rezepte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%Ln Rezept</numerusform>
            <numerusform>%Ln Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>startet sofort</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>startet bei Temperatur</translation>
    </message>
    <message>
        <source>starts manually</source>
        <translation>startet von Hand</translation>
    </message>
    <message>
        <source>Temperature %1</source>
        <translation>Temperatur %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Kein Timer</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <comment>a timer&apos;s duration and how it starts</comment>
        <translation>Timer %1, %2</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensität %1</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipe</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 von %Ln Rezept angezeigt</numerusform>
            <numerusform>%L1 von %Ln Rezepten angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipes</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 von %Ln Rezept angezeigt</numerusform>
            <numerusform>%L1 von %Ln Rezepten angezeigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeWizardDialog</name>
    <message>
        <source>Set Temperature</source>
        <translation>Temperatur einstellen</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Wählen Sie die Gartemperatur</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timer-Einstellungen</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Stellen Sie den Gar-Timer ein</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Letzte Details</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Rezept benennen und prüfen</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Rezept-Assistent</translation>
    </message>
    <message>
        <source>Discard this recipe?</source>
        <translation>Dieses Rezept verwerfen?</translation>
    </message>
    <message>
        <source>What you entered in the wizard will be lost.</source>
        <translation>Was Sie im Assistenten eingegeben haben, geht verloren.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Up and Down change the temperature by 10 °F, Left and Right by 1 °F</source>
        <translation>Auf und Ab ändern die Temperatur um 10 °F, Links und Rechts um 1 °F</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÄT</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Timer verwenden</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Temperatur halten</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>Die Temperatur wird gehalten, bis Sie sie von Hand beenden</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Timer-Start</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Nach Timer-Ende</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Weniger Zeit</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Mehr Zeit</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Geben Sie einen Namen für Ihr Rezept ein</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>REZEPTÜBERSICHT</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timer-Start</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timer-Ende</translation>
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
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Bitte geben Sie einen Rezeptnamen ein</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Rezept erstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Temperature %1 °F</source>
        <translation>Temperatur %1 °F</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>Der Timer zählt während des Garens herunter</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>Die Temperatur wird unbegrenzt gehalten</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Dauer %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Aus (Temp. halten)</translation>
    </message>
    <message>
        <source>Off, holds the temperature</source>
        <translation>Aus, hält die Temperatur</translation>
    </message>
</context>
<context>
    <name>hobwright::SaveSuccessDialog</name>
    <message>
        <source>File Saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Datei gespeichert!</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>Es wurde keine Sicherung angelegt: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>Gefällt Ihnen Recipe Manager?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hobwright::ScreenCommands</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Next Recipe</source>
        <translation>Nächstes Rezept</translation>
    </message>
    <message>
        <source>Previous Recipe</source>
        <translation>Vorheriges Rezept</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Toggle °F/°C</source>
        <translation>°F/°C umschalten</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Aus JSON importieren</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Über Recipe Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Open (Cmd+O)</source>
        <translation>Öffnen (Cmd+O)</translation>
    </message>
    <message>
        <source>Save As (Cmd+S)</source>
        <translation>Speichern unter (Cmd+S)</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerDisplay</name>
    <message>
        <source>@TEMP</source>
        <comment>the timer starts once the pan is at temperature: a short capital caption painted small at the top of the timer ring</comment>
        <translation>BEI TEMP.</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <comment>the timer is started by hand: a short capital caption painted small at the top of the timer ring</comment>
        <translation>MANUELL</translation>
    </message>
    <message>
        <source>NOW</source>
        <comment>the timer starts at once: a short capital caption painted small at the top of the timer ring</comment>
        <translation>SOFORT</translation>
    </message>
    <message>
        <source>H    M    S</source>
        <comment>captions under the timer&apos;s hours, minutes and seconds: one short word each, four spaces apart</comment>
        <translation>Std    Min    Sek</translation>
    </message>
    <message>
        <source>M    S</source>
        <comment>captions under the timer&apos;s minutes and seconds: one short word each, four spaces apart</comment>
        <translation>Min    Sek</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerEnd</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Warmhalten</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerStart</name>
    <message>
        <source>Immediate</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>Bei Temperatur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>hobwright::UiLanguage</name>
    <message>
        <source>English</source>
        <comment>the name of the translation&apos;s language in itself</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>hobwright::WarningQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>unbekanntes Format „%1“ (erwartet: fa1, json oder csv)</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>convert needs IN and OUT</source>
        <translation>convert braucht IN und OUT</translation>
    </message>
    <message>
        <source>diff needs two files, A and B</source>
        <translation>diff braucht zwei Dateien, A und B</translation>
    </message>
    <message>
        <source>diff reads standard input for one of A and B only</source>
        <translation>diff liest die Standardeingabe nur für eine von A und B</translation>
    </message>
    <message>
        <source>backups needs the name of one device FILE</source>
        <translation>backups braucht den Namen einer Gerätedatei FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 braucht eine Datei FILE</translation>
    </message>
    <message>
        <source>--truncate belongs to convert</source>
        <translation>--truncate gehört zu convert</translation>
    </message>
    <message>
        <source>--to belongs to convert, the one command that writes a file</source>
        <translation>--to gehört zu convert, dem einzigen Befehl, der eine Datei schreibt</translation>
    </message>
    <message>
        <source>backups reads no file, so it takes no --from</source>
        <translation>backups liest keine Datei und nimmt daher kein --from</translation>
    </message>
    <message>
        <source>check inspects device files only: --from fa1</source>
        <translation>check prüft nur Gerätedateien: --from fa1</translation>
    </message>
    <message>
        <source>reading standard input needs --from FORMAT</source>
        <translation>das Lesen der Standardeingabe braucht --from FORMAT</translation>
    </message>
    <message>
        <source>writing standard output needs --to FORMAT</source>
        <translation>das Schreiben der Standardausgabe braucht --to FORMAT</translation>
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
        <translation>Aufruf:
  hobwright-cli show FILE [--from FORMAT]     jedes Rezept ausgeben, in der Reihenfolge der Datei
  hobwright-cli check FILE [--from fa1]       über die Unversehrtheit der Gerätedatei berichten:
                                              Exit-Code 0, wenn sie einwandfrei ist, 1, wenn
                                              etwas nicht stimmt, 2, wenn sie nicht lesbar ist
  hobwright-cli convert IN OUT [--truncate]   zwischen .FA1-, .json- und .csv-Dateien umwandeln,
                [--from FORMAT] [--to FORMAT] gewählt nach Endung oder angegeben als fa1, json
                                              oder csv; --truncate behält die ersten 224
                                              Rezepte, wenn mehr nicht in eine .FA1-Datei
                                              passen; Exit-Code 1, ohne etwas zu schreiben,
                                              wenn eine .json- oder .csv-Datei keine Rezepte
                                              liefert
  hobwright-cli diff A B [--from FORMAT]      die Rezepte zweier Dateien vergleichen: nur in A,
                                              nur in B und geändert (gleicher Name, andere
                                              Einstellungen); Exit-Code 0, wenn sie dasselbe
                                              enthalten, 1, wenn sie sich unterscheiden
  hobwright-cli backups FILE                  die Sicherungen einer Gerätedatei auflisten,
                                              neueste zuerst: Zeit, Größe in Bytes, Pfad;
                                              Exit-Code 1, wenn es keine gibt
  hobwright-cli -h | --help                   diese Hilfe ausgeben
  hobwright-cli -v | --version                die Version ausgeben

Dateien werden nach ihrer Endung gelesen: .FA1 und .backup (die Sicherungen, die die Anwendung
aufbewahrt) als Gerätedateien, .json und .csv als Austauschdateien; show und check lesen jede
andere Datei als Gerätedatei. --from FORMAT (fa1, json oder csv) liest jede Datei, die der Befehl
liest, als FORMAT; --to FORMAT schreibt OUT von convert als FORMAT.
Ein FILE, IN, A oder B gleich - ist die Standardeingabe (bei diff nur eine Seite), gelesen als
Gerätedatei, sofern --from nicht ihr Format angibt; ein OUT gleich - ist die Standardausgabe.
convert braucht --from für die Standardeingabe und --to für die Standardausgabe. Optionen dürfen
überall stehen; nach -- ist jedes Argument eine Datei, sodass sich auch eine Datei nennen lässt,
deren Name mit - beginnt.
</translation>
    </message>
    <message>
        <source>It</source>
        <comment>the file, as the subject at the start of a message about it</comment>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>no backups kept in %1</source>
        <translation>keine Sicherungen in %1 vorhanden</translation>
    </message>
    <message>
        <source>not valid UTF-8, so no file of that exact name can be opened</source>
        <translation>kein gültiges UTF-8, daher lässt sich keine Datei genau dieses Namens öffnen</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::ConvertCommand</name>
    <message>
        <source>Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)</source>
        <translation>Unbekannter Dateityp (erwartet: .FA1, .backup, .json oder .csv, oder --from FORMAT)</translation>
    </message>
    <message>
        <source>Unknown file type (expected .FA1, .json or .csv, or --to FORMAT)</source>
        <translation>Unbekannter Dateityp (erwartet: .FA1, .json oder .csv, oder --to FORMAT)</translation>
    </message>
    <message>
        <source>no recipes found</source>
        <translation>keine Rezepte gefunden</translation>
    </message>
    <message>
        <source>no recipes found; %1</source>
        <translation>keine Rezepte gefunden; %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes do not fit in a device file, which holds at most %2; use --truncate to keep the first %2</source>
        <translation>
            <numerusform>%L1 von %Ln Rezept passen nicht in eine Gerätedatei, die höchstens %L2 fasst; --truncate behält die ersten %L2</numerusform>
            <numerusform>%L1 von %Ln Rezepten passen nicht in eine Gerätedatei, die höchstens %L2 fasst; --truncate behält die ersten %L2</numerusform>
        </translation>
    </message>
    <message>
        <source>  recipe %1 &quot;%2&quot;: %3</source>
        <translation>  Rezept %1 „%2“: %3</translation>
    </message>
    <message>
        <source>A device file cannot hold these recipes&apos; names as they are; nothing was written:
%1</source>
        <translation>Eine Gerätedatei kann die Namen dieser Rezepte nicht so aufnehmen, wie sie sind; es wurde nichts geschrieben:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n recipes to %1</source>
        <translation>
            <numerusform>%Ln Rezept in %1 geschrieben</numerusform>
            <numerusform>%Ln Rezepte in %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DeviceFileCheck</name>
    <message>
        <source>%1 (byte %2)</source>
        <comment>a slot and where it starts</comment>
        <translation>%1 (Byte %2)</translation>
    </message>
    <message>
        <source>Size: %1 bytes
</source>
        <translation>Größe: %L1 Bytes
</translation>
    </message>
    <message>
        <source>Recipes: %1
</source>
        <translation>Rezepte: %L1
</translation>
    </message>
    <message>
        <source>Result: sound
</source>
        <translation>Ergebnis: einwandfrei
</translation>
    </message>
    <message>
        <source>Result: problems found
</source>
        <translation>Ergebnis: Probleme gefunden
</translation>
    </message>
    <message>
        <source>Slots skipped for an empty name: %1
</source>
        <translation>Wegen eines leeren Namens übersprungene Plätze: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no slots</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Checksums: all correct
</source>
        <translation>Prüfsummen: alle korrekt
</translation>
    </message>
    <message>
        <source>Wrong checksum: slot %1 &quot;%2&quot; (byte %3)
</source>
        <translation>Falsche Prüfsumme: Platz %1 „%2“ (Byte %3)
</translation>
    </message>
    <message>
        <source>Block separators: all intact
</source>
        <translation>Blocktrenner: alle intakt
</translation>
    </message>
    <message>
        <source>Block separators broken in blocks: %1 (byte %2); from there the rest of the file is read as one run of records, without separators
</source>
        <translation>Blocktrenner beschädigt in Blöcken: %1 (Byte %2); ab dort wird der Rest der Datei als eine Folge von Datensätzen ohne Trenner gelesen
</translation>
    </message>
    <message>
        <source>Data after the recipes: none
</source>
        <translation>Daten nach den Rezepten: keine
</translation>
    </message>
    <message numerus="yes">
        <source>Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n bytes not 0xFF); the application never reads it and the next save drops it
</source>
        <translation>
            <numerusform>Daten nach den Rezepten: Das Lesen endet bei Byte %1, aber die Bytes %2 bis %3 enthalten Daten (%Ln Byte nicht 0xFF); die Anwendung liest sie nie und das nächste Speichern verwirft sie
</numerusform>
            <numerusform>Daten nach den Rezepten: Das Lesen endet bei Byte %1, aber die Bytes %2 bis %3 enthalten Daten (%Ln Bytes nicht 0xFF); die Anwendung liest sie nie und das nächste Speichern verwirft sie
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DiffCommand</name>
    <message>
        <source>Only in %1 (%2):</source>
        <translation>Nur in %1 (%L2):</translation>
    </message>
    <message>
        <source>Same recipes in %1 and %2
</source>
        <translation>Dieselben Rezepte in %1 und %2
</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Geändert (%L1):</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::StandardStreams</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Longer than %1 bytes</source>
        <translation>Länger als %L1 Bytes</translation>
    </message>
    <message>
        <source>Could not write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got more</source>
        <translation>Ungültige Dateigröße: erwartet %L1, erhalten mehr</translation>
    </message>
</context>
<context>
    <name>hobwright::recipe_name_rules</name>
    <message>
        <source>A name holds at most %1 characters; this one has %2</source>
        <translation>Ein Name fasst höchstens %L1 Zeichen; dieser hat %L2</translation>
    </message>
    <message>
        <source> Copy</source>
        <comment>added to a recipe&apos;s name for the name of a copy</comment>
        <translation> Kopie</translation>
    </message>
    <message>
        <source>The cooktop cannot store %1 in a name</source>
        <translation>Das Kochfeld kann %1 nicht in einem Namen speichern</translation>
    </message>
    <message>
        <source>A recipe without a name is not kept in the cooktop&apos;s file</source>
        <translation>Ein Rezept ohne Namen wird in der Datei des Kochfelds nicht aufbewahrt</translation>
    </message>
</context>
<context>
    <name>hobwright::save_questions</name>
    <message>
        <source>%1 and %2 would both be “%3” on the cooktop</source>
        <translation>%1 und %2 hießen auf dem Kochfeld beide „%3“</translation>
    </message>
    <message>
        <source>%1 and %2 would all be “%3” on the cooktop</source>
        <translation>%1 und %2 hießen auf dem Kochfeld alle „%3“</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>1 recipe has a name the cooktop&apos;s file cannot hold.</source>
        <translation>1 Rezept hat einen Namen, den die Datei des Kochfelds nicht aufnehmen kann.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes have names the cooktop&apos;s file cannot hold.</source>
        <translation>
            <numerusform>%Ln Rezept hat einen Namen, den die Datei des Kochfelds nicht aufnehmen kann.</numerusform>
            <numerusform>%Ln Rezepte haben Namen, die die Datei des Kochfelds nicht aufnehmen kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>They would be lost or changed in the file. Rename them, or save without them; they stay in the list.</source>
        <translation>Sie gingen in der Datei verloren oder würden verändert. Benennen Sie sie um oder speichern Sie ohne sie; sie bleiben in der Liste.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes would share a name on the cooktop.</source>
        <translation>
            <numerusform>%Ln Rezept hätte auf dem Kochfeld denselben Namen wie ein anderes.</numerusform>
            <numerusform>%Ln Rezepte hätten auf dem Kochfeld denselben Namen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cooktop keeps the first %1 characters of a name. Rename them to tell them apart there, or save them as they are.</source>
        <translation>Das Kochfeld behält die ersten %L1 Zeichen eines Namens. Benennen Sie sie um, um sie dort zu unterscheiden, oder speichern Sie sie so, wie sie sind.</translation>
    </message>
    <message>
        <source>Names the Cooktop Cannot Store</source>
        <translation>Namen, die das Kochfeld nicht speichern kann</translation>
    </message>
    <message>
        <source>Save Without Them</source>
        <translation>Ohne sie speichern</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Too Many Recipes</source>
        <translation>Zu viele Rezepte</translation>
    </message>
    <message>
        <source>The cooktop&apos;s file holds at most %1 recipes.</source>
        <translation>Die Datei des Kochfelds fasst höchstens %L1 Rezepte.</translation>
    </message>
    <message>
        <source>Only the first %1 of your %2 recipes will be saved in the file; the rest stay in the list.</source>
        <translation>Nur die ersten %L1 Ihrer %L2 Rezepte werden in der Datei gespeichert; die übrigen bleiben in der Liste.</translation>
    </message>
    <message>
        <source>Save First %1</source>
        <translation>Erste %L1 speichern</translation>
    </message>
    <message>
        <source>Drive Not Plugged In</source>
        <translation>Laufwerk nicht eingesteckt</translation>
    </message>
    <message>
        <source>Nothing was saved, and your changes are kept. Put the drive back and save again, or save the list somewhere else.</source>
        <translation>Es wurde nichts gespeichert, und Ihre Änderungen bleiben erhalten. Stecken Sie das Laufwerk wieder ein und speichern Sie erneut, oder speichern Sie die Liste an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Woanders speichern…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>%1 changed on disk since you opened it</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>Overwriting replaces what was written to it elsewhere.</source>
        <translation>Beim Überschreiben wird ersetzt, was anderswo hineingeschrieben wurde.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>%1 already exists in %2</source>
        <translation>%1 existiert bereits in %2</translation>
    </message>
    <message>
        <source>Overwriting replaces what it holds with the list.</source>
        <translation>Beim Überschreiben wird ihr Inhalt durch die Liste ersetzt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a recipe&apos;s name in quotation marks</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between recipe names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <comment>a recipe&apos;s name and what the file cannot hold</comment>
        <translation>„%1“: %2</translation>
    </message>
</context>
</TS>
