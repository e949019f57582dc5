<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Flecha derecha, botón derecho</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>color siguiente</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Flecha izquierda, botón izquierdo</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>color anterior</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Intro, botón central</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>ocultar o mostrar el panel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>abrir la documentación en el navegador</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>salir inmediatamente</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Uso: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Llena la pantalla de colores puros para detectar píxeles muertos o atascados.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Se ignora cualquier otro argumento.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Las teclas actúan en toda la pantalla; los botones del ratón, sobre el fondo:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Pantalla blanca</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Pantalla roja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Pantalla verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Pantalla azul</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Pantalla de color personalizado (doble clic para cambiar el color)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Para detectar píxeles muertos o atascados, recorra todos los colores de abajo y examine con atención</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>la pantalla en busca de píxeles que no coincidan con el color seleccionado:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto en la web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Tecla Flecha izquierda o clic izquierdo – seleccionar el color anterior de la lista</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Tecla Flecha derecha o clic derecho – seleccionar el color siguiente de la lista</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Tecla Intro o botón central del ratón – mostrar u ocultar este panel</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Tecla Esc – salir del programa</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Mostrando un color de prueba</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Color anterior</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Color siguiente</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Mostrar/ocultar panel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de mandos</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Colores de prueba</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: no se puede abrir una pantalla; defina DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
