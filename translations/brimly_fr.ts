<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>Impossible d’enregistrer dans %1 : tous les noms de %2 à %3 sont pris</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>Impossible d’enregistrer dans %1 : c’est un lien, et les liens ne sont jamais suivis</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>Ce fichier n’est pas une image prise en charge, ou il n’a pas pu être lu. Essayez un JPEG, PNG, HEIC, TIFF ou BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>Cette image dépasse la limite de sécurité de 100 mégapixels ou 250 Mo. Redimensionnez d’abord une copie.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>Les images animées et multipages ne sont pas prises en charge. Exportez d’abord une seule image.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly n’a pas pu encoder cette image. L’original n’a pas été modifié.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>Cette image n’a pas pu tenir dans la limite à une taille utile. Essayez une limite plus grande.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Ces pixels exacts ne tiennent pas dans votre limite de taille. Augmentez la limite en Ko, choisissez des dimensions plus petites ou essayez le JPEG. Aucune copie plus petite n’a été créée à la place.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>Cette image est trop petite pour le recadrage demandé. Choisissez des dimensions exactes plus petites ou un original plus grand. Brimly n’agrandit jamais les images.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>L’export n’a pas passé la vérification de taille, de pixels ou de format. Aucune copie n’a été marquée comme prête.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>Ce recadrage demande plus de pixels source que la limite de mémoire de Brimly ne le permet. Recadrez d’abord une copie dans un éditeur d’images, ou choisissez des dimensions exactes plus petites.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>Même la meilleure copie qui tient dans la limite est plus petite que la taille minimale.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>La meilleure copie fait %1&#xa0;; le formulaire demande au moins %2.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>Ces pixels exacts ne tiennent pas dans votre limite de taille&#xa0;: la plus petite copie fait %1. Augmentez la limite en Ko ou choisissez des dimensions plus petites. Aucune copie plus petite n’a été créée à la place.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Ces pixels exacts ne tiennent pas dans votre limite de taille&#xa0;: la plus petite copie fait %1. Augmentez la limite en Ko, choisissez des dimensions plus petites ou essayez le JPEG. Aucune copie plus petite n’a été créée à la place.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>image</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>Ce fichier %1 est endommagé ou incomplet&#xa0;: sa partie inférieure manque. Copiez-le ou téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>Ce fichier %1 est endommagé ou incomplet&#xa0;: sa fin manque. Copiez-le ou téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>Ce fichier %1 est endommagé ou incomplet. Copiez-le ou téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>Choisissez %1–%2 Ko, un côté maximal de %3–%4 px ou des dimensions exactes de %5–%6 px par côté.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · fond blanc</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · transparence conservée</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Format automatique</translation>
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
        <translation>Le fichier de modèle dépasse %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>Le fichier de modèle n’est pas du JSON valide en UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>Ce n’est pas un modèle Brimly : il n’a pas de numéro de version « %1 ».</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>Ce fichier de modèle est en version %1, plus récente que celle que lit ce Brimly (%2). Mettez Brimly à jour pour l’ouvrir.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>« %1 » doit valoir %2.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>Le fichier de modèle contient un champ inconnu « %1 ».</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>Le fichier de modèle n’a pas de « %1 ».</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>« %1 » doit être un texte, par exemple %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>« %1 » doit être un nombre entier, par exemple %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>« %1 » doit être une taille de %2 à %3, par exemple %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>« %1 » doit être une taille, par exemple %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>« %1 » doit être inférieur à la limite de %2.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>« %1 » doit être compris entre %2 et %3.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>« %1 » doit valoir %2, %3 ou %4.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>« %1 » doit valoir %2 ou %3.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>Un modèle a soit « %1 », soit « %2 », pas les deux.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>« %1 » doit valoir %2 ou %3–%4 px, par exemple %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>« %1 » doit être L × H en px, mm, cm ou in, par exemple %2 ou %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>« %1 » doit avoir %2–%3 px par côté.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>« %1 » en %2 a besoin de « %3 » pour être converti en pixels.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>« %1 » donne %2 × %3 px à %4 DPI ; chaque côté doit avoir %5–%6 px.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>Les exigences du fichier de modèle ne peuvent pas être satisfaites.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>Impossible d’ouvrir le fichier de modèle : %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>Le fichier de modèle n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>Impossible de lire le fichier de modèle : %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>Impossible d’écrire le fichier de modèle : %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>Un fichier de ce nom existe déjà ; rien n’a été écrasé.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>Le champ « %1 » du modèle doit comporter 1 à %2 caractères.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>Le nom doit comporter 1 à %1 caractères.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>le nom du modèle doit comporter 1 à %1 caractères (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>Le champ « %1 » du modèle doit occuper au plus %2 octets en UTF-8.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>Le nom doit occuper au plus %1 octets en UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>le nom du modèle doit occuper au plus %1 octets en UTF-8 (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>Le champ « %1 » du modèle doit être du texte UTF-8.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>Le nom doit être du texte UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>le nom du modèle doit être du texte UTF-8 (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>Le champ « %1 » du modèle doit tenir sur une ligne sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>Le nom doit tenir sur une ligne sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>le nom du modèle doit tenir sur une ligne sans caractères de contrôle (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>Le champ « %1 » du modèle ne doit contenir aucun caractère qui change le sens du texte.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>Le nom ne doit contenir aucun caractère qui change le sens du texte.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>le nom du modèle ne doit contenir aucun caractère qui change le sens du texte (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>Le champ « %1 » du modèle doit comporter au plus %2 accents ou autres signes sur un même caractère.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>Le nom doit comporter au plus %1 accents ou autres signes sur un même caractère.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>le nom du modèle doit comporter au plus %1 accents ou autres signes sur un même caractère (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>Le champ « %1 » du modèle doit être différent de l’exemple « %2 ».</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>Le nom doit être différent de l’exemple « %1 ».</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>le nom du modèle doit être différent de l’exemple « %1 » (utilisez --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>Le champ « %1 » du modèle doit être différent des noms des exemples.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>Le nom doit être différent des noms des exemples.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>le nom du modèle doit être différent des noms des exemples (utilisez --name NAME)</translation>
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
        <translation>Jusqu’à %1 px</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 ppp</translation>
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
        <translation>Zéro Ko</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Vérifiée · Original conservé · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>Vérifiée · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Serait enregistrée · Original conservé · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>Serait enregistrée · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · qualité %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 ppp</translation>
    </message>
</context>
<context>
    <name>brimly-fit</name>
    <message>
        <source>couldn’t write the report to standard output: %1</source>
        <translation>impossible d’écrire le rapport sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · arrêt en cours…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · laissés de côté dans les dossiers&#xa0;: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1&#xa0;: impossible d’enregistrer dans ce dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>pas une taille&#xa0;; utilisez par ex. 500, 500KB ou 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>pas un nombre de pixels&#xa0;; utilisez par ex. 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>pas une taille supérieure à 0&#xa0;; utilisez par ex. 20, 20KB ou 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>pas une position&#xa0;; utilisez X,Y, chacun entre 0 et 1, par ex. 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>utilisez auto, jpeg ou png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>le dossier de sortie ne doit pas être vide</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from demande un fichier, ou - pour l’entrée standard</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>le fichier de modèle ne doit pas être vide</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge et --exact ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe écrit un fichier de modèle et n’accepte ni images ni -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>un modèle ne conserve pas --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name ne s’applique qu’avec --save-recipe</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 ne s’applique qu’avec --files-from</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>aucune image indiquée</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>un dossier de sortie est requis (-o RÉP)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>une taille en mm, cm ou in demande --dpi pour être convertie en pixels</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop ne s’applique qu’avec --exact</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X et Y doivent chacun être entre 0 et 1 (0,0 en haut à gauche, 1,1 en bas à droite)</translation>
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
        <translation>Utilisation&#xa0;: brimly-fit [options] -o RÉP FICHIER...
Crée pour chaque image une copie prête à mettre en ligne, conforme à un même
ensemble d’exigences et vérifiée en relisant le fichier terminé. Les originaux
ne sont jamais modifiés et rien n’est écrasé.

Exigences&#xa0;:
      --limit TAILLE  taille de fichier maximale, de 10 Ko à 25 Mo&#xa0;: 500, 500KB,
                      1.5mb, &quot;2 MB&quot;&#xa0;; 1 Ko = 1&#xa0;000 octets&#xa0;; par défaut 1000 Ko
      --max-edge PX   grand côté d’au plus PX pixels, 64–8192, ou 0 pour garder
                      la taille d’origine (au plus 8192)&#xa0;; par défaut 2560
      --min TAILLE    taille de fichier minimale, sous --limit&#xa0;: un JPEG qui
                      tient largement est enregistré en meilleure qualité pour
                      l’atteindre
      --exact LxH     exactement L × H pixels, chacun 64–4096 (1080x1350),
                      mis à l’échelle pour couvrir le cadre puis recadrés&#xa0;; ou
                      mm, cm ou in avec --dpi (35x45mm fait 413 × 531 à 300 ppp)
      --crop X,Y      position du cadre exact, chacun 0–1 (0,0 en haut à
                      gauche)&#xa0;; par défaut 0.5,0.5
      --format FMT    auto (PNG pour la transparence, sinon JPEG), jpeg (sur
                      fond blanc) ou png&#xa0;; par défaut auto
      --dpi N         les copies indiquent N pixels par pouce, 72–1200
      --reencode      encoder chaque copie à neuf&#xa0;; sans cette option, un JPEG
                      qui tient déjà tel quel est conservé, ses métadonnées
                      retirées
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
        <translation>Entrée et sortie&#xa0;:
  -o, --output RÉP    dossier existant pour les copies&#xa0;: photo-brimly.jpg, puis
                      photo-brimly-2.jpg…&#xa0;; rien n’est jamais écrasé
      --keep-tree     les copies des images d’un dossier vont dans les mêmes
                      sous-dossiers de RÉP&#xa0;; les liens ne sont jamais suivis
      --files-from F  ajuster aussi les noms listés dans F, un par ligne (- pour
                      l’entrée standard)
  -0, --null          les noms de la liste se terminent par NUL (find -print0)
  -n, --dry-run       afficher chaque ligne prévue&#xa0;; ne rien écrire
  -j, --jobs N        ajuster N images à la fois, 1–64&#xa0;; par défaut&#xa0;: autant que
                      les cœurs et la mémoire de cet ordinateur le permettent
                      (-j 1&#xa0;: une à la fois)
      --save-recipe F écrire les exigences données dans un fichier de modèle
                      (.brimly-recipe) au lieu d’ajuster des images&#xa0;; un fichier
                      existant n’est jamais remplacé
      --name NOM      le nom de ce modèle, 1–40 caractères&#xa0;; par défaut le nom
                      du fichier sans son extension
      --json          un objet JSON par image au lieu d’une ligne de texte
  -q, --quiet         ni ligne de progression ni résumé final
      --no-progress   pas de ligne de progression sur la sortie d’erreur
      --list-recipes  afficher les noms des modèles, un par ligne
  -h, --help          afficher cette aide
      --version       afficher la version
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Modèles&#xa0;:</translation>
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
        <translation>Un FICHIER peut être un dossier&#xa0;: ses images, sous-dossiers compris, sont
ajustées là où elles se trouvent&#xa0;; les fichiers cachés, les liens et le dossier
de sortie sont laissés de côté. Chaque image donne une ligne sur la sortie
standard, dans l’ordre donné&#xa0;; un résumé suit sur la sortie d’erreur, ainsi
qu’une ligne de progression pendant l’ajustement lorsque c’est un terminal.
Ctrl+C arrête proprement&#xa0;: les images inachevées sont signalées comme annulées
et ne laissent aucun fichier.

Code de sortie&#xa0;: 0 si chaque copie a été enregistrée, 1 si une image ou un
dossier a échoué ou si le rapport n’a pas pu être écrit, 2 pour des options ou
des exigences non valides ou une liste --files-from illisible, 130 (143 pour
SIGTERM) si l’exécution a été interrompue.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;brimly-fit --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>Impossible de lire ce fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>Ce n’est pas un fichier ordinaire, il ne peut donc pas être lu comme une image.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n serait enregistrée</numerusform>
            <numerusform>%n seraient enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n enregistrée</numerusform>
            <numerusform>%n enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n illisible</numerusform>
            <numerusform>%n illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n annulée</numerusform>
            <numerusform>%n annulées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n caché</numerusform>
            <numerusform>%n cachés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n lien</numerusform>
            <numerusform>%n liens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n non pris en charge</numerusform>
            <numerusform>%n non pris en charge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n dans le dossier de sortie</numerusform>
            <numerusform>%n dans le dossier de sortie</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>fichier de modèle « %1 » : %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1 : aucun modèle de ce nom</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1 : aucun modèle de ce nom ; il y a %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>Déjà ajusté avec %1</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>Impossible de lire ce dossier : %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>Impossible de lire cette entrée : %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>Aucune image prise en charge dans ce dossier ou ses sous-dossiers (%1 ; les fichiers cachés et les liens sont ignorés).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>L’entrée standard n’est pas lue comme une image : donnez une liste de noms avec --files-from -, ou désignez un fichier nommé - par ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>Déjà ajusté sous %1</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>C’est le dossier de sortie ; ses copies ne sont jamais ajustées à nouveau.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>les exigences d’un exemple, d’un modèle enregistré ou d’un fichier de modèle ; les options données en plus l’emportent</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>la résolution doit être de %1 à %2 pixels par pouce</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>pas une taille ; utilisez LxH en pixels (1080x1350) ou en mm, cm ou in avec --dpi (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>utilisez %1 à %2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>un nom contient un octet NUL (une liste de noms séparés par NUL demande -0)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option « %1 » n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>la limite de taille doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>le plus grand côté doit mesurer de %1 à %2 pixels, ou 0 pour garder la taille d’origine</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>à %1 DPI, cela fait %2 × %3 pixels ; chaque côté doit mesurer de %4 à %5 pixels</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>chaque côté doit mesurer de %1 à %2 pixels (pour une taille en millimètres, ajoutez l’unité et --dpi, par ex. %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>chaque côté doit mesurer de %1 à %2 pixels</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>la taille minimale du modèle, %1, n’est pas inférieure à la limite de taille de %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>doit être inférieur à la limite de taille de %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>le dossier de sortie « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>« %1 » n’est pas un dossier</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>À propos de Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>Des copies de vos photos prêtes à mettre en ligne, créées sur votre ordinateur. Les originaux sont uniquement lus.</translation>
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
        <translation>Impossible de créer un dossier de travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>En pause. Choisissez «&#xa0;Ajuster&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>En pause. Les copies terminées sont en sécurité. Choisissez «&#xa0;Ajuster le reste&#xa0;» pour continuer.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln n’a pas pu être ajustée&#xa0;; voyez chaque image pour les détails.</numerusform>
            <numerusform>%Ln n’ont pas pu être ajustées&#xa0;; voyez chaque image pour les détails.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln n’a pas pu être lue&#xa0;; voyez chaque image pour les détails.</numerusform>
            <numerusform>%Ln n’ont pas pu être lues&#xa0;; voyez chaque image pour les détails.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>Ajustement impossible&#xa0;: %1, lecture impossible&#xa0;: %2&#xa0;; voyez chaque image pour les détails.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln prête à enregistrer.</numerusform>
            <numerusform>%Ln prêtes à enregistrer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>Enregistrer les copies ajustées</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Enregistrer ici</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>Non enregistrée · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>Un ajustement ou un enregistrement est en cours.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly n’a pas pu ouvrir de gestionnaire de fichiers. Vos copies se trouvent dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>%Ln image retirée.</numerusform>
            <numerusform>%Ln images retirées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>%Ln image retirée.</numerusform>
            <numerusform>%Ln images retirées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Image retirée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>Recadrage mis à jour pour cette image. Ajustez-la à nouveau pour vérifier l’export.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>Choisir des images ou des dossiers</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>Cette sélection dépasse la limite de %1 images par lot. Aucune image n’a été ajoutée. Choisissez un dossier plus petit.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>Aucune nouvelle image prise en charge trouvée. Les fichiers cachés, les liens et les paquets d’applications sont ignorés.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>%Ln image ajoutée, sous-dossiers compris.</numerusform>
            <numerusform>%Ln images ajoutées, sous-dossiers compris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>%Ln élément non pris en charge ou illisible ignoré.</numerusform>
            <numerusform>%Ln éléments non pris en charge ou illisibles ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>%Ln image déjà dans ce lot laissée de côté.</numerusform>
            <numerusform>%Ln images déjà dans ce lot laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>%Ln image déjà dans ce lot laissée de côté.</numerusform>
            <numerusform>%Ln images déjà dans ce lot laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>Ces images sont déjà dans ce lot. Utilisez «&#xa0;Vider&#xa0;» pour en commencer un nouveau.</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>Ajoutez jusqu’à %1 images par lot.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>Arrêter après l’étape en cours. Les copies terminées sont conservées.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>Recherche d’images dans les dossiers… · «&#xa0;Vider&#xa0;» annule l’import</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>Chargement des aperçus %1/%2 · «&#xa0;Vider&#xa0;» annule le chargement</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>Ajuster le reste</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>Enregistrer à nouveau…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>Enregistrer %Ln image…</numerusform>
            <numerusform>Enregistrer %Ln images…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>Enregistrer %Ln image…</numerusform>
            <numerusform>Enregistrer %Ln images…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>Export vérifié</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>Taille de fichier, dimensions en pixels et format de sortie vérifiés</translation>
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
            <numerusform>%Ln IMAGE</numerusform>
            <numerusform>%Ln IMAGES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln IMAGE</numerusform>
            <numerusform>%Ln IMAGES</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 en moins</translation>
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
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adapter</translation>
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
        <translation>Montrer le pire endroit</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>Là où la copie diffère le plus de votre original (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>Une carte des endroits où la copie diffère de votre original (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>Original à sa taille réelle</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>Montrer votre original à sa propre taille en pixels plutôt qu’à celle de la copie</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>Impossible d’afficher cette copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 sur %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>affiché en %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>Original conservé</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualité %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustée</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>L’image entière (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2)&#xa0;: faites glisser, faites défiler ou appuyez sur Ctrl+flèches pour parcourir l’image</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>Un modèle. Toutes les images.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>Définissez les règles de mise en ligne. Enregistrez des copies vérifiées pour tout le lot.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>Zone de recadrage. Ajustez-la avec les flèches du clavier ou le curseur de position ci-dessous.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>Placer le recadrage</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>Cette image a déjà la forme demandée. L’image entière est incluse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>Utiliser ce recadrage</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>Position horizontale du recadrage</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Position verticale du recadrage</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Seule cette image change. Les dimensions exactes en pixels restent fixes ; rien n’est étiré ni agrandi.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Faites glisser le cadre ou utilisez le curseur. Seule cette image change. Les dimensions exactes en pixels restent fixes ; rien n’est étiré ni agrandi.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>Grand côté maximal</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>Grand côté %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>Original, jusqu’à %1 pixels</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>Grand côté</translation>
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
        <translation>Grand côté maximal</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>Original · jusqu’à %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>Déposez des images ou un dossier.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>Un seul ensemble de règles de mise en ligne pour tout le lot.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>Choisir des images ou des dossiers…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>Choisir des images ou des dossiers (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · Sous-dossiers compris</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>Tient dans votre limite</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>Choisissez une taille. Sans tâtonner.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>Enregistrer un modèle</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>Vos exigences, prêtes pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>Moins de bagages</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>Les données EXIF et GPS restent derrière.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 et %Ln autre&#xa0;: %2</numerusform>
            <numerusform>%1 et %Ln autres&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>%Ln autre n’a pas pu être enregistrée&#xa0;; voyez chaque image pour les détails.</numerusform>
            <numerusform>%Ln autres n’ont pas pu être enregistrées&#xa0;; voyez chaque image pour les détails.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln copie ajustée enregistrée. Vos originaux sont intacts.</numerusform>
            <numerusform>%Ln copies ajustées enregistrées. Vos originaux sont intacts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln copie ajustée enregistrée. Vos originaux sont intacts.</numerusform>
            <numerusform>%Ln copies ajustées enregistrées. Vos originaux sont intacts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>%1 sur %2 enregistrées. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>Copie ajustée copiée.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>%Ln copie ajustée copiée.</numerusform>
            <numerusform>%Ln copies ajustées copiées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>Impossible de transmettre les copies ajustées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>Impossible d’ouvrir une copie d’inspection&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>Ce dossier contient plus de 20&#xa0;000 éléments. Choisissez un dossier plus petit. Aucune image n’a été ajoutée.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>Recherche du meilleur ajustement…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>En pause · prête à reprendre</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>Recadrage modifié · prête à ajuster</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>Des copies de vos photos prêtes à mettre en ligne.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>Images et dossiers à ajouter au lot.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly est déjà ouvert mais n’a pas répondu&#xa0;; rien ne lui a été transmis. Réessayez quand sa fenêtre répondra.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>Ajouter des images ou des dossiers…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>Ajuster les images restantes</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>Enregistrer les copies ajustées…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importer un modèle…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exporter le modèle…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>Copier les copies ajustées</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Aide de Brimly</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>À propos de Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Visiter le site de Brimly</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln copie ajustée n’est pas encore enregistrée.</numerusform>
            <numerusform>%Ln copies ajustées ne sont pas encore enregistrées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln copie ajustée n’est pas encore enregistrée.</numerusform>
            <numerusform>%Ln copies ajustées ne sont pas encore enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>Les copies ajustées ne sont conservées que jusqu’à la fermeture de Brimly. Vos originaux sont intacts.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>Cette copie est déjà enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>Cette copie est déjà enregistrée dans «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>Ces %Ln copies sont déjà enregistrées dans «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>Enregistrer à nouveau ajoute une seconde série à côté, nommée …-brimly-2. Rien n’est écrasé.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>Enregistrer ou gérer les modèles</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>Enregistrer ces réglages ou gérer vos modèles</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>Aperçu de l’original</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>Modifier le recadrage</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>Inspecter l’export en taille réelle dans votre visionneuse d’images</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>Inspecter l’export dans votre visionneuse</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>Comparer de près la copie ajustée avec votre original</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l’image</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>Comparer la copie ajustée avec votre original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustée</translation>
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
        <translation>Modèles Brimly (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» supprimé.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: les modèles peuvent être appliqués une fois l’ajustement ou l’enregistrement terminé.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» appliqué.</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>Remplacer le modèle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>Vous avez déjà un modèle de ce nom avec d’autres règles. Les règles du fichier les remplaceraient&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» remplacé et appliqué.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» ajouté et appliqué.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» appliqué, mais non conservé&#xa0;: vous avez déjà %2 modèles. Supprimez-en un pour le conserver.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>Modèle de mise en ligne</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>Impossible d’exporter le modèle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>Modèle «&#xa0;%1&#xa0;» exporté vers «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>Choisir un modèle de mise en ligne</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>Supprimer le modèle %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>Exporter le modèle %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>Exporter comme fichier de modèle</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>Enregistré. Choisissez-le dans «&#xa0;Modèles d’envoi&#xa0;» quand vous en avez besoin.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>Vous avez déjà %1 modèles, le maximum que Brimly conserve. Supprimez-en un pour en enregistrer un autre.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Modèles d’envoi</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>Faites-en un modèle.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>Enregistrez ces exigences pour votre prochain lot. Les modèles restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>Enregistrer ces exigences sous ce nom</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>Enregistrer sous un nom existant remplace ce modèle. Jusqu’à %1 modèles.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importer un modèle…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>Ouvrir un fichier de modèle et appliquer ses règles</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exporter le modèle…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>Enregistrer ces exigences comme fichier de modèle à transmettre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>Renommer le modèle %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>Utiliser le modèle %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>Utiliser ce modèle</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>Nouveau nom pour %1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>Modèles d’envoi</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>Exemples · vérifiez vos propres exigences</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>Vos modèles</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>Les modèles n’ont pas pu être enregistrés&#xa0;: un nom n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>Les modèles n’ont pas pu être enregistrés&#xa0;: ensemble, ils dépasseraient 100&#xa0;000 octets.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>Les modèles n’ont pas pu être enregistrés&#xa0;: l’un d’eux n’est pas valide, deux partagent un identifiant ou il y en a plus de %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>Les modèles n’ont pas pu être enregistrés&#xa0;: les modèles enregistrés auparavant sont illisibles et aucune copie n’a pu en être mise de côté, ils ont donc été laissés tels quels.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>Résolution d’impression</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>La résolution indiquée par chaque copie, pour les tailles en mm, cm ou pouces</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>Impression&#xa0;: aucune</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 ppp</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionPicker</name>
    <message>
        <source>Off · no print size stated</source>
        <translation>Aucune · pas de taille d’impression indiquée</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Résolution d’impression</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>Écrite dans chaque copie. Nécessaire pour les tailles exactes en mm, cm ou pouces.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>Résolution d’impression en ppp</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>%1 à %2 points par pouce&#xa0;; vide pour aucune</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>Toute résolution de %1–%2 ppp.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>Saisissez une résolution d’impression de %1–%2 ppp, ou choisissez «&#xa0;Aucune&#xa0;».</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnée</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>au lieu de %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG pour les photos. PNG pour la transparence.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>La transparence devient un fond blanc.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>Conserve la transparence. Peut donner des fichiers plus lourds.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Upload requirements</source>
        <translation>Exigences de mise en ligne</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Grand côté maximal</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Résolution d’impression</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Modèles d’envoi</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>Limite personnalisée en kilo-octets</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>%1 à %2 kilo-octets par image</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>Ko max</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>Taille minimale en kilo-octets</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>Au moins ce nombre de kilo-octets par image, sous la limite&#xa0;; vide pour aucune</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Au moins</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ Minimum</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>Ajouter une taille minimale</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>Demander aussi un nombre minimal de Ko</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>Souples</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>Pixels exacts</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>Largeur exacte en pixels</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>Hauteur exacte en pixels</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>Unité de la taille exacte</translation>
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
        <translation>Garder les photos déjà conformes</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>Sur votre ordinateur. Originaux conservés.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>Vos images ne quittent jamais votre ordinateur. Brimly enregistre de nouvelles copies et ne modifie jamais vos originaux.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>Saisissez une limite de %1 à %2 Ko.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>Le minimum doit être d’au moins 1 Ko et inférieur à la limite de %1, ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>Par image · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>Largeur exacte en %1</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>Hauteur exacte en %1</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>Jusqu’à %1 px. Peut être réduite pour tenir.
Jamais agrandie.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>Peut être réduite pour tenir dans la limite en Ko.
Jamais agrandie.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>Chaque photo est encodée à neuf.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>Les JPEG qui tiennent gardent leurs propres pixels.
Leurs métadonnées sont tout de même retirées.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>Ajustez chaque recadrage dans l’aperçu.
%1–%2 px par côté.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>Utilisez %1–%2 pixels pour chaque côté.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>Saisissez chaque côté en %1, par exemple 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>Les tailles en %1 demandent une résolution d’impression&#xa0;: choisissez-en une ci-dessus.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>Cela donne %1 × %2 px à %3 ppp. Utilisez %4–%5 px par côté.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 px à %3 ppp.
Ajustez chaque recadrage dans l’aperçu.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>L</translation>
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
        <translation>son fichier de verrou Brimly.conf.lock n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>c’est un lien vers rien</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>c’est un lien vers quelque chose qui n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>c’est un lien vers un fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 n’est pas utilisé (%2)&#xa0;: démarrage avec les réglages par défaut&#xa0;; les modifications sont conservées jusqu’à la fermeture de Brimly.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 peut être modifié par d’autres utilisateurs</translation>
    </message>
</context>
</TS>
