<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>hobwright::AboutDialog</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>Over Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <translation>voor Hobwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Dastmoor Hobwright induction cooktop.

Not affiliated with Dastmoor.</source>
        <translation>Maak, bewerk en orden uw .FA1-receptbestanden voor de inductiekookplaat Dastmoor Hobwright.

Niet verbonden aan Dastmoor.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the selected recipe one place, Alt+Home and Alt+End to the top or the bottom.</source>
        <translation>Alt+Up en Alt+Down verplaatsen het geselecteerde recept één plaats, Alt+Home en Alt+End naar boven of naar onderen.</translation>
    </message>
    <message>
        <source>Built by %1</source>
        <comment>the maker&apos;s name</comment>
        <translation>Gemaakt door %1</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>hobwright::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Recept toevoegen</translation>
    </message>
    <message>
        <source>Add from</source>
        <translation>Toevoegen uit</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>UIT VOORINSTELLING</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>BESTAAND KOPIËREN</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Kies een categorie</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recepten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Kies een recept om te kopiëren</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Kies een voorinstelling</translation>
    </message>
</context>
<context>
    <name>hobwright::AppCommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Toont de versie-informatie en sluit af.</translation>
    </message>
    <message>
        <source>Opens, edits and saves the cooktop&apos;s .FA1 recipe files.
Qt&apos;s standard options, such as -platform, -style and -reverse, are taken too.</source>
        <translation>Opent, bewerkt en bewaart de .FA1-receptbestanden van de kookplaat.
De standaardopties van Qt, zoals -platform, -style en -reverse, worden ook
aangenomen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file to open, as the manual page&apos;s synopsis names it</comment>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>A device file (.FA1) to open, or a .json or .csv file to import.</source>
        <translation>Een apparaatbestand (.FA1) om te openen, of een .json- of .csv-bestand om te importeren.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>er kan maar één bestand tegelijk worden geopend</translation>
    </message>
</context>
<context>
    <name>hobwright::AtomicFileWriter</name>
    <message>
        <source>the drive gave back other bytes than were written</source>
        <translation>het station gaf andere bytes terug dan er geschreven zijn</translation>
    </message>
    <message>
        <source>another program keeps its folder locked</source>
        <translation>een ander programma houdt de map vergrendeld</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist</source>
        <translation>%1 kan niet worden geschreven: het is een koppeling naar %2, dat niet bestaat</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is read-only; nothing was written</source>
        <translation>%1 kan niet worden geschreven: het is alleen-lezen; er is niets geschreven</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 heeft andere namen (harde koppelingen); die houden de oude inhoud</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder</source>
        <translation>%1 kan niet worden geschreven: het is een map</translation>
    </message>
    <message>
        <source>%1 was written, but the drive did not confirm it: %2</source>
        <translation>%1 is geschreven, maar het station heeft het niet bevestigd: %2</translation>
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
        <translation>De back-up bevat dezelfde recepten als de lijst op het scherm.</translation>
    </message>
    <message>
        <source>Only in the backup</source>
        <translation>Alleen in de back-up</translation>
    </message>
    <message>
        <source>Only on screen</source>
        <translation>Alleen op het scherm</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>Gewijzigd (%L1)</translation>
    </message>
    <message>
        <source>   %1 — backup %2, on screen %3</source>
        <translation>   %1 — back-up %2, op het scherm %3</translation>
    </message>
    <message>
        <source>%1 only in the backup, %2 only on screen, %3 changed</source>
        <translation>%L1 alleen in de back-up, %L2 alleen op het scherm, %L3 gewijzigd</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Terug naar de lijst</translation>
    </message>
    <message>
        <source>%1 compared with the list on screen</source>
        <translation>%1 vergeleken met de lijst op het scherm</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupHistoryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Back-upgeschiedenis</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?

This will open the backup file. Save it to replace your current file.</source>
        <translation>„%1” (%2) terugzetten?

Het back-upbestand wordt geopend. Sla het op om uw huidige bestand te vervangen.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>Back-up (%1) verwijderen?</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Back-up verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Alle back-ups wissen</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>Alle back-upbestanden verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a backup: its file and its age</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%Ln back-up</numerusform>
            <numerusform>%Ln back-ups</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every backup could be deleted: %1</source>
        <translation>Niet alle back-ups konden worden verwijderd: %1</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Nog geen back-ups</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>Back-ups worden automatisch gemaakt wanneer u opslaat</translation>
    </message>
    <message>
        <source>Could not read the backups</source>
        <translation>De back-ups konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Per bestand worden automatisch tot 10 back-ups bewaard.</translation>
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
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <comment>minutes</comment>
        <translation>%1 min geleden</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <comment>hours</comment>
        <translation>%1 u geleden</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <comment>days</comment>
        <translation>%1 d geleden</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupRow</name>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Compare with the list on screen</source>
        <translation>Vergelijken met de lijst op het scherm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>%1 terugzetten</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>%1 vergelijken</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupService</name>
    <message>
        <source>Cannot read the backup folder %1</source>
        <translation>De back-upmap %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The backup folder %1 is a link, not a real folder; backups are written only into a real folder you own</source>
        <translation>De back-upmap %1 is een koppeling, geen echte map; back-ups worden alleen geschreven in een echte map die van u is</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>De back-upmap %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The backup folder %1 belongs to another user; backups are written only into a folder you own</source>
        <translation>De back-upmap %1 is van een andere gebruiker; back-ups worden alleen geschreven in een map die van u is</translation>
    </message>
    <message>
        <source>Cannot open the backup folder %1: %2</source>
        <translation>De back-upmap %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kan niet naar %2 worden gekopieerd: %3</translation>
    </message>
    <message>
        <source>No free backup name for %1</source>
        <translation>Geen vrije back-upnaam voor %1</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1 of %2 files in %3 are left</source>
        <translation>Niet alle back-ups konden worden verwijderd: %L1 van %L2 bestanden in %3 zijn over</translation>
    </message>
</context>
<context>
    <name>hobwright::CardListAccessible</name>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s place in the list, read after the card</comment>
        <translation>%L1 van %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::CopyRecipePrompt</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Recept kopiëren</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Nieuwe receptnaam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>hobwright::DeleteRecipeConfirmation</name>
    <message>
        <source>Delete Recipe</source>
        <translation>Recept verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u ‘%1’ wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>hobwright::DonationButton</name>
    <message>
        <source>Opens the donation page in your browser</source>
        <translation>Opent de donatiepagina in uw browser</translation>
    </message>
</context>
<context>
    <name>hobwright::DriveBanner</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 found on %2 —</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 gevonden op %2 —</translation>
    </message>
    <message>
        <source>%1 Open</source>
        <comment>the banner&apos;s text and its button</comment>
        <translation>%1 Openen</translation>
    </message>
