<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Šipka vpravo, pravé tlačítko</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>další barva</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Šipka vlevo, levé tlačítko</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>předchozí barva</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, prostřední tlačítko</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>skrýt nebo zobrazit panel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>otevřít stránku s dokumentací v prohlížeči</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>okamžitě ukončit</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>zobrazit tuto nápovědu a skončit</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>zobrazit verzi a skončit</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Použití: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Vyplní monitor čistými barvami pro hledání mrtvých a zaseknutých pixelů.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Jakékoli další argumenty se ignorují.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Klávesy fungují kdekoli na obrazovce, tlačítka myši na pozadí:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Černá obrazovka</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Bílá obrazovka</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Červená obrazovka</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Zelená obrazovka</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Modrá obrazovka</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Obrazovka ve vlastní barvě (dvojitým kliknutím barvu změníte)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Chcete-li najít mrtvé nebo zaseknuté pixely, projděte postupně všechny barvy níže a pozorně si prohlédněte</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>obrazovku, zda na ní nejsou pixely, které neodpovídají vybrané barvě:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto na webu</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Klávesa šipka vlevo nebo kliknutí levým tlačítkem – vybrat předchozí barvu ze seznamu</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Klávesa šipka vpravo nebo kliknutí pravým tlačítkem – vybrat další barvu ze seznamu</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Klávesa Enter nebo prostřední tlačítko myši – zobrazit nebo skrýt tento panel</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Klávesa Esc – ukončit program</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Zobrazuje se testovací barva</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Předchozí barva</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Další barva</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Zobrazit/skrýt panel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel ovládacích prvků</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Testovací barvy</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Příkazy</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: nelze otevřít displej; nastavte DISPLAY nebo WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
