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
        <source> · %1 DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
