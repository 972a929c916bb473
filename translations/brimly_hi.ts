<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>%1 में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>%1 में सहेजा नहीं जा सका: %2 से %3 तक के सभी नाम पहले से लिए जा चुके हैं</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>%1 में सहेजा नहीं जा सका: यह एक लिंक है, और लिंक का कभी अनुसरण नहीं किया जाता</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>यह फ़ाइल समर्थित इमेज नहीं है, या इसे पढ़ा नहीं जा सका। JPEG, PNG, HEIC, TIFF या BMP आज़माएँ।</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>यह इमेज 100 मेगापिक्सेल या 250 MB की सुरक्षा सीमा से बड़ी है। पहले इसकी एक कॉपी का आकार छोटा करें।</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>एनिमेटेड और कई पेज वाली इमेज समर्थित नहीं हैं। पहले एक अकेला फ़्रेम निर्यात करें।</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>Brimly इस इमेज को एन्कोड नहीं कर सका। मूल फ़ाइल नहीं बदली गई है।</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>यह इमेज किसी उपयोगी आकार पर सीमा में फ़िट नहीं हो सकी। बड़ी सीमा आज़माएँ।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>ये सटीक पिक्सेल आपकी आकार सीमा में फ़िट नहीं होंगे। KB सीमा बढ़ाएँ, छोटे आयाम चुनें, या JPEG आज़माएँ। इसकी जगह कोई छोटी कॉपी नहीं रखी गई।</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>अनुरोधित क्रॉप के लिए यह इमेज बहुत छोटी है। छोटे सटीक आयाम या बड़ी मूल इमेज चुनें। Brimly इमेज को कभी बड़ा नहीं करता।</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>निर्यात की गई फ़ाइल आकार, पिक्सेल या फ़ॉर्मैट जाँच में पास नहीं हुई। किसी कॉपी को तैयार नहीं माना गया।</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>इस क्रॉप के लिए Brimly की मेमोरी सीमा से ज़्यादा स्रोत पिक्सेल चाहिए। पहले किसी इमेज एडिटर में एक कॉपी क्रॉप करें, या छोटे सटीक आयाम चुनें।</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>सीमा में आने वाली सबसे अच्छी कॉपी भी न्यूनतम आकार से छोटी है।</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>सबसे अच्छी कॉपी %1 की है; फ़ॉर्म कम से कम %2 माँगता है।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>ये सटीक पिक्सेल आपकी आकार सीमा में फ़िट नहीं होंगे: सबसे छोटी कॉपी %1 की है। KB सीमा बढ़ाएँ या छोटे आयाम चुनें। इसकी जगह कोई छोटी कॉपी नहीं रखी गई।</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>ये सटीक पिक्सेल आपकी आकार सीमा में फ़िट नहीं होंगे: सबसे छोटी कॉपी %1 की है। KB सीमा बढ़ाएँ, छोटे आयाम चुनें, या JPEG आज़माएँ। इसकी जगह कोई छोटी कॉपी नहीं रखी गई।</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>यह %1 फ़ाइल क्षतिग्रस्त या अधूरी है: इसका निचला हिस्सा गायब है। इसे फिर से कॉपी या डाउनलोड करें।</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>यह %1 फ़ाइल क्षतिग्रस्त या अधूरी है: इसका अंत गायब है। इसे फिर से कॉपी या डाउनलोड करें।</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>यह %1 फ़ाइल क्षतिग्रस्त या अधूरी है। इसे फिर से कॉपी या डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>%1–%2 KB, %3–%4 px का अधिकतम किनारा, या हर तरफ़ %5–%6 px के सटीक आयाम चुनें।</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · सफ़ेद बैकग्राउंड</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · पारदर्शिता बनी रहे</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>स्वचालित फ़ॉर्मैट</translation>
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
        <translation>टेम्पलेट फ़ाइल %1 से बड़ी है।</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>टेम्पलेट फ़ाइल UTF-8 में मान्य JSON नहीं है।</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>यह Brimly टेम्पलेट नहीं है: इसमें “%1” संस्करण संख्या नहीं है।</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>यह टेम्पलेट फ़ाइल संस्करण %1 की है, जो इस Brimly द्वारा पढ़े जाने वाले संस्करण (%2) से नई है। इसे खोलने के लिए Brimly अपडेट करें।</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>“%1” का मान %2 होना चाहिए।</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>टेम्पलेट फ़ाइल में एक अज्ञात फ़ील्ड “%1” है।</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>टेम्पलेट फ़ाइल में “%1” नहीं है।</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>“%1” टेक्स्ट होना चाहिए, जैसे %2।</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>“%1” एक पूर्ण संख्या होनी चाहिए, जैसे %2।</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>“%1” %2 से %3 तक का आकार होना चाहिए, जैसे %4।</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>“%1” एक आकार होना चाहिए, जैसे %2।</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>“%1” %2 की सीमा से कम होना चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>“%1” %2–%3 होना चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>“%1” %2, %3 या %4 होना चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>“%1” %2 या %3 होना चाहिए।</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>टेम्पलेट में या तो “%1” हो या “%2”, दोनों नहीं।</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>“%1” %2 या %3–%4 px होना चाहिए, जैसे %5।</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>“%1” px, mm, cm या in में चौड़ाई × ऊँचाई होना चाहिए, जैसे %2 या %3।</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>“%1” में हर तरफ़ %2–%3 px होने चाहिए।</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>%2 में “%1” को पिक्सेल में बदलने के लिए “%3” चाहिए।</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>%4 DPI पर “%1” %2 × %3 px बनता है; हर तरफ़ %5–%6 px होनी चाहिए।</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>टेम्पलेट फ़ाइल की आवश्यकताएँ पूरी नहीं की जा सकतीं।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>टेम्पलेट फ़ाइल खोली नहीं जा सकी: %1।</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>टेम्पलेट फ़ाइल सामान्य फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>टेम्पलेट फ़ाइल पढ़ी नहीं जा सकी: %1।</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>टेम्पलेट फ़ाइल लिखी नहीं जा सकी: %1।</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>इस नाम की फ़ाइल पहले से मौजूद है; कुछ भी ओवरराइट नहीं किया गया।</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>टेम्पलेट के “%1” फ़ील्ड में 1–%2 अक्षर होने चाहिए।</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>नाम में 1–%1 अक्षर होने चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>टेम्पलेट के नाम में 1–%1 अक्षर होने चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>टेम्पलेट का “%1” फ़ील्ड UTF-8 में अधिकतम %2 बाइट का होना चाहिए।</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>नाम UTF-8 में अधिकतम %1 बाइट का होना चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>टेम्पलेट का नाम UTF-8 में अधिकतम %1 बाइट का होना चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>टेम्पलेट का “%1” फ़ील्ड UTF-8 टेक्स्ट होना चाहिए।</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>नाम UTF-8 टेक्स्ट होना चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>टेम्पलेट का नाम UTF-8 टेक्स्ट होना चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>टेम्पलेट का “%1” फ़ील्ड बिना नियंत्रण वर्णों की एक पंक्ति होना चाहिए।</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>नाम बिना नियंत्रण वर्णों की एक पंक्ति होना चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>टेम्पलेट का नाम बिना नियंत्रण वर्णों की एक पंक्ति होना चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>टेम्पलेट के “%1” फ़ील्ड में टेक्स्ट की दिशा बदलने वाले वर्ण नहीं होने चाहिए।</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>नाम में टेक्स्ट की दिशा बदलने वाले वर्ण नहीं होने चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>टेम्पलेट के नाम में टेक्स्ट की दिशा बदलने वाले वर्ण नहीं होने चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>टेम्पलेट के “%1” फ़ील्ड में किसी एक वर्ण पर %2 से अधिक मात्राएँ या अन्य चिह्न नहीं होने चाहिए।</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>नाम में किसी एक वर्ण पर %1 से अधिक मात्राएँ या अन्य चिह्न नहीं होने चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>टेम्पलेट के नाम में किसी एक वर्ण पर %1 से अधिक मात्राएँ या अन्य चिह्न नहीं होने चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>टेम्पलेट का “%1” फ़ील्ड उदाहरण “%2” से अलग होना चाहिए।</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>नाम उदाहरण “%1” से अलग होना चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>टेम्पलेट का नाम उदाहरण “%1” से अलग होना चाहिए (--name NAME का उपयोग करें)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>टेम्पलेट का “%1” फ़ील्ड उदाहरणों के नामों से अलग होना चाहिए।</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>नाम उदाहरणों के नामों से अलग होना चाहिए।</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>टेम्पलेट का नाम उदाहरणों के नामों से अलग होना चाहिए (--name NAME का उपयोग करें)</translation>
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
        <translation>अधिकतम %1 px</translation>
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
            <numerusform>%n बाइट</numerusform>
            <numerusform>%n बाइट</numerusform>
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
        <translation>%1 बाइट</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 से %2 तक</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>सत्यापित · मूल रखा गया · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>सत्यापित · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>सहेजा जाएगा · मूल रखा गया · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>सहेजा जाएगा · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · गुणवत्ता %2</translation>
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
        <translation>रिपोर्ट स्टैंडर्ड आउटपुट में नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · रोका जा रहा है…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · फ़ोल्डरों से छोड़ी गईं: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: इस फ़ोल्डर में सहेजा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>यह आकार नहीं है; उदाहरण के लिए 500, 500KB या 1.5MB लिखें</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>यह पिक्सेल की संख्या नहीं है; उदाहरण के लिए 2560 लिखें</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>यह 0 से बड़ा आकार नहीं है; उदाहरण के लिए 20, 20KB या 0.5MB लिखें</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>यह स्थिति नहीं है; X,Y लिखें, दोनों 0–1 के बीच, जैसे 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>auto, jpeg या png लिखें</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>आउटपुट फ़ोल्डर खाली नहीं होना चाहिए</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from को एक फ़ाइल चाहिए, या स्टैंडर्ड इनपुट के लिए -</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>टेम्पलेट फ़ाइल खाली नहीं होनी चाहिए</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge और --exact एक साथ इस्तेमाल नहीं किए जा सकते</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe एक टेम्पलेट फ़ाइल लिखता है और कोई इमेज या -o नहीं लेता</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>टेम्पलेट में --crop नहीं रखा जाता</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name केवल --save-recipe के साथ लागू होता है</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 केवल --files-from के साथ लागू होता है</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>कोई इमेज नहीं दी गई</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>आउटपुट फ़ोल्डर ज़रूरी है (-o DIR)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>mm, cm या in में दिए आकार को पिक्सेल में बदलने के लिए --dpi ज़रूरी है</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop केवल --exact के साथ लागू होता है</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X और Y दोनों 0–1 के बीच होने चाहिए (0,0 ऊपर बाईं ओर, 1,1 नीचे दाईं ओर)</translation>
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
        <translation>उपयोग: brimly-fit [विकल्प] -o DIR FILE...
