<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>Не удалось сохранить в %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>Не удалось сохранить в %1: все имена от %2 до %3 заняты</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>Не удалось сохранить в %1: это ссылка, а по ссылкам Brimly никогда не переходит</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>Этот файл не является поддерживаемым изображением или не читается. Попробуйте JPEG, PNG, HEIC, TIFF или BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>Изображение превышает безопасный предел в 100 мегапикселей или 250 МБ. Сначала уменьшите его копию.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>Анимированные и многостраничные изображения не поддерживаются. Сначала экспортируйте один кадр.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly не удалось закодировать это изображение. Оригинал не изменён.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>Это изображение не удалось уложить в лимит с приемлемым размером. Попробуйте лимит побольше.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Эти точные размеры в пикселях не укладываются в лимит. Увеличьте лимит в КБ, выберите размеры поменьше или попробуйте JPEG. Копия меньшего размера не подставлялась.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>Изображение слишком мало для нужной обрезки. Выберите меньшие точные размеры или оригинал побольше. Brimly никогда не увеличивает изображения.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>Экспорт не прошёл проверку размера, пикселей или формата. Ни одна копия не отмечена как готовая.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>Для этой обрезки нужно больше исходных пикселей, чем позволяет ограничение памяти Brimly. Сначала обрежьте копию в графическом редакторе или выберите меньшие точные размеры.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>Даже лучшая копия, которая укладывается в лимит, меньше минимального размера.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>Лучшая копия — %1, а форма требует не меньше %2.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>Эти точные размеры в пикселях не укладываются в лимит: наименьшая копия — %1. Увеличьте лимит в КБ или выберите размеры поменьше. Копия меньшего размера не подставлялась.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Эти точные размеры в пикселях не укладываются в лимит: наименьшая копия — %1. Увеличьте лимит в КБ, выберите размеры поменьше или попробуйте JPEG. Копия меньшего размера не подставлялась.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>изображения</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>Файл %1 повреждён или неполон: не хватает нижней части. Скопируйте или скачайте его заново.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>Файл %1 повреждён или неполон: не хватает его конца. Скопируйте или скачайте его заново.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>Файл %1 повреждён или неполон. Скопируйте или скачайте его заново.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>Выберите %1–%2 КБ, наибольшую сторону %3–%4 пикс. или точные размеры %5–%6 пикс. на сторону.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · белый фон</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · с прозрачностью</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Формат авто</translation>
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
        <translation>Файл шаблона больше %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>Файл шаблона не является корректным JSON в UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>Это не шаблон Brimly: в нём нет номера версии «%1».</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>Этот файл шаблона версии %1 — новее, чем читает эта версия Brimly (%2). Обновите Brimly, чтобы открыть его.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>«%1» должно быть равно %2.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>В файле шаблона есть неизвестное поле «%1».</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>В файле шаблона нет поля «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>«%1» должно быть текстом, например %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>«%1» должно быть целым числом, например %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>«%1» должно быть размером от %2 до %3, например %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>«%1» должно быть размером, например %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>«%1» должно быть меньше лимита %2.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>«%1» должно быть от %2 до %3.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>«%1» должно быть %2, %3 или %4.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>«%1» должно быть %2 или %3.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>В шаблоне может быть либо «%1», либо «%2», но не оба.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>«%1» должно быть %2 или %3–%4 пикс., например %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>«%1» должно быть Ш × В в px, mm, cm или in, например %2 или %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>«%1» должно иметь %2–%3 пикс. на сторону.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>Для «%1» в %2 нужно поле «%3», чтобы перевести размер в пиксели.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>«%1» при %4 DPI даёт %2 × %3 пикс.; каждая сторона должна быть %5–%6 пикс.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>Требования файла шаблона невыполнимы.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>Не удалось открыть файл шаблона: %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>Файл шаблона не является обычным файлом.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>Не удалось прочитать файл шаблона: %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>Не удалось записать файл шаблона: %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>Файл с таким именем уже существует; ничего не перезаписано.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>Поле «%1» шаблона должно содержать 1–%2 символов.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>Имя должно содержать 1–%1 символов.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>имя шаблона должно содержать 1–%1 символов (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>Поле «%1» шаблона должно занимать не более %2 байт в UTF-8.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>Имя должно занимать не более %1 байт в UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>имя шаблона должно занимать не более %1 байт в UTF-8 (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>Поле «%1» шаблона должно быть текстом в UTF-8.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>Имя должно быть текстом в UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>имя шаблона должно быть текстом в UTF-8 (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>Поле «%1» шаблона должно быть одной строкой без управляющих символов.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>Имя должно быть одной строкой без управляющих символов.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>имя шаблона должно быть одной строкой без управляющих символов (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>Поле «%1» шаблона не должно содержать символов, меняющих направление текста.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>Имя не должно содержать символов, меняющих направление текста.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>имя шаблона не должно содержать символов, меняющих направление текста (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>Поле «%1» шаблона должно иметь не более %2 диакритических или других знаков на одном символе.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>Имя должно иметь не более %1 диакритических или других знаков на одном символе.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>имя шаблона должно иметь не более %1 диакритических или других знаков на одном символе (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>Поле «%1» шаблона должно отличаться от примера «%2».</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>Имя должно отличаться от примера «%1».</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>имя шаблона должно отличаться от примера «%1» (используйте --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>Поле «%1» шаблона должно отличаться от названий примеров.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>Имя должно отличаться от названий примеров.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>имя шаблона должно отличаться от названий примеров (используйте --name NAME)</translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 пикс.</translation>
    </message>
    <message>
        <source>Up to %1 px</source>
        <translation>До %1 пикс.</translation>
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
        <translation>0 КБ</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 ЭБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Проверено · Оригинал без изменений · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>Проверено · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Будет сохранено · Оригинал без изменений · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>Будет сохранено · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · качество %2</translation>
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
        <translation>не удалось записать отчёт в стандартный вывод: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · остановка…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · пропущено в папках: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: в эту папку нельзя сохранять: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>это не размер; укажите, например, 500, 500KB или 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>это не число пикселей; укажите, например, 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>это не размер больше 0; укажите, например, 20, 20KB или 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>это не позиция; укажите X,Y, каждое от 0 до 1, например 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>укажите auto, jpeg или png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>имя папки вывода не может быть пустым</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>для --files-from нужен файл или - для стандартного ввода</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>имя файла шаблона не может быть пустым</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge и --exact нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe записывает файл шаблона и не принимает ни изображений, ни -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>шаблон не хранит --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name действует только вместе с --save-recipe</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 действует только вместе с --files-from</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>не указаны изображения</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>нужна папка вывода (-o ПАПКА)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>для размера в mm, cm или in нужен --dpi, чтобы перевести его в пиксели</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop действует только вместе с --exact</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X и Y должны быть от 0 до 1 (0,0 — левый верхний угол, 1,1 — правый нижний)</translation>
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
        <translation>Использование: brimly-fit [параметры] -o ПАПКА ФАЙЛ...
Создаёт готовую к загрузке копию каждого изображения по одному набору
требований и проверяет её, перечитывая готовый файл. Оригиналы никогда
не изменяются, и ничего не перезаписывается.

Требования:
      --limit РАЗМЕР  наибольший размер файла, от 10 KB до 25 MB: 500, 500KB,
                      1.5mb, &quot;2 MB&quot;; 1 KB = 1000 байт; по умолчанию 1000 KB
      --max-edge PX   длинная сторона не больше PX пикселей, 64–8192, или 0,
                      чтобы оставить исходный размер (не больше 8192);
                      по умолчанию 2560
      --min РАЗМЕР    наименьший размер файла, меньше --limit: JPEG, который
                      легко укладывается, сохраняется с более высоким
                      качеством, чтобы его достичь
      --exact ШxВ     ровно Ш × В пикселей, каждая сторона 64–4096 (1080x1350);
                      изображение масштабируется до заполнения кадра и
                      обрезается; или mm, cm или in вместе с --dpi
                      (35x45mm — это 413 × 531 при 300 DPI)
      --crop X,Y      где стоит точный кадр, каждое 0–1 (0,0 — левый верхний
                      угол); по умолчанию 0.5,0.5
      --format ФМТ    auto (PNG для прозрачности, иначе JPEG), jpeg (на белом)
                      или png; по умолчанию auto
      --dpi N         в копиях указывается N пикселей на дюйм, 72–1200
      --reencode      кодировать каждую копию заново; без этого JPEG, который
                      уже укладывается как есть, остаётся без изменений,
                      только без метаданных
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
        <translation>Ввод и вывод:
  -o, --output ПАПКА  существующая папка для копий: photo-brimly.jpg, затем
                      photo-brimly-2.jpg…; ничего никогда не перезаписывается
      --keep-tree     копии изображений из папки попадают в такие же подпапки
                      ПАПКИ; по ссылкам переход не выполняется
      --files-from Ф  подогнать также файлы, перечисленные в Ф, по одному на
                      строку (- для стандартного ввода)
  -0, --null          имена в списке оканчиваются на NUL (find -print0)
  -n, --dry-run       вывести каждую строку так, как она была бы; ничего
                      не записывать
  -j, --jobs N        подгонять N изображений одновременно, 1–64; по умолчанию
                      столько, сколько позволяют ядра и память этого
                      компьютера (-j 1: по одному)
      --save-recipe Ф записать заданные требования в файл шаблона
                      (.brimly-recipe) вместо подгонки изображений;
                      существующий файл никогда не заменяется
      --name ИМЯ      имя этого шаблона, 1–40 символов; по умолчанию имя
                      файла без расширения
      --json          по одному объекту JSON на изображение вместо строки
                      текста
  -q, --quiet         без строки хода работы и без итоговой сводки
      --no-progress   без строки хода работы в стандартном потоке ошибок
      --list-recipes  вывести названия шаблонов, по одному на строку
  -h, --help          показать эту справку
      --version       показать версию
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Шаблоны:</translation>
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
        <translation>ФАЙЛ может быть папкой: её изображения, включая подпапки, подгоняются там,
где они лежат; скрытые файлы, ссылки и папка вывода пропускаются. Каждое
изображение даёт одну строку в стандартном выводе, в заданном порядке; затем
в стандартный поток ошибок выводится сводка, а во время подгонки — строка хода
работы, если это терминал. Ctrl-C останавливает работу аккуратно: незаконченные
изображения помечаются как отменённые и не оставляют файлов.

Код завершения: 0, если все копии сохранены; 1, если не удалось обработать
какое-либо изображение или папку либо записать отчёт; 2 при неверных
параметрах или требованиях или нечитаемом списке --files-from; 130 (143 для
SIGTERM), если работа была прервана.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>Подробнее: «brimly-fit --help».</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>Это не обычный файл, поэтому его нельзя прочитать как изображение.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>будет сохранено: %n</numerusform>
            <numerusform>будет сохранено: %n</numerusform>
            <numerusform>будет сохранено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>сохранено: %n</numerusform>
            <numerusform>сохранено: %n</numerusform>
            <numerusform>сохранено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>не удалось: %n</numerusform>
            <numerusform>не удалось: %n</numerusform>
            <numerusform>не удалось: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>не прочитано: %n</numerusform>
            <numerusform>не прочитано: %n</numerusform>
            <numerusform>не прочитано: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>отменено: %n</numerusform>
            <numerusform>отменено: %n</numerusform>
            <numerusform>отменено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>скрытых: %n</numerusform>
            <numerusform>скрытых: %n</numerusform>
            <numerusform>скрытых: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>ссылок: %n</numerusform>
            <numerusform>ссылок: %n</numerusform>
            <numerusform>ссылок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>неподдерживаемых: %n</numerusform>
            <numerusform>неподдерживаемых: %n</numerusform>
            <numerusform>неподдерживаемых: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>в папке вывода: %n</numerusform>
            <numerusform>в папке вывода: %n</numerusform>
            <numerusform>в папке вывода: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>файл шаблона «%1»: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: шаблона с таким именем нет</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: шаблона с таким именем нет; есть %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>Уже подогнано вместе с %1</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>Не удалось прочитать эту папку: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>Не удалось прочитать этот элемент: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>В этой папке и её подпапках нет поддерживаемых изображений (%1; скрытые файлы и ссылки пропускаются).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>Стандартный ввод не читается как изображение: передайте список имён через --files-from - или укажите файл с именем - как ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>Уже подогнано как %1</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>Это папка для результатов; её копии никогда не подгоняются повторно.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>требования примера, сохранённого шаблона или файла шаблона; явно указанные параметры имеют приоритет</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>разрешение должно быть %1–%2 пикселей на дюйм</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>это не размер; укажите ШxВ в пикселях (1080x1350) или в mm, cm или in вместе с --dpi (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>укажите %1–%2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>имя содержит байт NUL (для списка имён, разделённых NUL, нужен -0)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>лимит размера должен быть от %1 до %2</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>длинная сторона должна быть %1–%2 пикселей или 0, чтобы сохранить исходный размер</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>при %1 DPI это %2 × %3 пикселей; каждая сторона должна быть %4–%5 пикселей</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>каждая сторона должна быть %1–%2 пикселей (для размера в миллиметрах добавьте единицу и --dpi, например %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>каждая сторона должна быть %1–%2 пикселей</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>минимальный размер шаблона %1 не меньше лимита размера %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>должен быть меньше лимита размера %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>папка для результатов «%1» не существует</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>«%1» — не папка</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>О программе Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>Готовые к загрузке копии ваших фотографий, созданные на вашем компьютере. Оригиналы только читаются.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>Не удалось создать рабочую папку: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>Пауза. Чтобы продолжить, нажмите «Подогнать».</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>Пауза. Готовые копии в сохранности. Чтобы продолжить, нажмите «Подогнать остальные».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln изображение не удалось подогнать; подробности — у каждого изображения.</numerusform>
            <numerusform>%Ln изображения не удалось подогнать; подробности — у каждого изображения.</numerusform>
            <numerusform>%Ln изображений не удалось подогнать; подробности — у каждого изображения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln изображение не удалось прочитать; подробности — у каждого изображения.</numerusform>
            <numerusform>%Ln изображения не удалось прочитать; подробности — у каждого изображения.</numerusform>
            <numerusform>%Ln изображений не удалось прочитать; подробности — у каждого изображения.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>Не удалось подогнать: %1, прочитать: %2; подробности — у каждого изображения.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln копия готова к сохранению.</numerusform>
            <numerusform>%Ln копии готовы к сохранению.</numerusform>
            <numerusform>%Ln копий готовы к сохранению.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>Сохранить подогнанные копии</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Сохранить сюда</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>Не сохранено · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>Идёт подгонка или сохранение.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly не удалось открыть файловый менеджер. Ваши копии находятся в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>Убрано %Ln изображение.</numerusform>
            <numerusform>Убрано %Ln изображения.</numerusform>
            <numerusform>Убрано %Ln изображений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>Убрано %Ln изображение.</numerusform>
            <numerusform>Убрано %Ln изображения.</numerusform>
            <numerusform>Убрано %Ln изображений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Убрано: %1.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>Обрезка для этого изображения обновлена. Подгоните его снова, чтобы проверить экспорт.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>Выберите изображения или папки</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>Выбрано больше изображений, чем допускает набор (%1). Ничего не добавлено. Выберите папку поменьше.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>Новых поддерживаемых изображений не найдено. Скрытые файлы, ссылки и пакеты приложений пропускаются.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>Добавлено %Ln изображение, включая подпапки.</numerusform>
            <numerusform>Добавлено %Ln изображения, включая подпапки.</numerusform>
            <numerusform>Добавлено %Ln изображений, включая подпапки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>Пропущен %Ln неподдерживаемый или нечитаемый элемент.</numerusform>
            <numerusform>Пропущено %Ln неподдерживаемых или нечитаемых элемента.</numerusform>
            <numerusform>Пропущено %Ln неподдерживаемых или нечитаемых элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>Не добавлено %Ln изображение — оно уже есть в этом наборе.</numerusform>
            <numerusform>Не добавлено %Ln изображения — они уже есть в этом наборе.</numerusform>
            <numerusform>Не добавлено %Ln изображений — они уже есть в этом наборе.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>Не добавлено %Ln изображение — оно уже есть в этом наборе.</numerusform>
            <numerusform>Не добавлено %Ln изображения — они уже есть в этом наборе.</numerusform>
            <numerusform>Не добавлено %Ln изображений — они уже есть в этом наборе.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>Эти изображения уже есть в наборе. Чтобы начать новый, нажмите «Очистить».</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>В набор можно добавить до %1 изображений.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>Подогнать</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>Остановиться после текущего шага. Готовые копии остаются.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>Поиск изображений в папках… · «Очистить» отменяет импорт</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>Загрузка миниатюр %1/%2 · «Очистить» отменяет загрузку</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>Подогнать остальные</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>Сохранить снова…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>Сохранить %Ln изображение…</numerusform>
            <numerusform>Сохранить %Ln изображения…</numerusform>
            <numerusform>Сохранить %Ln изображений…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>Сохранить %Ln изображение…</numerusform>
            <numerusform>Сохранить %Ln изображения…</numerusform>
            <numerusform>Сохранить %Ln изображений…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>Экспорт проверен</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>Размер файла, размеры в пикселях и формат проверены</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Оригинал · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln ИЗОБРАЖЕНИЕ</numerusform>
            <numerusform>%Ln ИЗОБРАЖЕНИЯ</numerusform>
            <numerusform>%Ln ИЗОБРАЖЕНИЙ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln ИЗОБРАЖЕНИЕ</numerusform>
            <numerusform>%Ln ИЗОБРАЖЕНИЯ</numerusform>
            <numerusform>%Ln ИЗОБРАЖЕНИЙ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>легче на %1</translation>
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
        <translation>Шторка</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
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
        <translation>Худший участок</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>Где копия сильнее всего отличается от оригинала (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>Карта отличий копии от оригинала (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>Оригинал в своём размере</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>Показать оригинал в его собственном размере в пикселях, а не в размере копии</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>Не удалось показать эту копию: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 из %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Оригинал · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>показан в размере %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>Оригинал без изменений</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>качество %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Подогнанная</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>Изображение целиком (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): перетаскивайте, прокручивайте или нажимайте Ctrl+стрелки, чтобы осмотреть изображение</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>Один шаблон. Все фото.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>Задайте правила загрузки. Сохраните проверенные копии для всего набора.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>Область обрезки. Настройте её клавишами со стрелками или ползунком положения ниже.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>Положение обрезки</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 пикс. · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>У изображения уже нужные пропорции. Оно войдёт целиком.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>Применить обрезку</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>Положение обрезки по горизонтали</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Положение обрезки по вертикали</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Меняется только это изображение. Точный размер в пикселях не меняется; ничего не растягивается и не увеличивается.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Перетащите рамку или используйте ползунок. Меняется только это изображение. Точный размер в пикселях не меняется; ничего не растягивается и не увеличивается.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>Наибольшая сторона</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>Макс. сторона %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>Оригинал, не больше %1 пикселей</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 пикс.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>Макс. сторона</translation>
    </message>
</context>
<context>
    <name>brimly::EdgePicker</name>
    <message>
        <source>%1 px</source>
        <translation>%1 пикс.</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Наибольшая сторона</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>Оригинал · до %1 пикс.</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>Перетащите сюда изображения или папку.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>Одни правила загрузки для всего набора.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>Выбрать изображения или папки…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>Выбрать изображения или папки (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · Включая подпапки</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>Укладывается в лимит</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>Выберите размер — и никаких догадок.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>Сохраните шаблон</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>Ваши требования наготове в следующий раз.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>Ничего лишнего</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF и GPS не попадают в копию.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 и ещё %Ln: %2</numerusform>
            <numerusform>%1 и ещё %Ln: %2</numerusform>
            <numerusform>%1 и ещё %Ln: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>Ещё %Ln изображение не удалось сохранить; подробности — у каждого изображения.</numerusform>
            <numerusform>Ещё %Ln изображения не удалось сохранить; подробности — у каждого изображения.</numerusform>
            <numerusform>Ещё %Ln изображений не удалось сохранить; подробности — у каждого изображения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>Сохранена %Ln подогнанная копия. Ваши оригиналы не тронуты.</numerusform>
            <numerusform>Сохранены %Ln подогнанные копии. Ваши оригиналы не тронуты.</numerusform>
            <numerusform>Сохранено %Ln подогнанных копий. Ваши оригиналы не тронуты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>Сохранена %Ln подогнанная копия. Ваши оригиналы не тронуты.</numerusform>
            <numerusform>Сохранены %Ln подогнанные копии. Ваши оригиналы не тронуты.</numerusform>
            <numerusform>Сохранено %Ln подогнанных копий. Ваши оригиналы не тронуты.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>Сохранено %1 из %2. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>Подогнанная копия скопирована.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>Скопирована %Ln подогнанная копия.</numerusform>
            <numerusform>Скопированы %Ln подогнанные копии.</numerusform>
            <numerusform>Скопировано %Ln подогнанных копий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>Не удалось передать подогнанные копии: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>Не удалось открыть копию для просмотра: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>В этой папке больше 20 000 элементов. Выберите папку поменьше. Ничего не добавлено.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>Поиск наилучшего варианта…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>Пауза · можно продолжить</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>Обрезка изменена · можно подгонять</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>Готовые к загрузке копии ваших фотографий.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>Изображения и папки для добавления в набор.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly уже запущен, но не отвечает; ничего не передано. Повторите попытку, когда его окно начнёт отвечать.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>Добавить изображения или папки…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>Подогнать оставшиеся изображения</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>Сохранить подогнанные копии…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Импортировать шаблон…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Экспортировать шаблон…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>Копировать подогнанные копии</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Справка Brimly</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>О программе Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Сайт Brimly</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln подогнанная копия ещё не сохранена.</numerusform>
            <numerusform>%Ln подогнанные копии ещё не сохранены.</numerusform>
            <numerusform>%Ln подогнанных копий ещё не сохранены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln подогнанная копия ещё не сохранена.</numerusform>
            <numerusform>%Ln подогнанные копии ещё не сохранены.</numerusform>
            <numerusform>%Ln подогнанных копий ещё не сохранены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>Подогнанные копии хранятся, только пока Brimly открыт. Ваши оригиналы не тронуты.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>Эта копия уже сохранена в «%1».</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>Эта %Ln копия уже сохранена в «%1».</numerusform>
            <numerusform>Эти %Ln копии уже сохранены в «%1».</numerusform>
            <numerusform>Эти %Ln копий уже сохранены в «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>При повторном сохранении рядом появится второй набор с именами …-brimly-2. Ничего не перезаписывается.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Сохранить снова</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>Сохранить шаблон или управлять шаблонами</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>Сохранить эти настройки или управлять шаблонами</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>Предпросмотр оригинала</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>Настроить обрезку</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>Открыть полноразмерный экспорт в программе просмотра изображений</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>Открыть экспорт в программе просмотра изображений</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>Сравнить подогнанную копию с оригиналом вблизи</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>Предпросмотр изображения</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>Сравнить подогнанную копию с оригиналом</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Подогнанная</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Шаблоны Brimly (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>Шаблон «%1» удалён.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>Не удалось открыть «%1»: шаблоны можно применять после окончания подгонки или сохранения.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>Шаблон «%1» применён.</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>Заменить шаблон «%1»?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>У вас уже есть шаблон с таким именем, но с другими правилами. Правила из файла заменят их: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>Шаблон «%1» заменён и применён.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>Шаблон «%1» добавлен и применён.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>Шаблон «%1» применён, но не сохранён: у вас уже есть шаблоны (%2). Удалите один, чтобы сохранить этот.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Импорт шаблона</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Экспорт шаблона</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>Шаблон загрузки</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>Не удалось экспортировать шаблон: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>Шаблон «%1» экспортирован в «%2».</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>Выбрать шаблон загрузки</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Дважды щёлкните, чтобы переименовать</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>Удалить шаблон %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>Экспортировать шаблон %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>Экспортировать в файл шаблона</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>Сохранено. Выбирайте его в «Шаблонах загрузки», когда понадобится.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>У вас уже есть шаблоны (%1) — больше Brimly не хранит. Удалите один, чтобы сохранить новый.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Шаблоны загрузки</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>Сохраните как шаблон.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>Сохраните эти требования для следующего набора. Шаблоны хранятся на этом компьютере.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>Название шаблона</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>Сохранить эти требования под этим именем</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>Сохранение под существующим именем заменяет тот шаблон. Не больше %1 шаблонов.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Импортировать шаблон…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>Открыть файл шаблона и применить его правила</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Экспортировать шаблон…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>Сохранить эти требования в файл шаблона, чтобы передать другим</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>Переименовать шаблон %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>Применить шаблон %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>Применить этот шаблон</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>Новое имя для %1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>Шаблоны загрузки</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>Примеры · сверьтесь со своими требованиями</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>Ваши шаблоны</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>Не удалось сохранить шаблоны: имя не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>Не удалось сохранить шаблоны: вместе они заняли бы больше 100 000 байт.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>Не удалось сохранить шаблоны: один из них недопустим, у них общий идентификатор или их больше %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>Не удалось сохранить шаблоны: ранее сохранённые шаблоны не читаются, а отложить их копию не удалось, поэтому они оставлены как есть.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>Разрешение печати</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>Разрешение, которое указывается в каждой копии, для размеров в мм, см или дюймах</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>Печать: выкл.</translation>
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
        <translation>Выкл. · размер печати не указан</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Разрешение печати</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>Записывается в каждую копию. Нужно для точных размеров в мм, см или дюймах.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>Разрешение печати в DPI</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>От %1 до %2 точек на дюйм; пусто — не указывать</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>Любое разрешение от %1 до %2 DPI.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>Введите разрешение печати от %1 до %2 DPI или выберите «Выкл.».</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>было %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG — для фото. PNG — для прозрачности.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>Прозрачность заменяется белым фоном.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>Сохраняет прозрачность. Файлы могут быть больше.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Upload requirements</source>
        <translation>Требования к загрузке</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Наибольшая сторона</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Разрешение печати</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Шаблоны загрузки</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Лимит</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>Свой лимит в килобайтах</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>От %1 до %2 килобайт на изображение</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>КБ макс.</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>Минимальный размер в килобайтах</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>Не меньше стольких килобайт на изображение, но меньше лимита; пусто — без минимума</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Не менее</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ Минимум</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>Добавить минимальный размер</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>Требовать также не меньше заданного числа КБ</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>Гибкие</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>Точные</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>Точная ширина в пикселях</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>Точная высота в пикселях</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>Единица точного размера</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>Оставлять без изменений подходящие фото</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>На вашем компьютере. Оригиналы без изменений.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>Ваши изображения не покидают компьютер. Brimly сохраняет новые копии и никогда не меняет оригиналы.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>Введите лимит от %1 до %2 КБ.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>Укажите минимум не меньше 1 КБ и меньше лимита %1 или оставьте поле пустым.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>На изображение · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>Точная ширина (%1)</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>Точная высота (%1)</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>До %1 пикс. Может быть уменьшено.
Никогда не увеличивается.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>Может быть уменьшено под лимит в КБ.
Никогда не увеличивается.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>Каждое фото кодируется заново.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>Подходящие JPEG сохраняют свои пиксели.
Метаданные всё равно удаляются.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>Настройте обрезку каждого в предпросмотре.
%1–%2 пикс. по стороне.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>Используйте %1–%2 пикселей для каждой стороны.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>Введите каждую сторону (%1), например 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>Для размеров в %1 нужно разрешение печати: выберите его выше.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>Это %1 × %2 пикс. при %3 DPI. Нужно %4–%5 пикс. по стороне.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 пикс. при %3 DPI.
Настройте обрезку в предпросмотре.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>Ш</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>его файл блокировки Brimly.conf.lock не является обычным файлом</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>это ссылка в никуда</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>это ссылка на что-то, что не является обычным файлом</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>это ссылка на файл другого пользователя</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 не используется (%2): запуск с настройками по умолчанию; изменения сохранятся до выхода из Brimly.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 могут изменять другие пользователи</translation>
    </message>
</context>
</TS>
