<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>hobwright::AboutDialog</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>À propos de Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <translation>pour Hobwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Dastmoor Hobwright induction cooktop.

Not affiliated with Dastmoor.</source>
        <translation>Créez, modifiez et organisez vos fichiers de recettes .FA1 pour la plaque à induction Dastmoor Hobwright.

Sans lien avec Dastmoor.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the selected recipe one place, Alt+Home and Alt+End to the top or the bottom.</source>
        <translation>Alt+Up et Alt+Down déplacent la recette sélectionnée d’une place, Alt+Home et Alt+End tout en haut ou tout en bas.</translation>
    </message>
    <message>
        <source>Built by %1</source>
        <comment>the maker&apos;s name</comment>
        <translation>Réalisé par %1</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>hobwright::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Ajouter une recette</translation>
    </message>
    <message>
        <source>Add from</source>
        <translation>Ajouter depuis</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>DEPUIS UN PRÉRÉGLAGE</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>COPIER UNE EXISTANTE</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Choisissez une catégorie</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Veuillez choisir une recette à copier</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Veuillez choisir un préréglage</translation>
    </message>
</context>
<context>
    <name>hobwright::AppCommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Affiche les informations de version et quitte.</translation>
    </message>
    <message>
        <source>Opens, edits and saves the cooktop&apos;s .FA1 recipe files.
Qt&apos;s standard options, such as -platform, -style and -reverse, are taken too.</source>
        <translation>Ouvre, modifie et enregistre les fichiers de recettes .FA1 de la plaque.
Les options standard de Qt, comme -platform, -style et -reverse, sont
également acceptées.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file to open, as the manual page&apos;s synopsis names it</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A device file (.FA1) to open, or a .json or .csv file to import.</source>
        <translation>Un fichier d&apos;appareil (.FA1) à ouvrir, ou un fichier .json ou .csv à importer.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>un seul fichier peut être ouvert à la fois</translation>
    </message>
</context>
<context>
    <name>hobwright::AtomicFileWriter</name>
    <message>
        <source>the drive gave back other bytes than were written</source>
        <translation>le disque a rendu d&apos;autres octets que ceux écrits</translation>
    </message>
    <message>
        <source>another program keeps its folder locked</source>
        <translation>un autre programme garde son dossier verrouillé</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: c&apos;est un lien vers %2, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is read-only; nothing was written</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: il est en lecture seule&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 a d&apos;autres noms (liens physiques)&#xa0;; ils gardent l&apos;ancien contenu</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1 was written, but the drive did not confirm it: %2</source>
        <translation>%1 a été écrit, mais le disque ne l&apos;a pas confirmé&#xa0;: %2</translation>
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
        <translation>La sauvegarde contient les mêmes recettes que la liste affichée.</translation>
    </message>
    <message>
        <source>Only in the backup</source>
        <translation>Uniquement dans la sauvegarde</translation>
    </message>
    <message>
        <source>Only on screen</source>
        <translation>Uniquement à l’écran</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>Modifiées (%L1)</translation>
    </message>
    <message>
        <source>   %1 — backup %2, on screen %3</source>
        <translation>   %1 — sauvegarde %2, à l’écran %3</translation>
    </message>
    <message>
        <source>%1 only in the backup, %2 only on screen, %3 changed</source>
        <translation>%L1 uniquement dans la sauvegarde, %L2 uniquement à l’écran, %L3 modifiées</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>%1 compared with the list on screen</source>
        <translation>%1 comparée à la liste affichée</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupHistoryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Historique des sauvegardes</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?

This will open the backup file. Save it to replace your current file.</source>
        <translation>Restaurer «&#xa0;%1&#xa0;» (%2)&#xa0;?

