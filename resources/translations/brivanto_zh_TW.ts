<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>向右鍵、滑鼠右鍵</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>下一個顏色</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>向左鍵、滑鼠左鍵</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>上一個顏色</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter 鍵、滑鼠中鍵</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>隱藏或顯示面板</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>在瀏覽器中開啟說明文件頁面</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc、Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>立即結束</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>顯示此說明並結束</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>顯示版本並結束</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>用法：%1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>以純色測試顏色填滿螢幕，用來找出壞點和亮點。</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>其他引數一律忽略。</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>按鍵在螢幕任何位置都有效，滑鼠按鈕則須在背景上使用：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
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
        <translation>黑色螢幕</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>白色螢幕</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>紅色螢幕</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>綠色螢幕</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>藍色螢幕</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>自訂顏色螢幕（按兩下可變更顏色）</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>要找出壞點或亮點，請依序切換下方的所有顏色，並仔細檢查螢幕上</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>是否有與所選顏色不符的像素：</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto 網站</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>向左鍵或按一下滑鼠左鍵 - 選取清單中的上一個顏色</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>向右鍵或按一下滑鼠右鍵 - 選取清單中的下一個顏色</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter 鍵或滑鼠中鍵 - 顯示或隱藏此面板</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc 鍵 - 結束程式</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>正在顯示測試顏色</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>上一個顏色</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>下一個顏色</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>顯示/隱藏此面板</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>操作面板</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>測試顏色</translation>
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
        <translation>brivanto: 無法開啟顯示器；請設定 DISPLAY 或 WAYLAND_DISPLAY</translation>
    </message>
</context>
</TS>