हर इमेज की एक अपलोड के लिए तैयार कॉपी बनाता है जो आवश्यकताओं के एक सेट को
पूरा करती है, और तैयार फ़ाइल को दोबारा पढ़कर इसकी जाँच करता है। मूल फ़ाइलें
कभी नहीं बदली जातीं और कुछ भी ओवरराइट नहीं होता।

आवश्यकताएँ:
      --limit SIZE    सबसे बड़ा फ़ाइल आकार, 10 KB से 25 MB: 500, 500KB, 1.5mb,
                      &quot;2 MB&quot;; 1 KB = 1,000 बाइट; डिफ़ॉल्ट 1000 KB
      --max-edge PX   सबसे लंबी भुजा अधिकतम PX पिक्सेल, 64–8192, या मूल आकार
                      रखने के लिए 0 (अधिकतम 8192); डिफ़ॉल्ट 2560
      --min SIZE      सबसे छोटा फ़ाइल आकार, --limit से कम: जो JPEG आसानी से
                      सीमा में आती है, उसे यहाँ तक पहुँचने के लिए बेहतर
                      गुणवत्ता पर सहेजा जाता है
      --exact WxH     ठीक W × H पिक्सेल, हर भुजा 64–4096 (1080x1350), फ़्रेम को
                      ढकने तक स्केल करके काटा गया; या --dpi के साथ mm, cm या in
                      (300 DPI पर 35x45mm = 413 × 531)
      --crop X,Y      सटीक फ़्रेम कहाँ हो, दोनों 0–1 (0,0 ऊपर बाईं ओर);
                      डिफ़ॉल्ट 0.5,0.5
      --format FMT    auto (पारदर्शिता के लिए PNG, वरना JPEG), jpeg (सफ़ेद पर)
                      या png; डिफ़ॉल्ट auto
      --dpi N         कॉपियाँ प्रति इंच N पिक्सेल बताती हैं, 72–1200
      --reencode      हर कॉपी नए सिरे से एन्कोड करें; इसके बिना जो JPEG पहले से
                      सीमा में आती है, वह वैसी ही रखी जाती है, मेटाडेटा हटाकर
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
        <translation>इनपुट और आउटपुट:
  -o, --output DIR    कॉपियों के लिए मौजूदा फ़ोल्डर: photo-brimly.jpg, फिर
                      photo-brimly-2.jpg…; कुछ भी कभी ओवरराइट नहीं होता
      --keep-tree     किसी फ़ोल्डर की इमेज की कॉपियाँ DIR के उन्हीं सबफ़ोल्डरों
                      में जाती हैं; लिंक कभी फ़ॉलो नहीं किए जाते
      --files-from F  F में दिए नामों को भी फ़िट करें, हर पंक्ति में एक
                      (स्टैंडर्ड इनपुट के लिए -)
  -0, --null          सूची के नाम NUL पर ख़त्म होते हैं (find -print0)
  -n, --dry-run       हर पंक्ति वैसी ही दिखाएँ जैसी वह होगी; कुछ न लिखें
  -j, --jobs N        एक साथ N इमेज फ़िट करें, 1–64; डिफ़ॉल्ट: जितनी इस
                      कंप्यूटर के कोर और मेमोरी अनुमति दें (-j 1: एक-एक करके)
      --save-recipe F दी गई आवश्यकताओं को इमेज फ़िट करने की जगह टेम्पलेट फ़ाइल
                      (.brimly-recipe) के रूप में लिखें; मौजूदा फ़ाइल कभी
                      नहीं बदली जाती
      --name NAME     उस टेम्पलेट का नाम, 1–40 अक्षर; डिफ़ॉल्ट फ़ाइल का
                      नाम, एक्सटेंशन के बिना
      --json          पाठ की पंक्ति की जगह हर इमेज के लिए एक JSON ऑब्जेक्ट
  -q, --quiet         न प्रगति पंक्ति, न अंतिम सारांश
      --no-progress   स्टैंडर्ड एरर पर कोई प्रगति पंक्ति नहीं
      --list-recipes  टेम्पलेट के नाम दिखाएँ, हर पंक्ति में एक
  -h, --help          यह सहायता दिखाएँ
      --version       संस्करण दिखाएँ
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>टेम्पलेट:</translation>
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
        <translation>FILE कोई फ़ोल्डर भी हो सकता है: उसकी इमेज, सबफ़ोल्डरों समेत, जहाँ हैं वहीं
