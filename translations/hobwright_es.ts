<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>hobwright::AboutDialog</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>Acerca de Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <translation>para Hobwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Dastmoor Hobwright induction cooktop.

Not affiliated with Dastmoor.</source>
        <translation>Cree, edite y organice sus archivos de recetas .FA1 para la placa de inducción Dastmoor Hobwright.

Sin relación con Dastmoor.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the selected recipe one place, Alt+Home and Alt+End to the top or the bottom.</source>
        <translation>Alt+Up y Alt+Down mueven la receta seleccionada un puesto; Alt+Home y Alt+End, al principio o al final.</translation>
    </message>
    <message>
        <source>Built by %1</source>
        <comment>the maker&apos;s name</comment>
        <translation>Creado por %1</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>hobwright::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Añadir receta</translation>
    </message>
    <message>
        <source>Add from</source>
        <translation>Añadir desde</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>DESDE PREAJUSTE</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>COPIAR EXISTENTE</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Elija una categoría</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Elija una receta para copiar</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Elija un preajuste</translation>
    </message>
</context>
<context>
    <name>hobwright::AppCommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Muestra la información de versión y termina.</translation>
    </message>
    <message>
        <source>Opens, edits and saves the cooktop&apos;s .FA1 recipe files.
Qt&apos;s standard options, such as -platform, -style and -reverse, are taken too.</source>
        <translation>Abre, edita y guarda los archivos de recetas .FA1 de la placa.
También se admiten las opciones estándar de Qt, como -platform, -style y
-reverse.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file to open, as the manual page&apos;s synopsis names it</comment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A device file (.FA1) to open, or a .json or .csv file to import.</source>
        <translation>Un archivo del aparato (.FA1) que abrir, o un archivo .json o .csv que importar.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>solo se puede abrir un archivo a la vez</translation>
    </message>
</context>
<context>
    <name>hobwright::AtomicFileWriter</name>
    <message>
        <source>the drive gave back other bytes than were written</source>
        <translation>la unidad devolvió bytes distintos de los escritos</translation>
    </message>
    <message>
        <source>another program keeps its folder locked</source>
        <translation>otro programa mantiene bloqueada su carpeta</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist</source>
        <translation>No se puede escribir %1: es un enlace a %2, que no existe</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is read-only; nothing was written</source>
        <translation>No se puede escribir %1: es de solo lectura; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 tiene otros nombres (enlaces físicos); conservan el contenido anterior</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder</source>
        <translation>No se puede escribir %1: es una carpeta</translation>
    </message>
    <message>
        <source>%1 was written, but the drive did not confirm it: %2</source>
        <translation>%1 se ha escrito, pero la unidad no lo ha confirmado: %2</translation>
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
        <translation>La copia de seguridad contiene las mismas recetas que la lista en pantalla.</translation>
    </message>
    <message>
        <source>Only in the backup</source>
        <translation>Solo en la copia de seguridad</translation>
    </message>
    <message>
        <source>Only on screen</source>
        <translation>Solo en pantalla</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>Modificadas (%L1)</translation>
    </message>
    <message>
        <source>   %1 — backup %2, on screen %3</source>
        <translation>   %1 — copia %2, en pantalla %3</translation>
    </message>
    <message>
        <source>%1 only in the backup, %2 only on screen, %3 changed</source>
        <translation>%L1 solo en la copia, %L2 solo en pantalla, %L3 modificadas</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>%1 compared with the list on screen</source>
        <translation>%1 comparada con la lista en pantalla</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>No se pudo leer %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupHistoryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Historial de copias de seguridad</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?

This will open the backup file. Save it to replace your current file.</source>
        <translation>¿Restaurar «%1» (%2)?

Se abrirá el archivo de la copia de seguridad. Guárdelo para reemplazar su archivo actual.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>¿Eliminar la copia de seguridad (%1)?</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Eliminar copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Borrar todas las copias</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>¿Eliminar todos los archivos de copia de seguridad? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a backup: its file and its age</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%Ln copia</numerusform>
            <numerusform>%Ln copias</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every backup could be deleted: %1</source>
        <translation>No se pudieron eliminar todas las copias: %1</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Aún no hay copias</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>Las copias se crean automáticamente al guardar</translation>
    </message>
    <message>
        <source>Could not read the backups</source>
        <translation>No se pudieron leer las copias</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Se conservan automáticamente hasta 10 copias por archivo.</translation>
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
        <translation>Justo ahora</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <comment>minutes</comment>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <comment>hours</comment>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <comment>days</comment>
        <translation>hace %1 d</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupRow</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Compare with the list on screen</source>
        <translation>Comparar con la lista en pantalla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Comparar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a button&apos;s name: %1 is a backup, its file and its age</comment>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>hobwright::BackupService</name>
    <message>
        <source>Cannot read the backup folder %1</source>
        <translation>No se puede leer la carpeta de copias de seguridad %1</translation>
    </message>
    <message>
        <source>The backup folder %1 is a link, not a real folder; backups are written only into a real folder you own</source>
        <translation>La carpeta de copias de seguridad %1 es un enlace, no una carpeta real; las copias solo se escriben en una carpeta real que sea suya</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>No se puede crear la carpeta de copias de seguridad %1</translation>
    </message>
    <message>
        <source>The backup folder %1 belongs to another user; backups are written only into a folder you own</source>
        <translation>La carpeta de copias de seguridad %1 pertenece a otro usuario; las copias solo se escriben en una carpeta que sea suya</translation>
    </message>
    <message>
        <source>Cannot open the backup folder %1: %2</source>
        <translation>No se puede abrir la carpeta de copias de seguridad %1: %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>No se puede copiar %1 en %2: %3</translation>
    </message>
    <message>
        <source>No free backup name for %1</source>
        <translation>No hay un nombre de copia de seguridad libre para %1</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1 of %2 files in %3 are left</source>
        <translation>No se pudieron eliminar todas las copias de seguridad: quedan %L1 de %L2 archivos en %3</translation>
    </message>
</context>
<context>
    <name>hobwright::CardListAccessible</name>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s place in the list, read after the card</comment>
        <translation>%L1 de %L2</translation>
    </message>
</context>
<context>
    <name>hobwright::CopyRecipePrompt</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Copiar receta</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Nombre de la nueva receta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>hobwright::DeleteRecipeConfirmation</name>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
</context>
<context>
    <name>hobwright::DonationButton</name>
    <message>
        <source>Opens the donation page in your browser</source>
        <translation>Abre la página de donaciones en su navegador</translation>
    </message>
