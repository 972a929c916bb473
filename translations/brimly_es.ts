<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::CompareView</name>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the worst part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::EdgePicker</name>
    <message>
        <source>%1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionPicker</name>
    <message>
        <source>Off · no print size stated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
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
        <source>Upload requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