</context>
<context>
    <name>hobwright::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Recept bewerken</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timereinde</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Receptnaam</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Voer de receptnaam in</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Graden Celsius</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit</source>
        <translation>Graden Fahrenheit</translation>
    </message>
    <message>
        <source>Minutes; 0 holds the temperature</source>
        <translation>Minuten; 0 houdt de temperatuur vast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 van %2 tekens</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Voer een receptnaam in</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Er bestaat al een recept met deze naam</translation>
    </message>
    <message>
        <source>Timer must be whole minutes, 0 to %1</source>
        <translation>De timer moet in hele minuten zijn, 0 tot %1</translation>
    </message>
    <message>
        <source>Timer must be 0 to %1 minutes</source>
        <translation>De timer moet tussen 0 en %1 minuten liggen</translation>
    </message>
</context>
<context>
    <name>hobwright::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Kies een recept</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Kies een recept uit de lijst om de details te zien</translation>
    </message>
</context>
<context>
    <name>hobwright::ExchangeController</name>
    <message>
        <source>Export to JSON</source>
        <translation>Exporteren naar JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting: %1</source>
        <translation>Fout bij het exporteren: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes to %1</source>
        <translation>
            <numerusform>%Ln recept naar %1 geëxporteerd</numerusform>
            <numerusform>%Ln recepten naar %1 geëxporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importeren geannuleerd</translation>
    </message>
    <message>
        <source>Error importing: %1</source>
        <translation>Fout bij het importeren: %1</translation>
    </message>
    <message>
        <source>No recipes found in file; %1</source>
        <translation>Geen recepten gevonden in het bestand; %1</translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>Geen recepten gevonden in het bestand</translation>
    </message>
    <message>
        <source>Save them to a file before replacing the list?</source>
        <translation>Eerst in een bestand opslaan voordat de lijst wordt vervangen?</translation>
    </message>
    <message numerus="yes">
        <source>Added %n recipes</source>
        <translation>
            <numerusform>%Ln recept toegevoegd</numerusform>
            <numerusform>%Ln recepten toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced with %n recipes</source>
        <translation>
            <numerusform>Vervangen door %Ln recept</numerusform>
            <numerusform>Vervangen door %Ln recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>Geen recepten om te exporteren</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n recipes…</source>
        <translation>
            <numerusform>%Ln recept wordt geëxporteerd…</numerusform>
            <numerusform>%Ln recepten worden geëxporteerd…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::ExportService</name>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>&apos;%1&apos; moet een tekenreeks zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an integer</source>
        <translation>&apos;%1&apos; moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>&quot;timer&quot; must be an object</source>
        <translation>&apos;timer&apos; moet een object zijn</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number (read as %3)</source>
        <translation>%1 &apos;%2&apos; is geen getal (gelezen als %3)</translation>
    </message>
    <message>
        <source>Cannot read %1: exchange files larger than %2 MiB are not read</source>
        <translation>%1 kan niet worden gelezen: uitwisselingsbestanden groter dan %2 MiB worden niet gelezen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text: %1</source>
        <translation>Het bestand is geen geldige UTF-8-tekst: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 fields</source>
        <translation>slechts %L1 van %L2 velden</translation>
    </message>
    <message>
        <source>The file holds more than %1 recipes; Hobwright reads at most %1</source>
        <translation>Het bestand bevat meer dan %L1 recepten; Hobwright leest er hoogstens %L1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Geen bestand maar een map: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Geen gewoon bestand: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::FileController</name>
    <message>
        <source>Save them to a file before opening another?</source>
        <translation>Eerst in een bestand opslaan voordat een ander wordt geopend?</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1 *.fa1)</source>
        <translation>Receptbestanden (*.FA1 *.fa1)</translation>
    </message>
    <message>
        <source>File not found - removed from recent files</source>
        <translation>Bestand niet gevonden - verwijderd uit de recente bestanden</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Fout bij het laden van het bestand: %1</translation>
    </message>
    <message>
        <source>Saved, but the drive did not confirm it; keep the drive plugged in and save again</source>
        <translation>Opgeslagen, maar het station heeft het niet bevestigd; laat het station aangesloten en sla opnieuw op</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Receptbestand opslaan</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1)</source>
        <translation>Receptbestanden (*.FA1)</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>Alleen-lezen bestand</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 is alleen-lezen. Toch vervangen?</translation>
    </message>
    <message>
        <source>Its permissions say it is not to be changed. Replacing it puts the list in its place, read-only as well.</source>
        <translation>Volgens de rechten mag het niet worden gewijzigd. Vervangen zet de lijst op die plek, ook alleen-lezen.</translation>
    </message>
    <message>
        <source>File Has Other Names</source>
        <translation>Bestand heeft andere namen</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 heeft andere namen (harde koppelingen); die houden de oude inhoud</translation>
    </message>
    <message>
        <source>Replacing it puts the list under this name only. Save elsewhere to leave the file and its names as they are.</source>
        <translation>Vervangen zet de lijst alleen onder deze naam. Sla elders op om het bestand en zijn namen te laten zoals ze zijn.</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Fout bij het opslaan van het bestand: %1</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>You have unsaved changes.</source>
        <translation>U hebt niet-opgeslagen wijzigingen.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Save them to a file before restoring the backup?</source>
        <translation>Eerst in een bestand opslaan voordat de back-up wordt teruggezet?</translation>
    </message>
    <message>
        <source>Error loading backup: %1</source>
        <translation>Fout bij het laden van de back-up: %1</translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Back-up teruggezet. Sla op om de wijzigingen te bewaren.</translation>
    </message>
    <message>
        <source>%1 was removed. Your changes are kept: put the drive back and save them.</source>
        <translation>%1 is verwijderd. Uw wijzigingen blijven bewaard: sluit het station weer aan en sla ze op.</translation>
    </message>