</context>
<context>
    <name>hobwright::DriveBanner</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>%1 found on %2 —</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 encontrado en %2 —</translation>
    </message>
    <message>
        <source>%1 Open</source>
        <comment>the banner&apos;s text and its button</comment>
        <translation>%1 Abrir</translation>
    </message>
</context>
<context>
    <name>hobwright::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Editar receta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Inicio del temporizador</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin del temporizador</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Introduzca el nombre de la receta</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
    <message>
        <source>Minutes; 0 holds the temperature</source>
        <translation>Minutos; 0 mantiene la temperatura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 de %2 caracteres</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Introduzca un nombre de receta</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Ya existe una receta con este nombre</translation>
    </message>
    <message>
        <source>Timer must be whole minutes, 0 to %1</source>
        <translation>El temporizador debe ser en minutos enteros, de 0 a %1</translation>
    </message>
    <message>
        <source>Timer must be 0 to %1 minutes</source>
        <translation>El temporizador debe estar entre 0 y %1 minutos</translation>
    </message>
</context>
<context>
    <name>hobwright::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Seleccione una receta</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Elija una receta de la lista para ver los detalles</translation>
    </message>
</context>
<context>
    <name>hobwright::ExchangeController</name>
    <message>
        <source>Export to JSON</source>
        <translation>Exportar a JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes to %1</source>
        <translation>
            <numerusform>%Ln receta exportada a %1</numerusform>
            <numerusform>%Ln recetas exportadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importación cancelada</translation>
    </message>
    <message>
        <source>Error importing: %1</source>
        <translation>Error al importar: %1</translation>
    </message>
    <message>
        <source>No recipes found in file; %1</source>
        <translation>No se encontraron recetas en el archivo; %1</translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>No se encontraron recetas en el archivo</translation>
    </message>
    <message>
        <source>Save them to a file before replacing the list?</source>
        <translation>¿Guardarlos en un archivo antes de reemplazar la lista?</translation>
    </message>
    <message numerus="yes">
        <source>Added %n recipes</source>
        <translation>
            <numerusform>%Ln receta añadida</numerusform>
            <numerusform>%Ln recetas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced with %n recipes</source>
        <translation>
            <numerusform>Reemplazada por %Ln receta</numerusform>
            <numerusform>Reemplazada por %Ln recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>No hay recetas para exportar</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n recipes…</source>
        <translation>
            <numerusform>Exportando %Ln receta…</numerusform>
            <numerusform>Exportando %Ln recetas…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::ExportService</name>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>«%1» debe ser una cadena de texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an integer</source>
        <translation>«%1» debe ser un número entero</translation>
    </message>
    <message>
        <source>&quot;timer&quot; must be an object</source>
        <translation>«timer» debe ser un objeto</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number (read as %3)</source>
        <translation>%1 «%2» no es un número (leído como %3)</translation>
    </message>
    <message>
        <source>Cannot read %1: exchange files larger than %2 MiB are not read</source>
        <translation>No se puede leer %1: los archivos de intercambio de más de %2 MiB no se leen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text: %1</source>
        <translation>El archivo no es texto UTF-8 válido: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 fields</source>
        <translation>solo %L1 de %L2 campos</translation>
    </message>
    <message>
        <source>The file holds more than %1 recipes; Hobwright reads at most %1</source>
        <translation>El archivo contiene más de %L1 recetas; Hobwright lee como máximo %L1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>No es un archivo sino una carpeta: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>No es un archivo normal: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::FileController</name>
    <message>
        <source>Save them to a file before opening another?</source>
        <translation>¿Guardarlos en un archivo antes de abrir otro?</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1 *.fa1)</source>
        <translation>Archivos de recetas (*.FA1 *.fa1)</translation>
    </message>
    <message>
        <source>File not found - removed from recent files</source>
        <translation>Archivo no encontrado: quitado de los archivos recientes</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Error al cargar el archivo: %1</translation>
    </message>
    <message>
        <source>Saved, but the drive did not confirm it; keep the drive plugged in and save again</source>
        <translation>Guardado, pero la unidad no lo confirmó; deje la unidad conectada y vuelva a guardar</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Guardar archivo de recetas</translation>
    </message>
    <message>
        <source>Recipe files (*.FA1)</source>
        <translation>Archivos de recetas (*.FA1)</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>Archivo de solo lectura</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 es de solo lectura. ¿Reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>Its permissions say it is not to be changed. Replacing it puts the list in its place, read-only as well.</source>
        <translation>Sus permisos indican que no debe modificarse. Al reemplazarlo, la lista ocupa su lugar, también de solo lectura.</translation>
    </message>
    <message>
        <source>File Has Other Names</source>
        <translation>El archivo tiene otros nombres</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the old contents</source>
        <translation>%1 tiene otros nombres (enlaces físicos); conservan el contenido anterior</translation>
    </message>
    <message>
        <source>Replacing it puts the list under this name only. Save elsewhere to leave the file and its names as they are.</source>
        <translation>Al reemplazarlo, la lista queda solo con este nombre. Guarde en otro lugar para dejar el archivo y sus nombres como están.</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>You have unsaved changes.</source>
        <translation>Tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save them to a file before restoring the backup?</source>
        <translation>¿Guardarlos en un archivo antes de restaurar la copia de seguridad?</translation>
    </message>
    <message>
        <source>Error loading backup: %1</source>
        <translation>Error al cargar la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Copia de seguridad restaurada. Guarde para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 was removed. Your changes are kept: put the drive back and save them.</source>
        <translation>Se ha quitado %1. Sus cambios se conservan: vuelva a conectar la unidad y guárdelos.</translation>
    </message>
</context>
<context>
    <name>hobwright::FileService</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Tamaño de archivo no válido: se esperaban %L1, se obtuvieron %L2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Not a file but a folder: %1</source>
        <translation>No es un archivo sino una carpeta: %1</translation>
    </message>
