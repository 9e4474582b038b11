<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppendClause</name>
    <message>
        <source>Append Clause</source>
        <translation>إضافة جملة في النهاية</translation>
    </message>
</context>
<context>
    <name>ArrowHeadPicking</name>
    <message>
        <source>Click the node or word the arrow points to, or move to it with the arrow keys and press Return. Esc cancels.</source>
        <translation>انقر العقدة أو الكلمة التي يشير إليها السهم، أو انتقل إليها بمفاتيح الأسهم ثم اضغط Return. مفتاح Esc يلغي.</translation>
    </message>
    <message>
        <source>No arrow was drawn: that is not a node or a word.</source>
        <translation>لم يُرسم سهم: هذه ليست عقدة ولا كلمة.</translation>
    </message>
    <message>
        <source>No arrow was drawn: another clause is shown.</source>
        <translation>لم يُرسم سهم: تُعرض جملة أخرى.</translation>
    </message>
    <message>
        <source>No arrow was drawn: its tail is no longer in the tree.</source>
        <translation>لم يُرسم سهم: لم يعد مبدؤه في الشجرة.</translation>
    </message>
    <message>
        <source>No arrow was drawn: the tree pane was left.</source>
        <translation>لم يُرسم سهم: غادر التركيز لوحة الشجرة.</translation>
    </message>
    <message>
        <source>No arrow was drawn.</source>
        <translation>لم يُرسم سهم.</translation>
    </message>
</context>
<context>
    <name>BracketedTreeCopy</name>
    <message>
        <source>Copy as Bracketed Tree</source>
        <translation>نسخ كشجرة بين أقواس</translation>
    </message>
    <message>
        <source>The tree cannot be copied as a bracketed tree: %1</source>
        <translation>لا يمكن نسخ الشجرة كشجرة بين أقواس: %1</translation>
    </message>
    <message>
        <source>Tree copied as a bracketed tree</source>
        <translation>نُسخت الشجرة كشجرة بين أقواس</translation>
    </message>
</context>
<context>
    <name>ClauseCheck</name>
    <message>
        <source>complete</source>
        <translation>كاملة</translation>
    </message>
    <message>
        <source>in %1 pieces</source>
        <translation>في %1 قطع</translation>
    </message>
    <message>
        <source>step limit reached</source>
        <translation>بلغت حدّ الخطوات</translation>
    </message>
    <message>
        <source>level limit reached</source>
        <translation>بلغت حدّ المستويات</translation>
    </message>
    <message>
        <source>rules in error</source>
        <translation>قواعد فيها خطأ</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>بلا كلمات</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 كاملة</translation>
    </message>
    <message>
        <source>%1 in pieces</source>
        <translation>%1 في قطع</translation>
    </message>
    <message>
        <source>%1 step limit reached</source>
        <translation>%1 بلغت حدّ الخطوات</translation>
    </message>
    <message>
        <source>%1 level limit reached</source>
        <translation>%1 بلغت حدّ المستويات</translation>
    </message>
    <message>
        <source>%1 rules in error</source>
        <translation>%1 مع قواعد فيها خطأ</translation>
    </message>
    <message>
        <source>%1 without words</source>
        <translation>%1 بلا كلمات</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>expected parses: %1 match, %2 differ</source>
        <translation>التحاليل المتوقعة: %1 تطابق، %2 تختلف</translation>
    </message>
    <message>
        <source>complete, but %1</source>
        <translation>كاملة، لكن %1</translation>
    </message>
    <message numerus="yes">
        <source>complete, but %1 (and %n more)</source>
        <translation>
            <numerusform>كاملة، لكن %1 (و%n غيره)</numerusform>
            <numerusform>كاملة، لكن %1 (و%n غيره)</numerusform>
            <numerusform>كاملة، لكن %1 (و%n غيرهما)</numerusform>
            <numerusform>كاملة، لكن %1 (و%n غيرها)</numerusform>
            <numerusform>كاملة، لكن %1 (و%n غيرها)</numerusform>
            <numerusform>كاملة، لكن %1 (و%n غيرها)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClausesOverview</name>
    <message>
        <source>Clauses</source>
        <translation>الجمل</translation>
    </message>
    <message>
        <source>Mark Current as Expected</source>
        <translation>اعتماد الحالية كمتوقعة</translation>
    </message>
    <message>
        <source>Keep the current clause&apos;s parse as the one it should give</source>
        <translation>احفظ تحليل الجملة الحالية على أنه التحليل الذي يجب أن تعطيه</translation>
    </message>
    <message>
        <source>Mark All Complete</source>
        <translation>اعتماد كل الكاملة</translation>
    </message>
    <message>
        <source>Keep the parse of every complete clause as the one it should give</source>
        <translation>احفظ تحليل كل جملة كاملة على أنه التحليل الذي يجب أن تعطيه</translation>
    </message>
    <message>
        <source>Every clause of the language with its status and its expected parse</source>
        <translation>كل جمل اللغة مع حالتها وتحليلها المتوقع</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>The folder %1 is in use by %2.</source>
        <translation>المجلد %1 مستخدم من قبل %2.</translation>
    </message>
    <message>
        <source>Two windows on one folder would overwrite each other&apos;s work. Open it read-only to look without saving anything, or quit.</source>
        <translation>نافذتان على مجلد واحد ستكتب كل منهما فوق عمل الأخرى. افتحه للقراءة فقط لتطّلع عليه دون حفظ شيء، أو اخرج.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>فتح للقراءة فقط</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DifferenceSteps</name>
    <message>
        <source>step %1 (line %2: %3)</source>
        <translation>الخطوة %1 (السطر %2: %3)</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is the clause&apos;s own category: no step built it.</source>
        <translation>%1 فوق «%2» (%3) هو فئة الجملة نفسها: لم تبنه أي خطوة.</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) was built by %4.</source>
        <translation>%1 فوق «%2» (%3) بنته %4.</translation>
    </message>
    <message>
        <source>In the parse, &quot;%1&quot; (%2) lies inside %3 over &quot;%4&quot; (%5).</source>
        <translation>في التحليل، تقع «%1» (%2) داخل %3 فوق «%4» (%5).</translation>
    </message>
</context>
<context>
    <name>DrawnTree</name>
    <message>
        <source>Tree Diagram</source>
        <translation>مخطط الشجرة</translation>
    </message>
    <message>
        <source>Tree Diagram: the expected tree</source>
        <translation>مخطط الشجرة: الشجرة المتوقعة</translation>
    </message>
    <message>
        <source>Tree Diagram: the rules&apos; parse, in pieces; the Clauses menu draws the expected tree</source>
        <translation>مخطط الشجرة: تحليل القواعد، مجزأ؛ قائمة الجمل ترسم الشجرة المتوقعة</translation>
    </message>
    <message>
        <source>Tree Diagram: the rules&apos; parse</source>
        <translation>مخطط الشجرة: تحليل القواعد</translation>
    </message>
    <message>
        <source>Draw the Rules&apos; Parse</source>
        <translation>ارسم تحليل القواعد</translation>
    </message>
    <message>
        <source>Draw the Expected Tree</source>
        <translation>ارسم الشجرة المتوقعة</translation>
    </message>
    <message>
        <source>Clause %1 draws its expected tree.</source>
        <translation>الجملة %1 ترسم شجرتها المتوقعة.</translation>
    </message>
    <message>
        <source>Clause %1 draws the rules&apos; parse.</source>
        <translation>الجملة %1 ترسم تحليل القواعد.</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Invalid PSR %1 not complete.</source>
        <translation>القاعدة %1 غير صالحة: غير كاملة.</translation>
    </message>
    <message>
        <source>Invalid PSR %1 missing arrow.</source>
        <translation>القاعدة %1 غير صالحة: ينقصها السهم.</translation>
    </message>
    <message>
        <source>Invalid PSR %1 no head.</source>
        <translation>القاعدة %1 غير صالحة: لا رأس لها.</translation>
    </message>
    <message>
        <source>Already encountered PSR with head %1 in %2</source>
        <translation>توجد من قبل قاعدة رأسها %1: %2</translation>
    </message>
    <message>
        <source>Error in PSR: could not find head in PSR %1</source>
        <translation>خطأ في القاعدة: لم يوجد رأس في القاعدة %1</translation>
    </message>
    <message>
        <source>Error in PSR: daughter constituent %1 is the same as the mother node name in PSR %2</source>
        <translation>خطأ في القاعدة: المكوِّن الابن %1 يحمل اسم العقدة الأم في القاعدة %2</translation>
    </message>
    <message>
        <source>Error: Infinite loop</source>
        <translation>خطأ: حلقة لا تنتهي</translation>
    </message>
    <message>
        <source>Error: Infinite loop. Exceeded maximum levels of %1</source>
        <translation>خطأ: حلقة لا تنتهي. تجاوز الحدّ الأقصى البالغ %1 مستوى</translation>
    </message>
    <message>
        <source>Error: failed to convert %1 to tabbed text</source>
        <translation>خطأ: تعذّر تحويل %1 إلى نص بجدولة</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>المحلِّل</translation>
    </message>
    <message>
        <source>toTabbedText</source>
        <translation>نص بجدولة</translation>
    </message>
