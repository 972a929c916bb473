<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>No se pudo guardar en %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>No se pudo guardar en %1: todos los nombres de %2 a %3 están ocupados</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>No se pudo guardar en %1: es un enlace, y los enlaces nunca se siguen</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>Este archivo no es una imagen compatible o no se pudo leer. Prueba con JPEG, PNG, HEIC, TIFF o BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>Esta imagen supera el límite de seguridad de 100 megapíxeles o 250 MB. Reduce antes el tamaño de una copia.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>Las imágenes animadas y de varias páginas no son compatibles. Exporta antes un solo fotograma.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly no pudo codificar esta imagen. El original no ha cambiado.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>Esta imagen no cabe en el límite con un tamaño útil. Prueba con un límite mayor.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Estos píxeles exactos no caben en tu límite de tamaño. Sube el límite de KB, elige dimensiones menores o prueba con JPEG. No se ha usado en su lugar una copia más pequeña.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>Esta imagen es demasiado pequeña para el recorte pedido. Elige dimensiones exactas menores o un original más grande. Brimly nunca amplía las imágenes.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>La exportación no pasó la comprobación de tamaño, píxeles o formato. No se ha marcado ninguna copia como lista.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>Este recorte necesita más píxeles de origen de los que permite el límite de memoria de Brimly. Recorta antes una copia en un editor de imágenes o elige dimensiones exactas menores.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>Incluso la mejor copia que cabe en el límite es menor que el tamaño mínimo.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>La mejor copia ocupa %1; el formulario pide al menos %2.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>Estos píxeles exactos no caben en tu límite de tamaño: la copia más pequeña ocupa %1. Sube el límite de KB o elige dimensiones menores. No se ha usado en su lugar una copia más pequeña.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Estos píxeles exactos no caben en tu límite de tamaño: la copia más pequeña ocupa %1. Sube el límite de KB, elige dimensiones menores o prueba con JPEG. No se ha usado en su lugar una copia más pequeña.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>de imagen</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>Este archivo %1 está dañado o incompleto: le falta la parte inferior. Cópialo o descárgalo de nuevo.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>Este archivo %1 está dañado o incompleto: le falta el final. Cópialo o descárgalo de nuevo.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>Este archivo %1 está dañado o incompleto. Cópialo o descárgalo de nuevo.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>Elija %1–%2 KB, un lado máximo de %3–%4 px o dimensiones exactas de %5–%6 px por lado.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · fondo blanco</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · conservar la transparencia</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Formato automático</translation>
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
        <translation>El archivo de plantilla ocupa más de %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>El archivo de plantilla no es JSON válido en UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>Esto no es una plantilla de Brimly: no tiene número de versión «%1».</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>Este archivo de plantilla es de la versión %1, más reciente de lo que lee este Brimly (%2). Actualice Brimly para abrirlo.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>«%1» debe ser %2.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>El archivo de plantilla tiene un campo desconocido «%1».</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>Al archivo de plantilla le falta «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>«%1» debe ser un texto, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>«%1» debe ser un número entero, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>«%1» debe ser un tamaño de %2 a %3, como %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>«%1» debe ser un tamaño, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>«%1» debe estar por debajo del límite de %2.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>«%1» debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>«%1» debe ser %2, %3 o %4.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>«%1» debe ser %2 o %3.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>Una plantilla tiene «%1» o «%2», no ambos.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>«%1» debe ser %2 o %3–%4 px, como %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>«%1» debe ser An × Al en px, mm, cm o in, como %2 o %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>«%1» debe tener %2–%3 px por lado.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>«%1» en %2 necesita «%3» para convertirse en píxeles.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>«%1» da %2 × %3 px a %4 DPI; cada lado debe tener %5–%6 px.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>Los requisitos del archivo de plantilla no se pueden cumplir.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>No se pudo abrir el archivo de plantilla: %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>El archivo de plantilla no es un archivo normal.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>No se pudo leer el archivo de plantilla: %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>No se pudo escribir el archivo de plantilla: %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>Ya existe un archivo con ese nombre; no se sobrescribió nada.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>El campo «%1» de la plantilla debe tener 1–%2 caracteres.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>El nombre debe tener 1–%1 caracteres.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>el nombre de la plantilla debe tener 1–%1 caracteres (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>El campo «%1» de la plantilla debe ocupar como máximo %2 bytes en UTF-8.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>El nombre debe ocupar como máximo %1 bytes en UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>el nombre de la plantilla debe ocupar como máximo %1 bytes en UTF-8 (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>El campo «%1» de la plantilla debe ser texto UTF-8.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>El nombre debe ser texto UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>el nombre de la plantilla debe ser texto UTF-8 (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>El campo «%1» de la plantilla debe ser una sola línea sin caracteres de control.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>El nombre debe ser una sola línea sin caracteres de control.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>el nombre de la plantilla debe ser una sola línea sin caracteres de control (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>El campo «%1» de la plantilla no debe contener caracteres que cambien la dirección del texto.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>El nombre no debe contener caracteres que cambien la dirección del texto.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>el nombre de la plantilla no debe contener caracteres que cambien la dirección del texto (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>El campo «%1» de la plantilla debe tener como máximo %2 acentos u otras marcas sobre un mismo carácter.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>El nombre debe tener como máximo %1 acentos u otras marcas sobre un mismo carácter.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>el nombre de la plantilla debe tener como máximo %1 acentos u otras marcas sobre un mismo carácter (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>El campo «%1» de la plantilla debe ser distinto del ejemplo «%2».</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>El nombre debe ser distinto del ejemplo «%1».</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>el nombre de la plantilla debe ser distinto del ejemplo «%1» (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>El campo «%1» de la plantilla debe ser distinto de los nombres de los ejemplos.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>El nombre debe ser distinto de los nombres de los ejemplos.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>el nombre de la plantilla debe ser distinto de los nombres de los ejemplos (use --name NAME)</translation>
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
        <translation>Hasta %1 px</translation>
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
        <translation>0 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Verificada · Original conservado · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>Verificada · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Se guardaría · Original conservado · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>Se guardaría · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · calidad %2</translation>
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
        <translation>no se pudo escribir el informe en la salida estándar: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · deteniendo…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · omitidos de las carpetas: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: no se puede guardar en esta carpeta: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>no es un tamaño; usa p. ej. 500, 500KB o 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>no es un número de píxeles; usa p. ej. 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>no es un tamaño mayor que 0; usa p. ej. 20, 20KB o 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>no es una posición; usa X,Y con cada valor entre 0 y 1, p. ej. 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>usa auto, jpeg o png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>la carpeta de salida no puede estar vacía</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from necesita un archivo, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>el archivo de plantilla no puede estar vacío</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge y --exact no se pueden usar juntos</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe escribe un archivo de plantilla y no admite imágenes ni -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>una plantilla no guarda --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name solo se aplica con --save-recipe</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 solo se aplica con --files-from</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>no se ha indicado ninguna imagen</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>hace falta una carpeta de salida (-o DIR)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>un tamaño en mm, cm o in necesita --dpi para pasarlo a píxeles</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop solo se aplica con --exact</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X e Y deben estar entre 0 y 1 (0,0 es arriba a la izquierda, 1,1 abajo a la derecha)</translation>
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
        <translation>Uso: brimly-fit [opciones] -o DIR ARCHIVO...
Hace de cada imagen una copia lista para subir que cumple un mismo conjunto de
requisitos, comprobada volviendo a leer el archivo terminado. Los originales
nunca se modifican y nunca se sobrescribe nada.

Requisitos:
      --limit TAMAÑO  tamaño máximo del archivo, de 10 KB a 25 MB: 500, 500KB,
                      1.5mb, &quot;2 MB&quot;; 1 KB = 1000 bytes; por omisión 1000 KB
      --max-edge PX   lado mayor de PX píxeles como máximo, 64–8192, o 0 para
                      conservar el tamaño original (como máximo 8192); por
                      omisión 2560
      --min TAMAÑO    tamaño mínimo del archivo, por debajo de --limit: un JPEG
                      que cabe con holgura se guarda con más calidad para
                      llegar a él
      --exact WxH     exactamente W × H píxeles (ancho × alto), cada uno
                      64–4096 (1080x1350), escalada para cubrir el marco y
                      recortada; o mm, cm o in con --dpi (35x45mm son
                      413 × 531 a 300 DPI)
      --crop X,Y      dónde se sitúa el marco exacto, cada valor 0–1 (0,0
                      arriba a la izquierda); por omisión 0.5,0.5
      --format FMT    auto (PNG si hay transparencia, si no JPEG), jpeg (sobre
                      blanco) o png; por omisión auto
      --dpi N         las copias indican N píxeles por pulgada, 72–1200
      --reencode      codifica de nuevo cada copia; sin esta opción, un JPEG
                      que ya cabe tal como está se conserva, sin sus metadatos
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
        <translation>Entrada y salida:
  -o, --output DIR    carpeta existente para las copias: foto-brimly.jpg, luego
                      foto-brimly-2.jpg…; nunca se sobrescribe nada
      --keep-tree     las copias de las imágenes de una carpeta van a las
                      mismas subcarpetas de DIR; los enlaces nunca se siguen
      --files-from F  ajusta también los nombres listados en F, uno por línea
                      (- para la entrada estándar)
  -0, --null          los nombres de la lista terminan en NUL (find -print0)
  -n, --dry-run       muestra cada línea tal como sería; no escribe nada
  -j, --jobs N        ajusta N imágenes a la vez, 1–64; por omisión, tantas
                      como permitan los núcleos y la memoria de este equipo
                      (-j 1: de una en una)
      --save-recipe F escribe los requisitos dados como archivo de plantilla
                      (.brimly-recipe) en lugar de ajustar imágenes; un archivo
                      existente nunca se reemplaza
      --name NOMBRE   el nombre de esa plantilla, de 1 a 40 caracteres; por
                      omisión, el nombre del archivo sin su extensión
      --json          un objeto JSON por imagen en lugar de una línea de texto
  -q, --quiet         sin línea de progreso ni resumen final
      --no-progress   sin línea de progreso en la salida de error estándar
      --list-recipes  muestra los nombres de las plantillas, uno por línea
  -h, --help          muestra esta ayuda
      --version       muestra la versión
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Plantillas:</translation>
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
        <translation>Un ARCHIVO puede ser una carpeta: sus imágenes, subcarpetas incluidas, se
ajustan allí donde están; se omiten los archivos ocultos, los enlaces y la
carpeta de salida. Cada imagen da una línea en la salida estándar, en el orden
dado; después sigue un resumen en la salida de error estándar, y una línea de
progreso durante el ajuste si esta es un terminal.
Ctrl-C detiene limpiamente: las imágenes sin terminar se indican como
canceladas y no dejan ningún archivo.

Estado de salida: 0 si se guardaron todas las copias, 1 si falló alguna imagen
o carpeta o no se pudo escribir el informe, 2 si hay opciones o requisitos no
válidos o una lista de --files-from ilegible, 130 (143 con SIGTERM) si se
interrumpió la ejecución.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>Prueba «brimly-fit --help» para más información.</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>No se pudo leer este archivo: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>No es un archivo normal, así que no se puede leer como imagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n se guardaría</numerusform>
            <numerusform>%n se guardarían</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n guardada</numerusform>
            <numerusform>%n guardadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n ilegible</numerusform>
            <numerusform>%n ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelada</numerusform>
            <numerusform>%n canceladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n oculto</numerusform>
            <numerusform>%n ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n enlace</numerusform>
            <numerusform>%n enlaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n no compatible</numerusform>
            <numerusform>%n no compatibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n en la carpeta de salida</numerusform>
            <numerusform>%n en la carpeta de salida</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>archivo de plantilla «%1»: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: no hay ninguna plantilla con ese nombre</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: no hay ninguna plantilla con ese nombre; las que hay son %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>Ya ajustado con %1</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>No se pudo leer esta carpeta: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>No se pudo leer esta entrada: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>No hay imágenes compatibles en esta carpeta ni en sus subcarpetas (%1; se omiten los archivos ocultos y los enlaces).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>La entrada estándar no se lee como imagen: dé una lista de nombres con --files-from -, o indique un archivo llamado - como ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>Ya ajustado como %1</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>Esta es la carpeta de salida; sus copias nunca se vuelven a ajustar.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>los requisitos de un ejemplo, una plantilla guardada o un archivo de plantilla; las opciones que también se indiquen tienen prioridad</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>la resolución debe ser de %1–%2 píxeles por pulgada</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>no es un tamaño; use AnxAl en píxeles (1080x1350) o en mm, cm o in con --dpi (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>use %1–%2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>un nombre contiene un byte NUL (una lista de nombres separados por NUL necesita -0)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>el límite de tamaño debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>el lado más largo debe medir %1–%2 píxeles, o 0 para conservar el tamaño original</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>a %1 DPI son %2 × %3 píxeles; cada lado debe medir %4–%5 píxeles</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>cada lado debe medir %1–%2 píxeles (para un tamaño en milímetros añada la unidad y --dpi, p. ej. %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>cada lado debe medir %1–%2 píxeles</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>el tamaño mínimo de la plantilla, %1, no está por debajo del límite de tamaño de %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>debe estar por debajo del límite de tamaño de %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>la carpeta de salida «%1» no existe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>Acerca de Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>Copias de tus fotos listas para subir, hechas en tu equipo. Los originales solo se leen, nunca se modifican.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>No se pudo crear una carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>En pausa. Elige «Ajustar» para continuar.</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>En pausa. Las copias terminadas están a salvo. Elige «Ajustar el resto» para continuar.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln no cabe en el límite; mira cada imagen para ver los detalles.</numerusform>
            <numerusform>%Ln no caben en el límite; mira cada imagen para ver los detalles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln no se pudo leer; mira cada imagen para ver los detalles.</numerusform>
            <numerusform>%Ln no se pudieron leer; mira cada imagen para ver los detalles.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>No caben en el límite: %1; no se pudieron leer: %2. Mira cada imagen para ver los detalles.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln lista para guardar.</numerusform>
            <numerusform>%Ln listas para guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>Guardar las copias ajustadas</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Guardar aquí</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>No guardada · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>Hay un ajuste o un guardado en curso.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly no pudo abrir un gestor de archivos. Tus copias están en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>Se quitó %Ln imagen.</numerusform>
            <numerusform>Se quitó %Ln imagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>Se quitaron %Ln imágenes.</numerusform>
            <numerusform>Se quitaron %Ln imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Se quitó %1.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>Recorte actualizado para esta imagen. Vuelve a ajustarla para comprobar la exportación.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>Elegir imágenes o carpetas</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>Esta selección supera el límite de %1 imágenes por lote. No se ha añadido ninguna imagen. Elige una carpeta más pequeña.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>No se han encontrado imágenes compatibles nuevas. Se omiten los archivos ocultos, los enlaces y los paquetes de aplicaciones.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>Se añadió %Ln imagen, subcarpetas incluidas.</numerusform>
            <numerusform>Se añadieron %Ln imágenes, subcarpetas incluidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>Se omitió %Ln elemento no compatible o ilegible.</numerusform>
            <numerusform>Se omitieron %Ln elementos no compatibles o ilegibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>Se dejó fuera %Ln imagen que ya estaba en este lote.</numerusform>
            <numerusform>Se dejó fuera %Ln imagen que ya estaba en este lote.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>Se dejaron fuera %Ln imágenes que ya estaban en este lote.</numerusform>
            <numerusform>Se dejaron fuera %Ln imágenes que ya estaban en este lote.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>Esas imágenes ya están en este lote. Usa «Vaciar» para empezar uno nuevo.</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>Añade hasta %1 imágenes por lote.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reintentar fallidas</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>Se detiene tras el paso actual. Las copias terminadas se conservan.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>Buscando imágenes en las carpetas… · «Vaciar» cancela la importación</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>Cargando vistas previas %1/%2 · «Vaciar» cancela la carga</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>Ajustar el resto</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>Guardar de nuevo…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>Guardar %Ln imagen…</numerusform>
            <numerusform>Guardar %Ln imagen…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>Guardar %Ln imágenes…</numerusform>
            <numerusform>Guardar %Ln imágenes…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>Exportación comprobada</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>Tamaño de archivo, dimensiones en píxeles y formato de salida verificados</translation>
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
            <numerusform>%Ln IMAGEN</numerusform>
            <numerusform>%Ln IMAGEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln IMÁGENES</numerusform>
            <numerusform>%Ln IMÁGENES</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 menos</translation>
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
        <translation>Dividida</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Encajar</translation>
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
        <translation>Mostrar la peor zona</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>Donde la copia más difiere de tu original (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>Un mapa de dónde difiere la copia de tu original (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>Original a su tamaño</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>Muestra tu original a su propio tamaño en píxeles en lugar del de la copia</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>No se pudo mostrar esta copia: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 de %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>mostrado a %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>Original conservado</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>calidad %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>La imagen entera (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): arrastra, desplázate o pulsa Ctrl+flechas para recorrer la imagen</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>Una plantilla. Todas las imágenes.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>Define las reglas de subida. Guarda copias comprobadas de todo el lote.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>Zona de recorte. Usa las flechas del teclado o el control de posición de abajo para ajustarla.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>Coloca el recorte</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>Esta imagen ya tiene la forma pedida. Se incluye la imagen entera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>Usar recorte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>Posición horizontal del recorte</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posición vertical del recorte</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Solo cambia esta imagen. Los píxeles exactos no cambian; nada se estira ni se amplía.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Arrastre el marco o use el deslizador. Solo cambia esta imagen. Los píxeles exactos no cambian; nada se estira ni se amplía.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>Lado máximo</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>Lado máx. %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>Original, hasta %1 píxeles</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>Lado máx.</translation>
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
        <translation>Lado máximo</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>Original · hasta %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>Suelta aquí imágenes o una carpeta.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>Unas mismas reglas de subida para todo el lote.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>Elegir imágenes o carpetas…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>Elegir imágenes o carpetas (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · Subcarpetas incluidas</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>Cabe en tu límite</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>Elige un tamaño. Olvídate de tantear.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>Guarda una plantilla</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>Tus requisitos, listos para la próxima vez.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>Menos equipaje</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF y GPS se quedan atrás.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 y %Ln más: %2</numerusform>
            <numerusform>%1 y %Ln más: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>No se pudo guardar %Ln más; mira cada imagen para ver los detalles.</numerusform>
            <numerusform>No se pudieron guardar %Ln más; mira cada imagen para ver los detalles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>Se guardó %Ln copia ajustada. Tus originales siguen intactos.</numerusform>
            <numerusform>Se guardó %Ln copia ajustada. Tus originales siguen intactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>Se guardaron %Ln copias ajustadas. Tus originales siguen intactos.</numerusform>
            <numerusform>Se guardaron %Ln copias ajustadas. Tus originales siguen intactos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>Guardadas: %1 de %2. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>Copia ajustada copiada.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>%Ln copia ajustada copiada.</numerusform>
            <numerusform>%Ln copias ajustadas copiadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>No se pudieron entregar las copias ajustadas: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>No se pudo abrir una copia para inspeccionarla: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>Esta carpeta tiene más de 20.000 elementos. Elige una carpeta más pequeña. No se ha añadido ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>Buscando el mejor ajuste…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>En pausa · lista para reanudar</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>Recorte cambiado · lista para ajustar</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>Copias de tus fotos listas para subir.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>Imágenes y carpetas que añadir al lote.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly ya está abierto, pero no responde; no se le ha pasado nada. Vuelve a intentarlo cuando su ventana responda.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>Añadir imágenes o carpetas…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>Ajustar las imágenes restantes</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>Guardar las copias ajustadas…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importar plantilla…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exportar plantilla…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>Copiar las copias ajustadas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Ayuda de Brimly</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contactar con el soporte</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>Acerca de Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Visitar el sitio web de Brimly</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln copia ajustada aún no se ha guardado.</numerusform>
            <numerusform>%Ln copia ajustada aún no se ha guardado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln copias ajustadas aún no se han guardado.</numerusform>
            <numerusform>%Ln copias ajustadas aún no se han guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>Las copias ajustadas solo se conservan hasta que cierres Brimly. Tus originales siguen intactos.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>Esta copia ya está guardada en «%1».</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>Esta copia ya está guardada en «%1».</numerusform>
            <numerusform>Estas %Ln copias ya están guardadas en «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>Guardar de nuevo añade un segundo juego a su lado, con nombres …-brimly-2. No se sobrescribe nada.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>Guardar o gestionar plantillas</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>Guarda esta configuración o gestiona tus plantillas</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>Vista previa del original</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>Ajustar recorte</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>Inspecciona la exportación a tamaño completo en tu visor de imágenes</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>Inspeccionar la exportación en tu visor de imágenes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>Compara de cerca la copia ajustada con tu original</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>Compara la copia ajustada con tu original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustada</translation>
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
        <translation>Plantillas de Brimly (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>Se eliminó la plantilla «%1».</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>No se pudo abrir «%1»: las plantillas se pueden aplicar cuando termine el ajuste o el guardado.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>Se aplicó la plantilla «%1».</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>¿Reemplazar la plantilla «%1»?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>Ya tienes una plantilla con este nombre y otras reglas. Las reglas del archivo las reemplazarían: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>Se reemplazó la plantilla «%1» y se aplicó.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>Se añadió la plantilla «%1» y se aplicó.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>Se aplicó la plantilla «%1», pero no se guardó: ya tienes %2 plantillas. Elimina una para guardarla.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Exportar plantilla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>Plantilla de subida</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>No se pudo exportar la plantilla: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>Se exportó la plantilla «%1» a «%2».</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>Elige una plantilla de subida</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Doble clic para cambiar el nombre</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>Eliminar la plantilla %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>Exportar la plantilla %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>Exportar como archivo de plantilla</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>Guardada. Elígela en Plantillas de subida cuando la necesites.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>Ya tienes %1 plantillas, el máximo que guarda Brimly. Elimina una para guardar otra.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Plantillas de subida</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>Conviértelo en plantilla.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>Guarda estos requisitos para tu próximo lote. Las plantillas se quedan en este equipo.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>Guarda estos requisitos con este nombre</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>Guardar con un nombre que ya existe reemplaza esa plantilla. Hasta %1 plantillas.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importar plantilla…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>Abre un archivo de plantilla y aplica sus reglas</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exportar plantilla…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>Guarda estos requisitos como archivo de plantilla para pasarlo a otros</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>Cambiar el nombre de la plantilla %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>Usar la plantilla %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>Usar esta plantilla</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>Nombre nuevo para %1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>Plantillas de subida</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>Ejemplos · comprueba tus propios requisitos</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>Tus plantillas</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>No se pudieron guardar las plantillas: un nombre no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>No se pudieron guardar las plantillas: juntas ocuparían más de 100.000 bytes.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>No se pudieron guardar las plantillas: una de ellas no es válida, comparten un id o hay más de %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>No se pudieron guardar las plantillas: las guardadas antes no se pueden leer y no se pudo apartar una copia de ellas, así que se han dejado como estaban.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>La resolución que indica cada copia, para tamaños en mm, cm o in</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>Sin DPI</translation>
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
        <translation>Desactivada · sin tamaño de impresión</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>Se escribe en cada copia. Necesaria para tamaños exactos en mm, cm o in.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>Resolución de impresión en DPI</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>De %1 a %2 puntos por pulgada; vacío para ninguna</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>Cualquier resolución de %1–%2 DPI.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>Escribe una resolución de impresión de %1–%2 DPI o elige «Desactivada».</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionada</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG para fotos. PNG para transparencias.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>La transparencia se convierte en fondo blanco.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>Conserva la transparencia. Puede dar archivos más grandes.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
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
        <translation>Requisitos de subida</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Lado máximo</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Plantillas de subida</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>Límite personalizado en kilobytes</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>De %1 a %2 kilobytes por imagen</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB máx.</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>Tamaño mínimo en kilobytes</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>Al menos estos kilobytes por imagen, por debajo del límite; vacío para ninguno</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Al menos</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ Mínimo</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>Añadir un tamaño mínimo</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>Pide también un mínimo de KB</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>Flexibles</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>Píxeles exactos</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>Ancho exacto en píxeles</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>Alto exacto en píxeles</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>Unidad del tamaño exacto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>Conservar las fotos que ya caben</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>En tu equipo. Originales conservados.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>Tus imágenes nunca salen de tu equipo. Brimly guarda copias nuevas y nunca modifica tus originales.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>Escribe un límite de %1 a %2 KB.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>El mínimo debe ser de 1 KB o más y menor que el límite de %1, o déjalo vacío.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>Por imagen · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>Ancho exacto en %1</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>Alto exacto en %1</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>Hasta %1 px. Puede reducirse para caber.
Nunca se amplía.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>Puede reducirse para caber en el límite de KB.
Nunca se amplía.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>Cada foto se codifica de nuevo.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>Los JPEG que caben conservan sus píxeles.
Sus metadatos se eliminan igualmente.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>Ajusta cada recorte en la vista previa.
%1–%2 px por lado.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>Usa %1–%2 píxeles por lado.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>Escribe cada lado en %1, como 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>Los tamaños en %1 necesitan una resolución de impresión: elige una arriba.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>Eso da %1 × %2 px a %3 DPI. Usa %4–%5 px por lado.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 px a %3 DPI.
Ajusta cada recorte en la vista previa.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>An</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>Al</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>su archivo de bloqueo Brimly.conf.lock no es un archivo normal</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>es un enlace que no apunta a nada</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>es un enlace a algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>No se usa %1 (%2): se usa la configuración predeterminada; los cambios se conservan hasta que cierres Brimly.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>Otros usuarios pueden modificar %1</translation>
    </message>
</context>
</TS>
