<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>%1-এ সংরক্ষণ করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>%1-এ সংরক্ষণ করা যায়নি: %2 থেকে %3 পর্যন্ত সব নাম ইতিমধ্যে নেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>%1-এ সংরক্ষণ করা যায়নি: এটি একটি লিংক, আর লিংক কখনো অনুসরণ করা হয় না</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>এই ফাইলটি সমর্থিত ছবি নয়, অথবা এটি পড়া যায়নি। JPEG, PNG, HEIC, TIFF বা BMP চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>এই ছবিটি 100 মেগাপিক্সেল বা 250 MB-এর নিরাপত্তা সীমা ছাড়িয়ে যায়। আগে একটি কপির আকার ছোট করুন।</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>অ্যানিমেটেড ও একাধিক পৃষ্ঠার ছবি সমর্থিত নয়। আগে একটি একক ফ্রেম এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly এই ছবিটি এনকোড করতে পারেনি। মূল ফাইল অপরিবর্তিত আছে।</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>কাজে লাগার মতো আকারে এই ছবিটি সীমার মধ্যে ফিট করা যায়নি। আরও বড় সীমা চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>এই নির্দিষ্ট পিক্সেল মাপ আপনার আকারের সীমায় ফিট হবে না। KB সীমা বাড়ান, আরও ছোট মাপ বেছে নিন, অথবা JPEG চেষ্টা করুন। এর বদলে কোনো ছোট কপি দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>অনুরোধ করা ক্রপের জন্য এই ছবিটি খুব ছোট। আরও ছোট নির্দিষ্ট মাপ বা আরও বড় মূল ছবি বেছে নিন। Brimly কখনো ছবি বড় করে না।</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>এক্সপোর্ট করা ফাইলটি আকার, পিক্সেল বা ফরম্যাটের যাচাইয়ে উত্তীর্ণ হয়নি। কোনো কপিকে প্রস্তুত হিসেবে চিহ্নিত করা হয়নি।</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>এই ক্রপের জন্য Brimly-র মেমরি সীমার চেয়ে বেশি উৎস পিক্সেল দরকার। আগে কোনো ইমেজ এডিটরে একটি কপি ক্রপ করুন, অথবা আরও ছোট নির্দিষ্ট মাপ বেছে নিন।</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>সীমার মধ্যে ফিট হওয়া সেরা কপিটিও ন্যূনতম আকারের চেয়ে ছোট।</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>সেরা কপিটি %1; ফর্মে অন্তত %2 চাওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>এই নির্দিষ্ট পিক্সেল মাপ আপনার আকারের সীমায় ফিট হবে না: সবচেয়ে ছোট কপিটি %1। KB সীমা বাড়ান বা আরও ছোট মাপ বেছে নিন। এর বদলে কোনো ছোট কপি দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>এই নির্দিষ্ট পিক্সেল মাপ আপনার আকারের সীমায় ফিট হবে না: সবচেয়ে ছোট কপিটি %1। KB সীমা বাড়ান, আরও ছোট মাপ বেছে নিন, অথবা JPEG চেষ্টা করুন। এর বদলে কোনো ছোট কপি দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>এই %1 ফাইলটি ক্ষতিগ্রস্ত বা অসম্পূর্ণ: এর নিচের অংশ নেই। এটি আবার কপি বা ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>এই %1 ফাইলটি ক্ষতিগ্রস্ত বা অসম্পূর্ণ: এর শেষ অংশ নেই। এটি আবার কপি বা ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>এই %1 ফাইলটি ক্ষতিগ্রস্ত বা অসম্পূর্ণ। এটি আবার কপি বা ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>%1–%2 KB, %3–%4 px-এর সর্বোচ্চ প্রান্ত, অথবা প্রতি পাশে %5–%6 px-এর সঠিক মাপ বেছে নিন।</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · সাদা পটভূমি</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · স্বচ্ছতা বজায় থাকে</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>স্বয়ংক্রিয় ফরম্যাট</translation>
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
        <translation>টেমপ্লেট ফাইলটি %1-এর চেয়ে বড়।</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>টেমপ্লেট ফাইলটি UTF-8-এ বৈধ JSON নয়।</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>এটি Brimly টেমপ্লেট নয়: এতে “%1” সংস্করণ নম্বর নেই।</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>এই টেমপ্লেট ফাইলটি সংস্করণ %1-এর, যা এই Brimly যা পড়তে পারে (%2) তার চেয়ে নতুন। এটি খুলতে Brimly হালনাগাদ করুন।</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>“%1”-এর মান %2 হতে হবে।</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>টেমপ্লেট ফাইলে একটি অজানা ফিল্ড “%1” আছে।</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>টেমপ্লেট ফাইলে “%1” নেই।</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>“%1” টেক্সট হতে হবে, যেমন %2।</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>“%1” একটি পূর্ণ সংখ্যা হতে হবে, যেমন %2।</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>“%1” %2 থেকে %3 পর্যন্ত একটি আকার হতে হবে, যেমন %4।</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>“%1” একটি আকার হতে হবে, যেমন %2।</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>“%1” %2-এর সীমার নিচে হতে হবে।</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>“%1” %2–%3 হতে হবে।</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>“%1” %2, %3 অথবা %4 হতে হবে।</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>“%1” %2 অথবা %3 হতে হবে।</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>টেমপ্লেটে হয় “%1” থাকবে নয়তো “%2”, দুটোই নয়।</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>“%1” %2 অথবা %3–%4 px হতে হবে, যেমন %5।</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>“%1” px, mm, cm অথবা in-এ প্রস্থ × উচ্চতা হতে হবে, যেমন %2 অথবা %3।</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>“%1”-এ প্রতি পাশে %2–%3 px থাকতে হবে।</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>%2-এ “%1”-কে পিক্সেলে রূপান্তর করতে “%3” দরকার।</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>%4 DPI-তে “%1” হয় %2 × %3 px; প্রতিটি পাশ %5–%6 px হতে হবে।</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>টেমপ্লেট ফাইলের শর্তগুলো পূরণ করা সম্ভব নয়।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>টেমপ্লেট ফাইলটি খোলা যায়নি: %1।</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>টেমপ্লেট ফাইলটি সাধারণ ফাইল নয়।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>টেমপ্লেট ফাইলটি পড়া যায়নি: %1।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>টেমপ্লেট ফাইলটি লেখা যায়নি: %1।</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>এই নামের একটি ফাইল আগে থেকেই আছে; কিছুই ওভাররাইট করা হয়নি।</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ডে 1–%2টি অক্ষর থাকতে হবে।</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>নামে 1–%1টি অক্ষর থাকতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>টেমপ্লেটের নামে 1–%1টি অক্ষর থাকতে হবে (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ড UTF-8-এ সর্বোচ্চ %2 বাইটের হতে হবে।</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>নাম UTF-8-এ সর্বোচ্চ %1 বাইটের হতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>টেমপ্লেটের নাম UTF-8-এ সর্বোচ্চ %1 বাইটের হতে হবে (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ড UTF-8 টেক্সট হতে হবে।</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>নাম UTF-8 টেক্সট হতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>টেমপ্লেটের নাম UTF-8 টেক্সট হতে হবে (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ড নিয়ন্ত্রণ অক্ষর ছাড়া এক লাইনের হতে হবে।</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>নাম নিয়ন্ত্রণ অক্ষর ছাড়া এক লাইনের হতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>টেমপ্লেটের নাম নিয়ন্ত্রণ অক্ষর ছাড়া এক লাইনের হতে হবে (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ডে লেখার দিক বদলায় এমন অক্ষর থাকা চলবে না।</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>নামে লেখার দিক বদলায় এমন অক্ষর থাকা চলবে না।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>টেমপ্লেটের নামে লেখার দিক বদলায় এমন অক্ষর থাকা চলবে না (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ডে একটি অক্ষরের উপর %2টির বেশি চিহ্ন থাকা চলবে না।</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>নামে একটি অক্ষরের উপর %1টির বেশি চিহ্ন থাকা চলবে না।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>টেমপ্লেটের নামে একটি অক্ষরের উপর %1টির বেশি চিহ্ন থাকা চলবে না (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ড উদাহরণ “%2” থেকে আলাদা হতে হবে।</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>নাম উদাহরণ “%1” থেকে আলাদা হতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>টেমপ্লেটের নাম উদাহরণ “%1” থেকে আলাদা হতে হবে (--name NAME ব্যবহার করুন)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>টেমপ্লেটের “%1” ফিল্ড উদাহরণগুলোর নাম থেকে আলাদা হতে হবে।</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>নাম উদাহরণগুলোর নাম থেকে আলাদা হতে হবে।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>টেমপ্লেটের নাম উদাহরণগুলোর নাম থেকে আলাদা হতে হবে (--name NAME ব্যবহার করুন)</translation>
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
        <translation>সর্বোচ্চ %1 px</translation>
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
        <translation>শূন্য KB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n বাইট</numerusform>
            <numerusform>%n বাইট</numerusform>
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
        <translation>%1 বাইট</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 থেকে %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>যাচাই করা হয়েছে · মূল রাখা হয়েছে · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>যাচাই করা হয়েছে · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>সংরক্ষণ করা হবে · মূল রাখা হবে · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>সংরক্ষণ করা হবে · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · গুণমান %2</translation>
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
        <translation>রিপোর্টটি স্ট্যান্ডার্ড আউটপুটে লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · থামানো হচ্ছে…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · ফোল্ডার থেকে বাদ: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: এই ফোল্ডারে সংরক্ষণ করা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>এটি কোনো আকার নয়; যেমন 500, 500KB বা 1.5MB লিখুন</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>এটি পিক্সেলের সংখ্যা নয়; যেমন 2560 লিখুন</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>এটি 0-এর বেশি কোনো আকার নয়; যেমন 20, 20KB বা 0.5MB লিখুন</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>এটি কোনো অবস্থান নয়; X,Y লিখুন, প্রতিটি 0–1, যেমন 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>auto, jpeg বা png লিখুন</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>আউটপুট ফোল্ডার খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from-এর একটি ফাইল দরকার, অথবা স্ট্যান্ডার্ড ইনপুটের জন্য -</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>টেমপ্লেট ফাইল খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge ও --exact একসাথে ব্যবহার করা যায় না</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe একটি টেমপ্লেট ফাইল লেখে এবং কোনো ছবি বা -o নেয় না</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>টেমপ্লেটে কোনো --crop রাখা হয় না</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name শুধু --save-recipe-এর সাথে প্রযোজ্য</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 শুধু --files-from-এর সাথে প্রযোজ্য</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>কোনো ছবি দেওয়া হয়নি</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>একটি আউটপুট ফোল্ডার দরকার (-o DIR)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>mm, cm বা in-এ দেওয়া আকারকে পিক্সেলে রূপান্তর করতে --dpi দরকার</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop শুধু --exact-এর সাথে প্রযোজ্য</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X ও Y প্রতিটি 0–1 হতে হবে (0,0 হলো উপরে বাঁয়ে, 1,1 নিচে ডানে)</translation>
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
        <translation>ব্যবহার: brimly-fit [বিকল্প] -o DIR FILE...
প্রতিটি ছবির এমন একটি আপলোডের জন্য প্রস্তুত কপি তৈরি করে যা এক সেট শর্ত পূরণ
করে, তৈরি ফাইলটি আবার পড়ে যাচাই করা হয়। মূল ফাইল কখনো বদলানো হয় না এবং
কোনো কিছু ওভাররাইট করা হয় না।

শর্ত:
      --limit SIZE    সবচেয়ে বড় ফাইল আকার, 10 KB থেকে 25 MB: 500, 500KB, 1.5mb,
                      &quot;2 MB&quot;; 1 KB = 1,000 বাইট; ডিফল্ট 1000 KB
      --max-edge PX   দীর্ঘতম দিক সর্বোচ্চ PX পিক্সেল, 64–8192, অথবা মূল আকার
                      রাখতে 0 (সর্বোচ্চ 8192); ডিফল্ট 2560
      --min SIZE      সবচেয়ে ছোট ফাইল আকার, --limit-এর নিচে: যে JPEG সহজেই
                      ফিট হয়, সেখানে পৌঁছাতে সেটি আরও ভালো গুণমানে সংরক্ষিত হয়
      --exact WxH     ঠিক W × H পিক্সেল, প্রতিটি 64–4096 (1080x1350), ফ্রেম
                      ঢাকতে স্কেল করে কাটা হয়; অথবা --dpi সহ mm, cm বা in
                      (300 DPI-তে 35x45mm হলো 413 × 531)
      --crop X,Y      নির্দিষ্ট ফ্রেমটি কোথায় বসবে, প্রতিটি 0–1 (0,0 উপরে বাঁয়ে);
                      ডিফল্ট 0.5,0.5
      --format FMT    auto (স্বচ্ছতার জন্য PNG, নইলে JPEG), jpeg (সাদার ওপর)
                      বা png; ডিফল্ট auto
      --dpi N         কপিগুলোতে প্রতি ইঞ্চিতে N পিক্সেল উল্লেখ থাকে, 72–1200
      --reencode      প্রতিটি কপি নতুন করে এনকোড করে; এটি ছাড়া যে JPEG যেমন
                      আছে তেমনই ফিট হয় সেটি রাখা হয়, শুধু মেটাডেটা সরিয়ে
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
        <translation>ইনপুট ও আউটপুট:
  -o, --output DIR    কপির জন্য বিদ্যমান ফোল্ডার: photo-brimly.jpg, তারপর
                      photo-brimly-2.jpg…; কোনো কিছু কখনো ওভাররাইট হয় না
      --keep-tree     কোনো ফোল্ডারের ছবির কপি DIR-এর একই সাবফোল্ডারে যায়;
                      লিংক কখনো অনুসরণ করা হয় না
      --files-from F  F-এ তালিকাভুক্ত নামগুলোও ফিট করে, প্রতি লাইনে একটি
                      (স্ট্যান্ডার্ড ইনপুটের জন্য -)
  -0, --null          তালিকার নামগুলো NUL দিয়ে শেষ হয় (find -print0)
  -n, --dry-run       প্রতিটি লাইন যেমন হতো তেমন দেখায়; কিছুই লেখে না
  -j, --jobs N        একসাথে N টি ছবি ফিট করে, 1–64; ডিফল্ট: এই কম্পিউটারের
                      কোর ও মেমরি যতটা দেয় (-j 1: একবারে একটি)
      --save-recipe F ছবি ফিট করার বদলে দেওয়া শর্তগুলো একটি টেমপ্লেট ফাইল
                      (.brimly-recipe) হিসেবে লেখে; বিদ্যমান ফাইল কখনো
                      প্রতিস্থাপন করা হয় না
      --name NAME     সেই টেমপ্লেটের নাম, 1–40 অক্ষর; ডিফল্ট এক্সটেনশন ছাড়া
                      ফাইলের নাম
      --json          প্রতিটি ছবির জন্য টেক্সটের লাইনের বদলে একটি JSON অবজেক্ট
  -q, --quiet         কোনো অগ্রগতির লাইন ও শেষের সারাংশ দেখায় না
      --no-progress   স্ট্যান্ডার্ড এররে কোনো অগ্রগতির লাইন দেখায় না
      --list-recipes  টেমপ্লেটগুলোর নাম দেখায়, প্রতি লাইনে একটি
  -h, --help          এই সাহায্য দেখায়
      --version       সংস্করণ দেখায়
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>টেমপ্লেট:</translation>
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
        <translation>FILE একটি ফোল্ডারও হতে পারে: ফোল্ডারটি যেখানে আছে সেখান থেকেই এর ছবিগুলো,
সাবফোল্ডারসহ, ফিট করা হয়; লুকানো ফাইল, লিংক ও আউটপুট ফোল্ডার বাদ থাকে।
প্রতিটি ছবি স্ট্যান্ডার্ড আউটপুটে, দেওয়া ক্রমে, একটি লাইন দেয়; এরপর স্ট্যান্ডার্ড
এররে একটি সারাংশ আসে, আর সেটি টার্মিনাল হলে ফিট করার সময় একটি অগ্রগতির লাইন।
Ctrl-C পরিষ্কারভাবে থামায়: অসমাপ্ত ছবিগুলো বাতিল হিসেবে জানানো হয় এবং কোনো
ফাইল রেখে যায় না।

প্রস্থান স্ট্যাটাস: প্রতিটি কপি সংরক্ষিত হলে 0; কোনো ছবি বা ফোল্ডার ব্যর্থ হলে
অথবা রিপোর্ট লেখা না গেলে 1; অবৈধ বিকল্প বা শর্ত, অথবা পড়া যায় না এমন
--files-from তালিকার জন্য 2; রানটি থামিয়ে দেওয়া হলে 130 (SIGTERM-এর জন্য 143)।
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>আরও তথ্যের জন্য &apos;brimly-fit --help&apos; চালিয়ে দেখুন।</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>এই ফাইলটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>এটি সাধারণ ফাইল নয়, তাই ছবি হিসেবে পড়া যায় না।</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%nটি সংরক্ষণ করা হবে</numerusform>
            <numerusform>%nটি সংরক্ষণ করা হবে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%nটি সংরক্ষিত</numerusform>
            <numerusform>%nটি সংরক্ষিত</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%nটি ব্যর্থ</numerusform>
            <numerusform>%nটি ব্যর্থ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%nটি পড়া যায়নি</numerusform>
            <numerusform>%nটি পড়া যায়নি</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%nটি বাতিল</numerusform>
            <numerusform>%nটি বাতিল</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%nটি এড়িয়ে যাওয়া হয়েছে</numerusform>
            <numerusform>%nটি এড়িয়ে যাওয়া হয়েছে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%nটি লুকানো</numerusform>
            <numerusform>%nটি লুকানো</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%nটি লিংক</numerusform>
            <numerusform>%nটি লিংক</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%nটি অসমর্থিত</numerusform>
            <numerusform>%nটি অসমর্থিত</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%nটি আউটপুট ফোল্ডারে</numerusform>
            <numerusform>%nটি আউটপুট ফোল্ডারে</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>টেমপ্লেট ফাইল “%1”: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: এই নামে কোনো টেমপ্লেট নেই</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: এই নামে কোনো টেমপ্লেট নেই; আছে %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>%1-এর সঙ্গে ইতিমধ্যে ফিট করা হয়েছে</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>এই ফোল্ডারটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>এই এন্ট্রিটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>এই ফোল্ডার বা এর সাবফোল্ডারে কোনো সমর্থিত ছবি নেই (%1; লুকানো ফাইল ও লিংক বাদ দেওয়া হয়)।</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>স্ট্যান্ডার্ড ইনপুট ছবি হিসেবে পড়া হয় না: --files-from - দিয়ে নামের তালিকা দিন, অথবা - নামের ফাইলকে ./- হিসেবে লিখুন</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>%1 হিসেবে ইতিমধ্যে ফিট করা হয়েছে</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>এটি আউটপুট ফোল্ডার; এর কপিগুলো আর কখনো ফিট করা হয় না।</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>কোনো উদাহরণ, সংরক্ষিত টেমপ্লেট বা টেমপ্লেট ফাইলের শর্ত; সঙ্গে দেওয়া বিকল্পগুলো অগ্রাধিকার পায়</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>রেজোলিউশন প্রতি ইঞ্চিতে %1–%2 পিক্সেল হতে হবে</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>এটি আকার নয়; পিক্সেলে প্রস্থxউচ্চতা (1080x1350) অথবা --dpi সহ mm, cm বা in-এ (35x45mm) দিন</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>%1–%2 ব্যবহার করুন</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>একটি নামে NUL বাইট আছে (NUL দিয়ে আলাদা করা নামের তালিকার জন্য -0 দরকার)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>বিকল্প “%1” কোনো মান নেয় না</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>অজানা বিকল্প “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>বিকল্প “%1”-এর জন্য একটি মান দরকার</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>আকারের সীমা %1 থেকে %2 হতে হবে</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>দীর্ঘতম পাশ %1–%2 পিক্সেল হতে হবে, অথবা মূল আকার রাখতে 0</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>%1 DPI-তে এটি %2 × %3 পিক্সেল; প্রতিটি পাশ %4–%5 পিক্সেল হতে হবে</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>প্রতিটি পাশ %1–%2 পিক্সেল হতে হবে (মিলিমিটারে আকারের জন্য একক ও --dpi যোগ করুন, যেমন %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>প্রতিটি পাশ %1–%2 পিক্সেল হতে হবে</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>টেমপ্লেটের ন্যূনতম আকার %1, আকারের সীমা %2-এর চেয়ে কম নয়</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>আকারের সীমা %1-এর নিচে হতে হবে</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>আউটপুট ফোল্ডার “%1” নেই</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>“%1” কোনো ফোল্ডার নয়</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>Brimly সম্পর্কে</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>আপনার ছবির আপলোডের জন্য প্রস্তুত কপি, আপনার কম্পিউটারেই তৈরি। মূল ফাইল শুধু পড়া হয়।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>কাজের ফোল্ডার তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>বিরতি দেওয়া হয়েছে। চালিয়ে যেতে “ফিট করুন” বেছে নিন।</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>বিরতি দেওয়া হয়েছে। সম্পন্ন কপিগুলো নিরাপদ আছে। চালিয়ে যেতে “বাকিগুলো ফিট করুন” বেছে নিন।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Lnটি ছবি ফিট করা যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
            <numerusform>%Lnটি ছবি ফিট করা যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Lnটি ছবি পড়া যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
            <numerusform>%Lnটি ছবি পড়া যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>%1টি ফিট করা যায়নি এবং %2টি পড়া যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Lnটি সংরক্ষণের জন্য প্রস্তুত।</numerusform>
            <numerusform>%Lnটি সংরক্ষণের জন্য প্রস্তুত।</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>ফিট করা কপি সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>এখানে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>সংরক্ষিত হয়নি · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>ফিট করা বা সংরক্ষণের কাজ চলছে।</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly কোনো ফাইল ম্যানেজার খুলতে পারেনি। আপনার কপিগুলো %1-এ আছে।</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>%Lnটি ছবি সরানো হয়েছে।</numerusform>
            <numerusform>%Lnটি ছবি সরানো হয়েছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>%Lnটি ছবি সরানো হয়েছে।</numerusform>
            <numerusform>%Lnটি ছবি সরানো হয়েছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>এই ছবির ক্রপ হালনাগাদ করা হয়েছে। এক্সপোর্ট যাচাই করতে এটি আবার ফিট করুন।</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>ছবি বা ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>এই নির্বাচনটি প্রতি ব্যাচে %1টি ছবির সীমা ছাড়িয়ে যায়। কোনো ছবি যোগ করা হয়নি। আরও ছোট একটি ফোল্ডার বেছে নিন।</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>কোনো নতুন সমর্থিত ছবি পাওয়া যায়নি। লুকানো ফাইল, লিংক ও অ্যাপ প্যাকেজ এড়িয়ে যাওয়া হয়।</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>সাবফোল্ডারসহ %Lnটি ছবি যোগ করা হয়েছে।</numerusform>
            <numerusform>সাবফোল্ডারসহ %Lnটি ছবি যোগ করা হয়েছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>অসমর্থিত বা পড়া যায় না এমন %Lnটি এন্ট্রি এড়িয়ে যাওয়া হয়েছে।</numerusform>
            <numerusform>অসমর্থিত বা পড়া যায় না এমন %Lnটি এন্ট্রি এড়িয়ে যাওয়া হয়েছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>এই ব্যাচে আগে থেকেই থাকা %Lnটি ছবি বাদ দেওয়া হয়েছে।</numerusform>
            <numerusform>এই ব্যাচে আগে থেকেই থাকা %Lnটি ছবি বাদ দেওয়া হয়েছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>এই ব্যাচে আগে থেকেই থাকা %Lnটি ছবি বাদ দেওয়া হয়েছে।</numerusform>
            <numerusform>এই ব্যাচে আগে থেকেই থাকা %Lnটি ছবি বাদ দেওয়া হয়েছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>ওই ছবিগুলো আগে থেকেই এই ব্যাচে আছে। নতুন ব্যাচ শুরু করতে “খালি করুন” ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>প্রতি ব্যাচে সর্বোচ্চ %1টি ছবি যোগ করুন।</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>ব্যর্থগুলো আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>ফিট করুন</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>বর্তমান ধাপের পরে থামুন। সম্পন্ন কপিগুলো রাখা হবে।</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>ফোল্ডারে ছবি খোঁজা হচ্ছে… · খালি করলে ইমপোর্ট বাতিল হয়</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>প্রিভিউ লোড হচ্ছে %1/%2 · খালি করলে লোড করা বাতিল হয়</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>বাকিগুলো ফিট করুন</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>সংরক্ষণ করা হচ্ছে…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>আবার সংরক্ষণ করুন…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>%Lnটি ছবি সংরক্ষণ করুন…</numerusform>
            <numerusform>%Lnটি ছবি সংরক্ষণ করুন…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>%Lnটি ছবি সংরক্ষণ করুন…</numerusform>
            <numerusform>%Lnটি ছবি সংরক্ষণ করুন…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>এক্সপোর্ট যাচাই করা হয়েছে</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>ফাইলের আকার, পিক্সেল মাপ ও আউটপুট ফরম্যাট যাচাই করা হয়েছে</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>মূল · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Lnটি ছবি</numerusform>
            <numerusform>%Lnটি ছবি</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Lnটি ছবি</numerusform>
            <numerusform>%Lnটি ছবি</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 কম</translation>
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
        <translation>বিভক্ত</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>পাশাপাশি</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>মানানসই</translation>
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
        <translation>সবচেয়ে খারাপ অংশ দেখান</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>যেখানে কপিটি আপনার মূল ছবি থেকে সবচেয়ে বেশি আলাদা (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>পার্থক্য</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>কপিটি আপনার মূল ছবি থেকে কোথায় আলাদা, তার একটি মানচিত্র (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>মূল ছবি নিজস্ব আকারে</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>কপির বদলে আপনার মূল ছবি তার নিজস্ব পিক্সেল আকারে দেখান</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>বন্ধ করুন (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>লোড হচ্ছে…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>এই কপিটি দেখানো যায়নি: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %3টির মধ্যে %2</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>মূল · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>%1-এ দেখানো হচ্ছে</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>মূল রাখা হয়েছে</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>গুণমান %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>ফিট করা</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>পুরো ছবি (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): চারপাশ দেখতে টেনে সরান, স্ক্রোল করুন বা Ctrl+তীর কী চাপুন</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>একটি টেমপ্লেট। প্রতিটি ছবি।</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>আপলোডের নিয়ম ঠিক করুন। পুরো ব্যাচের জন্য যাচাই করা কপি সংরক্ষণ করুন।</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>ছবি যোগ করুন</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>খালি করুন</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>ক্রপ নির্বাচন। সামঞ্জস্য করতে তীর কী বা নিচের অবস্থান স্লাইডার ব্যবহার করুন।</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>ক্রপের অবস্থান ঠিক করুন</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>মাঝখানে</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>এই ছবিটির আকৃতি ইতিমধ্যেই অনুরোধ করা আকৃতির মতো। পুরো ছবিটিই রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>ক্রপ ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>বাঁয়ে</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>উপরে</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডানে</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>নিচে</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>অনুভূমিক ক্রপ অবস্থান</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>উল্লম্ব ক্রপ অবস্থান</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>শুধু এই ছবিটিই বদলাবে। নির্দিষ্ট পিক্সেল মাপ একই থাকবে; কিছুই টেনে লম্বা বা বড় করা হবে না।</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>ফ্রেমটি টেনে সরান অথবা স্লাইডার ব্যবহার করুন। শুধু এই ছবিটিই বদলাবে। নির্দিষ্ট পিক্সেল মাপ একই থাকবে; কিছুই টেনে লম্বা বা বড় করা হবে না।</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>দীর্ঘতম দিক</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>দীর্ঘতম দিক %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>মূল, সর্বোচ্চ %1 পিক্সেল</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 পিক্সেল</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>দীর্ঘতম দিক</translation>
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
        <translation>দীর্ঘতম দিক</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>মূল · সর্বোচ্চ %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>ছবি বা একটি ফোল্ডার এখানে টেনে আনুন।</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>পুরো ব্যাচের জন্য এক সেট আপলোডের নিয়ম।</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>ছবি বা ফোল্ডার বেছে নিন…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>ছবি বা ফোল্ডার বেছে নিন (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · সাবফোল্ডারসহ</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>আপনার সীমায় ফিট</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>একটি আকার বেছে নিন। আন্দাজের দরকার নেই।</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>একটি টেমপ্লেট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>আপনার শর্তগুলো, পরের বারের জন্য প্রস্তুত।</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>বাড়তি বোঝা নেই</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF ও GPS বাদ দেওয়া হয়।</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 ও আরও %Lnটি: %2</numerusform>
            <numerusform>%1 ও আরও %Lnটি: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>আরও %Lnটি সংরক্ষণ করা যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
            <numerusform>আরও %Lnটি সংরক্ষণ করা যায়নি; বিস্তারিত জানতে প্রতিটি ছবি দেখুন।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>%Lnটি ফিট করা কপি সংরক্ষণ করা হয়েছে। আপনার মূল ফাইলগুলো অক্ষত আছে।</numerusform>
            <numerusform>%Lnটি ফিট করা কপি সংরক্ষণ করা হয়েছে। আপনার মূল ফাইলগুলো অক্ষত আছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>%Lnটি ফিট করা কপি সংরক্ষণ করা হয়েছে। আপনার মূল ফাইলগুলো অক্ষত আছে।</numerusform>
            <numerusform>%Lnটি ফিট করা কপি সংরক্ষণ করা হয়েছে। আপনার মূল ফাইলগুলো অক্ষত আছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>%2টির মধ্যে %1টি সংরক্ষণ করা হয়েছে। %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>ফিট করা কপিটি কপি করা হয়েছে।</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>%Lnটি ফিট করা কপি কপি করা হয়েছে।</numerusform>
            <numerusform>%Lnটি ফিট করা কপি কপি করা হয়েছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>ফিট করা কপিগুলো অন্য প্রোগ্রামকে দেওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>দেখার জন্য কপিটি খোলা যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>এই ফোল্ডারে 20,000-এর বেশি এন্ট্রি আছে। আরও ছোট একটি ফোল্ডার বেছে নিন। কোনো ছবি যোগ করা হয়নি।</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>প্রস্তুত</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>সেরা ফিট খোঁজা হচ্ছে…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>বিরতি · চালিয়ে যাওয়ার জন্য প্রস্তুত</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>ক্রপ সামঞ্জস্য করা হয়েছে · ফিট করার জন্য প্রস্তুত</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 সরান</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>আপনার ছবির আপলোডের জন্য প্রস্তুত কপি।</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>ব্যাচে যোগ করার ছবি ও ফোল্ডার।</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly আগে থেকেই চলছে কিন্তু সাড়া দেয়নি; এটিকে কিছুই দেওয়া হয়নি। এর উইন্ডো সাড়া দিলে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>ছবি বা ফোল্ডার যোগ করুন…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>বাকি ছবিগুলো ফিট করুন</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>ফিট করা কপি সংরক্ষণ করুন…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>টেমপ্লেট ইমপোর্ট করুন…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>টেমপ্লেট এক্সপোর্ট করুন…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>প্রস্থান (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>সম্পাদনা (&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>ফিট করা কপিগুলো কপি করুন</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য (&amp;H)</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Brimly সাহায্য</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>সহায়তার জন্য যোগাযোগ করুন</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>Brimly সম্পর্কে</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Brimly-র ওয়েবসাইটে যান</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Lnটি ফিট করা কপি এখনো সংরক্ষণ করা হয়নি।</numerusform>
            <numerusform>%Lnটি ফিট করা কপি এখনো সংরক্ষণ করা হয়নি।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Lnটি ফিট করা কপি এখনো সংরক্ষণ করা হয়নি।</numerusform>
            <numerusform>%Lnটি ফিট করা কপি এখনো সংরক্ষণ করা হয়নি।</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>ফিট করা কপিগুলো শুধু Brimly বন্ধ না হওয়া পর্যন্ত রাখা হয়। আপনার মূল ফাইলগুলো অক্ষত আছে।</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>সংরক্ষণ করুন…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>তবুও প্রস্থান করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>এই কপিটি ইতিমধ্যেই “%1”-এ সংরক্ষিত আছে।</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>এই %Lnটি কপি ইতিমধ্যেই “%1”-এ সংরক্ষিত আছে।</numerusform>
            <numerusform>এই %Lnটি কপি ইতিমধ্যেই “%1”-এ সংরক্ষিত আছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>আবার সংরক্ষণ করলে এগুলোর পাশে …-brimly-2 নামে দ্বিতীয় একটি সেট যোগ হবে। কোনো কিছু ওভাররাইট করা হয় না।</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>আবার সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>টেমপ্লেট সংরক্ষণ বা পরিচালনা করুন</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>এই সেটিংস সংরক্ষণ করুন বা আপনার টেমপ্লেটগুলো পরিচালনা করুন</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>মূল ছবির প্রিভিউ</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>ক্রপ সামঞ্জস্য করুন</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>পূর্ণ আকারের এক্সপোর্ট আপনার ইমেজ ভিউয়ারে দেখুন</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>এক্সপোর্ট আপনার ইমেজ ভিউয়ারে দেখুন</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>তুলনা করুন</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>ফিট করা কপিটি আপনার মূল ছবির সাথে কাছ থেকে তুলনা করুন</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>ছবির প্রিভিউ</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>ফিট করা কপিটি আপনার মূল ছবির সাথে তুলনা করুন</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>ফিট করা</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>মূল</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Brimly টেমপ্লেট (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>ছবি (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>“%1” টেমপ্লেটটি মুছে ফেলা হয়েছে।</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>“%1” খোলা যায়নি: ফিট করা বা সংরক্ষণ শেষ হলে টেমপ্লেট প্রয়োগ করা যাবে।</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>“%1” খোলা যায়নি: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>“%1” টেমপ্লেটটি প্রয়োগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>“%1” টেমপ্লেটটি প্রতিস্থাপন করবেন?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>এই নামে অন্য নিয়মসহ একটি টেমপ্লেট আপনার আগে থেকেই আছে। ফাইলের নিয়মগুলো সেগুলোর জায়গা নেবে: %1।</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>প্রতিস্থাপন করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>“%1” টেমপ্লেটটি প্রতিস্থাপন করে প্রয়োগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>“%1” টেমপ্লেটটি যোগ করে প্রয়োগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>“%1” টেমপ্লেটটি প্রয়োগ করা হয়েছে, কিন্তু রাখা হয়নি: আপনার আগে থেকেই %2টি টেমপ্লেট আছে। এটি রাখতে একটি মুছে ফেলুন।</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>টেমপ্লেট ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>টেমপ্লেট এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>আপলোড টেমপ্লেট</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>টেমপ্লেটটি এক্সপোর্ট করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>“%1” টেমপ্লেটটি “%2”-এ এক্সপোর্ট করা হয়েছে।</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>একটি আপলোড টেমপ্লেট বেছে নিন</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>নাম বদলাতে ডাবল-ক্লিক করুন</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>টেমপ্লেট %1 মুছে ফেলুন</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>টেমপ্লেট মুছে ফেলুন</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>টেমপ্লেট %1 এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>টেমপ্লেট ফাইল হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>সংরক্ষিত হয়েছে। যখনই দরকার, আপলোড টেমপ্লেট থেকে এটি বেছে নিন।</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>আপনার আগে থেকেই %1টি টেমপ্লেট আছে, Brimly এর বেশি রাখে না। আরেকটি সংরক্ষণ করতে একটি মুছে ফেলুন।</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>আপলোড টেমপ্লেট</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>এটিকে টেমপ্লেট বানান।</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>আপনার পরের ব্যাচের জন্য এই শর্তগুলো সংরক্ষণ করুন। টেমপ্লেট এই কম্পিউটারেই থাকে।</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>টেমপ্লেটের নাম</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>টেমপ্লেট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>এই শর্তগুলো এই নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>বিদ্যমান নামে সংরক্ষণ করলে সেই টেমপ্লেটটি প্রতিস্থাপিত হয়। সর্বোচ্চ %1টি টেমপ্লেট।</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>টেমপ্লেট ইমপোর্ট করুন…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>একটি টেমপ্লেট ফাইল খুলে এর নিয়মগুলো প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>টেমপ্লেট এক্সপোর্ট করুন…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>অন্যদের দেওয়ার জন্য এই শর্তগুলো একটি টেমপ্লেট ফাইল হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>টেমপ্লেট %1-এর নাম বদলান</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>টেমপ্লেট %1 ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>এই টেমপ্লেটটি ব্যবহার করুন</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>%1-এর নতুন নাম</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>আপলোড টেমপ্লেট</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>উদাহরণ · আপনার নিজের শর্ত মিলিয়ে নিন</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>আপনার টেমপ্লেট</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>টেমপ্লেটগুলো সংরক্ষণ করা যায়নি: একটি নাম UTF-8 টেক্সট নয়।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>টেমপ্লেটগুলো সংরক্ষণ করা যায়নি: সব মিলিয়ে এগুলো 100,000 বাইটের বেশি জায়গা নেবে।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>টেমপ্লেটগুলো সংরক্ষণ করা যায়নি: এগুলোর একটি বৈধ নয়, কয়েকটির আইডি একই, অথবা %1টির বেশি আছে।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>টেমপ্লেটগুলো সংরক্ষণ করা যায়নি: আগে সংরক্ষিত টেমপ্লেটগুলো পড়া যাচ্ছে না এবং সেগুলোর কোনো কপি আলাদা করে রাখা যায়নি, তাই সেগুলো যেমন ছিল তেমনই রাখা হয়েছে।</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>প্রিন্ট রেজোলিউশন</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>প্রতিটি কপিতে উল্লিখিত রেজোলিউশন, mm, cm বা in-এ দেওয়া আকারের জন্য</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>প্রিন্ট: বন্ধ</translation>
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
        <translation>বন্ধ · প্রিন্ট আকার নেই</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>প্রিন্ট রেজোলিউশন</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>প্রতিটি কপিতে লেখা হয়। mm, cm বা in-এ নির্দিষ্ট আকারের জন্য দরকার।</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>DPI-তে প্রিন্ট রেজোলিউশন</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>প্রতি ইঞ্চিতে %1 থেকে %2 ডট; না চাইলে খালি রাখুন</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>অন্য</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>%1–%2 DPI-এর যেকোনো রেজোলিউশন।</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>%1–%2 DPI-এর একটি প্রিন্ট রেজোলিউশন লিখুন, অথবা “বন্ধ” বেছে নিন।</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>নির্বাচিত</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 থেকে</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>ছবির জন্য JPEG। স্বচ্ছতার জন্য PNG।</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>স্বচ্ছ অংশ সাদা পটভূমি হয়ে যায়।</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>স্বচ্ছতা বজায় রাখে। ফাইল বড় হতে পারে।</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>পিক্সেল</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>মিলিমিটার</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>সেন্টিমিটার</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>ইঞ্চি</translation>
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
        <translation>আপলোডের শর্ত</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>দীর্ঘতম দিক</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>প্রিন্ট রেজোলিউশন</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>আপলোড টেমপ্লেট</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ফাইলের আকার</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>সীমা</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>কিলোবাইটে নিজের পছন্দের সীমা</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>প্রতি ছবিতে %1 থেকে %2 কিলোবাইট</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB পর্যন্ত</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>কিলোবাইটে ন্যূনতম আকার</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>প্রতি ছবিতে অন্তত এত কিলোবাইট, সীমার নিচে; না চাইলে খালি রাখুন</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>অন্তত</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ ন্যূনতম</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>একটি ন্যূনতম আকার যোগ করুন</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>সাথে অন্তত কত KB হতে হবে, তাও ঠিক করুন</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>মাপ</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>নমনীয়</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>নির্দিষ্ট পিক্সেল</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>পিক্সেলে নির্দিষ্ট প্রস্থ</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>পিক্সেলে নির্দিষ্ট উচ্চতা</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>নির্দিষ্ট মাপের একক</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ফরম্যাট</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>আগে থেকেই ফিট হওয়া ছবি রেখে দিন</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>আপনার কম্পিউটারেই। মূল ফাইল অক্ষত।</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>আপনার ছবি কখনো আপনার কম্পিউটারের বাইরে যায় না। Brimly নতুন কপি সংরক্ষণ করে এবং কখনো আপনার মূল ফাইল বদলায় না।</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>%1 থেকে %2 KB-এর মধ্যে একটি সীমা লিখুন।</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>ন্যূনতম আকার 1 KB বা তার বেশি এবং %1 সীমার চেয়ে কম করুন, অথবা খালি রাখুন।</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>প্রতি ছবি · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>%1-এ নির্দিষ্ট প্রস্থ</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>%1-এ নির্দিষ্ট উচ্চতা</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>সর্বোচ্চ %1 px। ফিট করতে ছোট হতে পারে।
কখনো বড় করা হয় না।</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>KB সীমায় ফিট করতে ছোট হতে পারে।
কখনো বড় করা হয় না।</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>প্রতিটি ছবি নতুন করে এনকোড করা হয়।</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>যে JPEG ফিট হয়, তার নিজস্ব পিক্সেল থাকে।
তবুও মেটাডেটা সরানো হয়।</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>প্রিভিউতে প্রতিটি ক্রপ সামঞ্জস্য করুন।
প্রতি দিকে %1–%2 px।</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>প্রতিটি দিকের জন্য %1–%2 পিক্সেল ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>প্রতিটি দিক %1-এ লিখুন, যেমন 35 × 45।</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>%1-এ দেওয়া আকারের জন্য প্রিন্ট রেজোলিউশন দরকার: ওপরে একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>এতে %3 DPI-তে %1 × %2 px হয়। প্রতি দিকে %4–%5 px ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%3 DPI-তে %1 × %2 px।
প্রিভিউতে প্রতিটি ক্রপ সামঞ্জস্য করুন।</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>প্র</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>উ</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>এর লক ফাইল Brimly.conf.lock সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>এটি সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>এটি এমন একটি লিংক যা কোনো কিছুর দিকে নির্দেশ করে না</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>এটি এমন কিছুর লিংক যা সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>এটি অন্য ব্যবহারকারীর একটি ফাইলের লিংক</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 ব্যবহার করা হচ্ছে না (%2): ডিফল্ট সেটিংস দিয়ে শুরু হচ্ছে; Brimly বন্ধ না হওয়া পর্যন্ত পরিবর্তনগুলো রাখা হবে।</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 অন্য ব্যবহারকারীরা পরিবর্তন করতে পারেন</translation>
    </message>
</context>
</TS>