</context>
<context>
    <name>ExpectedExplanation</name>
    <message>
        <source>a rule of these daughters has no head the rule reading can use</source>
        <translation>لقاعدة بهذه البنات لا رأس تستطيع قراءة القواعد أخذه</translation>
    </message>
    <message>
        <source>no change of its rule keeps a head the rule reading can use</source>
        <translation>لا تغيير في قاعدتها يُبقي رأسًا تستطيع قراءة القواعد أخذه</translation>
    </message>
    <message>
        <source>The expected parse is the one tree the rules allow.</source>
        <translation>التحليل المتوقع هو الشجرة الوحيدة التي تجيزها القواعد.</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>الشجرة %1</translation>
    </message>
    <message>
        <source>one</source>
        <translation>واحدة</translation>
    </message>
    <message>
        <source>The expected parse is %1 of the %2 trees the rules allow.</source>
        <translation>التحليل المتوقع هو %1 من %2 من الأشجار التي تجيزها القواعد.</translation>
    </message>
    <message>
        <source> over </source>
        <translation> فوق </translation>
    </message>
    <message>
        <source>No rule allows %1: %2.</source>
        <translation>لا قاعدة تجيز %1: %2.</translation>
    </message>
    <message>
        <source>No rule builds %1: add %2 to allow %3.</source>
        <translation>لا قاعدة تبني %1: أضف %2 لإجازة %3.</translation>
    </message>
    <message>
        <source>No rule allows %1: line %2, %3: make it %4 to allow %5.</source>
        <translation>لا قاعدة تجيز %1: السطر %2، %3: اجعله %4 لإجازة %5.</translation>
    </message>
    <message>
        <source>The rules allow each part of the expected parse, but not over the clause&apos;s words and categories as they stand.</source>
        <translation>تجيز القواعد كل جزء من التحليل المتوقع، لكن ليس فوق كلمات الجملة وفئاتها كما هي.</translation>
    </message>
</context>
<context>
    <name>ExpectedParseText</name>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>not well formed at %1: %2</source>
        <translation>غير سليم البناء عند %1: %2</translation>
    </message>
    <message>
        <source>word %1 is &quot;%2&quot;, the clause has &quot;%3&quot;</source>
        <translation>الكلمة %1 هي «%2»، وفي الجملة «%3»</translation>
    </message>
    <message>
        <source>the parse ends after word %1; the clause goes on with &quot;%2&quot;</source>
        <translation>ينتهي التحليل بعد الكلمة %1؛ وتستمر الجملة بـ«%2»</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the clause, which has %3 word</source>
        <translation>الكلمة %1 «%2» ليست في الجملة، وفيها %3 كلمة</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the clause, which has %3 words</source>
        <translation>الكلمة %1 «%2» ليست في الجملة، وفيها %3 كلمات</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; has no category of its own over it</source>
        <translation>الكلمة %1 «%2» ليس فوقها فئة خاصة بها</translation>
    </message>
    <message>
        <source>no parse was given</source>
        <translation>لم يُعطَ أي تحليل</translation>
    </message>
    <message>
        <source>a bracket without a label or word</source>
        <translation>قوس بلا وسم ولا كلمة</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>تصدير المخطط</translation>
    </message>
    <message>
        <source>SVG (vector, for editing and the web)</source>
        <translation>SVG (متجهي، للتحرير وللويب)</translation>
    </message>
    <message>
        <source>PDF (vector, fonts embedded)</source>
        <translation>PDF (متجهي، بخطوط مضمّنة)</translation>
    </message>
    <message>
        <source>PNG (image)</source>
        <translation>PNG (صورة)</translation>
    </message>
    <message>
        <source>LaTeX (forest, qtree or tikz-qtree code)</source>
        <translation>LaTeX (شيفرة forest أو qtree أو tikz-qtree)</translation>
    </message>
    <message>
        <source>RTF (shapes to edit in a word processor)</source>
        <translation>RTF (أشكال للتحرير في معالج نصوص)</translation>
    </message>
    <message>
        <source>Every clause of %1, one file each, into a folder</source>
        <translation>كل جمل %1، ملف لكل جملة، في مجلد</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Natural size</source>
        <translation>الحجم الطبيعي</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> سم</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> نقطة/بوصة</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Whole document (pdflatex or xelatex), not a snippet</source>
        <translation>مستند كامل (pdflatex أو xelatex)، لا مقتطف</translation>
    </message>
    <message>
        <source>Keep the style&apos;s colours, sizes and line width (forest)</source>
        <translation>الإبقاء على ألوان النمط وأحجامه وسُمك خطوطه (forest)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Shrink to the line width when wider</source>
        <translation>التصغير إلى عرض السطر عند تجاوزه</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>الصيغة:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>الخلفية:</translation>
    </message>
    <message>
        <source>Glosses and translation under the tree</source>
        <translation>الشروح والترجمة تحت الشجرة</translation>
    </message>
    <message>
        <source>LaTeX package:</source>
        <translation>حزمة LaTeX:</translation>
    </message>
    <message>
        <source>Numbered example:</source>
        <translation>مثال مرقّم:</translation>
    </message>
    <message>
        <source>Export every clause into</source>
        <translation>تصدير كل جملة إلى</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>ملفات %1 (*.%2)</translation>
    </message>
    <message>
        <source>Export diagram as</source>
        <translation>تصدير المخطط باسم</translation>
    </message>
    <message>
        <source>EPS (vector, text as outlines, for LaTeX and print)</source>
        <translation>EPS (متجه، النص محيطات، لـ LaTeX والطباعة)</translation>
    </message>
    <message>
        <source>TIFF (image for print: line art or greyscale)</source>
        <translation>TIFF (صورة للطباعة: خطوط أو تدرج رمادي)</translation>
    </message>
    <message>
        <source>Greyscale with smooth edges, not black and white</source>
        <translation>تدرج رمادي بحواف ناعمة، لا أبيض وأسود</translation>
    </message>
    <message>
        <source>Resolution (PNG, TIFF):</source>
        <translation>الدقة (PNG، TIFF):</translation>
    </message>
</context>
<context>
    <name>ExportReplace</name>
    <message>
        <source>&quot;%1&quot; already exists in %2. Replace it?</source>
        <translation>«%1» موجود في %2. هل تريد استبداله؟</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 files already exist in %2. Replace them?</source>
        <translation>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
            <numerusform>%n من الملفات الـ%1 موجودة في %2. هل تريد استبدالها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 of the %1 files already exists in %2. Replace it?</source>
        <translation>ملف واحد من الملفات الـ%1 موجود في %2. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>تصدير المخطط</translation>
    </message>
</context>
<context>
    <name>ExportStyleBox</name>
    <message>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Black and white (words, labels and lines black)</source>
        <translation>أبيض وأسود (الكلمات والتسميات والخطوط بالأسود)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>As in the window</source>
        <translation>كما في النافذة</translation>
    </message>
    <message>
        <source>One pixel, as in the window</source>
        <translation>بكسل واحد، كما في النافذة</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>الألوان:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>الأحجام:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>سُمك الخط:</translation>
    </message>
    <message>
        <source>words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>%1 %2 (contrast %3:1)</source>
        <translation>%1 %2 (التباين %3:1)</translation>
    </message>
    <message>
        <source>Too light for grey print, against white under 3:1: %1. Choose a darker colour or black and white.</source>
        <translation>فاتح جدًا للطباعة الرمادية، تباينه مع الأبيض أقل من 3:1: %1. اختر لونًا أغمق أو الأبيض والأسود.</translation>
    </message>
</context>
<context>
    <name>ImportTrees</name>
    <message>
        <source>Import Trees…</source>
        <translation>استيراد أشجار…</translation>
    </message>
    <message>
        <source>Import Trees</source>
        <translation>استيراد أشجار</translation>
    </message>
    <message>
        <source>Bracketed trees (*.txt *.mrg *.tree *.trees *.ptb);;All files (*)</source>
        <translation>أشجار بين أقواس (*.txt *.mrg *.tree *.trees *.ptb);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: %2</source>
        <translation>%1 ليس نصًا بترميز UTF-8: %2</translation>
    </message>
    <message>
        <source>Language name %1 cannot be used: %2</source>
        <translation>لا يمكن استخدام اسم اللغة %1: %2</translation>
    </message>
    <message>
        <source>1 clause imported from %1 into %2, each with its tree as the expected parse</source>
        <translation>استُوردت جملة واحدة من %1 إلى %2، وشجرتها تحليلها المتوقع</translation>
    </message>
    <message numerus="yes">
        <source>%n clauses imported from %1 into %2, each with its tree as the expected parse</source>
        <translation>
            <numerusform>استُورد %n جملة من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>استُورد %n جملة من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>استُورد %n جملتين من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>استُورد %n جمل من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>استُورد %n جملة من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>استُورد %n جملة من %1 إلى %2، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1. Nothing was imported.</source>
        <translation>%1. لم يُستورد شيء.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… و%n أخرى</numerusform>
            <numerusform>… و%n أخرى</numerusform>
            <numerusform>… و%n أخريان</numerusform>
            <numerusform>… و%n أخرى</numerusform>
            <numerusform>… و%n أخرى</numerusform>
            <numerusform>… و%n أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trees cannot be read, and nothing was imported:</source>
        <translation>
            <numerusform>لا يمكن قراءة %n شجرة، ولم يُستورد شيء:</numerusform>
            <numerusform>لا يمكن قراءة %n شجرة، ولم يُستورد شيء:</numerusform>
            <numerusform>لا يمكن قراءة %n شجرتين، ولم يُستورد شيء:</numerusform>
            <numerusform>لا يمكن قراءة %n أشجار، ولم يُستورد شيء:</numerusform>
            <numerusform>لا يمكن قراءة %n شجرة، ولم يُستورد شيء:</numerusform>
            <numerusform>لا يمكن قراءة %n شجرة، ولم يُستورد شيء:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name of the language for the tree: a new one, or one to add it to</source>
        <translation>اسم اللغة للشجرة: لغة جديدة، أو لغة موجودة تُضاف إليها</translation>
    </message>
    <message numerus="yes">
        <source>Name of the language for the %n trees: a new one, or one to add them to</source>
        <translation>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
            <numerusform>اسم اللغة للأشجار الـ%n: لغة جديدة، أو لغة موجودة تُضاف إليها</numerusform>
        </translation>
    </message>
    <message>
        <source>Language %1 is already defined. Add the tree to its clauses, after the last one?</source>
        <translation>اللغة %1 معرّفة من قبل. أتُضاف الشجرة إلى جملها بعد آخرها؟</translation>
    </message>
    <message numerus="yes">
        <source>Language %1 is already defined. Add the %n trees to its clauses, after the last one?</source>
        <translation>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
            <numerusform>اللغة %1 معرّفة من قبل. أتُضاف الأشجار الـ%n إلى جملها بعد آخرها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 clause added from %1 to %2 as clause %3, with its tree as the expected parse</source>
        <translation>أُضيفت جملة واحدة من %1 إلى %2 بوصفها الجملة %3، وشجرتها تحليلها المتوقع</translation>
    </message>
    <message numerus="yes">
        <source>%n clauses added from %1 to %2 from clause %3, each with its tree as the expected parse</source>
        <translation>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
            <numerusform>أُضيفت %n جملة من %1 إلى %2 بدءًا من الجملة %3، لكلٍّ منها شجرتها تحليلًا متوقعًا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LackingDaughters</name>
    <message>
        <source>%1 over &quot;%2&quot; lacks the %3 its rule, line %4, requires</source>
        <translation>ينقص %1 فوق «%2» الـ%3 الذي تتطلبه قاعدته، السطر %4</translation>
    </message>
