<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>右矢印キー、右ボタン</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>次の色</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>左矢印キー、左ボタン</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>前の色</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter キー、中ボタン</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>パネルを非表示/表示</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>ブラウザーでドキュメントのページを開く</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc、Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>すぐに終了</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョン情報を表示して終了</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>使い方: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>画面全体を純色のテストカラーで塗りつぶし、ドット抜けや輝点を見つけます。</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>その他の引数は無視されます。</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>キーは画面のどこでも、マウスボタンは背景の上で使えます:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>黒の画面</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>白の画面</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>赤の画面</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>緑の画面</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>青の画面</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>カスタムカラーの画面（ダブルクリックで色を変更）</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>ドット抜けや輝点を見つけるには、下のすべての色を順番に表示し、選択した色と違う画素がないか</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>画面をよく確認してください：</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto のウェブサイト</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>左矢印キーまたは左クリック - 一覧の前の色を選択</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>右矢印キーまたは右クリック - 一覧の次の色を選択</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter キーまたはマウスの中ボタン - このパネルの表示/非表示を切り替え</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc キー - プログラムを終了</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>テストカラーを表示中</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>前の色</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>次の色</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>パネルの表示/非表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>操作パネル</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>テストカラー</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: ディスプレイを開けません。DISPLAY または WAYLAND_DISPLAY を設定してください</translation>
    </message>
</context>
</TS>
