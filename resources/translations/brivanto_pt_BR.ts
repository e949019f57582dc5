<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Seta para a direita, botão direito</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>próxima cor</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Seta para a esquerda, botão esquerdo</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>cor anterior</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, botão do meio</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>ocultar ou mostrar o painel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>abrir a documentação no navegador</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>sair imediatamente</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Uso: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Preenche a tela com cores de teste puras para achar pixels mortos e travados.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Qualquer outro argumento é ignorado.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>As teclas funcionam em qualquer lugar da tela; os botões do mouse, no fundo:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Tela preta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Tela branca</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Tela vermelha</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Tela verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Tela azul</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Outra</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Tela com cor personalizada (clique duas vezes para mudar a cor)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Para encontrar pixels mortos ou travados, percorra todas as cores abaixo e examine a tela com atenção</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>em busca de pixels que não correspondam à cor selecionada:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto na web</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Tecla Seta para a esquerda ou clique com o botão esquerdo – selecionar a cor anterior da lista</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Tecla Seta para a direita ou clique com o botão direito – selecionar a próxima cor da lista</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Tecla Enter ou botão do meio do mouse – mostrar ou ocultar este painel</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Tecla Esc – sair do programa</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Exibindo uma cor de teste</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Cor anterior</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Próxima cor</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Mostrar/ocultar painel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de comandos</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Cores de teste</translation>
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
        <translation>brivanto: não foi possível abrir o display; defina DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
