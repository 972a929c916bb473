<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly-fit</name>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n would be saved</numerusform>
            <numerusform>%n would be saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n saved</numerusform>
            <numerusform>%n saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n unreadable</numerusform>
            <numerusform>%n unreadable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelled</numerusform>
            <numerusform>%n cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n hidden</numerusform>
            <numerusform>%n hidden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n unsupported</numerusform>
            <numerusform>%n unsupported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n in the output folder</numerusform>
            <numerusform>%n in the output folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln couldn’t fit; see each image for details.</numerusform>
            <numerusform>%Ln couldn’t fit; see each image for details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln couldn’t be read; see each image for details.</numerusform>
            <numerusform>%Ln couldn’t be read; see each image for details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln ready to save.</numerusform>
            <numerusform>%Ln ready to save.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>Cleared %Ln image.</numerusform>
            <numerusform>Cleared %Ln image.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>Cleared %Ln images.</numerusform>
            <numerusform>Cleared %Ln images.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>Added %Ln images, including subfolders.</numerusform>
            <numerusform>Added %Ln images, including subfolders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>Skipped %Ln unsupported or unreadable entries.</numerusform>
            <numerusform>Skipped %Ln unsupported or unreadable entries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>Left out %Ln image already in this batch.</numerusform>
            <numerusform>Left out %Ln image already in this batch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>Left out %Ln images already in this batch.</numerusform>
            <numerusform>Left out %Ln images already in this batch.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>Save %Ln image…</numerusform>
            <numerusform>Save %Ln image…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>Save %Ln images…</numerusform>
            <numerusform>Save %Ln images…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln IMAGE</numerusform>
            <numerusform>%Ln IMAGE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln IMAGES</numerusform>
            <numerusform>%Ln IMAGES</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 and %Ln more: %2</numerusform>
            <numerusform>%1 and %Ln more: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>%Ln more couldn’t be saved; see each image for details.</numerusform>
            <numerusform>%Ln more couldn’t be saved; see each image for details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>Saved %Ln fitted copy. Your originals are untouched.</numerusform>
            <numerusform>Saved %Ln fitted copy. Your originals are untouched.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>Saved %Ln fitted copies. Your originals are untouched.</numerusform>
            <numerusform>Saved %Ln fitted copies. Your originals are untouched.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>Copied %Ln fitted copies.</numerusform>
            <numerusform>Copied %Ln fitted copies.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln fitted copy isn’t saved yet.</numerusform>
            <numerusform>%Ln fitted copy isn’t saved yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln fitted copies aren’t saved yet.</numerusform>
            <numerusform>%Ln fitted copies aren’t saved yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>These %Ln copies are already saved in “%1”.</numerusform>
            <numerusform>These %Ln copies are already saved in “%1”.</numerusform>
        </translation>
    </message>
</context>
</TS>