</context>
<context>
    <name>LanguageNameMessages</name>
    <message>
        <source>The language name is empty.</source>
        <translation>اسم اللغة فارغ.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds a path separator.</source>
        <translation>اسم اللغة «%1» يحتوي على فاصل مسار.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds &quot;..&quot;.</source>
        <translation>اسم اللغة «%1» يحتوي على «..».</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds a colon.</source>
        <translation>اسم اللغة «%1» يحتوي على نقطتين رأسيتين.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds %2, which file names cannot hold.</source>
        <translation>اسم اللغة «%1» يحتوي على %2، وهو ما لا تقبله أسماء الملفات.</translation>
    </message>
    <message>
        <source>The language name holds a control character.</source>
        <translation>اسم اللغة يحتوي على محرف تحكم.</translation>
    </message>
    <message>
        <source>The language name holds a broken character.</source>
        <translation>اسم اللغة يحتوي على محرف تالف.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; ends with white space.</source>
        <translation>اسم اللغة «%1» ينتهي بمسافة بيضاء.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; is a reserved device name.</source>
        <translation>اسم اللغة «%1» اسم جهاز محجوز.</translation>
    </message>
    <message>
        <source>The language name is too long for the file names made from it.</source>
        <translation>اسم اللغة أطول مما تحتمله أسماء الملفات المأخوذة منه.</translation>
    </message>
</context>
<context>
    <name>LanguageWriteAccess</name>
    <message>
        <source>%1 is a link to a file outside the working folder and is never written: the rules of %2 are read only.</source>
        <translation>%1 رابط إلى ملف خارج مجلد العمل ولا يُكتب فيه أبدًا: قواعد %2 للقراءة فقط.</translation>
    </message>
    <message>
        <source>%1 is read-only and is not written: the rules of %2 are read only.</source>
        <translation>%1 للقراءة فقط ولا يُكتب فيه: قواعد %2 للقراءة فقط.</translation>
    </message>
    <message>
        <source>%1 is a link to a file outside the working folder and is never written: the clauses of %2 are read only.</source>
        <translation>%1 رابط إلى ملف خارج مجلد العمل ولا يُكتب فيه أبدًا: جمل %2 للقراءة فقط.</translation>
    </message>
    <message>
        <source>%1 is read-only and is not written: the clauses of %2 are read only.</source>
        <translation>%1 للقراءة فقط ولا يُكتب فيه: جمل %2 للقراءة فقط.</translation>
    </message>
</context>
<context>
    <name>LicensedTreesDock</name>
    <message>
        <source>Trees the Rules Allow</source>
        <translation>الأشجار التي تجيزها القواعد</translation>
    </message>
    <message>
        <source>Mark as Expected</source>
        <translation>اجعلها التحليل المتوقع</translation>
    </message>
    <message>
        <source>No clause.</source>
        <translation>لا جملة.</translation>
    </message>
    <message>
        <source>Clause %1 has more than %2 words: quorvane parses counts its trees from the command line.</source>
        <translation>في الجملة %1 أكثر من %2 كلمة: يعدّ الأمر quorvane parses أشجارها من سطر الأوامر.</translation>
    </message>
    <message>
        <source>No tree the rules allow under %1.</source>
        <translation>لا شجرة تجيزها القواعد تحت %1.</translation>
    </message>
    <message>
        <source>Infinitely many trees the rules allow: %1 loops. Listed: those that do not go round it.</source>
        <translation>تجيز القواعد أشجارًا لا نهاية لها: %1 حلقة. المدرجة: التي لا تدور فيها.</translation>
    </message>
    <message>
        <source>1 tree the rules allow.</source>
        <translation>شجرة واحدة تجيزها القواعد.</translation>
    </message>
    <message>
        <source>%1 trees the rules allow.</source>
        <translation>%1 من الأشجار تجيزها القواعد.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not one tree.</source>
        <translation>تحليل القواعد ليس شجرة واحدة.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not among them.</source>
        <translation>تحليل القواعد ليس من بينها.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is tree %1.</source>
        <translation>تحليل القواعد هو الشجرة %1.</translation>
    </message>
    <message>
        <source>Tree Diagram: tree %1 of those the rules allow</source>
        <translation>مخطط الشجرة: الشجرة %1 من التي تجيزها القواعد</translation>
    </message>
    <message>
        <source>Clause %1 has a new expected parse.</source>
        <translation>للجملة %1 تحليل متوقع جديد.</translation>
    </message>
</context>
<context>
    <name>LogSpace</name>
    <message>
        <source>The disk is nearly full: the logs are no longer written, so that your files can still be saved.</source>
        <translation>القرص ممتلئ تقريبًا: لم تعد السجلات تُكتب، حتى يمكن حفظ ملفاتك.</translation>
    </message>
</context>
<context>
    <name>MainWindowFolder</name>
    <message>
        <source>%1 was changed outside Quorvane and has been reloaded.</source>
        <translation>تغيّر %1 خارج Quorvane وأُعيد تحميله.</translation>
    </message>
    <message>
        <source>%1 was removed outside Quorvane.</source>
        <translation>حُذف %1 خارج Quorvane.</translation>
    </message>
    <message>
        <source>%1 was removed outside Quorvane and has been written again.</source>
        <translation>حُذف %1 خارج Quorvane وكُتب من جديد.</translation>
    </message>
    <message>
        <source>%1 (read only)</source>
        <translation>%1 (للقراءة فقط)</translation>
    </message>
</context>
<context>
    <name>MainWindowMarks</name>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Index…</source>
        <translation>مؤشر…</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>مؤشر</translation>
    </message>
    <message>
        <source>Index (a letter or number, as i, j or 1):</source>
        <translation>المؤشر (حرف أو رقم، مثل i أو j أو 1):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be an index: use letters or digits.</source>
        <translation>لا يصلح «%1» مؤشرًا: استخدم حروفًا أو أرقامًا.</translation>
    </message>
    <message>
        <source>Arrow To…</source>
        <translation>سهم إلى…</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Strike Through</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>خط متقطع</translation>
    </message>
    <message>
        <source>Remove Marks</source>
        <translation>إزالة العلامات</translation>
    </message>
    <message>
        <source>No arrow was drawn: the clauses changed.</source>
        <translation>لم يُرسم سهم: تغيّرت الجمل.</translation>
    </message>
</context>
<context>
    <name>MainWindowSteps</name>
    <message>
        <source>Parse</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Steps and Why Not</source>
        <translation>الخطوات ولماذا لا</translation>
    </message>
    <message>
        <source>Tree Diagram</source>
        <translation>مخطط الشجرة</translation>
    </message>
    <message>
        <source>Tree Diagram: after step %1 of %2</source>
        <translation>مخطط الشجرة: بعد الخطوة %1 من %2</translation>
    </message>
</context>
<context>
    <name>MainWindowWorkbench</name>
    <message>
        <source>Clauses</source>
        <translation>الجمل</translation>
    </message>
    <message>
        <source>Clauses Overview</source>
        <translation>نظرة عامة على الجمل</translation>
    </message>
    <message>
        <source>Mark Current Parse as Expected</source>
        <translation>اعتماد التحليل الحالي كتحليل متوقع</translation>
    </message>
    <message>
        <source>Mark All Complete Parses as Expected</source>
        <translation>اعتماد كل التحاليل الكاملة كتحاليل متوقعة</translation>
    </message>
    <message>
        <source>Edit Expected Parse…</source>
        <translation>تحرير التحليل المتوقع…</translation>
    </message>
    <message>
        <source>Clear Expected Parse</source>
        <translation>مسح التحليل المتوقع</translation>
    </message>
    <message>
        <source>The parse of clause %1 is now its expected parse.</source>
        <translation>أصبح تحليل الجملة %1 تحليلها المتوقع.</translation>
    </message>
    <message>
        <source>Mark All Complete Parses</source>
        <translation>اعتماد كل التحاليل الكاملة</translation>
    </message>
    <message>
        <source>1 complete clause gives another parse than the expected one. Marking all complete parses replaces that expected parse as well.</source>
        <translation>جملة كاملة واحدة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل ذلك التحليل المتوقع أيضًا.</translation>
    </message>
    <message numerus="yes">
        <source>%n complete clauses give another parse than the expected one. Marking all complete parses replaces those expected parses as well.</source>
        <translation>
            <numerusform>%n جملة كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
            <numerusform>%n جملة كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
            <numerusform>%n جملتين كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
            <numerusform>%n جمل كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
            <numerusform>%n جملة كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
            <numerusform>%n جملة كاملة تعطي تحليلًا غير المتوقع. اعتماد كل التحاليل الكاملة يستبدل تلك التحاليل المتوقعة أيضًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 complete parse is now its expected parse.</source>
        <translation>أصبح تحليل كامل واحد تحليلًا متوقعًا.</translation>
    </message>
    <message numerus="yes">
        <source>%n complete parses are now their expected parse.</source>
        <translation>
            <numerusform>أصبح %n تحليل كاملة تحاليل متوقعة.</numerusform>
            <numerusform>أصبح %n تحليل كاملة تحاليل متوقعة.</numerusform>
            <numerusform>أصبح %n تحليلين كاملة تحاليل متوقعة.</numerusform>
            <numerusform>أصبح %n تحاليل كاملة تحاليل متوقعة.</numerusform>
            <numerusform>أصبح %n تحليل كاملة تحاليل متوقعة.</numerusform>
            <numerusform>أصبح %n تحليل كاملة تحاليل متوقعة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Expected Parse</source>
        <translation>تحرير التحليل المتوقع</translation>
    </message>
    <message>
        <source>The parse clause %1 should give, in brackets, e.g. (S(NP(Det(the))(N(dog)))(VP(V(barks)))):</source>
        <translation>التحليل الذي يجب أن تعطيه الجملة %1، بين أقواس، مثل (S(NP(Det(the))(N(dog)))(VP(V(barks)))):</translation>
    </message>
    <message>
        <source>Not kept: %1.

