<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>无法保存到 %1：%2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>无法保存到 %1：从 %2 到 %3 的所有名称均已被占用</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>无法保存到 %1：这是一个链接，Brimly 从不跟随链接</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>此文件不是受支持的图片，或无法读取。请尝试 JPEG、PNG、HEIC、TIFF 或 BMP。</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>此图片超出了 1 亿像素或 250 MB 的安全上限。请先缩小一份副本。</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>不支持动画图片和多页图片。请先导出单独的一帧。</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly 无法编码此图片。原图未被更改。</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>此图片无法在可用的尺寸下符合上限。请尝试更大的上限。</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>这些精确像素无法符合您的大小上限。请提高 KB 上限、选择更小的尺寸，或尝试 JPEG。未用更小的副本代替。</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>此图片太小，无法按要求裁剪。请选择更小的精确尺寸或更大的原图。Brimly 从不放大图片。</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>导出的文件未通过大小、像素或格式检查。没有副本被标记为就绪。</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>此裁剪所需的源像素超出了 Brimly 的内存上限。请先在图片编辑器中裁剪一份副本，或选择更小的精确尺寸。</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>即使是符合上限的最佳副本，也小于下限。</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>最佳副本为 %1；表单要求至少 %2。</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>这些精确像素无法符合您的大小上限：最小的副本为 %1。请提高 KB 上限或选择更小的尺寸。未用更小的副本代替。</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>这些精确像素无法符合您的大小上限：最小的副本为 %1。请提高 KB 上限、选择更小的尺寸，或尝试 JPEG。未用更小的副本代替。</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>图像</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>此 %1 文件已损坏或不完整：下半部分缺失。请重新复制或下载。</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>此 %1 文件已损坏或不完整：文件末尾缺失。请重新复制或下载。</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>此 %1 文件已损坏或不完整。请重新复制或下载。</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>请选择 %1–%2 KB、%3–%4 像素的最长边，或每边 %5–%6 像素的精确尺寸。</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · 白色背景</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · 保留透明度</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>自动格式</translation>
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
        <translation>预设文件大于 %1。</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>预设文件不是有效的 UTF-8 JSON。</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>这不是 Brimly 预设：其中没有“%1”版本号。</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>此预设文件的版本为 %1，比当前 Brimly 能读取的版本（%2）更新。请更新 Brimly 后再打开。</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>“%1”必须为 %2。</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>预设文件包含未知字段“%1”。</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>预设文件缺少“%1”。</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>“%1”必须是文本，例如 %2。</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>“%1”必须是整数，例如 %2。</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>“%1”必须是 %2 到 %3 之间的大小，例如 %4。</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>“%1”必须是大小，例如 %2。</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>“%1”必须低于 %2 的上限。</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>“%1”必须在 %2–%3 之间。</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>“%1”必须为 %2、%3 或 %4。</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>“%1”必须为 %2 或 %3。</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>预设只能包含“%1”或“%2”之一，不能同时包含。</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>“%1”必须为 %2 或 %3–%4 像素，例如 %5。</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>“%1”必须是以 px、mm、cm 或 in 表示的 宽 × 高，例如 %2 或 %3。</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>“%1”每边必须为 %2–%3 像素。</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>以 %2 表示的“%1”需要“%3”才能换算为像素。</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>“%1”在 %4 DPI 下为 %2 × %3 像素；每边必须为 %5–%6 像素。</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>无法满足预设文件中的要求。</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>无法打开预设文件：%1。</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>预设文件不是普通文件。</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>无法读取预设文件：%1。</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>无法写入预设文件：%1。</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>已存在同名文件；未覆盖任何内容。</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>预设的“%1”必须为 1–%2 个字符。</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>名称必须为 1–%1 个字符。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>预设名称必须为 1–%1 个字符（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>预设的“%1”在 UTF-8 中最多占 %2 字节。</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>名称在 UTF-8 中最多占 %1 字节。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>预设名称在 UTF-8 中最多占 %1 字节（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>预设的“%1”必须是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>名称必须是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>预设名称必须是 UTF-8 文本（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>预设的“%1”必须是一行且不含控制字符。</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>名称必须是一行且不含控制字符。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>预设名称必须是一行且不含控制字符（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>预设的“%1”不能包含改变文字方向的字符。</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>名称不能包含改变文字方向的字符。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>预设名称不能包含改变文字方向的字符（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>预设的“%1”中每个字符上的重音或其他符号不能超过 %2 个。</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>名称中每个字符上的重音或其他符号不能超过 %1 个。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>预设名称中每个字符上的重音或其他符号不能超过 %1 个（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>预设的“%1”不能与示例“%2”相同。</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>名称不能与示例“%1”相同。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>预设名称不能与示例“%1”相同（请使用 --name NAME）</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>预设的“%1”不能与示例的名称相同。</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>名称不能与示例的名称相同。</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>预设名称不能与示例的名称相同（请使用 --name NAME）</translation>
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
        <translation>最大 %1 px</translation>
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
            <numerusform>%n 字节</numerusform>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>已验证 · 已保留原图 · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>已验证 · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>将保存 · 已保留原图 · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>将保存 · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · 质量 %2</translation>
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
        <translation>无法将报告写入标准输出：%1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · 正在停止…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · 文件夹中略过：%2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1：无法保存到此文件夹：%2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>不是有效的大小；例如 500、500KB 或 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>不是有效的像素数；例如 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>不是大于 0 的大小；例如 20、20KB 或 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>不是有效的位置；请使用 X,Y，每个值为 0–1，例如 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>请使用 auto、jpeg 或 png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>输出文件夹不能为空</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from 需要一个文件，或用 - 表示标准输入</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>预设文件不能为空</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge 和 --exact 不能同时使用</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe 只写入预设文件，不接受图片或 -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>预设不保存 --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name 只能与 --save-recipe 一起使用</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 只能与 --files-from 一起使用</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>未指定图片</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>需要指定输出文件夹（-o DIR）</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>以 mm、cm 或 in 为单位的尺寸需要 --dpi 才能换算为像素</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop 只能与 --exact 一起使用</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X 和 Y 都必须在 0–1 之间（0,0 为左上角，1,1 为右下角）</translation>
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
        <translation>用法：brimly-fit [选项] -o DIR FILE...
