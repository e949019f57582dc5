<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>Sağ ok, sağ düğme</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>sonraki renk</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>Sol ok, sol düğme</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>önceki renk</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, orta düğme</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>paneli gizle veya göster</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>belgelendirme sayfasını tarayıcıda aç</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>hemen çık</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>sürüm bilgisini göster ve çık</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>Kullanım: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>Ölü ve sıkışmış pikselleri bulmak için ekranı saf test renkleriyle doldurur.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>Diğer tüm argümanlar yok sayılır.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>Tuşlar ekranın her yerinde, fare düğmeleri arka planda çalışır:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Siyah ekran</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Beyaz ekran</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>Kırmızı ekran</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>Yeşil ekran</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>Mavi ekran</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>Özel renkli ekran (rengi değiştirmek için çift tıklayın)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>Ölü veya sıkışmış pikselleri bulmak için aşağıdaki tüm renkleri sırayla seçin ve ekranda seçili renkle</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>eşleşmeyen piksel olup olmadığını dikkatlice inceleyin:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Web&apos;de Brivanto</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>Sol ok tuşu veya sol tıklama – listeden önceki rengi seç</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>Sağ ok tuşu veya sağ tıklama – listeden sonraki rengi seç</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter tuşu veya farenin orta düğmesi – bu paneli göster veya gizle</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc tuşu – programdan çık</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>Bir test rengi gösteriliyor</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>Önceki renk</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>Sonraki renk</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>Paneli göster/gizle</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>Renk seç</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>Test renkleri</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: ekran açılamıyor; DISPLAY veya WAYLAND_DISPLAY değişkenini ayarlayın</translation>
    </message>
</context>
</TS>