</context>
<context>
    <name>hobwright::HomeScreen</name>
    <message>
        <source>High contrast is shown from the next start</source>
        <translation>El alto contraste se muestra a partir del próximo inicio</translation>
    </message>
    <message>
        <source>The standard look is shown from the next start</source>
        <translation>El aspecto estándar se muestra a partir del próximo inicio</translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation>No hay recetas cargadas</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>Abrir archivo .FA1</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Cancelar importación</translation>
    </message>
    <message>
        <source>Stops reading the file; the list stays as it is</source>
        <translation>Deja de leer el archivo; la lista queda como está</translation>
    </message>
    <message>
        <source>Moved to %1 of %2</source>
        <translation>Movida a la posición %L1 de %L2</translation>
    </message>
    <message>
        <source>Save them to a file before closing?</source>
        <translation>¿Guardarlos en un archivo antes de cerrar?</translation>
    </message>
    <message>
        <source>Close the open dialog, then open %1 again</source>
        <translation>Cierre el cuadro de diálogo abierto y vuelva a abrir %1</translation>
    </message>
    <message>
        <source>Cannot open %1: not a .FA1, .json or .csv file</source>
        <translation>No se puede abrir %1: no es un archivo .FA1, .json ni .csv</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <comment>the file&apos;s name, the unsaved mark [*] and the application&apos;s name</comment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Untitled[*] — %1</source>
        <comment>the unsaved mark [*] and the application&apos;s name</comment>
        <translation>Sin título[*] — %1</translation>
    </message>
    <message>
        <source>%1 opens once the file being read is ready</source>
        <translation>%1 se abrirá en cuanto esté listo el archivo que se está leyendo</translation>
    </message>
    <message>
        <source>for Hobwright</source>
        <comment>under the application&apos;s name; Hobwright is the cooktop&apos;s brand</comment>
        <translation>para Hobwright</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <comment>a badge in capitals</comment>
        <translation>SIN GUARDAR</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Backup history, export to and import from CSV or JSON</source>
        <translation>Historial de copias de seguridad, exportar a CSV o JSON e importar desde ellos</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>No hay ningún archivo cargado</translation>
    </message>
    <message>
        <source>File %1</source>
        <comment>the open file&apos;s name</comment>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Temperature unit %1</source>
        <comment>°F or °C</comment>
        <translation>Unidad de temperatura %1</translation>
    </message>
    <message numerus="yes">
        <source>The cooktop holds %n recipes; saving leaves out the ones after the %1th</source>
        <translation>
            <numerusform>La placa admite %Ln receta; al guardar se omiten las posteriores a la %L1.ª</numerusform>
            <numerusform>La placa admite %Ln recetas; al guardar se omiten las posteriores a la %L1.ª</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recipes in the list, of the %n the cooktop holds</source>
        <translation>
            <numerusform>Recetas de la lista, de la %Ln que admite la placa</numerusform>
            <numerusform>Recetas de la lista, de las %Ln que admite la placa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes, too many</source>
        <translation>
            <numerusform>%L1 de %Ln receta, demasiadas</numerusform>
            <numerusform>%L1 de %Ln recetas, demasiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes</source>
        <translation>
            <numerusform>%L1 de %Ln receta</numerusform>
            <numerusform>%L1 de %Ln recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for a file or open one of the recent files</source>
        <translation>Buscar un archivo o abrir uno de los archivos recientes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a file and the drive it is on</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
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
            <numerusform>Importar %Ln receta</numerusform>
            <numerusform>Importar %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n recipes to import.</source>
        <translation>
            <numerusform>Se ha encontrado %Ln receta para importar.</numerusform>
            <numerusform>Se han encontrado %Ln recetas para importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>¿Cómo quiere importarlas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todas</translation>
    </message>
</context>
<context>
    <name>hobwright::ImportReport</name>
    <message>
        <source>1 line skipped: %1</source>
        <translation>1 línea omitida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%Ln línea omitida: %1</numerusform>
            <numerusform>%Ln líneas omitidas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line read with defaults: %1</source>
        <translation>1 línea leída con valores predeterminados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines read with defaults: %1</source>
        <translation>
            <numerusform>%Ln línea leída con valores predeterminados: %1</numerusform>
            <numerusform>%Ln líneas leídas con valores predeterminados: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes; %1</source>
        <translation>
            <numerusform>%Ln receta importada; %1</numerusform>
            <numerusform>%Ln recetas importadas; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n recipes</source>
        <translation>
            <numerusform>%Ln receta importada</numerusform>
            <numerusform>%Ln recetas importadas</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>línea %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… y %Ln más</numerusform>
            <numerusform>… y %Ln más</numerusform>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Media-baja</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Media-alta</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes when Hobwright Recipe Manager starts again</source>
        <translation>El idioma cambiará la próxima vez que se inicie Hobwright Recipe Manager</translation>
    </message>
</context>
<context>
    <name>hobwright::LicencesDialog</name>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>RobotoMono font</source>
        <translation>Fuente RobotoMono</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Fuente Material Icons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>hobwright::LoadingSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>hobwright::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright induction cooktop.</source>
        <translation>Recipe Manager le ayuda a crear y organizar recetas para su placa de inducción Dastmoor Hobwright.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>Abrir archivos .FA1</translation>
    </message>
    <message>
        <source>Load recipe files from your Hobwright. The file is named HWD310.FA1 on the USB drive.</source>
        <translation>Cargue archivos de recetas de su Hobwright. En la unidad USB, el archivo se llama HWD310.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Crear recetas</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Añada recetas nuevas con temperaturas, temporizadores e intensidades propias. Elija entre más de 50 preajustes incluidos.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Arrastre las recetas para reordenarlas. Busque y filtre por categoría. Exporte a CSV o JSON.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys to navigate.</source>
        <translation>Use Cmd+O para abrir, Cmd+S para guardar, Cmd+N para añadir recetas y las flechas para desplazarse.</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Guardar y transferir</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Hobwright&apos;s USB drive. That&apos;s it!</source>
        <translation>Guarde sus recetas como archivo .FA1 y cópielo en la unidad USB de su Hobwright. ¡Eso es todo!</translation>
    </message>
    <message>
        <source>Welcome to Recipe Manager</source>
        <translation>Bienvenido a Recipe Manager</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3. %4</source>
        <translation>Página %1 de %2: %3. %4</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>hobwright::OpenFileDrive</name>
    <message>
        <source>%1 is not plugged in</source>
        <comment>a drive</comment>
        <translation>%1 no está conectado</translation>
    </message>
    <message>
        <source>The drive %1 was on is not plugged in</source>
        <comment>a file</comment>
        <translation>La unidad en la que estaba %1 no está conectada</translation>
    </message>