फ़िट की जाती हैं; छिपी फ़ाइलें, लिंक और आउटपुट फ़ोल्डर छोड़ दिए जाते हैं। हर
इमेज स्टैंडर्ड आउटपुट पर दिए गए क्रम में एक पंक्ति देती है; उसके बाद स्टैंडर्ड
एरर पर सारांश आता है, और टर्मिनल होने पर फ़िट करते समय एक प्रगति पंक्ति।
Ctrl-C साफ़ तरीक़े से रोकता है: अधूरी इमेज रद्द बताई जाती हैं और कोई फ़ाइल
पीछे नहीं छोड़तीं।

निकास स्थिति: 0 जब हर कॉपी सहेजी गई, 1 जब कोई इमेज या फ़ोल्डर विफल हुआ या
रिपोर्ट लिखी नहीं जा सकी, 2 अमान्य विकल्पों या आवश्यकताओं या न पढ़ी जा सकने
वाली --files-from सूची के लिए, 130 (SIGTERM के लिए 143) जब रन बीच में रोका गया।
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>अधिक जानकारी के लिए &apos;brimly-fit --help&apos; आज़माएँ।</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>यह फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>यह सामान्य फ़ाइल नहीं है, इसलिए इसे इमेज के रूप में पढ़ा नहीं जा सकता।</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n सहेजी जाएगी</numerusform>
            <numerusform>%n सहेजी जाएँगी</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n सहेजी गई</numerusform>
            <numerusform>%n सहेजी गईं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n विफल</numerusform>
            <numerusform>%n विफल</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n पढ़ी नहीं जा सकी</numerusform>
            <numerusform>%n पढ़ी नहीं जा सकीं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n रद्द</numerusform>
            <numerusform>%n रद्द</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n छोड़ी गई</numerusform>
            <numerusform>%n छोड़ी गईं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n छिपी हुई</numerusform>
            <numerusform>%n छिपी हुई</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n लिंक</numerusform>
            <numerusform>%n लिंक</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n असमर्थित</numerusform>
            <numerusform>%n असमर्थित</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n आउटपुट फ़ोल्डर में</numerusform>
            <numerusform>%n आउटपुट फ़ोल्डर में</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>टेम्पलेट फ़ाइल “%1”: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: इस नाम का कोई टेम्पलेट नहीं है</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: इस नाम का कोई टेम्पलेट नहीं है; उपलब्ध हैं %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>%1 के साथ पहले ही फ़िट किया जा चुका है</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>यह फ़ोल्डर पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>यह प्रविष्टि पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>इस फ़ोल्डर या इसके सबफ़ोल्डरों में कोई समर्थित छवि नहीं है (%1; छिपी फ़ाइलें और लिंक छोड़ दिए जाते हैं)।</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>मानक इनपुट को छवि के रूप में नहीं पढ़ा जाता: --files-from - के साथ नामों की सूची दें, या - नाम की फ़ाइल को ./- लिखें</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>%1 के रूप में पहले ही फ़िट किया जा चुका है</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>यह आउटपुट फ़ोल्डर है; इसकी कॉपियाँ दोबारा कभी फ़िट नहीं की जातीं।</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>किसी उदाहरण, सहेजे गए टेम्पलेट या टेम्पलेट फ़ाइल की आवश्यकताएँ; साथ में दिए गए विकल्पों को प्राथमिकता मिलती है</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>रिज़ॉल्यूशन %1–%2 पिक्सेल प्रति इंच होना चाहिए</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>यह आकार नहीं है; पिक्सेल में चौड़ाईxऊँचाई (1080x1350) या --dpi के साथ mm, cm या in में (35x45mm) दें</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>%1–%2 का उपयोग करें</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>किसी नाम में NUL बाइट है (NUL से अलग किए गए नामों की सूची के लिए -0 चाहिए)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>विकल्प “%1” कोई मान नहीं लेता</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>अज्ञात विकल्प “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>विकल्प “%1” के लिए मान चाहिए</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>आकार सीमा %1 से %2 तक होनी चाहिए</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>सबसे लंबी भुजा %1–%2 पिक्सेल होनी चाहिए, या मूल आकार रखने के लिए 0</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>%1 DPI पर यह %2 × %3 पिक्सेल है; हर भुजा %4–%5 पिक्सेल होनी चाहिए</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>हर भुजा %1–%2 पिक्सेल होनी चाहिए (मिलीमीटर में आकार के लिए इकाई और --dpi जोड़ें, जैसे %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>हर भुजा %1–%2 पिक्सेल होनी चाहिए</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>टेम्पलेट का न्यूनतम आकार %1, आकार सीमा %2 से कम नहीं है</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>आकार सीमा %1 से कम होना चाहिए</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>आउटपुट फ़ोल्डर “%1” मौजूद नहीं है</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>“%1” फ़ोल्डर नहीं है</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>Brimly के बारे में</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>आपकी फ़ोटो की अपलोड के लिए तैयार कॉपियाँ, आपके कंप्यूटर पर बनी हुई। मूल फ़ाइलें सिर्फ़ पढ़ी जाती हैं।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>कार्य फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>रोका गया। जारी रखने के लिए ‘फ़िट करें’ चुनें।</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>रोका गया। तैयार कॉपियाँ सुरक्षित हैं। जारी रखने के लिए ‘बाक़ी फ़िट करें’ चुनें।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln फ़िट नहीं हो सकी; हर इमेज का विवरण देखें।</numerusform>
            <numerusform>%Ln फ़िट नहीं हो सकीं; हर इमेज का विवरण देखें।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln पढ़ी नहीं जा सकी; हर इमेज का विवरण देखें।</numerusform>
            <numerusform>%Ln पढ़ी नहीं जा सकीं; हर इमेज का विवरण देखें।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>%1 फ़िट नहीं हो सकीं और %2 पढ़ी नहीं जा सकीं; हर इमेज का विवरण देखें।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln सहेजने के लिए तैयार।</numerusform>
            <numerusform>%Ln सहेजने के लिए तैयार।</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>फ़िट की गई कॉपियाँ सहेजें</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>यहाँ सहेजें</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>सहेजा नहीं गया · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>फ़िट या सहेजने का काम चल रहा है।</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>Brimly कोई फ़ाइल मैनेजर नहीं खोल सका। आपकी कॉपियाँ %1 में हैं।</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>%Ln इमेज हटाई गई।</numerusform>
            <numerusform>%Ln इमेज हटाई गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>%Ln इमेज हटाई गई।</numerusform>
            <numerusform>%Ln इमेज हटाई गईं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 हटाई गई।</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>इस इमेज का क्रॉप अपडेट हो गया। निर्यात जाँचने के लिए इसे फिर से फ़िट करें।</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>इमेज या फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>यह चयन %1 इमेज की बैच सीमा से ज़्यादा है। कोई इमेज नहीं जोड़ी गई। छोटा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>कोई नई समर्थित इमेज नहीं मिली। छिपी फ़ाइलें, लिंक और ऐप पैकेज छोड़ दिए जाते हैं।</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>सबफ़ोल्डरों समेत %Ln इमेज जोड़ी गई।</numerusform>
            <numerusform>सबफ़ोल्डरों समेत %Ln इमेज जोड़ी गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>%Ln असमर्थित या न पढ़ी जा सकने वाली प्रविष्टि छोड़ी गई।</numerusform>
            <numerusform>%Ln असमर्थित या न पढ़ी जा सकने वाली प्रविष्टियाँ छोड़ी गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>इस बैच में पहले से मौजूद %Ln इमेज छोड़ी गई।</numerusform>
            <numerusform>इस बैच में पहले से मौजूद %Ln इमेज छोड़ी गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>इस बैच में पहले से मौजूद %Ln इमेज छोड़ी गई।</numerusform>
            <numerusform>इस बैच में पहले से मौजूद %Ln इमेज छोड़ी गईं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>ये इमेज पहले से इस बैच में हैं। नया बैच शुरू करने के लिए ‘साफ़ करें’ चुनें।</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>हर बैच में अधिकतम %1 इमेज जोड़ें।</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>विफल इमेज फिर आज़माएँ</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>मौजूदा चरण के बाद रोकें। तैयार कॉपियाँ रखी जाती हैं।</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>फ़ोल्डरों में इमेज ढूँढी जा रही हैं… · ‘साफ़ करें’ से आयात रद्द होता है</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>पूर्वावलोकन लोड हो रहे हैं %1/%2 · ‘साफ़ करें’ से लोडिंग रद्द होती है</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>बाक़ी फ़िट करें</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>फिर से सहेजें…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>%Ln इमेज सहेजें…</numerusform>
            <numerusform>%Ln इमेज सहेजें…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>%Ln इमेज सहेजें…</numerusform>
            <numerusform>%Ln इमेज सहेजें…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>निर्यात जाँचा गया</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>फ़ाइल आकार, पिक्सेल आयाम और आउटपुट फ़ॉर्मैट सत्यापित</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>मूल · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln इमेज</numerusform>
            <numerusform>%Ln इमेज</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln इमेज</numerusform>
            <numerusform>%Ln इमेज</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 कम</translation>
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
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>साथ-साथ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट</translation>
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
        <translation>सबसे ख़राब हिस्सा दिखाएँ</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>जहाँ कॉपी आपकी मूल फ़ोटो से सबसे ज़्यादा अलग है (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>अंतर</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>कॉपी आपकी मूल फ़ोटो से कहाँ अलग है, इसका नक्शा (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>मूल अपने आकार में</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>कॉपी के बजाय अपनी मूल फ़ोटो उसके अपने पिक्सेल आकार में दिखाएँ</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>बंद करें (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>यह कॉपी दिखाई नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %3 में से %2</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>मूल · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>%1 पर दिखाया गया</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>मूल रखा गया</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>गुणवत्ता %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>फ़िट की गई</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>पूरी तस्वीर (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): चारों ओर देखने के लिए खींचें, स्क्रॉल करें या Ctrl+तीर कुंजियाँ दबाएँ</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>एक टेम्पलेट। हर इमेज।</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>अपलोड के नियम तय करें। पूरे बैच के लिए जाँची गई कॉपियाँ सहेजें।</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>इमेज जोड़ें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>क्रॉप चयन। समायोजित करने के लिए तीर कुंजियों या नीचे दिए स्थिति स्लाइडर का उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>क्रॉप की स्थिति तय करें</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>बीच में</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>इस इमेज का आकार पहले से वही है जो माँगा गया है। पूरी इमेज शामिल है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>क्रॉप लागू करें</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>क्षैतिज क्रॉप स्थिति</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>लंबवत क्रॉप स्थिति</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>केवल यही इमेज बदलती है। सटीक पिक्सेल तय रहते हैं; कुछ भी खींचा या बड़ा नहीं किया जाता।</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>फ़्रेम को खींचें या स्लाइडर का उपयोग करें। केवल यही इमेज बदलती है। सटीक पिक्सेल तय रहते हैं; कुछ भी खींचा या बड़ा नहीं किया जाता।</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>सबसे लंबा किनारा</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>अधिकतम किनारा %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>मूल आकार, अधिकतम %1 पिक्सेल</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 पिक्सेल</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल आकार</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>अधिकतम किनारा</translation>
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
        <translation>सबसे लंबा किनारा</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>मूल आकार · अधिकतम %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>इमेज या फ़ोल्डर यहाँ छोड़ें।</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>पूरे बैच के लिए अपलोड नियमों का एक सेट।</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>इमेज या फ़ोल्डर चुनें…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>इमेज या फ़ोल्डर चुनें (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · सबफ़ोल्डरों समेत</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>आपकी सीमा में आती है</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>आकार चुनें। अंदाज़े की ज़रूरत नहीं।</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>टेम्पलेट सहेजें</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>आपकी आवश्यकताएँ, अगली बार के लिए तैयार।</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>कम बोझ</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF और GPS पीछे छूट जाते हैं।</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 और %Ln अन्य: %2</numerusform>
            <numerusform>%1 और %Ln अन्य: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>%Ln और सहेजी नहीं जा सकी; हर इमेज का विवरण देखें।</numerusform>
            <numerusform>%Ln और सहेजी नहीं जा सकीं; हर इमेज का विवरण देखें।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>फ़िट की गई %Ln कॉपी सहेजी गई। आपकी मूल फ़ाइलें अछूती हैं।</numerusform>
            <numerusform>फ़िट की गई %Ln कॉपियाँ सहेजी गईं। आपकी मूल फ़ाइलें अछूती हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>फ़िट की गई %Ln कॉपी सहेजी गई। आपकी मूल फ़ाइलें अछूती हैं।</numerusform>
            <numerusform>फ़िट की गई %Ln कॉपियाँ सहेजी गईं। आपकी मूल फ़ाइलें अछूती हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>%2 में से %1 सहेजी गईं। %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>फ़िट की गई कॉपी क्लिपबोर्ड पर कॉपी की गई।</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>फ़िट की गई %Ln कॉपी क्लिपबोर्ड पर कॉपी की गई।</numerusform>
            <numerusform>फ़िट की गई %Ln कॉपियाँ क्लिपबोर्ड पर कॉपी की गईं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>फ़िट की गई कॉपियाँ सौंपी नहीं जा सकीं: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>जाँच के लिए कॉपी खोली नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>इस फ़ोल्डर में 20,000 से ज़्यादा प्रविष्टियाँ हैं। छोटा फ़ोल्डर चुनें। कोई इमेज नहीं जोड़ी गई।</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>सबसे अच्छा फ़िट ढूँढा जा रहा है…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>रोका गया · फिर शुरू करने को तैयार</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>क्रॉप बदला गया · फ़िट करने को तैयार</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>आपकी फ़ोटो की अपलोड के लिए तैयार कॉपियाँ।</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>बैच में जोड़ने के लिए इमेज और फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>Brimly पहले से चल रहा है पर जवाब नहीं दिया; उसे कुछ नहीं सौंपा गया। उसकी विंडो जवाब देने लगे तब फिर से आज़माएँ।</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>इमेज या फ़ोल्डर जोड़ें…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>बाक़ी इमेज फ़िट करें</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>फ़िट की गई कॉपियाँ सहेजें…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>टेम्पलेट आयात करें…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>टेम्पलेट निर्यात करें…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>फ़िट की गई कॉपियाँ कॉपी करें</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Brimly सहायता</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>सहायता टीम से संपर्क करें</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>Brimly के बारे में</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Brimly वेबसाइट पर जाएँ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>फ़िट की गई %Ln कॉपी अभी सहेजी नहीं गई है।</numerusform>
            <numerusform>फ़िट की गई %Ln कॉपियाँ अभी सहेजी नहीं गई हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>फ़िट की गई %Ln कॉपी अभी सहेजी नहीं गई है।</numerusform>
            <numerusform>फ़िट की गई %Ln कॉपियाँ अभी सहेजी नहीं गई हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>फ़िट की गई कॉपियाँ केवल Brimly बंद होने तक रखी जाती हैं। आपकी मूल फ़ाइलें अछूती हैं।</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>सहेजें…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>फिर भी बाहर निकलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>यह कॉपी पहले से “%1” में सहेजी गई है।</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>यह %Ln कॉपी पहले से “%1” में सहेजी गई है।</numerusform>
            <numerusform>ये %Ln कॉपियाँ पहले से “%1” में सहेजी गई हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>फिर से सहेजने पर उनके बगल में दूसरा सेट जुड़ जाता है, जिसका नाम …-brimly-2 होता है। कुछ भी ओवरराइट नहीं होता।</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>फिर से सहेजें</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>टेम्पलेट सहेजें या प्रबंधित करें</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>ये सेटिंग सहेजें या अपने टेम्पलेट प्रबंधित करें</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>मूल का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>क्रॉप समायोजित करें</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>पूरे आकार की निर्यात फ़ाइल अपने इमेज व्यूअर में जाँचें</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>निर्यात फ़ाइल अपने इमेज व्यूअर में जाँचें</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>तुलना करें</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>फ़िट की गई कॉपी की अपनी मूल फ़ोटो से पास से तुलना करें</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>इमेज पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>फ़िट की गई कॉपी की अपनी मूल फ़ोटो से तुलना करें</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>फ़िट की गई</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Brimly टेम्पलेट (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>इमेज (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>टेम्पलेट “%1” मिटाया गया।</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>“%1” खोला नहीं जा सका: फ़िट या सहेजने का काम ख़त्म होने के बाद ही टेम्पलेट लागू किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>“%1” खोला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>टेम्पलेट “%1” लागू किया गया।</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>टेम्पलेट “%1” बदलें?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>आपके पास इस नाम का एक टेम्पलेट पहले से है, जिसके नियम अलग हैं। फ़ाइल के नियम उनकी जगह ले लेंगे: %1।</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>टेम्पलेट “%1” बदला गया और लागू किया गया।</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>टेम्पलेट “%1” जोड़ा गया और लागू किया गया।</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>टेम्पलेट “%1” लागू किया गया, पर रखा नहीं गया: आपके पास पहले से %2 टेम्पलेट हैं। इसे रखने के लिए एक मिटाएँ।</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>टेम्पलेट आयात करें</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>आयात करें</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>टेम्पलेट निर्यात करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात करें</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>अपलोड टेम्पलेट</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>टेम्पलेट निर्यात नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>टेम्पलेट “%1” को “%2” में निर्यात किया गया।</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>अपलोड टेम्पलेट चुनें</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>नाम बदलने के लिए डबल-क्लिक करें</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>टेम्पलेट %1 मिटाएँ</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>टेम्पलेट मिटाएँ</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>टेम्पलेट %1 निर्यात करें</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>टेम्पलेट फ़ाइल के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>सहेजा गया। ज़रूरत पड़ने पर इसे ‘अपलोड टेम्पलेट’ से चुनें।</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>आपके पास पहले से %1 टेम्पलेट हैं, जितने Brimly अधिकतम रखता है। नया सहेजने के लिए एक मिटाएँ।</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>अपलोड टेम्पलेट</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>इसे टेम्पलेट बनाएँ।</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>ये आवश्यकताएँ अपने अगले बैच के लिए सहेजें। टेम्पलेट इसी कंप्यूटर पर रहते हैं।</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>टेम्पलेट का नाम</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>टेम्पलेट सहेजें</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>ये आवश्यकताएँ इस नाम से सहेजें</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>मौजूदा नाम से सहेजने पर वह टेम्पलेट बदल जाता है। अधिकतम %1 टेम्पलेट।</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>टेम्पलेट आयात करें…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>टेम्पलेट फ़ाइल खोलें और उसके नियम लागू करें</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>टेम्पलेट निर्यात करें…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>दूसरों को देने के लिए ये आवश्यकताएँ टेम्पलेट फ़ाइल के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>टेम्पलेट %1 का नाम बदलें</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>उपयोग करें</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>टेम्पलेट %1 का उपयोग करें</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>यह टेम्पलेट उपयोग करें</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>%1 का नया नाम</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>अपलोड टेम्पलेट</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>उदाहरण · अपनी आवश्यकताएँ ख़ुद जाँचें</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>आपके टेम्पलेट</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>टेम्पलेट सहेजे नहीं जा सके: कोई नाम UTF-8 पाठ नहीं है।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>टेम्पलेट सहेजे नहीं जा सके: सब मिलाकर वे 100,000 बाइट से ज़्यादा जगह लेंगे।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>टेम्पलेट सहेजे नहीं जा सके: उनमें से कोई मान्य नहीं है, उनका id एक जैसा है या वे %1 से ज़्यादा हैं।</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>टेम्पलेट सहेजे नहीं जा सके: पहले सहेजे गए टेम्पलेट पढ़े नहीं जा सकते, और उनकी कोई कॉपी अलग नहीं रखी जा सकी, इसलिए उन्हें जैसे थे वैसे छोड़ दिया गया।</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>प्रिंट रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>हर कॉपी में बताया गया रिज़ॉल्यूशन, mm, cm या in में आकारों के लिए</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>प्रिंट: बंद</translation>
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
        <translation>बंद · कोई प्रिंट आकार नहीं</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>प्रिंट रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>हर कॉपी में लिखा जाता है। mm, cm या in में सटीक आकारों के लिए ज़रूरी।</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>DPI में प्रिंट रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>%1 से %2 डॉट प्रति इंच; किसी के लिए नहीं तो खाली छोड़ें</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>%1–%2 DPI का कोई भी रिज़ॉल्यूशन।</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>%1–%2 DPI का प्रिंट रिज़ॉल्यूशन लिखें, या ‘बंद’ चुनें।</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>चयनित</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>पहले %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>फ़ोटो के लिए JPEG। पारदर्शिता के लिए PNG।</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>पारदर्शिता सफ़ेद बैकग्राउंड बन जाती है।</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>पारदर्शिता बनी रहती है। फ़ाइलें बड़ी हो सकती हैं।</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>पिक्सेल</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>मिलीमीटर</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>सेंटीमीटर</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>इंच</translation>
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
        <translation>अपलोड आवश्यकताएँ</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>सबसे लंबा किनारा</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>प्रिंट रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>अपलोड टेम्पलेट</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>फ़ाइल आकार</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>सीमा</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>किलोबाइट में अपनी सीमा</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>हर इमेज के लिए %1 से %2 किलोबाइट</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB अधिकतम</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>किलोबाइट में न्यूनतम आकार</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>हर इमेज के लिए कम से कम इतने किलोबाइट, सीमा से कम; किसी के लिए नहीं तो खाली छोड़ें</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>कम से कम</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ न्यूनतम</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>न्यूनतम आकार जोड़ें</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>कम से कम कुछ KB भी माँगें</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>आयाम</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>लचीला</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>सटीक पिक्सेल</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>पिक्सेल में सटीक चौड़ाई</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>पिक्सेल में सटीक ऊँचाई</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>सटीक आकार की इकाई</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>जो फ़ोटो पहले से फ़िट हैं, उन्हें रखें</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>आपके कंप्यूटर पर। मूल रखी जाती हैं।</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>आपकी इमेज कभी आपके कंप्यूटर से बाहर नहीं जातीं। Brimly नई कॉपियाँ सहेजता है और आपकी मूल फ़ाइलें कभी नहीं बदलता।</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>%1 से %2 KB तक की सीमा लिखें।</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>न्यूनतम को 1 KB या उससे ज़्यादा और %1 की सीमा से कम रखें, या खाली छोड़ें।</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>हर इमेज · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>%1 में सटीक चौड़ाई</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>%1 में सटीक ऊँचाई</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>अधिकतम %1 px। फ़िट होने के लिए छोटी हो सकती है।
कभी बड़ी नहीं की जाती।</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>KB सीमा में फ़िट होने के लिए छोटी हो सकती है।
कभी बड़ी नहीं की जाती।</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>हर फ़ोटो नए सिरे से एन्कोड की जाती है।</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>जो JPEG फ़िट हैं, उनके अपने पिक्सेल रहते हैं।
उनका मेटाडेटा फिर भी हटाया जाता है।</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>हर क्रॉप पूर्वावलोकन में समायोजित करें।
हर भुजा %1–%2 px।</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>हर भुजा के लिए %1–%2 पिक्सेल रखें।</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>हर भुजा %1 में लिखें, जैसे 35 × 45।</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>%1 में आकारों के लिए प्रिंट रिज़ॉल्यूशन चाहिए: ऊपर एक चुनें।</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>यह %3 DPI पर %1 × %2 px बनता है। हर भुजा %4–%5 px रखें।</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%3 DPI पर %1 × %2 px।
हर क्रॉप पूर्वावलोकन में समायोजित करें।</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>चौ</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>ऊँ</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>इसकी लॉक फ़ाइल Brimly.conf.lock सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>यह ऐसी लिंक है जो किसी चीज़ की ओर नहीं जाती</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>यह ऐसी लिंक है जो किसी सामान्य फ़ाइल की ओर नहीं जाती</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>यह किसी दूसरे उपयोगकर्ता की फ़ाइल की लिंक है</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 का उपयोग नहीं किया गया (%2): डिफ़ॉल्ट सेटिंग से शुरू हो रहा है; बदलाव Brimly बंद होने तक रखे जाते हैं।</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 को दूसरे उपयोगकर्ता बदल सकते हैं</translation>
    </message>
</context>
</TS>
