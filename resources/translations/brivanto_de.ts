<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Pfeiltaste rechts, rechte Maustaste</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>nächste Farbe</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Pfeiltaste links, linke Maustaste</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>vorherige Farbe</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Eingabetaste, mittlere Maustaste</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>Bedienfeld aus- oder einblenden</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>Dokumentationsseite im Browser öffnen</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>sofort beenden</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Aufruf: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Füllt den Monitor mit reinen Testfarben, um tote und hängende Pixel zu finden.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Alle anderen Argumente werden ignoriert.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Tasten wirken überall auf dem Bildschirm, Maustasten auf dem Hintergrund:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Weißer Bildschirm</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Roter Bildschirm</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Grüner Bildschirm</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Blauer Bildschirm</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Bildschirm in eigener Farbe (Doppelklick, um die Farbe zu ändern)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Um tote oder hängende Pixel zu finden, gehen Sie nacheinander alle unten stehenden Farben durch</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>und suchen Sie den Bildschirm sorgfältig nach Pixeln ab, die nicht der ausgewählten Farbe entsprechen:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto im Web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Pfeiltaste links oder Linksklick – vorherige Farbe aus der Liste wählen</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Pfeiltaste rechts oder Rechtsklick – nächste Farbe aus der Liste wählen</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Eingabetaste oder mittlere Maustaste – dieses Bedienfeld ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc-Taste – Programm beenden</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Eine Testfarbe wird angezeigt</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Vorherige Farbe</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Nächste Farbe</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Bedienfeld ein-/ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Testfarben</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: Anzeige kann nicht geöffnet werden; setzen Sie DISPLAY oder WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