为每张图片制作一份符合同一组要求、可直接上传的副本，并通过重新读取
完成的文件进行检查。原图永远不会被更改，也不会覆盖任何文件。

要求：
      --limit SIZE    最大文件大小，10 KB 至 25 MB：500、500KB、1.5mb、
                      &quot;2 MB&quot;；1 KB = 1,000 字节；默认 1000 KB
      --max-edge PX   最长边不超过 PX 像素，64–8192，或 0 表示保持
                      原始尺寸（最大 8192）；默认 2560
      --min SIZE      最小文件大小，低于 --limit：容易符合上限的 JPEG
                      会以更高的质量保存以达到该大小
      --exact WxH     精确的 W × H 像素，每边 64–4096（1080x1350），缩放到
                      覆盖画面后裁切；或配合 --dpi 使用 mm、cm 或 in
                      （35x45mm 在 300 DPI 下为 413 × 531）
      --crop X,Y      精确画面所在的位置，每个值 0–1（0,0 为左上角）；
                      默认 0.5,0.5
      --format FMT    auto（透明图片用 PNG，否则用 JPEG）、jpeg（白色背景）
                      或 png；默认 auto
      --dpi N         副本标明每英寸 N 像素，72–1200
      --reencode      重新编码每份副本；不使用此选项时，已符合要求的 JPEG
                      会原样保留，只移除其元数据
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
        <translation>输入和输出：
  -o, --output DIR    存放副本的现有文件夹：photo-brimly.jpg，然后是
                      photo-brimly-2.jpg…；从不覆盖任何文件
      --keep-tree     文件夹中图片的副本放入 DIR 中相同的子文件夹；
                      从不跟随链接
      --files-from F  同时适配 F 中列出的文件名，每行一个（- 表示
                      标准输入）
  -0, --null          列表中的文件名以 NUL 结尾（find -print0）
  -n, --dry-run       按实际运行输出每一行，但不写入任何文件
  -j, --jobs N        同时适配 N 张图片，1–64；默认：此计算机的核心数
                      和内存所允许的数量（-j 1：一次一张）
      --save-recipe F 将给定的要求写入预设文件（.brimly-recipe），
                      而不适配图片；从不替换已有文件
      --name NAME     该预设的名称，1–40 个字符；默认为文件名
                      （不含扩展名）
      --json          每张图片输出一个 JSON 对象，而不是一行文字
  -q, --quiet         不显示进度行和最后的汇总
      --no-progress   不在标准错误输出中显示进度行
      --list-recipes  列出预设的名称，每行一个
  -h, --help          显示此帮助
      --version       显示版本
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>预设：</translation>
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
        <translation>FILE 可以是文件夹：其中的图片（包括子文件夹中的）会在原位置被适配；