%2</source>
        <translation>لم يُحفظ: %1.

%2</translation>
    </message>
    <message>
        <source>The expected parse of clause %1 is unchanged.</source>
        <translation>لم يتغيّر التحليل المتوقع للجملة %1.</translation>
    </message>
    <message>
        <source>Clause %1 has a new expected parse.</source>
        <translation>للجملة %1 تحليل متوقع جديد.</translation>
    </message>
    <message>
        <source>Expected parse of clause %1 not kept: %2.</source>
        <translation>لم يُحفظ التحليل المتوقع للجملة %1: %2.</translation>
    </message>
    <message>
        <source>Clause %1 has no expected parse.</source>
        <translation>ليس للجملة %1 تحليل متوقع.</translation>
    </message>
    <message>
        <source>Clause %1 no longer has an expected parse.</source>
        <translation>لم يعد للجملة %1 تحليل متوقع.</translation>
    </message>
</context>
<context>
    <name>MyTextEdit</name>
    <message>
        <source>Words on the first line, their categories on the second, a Tab between each: the⇥dog over Det⇥N.</source>
        <translation>الكلمات في السطر الأول، وفئاتها في الثاني، وبين كل منها مفتاح Tab: the⇥dog فوق Det⇥N.</translation>
    </message>
</context>
<context>
    <name>NotationHelp</name>
    <message>
        <source>Notation</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Rules&lt;/h2&gt;
&lt;p&gt;One rule per line: the mother, an arrow, then the daughters, separated by single spaces.
&lt;code&gt;&amp;lt;-&lt;/code&gt; and &lt;code&gt;-&amp;gt;&lt;/code&gt; are both arrows; in a left-to-right language the arrow
is the second word, in a right-to-left language the second-to-last.&lt;/p&gt;
&lt;pre&gt;NP &amp;lt;- (Det) (AdjP)* N (PP)*&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;&lt;code&gt;(X)&lt;/code&gt;: X may be left out.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;(X)*&lt;/code&gt;: any number of X, none included.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;A|B&lt;/code&gt;, &lt;code&gt;(A|B)&lt;/code&gt;: either A or B.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;X[f]&lt;/code&gt;: X must carry exactly the features f, unless it carries none;
&lt;code&gt;X[@f]&lt;/code&gt;: X must carry exactly f; &lt;code&gt;X[+f]&lt;/code&gt;: combining adds the feature f.&lt;/li&gt;
&lt;li&gt;The head: a mother ending in P takes the daughter named by the rest (&lt;code&gt;NP&lt;/code&gt; takes
&lt;code&gt;N&lt;/code&gt;, &lt;code&gt;S&lt;/code&gt; takes &lt;code&gt;VP&lt;/code&gt;); otherwise &lt;code&gt;C&lt;/code&gt;, then the first daughter
that begins with the mother&apos;s name less its last letter, then the first daughter that is not
optional. Only one rule per head: write alternatives inside one rule with &lt;code&gt;|&lt;/code&gt; and
&lt;code&gt;( )&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;#&lt;/code&gt; starts a comment: in a left-to-right language the text after it is ignored, in a
right-to-left language the text before it.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Right to left, the same rule reads from the right:&lt;/p&gt;
&lt;pre&gt;(PP)* N (AdjP)* (Det) -&amp;gt; NP&lt;/pre&gt;
&lt;h2&gt;Clauses&lt;/h2&gt;
&lt;p&gt;The words on the first line, their categories on the second, a Tab between neighbours, so that
each word stands over its category. Brackets cannot be used in words or categories.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V&lt;/pre&gt;
&lt;p&gt;A word without a category gets &lt;code&gt;-&lt;/code&gt;. Page Up and Page Down move between clauses.&lt;/p&gt;
&lt;p&gt;A third line may hold a gloss under each word, a Tab between them as between the words, and a
fourth a free translation, without quotes. Both are kept beside the clauses, in the language&apos;s
Glosses file; a gloss or a translation may hold brackets.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V
DEF&amp;#9;dog&amp;#9;bark-3SG
The dog barks.&lt;/pre&gt;
</source>
        <translation>
&lt;h2&gt;القواعد&lt;/h2&gt;
&lt;p&gt;قاعدة في كل سطر: الأم، ثم سهم، ثم البنات، تفصل بينها مسافات مفردة.
&lt;code&gt;&amp;lt;-&lt;/code&gt; و&lt;code&gt;-&amp;gt;&lt;/code&gt; كلاهما سهم؛ في لغة تُكتب من اليسار إلى اليمين يكون السهم
الكلمة الثانية، وفي لغة تُكتب من اليمين إلى اليسار الكلمة قبل الأخيرة.&lt;/p&gt;
&lt;pre&gt;NP &amp;lt;- (Det) (AdjP)* N (PP)*&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;&lt;code&gt;(X)&lt;/code&gt;: يجوز حذف X.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;(X)*&lt;/code&gt;: أي عدد من X، بما فيه لا شيء.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;A|B&lt;/code&gt;، &lt;code&gt;(A|B)&lt;/code&gt;: إما A وإما B.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;X[f]&lt;/code&gt;: يجب أن يحمل X السمات f بالضبط، ما لم يحمل أي سمة؛
&lt;code&gt;X[@f]&lt;/code&gt;: يجب أن يحمل X السمات f بالضبط؛ &lt;code&gt;X[+f]&lt;/code&gt;: الضم يضيف السمة f.&lt;/li&gt;
&lt;li&gt;الرأس: الأم المنتهية بـP تأخذ البنت المسماة بالباقي (&lt;code&gt;NP&lt;/code&gt; تأخذ
&lt;code&gt;N&lt;/code&gt;، و&lt;code&gt;S&lt;/code&gt; تأخذ &lt;code&gt;VP&lt;/code&gt;)؛ وإلا فـ&lt;code&gt;C&lt;/code&gt;، ثم أول بنت
يبدأ اسمها باسم الأم دون حرفه الأخير، ثم أول بنت غير
اختيارية. قاعدة واحدة لكل رأس: اكتب البدائل داخل قاعدة واحدة بـ&lt;code&gt;|&lt;/code&gt; و
&lt;code&gt;( )&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;#&lt;/code&gt; تبدأ تعليقًا: في لغة تُكتب من اليسار إلى اليمين يُتجاهل النص الذي يليها، وفي
لغة تُكتب من اليمين إلى اليسار النص الذي يسبقها.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;من اليمين إلى اليسار، تُقرأ القاعدة نفسها من اليمين:&lt;/p&gt;
&lt;pre&gt;(PP)* N (AdjP)* (Det) -&amp;gt; NP&lt;/pre&gt;
&lt;h2&gt;الجمل&lt;/h2&gt;
&lt;p&gt;الكلمات في السطر الأول، وفئاتها في الثاني، وبين كل متجاورين مفتاح Tab، بحيث
تقف كل كلمة فوق فئتها. لا يمكن استخدام الأقواس في الكلمات ولا في الفئات.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V&lt;/pre&gt;
&lt;p&gt;الكلمة بلا فئة تأخذ &lt;code&gt;-&lt;/code&gt;. مفتاحا Page Up وPage Down ينقلان بين الجمل.&lt;/p&gt;
&lt;p&gt;يجوز أن يحمل سطر ثالث شرحًا تحت كل كلمة، بينها مفتاح Tab كما بين الكلمات، وسطر
رابع ترجمة حرة، دون علامات تنصيص. يُحفظ كلاهما بجانب الجمل، في ملف
Glosses الخاص باللغة؛ ويجوز أن يحوي الشرح أو الترجمة أقواسًا.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V
DEF&amp;#9;dog&amp;#9;bark-3SG
The dog barks.&lt;/pre&gt;
</translation>
    </message>
</context>
<context>
    <name>OverviewModel</name>
    <message>
        <source>No language</source>
        <translation>لا لغة</translation>
    </message>
    <message>
        <source>; checking %1</source>
        <translation>؛ %1 قيد الفحص</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>قيد الفحص…</translation>
    </message>
    <message>
        <source>; 1 mark not placed</source>
        <translation>؛ علامة واحدة لم توضع</translation>
    </message>
    <message>
        <source>; %1 marks not placed</source>
        <translation>؛ %1 علامات لم توضع</translation>
    </message>
    <message>
        <source>differs: </source>
        <translation>يختلف: </translation>
    </message>
    <message>
        <source>matches</source>
        <translation>يطابق</translation>
    </message>
    <message>
        <source>newly broken</source>
        <translation>تعطّلت للتو</translation>
    </message>
    <message>
        <source>newly fixed</source>
        <translation>أُصلحت للتو</translation>
    </message>
    <message>
        <source>The parse gave up at a limit that grows with the clause&apos;s length: the rules may loop. The Steps view shows the limit and how far the parse came.</source>
        <translation>توقف التحليل عند حدّ يزداد بطول الجملة: ربما تدور القواعد في حلقة. يبيّن عرض الخطوات الحدّ وإلى أين وصل التحليل.</translation>
    </message>
    <message>
        <source>Expected: </source>
        <translation>المتوقع: </translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Expected parse</source>
        <translation>التحليل المتوقع</translation>
    </message>
    <message>
        <source>Last rule edit</source>
        <translation>آخر تعديل للقواعد</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Trees</source>
        <translation>الأشجار</translation>
    </message>
    <message>
        <source>Too long to count here: quorvane parses counts its trees.</source>
        <translation>أطول من أن تُعدّ هنا: يعدّ الأمر quorvane parses أشجارها.</translation>
    </message>
    <message>
        <source>Infinitely many trees the rules allow.</source>
        <translation>تجيز القواعد أشجارًا لا نهاية لها.</translation>
    </message>
    <message>
        <source>%1 trees the rules allow.</source>
        <translation>%1 من الأشجار تجيزها القواعد.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is tree %1.</source>
        <translation>تحليل القواعد هو الشجرة %1.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not among them.</source>
        <translation>تحليل القواعد ليس من بينها.</translation>
    </message>
