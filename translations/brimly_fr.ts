<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>Choose 10–25,000 KB, a maximum edge of 64–8192 px, or exact dimensions of 64–4096 px per side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>%1 × %2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>≤ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>sizes in one unit: the first without it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly-fit</name>
    <message>
        <source>couldn’t write the report to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no images given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