</context>
<context>
    <name>hobwright::OverlayDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>hobwright::Preset</name>
    <message>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Templado de chocolate blanco</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Templado de chocolate con leche</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Templado de chocolate negro</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Fundido de chocolate blanco</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Fundido de chocolate con leche</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Fundido de chocolate negro</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Huevos</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Pasteurización de huevos con cáscara</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Huevos revueltos lentos al estilo francés</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Huevos escalfados tradicionales</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Tortilla francesa clásica</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Huevos fritos</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Té</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Infusión de té verde</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Infusión de té blanco</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Infusión de té oolong</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Infusión de hierbas</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Infusión de té negro</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Salsas</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Mantener la emulsión de beurre blanc</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Mantener la salsa holandesa</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Mantequilla emulsionada para rociar</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Crema inglesa / base de helado</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Crema pastelera</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Crema de limón</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Salsa de arándanos a fuego lento</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Caldos</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Consomé claro, apenas hirviendo</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Caldo claro, justo por debajo del hervor</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Extraer el kombu, retirarlo a esta temperatura</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Añadir el bonito, infusionar brevemente</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Mantequilla</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Clarificar mantequilla</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Mantequilla noisette</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Sudar el ajo</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Saltear el ajo</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Cebolla caramelizada a fuego lento</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Saltear zanahorias</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Caramelizar zanahorias</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frituras</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Fritura (general)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Freír donuts</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Patatas fritas</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Patatas fritas (fritura fuerte)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Sofreír pasta de curry</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Plancha</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Sándwich de queso a fuego lento</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Tortitas</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crepes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Sellado</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Salteado</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Cocinar filete</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Cocinar hamburguesa poco hecha</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Cocinar hamburguesa al punto</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Sellar hamburguesas</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Sellar el filete</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Sellar vieiras</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Sellado a fuego fuerte</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Sellado a máxima potencia tras sous vide</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Escalfar bogavante en beurre monté</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Escalfado suave de pescado</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Saltear gambas</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Cocinar pollo en dados</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Confitado lento en grasa</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Dulces</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Punto de hebra para almíbares</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Punto de bola blanda para fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Punto de bola firme para caramelos</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Punto de bola dura para turrón</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Punto de quebrado suave para caramelo masticable</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Punto de quebrado duro para crocante</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Punto de caramelo</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Salsa de caramelo oscuro</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Tostar frutos secos</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Tostar especias</translation>
    </message>
</context>
<context>
    <name>hobwright::PresetName</name>
    <message>
        <source>White Chocolate Temper</source>
        <translation>Templado choc. blanco</translation>
    </message>
    <message>
        <source>Milk Chocolate Temper</source>
        <translation>Templado choc. con leche</translation>
    </message>
    <message>
        <source>Dark Chocolate Temper</source>
        <translation>Templado choc. negro</translation>
    </message>
    <message>
        <source>White Chocolate Melt</source>
        <translation>Fundido choc. blanco</translation>
    </message>
    <message>
        <source>Milk Chocolate Melt</source>
        <translation>Fundido choc. con leche</translation>
    </message>
    <message>
        <source>Dark Chocolate Melt</source>
        <translation>Fundido choc. negro</translation>
    </message>
    <message>
        <source>Eggs Pasteurized</source>
        <translation>Huevos pasteurizados</translation>
    </message>
    <message>
        <source>Slow Scrambled Eggs</source>
        <translation>Huevos revueltos lentos</translation>
    </message>
    <message>
        <source>Poached Egg</source>
        <translation>Huevo escalfado</translation>
    </message>
    <message>
        <source>French Omelet</source>
        <translation>Tortilla francesa</translation>
    </message>
    <message>
        <source>Fried Eggs</source>
        <translation>Huevos fritos</translation>
    </message>
    <message>
        <source>Green Tea</source>
        <translation>Té verde</translation>
    </message>
    <message>
        <source>White Tea</source>
        <translation>Té blanco</translation>
    </message>
    <message>
        <source>Oolong Tea</source>
        <translation>Té oolong</translation>
    </message>
    <message>
        <source>Herbal Tea</source>
        <translation>Infusión de hierbas</translation>
    </message>
    <message>
        <source>Black Tea</source>
        <translation>Té negro</translation>
    </message>
    <message>
        <source>Beurre Blanc (Hold)</source>
        <translation>Beurre blanc (mantener)</translation>
    </message>
    <message>
        <source>Hollandaise Sauce</source>
        <translation>Salsa holandesa</translation>
    </message>
    <message>
        <source>Beurre Monté</source>
        <translation>Beurre monté</translation>
    </message>
    <message>
        <source>Crème Anglaise</source>
        <translation>Crema inglesa</translation>
    </message>
    <message>
        <source>Pastry Cream</source>
        <translation>Crema pastelera</translation>
    </message>
    <message>
        <source>Lemon Curd</source>
        <translation>Crema de limón</translation>
    </message>
    <message>
        <source>Cranberry Sauce</source>
        <translation>Salsa de arándanos</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Consomé</translation>
    </message>
    <message>
        <source>Clear Stock</source>
        <translation>Caldo claro</translation>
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
        <translation>Mantequilla clarificada</translation>
    </message>
    <message>
        <source>Browned Butter</source>
        <translation>Mantequilla tostada</translation>
    </message>
    <message>
        <source>Garlic Sweated</source>
        <translation>Ajo sudado</translation>
    </message>
    <message>
        <source>Garlic Sautéed</source>
        <translation>Ajo salteado</translation>
    </message>
    <message>
        <source>Caramelized Onions</source>
        <translation>Cebolla caramelizada</translation>
    </message>
    <message>
        <source>Carrots Sautéed</source>
        <translation>Zanahorias salteadas</translation>
    </message>
    <message>
        <source>Carrots Caramelized</source>
        <translation>Zanahorias caramelizadas</translation>
    </message>
    <message>
        <source>Deep Fry 350°F</source>
        <translation>Fritura 350°F</translation>
    </message>
    <message>
        <source>Donuts</source>
        <translation>Donuts</translation>
    </message>
    <message>
        <source>French Fries</source>
        <translation>Patatas fritas</translation>
    </message>
    <message>
        <source>Potatoes Deep Fried</source>
        <translation>Patatas fritas (fuerte)</translation>
    </message>
    <message>
        <source>Curry Paste Fry</source>
        <translation>Pasta de curry sofrita</translation>
    </message>
    <message>
        <source>Grilled Cheese</source>
        <translation>Sándwich de queso</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Tortitas</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crepes</translation>
    </message>
    <message>
        <source>Stir Fry</source>
        <translation>Salteado</translation>
    </message>
    <message>
        <source>Steak Cook</source>
        <translation>Filete al punto</translation>
    </message>
    <message>
        <source>Burger Med-Rare</source>
        <translation>Hamburguesa poco hecha</translation>
    </message>
    <message>
        <source>Burger Medium</source>
        <translation>Hamburguesa al punto</translation>
    </message>
    <message>
        <source>Burger Sear</source>
        <translation>Hamburguesa sellada</translation>
    </message>
    <message>
        <source>Steak Sear</source>
        <translation>Filete sellado</translation>
    </message>
    <message>
        <source>Scallops</source>
        <translation>Vieiras</translation>
    </message>
    <message>
        <source>Sear 450°F</source>
        <translation>Sellar 450°F</translation>
    </message>
    <message>
        <source>Post Sous Vide Sear</source>
        <translation>Sellado tras sous vide</translation>
    </message>
    <message>
        <source>Lobster Poach</source>
        <translation>Bogavante escalfado</translation>
    </message>
    <message>
        <source>Fish Poach</source>
        <translation>Pescado escalfado</translation>
    </message>
    <message>
        <source>Shrimp Stir Fry</source>
        <translation>Gambas salteadas</translation>
    </message>
    <message>
        <source>Chicken Cubed</source>
        <translation>Pollo en dados</translation>
    </message>
    <message>
        <source>Confit (Duck/Pork)</source>
        <translation>Confit (pato/cerdo)</translation>
    </message>
    <message>
        <source>Candy: Thread Stage</source>
        <translation>Azúcar: punto de hebra</translation>
    </message>
    <message>
        <source>Candy: Soft Ball</source>
        <translation>Azúcar: bola blanda</translation>
    </message>
    <message>
        <source>Candy: Firm Ball</source>
        <translation>Azúcar: bola firme</translation>
    </message>
    <message>
        <source>Candy: Hard Ball</source>
        <translation>Azúcar: bola dura</translation>
    </message>
    <message>
        <source>Candy: Soft Crack</source>
        <translation>Azúcar: quebrado suave</translation>
    </message>
    <message>
        <source>Candy: Hard Crack</source>
        <translation>Azúcar: quebrado duro</translation>
    </message>
    <message>
        <source>Candy: Caramel</source>
        <translation>Azúcar: caramelo</translation>
    </message>
    <message>
        <source>Caramel Sauce</source>
        <translation>Salsa de caramelo</translation>
    </message>
    <message>
        <source>Nuts Toasted</source>
        <translation>Frutos secos tostados</translation>
    </message>
    <message>
        <source>Spices Toasted</source>
        <translation>Especias tostadas</translation>
    </message>
