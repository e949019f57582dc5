<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Flèche droite, bouton droit</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>couleur suivante</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Flèche gauche, bouton gauche</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>couleur précédente</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Entrée, bouton central</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>masquer ou afficher le panneau</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>ouvrir la documentation dans le navigateur</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Échap, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>quitter immédiatement</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Utilisation&#xa0;: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Remplit l’écran de couleurs de test pour repérer les pixels morts ou bloqués.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Tout autre argument est ignoré.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Les touches agissent partout sur l’écran, les boutons de souris sur le fond&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Écran blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Écran rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Écran vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Écran bleu</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Au choix</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Écran de la couleur de votre choix (double-cliquez pour changer la couleur)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Pour repérer les pixels morts ou bloqués, faites défiler toutes les couleurs ci-dessous et examinez</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>attentivement l’écran à la recherche de pixels qui ne correspondent pas à la couleur sélectionnée&#xa0;:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto sur le Web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Touche Flèche gauche ou clic gauche – sélectionner la couleur précédente dans la liste</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Touche Flèche droite ou clic droit – sélectionner la couleur suivante dans la liste</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Touche Entrée ou bouton central de la souris – afficher ou masquer ce panneau</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Touche Échap – quitter le programme</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Affichage d’une couleur de test</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Couleur précédente</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Couleur suivante</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Afficher/masquer le panneau</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commandes</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Couleurs de test</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: impossible d’ouvrir l’affichage&#xa0;; définissez DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