</context>
<context>
    <name>hobwright::FileService</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Ongeldige bestandsgrootte: %L1 verwacht, %L2 gekregen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Geen bestand maar een map: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::HomeScreen</name>
    <message>
        <source>High contrast is shown from the next start</source>
        <translation>Hoog contrast wordt vanaf de volgende start getoond</translation>
    </message>
    <message>
        <source>The standard look is shown from the next start</source>
        <translation>Het standaarduiterlijk wordt vanaf de volgende start getoond</translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation>Geen recepten geladen</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>.FA1-bestand openen</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Importeren annuleren</translation>
    </message>
    <message>
        <source>Stops reading the file; the list stays as it is</source>
        <translation>Stopt met het lezen van het bestand; de lijst blijft zoals hij is</translation>
    </message>
    <message>
        <source>Moved to %1 of %2</source>
        <translation>Verplaatst naar %L1 van %L2</translation>
    </message>
    <message>
        <source>Save them to a file before closing?</source>
        <translation>Eerst in een bestand opslaan voordat u afsluit?</translation>
    </message>
    <message>
        <source>Close the open dialog, then open %1 again</source>
        <translation>Sluit het geopende venster en open %1 daarna opnieuw</translation>
    </message>
    <message>
        <source>Cannot open %1: not a .FA1, .json or .csv file</source>
        <translation>%1 kan niet worden geopend: geen .FA1-, .json- of .csv-bestand</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <comment>the file&apos;s name, the unsaved mark [*] and the application&apos;s name</comment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Untitled[*] — %1</source>
        <comment>the unsaved mark [*] and the application&apos;s name</comment>
        <translation>Naamloos[*] — %1</translation>
    </message>
    <message>
        <source>%1 opens once the file being read is ready</source>
        <translation>%1 wordt geopend zodra het bestand dat nu wordt gelezen klaar is</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <comment>under the application&apos;s name; Hobwright is the cooktop&apos;s brand</comment>
        <translation>voor Hobwright</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <comment>a badge in capitals</comment>
        <translation>NIET OPGESLAGEN</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Backup history, export to and import from CSV or JSON</source>
        <translation>Back-upgeschiedenis, exporteren naar en importeren uit CSV of JSON</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Geen bestand geladen</translation>
    </message>
    <message>
        <source>File %1</source>
        <comment>the open file&apos;s name</comment>
        <translation>Bestand %1</translation>
    </message>
    <message>
        <source>Temperature unit %1</source>
        <comment>°F or °C</comment>
        <translation>Temperatuureenheid %1</translation>
    </message>
    <message numerus="yes">
        <source>The cooktop holds %n recipes; saving leaves out the ones after the %1th</source>
        <translation>
            <numerusform>De kookplaat bevat %Ln recept; bij het opslaan vallen de recepten na het %L1e weg</numerusform>
            <numerusform>De kookplaat bevat %Ln recepten; bij het opslaan vallen de recepten na het %L1e weg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recipes in the list, of the %n the cooktop holds</source>
        <translation>
            <numerusform>Recepten in de lijst, van het %Ln dat de kookplaat bevat</numerusform>
            <numerusform>Recepten in de lijst, van de %Ln die de kookplaat bevat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes, too many</source>
        <translation>
            <numerusform>%L1 van %Ln recept, te veel</numerusform>
            <numerusform>%L1 van %Ln recepten, te veel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes</source>
        <translation>
            <numerusform>%L1 van %Ln recept</numerusform>
            <numerusform>%L1 van %Ln recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for a file or open one of the recent files</source>
        <translation>Naar een bestand bladeren of een van de recente bestanden openen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Recente bestanden wissen</translation>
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
            <numerusform>%Ln recept importeren</numerusform>
            <numerusform>%Ln recepten importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n recipes to import.</source>
        <translation>
            <numerusform>%Ln recept gevonden om te importeren.</numerusform>
            <numerusform>%Ln recepten gevonden om te importeren.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>Hoe wilt u ze importeren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle vervangen</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportReport</name>
    <message>
        <source>1 line skipped: %1</source>
        <translation>1 regel overgeslagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%Ln regel overgeslagen: %1</numerusform>
            <numerusform>%Ln regels overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line read with defaults: %1</source>
        <translation>1 regel gelezen met standaardwaarden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines read with defaults: %1</source>
        <translation>
            <numerusform>%Ln regel gelezen met standaardwaarden: %1</numerusform>
            <numerusform>%Ln regels gelezen met standaardwaarden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes; %1</source>
        <translation>
            <numerusform>%Ln recept geïmporteerd; %1</numerusform>
            <numerusform>%Ln recepten geïmporteerd; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes</source>
        <translation>
            <numerusform>%Ln recept geïmporteerd</numerusform>
            <numerusform>%Ln recepten geïmporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>regel %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… en nog %Ln</numerusform>
            <numerusform>… en nog %Ln</numerusform>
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
        <translation>Laag</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Middel-laag</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Middel-hoog</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>hobwright::LanguageChoices</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language changes when Hobwright Recipe Manager starts again</source>
        <translation>De taal verandert wanneer Hobwright Recipe Manager opnieuw start</translation>
    </message>
</context>
<context>
    <name>hobwright::LicencesDialog</name>
    <message>
        <source>Licences</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>RobotoMono font</source>
        <translation>Lettertype RobotoMono</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Lettertype Material Icons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>hobwright::LoadingSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Bezig met laden</translation>
    </message>
</context>
<context>
    <name>hobwright::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright induction cooktop.</source>
        <translation>Met Recipe Manager maakt en ordent u recepten voor uw inductiekookplaat Dastmoor Hobwright.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>.FA1-bestanden openen</translation>
    </message>
    <message>
        <source>Load recipe files from your Hobwright. The file is named HWD310.FA1 on the USB drive.</source>
        <translation>Laad receptbestanden van uw Hobwright. Op de USB-stick heet het bestand HWD310.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Recepten maken</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Voeg nieuwe recepten toe met eigen temperaturen, timers en intensiteiten. Kies uit meer dan 50 ingebouwde voorinstellingen.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordenen</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Sleep recepten om ze te herschikken. Zoek en filter op categorie. Exporteer naar CSV of JSON.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys to navigate.</source>
        <translation>Gebruik Cmd+O om te openen, Cmd+S om op te slaan, Cmd+N om recepten toe te voegen en de pijltjestoetsen om te navigeren.</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Opslaan en overzetten</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Hobwright&apos;s USB drive. That&apos;s it!</source>
        <translation>Sla uw recepten op als .FA1-bestand en kopieer het naar de USB-stick van uw Hobwright. Klaar!</translation>
    </message>
    <message>
        <source>Welcome to Recipe Manager</source>
        <translation>Welkom bij Recipe Manager</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3. %4</source>
        <translation>Pagina %1 van %2: %3. %4</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>hobwright::OpenFileDrive</name>
    <message>
        <source>%1 is not plugged in</source>
        <comment>a drive</comment>
        <translation>%1 is niet aangesloten</translation>
    </message>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>Het station waarop %1 stond, is niet aangesloten</translation>
    </message>
