<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Pijl-rechts, rechtermuisknop</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>volgende kleur</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Pijl-links, linkermuisknop</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>vorige kleur</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, middelste muisknop</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>het paneel verbergen of tonen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>de documentatiepagina in de browser openen</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>meteen afsluiten</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>deze hulptekst tonen en stoppen</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Gebruik: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Vult het scherm met testkleuren om dode en vastzittende pixels te vinden.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Alle andere argumenten worden genegeerd.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Toetsen werken overal op het scherm, muisknoppen op de achtergrond:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Zwart scherm</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Wit scherm</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Rood scherm</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Groen scherm</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Blauw scherm</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Scherm in eigen kleur (dubbelklik om de kleur te wijzigen)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Om dode of vastzittende pixels te vinden, loopt u alle kleuren hieronder langs en bekijkt u het scherm</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>zorgvuldig op pixels die niet overeenkomen met de geselecteerde kleur:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto op het web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Toets Pijl-links of klik met de linkermuisknop – vorige kleur uit de lijst selecteren</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Toets Pijl-rechts of klik met de rechtermuisknop – volgende kleur uit de lijst selecteren</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter-toets of middelste muisknop – dit paneel tonen of verbergen</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc-toets – het programma afsluiten</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Er wordt een testkleur getoond</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Vorige kleur</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Volgende kleur</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Paneel tonen/verbergen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Testkleuren</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: kan geen display openen; stel DISPLAY of WAYLAND_DISPLAY in</translation>
    </message>
</context>
</TS>
