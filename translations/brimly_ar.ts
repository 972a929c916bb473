<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>تعذّر الحفظ في %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>تعذّر الحفظ في %1: كل الأسماء من %2 إلى %3 مستخدمة</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>تعذّر الحفظ في %1: إنه رابط، ولا تُتبع الروابط أبدًا</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>هذا الملف ليس صورة مدعومة، أو تعذّرت قراءته. جرّب JPEG أو PNG أو HEIC أو TIFF أو BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>تتجاوز هذه الصورة حد الأمان البالغ 100 ميغابكسل أو 250 ميغابايت. صغّر نسخة منها أولًا.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>الصور المتحركة ومتعددة الصفحات غير مدعومة. صدّر إطارًا واحدًا أولًا.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>تعذّر على Brimly ترميز هذه الصورة. لم يتغير الأصل.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>تعذّرت ملاءمة هذه الصورة ضمن الحد بحجم مفيد. جرّب حدًا أكبر.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>لا يمكن لهذه الأبعاد الدقيقة بالبكسل أن تبقى ضمن حد الحجم. ارفع حد الكيلوبايت، أو اختر أبعادًا أصغر، أو جرّب JPEG. لم تُوضع نسخة أصغر بدلًا منها.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>هذه الصورة أصغر من القص المطلوب. اختر أبعادًا دقيقة أصغر أو صورة أصلية أكبر. لا يكبّر Brimly الصور أبدًا.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>لم يجتز التصدير فحص الحجم أو البكسلات أو الصيغة. لم تُعلَّم أي نسخة على أنها جاهزة.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>يحتاج هذا القص إلى بكسلات مصدر أكثر مما يسمح به حد الذاكرة في Brimly. قُصّ نسخة في محرر صور أولًا، أو اختر أبعادًا دقيقة أصغر.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>حتى أفضل نسخة ضمن الحد أصغر من الحد الأدنى للحجم.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>حجم أفضل نسخة %1، والنموذج يطلب %2 على الأقل.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>لا يمكن لهذه الأبعاد الدقيقة بالبكسل أن تبقى ضمن حد الحجم: أصغر نسخة حجمها %1. ارفع حد الكيلوبايت أو اختر أبعادًا أصغر. لم تُوضع نسخة أصغر بدلًا منها.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>لا يمكن لهذه الأبعاد الدقيقة بالبكسل أن تبقى ضمن حد الحجم: أصغر نسخة حجمها %1. ارفع حد الكيلوبايت، أو اختر أبعادًا أصغر، أو جرّب JPEG. لم تُوضع نسخة أصغر بدلًا منها.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>ملف %1 هذا تالف أو ناقص: جزؤه السفلي مفقود. انسخه أو نزّله من جديد.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>ملف %1 هذا تالف أو ناقص: نهايته مفقودة. انسخه أو نزّله من جديد.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>ملف %1 هذا تالف أو ناقص. انسخه أو نزّله من جديد.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>اختر %1–%2 ك.ب، أو حدًا أقصى للضلع من %3–%4 بكسل، أو أبعادًا دقيقة من %5–%6 بكسل لكل ضلع.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · خلفية بيضاء</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · مع الحفاظ على الشفافية</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>صيغة تلقائية</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>The recipe file is larger than %1.</source>
        <translation>ملف القالب أكبر من %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>ملف القالب ليس JSON صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>هذا ليس قالب Brimly: لا يحتوي على رقم الإصدار «%1».</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>ملف القالب هذا من الإصدار %1، وهو أحدث مما يقرؤه إصدار Brimly هذا (%2). حدّث Brimly لفتحه.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>يجب أن تكون قيمة «%1» هي %2.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>يحتوي ملف القالب على حقل غير معروف «%1».</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>ملف القالب لا يحتوي على «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>يجب أن يكون «%1» نصًا مثل %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>يجب أن يكون «%1» عددًا صحيحًا مثل %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>يجب أن يكون «%1» حجمًا من %2 إلى %3، مثل %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>يجب أن يكون «%1» حجمًا مثل %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>يجب أن يكون «%1» أقل من الحد البالغ %2.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>يجب أن تكون قيمة «%1» بين %2 و%3.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>يجب أن تكون قيمة «%1» هي %2 أو %3 أو %4.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>يجب أن تكون قيمة «%1» هي %2 أو %3.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>يحتوي القالب على «%1» أو «%2»، وليس كليهما.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>يجب أن تكون قيمة «%1» هي %2 أو %3–%4 بكسل، مثل %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>يجب أن يكون «%1» بصيغة العرض × الارتفاع بوحدة px أو mm أو cm أو in، مثل %2 أو %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>يجب أن يكون لـ«%1» ‏%2–%3 بكسل لكل ضلع.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>يحتاج «%1» بوحدة %2 إلى «%3» لتحويله إلى بكسلات.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>ينتج «%1» ‏%2 × %3 بكسل عند %4 DPI؛ يجب أن يكون كل ضلع %5–%6 بكسل.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>لا يمكن استيفاء متطلبات ملف القالب.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>تعذّر فتح ملف القالب: %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>ملف القالب ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>تعذّرت قراءة ملف القالب: %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>تعذّرت كتابة ملف القالب: %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>يوجد ملف بهذا الاسم بالفعل؛ لم يُستبدل أي شيء.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>يجب أن يتكون «%1» في القالب من 1–%2 حرفًا.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>يجب أن يتكون الاسم من 1–%1 حرفًا.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>يجب أن يتكون اسم القالب من 1–%1 حرفًا (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>يجب ألّا يتجاوز «%1» في القالب %2 بايت بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>يجب ألّا يتجاوز الاسم %1 بايت بترميز UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>يجب ألّا يتجاوز اسم القالب %1 بايت بترميز UTF-8 (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>يجب أن يكون «%1» في القالب نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>يجب أن يكون الاسم نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>يجب أن يكون اسم القالب نصًا بترميز UTF-8 (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>يجب أن يكون «%1» في القالب سطرًا واحدًا دون أحرف تحكم.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>يجب أن يكون الاسم سطرًا واحدًا دون أحرف تحكم.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>يجب أن يكون اسم القالب سطرًا واحدًا دون أحرف تحكم (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>يجب أن يخلو «%1» في القالب من أحرف تغيّر اتجاه النص.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>يجب أن يخلو الاسم من أحرف تغيّر اتجاه النص.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>يجب أن يخلو اسم القالب من أحرف تغيّر اتجاه النص (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>يجب ألّا يحمل «%1» في القالب أكثر من %2 من علامات التشكيل أو غيرها على حرف واحد.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>يجب ألّا يحمل الاسم أكثر من %1 من علامات التشكيل أو غيرها على حرف واحد.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>يجب ألّا يحمل اسم القالب أكثر من %1 من علامات التشكيل أو غيرها على حرف واحد (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>يجب أن يختلف «%1» في القالب عن المثال «%2».</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>يجب أن يختلف الاسم عن المثال «%1».</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>يجب أن يختلف اسم القالب عن المثال «%1» (استخدم ‎--name NAME‏)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>يجب أن يختلف «%1» في القالب عن أسماء الأمثلة.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>يجب أن يختلف الاسم عن أسماء الأمثلة.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>يجب أن يختلف اسم القالب عن أسماء الأمثلة (استخدم ‎--name NAME‏)</translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 بكسل</translation>
    </message>
    <message>
        <source>Up to %1 px</source>
        <translation>حتى %1 بكسل</translation>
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
        <translation>0 ك.بايت</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>بايت واحد</numerusform>
            <numerusform>بايتان</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايتًا</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ك.بايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.بايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 بيتابايت</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 إكسابايت</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>تم التحقق · الأصل دون تغيير · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>تم التحقق · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>سيُحفظ · الأصل دون تغيير · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>سيُحفظ · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · الجودة %2</translation>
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
        <translation>تعذّرت كتابة التقرير إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · جارٍ الإيقاف…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · مستبعد من المجلدات: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: لا يمكن الحفظ في هذا المجلد: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>ليس حجمًا؛ استخدم مثلًا 500 أو 500KB أو 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>ليس عددًا من البكسلات؛ استخدم مثلًا 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>ليس حجمًا أكبر من 0؛ استخدم مثلًا 20 أو 20KB أو 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>ليس موضعًا؛ استخدم X,Y وكل منهما من 0 إلى 1، مثلًا 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>استخدم auto أو jpeg أو png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>يجب ألا يكون اسم مجلد الإخراج فارغًا</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>يحتاج --files-from إلى ملف، أو - للإدخال القياسي</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>يجب ألا يكون اسم ملف القالب فارغًا</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>لا يمكن استخدام --max-edge و--exact معًا</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>يكتب --save-recipe ملف قالب ولا يقبل صورًا ولا -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>لا يحفظ القالب --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>يعمل --name مع --save-recipe فقط</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>يعمل -0 مع --files-from فقط</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>لم تُحدَّد أي صور</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>مجلد الإخراج مطلوب (-o مجلد)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>يحتاج الحجم بوحدة mm أو cm أو in إلى --dpi لتحويله إلى بكسلات</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>يعمل --crop مع --exact فقط</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>يجب أن يكون كل من X وY من 0 إلى 1 (0,0 أعلى اليسار، و1,1 أسفل اليمين)</translation>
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
        <translation>الاستخدام: brimly-fit [خيارات] -o مجلد ملف...
ينشئ لكل صورة نسخة جاهزة للرفع تستوفي مجموعة واحدة من المتطلبات، ويتحقق منها
بإعادة قراءة الملف المكتمل. لا تُغيَّر الصور الأصلية أبدًا، ولا يُستبدل أي ملف.

المتطلبات:
      --limit حجم     أكبر حجم للملف، من 10 KB إلى 25 MB: 500 أو 500KB أو 1.5mb
                      أو &quot;2 MB&quot;؛ 1 KB = 1000 بايت؛ الافتراضي 1000 KB
      --max-edge PX   أطول ضلع بحد أقصى PX بكسل، من 64 إلى 8192، أو 0 لإبقاء
                      الحجم الأصلي (بحد أقصى 8192)؛ الافتراضي 2560
      --min حجم       أصغر حجم للملف، دون --limit: تُحفظ صورة JPEG التي تقع ضمن
                      الحد بسهولة بجودة أعلى لتبلغه
      --exact WxH     W × H بكسل بالضبط، كل منهما من 64 إلى 4096 (1080x1350)،
                      مع تحجيم الصورة لتغطي الإطار ثم قصها؛ أو mm أو cm أو in
                      مع --dpi (35x45mm تساوي 413 × 531 عند 300 DPI)
      --crop X,Y      موضع الإطار الدقيق، كل منهما من 0 إلى 1 (0,0 أعلى اليسار)؛
                      الافتراضي 0.5,0.5
      --format صيغة   auto (PNG للشفافية، وإلا JPEG)، أو jpeg (على خلفية بيضاء)
                      أو png؛ الافتراضي auto
      --dpi N         تذكر النسخ N بكسل في البوصة، من 72 إلى 1200
      --reencode      ترميز كل نسخة من جديد؛ دونه تبقى صورة JPEG التي تقع ضمن
                      الحد كما هي دون تغيير، مع إزالة بياناتها الوصفية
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
        <translation>الإدخال والإخراج:
  -o, --output مجلد   مجلد موجود للنسخ: photo-brimly.jpg ثم photo-brimly-2.jpg…؛
                      لا يُستبدل أي ملف أبدًا
      --keep-tree     تذهب نسخ صور المجلد إلى المجلدات الفرعية نفسها داخل
                      المجلد؛ لا تُتبع الروابط أبدًا
      --files-from F  ملاءمة الملفات المذكورة في F أيضًا، ملف في كل سطر
                      (- للإدخال القياسي)
  -0, --null          تنتهي الأسماء في القائمة بالمحرف NUL (find -print0)
  -n, --dry-run       طباعة كل سطر كما سيكون؛ دون كتابة أي شيء
  -j, --jobs N        ملاءمة N صورة في آن واحد، من 1 إلى 64؛ الافتراضي: بقدر ما
                      تسمح به أنوية هذا الحاسوب وذاكرته (-j 1: واحدة تلو الأخرى)
      --save-recipe F كتابة المتطلبات المعطاة كملف قالب (.brimly-recipe) بدلًا
                      من ملاءمة الصور؛ لا يُستبدل ملف موجود أبدًا
      --name اسم      اسم ذلك القالب، من 1 إلى 40 محرفًا؛ الافتراضي اسم الملف
                      دون امتداده
      --json          كائن JSON واحد لكل صورة بدلًا من سطر نصي
  -q, --quiet         دون سطر التقدم ودون الملخص الختامي
      --no-progress   دون سطر التقدم على الخطأ القياسي
      --list-recipes  طباعة أسماء القوالب، اسم في كل سطر
  -h, --help          عرض هذه المساعدة
      --version       عرض الإصدار
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>القوالب:</translation>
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
        <translation>قد يكون الملف مجلدًا: تُلاءَم صوره، بما فيها صور المجلدات الفرعية، في مكانها؛
وتُستبعد الملفات المخفية والروابط ومجلد الإخراج. تعطي كل صورة سطرًا واحدًا على
المخرج القياسي، بالترتيب المعطى؛ ويتبعها ملخص على الخطأ القياسي، وسطر تقدم أثناء
الملاءمة حين يكون طرفية. يوقف Ctrl-C العمل بسلام: يُبلَّغ عن الصور غير المكتملة
على أنها أُلغيت، ولا تترك خلفها أي ملف.

حالة الخروج: 0 حين تُحفظ كل النسخ، و1 حين تفشل أي صورة أو مجلد أو تتعذّر كتابة
التقرير، و2 للخيارات أو المتطلبات غير الصالحة أو لقائمة --files-from غير
مقروءة، و130 (143 عند SIGTERM) حين يُقاطَع التشغيل.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>جرّب «brimly-fit --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>تعذّرت قراءة هذا الملف: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>هذا ليس ملفًا عاديًا، لذا لا يمكن قراءته كصورة.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>سيُحفظ: %n</numerusform>
            <numerusform>سيُحفظ: %n</numerusform>
            <numerusform>سيُحفظ: %n</numerusform>
            <numerusform>سيُحفظ: %n</numerusform>
            <numerusform>سيُحفظ: %n</numerusform>
            <numerusform>سيُحفظ: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>حُفظ: %n</numerusform>
            <numerusform>حُفظ: %n</numerusform>
            <numerusform>حُفظ: %n</numerusform>
            <numerusform>حُفظ: %n</numerusform>
            <numerusform>حُفظ: %n</numerusform>
            <numerusform>حُفظ: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>فشل: %n</numerusform>
            <numerusform>فشل: %n</numerusform>
            <numerusform>فشل: %n</numerusform>
            <numerusform>فشل: %n</numerusform>
            <numerusform>فشل: %n</numerusform>
            <numerusform>فشل: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>غير مقروء: %n</numerusform>
            <numerusform>غير مقروء: %n</numerusform>
            <numerusform>غير مقروء: %n</numerusform>
            <numerusform>غير مقروء: %n</numerusform>
            <numerusform>غير مقروء: %n</numerusform>
            <numerusform>غير مقروء: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>أُلغي: %n</numerusform>
            <numerusform>أُلغي: %n</numerusform>
            <numerusform>أُلغي: %n</numerusform>
            <numerusform>أُلغي: %n</numerusform>
            <numerusform>أُلغي: %n</numerusform>
            <numerusform>أُلغي: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>تُخطّي: %n</numerusform>
            <numerusform>تُخطّي: %n</numerusform>
            <numerusform>تُخطّي: %n</numerusform>
            <numerusform>تُخطّي: %n</numerusform>
            <numerusform>تُخطّي: %n</numerusform>
            <numerusform>تُخطّي: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>مخفي: %n</numerusform>
            <numerusform>مخفي: %n</numerusform>
            <numerusform>مخفي: %n</numerusform>
            <numerusform>مخفي: %n</numerusform>
            <numerusform>مخفي: %n</numerusform>
            <numerusform>مخفي: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>روابط: %n</numerusform>
            <numerusform>روابط: %n</numerusform>
            <numerusform>روابط: %n</numerusform>
            <numerusform>روابط: %n</numerusform>
            <numerusform>روابط: %n</numerusform>
            <numerusform>روابط: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>غير مدعوم: %n</numerusform>
            <numerusform>غير مدعوم: %n</numerusform>
            <numerusform>غير مدعوم: %n</numerusform>
            <numerusform>غير مدعوم: %n</numerusform>
            <numerusform>غير مدعوم: %n</numerusform>
            <numerusform>غير مدعوم: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>في مجلد الإخراج: %n</numerusform>
            <numerusform>في مجلد الإخراج: %n</numerusform>
            <numerusform>في مجلد الإخراج: %n</numerusform>
            <numerusform>في مجلد الإخراج: %n</numerusform>
            <numerusform>في مجلد الإخراج: %n</numerusform>
            <numerusform>في مجلد الإخراج: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>ملف القالب «%1»: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>‎--recipe %1: لا يوجد قالب بهذا الاسم</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>‎--recipe %1: لا يوجد قالب بهذا الاسم؛ القوالب الموجودة هي %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>تمت ملاءمته بالفعل مع %1</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>تعذّرت قراءة هذا المجلد: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>تعذّرت قراءة هذا العنصر: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>لا توجد صور مدعومة في هذا المجلد أو مجلداته الفرعية (%1؛ تُستثنى الملفات المخفية والروابط).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>لا يُقرأ الإدخال القياسي كصورة: مرّر قائمة أسماء باستخدام ‎--files-from -‏، أو اكتب الملف المسمى - بالشكل ‎./-‏</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>تمت ملاءمته بالفعل باسم %1</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>هذا مجلد الإخراج؛ لا تُعاد ملاءمة نسخه أبدًا.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>متطلبات مثال أو قالب محفوظ أو ملف قالب؛ الخيارات المحددة معه لها الأولوية</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>يجب أن تكون الدقة %1–%2 بكسل لكل بوصة</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>ليس حجمًا؛ استخدم العرضxالارتفاع بالبكسل (1080x1350) أو بوحدة mm أو cm أو in مع ‎--dpi‏ (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>استخدم %1–%2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>يحتوي اسم على بايت NUL (تحتاج قائمة الأسماء المفصولة بـNUL إلى ‎-0‏)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>الخيار «%1» لا يقبل قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار «%1» يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>يجب أن يكون حد الحجم من %1 إلى %2</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>يجب أن يكون الضلع الأطول %1–%2 بكسل، أو 0 للإبقاء على الحجم الأصلي</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>عند %1 DPI يكون ذلك %2 × %3 بكسل؛ يجب أن يكون كل ضلع %4–%5 بكسل</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>يجب أن يكون كل ضلع %1–%2 بكسل (للحجم بالمليمترات أضف الوحدة و‎--dpi‏، مثل ‎%3mm --dpi 300‏)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>يجب أن يكون كل ضلع %1–%2 بكسل</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>الحد الأدنى للقالب %1 ليس أقل من حد الحجم %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>يجب أن يكون أقل من حد الحجم %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>مجلد الإخراج «%1» غير موجود</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>«%1» ليس مجلدًا</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>عن Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>نسخ من صورك جاهزة للرفع، تُنشأ على حاسوبك. تُقرأ الصور الأصلية فقط ولا تُعدَّل أبدًا.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>تعذّر إنشاء مجلد عمل: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>متوقف مؤقتًا. اختر «ملاءمة» للمتابعة.</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>متوقف مؤقتًا. النسخ المكتملة في أمان. اختر «ملاءمة الباقي» للمتابعة.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>تعذّرت ملاءمة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت ملاءمة صورة واحدة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت ملاءمة صورتين؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت ملاءمة %Ln صور؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت ملاءمة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت ملاءمة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>تعذّرت قراءة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت قراءة صورة واحدة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت قراءة صورتين؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صور؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صورة؛ راجع تفاصيل كل صورة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>تعذّرت ملاءمة %1 وتعذّرت قراءة %2؛ راجع تفاصيل كل صورة.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln صورة جاهزة للحفظ.</numerusform>
            <numerusform>صورة واحدة جاهزة للحفظ.</numerusform>
            <numerusform>صورتان جاهزتان للحفظ.</numerusform>
            <numerusform>%Ln صور جاهزة للحفظ.</numerusform>
            <numerusform>%Ln صورة جاهزة للحفظ.</numerusform>
            <numerusform>%Ln صورة جاهزة للحفظ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>حفظ النسخ الملائمة</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>الحفظ هنا</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>لم تُحفظ · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>تجري الآن ملاءمة أو حفظ.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>تعذّر على Brimly فتح مدير ملفات. نسخك موجودة في %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
            <numerusform>أُزيلت صورة واحدة.</numerusform>
            <numerusform>أُزيلت صورتان.</numerusform>
            <numerusform>أُزيلت %Ln صور.</numerusform>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
            <numerusform>أُزيلت صورة واحدة.</numerusform>
            <numerusform>أُزيلت صورتان.</numerusform>
            <numerusform>أُزيلت %Ln صور.</numerusform>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
            <numerusform>أُزيلت %Ln صورة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>أُزيل %1.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>حُدّث القص لهذه الصورة. أعد ملاءمتها للتحقق من التصدير.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>اختر صورًا أو مجلدات</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>يتجاوز هذا التحديد حد المجموعة البالغ %1 صورة. لم تُضف أي صور. اختر مجلدًا أصغر.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>لم يُعثر على صور مدعومة جديدة. تُتخطّى الملفات المخفية والروابط وحزم التطبيقات.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>تمت إضافة %Ln صورة، بما في ذلك المجلدات الفرعية.</numerusform>
            <numerusform>تمت إضافة صورة واحدة، بما في ذلك المجلدات الفرعية.</numerusform>
            <numerusform>تمت إضافة صورتين، بما في ذلك المجلدات الفرعية.</numerusform>
            <numerusform>تمت إضافة %Ln صور، بما في ذلك المجلدات الفرعية.</numerusform>
            <numerusform>تمت إضافة %Ln صورة، بما في ذلك المجلدات الفرعية.</numerusform>
            <numerusform>تمت إضافة %Ln صورة، بما في ذلك المجلدات الفرعية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>تم تخطي %Ln عنصر غير مدعوم أو غير مقروء.</numerusform>
            <numerusform>تم تخطي عنصر واحد غير مدعوم أو غير مقروء.</numerusform>
            <numerusform>تم تخطي عنصرين غير مدعومين أو غير مقروءين.</numerusform>
            <numerusform>تم تخطي %Ln عناصر غير مدعومة أو غير مقروءة.</numerusform>
            <numerusform>تم تخطي %Ln عنصرًا غير مدعوم أو غير مقروء.</numerusform>
            <numerusform>تم تخطي %Ln عنصر غير مدعوم أو غير مقروء.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف صورة واحدة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف صورتان موجودتان بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صور موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف صورة واحدة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف صورتان موجودتان بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صور موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
            <numerusform>لم تُضف %Ln صورة موجودة بالفعل في هذه المجموعة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>هذه الصور موجودة بالفعل في المجموعة. استخدم «مسح» لبدء مجموعة جديدة.</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>أضف حتى %1 صورة في كل مجموعة.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>إعادة محاولة الفاشلة</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>التوقف بعد الخطوة الحالية. تبقى النسخ المكتملة.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>جارٍ البحث عن الصور في المجلدات… · «مسح» يلغي الاستيراد</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>جارٍ تحميل المعاينات %1/%2 · «مسح» يلغي التحميل</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>ملاءمة الباقي</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>حفظ مجددًا…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>حفظ %Ln صورة…</numerusform>
            <numerusform>حفظ صورة واحدة…</numerusform>
            <numerusform>حفظ صورتين…</numerusform>
            <numerusform>حفظ %Ln صور…</numerusform>
            <numerusform>حفظ %Ln صورة…</numerusform>
            <numerusform>حفظ %Ln صورة…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>حفظ %Ln صورة…</numerusform>
            <numerusform>حفظ صورة واحدة…</numerusform>
            <numerusform>حفظ صورتين…</numerusform>
            <numerusform>حفظ %Ln صور…</numerusform>
            <numerusform>حفظ %Ln صورة…</numerusform>
            <numerusform>حفظ %Ln صورة…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>تم التحقق من التصدير</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>تم التحقق من حجم الملف وأبعاد البكسل وصيغة الإخراج</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>الأصل · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln صورة</numerusform>
            <numerusform>صورة واحدة</numerusform>
            <numerusform>صورتان</numerusform>
            <numerusform>%Ln صور</numerusform>
            <numerusform>%Ln صورة</numerusform>
            <numerusform>%Ln صورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln صورة</numerusform>
            <numerusform>صورة واحدة</numerusform>
            <numerusform>صورتان</numerusform>
            <numerusform>%Ln صور</numerusform>
            <numerusform>%Ln صورة</numerusform>
            <numerusform>%Ln صورة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>أخف بمقدار %1</translation>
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
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>احتواء</translation>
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
        <translation>إظهار أسوأ جزء</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>حيث تختلف النسخة عن الأصل أكثر من أي مكان آخر (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>الفروق</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>خريطة لأماكن اختلاف النسخة عن الأصل (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>الأصل بحجمه الحقيقي</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>عرض الأصل بحجمه الحقيقي بالبكسل بدلًا من حجم النسخة</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>تعذّر عرض هذه النسخة: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 من %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>الأصل · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>معروضة بحجم %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>الأصل دون تغيير</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>الجودة %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>الملائمة</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>الصورة كاملة (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): اسحب أو مرّر أو اضغط Ctrl+مفاتيح الأسهم للتجول في الصورة</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>قالب واحد. كل الصور.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>حدّد قواعد الرفع. احفظ نسخًا تم التحقق منها للمجموعة كلها.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>إضافة صور</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>تحديد القص. استخدم مفاتيح الأسهم أو منزلق الموضع أدناه للضبط.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>تحديد موضع القص</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 بكسل · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>للصورة الشكل المطلوب بالفعل. ستُضمَّن الصورة كلها.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>استخدام القص</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>موضع القص أفقيًا</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>موضع القص عموديًا</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>تتغير هذه الصورة وحدها. تبقى أبعاد البكسل الدقيقة ثابتة، ولا يُمطّ شيء ولا يُكبَّر.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>اسحب الإطار أو استخدم شريط التمرير. تتغير هذه الصورة وحدها. تبقى أبعاد البكسل الدقيقة ثابتة، ولا يُمطّ شيء ولا يُكبَّر.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>الحد الأقصى للضلع</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>أقصى ضلع %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>الأصل، حتى %1 بكسل</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 بكسل</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>أقصى ضلع</translation>
    </message>
</context>
<context>
    <name>brimly::EdgePicker</name>
    <message>
        <source>%1 px</source>
        <translation>%1 بكسل</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>الحد الأقصى للضلع</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>الأصل · حتى %1 بكسل</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>أفلت صورًا أو مجلدًا هنا.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>قواعد رفع واحدة للمجموعة كلها.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>اختيار صور أو مجلدات…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>اختيار صور أو مجلدات (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · تشمل المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>ضمن حدّك</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>اختر حجمًا، ودع التخمين.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>احفظ قالبًا</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>متطلباتك جاهزة في المرة القادمة.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>حمولة أقل</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>تبقى بيانات EXIF وGPS خارج النسخة.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 و%Ln صورة أخرى: %2</numerusform>
            <numerusform>%1 وصورة أخرى: %2</numerusform>
            <numerusform>%1 وصورتان أخريان: %2</numerusform>
            <numerusform>%1 و%Ln صور أخرى: %2</numerusform>
            <numerusform>%1 و%Ln صورة أخرى: %2</numerusform>
            <numerusform>%1 و%Ln صورة أخرى: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>تعذّر حفظ %Ln صورة أخرى؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّر حفظ صورة أخرى؛ راجع تفاصيلها.</numerusform>
            <numerusform>تعذّر حفظ صورتين أخريين؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّر حفظ %Ln صور أخرى؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّر حفظ %Ln صورة أخرى؛ راجع تفاصيل كل صورة.</numerusform>
            <numerusform>تعذّر حفظ %Ln صورة أخرى؛ راجع تفاصيل كل صورة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت نسخة ملائمة واحدة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت نسختان ملائمتان. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخ ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت نسخة ملائمة واحدة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت نسختان ملائمتان. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخ ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
            <numerusform>حُفظت %Ln نسخة ملائمة. لم تُمسّ صورك الأصلية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>حُفظت %1 من %2. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>تم نسخ النسخة الملائمة.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>تم نسخ %Ln نسخة ملائمة.</numerusform>
            <numerusform>تم نسخ نسخة ملائمة واحدة.</numerusform>
            <numerusform>تم نسخ نسختين ملائمتين.</numerusform>
            <numerusform>تم نسخ %Ln نسخ ملائمة.</numerusform>
            <numerusform>تم نسخ %Ln نسخة ملائمة.</numerusform>
            <numerusform>تم نسخ %Ln نسخة ملائمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>تعذّر تسليم النسخ الملائمة: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>تعذّر فتح نسخة للفحص: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>في هذا المجلد أكثر من 20 ألف عنصر. اختر مجلدًا أصغر. لم تُضف أي صور.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>جاهزة</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>جارٍ البحث عن أفضل ملاءمة…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>متوقفة مؤقتًا · جاهزة للاستئناف</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>عُدّل القص · جاهزة للملاءمة</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>نسخ من صورك جاهزة للرفع.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>صور ومجلدات لإضافتها إلى المجموعة.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly يعمل بالفعل لكنه لم يستجب؛ لم يُسلَّم إليه شيء. حاول مجددًا حين تستجيب نافذته.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>إضافة صور أو مجلدات…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>ملاءمة الصور المتبقية</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>حفظ النسخ الملائمة…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>استيراد قالب…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>تصدير قالب…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;إنهاء</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>نسخ النسخ الملائمة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>مساعدة Brimly</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>الاتصال بالدعم</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>عن Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>زيارة موقع Brimly</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>نسخة ملائمة واحدة لم تُحفظ بعد.</numerusform>
            <numerusform>نسختان ملائمتان لم تُحفظا بعد.</numerusform>
            <numerusform>%Ln نسخ ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>نسخة ملائمة واحدة لم تُحفظ بعد.</numerusform>
            <numerusform>نسختان ملائمتان لم تُحفظا بعد.</numerusform>
            <numerusform>%Ln نسخ ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
            <numerusform>%Ln نسخة ملائمة لم تُحفظ بعد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>تبقى النسخ الملائمة حتى إنهاء Brimly فقط. لم تُمسّ صورك الأصلية.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>الإنهاء على أي حال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>هذه النسخة محفوظة بالفعل في «%1».</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>هذه النسخ، وعددها %Ln، محفوظة بالفعل في «%1».</numerusform>
            <numerusform>هذه النسخة محفوظة بالفعل في «%1».</numerusform>
            <numerusform>هاتان النسختان محفوظتان بالفعل في «%1».</numerusform>
            <numerusform>هذه النسخ، وعددها %Ln، محفوظة بالفعل في «%1».</numerusform>
            <numerusform>هذه النسخ، وعددها %Ln، محفوظة بالفعل في «%1».</numerusform>
            <numerusform>هذه النسخ، وعددها %Ln، محفوظة بالفعل في «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>الحفظ مجددًا يضيف مجموعة ثانية بجانبها بأسماء …-brimly-2. لا يُستبدل أي ملف.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>حفظ مجددًا</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>حفظ القوالب أو إدارتها</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>حفظ هذه الإعدادات أو إدارة قوالبك</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>معاينة الأصل</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>ضبط القص</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>فحص التصدير بحجمه الكامل في عارض الصور</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>فحص التصدير في عارض الصور</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>مقارنة النسخة الملائمة بالأصل عن قرب</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>مقارنة النسخة الملائمة بالأصل</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>الملائمة</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>قوالب Brimly (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>صور (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>حُذف القالب «%1».</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>تعذّر فتح «%1»: يمكن تطبيق القوالب بعد انتهاء الملاءمة أو الحفظ.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>تعذّر فتح «%1»: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>طُبّق القالب «%1».</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>أتريد استبدال القالب «%1»؟</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>لديك بالفعل قالب بهذا الاسم بقواعد أخرى. ستحل قواعد الملف محلها: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>استُبدل القالب «%1» وطُبّق.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>أُضيف القالب «%1» وطُبّق.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>طُبّق القالب «%1» لكنه لم يُحفظ: لديك بالفعل %2 قالبًا. احذف واحدًا للاحتفاظ به.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>استيراد قالب</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>تصدير قالب</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>قالب رفع</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>تعذّر تصدير القالب: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>صُدّر القالب «%1» إلى «%2».</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>اختيار قالب رفع</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>انقر نقرًا مزدوجًا لإعادة التسمية</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>حذف القالب %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>حذف القالب</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>تصدير القالب %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>تصدير كملف قالب</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>حُفظ. اختره من «قوالب الرفع» متى احتجت إليه.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>لديك بالفعل %1 قالبًا، وهو أقصى ما يحتفظ به Brimly. احذف واحدًا لحفظ آخر.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>قوالب الرفع</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>اجعلها قالبًا.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>احفظ هذه المتطلبات لمجموعتك القادمة. تبقى القوالب على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>اسم القالب</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>حفظ القالب</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>حفظ هذه المتطلبات بهذا الاسم</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>الحفظ باسم موجود يستبدل ذلك القالب. حتى %1 قالبًا.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>استيراد قالب…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>فتح ملف قالب وتطبيق قواعده</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>تصدير قالب…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>حفظ هذه المتطلبات كملف قالب لمشاركته مع الآخرين</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>إعادة تسمية القالب %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>استخدام القالب %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>استخدام هذا القالب</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>اسم جديد لـ%1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>قوالب الرفع</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>أمثلة · تحقّق من متطلباتك</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>قوالبك</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>تعذّر حفظ القوالب: أحد الأسماء ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>تعذّر حفظ القوالب: ستشغل معًا أكثر من 100 ألف بايت.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>تعذّر حفظ القوالب: أحدها غير صالح، أو تتشارك معرّفًا، أو يزيد عددها على %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>تعذّر حفظ القوالب: تتعذّر قراءة القوالب المحفوظة سابقًا، ولم يمكن الاحتفاظ بنسخة منها جانبًا، فتُركت كما هي.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>دقة الطباعة</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>الدقة التي تذكرها كل نسخة، للأحجام بالمليمتر أو السنتيمتر أو البوصة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>الطباعة: إيقاف</translation>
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
        <translation>إيقاف · دون ذكر حجم للطباعة</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>دقة الطباعة</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>تُكتب في كل نسخة. لازمة للأحجام الدقيقة بالمليمتر أو السنتيمتر أو البوصة.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>دقة الطباعة بوحدة DPI</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>من %1 إلى %2 نقطة في البوصة؛ اتركه فارغًا لعدم ذكرها</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>أي دقة من %1 إلى %2 DPI.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>أدخل دقة طباعة من %1 إلى %2 DPI، أو اختر «إيقاف».</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>محددة</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>من %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG للصور الفوتوغرافية. PNG للشفافية.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>تصبح الشفافية خلفية بيضاء.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>يحافظ على الشفافية. قد تكبر الملفات.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ك.بايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.بايت</translation>
    </message>
    <message>
        <source>Upload requirements</source>
        <translation>متطلبات الرفع</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>الحد الأقصى للضلع</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>دقة الطباعة</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>قوالب الرفع</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>حد مخصص بالكيلوبايت</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>من %1 إلى %2 كيلوبايت لكل صورة</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>ك.بايت كحد أقصى</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>الحد الأدنى للحجم بالكيلوبايت</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>هذا العدد من الكيلوبايت على الأقل لكل صورة، دون الحد؛ اتركه فارغًا لعدم وجود حد أدنى</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>على الأقل</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>ك.بايت</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ حد أدنى</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>إضافة حد أدنى للحجم</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>طلب عدد أدنى من الكيلوبايت أيضًا</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>مرنة</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>بكسلات دقيقة</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>العرض الدقيق بالبكسل</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>الارتفاع الدقيق بالبكسل</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>وحدة الحجم الدقيق</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>إبقاء الصور الملائمة دون تغيير</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>على حاسوبك. الأصول دون تغيير.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>لا تغادر صورك حاسوبك أبدًا. يحفظ Brimly نسخًا جديدة ولا يغيّر صورك الأصلية أبدًا.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>أدخل حدًا من %1 إلى %2 كيلوبايت.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>اجعل الحد الأدنى 1 كيلوبايت أو أكثر وأقل من الحد %1، أو اتركه فارغًا.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>لكل صورة · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>العرض الدقيق (%1)</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>الارتفاع الدقيق (%1)</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>حتى %1 بكسل. قد تُصغَّر للملاءمة.
لا تُكبَّر أبدًا.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>قد تُصغَّر لتبقى ضمن حد الكيلوبايت.
لا تُكبَّر أبدًا.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>تُرمَّز كل صورة من جديد.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>ملفات JPEG الملائمة تحتفظ ببكسلاتها.
ومع ذلك تُزال بياناتها الوصفية.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>اضبط كل قص في المعاينة.
%1–%2 بكسل لكل ضلع.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>استخدم %1–%2 بكسل لكل ضلع.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>أدخل كل ضلع بوحدة %1، مثل 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>الأحجام بوحدة %1 تحتاج إلى دقة طباعة: اختر واحدة أعلاه.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>هذا يساوي %1 × %2 بكسل عند %3 DPI. استخدم %4–%5 بكسل لكل ضلع.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 بكسل عند %3 DPI.
اضبط كل قص في المعاينة.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>ط</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>ملف القفل الخاص به Brimly.conf.lock ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>رابط لا يشير إلى شيء</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>رابط إلى شيء ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>رابط إلى ملف مستخدم آخر</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>لا يُستخدم %1 (%2): البدء بالإعدادات الافتراضية؛ تبقى التغييرات حتى إنهاء Brimly.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>يمكن لمستخدمين آخرين تغيير %1</translation>
    </message>
</context>
</TS>