</context>
<context>
    <name>hobwright::OverlayDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>hobwright::Preset</name>
    <message>
        <source>Chocolate</source>
        <translation>Chocolade</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Witte chocolade tempereren</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Melkchocolade tempereren</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Pure chocolade tempereren</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Witte chocolade smelten</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Melkchocolade smelten</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Pure chocolade smelten</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eieren</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Eieren in de schaal pasteuriseren</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Langzaam geroerbakte eieren op Franse wijze</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Traditionele gepocheerde eieren</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Klassieke Franse omelet</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Spiegeleieren</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Thee</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Groene thee zetten</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Witte thee zetten</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Oolongthee zetten</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Kruidenthee zetten</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Zwarte thee zetten</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Sauzen</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Beurre-blancemulsie warm houden</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Hollandaisesaus warm houden</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Geëmulgeerde boter om mee te bedruipen</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Vanillesaus / basis voor ijs</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Banketbakkersroom</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Lemon curd</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Cranberrysaus laten sudderen</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Bouillons</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Heldere consommé, nauwelijks sudderend</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Heldere bouillon, net onder de kook</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Kombu laten trekken, bij deze temperatuur eruit halen</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Bonito toevoegen, kort laten trekken</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Boter</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Boter klaren</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Beurre noisette</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Groenten</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Knoflook zacht laten fruiten</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Knoflook bakken</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Langzaam gekarameliseerde uien</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Wortels bakken</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Wortels karameliseren</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frituren</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Frituren (algemeen)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Donuts frituren</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Friet</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Gefrituurde aardappelen (heet)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Currypasta bakken</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Bakplaat</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Tosti langzaam op laag vuur</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pannenkoeken</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Flensjes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Dichtschroeien</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Roerbakken</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Biefstuk bakken</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Burger medium-rare bakken</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Burger medium bakken</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Burgers dichtschroeien</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Biefstuk dichtschroeien</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Sint-jakobsschelpen dichtschroeien</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Dichtschroeien op hoog vuur</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Dichtschroeien op maximaal vuur na sous-vide</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Eiwitten</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Kreeft pocheren in beurre monté</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Vis zacht pocheren</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Garnalen roerbakken</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Kipblokjes bakken</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Langzaam konfijten in vet</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Snoep</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Draadstadium voor siropen</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Zachte-balstadium voor fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Stevige-balstadium voor karamels</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Harde-balstadium voor noga</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Zachte-breukstadium voor taaitaai</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Harde-breukstadium voor krokant</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Karamelstadium</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Donkere karamelsaus</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversen</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Noten roosteren</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Specerijen roosteren</translation>
    </message>
</context>
<context>
    <name>hobwright::PresetName</name>
    <message>
        <source>White Chocolate Temper</source>
        <translation>Witte choco tempereren</translation>
    </message>
    <message>
        <source>Milk Chocolate Temper</source>
        <translation>Melkchoco tempereren</translation>
    </message>
    <message>
        <source>Dark Chocolate Temper</source>
        <translation>Pure choco tempereren</translation>
    </message>
    <message>
        <source>White Chocolate Melt</source>
        <translation>Witte choco smelten</translation>
    </message>
    <message>
        <source>Milk Chocolate Melt</source>
        <translation>Melkchoco smelten</translation>
    </message>
    <message>
        <source>Dark Chocolate Melt</source>
        <translation>Pure choco smelten</translation>
    </message>
    <message>
        <source>Eggs Pasteurized</source>
        <translation>Eieren gepasteuriseerd</translation>
    </message>
    <message>
        <source>Slow Scrambled Eggs</source>
        <translation>Langzame roerei</translation>
    </message>
    <message>
        <source>Poached Egg</source>
        <translation>Gepocheerd ei</translation>
    </message>
    <message>
        <source>French Omelet</source>
        <translation>Franse omelet</translation>
    </message>
    <message>
        <source>Fried Eggs</source>
        <translation>Spiegeleieren</translation>
    </message>
    <message>
        <source>Green Tea</source>
        <translation>Groene thee</translation>
    </message>
    <message>
        <source>White Tea</source>
        <translation>Witte thee</translation>
    </message>
    <message>
        <source>Oolong Tea</source>
        <translation>Oolongthee</translation>
    </message>
    <message>
        <source>Herbal Tea</source>
        <translation>Kruidenthee</translation>
    </message>
    <message>
        <source>Black Tea</source>
        <translation>Zwarte thee</translation>
    </message>
    <message>
        <source>Beurre Blanc (Hold)</source>
        <translation>Beurre blanc (warm houden)</translation>
    </message>
    <message>
        <source>Hollandaise Sauce</source>
        <translation>Hollandaisesaus</translation>
    </message>
    <message>
        <source>Beurre Monté</source>
        <translation>Beurre monté</translation>
    </message>
    <message>
        <source>Crème Anglaise</source>
        <translation>Crème anglaise</translation>
    </message>
    <message>
        <source>Pastry Cream</source>
        <translation>Banketbakkersroom</translation>
    </message>
    <message>
        <source>Lemon Curd</source>
        <translation>Lemon curd</translation>
    </message>
    <message>
        <source>Cranberry Sauce</source>
        <translation>Cranberrysaus</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Consommé</translation>
    </message>
    <message>
        <source>Clear Stock</source>
        <translation>Heldere bouillon</translation>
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
        <translation>Geklaarde boter</translation>
    </message>
    <message>
        <source>Browned Butter</source>
        <translation>Bruine boter</translation>
    </message>
    <message>
        <source>Garlic Sweated</source>
        <translation>Knoflook gefruit</translation>
    </message>
    <message>
        <source>Garlic Sautéed</source>
        <translation>Knoflook gebakken</translation>
    </message>
    <message>
        <source>Caramelized Onions</source>
        <translation>Gekarameliseerde uien</translation>
    </message>
    <message>
        <source>Carrots Sautéed</source>
        <translation>Wortels gebakken</translation>
    </message>
    <message>
        <source>Carrots Caramelized</source>
        <translation>Wortels gekarameliseerd</translation>
    </message>
    <message>
        <source>Deep Fry 350°F</source>
        <translation>Frituren 350°F</translation>
    </message>
    <message>
        <source>Donuts</source>
        <translation>Donuts</translation>
    </message>
    <message>
        <source>French Fries</source>
        <translation>Friet</translation>
    </message>
    <message>
        <source>Potatoes Deep Fried</source>
        <translation>Aardappelen gefrituurd</translation>
    </message>
    <message>
        <source>Curry Paste Fry</source>
        <translation>Currypasta bakken</translation>
    </message>
    <message>
        <source>Grilled Cheese</source>
        <translation>Tosti kaas</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pannenkoeken</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Flensjes</translation>
    </message>
    <message>
        <source>Stir Fry</source>
        <translation>Roerbak</translation>
    </message>
    <message>
        <source>Steak Cook</source>
        <translation>Biefstuk bakken</translation>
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
        <translation>Burger dichtschroeien</translation>
    </message>
    <message>
        <source>Steak Sear</source>
        <translation>Biefstuk dichtschroeien</translation>
    </message>
    <message>
        <source>Scallops</source>
        <translation>Sint-jakobsschelpen</translation>
    </message>
    <message>
        <source>Sear 450°F</source>
        <translation>Schroeien 450°F</translation>
    </message>
    <message>
        <source>Post Sous Vide Sear</source>
        <translation>Schroeien na sous-vide</translation>
    </message>
    <message>
        <source>Lobster Poach</source>
        <translation>Kreeft gepocheerd</translation>
    </message>
    <message>
        <source>Fish Poach</source>
        <translation>Vis gepocheerd</translation>
    </message>
    <message>
        <source>Shrimp Stir Fry</source>
        <translation>Garnalen roerbak</translation>
    </message>
    <message>
        <source>Chicken Cubed</source>
        <translation>Kipblokjes</translation>
    </message>
    <message>
        <source>Confit (Duck/Pork)</source>
        <translation>Confit (eend/varken)</translation>
    </message>
    <message>
        <source>Candy: Thread Stage</source>
        <translation>Suiker: draadstadium</translation>
    </message>
    <message>
        <source>Candy: Soft Ball</source>
        <translation>Suiker: zachte bal</translation>
    </message>
    <message>
        <source>Candy: Firm Ball</source>
        <translation>Suiker: stevige bal</translation>
    </message>
    <message>
        <source>Candy: Hard Ball</source>
        <translation>Suiker: harde bal</translation>
    </message>
    <message>
        <source>Candy: Soft Crack</source>
        <translation>Suiker: zachte breuk</translation>
    </message>
    <message>
        <source>Candy: Hard Crack</source>
        <translation>Suiker: harde breuk</translation>
    </message>
    <message>
        <source>Candy: Caramel</source>
        <translation>Suiker: karamel</translation>
    </message>
    <message>
        <source>Caramel Sauce</source>
        <translation>Karamelsaus</translation>
    </message>
    <message>
        <source>Nuts Toasted</source>
        <translation>Noten geroosterd</translation>
    </message>
    <message>
        <source>Spices Toasted</source>
        <translation>Specerijen geroosterd</translation>
    </message>
