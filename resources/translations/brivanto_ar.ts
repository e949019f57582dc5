<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>السهم الأيمن، الزر الأيمن</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>اللون التالي</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>السهم الأيسر، الزر الأيسر</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>اللون السابق</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter، الزر الأوسط</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>إخفاء اللوحة أو إظهارها</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>فتح صفحة التوثيق في المتصفح</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc، Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>الخروج فورًا</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>عرض هذه المساعدة والخروج</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>عرض الإصدار والخروج</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>الاستخدام: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>يملأ الشاشة بألوان اختبار نقية للعثور على البكسلات الميتة والعالقة.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>يُتجاهَل أي وسيط آخر.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>تعمل المفاتيح في أي مكان على الشاشة، وأزرار الفأرة على الخلفية:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>شاشة سوداء</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>شاشة بيضاء</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>شاشة حمراء</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>شاشة خضراء</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>شاشة زرقاء</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>مخصَّص</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>شاشة بلون مخصَّص (انقر نقرًا مزدوجًا لتغيير اللون)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>للعثور على البكسلات الميتة أو العالقة، تنقّل بين جميع الألوان أدناه وافحص الشاشة بعناية بحثًا عن بكسلات</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>لا تطابق اللون المحدَّد:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto على الويب</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>مفتاح السهم الأيسر أو النقر بالزر الأيسر - اختيار اللون السابق من القائمة</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>مفتاح السهم الأيمن أو النقر بالزر الأيمن - اختيار اللون التالي من القائمة</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>مفتاح Enter أو زر الفأرة الأوسط - إظهار هذه اللوحة أو إخفاؤها</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>مفتاح Esc - الخروج من البرنامج</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>جارٍ عرض لون اختبار</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>اللون السابق</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>اللون التالي</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>إظهار/إخفاء اللوحة</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>اختر لونًا</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>لوحة عناصر التحكم</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>ألوان الاختبار</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>الأوامر</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: تعذَّر فتح شاشة العرض؛ اضبط DISPLAY أو WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