</context>
<context>
    <name>hobwright::Recipe</name>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>La temperatura debe estar entre 75 y 510 °F</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>Los datos de la receta deben tener 36 bytes</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>El temporizador no puede ser negativo</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>Las horas del temporizador no pueden superar 255</translation>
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
        <translation>La unidad en la que estaba %1 no está conectada</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 ha cambiado en el disco desde que se abrió</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeBookStepText</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Add &quot;%1&quot;</source>
        <translation>Deshacer: añadir «%1»</translation>
    </message>
    <message>
        <source>Undo Create &quot;%1&quot;</source>
        <translation>Deshacer: crear «%1»</translation>
    </message>
    <message>
        <source>Undo Copy &quot;%1&quot;</source>
        <translation>Deshacer: copiar «%1»</translation>
    </message>
    <message>
        <source>Undo Edit &quot;%1&quot;</source>
        <translation>Deshacer: editar «%1»</translation>
    </message>
    <message>
        <source>Undo Delete &quot;%1&quot;</source>
        <translation>Deshacer: eliminar «%1»</translation>
    </message>
    <message>
        <source>Undo Move &quot;%1&quot;</source>
        <translation>Deshacer: mover «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipe</source>
        <translation>
            <numerusform>Deshacer: importar %Ln receta</numerusform>
            <numerusform>Deshacer: importar %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Import %n Recipes</source>
        <translation>
            <numerusform>Deshacer: importar %Ln receta</numerusform>
            <numerusform>Deshacer: importar %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Deshacer: reemplazar la lista por %Ln receta</numerusform>
            <numerusform>Deshacer: reemplazar la lista por %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Deshacer: reemplazar la lista por %Ln receta</numerusform>
            <numerusform>Deshacer: reemplazar la lista por %Ln recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Restore Backup</source>
        <translation>Deshacer: restaurar copia</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo Add &quot;%1&quot;</source>
        <translation>Rehacer: añadir «%1»</translation>
    </message>
    <message>
        <source>Redo Create &quot;%1&quot;</source>
        <translation>Rehacer: crear «%1»</translation>
    </message>
    <message>
        <source>Redo Copy &quot;%1&quot;</source>
        <translation>Rehacer: copiar «%1»</translation>
    </message>
    <message>
        <source>Redo Edit &quot;%1&quot;</source>
        <translation>Rehacer: editar «%1»</translation>
    </message>
    <message>
        <source>Redo Delete &quot;%1&quot;</source>
        <translation>Rehacer: eliminar «%1»</translation>
    </message>
    <message>
        <source>Redo Move &quot;%1&quot;</source>
        <translation>Rehacer: mover «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipe</source>
        <translation>
            <numerusform>Rehacer: importar %Ln receta</numerusform>
            <numerusform>Rehacer: importar %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Import %n Recipes</source>
        <translation>
            <numerusform>Rehacer: importar %Ln receta</numerusform>
            <numerusform>Rehacer: importar %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipe</source>
        <translation>
            <numerusform>Rehacer: reemplazar la lista por %Ln receta</numerusform>
            <numerusform>Rehacer: reemplazar la lista por %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo Replace List with %n Recipes</source>
        <translation>
            <numerusform>Rehacer: reemplazar la lista por %Ln receta</numerusform>
            <numerusform>Rehacer: reemplazar la lista por %Ln recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo Restore Backup</source>
        <translation>Rehacer: restaurar copia</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeCategory</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Marisco</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Huevos</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Lácteos</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Caldos</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Dulces</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frituras</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Cereales</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeDetail</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Inicio del temporizador</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin del temporizador</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Ninguno (mantener temp.)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>DATOS SIN PROCESAR</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Datos sin procesar</translation>
    </message>
    <message>
        <source>Shows the recipe&apos;s settings bytes in hexadecimal</source>
        <translation>Muestra los bytes de ajustes de la receta en hexadecimal</translation>
    </message>
    <message>
        <source>Settings bytes in hexadecimal</source>
        <translation>Bytes de ajustes en hexadecimal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit this recipe (Return)</source>
        <translation>Editar esta receta (Intro)</translation>
    </message>
    <message>
        <source>Copy this recipe under a new name (Cmd+D)</source>
        <translation>Copiar esta receta con otro nombre (Cmd+D)</translation>
    </message>
    <message>
        <source>Delete this recipe (Delete)</source>
        <translation>Eliminar esta receta (Supr)</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeJsonReader</name>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON no válido: %1</translation>
    </message>
    <message>
        <source>The JSON document must be an object</source>
        <translation>El documento JSON debe ser un objeto</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>«recipes» debe ser una matriz</translation>
    </message>
    <message>
        <source>Every recipe must be a JSON object</source>
        <translation>Cada receta debe ser un objeto JSON</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListFilter</name>
    <message>
        <source>Clear the search to reorder</source>
        <translation>Borra la búsqueda para reordenar</translation>
    </message>
    <message>
        <source>Show all categories to reorder</source>
        <translation>Muestra todas las categorías para reordenar</translation>
    </message>
    <message>
        <source>Sort by Custom to reorder</source>
        <translation>Ordena por «Propio» para reordenar</translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeListPanel</name>
    <message>
        <source>Custom</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <comment>the number of recipes</comment>
        <translation>RECETAS (%L1)</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Buscar recetas…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Buscar recetas</translation>
    </message>
    <message>
        <source>Shows the recipes whose name contains the text (Cmd+F)</source>
        <translation>Muestra las recetas cuyo nombre contiene el texto (Cmd+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Shows only the recipes of one category</source>
        <translation>Muestra solo las recetas de una categoría</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Orders the list by name or temperature</source>
        <translation>Ordena la lista por nombre o temperatura</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clears the search, the category and the sort order (Escape)</source>
        <translation>Restablece la búsqueda, la categoría y el orden (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>SHOWING %1 OF %n</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>%L1 DE %Ln RECETA</numerusform>
            <numerusform>%L1 DE %Ln RECETAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %n recipes…</source>
        <comment>while the sorted list is worked out</comment>
        <translation>
            <numerusform>Ordenando %Ln receta…</numerusform>
            <numerusform>Ordenando %Ln recetas…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes…</source>
        <comment>while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Buscando en %Ln receta…</numerusform>
            <numerusform>Buscando en %Ln recetas…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching %n recipes</source>
        <comment>spoken while the recipes shown are looked for</comment>
        <translation>
            <numerusform>Buscando en %Ln receta</numerusform>
            <numerusform>Buscando en %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHOWING … OF %n</source>
        <comment>recipes shown, not yet known, of all</comment>
        <translation>
            <numerusform>… DE %Ln RECETA</numerusform>
            <numerusform>… DE %Ln RECETAS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeSpokenText</name>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%Ln receta</numerusform>
            <numerusform>%Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%Ln receta</numerusform>
            <numerusform>%Ln recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>empieza de inmediato</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>empieza al alcanzar la temperatura</translation>
    </message>
    <message>
        <source>starts manually</source>
        <translation>empieza manualmente</translation>
    </message>
    <message>
        <source>Temperature %1</source>
        <translation>Temperatura %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Sin temporizador</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <comment>a timer&apos;s duration and how it starts</comment>
        <translation>Temporizador %1, %2</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensidad %1</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipe</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Mostrando %L1 de %Ln receta</numerusform>
            <numerusform>Mostrando %L1 de %Ln recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n recipes</source>
        <comment>recipes shown of the recipes in all</comment>
        <translation>
            <numerusform>Mostrando %L1 de %Ln receta</numerusform>
            <numerusform>Mostrando %L1 de %Ln recetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::RecipeWizardDialog</name>
    <message>
        <source>Set Temperature</source>
        <translation>Ajustar la temperatura</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Elija la temperatura de cocción</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Ajustes del temporizador</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Configure el temporizador de cocción</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Últimos detalles</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Ponga nombre a la receta y revísela</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Asistente de recetas</translation>
    </message>
    <message>
        <source>Discard this recipe?</source>
        <translation>¿Descartar esta receta?</translation>
    </message>
    <message>
        <source>What you entered in the wizard will be lost.</source>
        <translation>Se perderá lo que ha introducido en el asistente.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Up and Down change the temperature by 10 °F, Left and Right by 1 °F</source>
        <translation>Arriba y Abajo cambian la temperatura 10 °F; Izquierda y Derecha, 1 °F</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSIDAD</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Usar temporizador</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Modo mantener temperatura</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>La temperatura se mantiene hasta que se detenga manualmente</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Inicio del temporizador</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Al terminar el temporizador</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Menos tiempo</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Más tiempo</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Introduzca un nombre para la receta</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>RESUMEN DE LA RECETA</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Inicio del temporizador</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Fin del temporizador</translation>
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
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Introduzca un nombre de receta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Crear receta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Temperature %1 °F</source>
        <translation>Temperatura %1 °F</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>El temporizador cuenta atrás durante la cocción</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>La temperatura se mantiene indefinidamente</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Apagado (mantener temp.)</translation>
    </message>
    <message>
        <source>Off, holds the temperature</source>
        <translation>Apagado, mantiene la temperatura</translation>
    </message>
</context>
<context>
    <name>hobwright::SaveSuccessDialog</name>
    <message>
        <source>File Saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>¡Archivo guardado!</translation>
    </message>
    <message>
        <source>No backup was made: %1</source>
        <translation>No se ha hecho ninguna copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>¿Le gusta Recipe Manager?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>hobwright::ScreenCommands</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Next Recipe</source>
        <translation>Receta siguiente</translation>
    </message>
    <message>
        <source>Previous Recipe</source>
        <translation>Receta anterior</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Toggle °F/°C</source>
        <translation>Cambiar °F/°C</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Historial de copias de seguridad</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exportar a JSON</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Importar desde JSON</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Acerca de Recipe Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Open (Cmd+O)</source>
        <translation>Abrir (Cmd+O)</translation>
    </message>
    <message>
        <source>Save As (Cmd+S)</source>
        <translation>Guardar como (Cmd+S)</translation>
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
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>NOW</source>
        <comment>the timer starts at once: a short capital caption painted small at the top of the timer ring</comment>
        <translation>AHORA</translation>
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
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Mantener caliente</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>hobwright::TimerStart</name>
    <message>
        <source>Immediate</source>
        <translation>Inmediato</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>A temperatura</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>hobwright::UiLanguage</name>
    <message>
        <source>English</source>
        <comment>the name of the translation&apos;s language in itself</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>hobwright::WarningQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>formato «%1» desconocido (se espera fa1, json o csv)</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta el comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando «%1» desconocido</translation>
    </message>
    <message>
        <source>convert needs IN and OUT</source>
        <translation>convert necesita IN y OUT</translation>
    </message>
    <message>
        <source>diff needs two files, A and B</source>
        <translation>diff necesita dos archivos, A y B</translation>
    </message>
    <message>
        <source>diff reads standard input for one of A and B only</source>
        <translation>diff lee la entrada estándar solo para uno de A y B</translation>
    </message>
    <message>
        <source>backups needs the name of one device FILE</source>
        <translation>backups necesita el nombre de un archivo del aparato FILE</translation>
    </message>
    <message>
        <source>%1 needs one FILE</source>
        <translation>%1 necesita un archivo FILE</translation>
    </message>
    <message>
        <source>--truncate belongs to convert</source>
        <translation>--truncate corresponde a convert</translation>
    </message>
    <message>
        <source>--to belongs to convert, the one command that writes a file</source>
        <translation>--to corresponde a convert, el único comando que escribe un archivo</translation>
    </message>
    <message>
        <source>backups reads no file, so it takes no --from</source>
        <translation>backups no lee ningún archivo, así que no admite --from</translation>
    </message>
    <message>
        <source>check inspects device files only: --from fa1</source>
        <translation>check solo inspecciona archivos del aparato: --from fa1</translation>
    </message>
    <message>
        <source>reading standard input needs --from FORMAT</source>
        <translation>leer la entrada estándar necesita --from FORMAT</translation>
    </message>
    <message>
        <source>writing standard output needs --to FORMAT</source>
        <translation>escribir la salida estándar necesita --to FORMAT</translation>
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
  hobwright-cli show FILE [--from FORMAT]     mostrar cada receta, en el orden del archivo
  hobwright-cli check FILE [--from fa1]       informar sobre la integridad del archivo del
                                              aparato: sale con 0 si está correcto, 1 si algo
                                              no lo está, 2 si no se puede leer
  hobwright-cli convert IN OUT [--truncate]   convertir entre archivos .FA1, .json y .csv,
                [--from FORMAT] [--to FORMAT] elegidos por la extensión o indicados como fa1,
                                              json o csv; --truncate conserva las 224
                                              primeras recetas cuando no caben más en un
                                              archivo .FA1; sale con 1, sin escribir nada,
                                              cuando un archivo .json o .csv no da recetas
  hobwright-cli diff A B [--from FORMAT]      comparar las recetas de dos archivos: solo en A,
                                              solo en B y cambiadas (mismo nombre, otros
                                              ajustes); sale con 0 si contienen lo mismo, 1
                                              si difieren
  hobwright-cli backups FILE                  listar las copias de seguridad guardadas de un
                                              archivo del aparato, las más recientes primero:
                                              hora, tamaño en bytes, ruta; sale con 1 si no
                                              hay ninguna
  hobwright-cli -h | --help                   mostrar esta ayuda
  hobwright-cli -v | --version                mostrar la versión

Los archivos se leen según su extensión: .FA1 y .backup (las copias de seguridad que guarda la
aplicación) como archivos del aparato, .json y .csv como archivos de intercambio; show y check
leen cualquier otro archivo como archivo del aparato. --from FORMAT (fa1, json o csv) lee como
FORMAT cada archivo que lee el comando; --to FORMAT escribe el OUT de convert como FORMAT.
Un FILE, IN, A o B igual a - es la entrada estándar (en diff, solo de un lado), leída como
archivo del aparato salvo que --from indique su formato; un OUT igual a - es la salida estándar.
convert necesita --from para la entrada estándar y --to para la salida estándar. Las opciones
pueden ir en cualquier lugar; tras -- cada argumento es un archivo, de modo que se puede nombrar
un archivo cuyo nombre empieza por -.
</translation>
    </message>
    <message>
        <source>It</source>
        <comment>the file, as the subject at the start of a message about it</comment>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>no backups kept in %1</source>
        <translation>no hay copias de seguridad en %1</translation>
    </message>
    <message>
        <source>not valid UTF-8, so no file of that exact name can be opened</source>
        <translation>no es UTF-8 válido, así que no se puede abrir ningún archivo con ese nombre exacto</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::ConvertCommand</name>
    <message>
        <source>Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)</source>
        <translation>Tipo de archivo desconocido (se espera .FA1, .backup, .json o .csv, o --from FORMAT)</translation>
    </message>
    <message>
        <source>Unknown file type (expected .FA1, .json or .csv, or --to FORMAT)</source>
        <translation>Tipo de archivo desconocido (se espera .FA1, .json o .csv, o --to FORMAT)</translation>
    </message>
    <message>
        <source>no recipes found</source>
        <translation>no se encontraron recetas</translation>
    </message>
    <message>
        <source>no recipes found; %1</source>
        <translation>no se encontraron recetas; %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipes do not fit in a device file, which holds at most %2; use --truncate to keep the first %2</source>
        <translation>
            <numerusform>%L1 de %Ln receta no caben en un archivo del aparato, que admite como máximo %L2; use --truncate para conservar las %L2 primeras</numerusform>
            <numerusform>%L1 de %Ln recetas no caben en un archivo del aparato, que admite como máximo %L2; use --truncate para conservar las %L2 primeras</numerusform>
        </translation>
    </message>
    <message>
        <source>  recipe %1 &quot;%2&quot;: %3</source>
        <translation>  receta %1 «%2»: %3</translation>
    </message>
    <message>
        <source>A device file cannot hold these recipes&apos; names as they are; nothing was written:
%1</source>
        <translation>Un archivo del aparato no puede guardar los nombres de estas recetas tal como son; no se ha escrito nada:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n recipes to %1</source>
        <translation>
            <numerusform>%Ln receta escrita en %1</numerusform>
            <numerusform>%Ln recetas escritas en %1</numerusform>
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
        <translation>Tamaño: %L1 bytes
</translation>
    </message>
    <message>
        <source>Recipes: %1
</source>
        <translation>Recetas: %L1
</translation>
    </message>
    <message>
        <source>Result: sound
</source>
        <translation>Resultado: correcto
</translation>
    </message>
    <message>
        <source>Result: problems found
</source>
        <translation>Resultado: se encontraron problemas
</translation>
    </message>
    <message>
        <source>Slots skipped for an empty name: %1
</source>
        <translation>Posiciones omitidas por un nombre vacío: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no slots</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Checksums: all correct
</source>
        <translation>Sumas de comprobación: todas correctas
</translation>
    </message>
    <message>
        <source>Wrong checksum: slot %1 &quot;%2&quot; (byte %3)
</source>
        <translation>Suma de comprobación incorrecta: posición %1 «%2» (byte %3)
</translation>
    </message>
    <message>
        <source>Block separators: all intact
</source>
        <translation>Separadores de bloque: todos intactos
</translation>
    </message>
    <message>
        <source>Block separators broken in blocks: %1 (byte %2); from there the rest of the file is read as one run of records, without separators
</source>
        <translation>Separadores de bloque rotos en los bloques: %1 (byte %2); desde ahí el resto del archivo se lee como una sola serie de registros, sin separadores
</translation>
    </message>
    <message>
        <source>Data after the recipes: none
</source>
        <translation>Datos tras las recetas: ninguno
</translation>
    </message>
    <message numerus="yes">
        <source>Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n bytes not 0xFF); the application never reads it and the next save drops it