隐藏文件、链接和输出文件夹会被略过。每张图片按给定顺序在标准输出中
输出一行；随后在标准错误输出中显示汇总，并在输出到终端时于适配过程中
显示进度行。按 Ctrl-C 可干净地停止：未完成的图片会报告为已取消，且不会
留下文件。

退出状态：所有副本均已保存时为 0；任何图片或文件夹失败或报告无法写入时
为 1；选项或要求无效或 --files-from 列表无法读取时为 2；运行被中断时为
130（SIGTERM 时为 143）。
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>请尝试执行“brimly-fit --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>无法读取此文件：%1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>这不是普通文件，因此无法作为图片读取。</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n 张将被保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n 张已保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 张失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n 张无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n 张已取消</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 张已略过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n 个隐藏文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n 个链接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n 个不受支持</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n 个位于输出文件夹中</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>预设文件“%1”：%2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1：没有该名称的预设</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1：没有该名称的预设；现有预设为 %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>已随 %1 一起适配</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>无法读取此文件夹：%1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>无法读取此条目：%1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>此文件夹及其子文件夹中没有受支持的图像（%1；隐藏文件和链接会被忽略）。</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>标准输入不会作为图像读取：请用 --files-from - 提供名称列表，或将名为 - 的文件写作 ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>已作为 %1 适配</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>这是输出文件夹；其中的副本不会被再次适配。</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>示例、已保存预设或预设文件中的要求；同时给出的选项优先</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>分辨率必须为每英寸 %1–%2 像素</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>不是有效尺寸；请使用像素表示的 宽x高（1080x1350），或配合 --dpi 使用 mm、cm 或 in（35x45mm）</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>请使用 %1–%2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>某个名称含有 NUL 字节（以 NUL 分隔的名称列表需要 -0）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>大小上限必须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>最长边必须为 %1–%2 像素，或为 0 以保留原始尺寸</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>在 %1 DPI 下为 %2 × %3 像素；每边必须为 %4–%5 像素</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>每边必须为 %1–%2 像素（如为毫米尺寸，请加上单位和 --dpi，例如 %3mm --dpi 300）</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>每边必须为 %1–%2 像素</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>预设的下限 %1 不低于大小上限 %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>必须低于大小上限 %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>输出文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>“%1”不是文件夹</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>关于 Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>在您的计算机上为照片制作可直接上传的副本。原图只会被读取。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>无法创建工作文件夹：%1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>已暂停。选择“开始适配”以继续。</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>已暂停。已完成的副本是安全的。选择“适配剩余图片”以继续。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln 张无法适配；请查看每张图片的详细信息。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln 张无法读取；请查看每张图片的详细信息。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>%1 张无法适配，%2 张无法读取；请查看每张图片的详细信息。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln 张可以保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>保存适配后的副本</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>保存到此处</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>未保存 · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>正在进行适配或保存。</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly 无法打开文件管理器。您的副本位于 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>已清除 %Ln 张图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>已清除 %Ln 张图片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>已更新此图片的裁剪。请重新适配以检查导出结果。</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>选择图片或文件夹</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>所选内容超出了每批 %1 张图片的上限。未添加任何图片。请选择较小的文件夹。</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>未找到新的受支持图片。隐藏文件、链接和应用程序包会被略过。</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>已添加 %Ln 张图片，包括子文件夹中的图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>已略过 %Ln 个不受支持或无法读取的项目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>已略过 %Ln 张已在此批中的图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>已略过 %Ln 张已在此批中的图片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>这些图片已在此批中。使用“清除”开始新的一批。</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>每批最多添加 %1 张图片。</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>开始适配</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>在当前步骤完成后停止。已完成的副本会保留。</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>正在查找文件夹中的图片… · “清除”可取消导入</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>正在加载预览 %1/%2 · “清除”可取消加载</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>适配剩余图片</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>再次保存…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>保存 %Ln 张图片…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>保存 %Ln 张图片…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>导出已检查</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>已验证文件大小、像素尺寸和输出格式</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>原图 · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>减小了 %1</translation>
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
        <translation>分割</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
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
        <translation>显示差异最大处</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>副本与原图差异最大的位置（W）</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>副本与原图差异分布图（M）</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>原图实际大小</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>按原图自身的像素大小显示，而不是按副本的大小</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭（Esc）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>无法显示此副本：%1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · 第 %2 张，共 %3 张</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>原图 · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>显示为 %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>已保留原图</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>质量 %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>适配后</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>整张图片（0）</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1（%2）：拖动、滚动或按 Ctrl+方向键查看各处</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>一个预设，适用每张图片。</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>设置上传规则，为整批图片保存已检查的副本。</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>裁剪选区。使用方向键或下方的位置滑块进行调整。</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>调整裁剪位置</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>此图片已经是所需的形状，将包含整张图片。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>使用裁剪</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>水平裁剪位置</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>垂直裁剪位置</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>只有这张图片会改变。精确像素尺寸保持不变，不会拉伸或放大。</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>拖动框或使用滑块。只有这张图片会改变。精确像素尺寸保持不变，不会拉伸或放大。</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>最长边</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>最长边 %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>原始尺寸，最大 %1 像素</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 像素</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>最长边</translation>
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
        <translation>最长边</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>原始尺寸 · 最大 %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>拖放图片或文件夹到此处。</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>为整批图片设置一组上传规则。</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>选择图片或文件夹…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>选择图片或文件夹（%1）</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · 包括子文件夹</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>符合您的上限</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>选一个大小，不必反复尝试。</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>您的要求，下次直接使用。</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>轻装上阵</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>已去除 EXIF 和 GPS 信息。</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 及另外 %Ln 张：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>另有 %Ln 张无法保存；请查看每张图片的详细信息。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>已保存 %Ln 份适配后的副本。您的原图未被改动。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>已保存 %Ln 份适配后的副本。您的原图未被改动。</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>已保存 %1 份，共 %2 份。%3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>已复制适配后的副本。</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>已复制 %Ln 份适配后的副本。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>无法传递适配后的副本：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>无法打开用于查看的副本：%1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>此文件夹包含超过 20,000 个项目。请选择较小的文件夹。未添加任何图片。</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>正在寻找最佳适配…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>已暂停 · 可以继续</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>已调整裁剪 · 可以适配</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>为您的照片制作可直接上传的副本。</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>要添加到此批中的图片和文件夹。</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly 已在运行，但没有响应；未向其传递任何内容。请在其窗口恢复响应后重试。</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>添加图片或文件夹…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>适配剩余图片</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>保存适配后的副本…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>导入预设…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>导出预设…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>复制适配后的副本</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Brimly 帮助</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>关于 Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>访问 Brimly 网站</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln 份适配后的副本尚未保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln 份适配后的副本尚未保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>适配后的副本只保留到 Brimly 退出为止。您的原图未被改动。</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>仍然退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>此副本已保存在“%1”中。</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>这 %Ln 份副本已保存在“%1”中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>再次保存会在旁边添加第二组副本，命名为 …-brimly-2。不会覆盖任何文件。</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>再次保存</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>保存或管理预设</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>保存这些设置或管理您的预设</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>原图预览</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>调整裁剪</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>在图片查看器中检查全尺寸导出结果</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>在图片查看器中检查导出结果</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>近距离对比适配后的副本与原图</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>对比适配后的副本与原图</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>适配后</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原图</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Brimly 预设（%1）</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图片（%1）</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>已删除预设“%1”。</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>无法打开“%1”：适配或保存结束后才能应用预设。</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>已应用预设“%1”。</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>要替换预设“%1”吗？</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>您已有一个同名但规则不同的预设。文件中的规则将替换它们：%1。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>已替换预设“%1”并应用。</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>已添加预设“%1”并应用。</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>已应用预设“%1”，但未保留：您已有 %2 个预设。请删除一个以保留它。</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>上传预设</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>无法导出预设：%1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>已将预设“%1”导出到“%2”。</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>选择上传预设</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>双击以重命名</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>删除预设 %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>导出预设 %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>导出为预设文件</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>已保存。需要时可在“上传预设”中选择它。</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>您已有 %1 个预设，已达 Brimly 可保留的上限。请删除一个以保存新的预设。</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>上传预设</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>保存为预设。</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>保存这些要求，供下一批图片使用。预设只保存在此计算机上。</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>以此名称保存这些要求</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>使用已有名称保存会替换该预设。最多 %1 个预设。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>导入预设…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>打开预设文件并应用其规则</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>导出预设…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>将这些要求保存为预设文件，以便分享给他人</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>重命名预设 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>使用预设 %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>使用此预设</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>%1 的新名称</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>上传预设</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>示例 · 请核对您自己的要求</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>您的预设</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>无法存储预设：某个名称不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>无法存储预设：它们合计将超过 100,000 字节。</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>无法存储预设：其中一个无效、它们的 ID 重复，或数量超过 %1 个。</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>无法存储预设：之前存储的预设无法读取，也无法另存一份备份，因此保持原样。</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>打印分辨率</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>每份副本标明的分辨率，用于以 mm、cm 或 in 为单位的尺寸</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>打印：关闭</translation>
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
        <translation>关闭 · 不标明打印尺寸</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>打印分辨率</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>写入每份副本。使用 mm、cm 或 in 为单位的精确尺寸时需要。</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>打印分辨率（DPI）</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>每英寸 %1 至 %2 点；留空表示不设置</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>任意 %1–%2 DPI 的分辨率。</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>请输入 %1–%2 DPI 的打印分辨率，或选择“关闭”。</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>原为 %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>照片用 JPEG，透明图片用 PNG。</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>透明部分变为白色背景。</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>保留透明度。文件可能更大。</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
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
        <translation>上传要求</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>最长边</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>打印分辨率</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>上传预设</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>自定义上限（KB）</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>每张图片 %1 至 %2 KB</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB 以内</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>下限（KB）</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>每张图片至少这么多 KB，低于上限；留空表示不设置</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ 下限</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>添加下限</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>同时要求至少若干 KB</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>灵活</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>精确像素</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>精确宽度（像素）</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>精确高度（像素）</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>精确尺寸的单位</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>保留已符合要求的照片</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>在您的计算机上处理。保留原图。</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>您的图片永远不会离开您的计算机。Brimly 保存新的副本，从不更改您的原图。</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>请输入 %1 至 %2 KB 的上限。</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>请将下限设为 1 KB 或以上，且小于 %1 的上限，或留空。</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>每张图片 · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>精确宽度（%1）</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>精确高度（%1）</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>最大 %1 px。可能缩小以符合要求。
从不放大。</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>可能缩小以符合 KB 上限。
从不放大。</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>每张照片都会重新编码。</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>符合要求的 JPEG 保留其原有像素。
其元数据仍会被移除。</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>在预览中调整每张图片的裁剪。
每边 %1–%2 px。</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>每边请使用 %1–%2 像素。</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>请以%1为单位输入每边，例如 35 × 45。</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>以%1为单位的尺寸需要打印分辨率：请在上方选择。</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>即在 %3 DPI 下为 %1 × %2 px。请使用每边 %4–%5 px。</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 px，%3 DPI。
在预览中调整每张图片的裁剪。</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>其锁文件 Brimly.conf.lock 不是普通文件</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>它是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>它是指向非普通文件的链接</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>它是指向其他用户文件的链接</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>未使用 %1（%2）：将以默认设置启动；更改会保留到 Brimly 退出为止。</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 可被其他用户更改</translation>
    </message>
</context>
</TS>