</context>
<context>
    <name>ParseDifference</name>
    <message>
        <source>word %1</source>
        <translation>الكلمة %1</translation>
    </message>
    <message>
        <source>words %1-%2</source>
        <translation>الكلمات %1-%2</translation>
    </message>
    <message>
        <source>the expected parse cannot be read as a parse</source>
        <translation>لا يمكن قراءة التحليل المتوقع تحليلًا</translation>
    </message>
    <message>
        <source>the parse ends before word %1 &quot;%2&quot; of the expected parse</source>
        <translation>ينتهي التحليل قبل الكلمة %1 «%2» من التحليل المتوقع</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the expected parse</source>
        <translation>الكلمة %1 «%2» ليست في التحليل المتوقع</translation>
    </message>
    <message>
        <source>word %1 is &quot;%2&quot;, the expected parse has &quot;%3&quot;</source>
        <translation>الكلمة %1 هي «%2»، وفي التحليل المتوقع «%3»</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) where %4 was expected</source>
        <translation>%1 فوق «%2» (%3) حيث كان المتوقع %4</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is in the parse but not expected</source>
        <translation>%1 فوق «%2» (%3) في التحليل لكنه غير متوقع</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is expected but not in the parse</source>
        <translation>%1 فوق «%2» (%3) متوقع لكنه ليس في التحليل</translation>
    </message>
</context>
<context>
    <name>ParseStop</name>
    <message>
        <source>stopped by the step limit</source>
        <translation>أوقفها حدّ الخطوات</translation>
    </message>
    <message>
        <source>stopped by the level limit</source>
        <translation>أوقفها حدّ المستويات</translation>
    </message>
    <message>
        <source>stopped by the step limit of %1 steps</source>
        <translation>أوقفها حدّ الخطوات البالغ %1 خطوة</translation>
    </message>
    <message>
        <source>stopped by the level limit of %1 levels</source>
        <translation>أوقفها حدّ المستويات البالغ %1 مستوى</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Translate this to RTL for a right-to-left language, to LTR otherwise.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RuleHelp</name>
    <message>
        <source>The arrow %1 is one character, and a rule&apos;s arrow is typed as two, a hyphen and an angle bracket: write %2 or %3 instead, with a space on each side, as in %4.</source>
        <translation>السهم %1 حرف واحد، وسهم القاعدة يُكتب بحرفين، شرطة وقوس زاوية: اكتب %2 أو %3 بدلًا منه، مع مسافة على كل جانب، كما في %4.</translation>
    </message>
    <message>
        <source>In a right-to-left language everything before the first # is a comment and only what follows it is read, here %1: write the comment first and end it with #, then the rule, as in %2.</source>
        <translation>في لغة تُكتب من اليمين إلى اليسار كل ما قبل أول # تعليق ولا يُقرأ إلا ما بعده، وهو هنا %1: اكتب التعليق أولًا واختمه بـ #، ثم القاعدة، كما في %2.</translation>
    </message>
    <message>
        <source>The arrow needs a space on each side, or it is read as part of the words around it: write %1.</source>
        <translation>يحتاج السهم إلى مسافة على كل جانب، وإلا قُرئ جزءًا من الكلمات المجاورة: اكتب %1.</translation>
    </message>
    <message>
        <source>Only one rule may have %1 as its head, and line %2 (%3) already has it, so this line and the lines below it are not read: write the alternatives in that one rule, a daughter that may be left out in brackets as (X) and a choice between categories as A|B, as in %4.</source>
        <translation>لا يجوز أن يكون %1 رأسًا إلا لقاعدة واحدة، والسطر %2 (%3) فيه ذلك من قبل، فلا يُقرأ هذا السطر ولا ما تحته: اكتب البدائل في تلك القاعدة الواحدة، الابن الذي يجوز حذفه بين قوسين هكذا (X) والاختيار بين فئات هكذا A|B، كما في %4.</translation>
    </message>
    <message>
        <source>This language is read right to left, so a rule is written daughters first, then the arrow, then the mother: write %1.</source>
        <translation>هذه اللغة تُقرأ من اليمين إلى اليسار، فتُكتب القاعدة بالأبناء أولًا، ثم السهم، ثم الأم: اكتب %1.</translation>
    </message>
    <message>
        <source>This language is read left to right, so a rule is written mother first, then the arrow, then the daughters: write %1.</source>
        <translation>هذه اللغة تُقرأ من اليسار إلى اليمين، فتُكتب القاعدة بالأم أولًا، ثم السهم، ثم الأبناء: اكتب %1.</translation>
    </message>
    <message>
        <source>A rule needs a mother, an arrow and at least one daughter, with spaces between them, as in %1; the lines below it are not read.</source>
        <translation>تحتاج القاعدة إلى أم وسهم وابن واحد على الأقل، بينها مسافات، كما في %1؛ ولا تُقرأ الأسطر التي تحتها.</translation>
    </message>
    <message>
        <source>The arrow, %1 or %2, must stand second to last, before the mother, with spaces around it, as in %3; the lines below it are not read.</source>
        <translation>يجب أن يأتي السهم، %1 أو %2، قبل الأخير، قبل الأم، وحوله مسافات، كما في %3؛ ولا تُقرأ الأسطر التي تحتها.</translation>
    </message>
    <message>
        <source>The arrow, %1 or %2, must stand second, after the mother, with spaces around it, as in %3; the lines below it are not read.</source>
        <translation>يجب أن يأتي السهم، %1 أو %2، ثانيًا، بعد الأم، وحوله مسافات، كما في %3؛ ولا تُقرأ الأسطر التي تحتها.</translation>
    </message>
    <message>
        <source>No daughter can be the head of this rule: the head is the daughter named like the mother less its last letter (N in NP), and a daughter named like the mother itself cannot be it; name the head so, as in %1.</source>
        <translation>لا يصلح أي ابن رأسًا لهذه القاعدة: الرأس هو الابن المسمى باسم الأم ناقصًا حرفها الأخير (N في NP)، والابن المسمى باسم الأم نفسه لا يكون رأسًا؛ سمِّ الرأس كذلك، كما في %1.</translation>
    </message>
