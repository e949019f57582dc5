<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>右方向键、鼠标右键</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>下一个颜色</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>左方向键、鼠标左键</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>上一个颜色</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter 键、鼠标中键</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>隐藏或显示面板</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>在浏览器中打开文档页面</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc、Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>立即退出</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>用法：%1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>用纯色测试颜色填满显示器，以便查找坏点和亮点。</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>其他参数一律忽略。</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>按键在屏幕任意位置均可使用，鼠标按键需在背景上使用：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>黑色屏幕</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>白色屏幕</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>红色屏幕</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>绿色屏幕</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>蓝色屏幕</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>自定义颜色屏幕（双击可更改颜色）</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>要查找坏点或亮点，请依次切换下方的所有颜色，并仔细检查屏幕上</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>是否有与所选颜色不一致的像素：</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto 网站</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>左方向键或鼠标左键单击 - 选择列表中的上一个颜色</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>右方向键或鼠标右键单击 - 选择列表中的下一个颜色</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter 键或鼠标中键 - 显示或隐藏此面板</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc 键 - 退出程序</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>正在显示测试颜色</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>上一个颜色</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>下一个颜色</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>显示/隐藏此面板</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>操作面板</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>测试颜色</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: 无法打开显示设备；请设置 DISPLAY 或 WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
