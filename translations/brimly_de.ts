<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>Speichern in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>Speichern in %1 nicht möglich: Alle Namen von %2 bis %3 sind vergeben</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>Speichern in %1 nicht möglich: Es ist ein Link, und Links wird nie gefolgt</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>Diese Datei ist kein unterstütztes Bild oder konnte nicht gelesen werden. Versuchen Sie JPEG, PNG, HEIC, TIFF oder BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>Dieses Bild überschreitet die Sicherheitsgrenze von 100 Megapixeln oder 250 MB. Verkleinern Sie zuerst eine Kopie.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>Animierte und mehrseitige Bilder werden nicht unterstützt. Exportieren Sie zuerst ein einzelnes Bild.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly konnte dieses Bild nicht kodieren. Das Original ist unverändert.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>Dieses Bild ließ sich nicht in brauchbarer Größe ins Limit bringen. Versuchen Sie ein größeres Limit.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Diese genauen Pixelmaße passen nicht in Ihr Größenlimit. Erhöhen Sie das KB-Limit, wählen Sie kleinere Maße oder versuchen Sie JPEG. Es wurde keine kleinere Kopie ersatzweise erstellt.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>Dieses Bild ist zu klein für den gewünschten Zuschnitt. Wählen Sie kleinere genaue Maße oder ein größeres Original. Brimly vergrößert nie Bilder.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>Der Export hat die Prüfung von Größe, Pixeln oder Format nicht bestanden. Keine Kopie wurde als fertig markiert.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>Dieser Zuschnitt braucht mehr Quellpixel, als Brimlys Speichergrenze erlaubt. Schneiden Sie zuerst eine Kopie in einem Bildbearbeitungsprogramm zu oder wählen Sie kleinere genaue Maße.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>Selbst die beste Kopie, die das Limit einhält, ist kleiner als die Mindestgröße.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>Die beste Kopie hat %1; das Formular verlangt mindestens %2.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>Diese genauen Pixelmaße passen nicht in Ihr Größenlimit: Die kleinste Kopie hat %1. Erhöhen Sie das KB-Limit oder wählen Sie kleinere Maße. Es wurde keine kleinere Kopie ersatzweise erstellt.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Diese genauen Pixelmaße passen nicht in Ihr Größenlimit: Die kleinste Kopie hat %1. Erhöhen Sie das KB-Limit, wählen Sie kleinere Maße oder versuchen Sie JPEG. Es wurde keine kleinere Kopie ersatzweise erstellt.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>Diese %1-Datei ist beschädigt oder unvollständig: Ihr unterer Teil fehlt. Kopieren oder laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>Diese %1-Datei ist beschädigt oder unvollständig: Ihr Ende fehlt. Kopieren oder laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>Diese %1-Datei ist beschädigt oder unvollständig. Kopieren oder laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>Wählen Sie %1–%2 KB, eine maximale Kante von %3–%4 px oder exakte Maße von %5–%6 px pro Seite.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · weißer Hintergrund</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · Transparenz erhalten</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Format automatisch</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>The recipe file is larger than %1.</source>
        <translation>Die Vorlagendatei ist größer als %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>Die Vorlagendatei ist kein gültiges JSON in UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>Dies ist keine Brimly-Vorlage: Sie hat keine Versionsnummer „%1“.</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>Diese Vorlagendatei hat Version %1, neuer als diese Brimly-Version lesen kann (%2). Aktualisieren Sie Brimly, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>„%1“ muss %2 sein.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>Die Vorlagendatei enthält ein unbekanntes Feld „%1“.</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>Der Vorlagendatei fehlt „%1“.</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>„%1“ muss ein Text sein, etwa %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>„%1“ muss eine ganze Zahl sein, etwa %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>„%1“ muss eine Größe von %2 bis %3 sein, etwa %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>„%1“ muss eine Größe sein, etwa %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>„%1“ muss unter dem Limit von %2 liegen.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>„%1“ muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>„%1“ muss %2, %3 oder %4 sein.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>„%1“ muss %2 oder %3 sein.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>Eine Vorlage hat entweder „%1“ oder „%2“, nicht beides.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>„%1“ muss %2 oder %3–%4 px sein, etwa %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>„%1“ muss B × H in px, mm, cm oder in sein, etwa %2 oder %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>„%1“ muss %2–%3 px pro Seite haben.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>„%1“ in %2 braucht „%3“, um in Pixel umgerechnet zu werden.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>„%1“ ergibt bei %4 DPI %2 × %3 px; jede Seite muss %5–%6 px haben.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>Die Anforderungen der Vorlagendatei können nicht erfüllt werden.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>Die Vorlagendatei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>Die Vorlagendatei ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>Die Vorlagendatei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>Die Vorlagendatei konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>Eine Datei mit diesem Namen existiert bereits; nichts wurde überschrieben.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>Das Feld „%1“ der Vorlage muss 1–%2 Zeichen haben.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>Der Name muss 1–%1 Zeichen haben.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>der Name der Vorlage muss 1–%1 Zeichen haben (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>Das Feld „%1“ der Vorlage muss höchstens %2 Byte UTF-8 belegen.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>Der Name muss höchstens %1 Byte UTF-8 belegen.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>der Name der Vorlage muss höchstens %1 Byte UTF-8 belegen (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>Das Feld „%1“ der Vorlage muss UTF-8-Text sein.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>Der Name muss UTF-8-Text sein.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>der Name der Vorlage muss UTF-8-Text sein (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>Das Feld „%1“ der Vorlage muss eine Zeile ohne Steuerzeichen sein.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>Der Name muss eine Zeile ohne Steuerzeichen sein.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>der Name der Vorlage muss eine Zeile ohne Steuerzeichen sein (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>Das Feld „%1“ der Vorlage muss keine Zeichen enthalten, die die Schreibrichtung ändern.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>Der Name muss keine Zeichen enthalten, die die Schreibrichtung ändern.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>der Name der Vorlage muss keine Zeichen enthalten, die die Schreibrichtung ändern (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>Das Feld „%1“ der Vorlage muss höchstens %2 Akzente oder andere Zeichen auf einem Buchstaben haben.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>Der Name muss höchstens %1 Akzente oder andere Zeichen auf einem Buchstaben haben.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>der Name der Vorlage muss höchstens %1 Akzente oder andere Zeichen auf einem Buchstaben haben (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>Das Feld „%1“ der Vorlage muss sich vom Beispiel „%2“ unterscheiden.</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>Der Name muss sich vom Beispiel „%1“ unterscheiden.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>der Name der Vorlage muss sich vom Beispiel „%1“ unterscheiden (verwenden Sie --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>Das Feld „%1“ der Vorlage muss sich von den Namen der Beispiele unterscheiden.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>Der Name muss sich von den Namen der Beispiele unterscheiden.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>der Name der Vorlage muss sich von den Namen der Beispiele unterscheiden (verwenden Sie --name NAME)</translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Up to %1 px</source>
        <translation>Bis %1 px</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 DPI</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>sizes in one unit: the first without it</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Geprüft · Original beibehalten · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>Geprüft · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Würde speichern · Original beibehalten · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>Würde speichern · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · Qualität %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 DPI</translation>
    </message>
</context>
<context>
    <name>brimly-fit</name>
    <message>
        <source>couldn’t write the report to standard output: %1</source>
        <translation>der Bericht konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · wird angehalten…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · aus Ordnern ausgelassen: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: In diesen Ordner kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>keine Größe; verwenden Sie z. B. 500, 500KB oder 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>keine Pixelzahl; verwenden Sie z. B. 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>keine Größe über 0; verwenden Sie z. B. 20, 20KB oder 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>keine Position; verwenden Sie X,Y mit je 0–1, z. B. 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>verwenden Sie auto, jpeg oder png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>der Ausgabeordner darf nicht leer sein</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from braucht eine Datei oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>die Vorlagendatei darf nicht leer sein</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge und --exact können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe schreibt eine Vorlagendatei und nimmt weder Bilder noch -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>eine Vorlage speichert kein --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name gilt nur mit --save-recipe</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 gilt nur mit --files-from</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>keine Bilder angegeben</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>ein Ausgabeordner ist erforderlich (-o ORDNER)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>eine Größe in mm, cm oder in braucht --dpi, um daraus Pixel zu machen</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop gilt nur mit --exact</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X und Y müssen je 0–1 sein (0,0 ist oben links, 1,1 unten rechts)</translation>
    </message>
    <message>
        <source>Usage: brimly-fit [options] -o DIR FILE...
Makes an upload-ready copy of each image that meets one set of requirements,
checked by re-reading the finished file. Originals are never changed and
nothing is overwritten.

Requirements:
      --limit SIZE    largest file size, 10 KB to 25 MB: 500, 500KB, 1.5mb,
                      &quot;2 MB&quot;; 1 KB = 1,000 bytes; default 1000 KB
      --max-edge PX   longest side at most PX pixels, 64–8192, or 0 to keep
                      the original size (at most 8192); default 2560
      --min SIZE      smallest file size, below --limit: a JPEG that fits
                      easily is saved at a higher quality to reach it
      --exact WxH     exactly W × H pixels, each 64–4096 (1080x1350), scaled to
                      cover the frame and cut; or mm, cm or in with --dpi
                      (35x45mm is 413 × 531 at 300 DPI)
      --crop X,Y      where the exact frame sits, each 0–1 (0,0 top left);
                      default 0.5,0.5
      --format FMT    auto (PNG for transparency, else JPEG), jpeg (on white)
                      or png; default auto
      --dpi N         the copies state N pixels per inch, 72–1200
      --reencode      encode every copy afresh; without it a JPEG that already
                      fits as it stands is kept, its metadata removed
</source>
        <translation>Aufruf: brimly-fit [Optionen] -o ORDNER DATEI...
Erstellt von jedem Bild eine upload-fertige Kopie, die eine gemeinsame Reihe von
Anforderungen erfüllt, geprüft durch erneutes Lesen der fertigen Datei.
Originale werden nie verändert, und nichts wird überschrieben.

Anforderungen:
      --limit GRÖSSE  größte Dateigröße, 10 KB bis 25 MB: 500, 500KB, 1.5mb,
                      &quot;2 MB&quot;; 1 KB = 1.000 Bytes; Standard 1000 KB
      --max-edge PX   längste Seite höchstens PX Pixel, 64–8192, oder 0, um die
                      Originalgröße zu behalten (höchstens 8192); Standard 2560
      --min GRÖSSE    kleinste Dateigröße, unter --limit: Ein JPEG, das leicht
                      passt, wird in höherer Qualität gespeichert, um sie zu
                      erreichen
      --exact BxH     genau B × H Pixel, je 64–4096 (1080x1350), so skaliert,
                      dass sie den Rahmen füllen, und zugeschnitten; oder mm, cm
                      oder in mit --dpi (35x45mm ergibt 413 × 531 bei 300 DPI)
      --crop X,Y      wo der genaue Rahmen liegt, je 0–1 (0,0 oben links);
                      Standard 0.5,0.5
      --format FORMAT auto (PNG bei Transparenz, sonst JPEG), jpeg (auf Weiß)
                      oder png; Standard auto
      --dpi N         die Kopien geben N Pixel pro Zoll an, 72–1200
      --reencode      jede Kopie neu kodieren; ohne diese Option wird ein JPEG,
                      das schon passt, wie es ist beibehalten, nur ohne seine
                      Metadaten
</translation>
    </message>
    <message>
        <source>Input and output:
  -o, --output DIR    existing folder for the copies: photo-brimly.jpg, then
                      photo-brimly-2.jpg…; nothing is ever overwritten
      --keep-tree     copies of a folder&apos;s images go into the same subfolders
                      of DIR; links are never followed
      --files-from F  also fit the names listed in F, one a line (- for
                      standard input)
  -0, --null          the names in the list end with NUL (find -print0)
  -n, --dry-run       print every line as it would be; write nothing
  -j, --jobs N        fit N images at once, 1–64; default: as many as this
                      computer’s cores and memory allow (-j 1: one at a time)
      --save-recipe F write the requirements given as a recipe file
                      (.brimly-recipe) instead of fitting images; an existing
                      file is never replaced
      --name NAME     the name of that recipe, 1–40 characters; default the
                      file&apos;s name without its extension
      --json          one JSON object per image instead of a line of text
  -q, --quiet         no progress line and no closing summary
      --no-progress   no progress line on standard error
      --list-recipes  print the names of the recipes, one a line
  -h, --help          show this help
      --version       show the version
</source>
        <translation>Eingabe und Ausgabe:
  -o, --output ORDNER vorhandener Ordner für die Kopien: foto-brimly.jpg, dann
                      foto-brimly-2.jpg…; nichts wird je überschrieben
      --keep-tree     Kopien der Bilder eines Ordners kommen in dieselben
                      Unterordner von ORDNER; Verknüpfungen werden nie verfolgt
      --files-from F  auch die in F aufgeführten Namen anpassen, einer pro Zeile
                      (- für die Standardeingabe)
  -0, --null          die Namen in der Liste enden mit NUL (find -print0)
  -n, --dry-run       jede Zeile so ausgeben, wie sie wäre; nichts schreiben
  -j, --jobs N        N Bilder gleichzeitig anpassen, 1–64; Standard: so viele,
                      wie Kerne und Speicher dieses Computers erlauben (-j 1:
                      eines nach dem anderen)
      --save-recipe F die angegebenen Anforderungen als Vorlagendatei
                      (.brimly-recipe) schreiben, statt Bilder anzupassen; eine
                      vorhandene Datei wird nie ersetzt
      --name NAME     der Name dieser Vorlage, 1–40 Zeichen; Standard ist der
                      Dateiname ohne Endung
      --json          ein JSON-Objekt pro Bild statt einer Textzeile
  -q, --quiet         keine Fortschrittszeile und keine abschließende Übersicht
      --no-progress   keine Fortschrittszeile auf der Standardfehlerausgabe
      --list-recipes  die Namen der Vorlagen ausgeben, einer pro Zeile
  -h, --help          diese Hilfe anzeigen
      --version       die Version anzeigen
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Vorlagen:</translation>
    </message>
    <message>
        <source>A FILE may be a folder: its images, subfolders included, are fitted where it
stands; hidden files, links and the output folder are left out. Each image
gives one line on standard output, in the order given; a summary follows on
standard error, and a progress line while fitting when that is a terminal.
Ctrl-C stops cleanly: unfinished images are reported as cancelled and leave
no file behind.

Exit status: 0 when every copy was saved, 1 when any image or folder failed
or the report could not be written, 2 for invalid options or requirements or
an unreadable --files-from list, 130 (143 for SIGTERM) when the run was
interrupted.
</source>
        <translation>Eine DATEI kann ein Ordner sein: Seine Bilder, Unterordner eingeschlossen,
werden dort angepasst, wo sie liegen; versteckte Dateien, Verknüpfungen und der
Ausgabeordner bleiben außen vor. Jedes Bild ergibt eine Zeile auf der
Standardausgabe, in der angegebenen Reihenfolge; danach folgt eine Übersicht auf
der Standardfehlerausgabe, und beim Anpassen eine Fortschrittszeile, wenn diese
ein Terminal ist.
Strg+C hält sauber an: Unfertige Bilder werden als abgebrochen gemeldet und
hinterlassen keine Datei.

Rückgabewert: 0, wenn jede Kopie gespeichert wurde, 1, wenn ein Bild oder ein
Ordner fehlschlug oder der Bericht nicht geschrieben werden konnte, 2 bei
ungültigen Optionen oder Anforderungen oder einer unlesbaren --files-from-Liste,
130 (143 bei SIGTERM), wenn der Lauf unterbrochen wurde.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit „brimly-fit --help“.</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>Diese Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>Dies ist keine normale Datei und kann daher nicht als Bild gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n würde gespeichert</numerusform>
            <numerusform>%n würden gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n gespeichert</numerusform>
            <numerusform>%n gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n unlesbar</numerusform>
            <numerusform>%n unlesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n versteckt</numerusform>
            <numerusform>%n versteckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n Verknüpfung</numerusform>
            <numerusform>%n Verknüpfungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n nicht unterstützt</numerusform>
            <numerusform>%n nicht unterstützt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n im Ausgabeordner</numerusform>
            <numerusform>%n im Ausgabeordner</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>Vorlagendatei „%1“: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: keine Vorlage mit diesem Namen</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: keine Vorlage mit diesem Namen; vorhanden sind %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>Bereits mit %1 angepasst</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>Dieser Ordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>Dieser Eintrag konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>Keine unterstützten Bilder in diesem Ordner oder seinen Unterordnern (%1; versteckte Dateien und Links werden ausgelassen).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>Die Standardeingabe wird nicht als Bild gelesen: Geben Sie eine Namensliste mit --files-from - an, oder nennen Sie eine Datei namens - als ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>Bereits als %1 angepasst</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>Dies ist der Ausgabeordner; seine Kopien werden nie erneut angepasst.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>die Anforderungen eines Beispiels, einer gespeicherten Vorlage oder einer Vorlagendatei; zusätzlich angegebene Optionen haben Vorrang</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>die Auflösung muss %1–%2 Pixel pro Zoll betragen</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>keine Größe; verwenden Sie BxH in Pixeln (1080x1350) oder in mm, cm oder in mit --dpi (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>verwenden Sie %1–%2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>ein Name enthält ein NUL-Byte (eine Liste NUL-getrennter Namen braucht -0)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>das Größenlimit muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>die längste Seite muss %1–%2 Pixel lang sein, oder 0, um die Originalgröße zu behalten</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>bei %1 DPI sind das %2 × %3 Pixel; jede Seite muss %4–%5 Pixel lang sein</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>jede Seite muss %1–%2 Pixel lang sein (für eine Größe in Millimetern Einheit und --dpi angeben, z. B. %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>jede Seite muss %1–%2 Pixel lang sein</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>die Mindestgröße der Vorlage von %1 liegt nicht unter dem Größenlimit von %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>muss unter dem Größenlimit von %1 liegen</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>Ausgabeordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>Über Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>Upload-fertige Kopien Ihrer Fotos, auf Ihrem Computer erstellt. Originale werden immer nur gelesen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>Arbeitsordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>Angehalten. Wählen Sie „Anpassen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>Angehalten. Fertige Kopien sind sicher. Wählen Sie „Rest anpassen“, um fortzufahren.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln passte nicht; Einzelheiten stehen bei jedem Bild.</numerusform>
            <numerusform>%Ln passten nicht; Einzelheiten stehen bei jedem Bild.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln konnte nicht gelesen werden; Einzelheiten stehen bei jedem Bild.</numerusform>
            <numerusform>%Ln konnten nicht gelesen werden; Einzelheiten stehen bei jedem Bild.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>Nicht anpassbar: %1, nicht lesbar: %2; Einzelheiten stehen bei jedem Bild.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln bereit zum Speichern.</numerusform>
            <numerusform>%Ln bereit zum Speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>Angepasste Kopien speichern</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Hier speichern</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>Nicht gespeichert · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>Ein Anpassungslauf oder eine Speicherung läuft gerade.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly konnte keinen Dateimanager öffnen. Ihre Kopien liegen in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>%Ln Bild entfernt.</numerusform>
            <numerusform>%Ln Bilder entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>%Ln Bild entfernt.</numerusform>
            <numerusform>%Ln Bilder entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>Zuschnitt für dieses Bild geändert. Passen Sie es erneut an, um den Export zu prüfen.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>Bilder oder Ordner auswählen</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>Diese Auswahl überschreitet das Stapellimit von %1 Bildern. Es wurden keine Bilder hinzugefügt. Wählen Sie einen kleineren Ordner.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>Keine neuen unterstützten Bilder gefunden. Versteckte Dateien, Verknüpfungen und App-Pakete werden übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>%Ln Bild hinzugefügt, Unterordner eingeschlossen.</numerusform>
            <numerusform>%Ln Bilder hinzugefügt, Unterordner eingeschlossen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>%Ln nicht unterstützter oder unlesbarer Eintrag übersprungen.</numerusform>
            <numerusform>%Ln nicht unterstützte oder unlesbare Einträge übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>%Ln Bild ausgelassen, das schon in diesem Stapel ist.</numerusform>
            <numerusform>%Ln Bilder ausgelassen, die schon in diesem Stapel sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>%Ln Bild ausgelassen, das schon in diesem Stapel ist.</numerusform>
            <numerusform>%Ln Bilder ausgelassen, die schon in diesem Stapel sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>Diese Bilder sind schon in diesem Stapel. Mit „Leeren“ beginnen Sie einen neuen.</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>Fügen Sie bis zu %1 Bilder pro Stapel hinzu.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>Nach dem aktuellen Schritt anhalten. Fertige Kopien bleiben erhalten.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>Bilder in Ordnern werden gesucht… · „Leeren“ bricht den Import ab</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>Vorschauen werden geladen %1/%2 · „Leeren“ bricht das Laden ab</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>Rest anpassen</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>Erneut speichern…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>%Ln Bild speichern…</numerusform>
            <numerusform>%Ln Bilder speichern…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>%Ln Bild speichern…</numerusform>
            <numerusform>%Ln Bilder speichern…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>Export geprüft</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>Dateigröße, Pixelmaße und Ausgabeformat geprüft</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln BILD</numerusform>
            <numerusform>%Ln BILDER</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln BILD</numerusform>
            <numerusform>%Ln BILDER</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 gespart</translation>
    </message>
</context>
<context>
    <name>brimly::CompareView</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>400 %</source>
        <translation>400 %</translation>
    </message>
    <message>
        <source>Show the worst part</source>
        <translation>Schlechteste Stelle zeigen</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>Wo die Kopie am stärksten von Ihrem Original abweicht (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>Eine Karte der Stellen, an denen die Kopie von Ihrem Original abweicht (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>Original in eigener Größe</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>Ihr Original in seiner eigenen Pixelgröße statt in der der Kopie zeigen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>Diese Kopie kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 von %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>angezeigt in %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>Original beibehalten</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>Das ganze Bild (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): Ziehen, scrollen oder Strg+Pfeiltasten drücken, um sich umzusehen</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>Eine Vorlage. Jedes Bild.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>Legen Sie die Upload-Regeln fest. Speichern Sie geprüfte Kopien für den ganzen Stapel.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>Zuschnittbereich. Mit den Pfeiltasten oder dem Positionsregler unten anpassen.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>Zuschnitt positionieren</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>Dieses Bild hat bereits das gewünschte Format. Das ganze Bild wird verwendet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>Zuschnitt übernehmen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>Horizontale Zuschnittposition</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Vertikale Zuschnittposition</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Nur dieses Bild ändert sich. Die exakten Pixelmaße bleiben fest; nichts wird gestreckt oder vergrößert.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Ziehen Sie den Rahmen oder nutzen Sie den Schieberegler. Nur dieses Bild ändert sich. Die exakten Pixelmaße bleiben fest; nichts wird gestreckt oder vergrößert.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>Längste Seite</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>Längste Seite %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>Original, bis %1 Pixel</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>Längste Seite</translation>
    </message>
</context>
<context>
    <name>brimly::EdgePicker</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Längste Seite</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>Original · bis %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>Bilder oder einen Ordner ablegen.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>Ein Satz Upload-Regeln für den ganzen Stapel.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>Bilder oder Ordner auswählen…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>Bilder oder Ordner auswählen (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · Unterordner eingeschlossen</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>Hält Ihr Limit ein</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>Größe wählen. Kein Raten.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>Ihre Anforderungen, bereit fürs nächste Mal.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>Weniger Ballast</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF und GPS bleiben zurück.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 und %Ln weitere: %2</numerusform>
            <numerusform>%1 und %Ln weitere: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>%Ln weitere konnte nicht gespeichert werden; Einzelheiten stehen bei jedem Bild.</numerusform>
            <numerusform>%Ln weitere konnten nicht gespeichert werden; Einzelheiten stehen bei jedem Bild.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln angepasste Kopie gespeichert. Ihre Originale sind unberührt.</numerusform>
            <numerusform>%Ln angepasste Kopien gespeichert. Ihre Originale sind unberührt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln angepasste Kopie gespeichert. Ihre Originale sind unberührt.</numerusform>
            <numerusform>%Ln angepasste Kopien gespeichert. Ihre Originale sind unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>%1 von %2 gespeichert. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>Angepasste Kopie kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>%Ln angepasste Kopie kopiert.</numerusform>
            <numerusform>%Ln angepasste Kopien kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>Die angepassten Kopien konnten nicht übergeben werden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>Eine Prüfkopie konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>Dieser Ordner hat mehr als 20.000 Einträge. Wählen Sie einen kleineren Ordner. Es wurden keine Bilder hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>Beste Anpassung wird gesucht…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>Angehalten · bereit zum Fortsetzen</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>Zuschnitt geändert · bereit zum Anpassen</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>Upload-fertige Kopien Ihrer Fotos.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>Bilder und Ordner, die dem Stapel hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly läuft bereits, hat aber nicht geantwortet; es wurde nichts übergeben. Versuchen Sie es erneut, sobald sein Fenster reagiert.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>Bilder oder Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>Restliche Bilder anpassen</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>Angepasste Kopien speichern…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Vorlage importieren…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Vorlage exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>Angepasste Kopien kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Brimly-Hilfe</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>Über Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Brimly-Website besuchen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln angepasste Kopie ist noch nicht gespeichert.</numerusform>
            <numerusform>%Ln angepasste Kopien sind noch nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln angepasste Kopie ist noch nicht gespeichert.</numerusform>
            <numerusform>%Ln angepasste Kopien sind noch nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>Angepasste Kopien werden nur aufbewahrt, bis Brimly beendet wird. Ihre Originale sind unberührt.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>Diese Kopie ist bereits in „%1“ gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>Diese Kopie ist bereits in „%1“ gespeichert.</numerusform>
            <numerusform>Diese %Ln Kopien sind bereits in „%1“ gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>Erneutes Speichern legt einen zweiten Satz daneben an, benannt …-brimly-2. Nichts wird überschrieben.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Erneut speichern</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>Vorlagen speichern oder verwalten</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>Diese Einstellungen speichern oder Ihre Vorlagen verwalten</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>Vorschau des Originals</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>Zuschnitt anpassen</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>Den Export in voller Größe in Ihrem Bildbetrachter ansehen</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>Export im Bildbetrachter ansehen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>Die angepasste Kopie aus der Nähe mit Ihrem Original vergleichen</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>Die angepasste Kopie mit Ihrem Original vergleichen</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Brimly-Vorlagen (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>Vorlage „%1“ gelöscht.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Vorlagen lassen sich anwenden, sobald der Anpassungslauf oder die Speicherung beendet ist.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>Vorlage „%1“ angewendet.</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>Vorlage „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>Sie haben bereits eine Vorlage dieses Namens mit anderen Regeln. Die Regeln der Datei würden sie ersetzen: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>Vorlage „%1“ ersetzt und angewendet.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>Vorlage „%1“ hinzugefügt und angewendet.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>Vorlage „%1“ angewendet, aber nicht behalten: Sie haben bereits %2 Vorlagen. Löschen Sie eine, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>Upload-Vorlage</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>Die Vorlage konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>Vorlage „%1“ nach „%2“ exportiert.</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>Upload-Vorlage auswählen</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Zum Umbenennen doppelklicken</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>Vorlage %1 löschen</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>Vorlage %1 exportieren</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>Als Vorlagendatei exportieren</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>Gespeichert. Wählen Sie sie unter „Upload-Vorlagen“, wann immer Sie sie brauchen.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>Sie haben bereits %1 Vorlagen, mehr behält Brimly nicht. Löschen Sie eine, um eine weitere zu speichern.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Upload-Vorlagen</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>Als Vorlage speichern.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>Speichern Sie diese Anforderungen für Ihren nächsten Stapel. Vorlagen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>Diese Anforderungen unter diesem Namen speichern</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>Ein vorhandener Name ersetzt diese Vorlage. Bis zu %1 Vorlagen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Vorlage importieren…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>Eine Vorlagendatei öffnen und ihre Regeln anwenden</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Vorlage exportieren…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>Diese Anforderungen als Vorlagendatei speichern, um sie weiterzugeben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>Vorlage %1 umbenennen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>Vorlage %1 verwenden</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>Diese Vorlage verwenden</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>Neuer Name für %1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>Upload-Vorlagen</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>Beispiele · prüfen Sie Ihre eigenen Anforderungen</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>Ihre Vorlagen</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>Die Vorlagen konnten nicht gespeichert werden: Ein Name ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>Die Vorlagen konnten nicht gespeichert werden: Zusammen bräuchten sie mehr als 100.000 Bytes.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>Die Vorlagen konnten nicht gespeichert werden: Eine ist ungültig, zwei haben dieselbe ID oder es sind mehr als %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>Die Vorlagen konnten nicht gespeichert werden: Die bisher gespeicherten lassen sich nicht lesen, und es konnte keine Kopie davon beiseitegelegt werden, daher blieben sie unverändert.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>Die Auflösung, die jede Kopie angibt, für Größen in mm, cm oder Zoll</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>Druck: Aus</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionPicker</name>
    <message>
        <source>Off · no print size stated</source>
        <translation>Aus · keine Druckgröße angegeben</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>In jede Kopie geschrieben. Nötig für genaue Größen in mm, cm oder Zoll.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>Druckauflösung in DPI</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>%1 bis %2 Punkte pro Zoll; leer für keine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>Jede Auflösung von %1–%2 DPI.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>Geben Sie eine Druckauflösung von %1–%2 DPI ein oder wählen Sie „Aus“.</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>statt %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG für Fotos. PNG für Transparenz.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>Transparenz wird zu weißem Hintergrund.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>Erhält Transparenz. Kann größere Dateien ergeben.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Upload requirements</source>
        <translation>Upload-Anforderungen</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Längste Seite</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Upload-Vorlagen</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>Eigenes Limit in Kilobyte</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>%1 bis %2 Kilobyte pro Bild</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB max.</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>Mindestgröße in Kilobyte</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>Mindestens so viele Kilobyte pro Bild, unter dem Limit; leer für keine</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ Minimum</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>Mindestgröße hinzufügen</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>Zusätzlich eine Mindestzahl an KB verlangen</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>Flexibel</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>Genaue Pixel</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>Genaue Breite in Pixeln</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>Genaue Höhe in Pixeln</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>Einheit der genauen Größe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>Fotos behalten, die schon passen</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>Auf Ihrem Computer. Originale beibehalten.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>Ihre Bilder verlassen nie Ihren Computer. Brimly speichert neue Kopien und verändert nie Ihre Originale.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>Geben Sie ein Limit von %1 bis %2 KB ein.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>Die Mindestgröße muss 1 KB oder mehr und kleiner als das Limit von %1 sein, oder lassen Sie sie leer.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>Pro Bild · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>Genaue Breite in %1</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>Genaue Höhe in %1</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>Bis %1 px. Wird bei Bedarf verkleinert.
Nie vergrößert.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>Wird bei Bedarf verkleinert, um das KB-Limit einzuhalten.
Nie vergrößert.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>Jedes Foto wird neu kodiert.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>Passende JPEGs behalten ihre eigenen Pixel.
Ihre Metadaten werden trotzdem entfernt.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>Passen Sie jeden Zuschnitt in der Vorschau an.
%1–%2 px pro Seite.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>Verwenden Sie %1–%2 Pixel pro Seite.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>Geben Sie jede Seite in %1 ein, etwa 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>Größen in %1 brauchen eine Druckauflösung: Wählen Sie oben eine.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>Das ergibt %1 × %2 px bei %3 DPI. Verwenden Sie %4–%5 px pro Seite.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 px bei %3 DPI.
Passen Sie jeden Zuschnitt in der Vorschau an.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>ihre Sperrdatei Brimly.conf.lock ist keine normale Datei</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>sie ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>sie ist eine Verknüpfung auf etwas, das keine normale Datei ist</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>sie ist eine Verknüpfung auf eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 wird nicht verwendet (%2): Es wird mit den Standardeinstellungen begonnen; Änderungen gelten, bis Brimly beendet wird.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 kann von anderen Benutzern geändert werden</translation>
    </message>
</context>
</TS>