</source>
        <translation>
            <numerusform>Datos tras las recetas: la lectura se detiene en el byte %1, pero los bytes %2 a %3 contienen datos (%Ln byte distinto de 0xFF); la aplicación nunca los lee y el próximo guardado los descarta
</numerusform>
            <numerusform>Datos tras las recetas: la lectura se detiene en el byte %1, pero los bytes %2 a %3 contienen datos (%Ln bytes distintos de 0xFF); la aplicación nunca los lee y el próximo guardado los descarta
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hobwright::cli::DiffCommand</name>
    <message>
        <source>Only in %1 (%2):</source>
        <translation>Solo en %1 (%L2):</translation>
    </message>
    <message>
        <source>Same recipes in %1 and %2
</source>
        <translation>Las mismas recetas en %1 y %2
</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Cambiadas (%L1):</translation>
    </message>
</context>
<context>
    <name>hobwright::cli::StandardStreams</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>Longer than %1 bytes</source>
        <translation>Más de %L1 bytes</translation>
    </message>
    <message>
        <source>Could not write</source>
        <translation>No se pudo escribir</translation>
    </message>
    <message>
        <source>Could not write: %1</source>
        <translation>No se pudo escribir: %1</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got more</source>
        <translation>Tamaño de archivo no válido: se esperaban %L1, se obtuvieron más</translation>
    </message>