</context>
<context>
    <name>RuleNotices</name>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleWarnings</name>
    <message>
        <source>%1 opens a bracket that is not closed: it is read as %2, a daughter that may be left out or repeated. Close the bracket after the one daughter it holds: write %3.</source>
        <translation>%1 يفتح قوسًا لا يُغلق: يُقرأ على أنه %2، بنت يجوز أن تغيب أو تتكرر. أغلق القوس بعد البنت الواحدة التي يضمها: اكتب %3.</translation>
    </message>
    <message>
        <source>%1 opens a bracket that is not closed: it is read as %2, a daughter that may be left out. Close the bracket after the one daughter it holds: write %3.</source>
        <translation>%1 يفتح قوسًا لا يُغلق: يُقرأ على أنه %2، بنت يجوز أن تغيب. أغلق القوس بعد البنت الواحدة التي يضمها: اكتب %3.</translation>
    </message>
    <message>
        <source>%1 closes a bracket that was not opened: it is read as %2, a daughter that must be there and repeats, and with such a daughter this rule never applies. For any number of %3, write %4.</source>
        <translation>%1 يغلق قوسًا لم يُفتح: يُقرأ على أنه %2، بنت لا بد منها وتتكرر، ومع بنت كهذه لا تنطبق هذه القاعدة أبدًا. لأي عدد من %3 اكتب %4.</translation>
    </message>
    <message>
        <source>%1 closes a bracket that was not opened: it is read as %2, a daughter that must be there. For one that may be left out, write %3.</source>
        <translation>%1 يغلق قوسًا لم يُفتح: يُقرأ على أنه %2، بنت لا بد منها. لبنت يجوز أن تغيب اكتب %3.</translation>
    </message>
    <message>
        <source>%1 is read as a category named %2, mark and all: it accepts only a constituent labelled so. Write %3.</source>
        <translation>يُقرأ %1 على أنه فئة اسمها %2 بعلامتها: لا يقبل إلا مكوّنًا وُسم بهذا الاسم. اكتب %3.</translation>
    </message>
    <message>
        <source>%1 is read as features with no category before them, which match no category, so it is always left out. Square brackets hold features, as in N[pl]; for a daughter that may be left out, write %2.</source>
        <translation>يُقرأ %1 على أنه سمات لا تسبقها فئة، ولا تطابق أي فئة، فيُترك دائمًا. الأقواس المربعة تضم السمات كما في N[pl]؛ لبنت يجوز أن تغيب اكتب %2.</translation>
    </message>
    <message>
        <source>%1 is read as features with no category before them, which match no category, so this rule never applies. Square brackets hold features, as in N[pl]; for a daughter that may be left out, write %2.</source>
        <translation>يُقرأ %1 على أنه سمات لا تسبقها فئة، ولا تطابق أي فئة، فلا تنطبق هذه القاعدة أبدًا. الأقواس المربعة تضم السمات كما في N[pl]؛ لبنت يجوز أن تغيب اكتب %2.</translation>
    </message>
    <message>
        <source>%1 holds an empty choice (two bars together, or a bar at one end), which matches nothing. Write %2.</source>
        <translation>يضم %1 خيارًا فارغًا (خطان عموديان متجاوران أو خط في أحد الطرفين) لا يطابق شيئًا. اكتب %2.</translation>
    </message>
    <message>
        <source>%1 is a daughter that must be there and repeats, and with such a daughter this rule never applies. Write %2 for any number of %3, none included, or %4 for one or more.</source>
        <translation>%1 بنت لا بد منها وتتكرر، ومع بنت كهذه لا تنطبق هذه القاعدة أبدًا. اكتب %2 لأي عدد من %3 ولو صفرًا، أو %4 لواحد أو أكثر.</translation>
    </message>
    <message>
        <source>The arrow in %1 needs a space on each side: as it stands, %1 is read as a category. Write %2.</source>
        <translation>السهم في %1 يحتاج إلى مسافة على كل جانب: على حاله يُقرأ %1 على أنه فئة. اكتب %2.</translation>
    </message>
    <message>
        <source>The arrow in %1 needs a space on each side: without them this line has no arrow, so it is in error and the lines below it are not read. Write %2.</source>
        <translation>السهم في %1 يحتاج إلى مسافة على كل جانب: من دونهما لا سهم في هذا السطر، فهو خاطئ ولا تُقرأ الأسطر التي تليه. اكتب %2.</translation>
    </message>
    <message>
        <source>The head %1 is looked up as one category named so, bars and all: this rule applies only to a constituent labelled %1, which in practice means never. A rule has one head category: write one rule for each, as in %2.</source>
        <translation>يُبحث عن الرأس %1 على أنه فئة واحدة بهذا الاسم بخطوطه: لا تنطبق هذه القاعدة إلا على مكوّن وُسم %1، أي لا تنطبق عمليًا أبدًا. للقاعدة فئة رأس واحدة: اكتب قاعدة لكل فئة، كما في %2.</translation>
    </message>
    <message>
        <source>The head %1 is looked up as a category named so, marks and all: this rule applies only to a constituent labelled %1, which in practice means never. A head is written without brackets or *, as %2.</source>
        <translation>يُبحث عن الرأس %1 على أنه فئة بهذا الاسم بعلاماته: لا تنطبق هذه القاعدة إلا على مكوّن وُسم %1، أي لا تنطبق عمليًا أبدًا. يُكتب الرأس بلا أقواس ولا *، هكذا: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>%1 could not be created; changed settings will not be kept.</source>
        <translation>تعذّر إنشاء %1؛ لن تُحفظ الإعدادات المعدّلة.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the terminal node colour stays %4.</source>
        <translation>%1 السطر %2: «%3» ليس لونًا؛ يبقى لون العُقد الطرفية %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the other node colour stays %4.</source>
        <translation>%1 السطر %2: «%3» ليس لونًا؛ يبقى لون العُقد الأخرى %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the line colour stays %4.</source>
        <translation>%1 السطر %2: «%3» ليس لونًا؛ يبقى لون الخطوط %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any &quot;Language=&quot; line and was ignored.</source>
        <translation>%1 السطر %2: «%3» يأتي قبل أي سطر «Language=» وقد أُهمل.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a window position and size; %4 is used.</source>
        <translation>%1 السطر %2: «%3» ليس موضعًا وحجمًا للنافذة؛ يُستعمل %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a pair of splitter sizes; %4 is used.</source>
        <translation>%1 السطر %2: «%3» ليس زوجًا من أحجام الفاصل؛ يُستعمل %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a removed language and was ignored.</source>
        <translation>%1 السطر %2: «%3» ليست لغة محذوفة وقد أُهملت.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a font size; %4 keeps size %5.</source>
        <translation>%1 السطر %2: «%3» ليس حجم خط؛ تبقي %4 على الحجم %5.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a clause number; %4 starts at clause %5.</source>
        <translation>%1 السطر %2: «%3» ليس رقم جملة؛ تبدأ %4 من الجملة %5.</translation>
    </message>
    <message>
        <source>%1 line %2: Clause number %3 is below 0; %4 starts at the first clause.</source>
        <translation>%1 السطر %2: رقم الجملة %3 أقل من 0؛ تبدأ %4 من الجملة الأولى.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2); defaults are used for the rest. The original will be kept aside before the settings are saved.</source>
        <translation>تعذّرت قراءة %1 كاملًا (%2)؛ تُستعمل القيم الافتراضية لما تبقّى. سيُحفظ الأصل جانبًا قبل حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>%1 names no language; the language English was added.</source>
        <translation>%1 لا يسمّي أي لغة؛ أُضيفت اللغة English.</translation>
    </message>
    <message>
        <source>%1 %2 is the current language instead.</source>
        <translation>%1 %2 هي اللغة الحالية بدلًا منها.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 The language was left out; its lines stay in the file as they are.</source>
        <translation>%1 السطر %2: %3 تُركت اللغة جانبًا؛ تبقى أسطرها في الملف كما هي.</translation>
    </message>
</context>
<context>
    <name>StepsView</name>
    <message>
        <source>head-driven</source>
        <translation>بقيادة الرأس</translation>
    </message>
    <message>
        <source>forward attachment</source>
        <translation>إلحاق أمامي</translation>
    </message>
    <message>
        <source>backward attachment</source>
        <translation>إلحاق خلفي</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Final Tree</source>
        <translation>الشجرة النهائية</translation>
    </message>
    <message>
        <source>Draw the tree the parse ended with</source>
        <translation>ارسم الشجرة التي انتهى إليها التحليل</translation>
    </message>
    <message>
        <source>How the tree was built, one step a row</source>
        <translation>كيف بُنيت الشجرة، خطوة في كل صف</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>المرور</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>القاعدة</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>ما ضُمّ</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>لماذا لا</translation>
    </message>
    <message>
        <source>Why the clause did not come to one tree</source>
        <translation>لماذا لم تنتهِ الجملة إلى شجرة واحدة</translation>
    </message>
    <message>
        <source>Click to select line %1 in the rules pane</source>
        <translation>انقر لتحديد السطر %1 في لوح القواعد</translation>
    </message>
    <message>
        <source>%1

After this step: %2</source>
        <translation>%1

بعد هذه الخطوة: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n steps, then %1; the clause is left in %2 constituents.</source>
        <translation>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
            <numerusform>%n خطوتين، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
            <numerusform>%n خطوات، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة في %2 مكونات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps, then %1; the clause is left as one constituent.</source>
        <translation>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
            <numerusform>%n خطوتين، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
            <numerusform>%n خطوات، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
            <numerusform>%n خطوة، ثم %1؛ وتبقى الجملة مكونًا واحدًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps; the clause ends in %1 constituents.</source>
        <translation>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
            <numerusform>%n خطوتين؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
            <numerusform>%n خطوات؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى %1 مكونات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps; the clause comes to one constituent.</source>
        <translation>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
            <numerusform>%n خطوتين؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
            <numerusform>%n خطوات؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
            <numerusform>%n خطوة؛ وتنتهي الجملة إلى مكون واحد.</numerusform>
        </translation>
    </message>
    <message>
        <source>When the clause ends in more than one constituent, why the rules left did not combine is told here.</source>
        <translation>حين تنتهي الجملة إلى أكثر من مكوِّن واحد، يُذكر هنا لماذا لم تركِّب القواعد المتبقية.</translation>
    </message>
    <message>
        <source>The clause is complete, but %1.</source>
        <translation>الجملة كاملة، لكن %1.</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <source>The clauses could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ الجمل: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The rules could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ القواعد: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ الإعدادات: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The marks could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ العلامات: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The glosses could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ الشروح: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The expected parses could not be saved: %1. %2 was left as it was.</source>
        <translation>تعذّر حفظ التحاليل المتوقعة: %1. تُرك %2 كما كان.</translation>
    </message>
    <message>
        <source>The clauses were not read. %1</source>
        <translation>لم تُقرأ الجمل. %1</translation>
    </message>
    <message>
        <source>The clauses were not saved. %1</source>
        <translation>لم تُحفظ الجمل. %1</translation>
    </message>
    <message>
        <source>The rules were not read. %1</source>
        <translation>لم تُقرأ القواعد. %1</translation>
    </message>
    <message>
        <source>The rules were not saved. %1</source>
        <translation>لم تُحفظ القواعد. %1</translation>
    </message>
    <message>
        <source>The expected parses were not read. %1</source>
        <translation>لم تُقرأ التحاليل المتوقعة. %1</translation>
    </message>
    <message>
        <source>The expected parses were not saved. %1</source>
        <translation>لم تُحفظ التحاليل المتوقعة. %1</translation>
    </message>
    <message>
        <source>Only part of %1 could be read (%2). The original will be kept aside before it is saved again.</source>
        <translation>لم يُقرأ إلا جزء من %1 (%2). سيُحفظ الأصل جانبًا قبل أن يُحفظ الملف من جديد.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2); the original was kept as %3.</source>
        <translation>تعذّرت قراءة %1 كاملًا (%2)؛ وحُفظ الأصل باسم %3.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2) and could not be kept aside: %3. It was not saved over.</source>
        <translation>تعذّرت قراءة %1 كاملًا (%2) وتعذّر حفظه جانبًا: %3. ولم يُكتب فوقه.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2) and there is no free name to keep it under; it was not saved over.</source>
        <translation>تعذّرت قراءة %1 كاملًا (%2) ولا يوجد اسم متاح لحفظه؛ ولم يُكتب فوقه.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a mark; it is kept as it is.</source>
        <translation>%1 السطر %2: «%3» ليست علامة؛ وتُحفظ كما هي.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be saved. What you typed stays in the window and is saved with the next change.</source>
        <translation>القرص ممتلئ: تعذّر حفظ %1. ما كتبته يبقى في النافذة ويُحفظ مع التغيير التالي.</translation>
    </message>
