<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Strzałka w prawo, prawy przycisk</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>następny kolor</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Strzałka w lewo, lewy przycisk</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>poprzedni kolor</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, środkowy przycisk</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>ukrycie lub pokazanie panelu</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>otwarcie strony dokumentacji w przeglądarce</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>natychmiastowe zakończenie</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetlenie tej pomocy i zakończenie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetlenie wersji i zakończenie</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Użycie: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Wypełnia ekran kolorami testowymi, by znaleźć martwe i zablokowane piksele.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Wszystkie inne argumenty są ignorowane.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Klawisze działają w dowolnym miejscu ekranu, przyciski myszy – na tle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Biały ekran</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Czerwony ekran</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Zielony ekran</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Niebieski ekran</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Ekran we własnym kolorze (kliknij dwukrotnie, aby zmienić kolor)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Aby znaleźć martwe lub zablokowane piksele, przejdź kolejno przez wszystkie kolory poniżej i uważnie obejrzyj</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>ekran w poszukiwaniu pikseli, które nie pasują do wybranego koloru:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto w internecie</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Klawisz Strzałka w lewo lub kliknięcie lewym przyciskiem – wybierz poprzedni kolor z listy</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Klawisz Strzałka w prawo lub kliknięcie prawym przyciskiem – wybierz następny kolor z listy</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Klawisz Enter lub środkowy przycisk myszy – pokaż lub ukryj ten panel</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Klawisz Esc – zakończ program</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Wyświetlanie koloru testowego</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Poprzedni kolor</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Następny kolor</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Pokaż/ukryj panel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel elementów sterujących</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Kolory testowe</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: nie można otworzyć ekranu; ustaw DISPLAY lub WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