</context>
<context>
    <name>hobwright::Recipe</name>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>De temperatuur moet tussen 75 en 510 °F liggen</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>Receptgegevens moeten 36 bytes zijn</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>De timer kan niet negatief zijn</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>De timeruren kunnen niet hoger zijn dan 255</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>a timer: hours and minutes</comment>
        <translation>%1 u %2 min</translation>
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
        <translation>Het station waarop %1 stond, is niet aangesloten</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 is op schijf gewijzigd sinds het werd geopend</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBookStepText</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo Add &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ toevoegen</translation>
    </message>
    <message>
        <source>Undo Create &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ maken</translation>
    </message>
    <message>
        <source>Undo Copy &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ kopiëren</translation>
    </message>
    <message>
        <source>Undo Edit &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ bewerken</translation>
    </message>
    <message>
        <source>Undo Delete &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>Undo Move &quot;%1&quot;</source>
        <translation>Ongedaan maken: ‘%1’ verplaatsen</translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipe</source>
        <translation>
            <numerusform>Ongedaan maken: %Ln recept importeren</numerusform>
            <numerusform>Ongedaan maken: %Ln recepten importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipes</source>
        <translation>
            <numerusform>Ongedaan maken: %Ln recept importeren</numerusform>
            <numerusform>Ongedaan maken: %Ln recepten importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Ongedaan maken: lijst vervangen door %Ln recept</numerusform>
            <numerusform>Ongedaan maken: lijst vervangen door %Ln recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Ongedaan maken: lijst vervangen door %Ln recept</numerusform>
            <numerusform>Ongedaan maken: lijst vervangen door %Ln recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Restore Backup</source>
        <translation>Ongedaan maken: back-up terugzetten</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Redo Add &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ toevoegen</translation>
    </message>
    <message>
        <source>Redo Create &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ maken</translation>
    </message>
    <message>
        <source>Redo Copy &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ kopiëren</translation>
    </message>
    <message>
        <source>Redo Edit &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ bewerken</translation>
    </message>
    <message>
        <source>Redo Delete &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>Redo Move &quot;%1&quot;</source>
        <translation>Opnieuw: ‘%1’ verplaatsen</translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipe</source>
        <translation>
            <numerusform>Opnieuw: %Ln recept importeren</numerusform>
            <numerusform>Opnieuw: %Ln recepten importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipes</source>
        <translation>
            <numerusform>Opnieuw: %Ln recept importeren</numerusform>
            <numerusform>Opnieuw: %Ln recepten importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Opnieuw: lijst vervangen door %Ln recept</numerusform>
            <numerusform>Opnieuw: lijst vervangen door %Ln recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Opnieuw: lijst vervangen door %Ln recept</numerusform>
            <numerusform>Opnieuw: lijst vervangen door %Ln recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo Restore Backup</source>
        <translation>Opnieuw: back-up terugzetten</translation>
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
        <translation>Eiwitten</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Zeevruchten</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eieren</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Zuivel</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolade</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Groenten</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Bouillons</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Dranken</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Snoep</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frituren</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Granen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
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
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timereinde</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Geen (temp. vasthouden)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>RUWE GEGEVENS</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Ruwe gegevens</translation>
    </message>
    <message>
        <source>Shows the recipe&apos;s settings bytes in hexadecimal</source>
        <translation>Toont de instellingsbytes van het recept hexadecimaal</translation>
    </message>
    <message>
        <source>Settings bytes in hexadecimal</source>
        <translation>Instellingsbytes hexadecimaal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit this recipe (Return)</source>
        <translation>Dit recept bewerken (Enter)</translation>
    </message>
    <message>
        <source>Copy this recipe under a new name (Cmd+D)</source>
        <translation>Dit recept kopiëren onder een nieuwe naam (Cmd+D)</translation>
    </message>
    <message>
        <source>Delete this recipe (Delete)</source>
        <translation>Dit recept verwijderen (Delete)</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeJsonReader</name>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ongeldige JSON: %1</translation>
    </message>
    <message>
        <source>The JSON document must be an object</source>
        <translation>Het JSON-document moet een object zijn</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>&apos;recipes&apos; moet een array zijn</translation>
    </message>
    <message>
        <source>Every recipe must be a JSON object</source>
        <translation>Elk recept moet een JSON-object zijn</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListFilter</name>
    <message>
        <source>Clear the search to reorder</source>
        <translation>Wis de zoekopdracht om de volgorde te wijzigen</translation>
    </message>
    <message>
        <source>Show all categories to reorder</source>
        <translation>Toon alle categorieën om de volgorde te wijzigen</translation>
    </message>
    <message>
        <source>Sort by Custom to reorder</source>
        <translation>Sorteer op ‘Eigen’ om de volgorde te wijzigen</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListPanel</name>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <comment>the number of recipes</comment>
        <translation>RECEPTEN (%L1)</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recepten</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Recepten zoeken…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Recepten zoeken</translation>
    </message>
    <message>
        <source>Shows the recipes whose name contains the text (Cmd+F)</source>
        <translation>Toont de recepten waarvan de naam de tekst bevat (Cmd+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Shows only the recipes of one category</source>
        <translation>Toont alleen de recepten van één categorie</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortering</translation>
    </message>
    <message>
        <source>Orders the list by name or temperature</source>
        <translation>Sorteert de lijst op naam of temperatuur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clears the search, the category and the sort order (Escape)</source>
        <translation>Wist de zoekopdracht, de categorie en de sortering (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>SHOWING %1 OF %n</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 VAN %Ln RECEPT</numerusform>
            <numerusform>%L1 VAN %Ln RECEPTEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %n recipes…</source>
        <comment>while the sorted list is worked out</comment>
        <translation>
            <numerusform>%Ln recept wordt gesorteerd…</numerusform>
            <numerusform>%Ln recepten worden gesorteerd…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes…</source>
        <comment>while the recipes shown are looked for</comment>
        <translation>
            <numerusform>%Ln recept wordt doorzocht…</numerusform>
            <numerusform>%Ln recepten worden doorzocht…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes</source>
        <comment>spoken while the recipes shown are looked for</comment>
        <translation>
            <numerusform>%Ln recept wordt doorzocht</numerusform>
            <numerusform>%Ln recepten worden doorzocht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHOWING … OF %n</source>
        <comment>recipes shown, not yet known, of all</comment>
        <translation>
            <numerusform>… VAN %Ln RECEPT</numerusform>
            <numerusform>… VAN %Ln RECEPTEN</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeSpokenText</name>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%Ln uur</numerusform>
            <numerusform>%Ln uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%Ln uur</numerusform>
            <numerusform>%Ln uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%Ln recept</numerusform>
            <numerusform>%Ln recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%Ln recept</numerusform>
            <numerusform>%Ln recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>start meteen</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>start op temperatuur</translation>
    </message>
    <message>
        <source>starts manually</source>
        <translation>start handmatig</translation>
    </message>
    <message>
        <source>Temperature %1</source>
        <translation>Temperatuur %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Geen timer</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <comment>a timer&apos;s duration and how it starts</comment>
        <translation>Timer %1, %2</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensiteit %1</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipe</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 van %Ln recept getoond</numerusform>
            <numerusform>%L1 van %Ln recepten getoond</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipes</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 van %Ln recept getoond</numerusform>
            <numerusform>%L1 van %Ln recepten getoond</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeWizardDialog</name>
    <message>
        <source>Set Temperature</source>
        <translation>Temperatuur instellen</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Kies de kooktemperatuur</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timerinstellingen</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Stel de kooktimer in</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Laatste details</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Geef uw recept een naam en controleer het</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Receptassistent</translation>
    </message>
    <message>
        <source>Discard this recipe?</source>
        <translation>Dit recept verwerpen?</translation>
    </message>
    <message>
        <source>What you entered in the wizard will be lost.</source>
        <translation>Wat u in de assistent hebt ingevoerd, gaat verloren.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Verder bewerken</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Up and Down change the temperature by 10 °F, Left and Right by 1 °F</source>
        <translation>Omhoog en Omlaag wijzigen de temperatuur met 10 °F, Links en Rechts met 1 °F</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITEIT</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Timer gebruiken</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Temperatuur vasthouden</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>De temperatuur blijft behouden tot u handmatig stopt</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Na afloop van timer</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Minder tijd</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Meer tijd</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Receptnaam</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Voer een naam in voor uw recept</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>RECEPTOVERZICHT</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timereinde</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Stap %1 van %2: %3</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Voer een receptnaam in</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Recept maken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Temperature %1 °F</source>
        <translation>Temperatuur %1 °F</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>De timer telt af tijdens het koken</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>De temperatuur blijft onbeperkt behouden</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Duur %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Uit (temp. vasthouden)</translation>
    </message>
    <message>
        <source>Off, holds the temperature</source>
        <translation>Uit, houdt de temperatuur vast</translation>
    </message>
</context>
<context>
    <name>hobwright::SaveSuccessDialog</name>
    <message>
        <source>File Saved</source>
        <translation>Bestand opgeslagen</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Bestand opgeslagen!</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>Er is geen back-up gemaakt: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>Bevalt Recipe Manager u?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>hobwright::ScreenCommands</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Next Recipe</source>
        <translation>Volgend recept</translation>
    </message>
    <message>
        <source>Previous Recipe</source>
        <translation>Vorig recept</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Helemaal omhoog</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Helemaal omlaag</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Toggle °F/°C</source>
        <translation>°F/°C wisselen</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Back-upgeschiedenis</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exporteren naar JSON</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importeren uit CSV</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Importeren uit JSON</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Over Recipe Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>Open (Cmd+O)</source>
        <translation>Openen (Cmd+O)</translation>
    </message>
    <message>
        <source>Save As (Cmd+S)</source>
        <translation>Opslaan als (Cmd+S)</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerDisplay</name>
    <message>
        <source>@TEMP</source>
        <comment>the timer starts once the pan is at temperature: a short capital caption painted small at the top of the timer ring</comment>
        <translation>OP TEMP.</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <comment>the timer is started by hand: a short capital caption painted small at the top of the timer ring</comment>
        <translation>HANDMATIG</translation>
    </message>
    <message>
        <source>NOW</source>
        <comment>the timer starts at once: a short capital caption painted small at the top of the timer ring</comment>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>H    M    S</source>
        <comment>captions under the timer&apos;s hours, minutes and seconds: one short word each, four spaces apart</comment>
        <translation>uur    min    sec</translation>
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
        <translation>Uit</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Warmhouden</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerStart</name>
    <message>
        <source>Immediate</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>Op temperatuur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
</context>
<context>
    <name>hobwright::UiLanguage</name>
    <message>
        <source>English</source>
        <comment>the name of the translation&apos;s language in itself</comment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>hobwright::WarningQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>onbekende indeling &apos;%1&apos; (verwacht: fa1, json of csv)</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>opdracht ontbreekt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>convert needs IN and OUT</source>
        <translation>convert heeft IN en OUT nodig</translation>
    </message>
    <message>
        <source>diff needs two files, A and B</source>
        <translation>diff heeft twee bestanden nodig, A en B</translation>
    </message>
    <message>
        <source>diff reads standard input for one of A and B only</source>
        <translation>diff leest de standaardinvoer voor slechts één van A en B</translation>
    </message>
    <message>
        <source>backups needs the name of one device FILE</source>
        <translation>backups heeft de naam van één apparaatbestand FILE nodig</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 heeft één bestand FILE nodig</translation>
    </message>
    <message>
        <source>--truncate belongs to convert</source>
        <translation>--truncate hoort bij convert</translation>
    </message>
    <message>
        <source>--to belongs to convert, the one command that writes a file</source>
        <translation>--to hoort bij convert, de enige opdracht die een bestand schrijft</translation>
    </message>
    <message>
        <source>backups reads no file, so it takes no --from</source>
        <translation>backups leest geen bestand en neemt dus geen --from</translation>
    </message>
    <message>
        <source>check inspects device files only: --from fa1</source>
        <translation>check onderzoekt alleen apparaatbestanden: --from fa1</translation>
    </message>
    <message>
        <source>reading standard input needs --from FORMAT</source>
        <translation>het lezen van de standaardinvoer heeft --from FORMAT nodig</translation>
    </message>
    <message>
        <source>writing standard output needs --to FORMAT</source>
        <translation>het schrijven van de standaarduitvoer heeft --to FORMAT nodig</translation>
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
        <translation>Gebruik:
  hobwright-cli show FILE [--from FORMAT]     elk recept tonen, in de volgorde van het bestand
  hobwright-cli check FILE [--from fa1]       verslag doen van de integriteit van het
                                              apparaatbestand: afsluitcode 0 als het in orde
                                              is, 1 als iets niet klopt, 2 als het niet te
                                              lezen is
  hobwright-cli convert IN OUT [--truncate]   omzetten tussen .FA1-, .json- en .csv-bestanden,
                [--from FORMAT] [--to FORMAT] gekozen op extensie of opgegeven als fa1, json
                                              of csv; --truncate houdt de eerste 224 recepten
                                              als er meer niet in een .FA1-bestand passen;
                                              afsluitcode 1, zonder iets te schrijven, als een
                                              .json- of .csv-bestand geen recepten oplevert
  hobwright-cli diff A B [--from FORMAT]      de recepten van twee bestanden vergelijken:
                                              alleen in A, alleen in B en gewijzigd (zelfde
                                              naam, andere instellingen); afsluitcode 0 als ze
                                              hetzelfde bevatten, 1 als ze verschillen
  hobwright-cli backups FILE                  de bewaarde back-ups van een apparaatbestand
                                              tonen, nieuwste eerst: tijd, grootte in bytes,
                                              pad; afsluitcode 1 als er geen zijn
  hobwright-cli -h | --help                   deze hulp tonen
  hobwright-cli -v | --version                de versie tonen

Bestanden worden gelezen op hun extensie: .FA1 en .backup (de back-ups die de toepassing bewaart)
als apparaatbestanden, .json en .csv als uitwisselingsbestanden; show en check lezen elk ander
bestand als apparaatbestand. --from FORMAT (fa1, json of csv) leest elk bestand dat de opdracht
leest als FORMAT; --to FORMAT schrijft de OUT van convert als FORMAT.
Een FILE, IN, A of B gelijk aan - is de standaardinvoer (bij diff slechts één kant), gelezen als
apparaatbestand tenzij --from het formaat opgeeft; een OUT gelijk aan - is de standaarduitvoer.
convert heeft --from nodig voor de standaardinvoer en --to voor de standaarduitvoer. Opties mogen
overal staan; na -- is elk argument een bestand, zodat ook een bestand waarvan de naam met -
begint kan worden genoemd.
</translation>
    </message>
    <message>
        <source>It</source>
        <comment>the file, as the subject at the start of a message about it</comment>
        <translation>Het bestand</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>no backups kept in %1</source>
        <translation>geen back-ups bewaard in %1</translation>
    </message>
    <message>
        <source>not valid UTF-8, so no file of that exact name can be opened</source>
        <translation>geen geldige UTF-8, dus geen bestand met precies die naam kan worden geopend</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::ConvertCommand</name>
    <message>
        <source>Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)</source>
        <translation>Onbekend bestandstype (verwacht: .FA1, .backup, .json of .csv, of --from FORMAT)</translation>
    </message>
    <message>
        <source>Unknown file type (expected .FA1, .json or .csv, or --to FORMAT)</source>
        <translation>Onbekend bestandstype (verwacht: .FA1, .json of .csv, of --to FORMAT)</translation>
    </message>
    <message>
        <source>no recipes found</source>
        <translation>geen recepten gevonden</translation>
    </message>
    <message>
        <source>no recipes found; %1</source>
        <translation>geen recepten gevonden; %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes do not fit in a device file, which holds at most %2; use --truncate to keep the first %2</source>
        <translation>
            <numerusform>%L1 van %Ln recept passen niet in een apparaatbestand, dat er hoogstens %L2 bevat; gebruik --truncate om de eerste %L2 te houden</numerusform>
            <numerusform>%L1 van %Ln recepten passen niet in een apparaatbestand, dat er hoogstens %L2 bevat; gebruik --truncate om de eerste %L2 te houden</numerusform>
        </translation>
    </message>
    <message>
        <source>  recipe %1 &quot;%2&quot;: %3</source>
        <translation>  recept %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>A device file cannot hold these recipes&apos; names as they are; nothing was written:
%1</source>
        <translation>Een apparaatbestand kan de namen van deze recepten niet bevatten zoals ze zijn; er is niets geschreven:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n recipes to %1</source>
        <translation>
            <numerusform>%Ln recept naar %1 geschreven</numerusform>
            <numerusform>%Ln recepten naar %1 geschreven</numerusform>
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
        <translation>Grootte: %L1 bytes
</translation>
    </message>
    <message>
        <source>Recipes: %1
</source>
        <translation>Recepten: %L1
</translation>
    </message>
    <message>
        <source>Result: sound
</source>
        <translation>Resultaat: in orde
</translation>
    </message>
    <message>
        <source>Result: problems found
</source>
        <translation>Resultaat: problemen gevonden
</translation>
    </message>
    <message>
        <source>Slots skipped for an empty name: %1
</source>
        <translation>Plaatsen overgeslagen wegens een lege naam: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no slots</comment>
        <translation>geen</translation>
    </message>
    <message>
        <source>Checksums: all correct
</source>
        <translation>Controlesommen: alle juist
</translation>
    </message>
    <message>
        <source>Wrong checksum: slot %1 &quot;%2&quot; (byte %3)
</source>
        <translation>Onjuiste controlesom: plaats %1 &quot;%2&quot; (byte %3)
</translation>
    </message>
    <message>
        <source>Block separators: all intact
</source>
        <translation>Blokscheidingen: alle intact
</translation>
    </message>
    <message>
        <source>Block separators broken in blocks: %1 (byte %2); from there the rest of the file is read as one run of records, without separators
</source>
        <translation>Blokscheidingen beschadigd in blokken: %1 (byte %2); vanaf daar wordt de rest van het bestand gelezen als één reeks records, zonder scheidingen
</translation>
    </message>
    <message>
        <source>Data after the recipes: none
</source>
        <translation>Gegevens na de recepten: geen
</translation>
    </message>
    <message numerus="yes">
        <source>Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n bytes not 0xFF); the application never reads it and the next save drops it
