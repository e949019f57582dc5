<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Freccia destra, pulsante destro</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>colore successivo</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Freccia sinistra, pulsante sinistro</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>colore precedente</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Invio, pulsante centrale</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>nasconde o mostra il pannello</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>apre la documentazione nel browser</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>esce subito</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Uso: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Riempie lo schermo con colori di prova puri per trovare pixel morti e bloccati.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Ogni altro argomento viene ignorato.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>I tasti funzionano ovunque sullo schermo, i pulsanti del mouse sullo sfondo:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schermo nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Schermo bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Schermo rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Schermo verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Schermo blu</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>A scelta</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Schermo con colore personalizzato (doppio clic per cambiare colore)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Per individuare pixel morti o bloccati, scorri tutti i colori qui sotto ed esamina con attenzione lo schermo</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>alla ricerca di pixel che non corrispondano al colore selezionato:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto sul web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Tasto Freccia sinistra o clic sinistro – seleziona il colore precedente dell’elenco</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Tasto Freccia destra o clic destro – seleziona il colore successivo dell’elenco</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Tasto Invio o pulsante centrale del mouse – mostra o nascondi questo pannello</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Tasto Esc – esci dal programma</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Visualizzazione di un colore di prova</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Colore precedente</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Colore successivo</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Mostra/nascondi pannello</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello dei comandi</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Colori di prova</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: impossibile aprire il display; impostare DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