</context>
<context>
    <name>hobwright::recipe_name_rules</name>
    <message>
        <source>A name holds at most %1 characters; this one has %2</source>
        <translation>Un nombre admite como máximo %L1 caracteres; este tiene %L2</translation>
    </message>
    <message>
        <source> Copy</source>
        <comment>added to a recipe&apos;s name for the name of a copy</comment>
        <translation> copia</translation>
    </message>
    <message>
        <source>The cooktop cannot store %1 in a name</source>
        <translation>La placa no puede guardar %1 en un nombre</translation>
    </message>
    <message>
        <source>A recipe without a name is not kept in the cooktop&apos;s file</source>
        <translation>Una receta sin nombre no se guarda en el archivo de la placa</translation>
    </message>
</context>
<context>
    <name>hobwright::save_questions</name>
    <message>
        <source>%1 and %2 would both be “%3” on the cooktop</source>
        <translation>%1 y %2 serían ambas «%3» en la placa</translation>
    </message>
    <message>
        <source>%1 and %2 would all be “%3” on the cooktop</source>
        <translation>%1 y %2 serían todas «%3» en la placa</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>1 recipe has a name the cooktop&apos;s file cannot hold.</source>
        <translation>1 receta tiene un nombre que el archivo de la placa no puede guardar.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes have names the cooktop&apos;s file cannot hold.</source>
        <translation>
            <numerusform>%Ln receta tiene un nombre que el archivo de la placa no puede guardar.</numerusform>
            <numerusform>%Ln recetas tienen nombres que el archivo de la placa no puede guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>They would be lost or changed in the file. Rename them, or save without them; they stay in the list.</source>
        <translation>Se perderían o cambiarían en el archivo. Cámbieles el nombre o guarde sin ellas; se quedan en la lista.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes would share a name on the cooktop.</source>
        <translation>
            <numerusform>%Ln receta compartiría nombre en la placa.</numerusform>
            <numerusform>%Ln recetas compartirían nombre en la placa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cooktop keeps the first %1 characters of a name. Rename them to tell them apart there, or save them as they are.</source>
        <translation>La placa conserva los primeros %L1 caracteres de un nombre. Cámbieles el nombre para distinguirlas allí o guárdelas tal como están.</translation>
    </message>
    <message>
        <source>Names the Cooktop Cannot Store</source>
        <translation>Nombres que la placa no puede guardar</translation>
    </message>
    <message>
        <source>Save Without Them</source>
        <translation>Guardar sin ellas</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Too Many Recipes</source>
        <translation>Demasiadas recetas</translation>
    </message>
    <message>
        <source>The cooktop&apos;s file holds at most %1 recipes.</source>
        <translation>El archivo de la placa admite como máximo %L1 recetas.</translation>
    </message>
    <message>
        <source>Only the first %1 of your %2 recipes will be saved in the file; the rest stay in the list.</source>
        <translation>Solo las primeras %L1 de sus %L2 recetas se guardarán en el archivo; el resto se queda en la lista.</translation>
    </message>
    <message>
        <source>Save First %1</source>
        <translation>Guardar las primeras %L1</translation>
    </message>
    <message>
        <source>Drive Not Plugged In</source>
        <translation>Unidad no conectada</translation>
    </message>
    <message>
        <source>Nothing was saved, and your changes are kept. Put the drive back and save again, or save the list somewhere else.</source>
        <translation>No se ha guardado nada y sus cambios se conservan. Vuelva a conectar la unidad y guarde de nuevo, o guarde la lista en otro lugar.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Guardar en otro lugar…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Archivo modificado en el disco</translation>
    </message>
    <message>
        <source>%1 changed on disk since you opened it</source>
        <translation>%1 ha cambiado en el disco desde que lo abrió</translation>
    </message>
    <message>
        <source>Overwriting replaces what was written to it elsewhere.</source>
        <translation>Al sobrescribirlo se reemplaza lo que se escribió en él desde otro lugar.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>%1 already exists in %2</source>
        <translation>%1 ya existe en %2</translation>
    </message>
    <message>
        <source>Overwriting replaces what it holds with the list.</source>
        <translation>Al sobrescribirlo, su contenido se reemplaza por la lista.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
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