Le fichier de sauvegarde sera ouvert. Enregistrez-le pour remplacer votre fichier actuel.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>Supprimer la sauvegarde (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Supprimer la sauvegarde</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Effacer toutes les sauvegardes</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>Supprimer tous les fichiers de sauvegarde&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a backup: its file and its age</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%Ln sauvegarde</numerusform>
            <numerusform>%Ln sauvegardes</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every backup could be deleted: %1</source>
        <translation>Certaines sauvegardes n’ont pas pu être supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Aucune sauvegarde pour l’instant</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>Les sauvegardes sont créées automatiquement à l’enregistrement</translation>
    </message>
    <message>
        <source>Could not read the backups</source>
        <translation>Impossible de lire les sauvegardes</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Jusqu’à 10 sauvegardes par fichier sont conservées automatiquement.</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupInfo</name>
    <message>
        <source>%1 B</source>
        <comment>bytes</comment>
        <translation>%L1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>kilobytes</comment>
        <translation>%L1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>megabytes</comment>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <comment>minutes</comment>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <comment>hours</comment>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <comment>days</comment>
        <translation>il y a %1 j</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupRow</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Compare with the list on screen</source>
        <translation>Comparer avec la liste affichée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Comparer %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupService</name>
    <message>
        <source>Cannot read the backup folder %1</source>
        <translation>Impossible de lire le dossier de sauvegarde %1</translation>
    </message>
    <message>
        <source>The backup folder %1 is a link, not a real folder; backups are written only into a real folder you own</source>
        <translation>Le dossier de sauvegarde %1 est un lien, pas un vrai dossier&#xa0;; les sauvegardes ne sont écrites que dans un vrai dossier qui vous appartient</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Impossible de créer le dossier de sauvegarde %1</translation>
    </message>
    <message>
        <source>The backup folder %1 belongs to another user; backups are written only into a folder you own</source>
        <translation>Le dossier de sauvegarde %1 appartient à un autre utilisateur&#xa0;; les sauvegardes ne sont écrites que dans un dossier qui vous appartient</translation>
    </message>
    <message>
        <source>Cannot open the backup folder %1: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier de sauvegarde %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No free backup name for %1</source>
        <translation>Aucun nom de sauvegarde libre pour %1</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1 of %2 files in %3 are left</source>
        <translation>Impossible de supprimer toutes les sauvegardes&#xa0;: il reste %L1 fichiers sur %L2 dans %3</translation>
    </message>
</context>
<context>
    <name>hobwright::CardListAccessible</name>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s place in the list, read after the card</comment>
        <translation>%L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::CopyRecipePrompt</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Copier la recette</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Nom de la nouvelle recette</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>hobwright::DeleteRecipeConfirmation</name>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>hobwright::DonationButton</name>
    <message>
        <source>Opens the donation page in your browser</source>
        <translation>Ouvre la page de dons dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>hobwright::DriveBanner</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>%1 found on %2 —</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 trouvé sur %2 —</translation>
    </message>
    <message>
        <source>%1 Open</source>
        <comment>the banner&apos;s text and its button</comment>
        <translation>%1 Ouvrir</translation>
    </message>
</context>
<context>
    <name>hobwright::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Début minuterie</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin minuterie</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Saisissez le nom de la recette</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Minutes; 0 holds the temperature</source>
        <translation>Minutes&#xa0;; 0 maintient la température</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Veuillez saisir un nom de recette</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Une recette portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Timer must be whole minutes, 0 to %1</source>
        <translation>La minuterie doit être en minutes entières, de 0 à %1</translation>
    </message>
    <message>
        <source>Timer must be 0 to %1 minutes</source>
        <translation>La minuterie doit être comprise entre 0 et %1 minutes</translation>
    </message>
</context>
<context>
    <name>hobwright::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Sélectionnez une recette</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Choisissez une recette dans la liste pour en voir le détail</translation>
    </message>
</context>
<context>
    <name>hobwright::ExchangeController</name>
    <message>
        <source>Export to JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting: %1</source>
        <translation>Erreur lors de l&apos;exportation&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes to %1</source>
        <translation>
            <numerusform>%Ln recette exportée en %1</numerusform>
            <numerusform>%Ln recettes exportées en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importation annulée</translation>
    </message>
    <message>
        <source>Error importing: %1</source>
        <translation>Erreur lors de l&apos;importation&#xa0;: %1</translation>
    </message>
    <message>
        <source>No recipes found in file; %1</source>
        <translation>Aucune recette trouvée dans le fichier&#xa0;; %1</translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>Aucune recette trouvée dans le fichier</translation>
    </message>
    <message>
        <source>Save them to a file before replacing the list?</source>
        <translation>Les enregistrer dans un fichier avant de remplacer la liste&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Added %n recipes</source>
        <translation>
            <numerusform>%Ln recette ajoutée</numerusform>
            <numerusform>%Ln recettes ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced with %n recipes</source>
        <translation>
            <numerusform>Remplacée par %Ln recette</numerusform>
            <numerusform>Remplacée par %Ln recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>Aucune recette à exporter</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n recipes…</source>
        <translation>
            <numerusform>Exportation de %Ln recette…</numerusform>
            <numerusform>Exportation de %Ln recettes…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::ExportService</name>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>«&#xa0;%1&#xa0;» doit être une chaîne de caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an integer</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier</translation>
    </message>
    <message>
        <source>&quot;timer&quot; must be an object</source>
        <translation>«&#xa0;timer&#xa0;» doit être un objet</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number (read as %3)</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre (lu comme %3)</translation>
    </message>
    <message>
        <source>Cannot read %1: exchange files larger than %2 MiB are not read</source>
        <translation>Impossible de lire %1&#xa0;: les fichiers d&apos;échange de plus de %2 Mio ne sont pas lus</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text: %1</source>
        <translation>Le fichier n&apos;est pas un texte UTF-8 valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 fields</source>
        <translation>seulement %L1 champs sur %L2</translation>
    </message>
    <message>
        <source>The file holds more than %1 recipes; Hobwright reads at most %1</source>
        <translation>Le fichier contient plus de %L1 recettes&#xa0;; Hobwright en lit au plus %L1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Ce n&apos;est pas un fichier mais un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::FileController</name>
    <message>
        <source>Save them to a file before opening another?</source>
        <translation>Les enregistrer dans un fichier avant d&apos;en ouvrir un autre&#xa0;?</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1 *.fa1)</source>
        <translation>Fichiers de recettes (*.FA1 *.fa1)</translation>
    </message>
    <message>
        <source>File not found - removed from recent files</source>
        <translation>Fichier introuvable – retiré des fichiers récents</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Erreur lors du chargement du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved, but the drive did not confirm it; keep the drive plugged in and save again</source>
        <translation>Enregistré, mais le lecteur ne l&apos;a pas confirmé&#xa0;; laissez le lecteur branché et enregistrez à nouveau</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Enregistrer le fichier de recettes</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1)</source>
        <translation>Fichiers de recettes (*.FA1)</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>Fichier en lecture seule</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 est en lecture seule. Le remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Its permissions say it is not to be changed. Replacing it puts the list in its place, read-only as well.</source>
        <translation>Ses droits indiquent qu&apos;il ne doit pas être modifié. Le remplacer met la liste à sa place, elle aussi en lecture seule.</translation>
    </message>
    <message>
        <source>File Has Other Names</source>
        <translation>Le fichier a d&apos;autres noms</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 a d&apos;autres noms (liens physiques)&#xa0;; ils gardent l&apos;ancien contenu</translation>
    </message>
    <message>
        <source>Replacing it puts the list under this name only. Save elsewhere to leave the file and its names as they are.</source>
        <translation>Le remplacer met la liste sous ce nom seulement. Enregistrez ailleurs pour laisser le fichier et ses noms tels quels.</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>You have unsaved changes.</source>
        <translation>Vous avez des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save them to a file before restoring the backup?</source>
        <translation>Les enregistrer dans un fichier avant de restaurer la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Error loading backup: %1</source>
        <translation>Erreur lors du chargement de la sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Sauvegarde restaurée. Enregistrez pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 was removed. Your changes are kept: put the drive back and save them.</source>
        <translation>%1 a été retiré. Vos modifications sont conservées&#xa0;: rebranchez le lecteur et enregistrez-les.</translation>
    </message>
</context>
<context>
    <name>hobwright::FileService</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Taille de fichier non valide&#xa0;: %L1 attendus, %L2 obtenus</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>Ce n&apos;est pas un fichier mais un dossier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::HomeScreen</name>
    <message>
        <source>High contrast is shown from the next start</source>
        <translation>Le contraste élevé s&apos;affiche au prochain démarrage</translation>
    </message>
    <message>
        <source>The standard look is shown from the next start</source>
        <translation>L&apos;apparence standard s&apos;affiche au prochain démarrage</translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation>Aucune recette chargée</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>Ouvrir un fichier .FA1</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Stops reading the file; the list stays as it is</source>
        <translation>Arrête la lecture du fichier&#xa0;; la liste reste telle quelle</translation>
    </message>
    <message>
        <source>Moved to %1 of %2</source>
        <translation>Déplacée en position %L1 sur %L2</translation>
    </message>
    <message>
        <source>Save them to a file before closing?</source>
        <translation>Les enregistrer dans un fichier avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Close the open dialog, then open %1 again</source>
        <translation>Fermez la boîte de dialogue ouverte, puis ouvrez à nouveau %1</translation>
    </message>
    <message>
        <source>Cannot open %1: not a .FA1, .json or .csv file</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier .FA1, .json ou .csv</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <comment>the file&apos;s name, the unsaved mark [*] and the application&apos;s name</comment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Untitled[*] — %1</source>
        <comment>the unsaved mark [*] and the application&apos;s name</comment>
        <translation>Sans titre[*] — %1</translation>
    </message>
    <message>
        <source>%1 opens once the file being read is ready</source>
        <translation>%1 s&apos;ouvrira dès que le fichier en cours de lecture sera prêt</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <comment>under the application&apos;s name; Hobwright is the cooktop&apos;s brand</comment>
        <translation>pour Hobwright</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <comment>a badge in capitals</comment>
        <translation>NON ENREGISTRÉ</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Backup history, export to and import from CSV or JSON</source>
        <translation>Historique des sauvegardes, export et import en CSV ou JSON</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <source>File %1</source>
        <comment>the open file&apos;s name</comment>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Temperature unit %1</source>
        <comment>°F or °C</comment>
        <translation>Unité de température %1</translation>
    </message>
    <message numerus="yes">
        <source>The cooktop holds %n recipes; saving leaves out the ones after the %1th</source>
        <translation>
            <numerusform>La plaque contient %Ln recette&#xa0;; l&apos;enregistrement laisse de côté celles après la %L1e</numerusform>
            <numerusform>La plaque contient %Ln recettes&#xa0;; l&apos;enregistrement laisse de côté celles après la %L1e</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recipes in the list, of the %n the cooktop holds</source>
        <translation>
            <numerusform>Recettes de la liste, sur la %Ln que contient la plaque</numerusform>
            <numerusform>Recettes de la liste, sur les %Ln que contient la plaque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes, too many</source>
        <translation>
            <numerusform>%L1 sur %Ln recette, trop nombreuses</numerusform>
            <numerusform>%L1 sur %Ln recettes, trop nombreuses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes</source>
        <translation>
            <numerusform>%L1 sur %Ln recette</numerusform>
            <numerusform>%L1 sur %Ln recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for a file or open one of the recent files</source>
        <translation>Parcourir les fichiers ou ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer les fichiers récents</translation>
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
            <numerusform>Importer %Ln recette</numerusform>
            <numerusform>Importer %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n recipes to import.</source>
        <translation>
            <numerusform>%Ln recette à importer trouvée.</numerusform>
            <numerusform>%Ln recettes à importer trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>Comment voulez-vous les importer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportReport</name>
    <message>
        <source>1 line skipped: %1</source>
        <translation>1 ligne ignorée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%Ln ligne ignorée&#xa0;: %1</numerusform>
            <numerusform>%Ln lignes ignorées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line read with defaults: %1</source>
        <translation>1 ligne lue avec des valeurs par défaut&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines read with defaults: %1</source>
        <translation>
            <numerusform>%Ln ligne lue avec des valeurs par défaut&#xa0;: %1</numerusform>
            <numerusform>%Ln lignes lues avec des valeurs par défaut&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes; %1</source>
        <translation>
            <numerusform>%Ln recette importée&#xa0;; %1</numerusform>
            <numerusform>%Ln recettes importées&#xa0;; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes</source>
        <translation>
            <numerusform>%Ln recette importée</numerusform>
            <numerusform>%Ln recettes importées</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>ligne %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %Ln autre</numerusform>
            <numerusform>… et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the notes of an import</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the lines an import note lists</comment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>hobwright::Intensity</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Moyen-faible</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Moyen-élevé</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>hobwright::LanguageChoices</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes when Hobwright Recipe Manager starts again</source>
        <translation>La langue changera au prochain démarrage de Hobwright Recipe Manager</translation>
    </message>
</context>
<context>
    <name>hobwright::LicencesDialog</name>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>RobotoMono font</source>
        <translation>Police RobotoMono</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Police Material Icons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>hobwright::LoadingSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>hobwright::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright induction cooktop.</source>
        <translation>Recipe Manager vous aide à créer et organiser les recettes de votre plaque à induction Dastmoor Hobwright.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>Ouvrir des fichiers .FA1</translation>
    </message>
    <message>
        <source>Load recipe files from your Hobwright. The file is named HWD310.FA1 on the USB drive.</source>
        <translation>Chargez les fichiers de recettes de votre Hobwright. Sur la clé USB, le fichier s’appelle HWD310.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Créer des recettes</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Ajoutez de nouvelles recettes avec vos températures, minuteries et intensités. Choisissez parmi plus de 50 préréglages intégrés.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Glissez-déposez pour réordonner les recettes. Recherchez et filtrez par catégorie. Exportez en CSV ou JSON.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys to navigate.</source>
        <translation>Cmd+O pour ouvrir, Cmd+S pour enregistrer, Cmd+N pour ajouter des recettes et les flèches pour naviguer.</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Enregistrer et transférer</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Hobwright&apos;s USB drive. That&apos;s it!</source>
        <translation>Enregistrez vos recettes dans un fichier .FA1 et copiez-le sur la clé USB de votre Hobwright. C’est tout&#xa0;!</translation>
    </message>
    <message>
        <source>Welcome to Recipe Manager</source>
        <translation>Bienvenue dans Recipe Manager</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3. %4</source>
        <translation>Page %1 sur %2&#xa0;: %3. %4</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>hobwright::OpenFileDrive</name>
    <message>
        <source>%1 is not plugged in</source>
        <comment>a drive</comment>
        <translation>%1 n&apos;est pas branché</translation>
    </message>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>Le lecteur où se trouvait %1 n&apos;est pas branché</translation>
    </message>
</context>
<context>
    <name>hobwright::OverlayDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>hobwright::Preset</name>
    <message>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Tempérage du chocolat blanc</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Tempérage du chocolat au lait</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Tempérage du chocolat noir</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Fonte du chocolat blanc</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Fonte du chocolat au lait</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Fonte du chocolat noir</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Œufs</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Pasteurisation des œufs en coquille</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Œufs brouillés lents à la française</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Œufs pochés traditionnels</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Omelette française classique</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Œufs au plat</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Thé</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Infusion de thé vert</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Infusion de thé blanc</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Infusion de thé oolong</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Infusion de tisane</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Infusion de thé noir</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Sauces</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Maintien de l&apos;émulsion de beurre blanc</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Maintien de la sauce hollandaise</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Beurre émulsionné pour arroser</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Crème anglaise / base de glace</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Crème pâtissière</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Lemon curd</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Sauce aux canneberges frémissante</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Consommé clair, à peine frémissant</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Fond clair, juste sous le frémissement</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Infuser le kombu, le retirer à cette température</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Ajouter la bonite, infuser brièvement</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Beurre</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Clarification du beurre</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Beurre noisette</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Suer l&apos;ail</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Sauter l&apos;ail</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Oignons caramélisés lentement à feu doux</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Sauter les carottes</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Caraméliser les carottes</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Friture</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Friture (général)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Friture de beignets</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Frites</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Pommes de terre frites (friture chaude)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Faire revenir la pâte de curry</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Plancha</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Croque au fromage lentement à feu doux</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pancakes</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Sauté au wok</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Cuisson du steak</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Cuisson du burger à point-saignant</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Cuisson du burger à point</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Saisir les burgers</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Saisir le steak</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Saisir les Saint-Jacques</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Saisie à feu vif</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Saisie à feu maximal après sous vide</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Protéines</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Pocher le homard au beurre monté</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Pochage doux du poisson</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Crevettes sautées au wok</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Cuisson du poulet en dés</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Confit lent dans la graisse</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Confiserie</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Stade du filet pour les sirops</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Stade du petit boulé pour le fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Stade du grand boulé pour les caramels</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Stade du boulé dur pour le nougat</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Stade du petit cassé pour les bonbons tendres</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Stade du grand cassé pour le croquant</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Stade du caramel</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Sauce caramel foncé</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Torréfaction des noix</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Torréfaction des épices</translation>
    </message>
</context>
<context>
    <name>hobwright::PresetName</name>
    <message>
        <source>White Chocolate Temper</source>
        <translation>Tempérage choc. blanc</translation>
    </message>
    <message>
        <source>Milk Chocolate Temper</source>
        <translation>Tempérage choc. au lait</translation>
    </message>
    <message>
        <source>Dark Chocolate Temper</source>
        <translation>Tempérage choc. noir</translation>
    </message>
    <message>
        <source>White Chocolate Melt</source>
        <translation>Fonte choc. blanc</translation>
    </message>
    <message>
        <source>Milk Chocolate Melt</source>
        <translation>Fonte choc. au lait</translation>
    </message>
    <message>
        <source>Dark Chocolate Melt</source>
        <translation>Fonte choc. noir</translation>
    </message>
    <message>
        <source>Eggs Pasteurized</source>
        <translation>Oeufs pasteurisés</translation>
    </message>
    <message>
        <source>Slow Scrambled Eggs</source>
        <translation>Oeufs brouillés lents</translation>
    </message>
    <message>
        <source>Poached Egg</source>
        <translation>Oeuf poché</translation>
    </message>
    <message>
        <source>French Omelet</source>
        <translation>Omelette française</translation>
    </message>
    <message>
        <source>Fried Eggs</source>
        <translation>Oeufs au plat</translation>
    </message>
    <message>
        <source>Green Tea</source>
        <translation>Thé vert</translation>
    </message>
    <message>
        <source>White Tea</source>
        <translation>Thé blanc</translation>
    </message>
    <message>
        <source>Oolong Tea</source>
        <translation>Thé oolong</translation>
    </message>
    <message>
        <source>Herbal Tea</source>
        <translation>Tisane</translation>
    </message>
    <message>
        <source>Black Tea</source>
        <translation>Thé noir</translation>
    </message>
    <message>
        <source>Beurre Blanc (Hold)</source>
        <translation>Beurre blanc (maintien)</translation>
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
        <translation>Crème anglaise</translation>
    </message>
    <message>
        <source>Pastry Cream</source>
        <translation>Crème pâtissière</translation>
    </message>
    <message>
        <source>Lemon Curd</source>
        <translation>Lemon curd</translation>
    </message>
    <message>
        <source>Cranberry Sauce</source>
        <translation>Sauce canneberges</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Consommé</translation>
    </message>
    <message>
        <source>Clear Stock</source>
        <translation>Fond clair</translation>
    </message>
    <message>
        <source>Dashi - Kombu</source>
        <translation>Dashi - kombu</translation>
    </message>
    <message>
        <source>Dashi - Bonito</source>
        <translation>Dashi - bonite</translation>
    </message>
    <message>
        <source>Clarified Butter</source>
        <translation>Beurre clarifié</translation>
    </message>
    <message>
        <source>Browned Butter</source>
        <translation>Beurre noisette</translation>
    </message>
    <message>
        <source>Garlic Sweated</source>
        <translation>Ail sué</translation>
    </message>
    <message>
        <source>Garlic Sautéed</source>
        <translation>Ail sauté</translation>
    </message>
    <message>
        <source>Caramelized Onions</source>
        <translation>Oignons caramélisés</translation>
    </message>
    <message>
        <source>Carrots Sautéed</source>
        <translation>Carottes sautées</translation>
    </message>
    <message>
        <source>Carrots Caramelized</source>
        <translation>Carottes caramélisées</translation>
    </message>
    <message>
        <source>Deep Fry 350°F</source>
        <translation>Friture 350°F</translation>
    </message>
    <message>
        <source>Donuts</source>
        <translation>Beignets</translation>
    </message>
    <message>
        <source>French Fries</source>
        <translation>Frites</translation>
    </message>
    <message>
        <source>Potatoes Deep Fried</source>
        <translation>Pommes de terre frites</translation>
    </message>
    <message>
        <source>Curry Paste Fry</source>
        <translation>Pâte de curry revenue</translation>
    </message>
    <message>
        <source>Grilled Cheese</source>
        <translation>Croque au fromage</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pancakes</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Stir Fry</source>
        <translation>Sauté au wok</translation>
    </message>
    <message>
        <source>Steak Cook</source>
        <translation>Cuisson steak</translation>
    </message>
    <message>
        <source>Burger Med-Rare</source>
        <translation>Burger à point-saignant</translation>
    </message>
    <message>
        <source>Burger Medium</source>
        <translation>Burger à point</translation>
    </message>
    <message>
        <source>Burger Sear</source>
        <translation>Burger saisi</translation>
    </message>
    <message>
        <source>Steak Sear</source>
        <translation>Steak saisi</translation>
    </message>
    <message>
        <source>Scallops</source>
        <translation>Saint-Jacques</translation>
    </message>
    <message>
        <source>Sear 450°F</source>
        <translation>Saisir 450°F</translation>
    </message>
    <message>
        <source>Post Sous Vide Sear</source>
        <translation>Saisie après sous vide</translation>
    </message>
    <message>
        <source>Lobster Poach</source>
        <translation>Homard poché</translation>
    </message>
    <message>
        <source>Fish Poach</source>
        <translation>Poisson poché</translation>
    </message>
    <message>
        <source>Shrimp Stir Fry</source>
        <translation>Crevettes au wok</translation>
    </message>
    <message>
        <source>Chicken Cubed</source>
        <translation>Poulet en dés</translation>
    </message>
    <message>
        <source>Confit (Duck/Pork)</source>
        <translation>Confit (canard/porc)</translation>
    </message>
    <message>
        <source>Candy: Thread Stage</source>
        <translation>Sucre&#xa0;: stade du filet</translation>
    </message>
    <message>
        <source>Candy: Soft Ball</source>
        <translation>Sucre&#xa0;: petit boulé</translation>
    </message>
    <message>
        <source>Candy: Firm Ball</source>
        <translation>Sucre&#xa0;: grand boulé</translation>
    </message>
    <message>
        <source>Candy: Hard Ball</source>
        <translation>Sucre&#xa0;: boulé dur</translation>
    </message>
    <message>
        <source>Candy: Soft Crack</source>
        <translation>Sucre&#xa0;: petit cassé</translation>
    </message>
    <message>
        <source>Candy: Hard Crack</source>
        <translation>Sucre&#xa0;: grand cassé</translation>
    </message>
    <message>
        <source>Candy: Caramel</source>
        <translation>Sucre&#xa0;: caramel</translation>
    </message>
    <message>
        <source>Caramel Sauce</source>
        <translation>Sauce caramel</translation>
    </message>
    <message>
        <source>Nuts Toasted</source>
        <translation>Noix torréfiées</translation>
    </message>
    <message>
        <source>Spices Toasted</source>
        <translation>Épices torréfiées</translation>
    </message>
</context>
<context>
    <name>hobwright::Recipe</name>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>La température doit être comprise entre 75 et 510 °F</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>Les données de recette doivent faire 36 octets</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>La minuterie ne peut pas être négative</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>Les heures de la minuterie ne peuvent pas dépasser 255</translation>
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
        <translation>Le lecteur où se trouvait %1 n&apos;est pas branché</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 a changé sur le disque depuis son ouverture</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBookStepText</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Add &quot;%1&quot;</source>
        <translation>Annuler l&apos;ajout de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo Create &quot;%1&quot;</source>
        <translation>Annuler la création de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo Copy &quot;%1&quot;</source>
        <translation>Annuler la copie de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo Edit &quot;%1&quot;</source>
        <translation>Annuler la modification de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo Delete &quot;%1&quot;</source>
        <translation>Annuler la suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo Move &quot;%1&quot;</source>
        <translation>Annuler le déplacement de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipe</source>
        <translation>
            <numerusform>Annuler l&apos;importation de %Ln recette</numerusform>
            <numerusform>Annuler l&apos;importation de %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipes</source>
        <translation>
            <numerusform>Annuler l&apos;importation de %Ln recette</numerusform>
            <numerusform>Annuler l&apos;importation de %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Annuler le remplacement de la liste par %Ln recette</numerusform>
            <numerusform>Annuler le remplacement de la liste par %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Annuler le remplacement de la liste par %Ln recette</numerusform>
            <numerusform>Annuler le remplacement de la liste par %Ln recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Restore Backup</source>
        <translation>Annuler la restauration de la sauvegarde</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo Add &quot;%1&quot;</source>
        <translation>Rétablir l&apos;ajout de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo Create &quot;%1&quot;</source>
        <translation>Rétablir la création de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo Copy &quot;%1&quot;</source>
        <translation>Rétablir la copie de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo Edit &quot;%1&quot;</source>
        <translation>Rétablir la modification de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo Delete &quot;%1&quot;</source>
        <translation>Rétablir la suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Redo Move &quot;%1&quot;</source>
        <translation>Rétablir le déplacement de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipe</source>
        <translation>
            <numerusform>Rétablir l&apos;importation de %Ln recette</numerusform>
            <numerusform>Rétablir l&apos;importation de %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipes</source>
        <translation>
            <numerusform>Rétablir l&apos;importation de %Ln recette</numerusform>
            <numerusform>Rétablir l&apos;importation de %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Rétablir le remplacement de la liste par %Ln recette</numerusform>
            <numerusform>Rétablir le remplacement de la liste par %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Rétablir le remplacement de la liste par %Ln recette</numerusform>
            <numerusform>Rétablir le remplacement de la liste par %Ln recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo Restore Backup</source>
        <translation>Rétablir la restauration de la sauvegarde</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeCategory</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Protéines</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Fruits de mer</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Œufs</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Produits laitiers</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Confiserie</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Friture</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Céréales</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeDetail</name>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Début minuterie</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin minuterie</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Aucune (maintien temp.)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>DONNÉES BRUTES</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Données brutes</translation>
    </message>
    <message>
        <source>Shows the recipe&apos;s settings bytes in hexadecimal</source>
        <translation>Affiche les octets de réglage de la recette en hexadécimal</translation>
    </message>
    <message>
        <source>Settings bytes in hexadecimal</source>
        <translation>Octets de réglage en hexadécimal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit this recipe (Return)</source>
        <translation>Modifier cette recette (Entrée)</translation>
    </message>
    <message>
        <source>Copy this recipe under a new name (Cmd+D)</source>
        <translation>Copier cette recette sous un nouveau nom (Cmd+D)</translation>
    </message>
    <message>
        <source>Delete this recipe (Delete)</source>
        <translation>Supprimer cette recette (Suppr)</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeJsonReader</name>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The JSON document must be an object</source>
        <translation>Le document JSON doit être un objet</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>«&#xa0;recipes&#xa0;» doit être un tableau</translation>
    </message>
    <message>
        <source>Every recipe must be a JSON object</source>
        <translation>Chaque recette doit être un objet JSON</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListFilter</name>
    <message>
        <source>Clear the search to reorder</source>
        <translation>Effacez la recherche pour réordonner</translation>
    </message>
    <message>
        <source>Show all categories to reorder</source>
        <translation>Affichez toutes les catégories pour réordonner</translation>
    </message>
    <message>
        <source>Sort by Custom to reorder</source>
        <translation>Choisissez le tri «&#xa0;Perso.&#xa0;» pour réordonner</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListPanel</name>
    <message>
        <source>Custom</source>
        <translation>Perso.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <comment>the number of recipes</comment>
        <translation>RECETTES (%L1)</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rechercher des recettes</translation>
    </message>
    <message>
        <source>Shows the recipes whose name contains the text (Cmd+F)</source>
        <translation>Affiche les recettes dont le nom contient le texte (Cmd+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Shows only the recipes of one category</source>
        <translation>N’affiche que les recettes d’une catégorie</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Orders the list by name or temperature</source>
        <translation>Trie la liste par nom ou température</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Clears the search, the category and the sort order (Escape)</source>
        <translation>Réinitialise la recherche, la catégorie et le tri (Échap)</translation>
    </message>
    <message numerus="yes">
        <source>SHOWING %1 OF %n</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 SUR %Ln RECETTE</numerusform>
            <numerusform>%L1 SUR %Ln RECETTES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %n recipes…</source>
        <comment>while the sorted list is worked out</comment>
        <translation>
            <numerusform>Tri de %Ln recette…</numerusform>
            <numerusform>Tri de %Ln recettes…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes…</source>
        <comment>while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Recherche dans %Ln recette…</numerusform>
            <numerusform>Recherche dans %Ln recettes…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes</source>
        <comment>spoken while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Recherche dans %Ln recette</numerusform>
            <numerusform>Recherche dans %Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHOWING … OF %n</source>
        <comment>recipes shown, not yet known, of all</comment>
        <translation>
            <numerusform>… SUR %Ln RECETTE</numerusform>
            <numerusform>… SUR %Ln RECETTES</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeSpokenText</name>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%Ln recette</numerusform>
            <numerusform>%Ln recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%Ln recette</numerusform>
            <numerusform>%Ln recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>démarre immédiatement</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>démarre à température</translation>
    </message>
    <message>
        <source>starts manually</source>
        <translation>démarre manuellement</translation>
    </message>
    <message>
        <source>Temperature %1</source>
        <translation>Température %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Pas de minuterie</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <comment>a timer&apos;s duration and how it starts</comment>
        <translation>Minuterie %1, %2</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensité %1</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipe</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Recettes affichées&#xa0;: %L1 sur %Ln</numerusform>
            <numerusform>Recettes affichées&#xa0;: %L1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipes</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Recettes affichées&#xa0;: %L1 sur %Ln</numerusform>
            <numerusform>Recettes affichées&#xa0;: %L1 sur %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeWizardDialog</name>
    <message>
        <source>Set Temperature</source>
        <translation>Régler la température</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Choisissez la température de cuisson</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Réglages de la minuterie</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Configurez la minuterie de cuisson</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Derniers détails</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Nommez votre recette et vérifiez</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Assistant de recette</translation>
    </message>
    <message>
        <source>Discard this recipe?</source>
        <translation>Abandonner cette recette&#xa0;?</translation>
    </message>
    <message>
        <source>What you entered in the wizard will be lost.</source>
        <translation>Ce que vous avez saisi dans l&apos;assistant sera perdu.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Up and Down change the temperature by 10 °F, Left and Right by 1 °F</source>
        <translation>Haut et Bas changent la température de 10 °F, Gauche et Droite de 1 °F</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÉ</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Utiliser la minuterie</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Maintien de la température</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>La température est maintenue jusqu&apos;à l&apos;arrêt manuel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Début minuterie</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Fin de minuterie</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Moins de temps</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Plus de temps</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Saisissez un nom pour votre recette</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>RÉSUMÉ DE LA RECETTE</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Début minuterie</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin minuterie</translation>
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
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Veuillez saisir un nom de recette</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Créer la recette</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Temperature %1 °F</source>
        <translation>Température %1 °F</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>La minuterie décompte pendant la cuisson</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>La température est maintenue sans limite</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Arrêt (maintien temp.)</translation>
    </message>
    <message>
        <source>Off, holds the temperature</source>
        <translation>Arrêt, maintient la température</translation>
    </message>
</context>
<context>
    <name>hobwright::SaveSuccessDialog</name>
    <message>
        <source>File Saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Fichier enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>Aucune sauvegarde n&apos;a été faite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>Recipe Manager vous plaît&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>hobwright::ScreenCommands</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Next Recipe</source>
        <translation>Recette suivante</translation>
    </message>
    <message>
        <source>Previous Recipe</source>
        <translation>Recette précédente</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en haut</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placer en bas</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Toggle °F/°C</source>
        <translation>Basculer °F/°C</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Historique des sauvegardes</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importer depuis CSV</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Importer depuis JSON</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>À propos de Recipe Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Open (Cmd+O)</source>
        <translation>Ouvrir (Cmd+O)</translation>
    </message>
    <message>
        <source>Save As (Cmd+S)</source>
        <translation>Enregistrer sous (Cmd+S)</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerDisplay</name>
    <message>
        <source>@TEMP</source>
        <comment>the timer starts once the pan is at temperature: a short capital caption painted small at the top of the timer ring</comment>
        <translation>À TEMP.</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <comment>the timer is started by hand: a short capital caption painted small at the top of the timer ring</comment>
        <translation>MANUEL</translation>
    </message>
    <message>
        <source>NOW</source>
        <comment>the timer starts at once: a short capital caption painted small at the top of the timer ring</comment>
        <translation>IMMÉDIAT</translation>
    </message>
    <message>
        <source>H    M    S</source>
        <comment>captions under the timer&apos;s hours, minutes and seconds: one short word each, four spaces apart</comment>
        <translation>h    min    s</translation>
    </message>
    <message>
        <source>M    S</source>
        <comment>captions under the timer&apos;s minutes and seconds: one short word each, four spaces apart</comment>
        <translation>min    s</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerEnd</name>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Maintien au chaud</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerStart</name>
    <message>
        <source>Immediate</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>À température</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>hobwright::UiLanguage</name>
    <message>
        <source>English</source>
        <comment>the name of the translation&apos;s language in itself</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>hobwright::WarningQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>format «&#xa0;%1&#xa0;» inconnu (attendu&#xa0;: fa1, json ou csv)</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <source>convert needs IN and OUT</source>
        <translation>convert a besoin de IN et OUT</translation>
    </message>
    <message>
        <source>diff needs two files, A and B</source>
        <translation>diff a besoin de deux fichiers, A et B</translation>
    </message>
    <message>
        <source>diff reads standard input for one of A and B only</source>
        <translation>diff ne lit l&apos;entrée standard que pour l&apos;un de A et B</translation>
    </message>
    <message>
        <source>backups needs the name of one device FILE</source>
        <translation>backups a besoin du nom d&apos;un fichier d&apos;appareil FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 a besoin d&apos;un fichier FILE</translation>
    </message>
    <message>
        <source>--truncate belongs to convert</source>
        <translation>--truncate appartient à convert</translation>
    </message>
    <message>
        <source>--to belongs to convert, the one command that writes a file</source>
        <translation>--to appartient à convert, la seule commande qui écrit un fichier</translation>
    </message>
    <message>
        <source>backups reads no file, so it takes no --from</source>
        <translation>backups ne lit aucun fichier, il ne prend donc pas --from</translation>
    </message>
    <message>
        <source>check inspects device files only: --from fa1</source>
        <translation>check n&apos;inspecte que les fichiers d&apos;appareil&#xa0;: --from fa1</translation>
    </message>
    <message>
        <source>reading standard input needs --from FORMAT</source>
        <translation>la lecture de l&apos;entrée standard a besoin de --from FORMAT</translation>
    </message>
    <message>
        <source>writing standard output needs --to FORMAT</source>
        <translation>l&apos;écriture de la sortie standard a besoin de --to FORMAT</translation>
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
        <translation>Utilisation&#xa0;:
  hobwright-cli show FILE [--from FORMAT]     afficher chaque recette, dans l&apos;ordre du fichier
  hobwright-cli check FILE [--from fa1]       rendre compte de l&apos;intégrité du fichier
                                              d&apos;appareil&#xa0;: code de sortie 0 s&apos;il est intact,
                                              1 si quelque chose ne l&apos;est pas, 2 s&apos;il ne peut
                                              pas être lu
  hobwright-cli convert IN OUT [--truncate]   convertir entre fichiers .FA1, .json et .csv,
                [--from FORMAT] [--to FORMAT] choisis selon l&apos;extension ou donnés comme fa1,
                                              json ou csv&#xa0;; --truncate garde les 224
                                              premières recettes quand les autres ne tiennent
                                              pas dans un fichier .FA1&#xa0;; code de sortie 1,
                                              sans rien écrire, quand un fichier .json ou .csv
                                              ne donne aucune recette
  hobwright-cli diff A B [--from FORMAT]      comparer les recettes de deux fichiers&#xa0;:
                                              seulement dans A, seulement dans B, et modifiées
                                              (même nom, autres réglages)&#xa0;; code de sortie 0
                                              quand ils contiennent les mêmes, 1 quand ils
                                              diffèrent
  hobwright-cli backups FILE                  lister les sauvegardes gardées d&apos;un fichier
                                              d&apos;appareil, les plus récentes d&apos;abord&#xa0;: heure,
                                              taille en octets, chemin&#xa0;; code de sortie 1
                                              quand il n&apos;y en a aucune
  hobwright-cli -h | --help                   afficher cette aide
  hobwright-cli -v | --version                afficher la version

Les fichiers sont lus selon leur extension&#xa0;: .FA1 et .backup (les sauvegardes que l&apos;application
garde) comme fichiers d&apos;appareil, .json et .csv comme fichiers d&apos;échange&#xa0;; show et check lisent
tout autre fichier comme fichier d&apos;appareil. --from FORMAT (fa1, json ou csv) lit chaque fichier
que la commande lit comme FORMAT&#xa0;; --to FORMAT écrit le OUT de convert comme FORMAT.
Un FILE, IN, A ou B valant - est l&apos;entrée standard (pour diff, d&apos;un seul côté), lue comme fichier
d&apos;appareil sauf si --from donne son format&#xa0;; un OUT valant - est la sortie standard. convert a
besoin de --from pour l&apos;entrée standard et de --to pour la sortie standard. Les options peuvent
se placer n&apos;importe où&#xa0;; après --, chaque argument est un fichier, ce qui permet de nommer un
fichier dont le nom commence par -.
</translation>
    </message>
    <message>
        <source>It</source>
        <comment>the file, as the subject at the start of a message about it</comment>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>no backups kept in %1</source>
        <translation>aucune sauvegarde conservée dans %1</translation>
    </message>
    <message>
        <source>not valid UTF-8, so no file of that exact name can be opened</source>
        <translation>UTF-8 non valide, aucun fichier portant exactement ce nom ne peut donc être ouvert</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::ConvertCommand</name>
    <message>
        <source>Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)</source>
        <translation>Type de fichier inconnu (attendu&#xa0;: .FA1, .backup, .json ou .csv, ou --from FORMAT)</translation>
    </message>
    <message>
        <source>Unknown file type (expected .FA1, .json or .csv, or --to FORMAT)</source>
        <translation>Type de fichier inconnu (attendu&#xa0;: .FA1, .json ou .csv, ou --to FORMAT)</translation>
    </message>
    <message>
        <source>no recipes found</source>
        <translation>aucune recette trouvée</translation>
    </message>
    <message>
        <source>no recipes found; %1</source>
        <translation>aucune recette trouvée&#xa0;; %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes do not fit in a device file, which holds at most %2; use --truncate to keep the first %2</source>
        <translation>
            <numerusform>%L1 recette sur %Ln ne tient pas dans un fichier d&apos;appareil, qui en contient au plus %L2&#xa0;; --truncate garde les %L2 premières</numerusform>
            <numerusform>%L1 recettes sur %Ln ne tiennent pas dans un fichier d&apos;appareil, qui en contient au plus %L2&#xa0;; --truncate garde les %L2 premières</numerusform>
        </translation>
    </message>
    <message>
        <source>  recipe %1 &quot;%2&quot;: %3</source>
        <translation>  recette %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>A device file cannot hold these recipes&apos; names as they are; nothing was written:
%1</source>
        <translation>Un fichier d&apos;appareil ne peut pas contenir les noms de ces recettes tels quels&#xa0;; rien n&apos;a été écrit&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n recipes to %1</source>
        <translation>
            <numerusform>%Ln recette écrite dans %1</numerusform>
            <numerusform>%Ln recettes écrites dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DeviceFileCheck</name>
    <message>
        <source>%1 (byte %2)</source>
        <comment>a slot and where it starts</comment>
        <translation>%1 (octet %2)</translation>
    </message>
    <message>
        <source>Size: %1 bytes
</source>
        <translation>Taille&#xa0;: %L1 octets
</translation>
    </message>
    <message>
        <source>Recipes: %1
</source>
        <translation>Recettes&#xa0;: %L1
</translation>
    </message>
    <message>
        <source>Result: sound
</source>
        <translation>Résultat&#xa0;: intact
</translation>
    </message>
    <message>
        <source>Result: problems found
</source>
        <translation>Résultat&#xa0;: problèmes trouvés
</translation>
    </message>
    <message>
        <source>Slots skipped for an empty name: %1
</source>
        <translation>Emplacements ignorés pour un nom vide&#xa0;: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no slots</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Checksums: all correct
</source>
        <translation>Sommes de contrôle&#xa0;: toutes correctes
</translation>
    </message>
    <message>
        <source>Wrong checksum: slot %1 &quot;%2&quot; (byte %3)
</source>
        <translation>Somme de contrôle erronée&#xa0;: emplacement %1 «&#xa0;%2&#xa0;» (octet %3)
</translation>
    </message>
    <message>
        <source>Block separators: all intact
</source>
        <translation>Séparateurs de blocs&#xa0;: tous intacts
</translation>
    </message>
    <message>
        <source>Block separators broken in blocks: %1 (byte %2); from there the rest of the file is read as one run of records, without separators
</source>
        <translation>Séparateurs de blocs rompus dans les blocs&#xa0;: %1 (octet %2)&#xa0;; à partir de là, le reste du fichier est lu comme une seule suite d&apos;enregistrements, sans séparateurs
</translation>
    </message>
    <message>
        <source>Data after the recipes: none
</source>
        <translation>Données après les recettes&#xa0;: aucune
</translation>
    </message>
    <message numerus="yes">
        <source>Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n bytes not 0xFF); the application never reads it and the next save drops it
</source>
        <translation>
            <numerusform>Données après les recettes&#xa0;: la lecture s&apos;arrête à l&apos;octet %1, mais les octets %2 à %3 contiennent des données (%Ln octet différent de 0xFF)&#xa0;; l&apos;application ne les lit jamais et le prochain enregistrement les supprime
</numerusform>
            <numerusform>Données après les recettes&#xa0;: la lecture s&apos;arrête à l&apos;octet %1, mais les octets %2 à %3 contiennent des données (%Ln octets différents de 0xFF)&#xa0;; l&apos;application ne les lit jamais et le prochain enregistrement les supprime
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DiffCommand</name>
    <message>
        <source>Only in %1 (%2):</source>
        <translation>Seulement dans %1 (%L2)&#xa0;:</translation>
    </message>
    <message>
        <source>Same recipes in %1 and %2
</source>
        <translation>Mêmes recettes dans %1 et %2
</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Modifiées (%L1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::StandardStreams</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Longer than %1 bytes</source>
        <translation>Plus long que %L1 octets</translation>
    </message>
    <message>
        <source>Could not write</source>
        <translation>Écriture impossible</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>Écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got more</source>
        <translation>Taille de fichier non valide&#xa0;: %L1 attendus, davantage obtenus</translation>
    </message>
</context>
<context>
    <name>hobwright::recipe_name_rules</name>
    <message>
        <source>A name holds at most %1 characters; this one has %2</source>
        <translation>Un nom contient au plus %L1 caractères&#xa0;; celui-ci en a %L2</translation>
    </message>
    <message>
        <source> Copy</source>
        <comment>added to a recipe&apos;s name for the name of a copy</comment>
        <translation> copie</translation>
    </message>
    <message>
        <source>The cooktop cannot store %1 in a name</source>
        <translation>La plaque ne peut pas enregistrer %1 dans un nom</translation>
    </message>
    <message>
        <source>A recipe without a name is not kept in the cooktop&apos;s file</source>
        <translation>Une recette sans nom n&apos;est pas conservée dans le fichier de la plaque</translation>
    </message>
</context>
<context>
    <name>hobwright::save_questions</name>
    <message>
        <source>%1 and %2 would both be “%3” on the cooktop</source>
        <translation>%1 et %2 seraient toutes deux «&#xa0;%3&#xa0;» sur la plaque</translation>
    </message>
    <message>
        <source>%1 and %2 would all be “%3” on the cooktop</source>
        <translation>%1 et %2 seraient toutes «&#xa0;%3&#xa0;» sur la plaque</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 recipe has a name the cooktop&apos;s file cannot hold.</source>
        <translation>1 recette a un nom que le fichier de la plaque ne peut pas contenir.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes have names the cooktop&apos;s file cannot hold.</source>
        <translation>
            <numerusform>%Ln recette a un nom que le fichier de la plaque ne peut pas contenir.</numerusform>
            <numerusform>%Ln recettes ont des noms que le fichier de la plaque ne peut pas contenir.</numerusform>
        </translation>
    </message>
    <message>
        <source>They would be lost or changed in the file. Rename them, or save without them; they stay in the list.</source>
        <translation>Elles seraient perdues ou modifiées dans le fichier. Renommez-les ou enregistrez sans elles&#xa0;; elles restent dans la liste.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes would share a name on the cooktop.</source>
        <translation>
            <numerusform>%Ln recette partagerait un nom sur la plaque.</numerusform>
            <numerusform>%Ln recettes partageraient un nom sur la plaque.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cooktop keeps the first %1 characters of a name. Rename them to tell them apart there, or save them as they are.</source>
        <translation>La plaque garde les %L1 premiers caractères d&apos;un nom. Renommez-les pour les distinguer sur la plaque, ou enregistrez-les telles quelles.</translation>
    </message>
    <message>
        <source>Names the Cooktop Cannot Store</source>
        <translation>Noms que la plaque ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Save Without Them</source>
        <translation>Enregistrer sans elles</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Too Many Recipes</source>
        <translation>Trop de recettes</translation>
    </message>
    <message>
        <source>The cooktop&apos;s file holds at most %1 recipes.</source>
        <translation>Le fichier de la plaque contient au plus %L1 recettes.</translation>
    </message>
    <message>
        <source>Only the first %1 of your %2 recipes will be saved in the file; the rest stay in the list.</source>
        <translation>Seules les %L1 premières de vos %L2 recettes seront enregistrées dans le fichier&#xa0;; les autres restent dans la liste.</translation>
    </message>
    <message>
        <source>Save First %1</source>
        <translation>Enregistrer les %L1 premières</translation>
    </message>
    <message>
        <source>Drive Not Plugged In</source>
        <translation>Lecteur non branché</translation>
    </message>
    <message>
        <source>Nothing was saved, and your changes are kept. Put the drive back and save again, or save the list somewhere else.</source>
        <translation>Rien n&apos;a été enregistré et vos modifications sont conservées. Rebranchez le lecteur et enregistrez à nouveau, ou enregistrez la liste ailleurs.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Enregistrer ailleurs…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>%1 changed on disk since you opened it</source>
        <translation>%1 a changé sur le disque depuis son ouverture</translation>
    </message>
    <message>
        <source>Overwriting replaces what was written to it elsewhere.</source>
        <translation>L&apos;écraser remplace ce qui y a été écrit ailleurs.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>%1 already exists in %2</source>
        <translation>%1 existe déjà dans %2</translation>
    </message>
    <message>
        <source>Overwriting replaces what it holds with the list.</source>
        <translation>L&apos;écraser remplace son contenu par la liste.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a recipe&apos;s name in quotation marks</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between recipe names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <comment>a recipe&apos;s name and what the file cannot hold</comment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
</TS>