</source>
        <translation>
            <numerusform>Gegevens na de recepten: het lezen stopt bij byte %1, maar bytes %2 tot %3 bevatten gegevens (%Ln byte niet 0xFF); de toepassing leest ze nooit en de volgende keer opslaan laat ze weg
</numerusform>
            <numerusform>Gegevens na de recepten: het lezen stopt bij byte %1, maar bytes %2 tot %3 bevatten gegevens (%Ln bytes niet 0xFF); de toepassing leest ze nooit en de volgende keer opslaan laat ze weg
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DiffCommand</name>
    <message>
        <source>Only in %1 (%2):</source>
        <translation>Alleen in %1 (%L2):</translation>
    </message>
    <message>
        <source>Same recipes in %1 and %2
</source>
        <translation>Dezelfde recepten in %1 en %2
</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Gewijzigd (%L1):</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::StandardStreams</name>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <source>Longer than %1 bytes</source>
        <translation>Langer dan %L1 bytes</translation>
    </message>
    <message>
        <source>Could not write</source>
        <translation>Kon niet schrijven</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Kon niet schrijven: %1</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got more</source>
        <translation>Ongeldige bestandsgrootte: %L1 verwacht, meer gekregen</translation>
    </message>
</context>
<context>
    <name>hobwright::recipe_name_rules</name>
    <message>
        <source>A name holds at most %1 characters; this one has %2</source>
        <translation>Een naam bevat hoogstens %L1 tekens; deze heeft er %L2</translation>
    </message>
    <message>
        <source> Copy</source>
        <comment>added to a recipe&apos;s name for the name of a copy</comment>
        <translation> kopie</translation>
    </message>
    <message>
        <source>The cooktop cannot store %1 in a name</source>
        <translation>De kookplaat kan %1 niet in een naam opslaan</translation>
    </message>
    <message>
        <source>A recipe without a name is not kept in the cooktop&apos;s file</source>
        <translation>Een recept zonder naam wordt niet bewaard in het bestand van de kookplaat</translation>
    </message>
