<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Стрілка праворуч, права кнопка</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>наступний колір</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Стрілка ліворуч, ліва кнопка</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>попередній колір</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, середня кнопка</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>сховати або показати панель</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>відкрити сторінку документації у браузері</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>негайно вийти</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показати версію і вийти</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Використання: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Заповнює екран тестовими кольорами, щоб знайти биті та застряглі пікселі.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Усі інші аргументи ігноруються.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Клавіші діють будь-де на екрані, кнопки миші — на тлі:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Чорний екран</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Білий екран</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Червоний екран</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Зелений екран</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Синій екран</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Екран власного кольору (двічі клацніть, щоб змінити колір)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Щоб знайти биті або застряглі пікселі, переберіть по черзі всі кольори нижче та уважно огляньте</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>екран у пошуках пікселів, колір яких не збігається з вибраним:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto в інтернеті</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Клавіша «Стрілка ліворуч» або клацання лівою кнопкою — вибрати попередній колір зі списку</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Клавіша «Стрілка праворуч» або клацання правою кнопкою — вибрати наступний колір зі списку</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Клавіша Enter або середня кнопка миші — показати або сховати цю панель</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Клавіша Esc — вийти з програми</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Показ тестового кольору</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Попередній колір</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Наступний колір</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Показати/сховати панель</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель елементів керування</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Тестові кольори</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: не вдалося відкрити дисплей; встановіть DISPLAY або WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