</context>
<context>
    <name>SuggestRules</name>
    <message>
        <source>Suggest Rules from Expected Parses…</source>
        <translation>اقترح قواعد من التحليلات المتوقعة…</translation>
    </message>
    <message>
        <source>Suggest Rules from Expected Parses</source>
        <translation>اقترح قواعد من التحليلات المتوقعة</translation>
    </message>
    <message>
        <source>No clause has an expected parse to suggest rules from.</source>
        <translation>لا جملة لها تحليل متوقع تُقترح منه القواعد.</translation>
    </message>
    <message>
        <source>The rules as they would be. OK puts them in the rules pane; Undo there takes them back.</source>
        <translation>القواعد كما ستكون. يضعها «موافق» في لوحة القواعد، و«تراجع» هناك يعيدها.</translation>
    </message>
    <message>
        <source>The suggested rules are in the rules pane; Undo takes them back.</source>
        <translation>القواعد المقترحة في لوحة القواعد، و«تراجع» يعيدها.</translation>
    </message>
</context>
<context>
    <name>TabCloseButton</name>
    <message>
        <source>Remove Language</source>
        <translation>حذف اللغة</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>إغلاق %1</translation>
    </message>
</context>
<context>
    <name>TreeImport</name>
    <message>
        <source>the language name &quot;%1&quot; cannot be used: %2</source>
        <translation>لا يمكن استعمال اسم اللغة «%1»: %2</translation>
    </message>
    <message>
        <source>the folder is open for reading only</source>
        <translation>المجلد مفتوح للقراءة فقط</translation>
    </message>
    <message>
        <source>nothing was imported: %1</source>
        <translation>لم يُستورد شيء: %1</translation>
    </message>
    <message>
        <source>the expected parses cannot be read in full</source>
        <translation>لا يمكن قراءة التحليلات المتوقعة كاملة</translation>
    </message>
    <message>
        <source>the files could not be written: %1</source>
        <translation>تعذّرت كتابة الملفات: %1</translation>
    </message>
    <message>
        <source>nothing was imported: %1 is a link to a file outside the working folder, which is never written</source>
        <translation>لم يُستورد شيء: %1 رابط إلى ملف خارج مجلد العمل، ولا يُكتب فيه أبدًا</translation>
    </message>
    <message>
        <source>nothing was imported: %1 is read-only</source>
        <translation>لم يُستورد شيء: %1 للقراءة فقط</translation>
    </message>
    <message>
        <source>the marks cannot be read in full</source>
        <translation>لا يمكن قراءة العلامات كاملة</translation>
    </message>
</context>
<context>
    <name>TreeKeyboardFocus</name>
    <message>
        <source>%1 over %2</source>
        <translation>%1 فوق %2</translation>
    </message>
</context>
<context>
    <name>TreeText</name>
    <message>
        <source>a closing bracket with no opening bracket before it</source>
        <translation>قوس إغلاق لا يسبقه قوس فتح</translation>
    </message>
    <message>
        <source>text outside the brackets</source>
        <translation>نص خارج الأقواس</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; stands outside any bracket, without a category</source>
        <translation>الكلمة «%1» خارج كل الأقواس، بلا فئة</translation>
    </message>
    <message>
        <source>the bracket opened here is never closed</source>
        <translation>القوس المفتوح هنا لا يُغلق أبدًا</translation>
    </message>
    <message>
        <source>brackets nested more than %1 deep</source>
        <translation>أقواس متداخلة بعمق يتجاوز %1</translation>
    </message>
    <message>
        <source>text after a phrase&apos;s brackets, where a bracket belongs</source>
        <translation>نص بعد أقواس مكوِّن، حيث ينبغي أن يكون قوس</translation>
    </message>
    <message>
        <source>an empty bracket</source>
        <translation>قوس فارغ</translation>
    </message>
    <message>
        <source>nothing under %1: a bracket needs a word or a phrase after its label</source>
        <translation>لا شيء تحت %1: يحتاج القوس إلى كلمة أو مكوِّن بعد وسمه</translation>
    </message>
    <message>
        <source>an empty word</source>
        <translation>كلمة فارغة</translation>
    </message>
    <message>
        <source>a phrase without a label</source>
        <translation>مكوِّن بلا وسم</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; begins or ends with a blank</source>
        <translation>الكلمة «%1» تبدأ أو تنتهي بفراغ</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; begins or ends with a blank</source>
        <translation>الوسم «%1» يبدأ أو ينتهي بفراغ</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a round bracket, which a clause cannot store (write -LRB- or -RRB- for it)</source>
        <translation>الكلمة «%1» فيها قوس هلالي لا يمكن للجملة حفظه (اكتب -LRB- أو -RRB- بدلًا منه)</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a round bracket, which a clause cannot store (write -LRB- or -RRB- for it)</source>
        <translation>الوسم «%1» فيه قوس هلالي لا يمكن للجملة حفظه (اكتب -LRB- أو -RRB- بدلًا منه)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a tab, a line end or another control character</source>
        <translation>الكلمة «%1» فيها جدولة أو نهاية سطر أو محرف تحكم آخر</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a tab, a line end or another control character</source>
        <translation>الوسم «%1» فيه جدولة أو نهاية سطر أو محرف تحكم آخر</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has no category of its own (%2 holds more than it)</source>
        <translation>الكلمة «%1» ليست لها فئة خاصة بها (%2 يحوي أكثر منها)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has no category above it</source>
        <translation>الكلمة «%1» ليس فوقها فئة</translation>
    </message>
    <message>
        <source>no word is left in this tree once its empty elements are dropped</source>
        <translation>لا تبقى كلمة في هذه الشجرة بعد حذف عناصرها الفارغة</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>no tree: the text holds no bracket</source>
        <translation>لا شجرة: النص لا يحوي أي قوس</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a blank, which would split it in two</source>
        <translation>الكلمة «%1» فيها فراغ يقسمها اثنتين</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a blank, which would split it in two</source>
        <translation>الوسم «%1» فيه فراغ يقسمه اثنين</translation>
    </message>
</context>
<context>
    <name>TreeView</name>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Fit the Pane / Full Size</source>
        <translation>ملاءمة اللوح / الحجم الكامل</translation>
    </message>
</context>
<context>
    <name>Ui_MainWindow</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>التكبير %1 %</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>عن Quorvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>PSRs</source>
        <translation>قواعد بنية العبارة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Quorvane is a tool to build grammar trees from a sentence and a set of PSRs.</source>
        <translation>Quorvane أداة لبناء الأشجار النحوية من جملة ومجموعة من قواعد بنية العبارة.</translation>
    </message>
    <message>
        <source>Words and categories are separated by a Tab, not by spaces: &quot;%1&quot; is read as one.</source>
        <translation>تُفصل الكلمات والفئات بمفتاح Tab لا بالمسافات: «%1» تُقرأ كلمة واحدة.</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; and the rest of this change were not saved.</source>
        <translation>لا يمكن أن تحوي الجملة أقواسًا: لم يُحفظ «%1» ولا باقي هذا التغيير.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: this change was not saved.</source>
        <translation>للجملة أربعة أسطر: الكلمات والفئات والشروح والترجمة: لم يُحفظ هذا التغيير.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: no fifth line was started.</source>
        <translation>للجملة أربعة أسطر: الكلمات والفئات والشروح والترجمة: لم يُبدأ سطر خامس.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: &quot;%1…&quot; was not pasted.</source>
        <translation>للجملة أربعة أسطر: الكلمات والفئات والشروح والترجمة: لم يُلصق «%1…».</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; was not pasted.</source>
        <translation>لا يمكن أن تحوي الجملة أقواسًا: لم يُلصق «%1».</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; was not added to &quot;%2&quot;.</source>
        <translation>لا يمكن أن تحوي الجملة أقواسًا: لم يُضف «%1» إلى «%2».</translation>
    </message>
    <message>
        <source>Clause %1 was brought back.</source>
        <translation>أُعيدت الجملة %1.</translation>
    </message>
    <message>
        <source>Clause %1 was removed again.</source>
        <translation>حُذفت الجملة %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>Remove Clause</source>
        <translation>حذف الجملة</translation>
    </message>
    <message>
        <source>Do you want to remove this clause?</source>
        <translation>هل تريد حذف هذه الجملة؟</translation>
    </message>
    <message>
        <source>Diagram copied as an image</source>
        <translation>نُسخ المخطط كصورة</translation>
    </message>
    <message>
        <source>The tree could not be copied as RTF: %1</source>
        <translation>تعذّر نسخ الشجرة بصيغة RTF: %1</translation>
    </message>
    <message>
        <source>Diagram copied as an RTF drawing</source>
        <translation>نُسخ المخطط كرسم RTF</translation>
    </message>
    <message>
        <source>Export Diagram…</source>
        <translation>تصدير المخطط…</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>أُلغي التصدير: لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Diagram exported to %1</source>
        <translation>صُدّر المخطط إلى %1</translation>
    </message>
    <message>
        <source>The diagram could not be exported: %1</source>
        <translation>تعذّر تصدير المخطط: %1</translation>
    </message>
    <message>
        <source>The diagrams could not be exported: cannot make the folder %1</source>
        <translation>تعذّر تصدير المخططات: لا يمكن إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Exporting the diagrams of %1…</source>
        <translation>جارٍ تصدير مخططات %1…</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %n diagrams written to %1</source>
        <translation>
            <numerusform>أُلغي التصدير: كُتب %n مخطط في %1</numerusform>
            <numerusform>أُلغي التصدير: كُتب %n مخطط في %1</numerusform>
            <numerusform>أُلغي التصدير: كُتب %n مخططين في %1</numerusform>
            <numerusform>أُلغي التصدير: كُتب %n مخططات في %1</numerusform>
            <numerusform>أُلغي التصدير: كُتب %n مخطط في %1</numerusform>
            <numerusform>أُلغي التصدير: كُتب %n مخطط في %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n diagrams to %1</source>
        <translation>
            <numerusform>صُدّر %n مخطط إلى %1</numerusform>
            <numerusform>صُدّر %n مخطط إلى %1</numerusform>
            <numerusform>صُدّر %n مخططين إلى %1</numerusform>
            <numerusform>صُدّر %n مخططات إلى %1</numerusform>
            <numerusform>صُدّر %n مخطط إلى %1</numerusform>
            <numerusform>صُدّر %n مخطط إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; not exported: %1</source>
        <translation>؛ لم يُصدَّر: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Copy RTF fitted to %1 cm</source>
        <translation>نسخ RTF بعرض %1 سم</translation>
    </message>
    <message>
        <source>Copy RTF</source>
        <translation>نسخ RTF</translation>
    </message>
    <message>
        <source>Diagram copied as an RTF drawing %1 cm wide</source>
        <translation>نُسخ المخطط كرسم RTF بعرض %1 سم</translation>
    </message>
    <message>
        <source>Language changed to %1</source>
        <translation>تغيّرت اللغة إلى %1</translation>
    </message>
    <message>
        <source>New Language</source>
        <translation>لغة جديدة</translation>
    </message>
    <message>
        <source>Enter language name</source>
        <translation>أدخل اسم اللغة</translation>
    </message>
    <message>
        <source>Language %1 is already defined. Choose a unique name.</source>
        <translation>اللغة %1 معرّفة من قبل. اختر اسمًا فريدًا.</translation>
    </message>
    <message>
        <source>Language name %1 cannot be used: %2</source>
        <translation>لا يمكن استخدام اسم اللغة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The files of %1 were found and loaded: %n clauses.</source>
        <translation>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جملة.</numerusform>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جملة.</numerusform>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جملتان.</numerusform>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جمل.</numerusform>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جملة.</numerusform>
            <numerusform>وُجدت ملفات %1 وحُمّلت: %n جملة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>حذف اللغة</translation>
    </message>
    <message>
        <source>Do you want to remove language %1</source>
        <translation>هل تريد حذف اللغة %1</translation>
    </message>
    <message>
        <source>No language left. Choose the &quot;+&quot; tab to add one.</source>
        <translation>لم تبق أي لغة. اختر لسان «+» لإضافة لغة.</translation>
    </message>
    <message>
        <source>RTL</source>
        <translation>من اليمين لليسار</translation>
    </message>
    <message>
        <source>Terminal Nodes</source>
        <translation>العقد الطرفية</translation>
    </message>
    <message>
        <source>Other Nodes</source>
        <translation>العقد الأخرى</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Previous clause</source>
        <translation>الجملة السابقة</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Next clause</source>
        <translation>الجملة التالية</translation>
    </message>
    <message>
        <source>Add a new clause</source>
        <translation>إضافة جملة جديدة</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the current clause</source>
        <translation>حذف الجملة الحالية</translation>
    </message>
    <message>
        <source>Copy the tree diagram</source>
        <translation>نسخ مخطط الشجرة</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Copy the tree diagram as RTF object</source>
        <translation>نسخ مخطط الشجرة ككائن RTF</translation>
    </message>
    <message>
        <source>Clause %1 of %2</source>
        <translation>الجملة %1 من %2</translation>
    </message>