</context>
<context>
    <name>hobwright::save_questions</name>
    <message>
        <source>%1 and %2 would both be “%3” on the cooktop</source>
        <translation>%1 en %2 zouden op de kookplaat allebei &apos;%3&apos; heten</translation>
    </message>
    <message>
        <source>%1 and %2 would all be “%3” on the cooktop</source>
        <translation>%1 en %2 zouden op de kookplaat allemaal &apos;%3&apos; heten</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>1 recipe has a name the cooktop&apos;s file cannot hold.</source>
        <translation>1 recept heeft een naam die het bestand van de kookplaat niet kan bevatten.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes have names the cooktop&apos;s file cannot hold.</source>
        <translation>
            <numerusform>%Ln recept heeft een naam die het bestand van de kookplaat niet kan bevatten.</numerusform>
            <numerusform>%Ln recepten hebben namen die het bestand van de kookplaat niet kan bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>They would be lost or changed in the file. Rename them, or save without them; they stay in the list.</source>
        <translation>Ze zouden in het bestand verloren gaan of veranderen. Hernoem ze of sla op zonder ze; ze blijven in de lijst.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes would share a name on the cooktop.</source>
        <translation>
            <numerusform>%Ln recept zou op de kookplaat een naam delen.</numerusform>
            <numerusform>%Ln recepten zouden op de kookplaat een naam delen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cooktop keeps the first %1 characters of a name. Rename them to tell them apart there, or save them as they are.</source>
        <translation>De kookplaat bewaart de eerste %L1 tekens van een naam. Hernoem ze om ze daar uit elkaar te houden, of sla ze op zoals ze zijn.</translation>
    </message>
    <message>
        <source>Names the Cooktop Cannot Store</source>
        <translation>Namen die de kookplaat niet kan opslaan</translation>
    </message>
    <message>
        <source>Save Without Them</source>
        <translation>Opslaan zonder ze</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Toch opslaan</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Too Many Recipes</source>
        <translation>Te veel recepten</translation>
    </message>
    <message>
        <source>The cooktop&apos;s file holds at most %1 recipes.</source>
        <translation>Het bestand van de kookplaat bevat hoogstens %L1 recepten.</translation>
    </message>
    <message>
        <source>Only the first %1 of your %2 recipes will be saved in the file; the rest stay in the list.</source>
        <translation>Alleen de eerste %L1 van uw %L2 recepten worden in het bestand opgeslagen; de rest blijft in de lijst.</translation>
    </message>
    <message>
        <source>Save First %1</source>
        <translation>Eerste %L1 opslaan</translation>
    </message>
    <message>
        <source>Drive Not Plugged In</source>
        <translation>Station niet aangesloten</translation>
    </message>
    <message>
        <source>Nothing was saved, and your changes are kept. Put the drive back and save again, or save the list somewhere else.</source>
        <translation>Er is niets opgeslagen en uw wijzigingen blijven bewaard. Sluit het station weer aan en sla opnieuw op, of sla de lijst ergens anders op.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Elders opslaan…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Bestand gewijzigd op schijf</translation>
    </message>
    <message>
        <source>%1 changed on disk since you opened it</source>
        <translation>%1 is op schijf gewijzigd sinds u het opende</translation>
    </message>
    <message>
        <source>Overwriting replaces what was written to it elsewhere.</source>
        <translation>Overschrijven vervangt wat er elders in is geschreven.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>%1 already exists in %2</source>
        <translation>%1 bestaat al in %2</translation>
    </message>
    <message>
        <source>Overwriting replaces what it holds with the list.</source>
        <translation>Overschrijven vervangt de inhoud door de lijst.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a recipe&apos;s name in quotation marks</comment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between recipe names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <comment>a recipe&apos;s name and what the file cannot hold</comment>
        <translation>‘%1’: %2</translation>
    </message>
</context>
</TS>
