<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Стрелка вправо, правая кнопка</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>следующий цвет</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Стрелка влево, левая кнопка</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>предыдущий цвет</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, средняя кнопка</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>скрыть или показать панель</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>открыть страницу документации в браузере</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>сразу выйти</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Использование: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Заливает экран тестовыми цветами для поиска битых и застрявших пикселей.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Все остальные аргументы игнорируются.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Клавиши действуют в любом месте экрана, кнопки мыши — на фоне:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Белый экран</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Красный экран</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Зелёный экран</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Синий экран</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Экран своего цвета (дважды щёлкните, чтобы изменить цвет)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Чтобы найти битые или застрявшие пиксели, переберите по очереди все цвета ниже и внимательно</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>осмотрите экран в поисках пикселей, цвет которых не совпадает с выбранным:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto в интернете</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Клавиша «Стрелка влево» или щелчок левой кнопкой — выбрать предыдущий цвет из списка</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Клавиша «Стрелка вправо» или щелчок правой кнопкой — выбрать следующий цвет из списка</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Клавиша Enter или средняя кнопка мыши — показать или скрыть эту панель</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Клавиша Esc — выход из программы</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Показ тестового цвета</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Предыдущий цвет</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Следующий цвет</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Показать/скрыть панель</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель элементов управления</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Тестовые цвета</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: не удалось открыть дисплей; задайте DISPLAY или WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