</context>
<context>
    <name>WhyNot</name>
    <message>
        <source>Line %1, %2,</source>
        <translation>السطر %1، %2،</translation>
    </message>
    <message>
        <source>%1 (constituent %2)</source>
        <translation>%1 (المكوِّن %2)</translation>
    </message>
    <message>
        <source> (%1 adds a feature and so takes only a label without features, and %2 has some)</source>
        <translation> (%1 يضيف سمة فلا يقبل إلا وسمًا بلا سمات، و%2 له سمات)</translation>
    </message>
    <message>
        <source> (the category fits, but %1 asks for other features than %2 has)</source>
        <translation> (الفئة مناسبة، لكن %1 يطلب سمات غير التي لـ %2)</translation>
    </message>
    <message>
        <source>a daughter it needs is missing.</source>
        <translation>ينقصها ابن تحتاج إليه.</translation>
    </message>
    <message>
        <source>before %1 it needs %2, but nothing stands before it.</source>
        <translation>تحتاج قبل %1 إلى %2، لكن لا شيء قبله.</translation>
    </message>
    <message>
        <source>after %1 it needs %2, but nothing stands after it.</source>
        <translation>تحتاج بعد %1 إلى %2، لكن لا شيء بعده.</translation>
    </message>
    <message>
        <source>before %1 it needs %2, but finds %3 there%4.</source>
        <translation>تحتاج قبل %1 إلى %2، لكنها تجد هناك %3%4.</translation>
    </message>
    <message>
        <source>after %1 it needs %2, but finds %3 there%4.</source>
        <translation>تحتاج بعد %1 إلى %2، لكنها تجد هناك %3%4.</translation>
    </message>
    <message>
        <source>was not tried at %1: a conjunction rule is chosen by the constituent before C, and nothing stands before it.</source>
        <translation>لم تُجرَّب عند %1: قاعدة العطف يختارها المكوِّن الذي قبل C، ولا شيء قبله.</translation>
    </message>
    <message>
        <source>was not tried at %1: the rule of line %2 comes first with the mother %3, the constituent before C.</source>
        <translation>لم تُجرَّب عند %1: قاعدة السطر %2 تسبقها بالأم %3، المكوِّن الذي قبل C.</translation>
    </message>
    <message>
        <source>was not tried at %1: a conjunction rule is chosen by the constituent before C, and that is %2, not %3.</source>
        <translation>لم تُجرَّب عند %1: قاعدة العطف يختارها المكوِّن الذي قبل C، وهو %2 لا %3.</translation>
    </message>
    <message>
        <source>was not tried at %1: rules are looked up by the whole label, and %2 is not %3.</source>
        <translation>لم تُجرَّب عند %1: يُبحث عن القواعد بالوسم كاملًا، و%2 ليس %3.</translation>
    </message>
    <message>
        <source>did not combine at %1: %2</source>
        <translation>لم تركِّب عند %1: %2</translation>
    </message>
    <message>
        <source>did not combine at %1: the parse stopped at its limit of %2 steps.</source>
        <translation>لم تركِّب عند %1: توقف التحليل عند حدّه البالغ %2 خطوة.</translation>
    </message>
    <message>
        <source>did not combine at %1: the parse stopped when a phrase would have gone beyond %2 levels.</source>
        <translation>لم تركِّب عند %1: توقف التحليل حين كان مركَّب سيتجاوز %2 مستوى.</translation>
    </message>
    <message>
        <source>was not tried at %1: the head-driven pass stops at a C that begins the clause, so it never came to %2.</source>
        <translation>لم تُجرَّب عند %1: المرور الموجَّه بالرؤوس يتوقف عند C تبدأ به الجملة، فلم يصل قط إلى %2.</translation>
    </message>
    <message>
        <source>its open daughter %1 is required and does not accept it%2</source>
        <translation>ابنها المفتوح %1 لازم ولا يقبله%2</translation>
    </message>
    <message>
        <source>none of its open daughters, %1, accepts it</source>
        <translation>لا يقبله أي من أبنائها المفتوحة، %1</translation>
    </message>
    <message>
        <source> did not take %1 into %2: %1 stands after it, and %3.</source>
        <translation> لم تضمّ %1 إلى %2: %1 يأتي بعده، و%3.</translation>
    </message>
    <message>
        <source> did not take %1 into %2: %1 stands before it, and %3.</source>
        <translation> لم تضمّ %1 إلى %2: %1 يأتي قبله، و%3.</translation>
    </message>
    <message>
        <source>No rule has its head among the final constituents.</source>
        <translation>لا توجد قاعدة رأسها بين المكوِّنات النهائية.</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>One tab per language; the last tab adds a language</source>
        <translation>لسان لكل لغة؛ واللسان الأخير يضيف لغة</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>The language&apos;s phrase-structure rules, one per line</source>
        <translation>قواعد بنية العبارة للغة، قاعدة في كل سطر</translation>
    </message>
    <message>
        <source>The words on the first line, their categories on the second, glosses on the third and a translation on the fourth</source>
        <translation>الكلمات في السطر الأول، وفئاتها في الثاني، والشروح في الثالث، والترجمة في الرابع</translation>
    </message>
    <message>
        <source>Bracketed result</source>
        <translation>النتيجة بين أقواس</translation>
    </message>
    <message>
        <source>The clause&apos;s parse in brackets</source>
        <translation>تحليل الجملة بين أقواس</translation>
    </message>
    <message>
        <source>Tree diagram</source>
        <translation>مخطط الشجرة</translation>
    </message>
    <message>
        <source>The clause&apos;s parse drawn as a tree</source>
        <translation>تحليل الجملة مرسومًا شجرةً</translation>
    </message>
    <message>
        <source>Sets the colour of the %1: now %2</source>
        <translation>يضبط لون %1: الآن %2</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>إغلاق %1</translation>
    </message>
    <message>
        <source>Clause %1 of %2</source>
        <translation>الجملة %1 من %2</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
</context>
<context>
    <name>WindowKeyboard</name>
    <message>
        <source>Copy Tree Diagram</source>
        <translation>نسخ مخطط الشجرة</translation>
    </message>
    <message>
        <source>Copy Tree Diagram as RTF</source>
        <translation>نسخ مخطط الشجرة بصيغة RTF</translation>
    </message>
    <message>
        <source>Clauses</source>
        <translation>الجمل</translation>
    </message>
    <message>
        <source>Previous Clause</source>
        <translation>الجملة السابقة</translation>
    </message>
    <message>
        <source>Next Clause</source>
        <translation>الجملة التالية</translation>
    </message>
    <message>
        <source>Add Clause</source>
        <translation>إضافة جملة</translation>
    </message>
    <message>
        <source>Remove Clause…</source>
        <translation>حذف الجملة…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>تنسيق</translation>
    </message>
    <message>
        <source>Font…</source>
        <translation>الخط…</translation>
    </message>
    <message>
        <source>Font Size…</source>
        <translation>حجم الخط…</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Terminal Nodes Colour…</source>
        <translation>لون العقد الطرفية…</translation>
    </message>
    <message>
        <source>Other Nodes Colour…</source>
        <translation>لون العقد الأخرى…</translation>
    </message>
    <message>
        <source>Lines Colour…</source>
        <translation>لون الخطوط…</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>process %1 (%2) on %3</source>
        <translation>العملية %1 (%2) على %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>هذا الحاسوب</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>عملية أخرى</translation>
    </message>
</context>
</TS>
