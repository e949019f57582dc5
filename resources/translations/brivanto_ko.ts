<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow, right button</source>
        <translation>오른쪽 화살표, 오른쪽 단추</translation>
    </message>
    <message>
        <source>next colour</source>
        <translation>다음 색</translation>
    </message>
    <message>
        <source>Left arrow, left button</source>
        <translation>왼쪽 화살표, 왼쪽 단추</translation>
    </message>
    <message>
        <source>previous colour</source>
        <translation>이전 색</translation>
    </message>
    <message>
        <source>Enter, middle button</source>
        <translation>Enter, 가운데 단추</translation>
    </message>
    <message>
        <source>hide or show the panel</source>
        <translation>패널 숨기기 또는 표시</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open the documentation page in your browser</source>
        <translation>브라우저에서 문서 페이지 열기</translation>
    </message>
    <message>
        <source>Escape, Alt+F4</source>
        <translation>Esc, Alt+F4</translation>
    </message>
    <message>
        <source>quit at once</source>
        <translation>즉시 끝내기</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>이 도움말을 표시하고 끝내기</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>버전을 표시하고 끝내기</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>사용법: %1 [--help | --version]</translation>
    </message>
    <message>
        <source>Fills the monitor with pure test colours for finding dead and stuck pixels.</source>
        <translation>모니터를 순수한 테스트 색으로 채워 데드 픽셀과 스턱 픽셀을 찾습니다.</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <translation>그 밖의 인수는 무시합니다.</translation>
    </message>
    <message>
        <source>Keys work anywhere on the screen, mouse buttons on the background:</source>
        <translation>키는 화면 어디에서나, 마우스 단추는 배경에서 작동합니다:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>검은색 화면</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>흰색 화면</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Red Screen</source>
        <translation>빨간색 화면</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Green Screen</source>
        <translation>녹색 화면</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Blue Screen</source>
        <translation>파란색 화면</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The user&apos;s own colour: at most 70 pixels wide in bold 12-pixel Arial.</extracomment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom Color Screen(double click to change color)</source>
        <translation>사용자 지정 색 화면(색을 바꾸려면 두 번 클릭)</translation>
    </message>
    <message>
        <source>To test for dead or stuck pixels, cycle through all the colors below and carefully inspect the screen for pixels that do not match the</source>
        <extracomment>The first of two lines of one sentence, which the panel does not wrap: where the sentence breaks between the lines is the translator&apos;s choice (English breaks after &quot;the&quot;). Each line at most 682 pixels of 12-pixel sans-serif.</extracomment>
        <translation>데드 픽셀이나 스턱 픽셀을 찾으려면 아래의 모든 색을 차례로 바꿔 가며 선택한 색과 다른 픽셀이 없는지</translation>
    </message>
    <message>
        <source>selected color:</source>
        <extracomment>The rest of the sentence begun in the first line; the swatches follow below it.</extracomment>
        <translation>화면을 꼼꼼히 살펴보세요:</translation>
    </message>
    <message>
        <source>Brivanto on the Web</source>
        <translation>Brivanto 웹사이트</translation>
    </message>
    <message>
        <source>Left Arrow Key or Left Click - Select Previous Color From List</source>
        <translation>왼쪽 화살표 키 또는 마우스 왼쪽 클릭 - 목록에서 이전 색 선택</translation>
    </message>
    <message>
        <source>Right Arrow Key or Right Click - Select Next Color From List</source>
        <translation>오른쪽 화살표 키 또는 마우스 오른쪽 클릭 - 목록에서 다음 색 선택</translation>
    </message>
    <message>
        <source>Enter Key or Middle Mouse Button - Show or hide this panel</source>
        <translation>Enter 키 또는 마우스 가운데 단추 - 이 패널 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Escape Key - Exit The Program</source>
        <translation>Esc 키 - 프로그램 끝내기</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>Showing a test colour</source>
        <extracomment>Why the screen is kept awake, as the desktop may list it.</extracomment>
        <translation>테스트 색 표시 중</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>Previous Color</source>
        <extracomment>Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit</extracomment>
        <translation>이전 색</translation>
    </message>
    <message>
        <source>Next Color</source>
        <extracomment>Beside the Right Arrow key cap in the command strip</extracomment>
        <translation>다음 색</translation>
    </message>
    <message>
        <source>Show/Hide This Panel</source>
        <extracomment>Beside the Enter key cap in the command strip</extracomment>
        <translation>이 패널 표시/숨기기</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Beside the Esc key cap in the command strip: the command that quits the program</extracomment>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source>Choose Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>조작 패널</translation>
    </message>
    <message>
        <source>Test Colors</source>
        <translation>테스트 색</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed when there is no graphical session. Keep &quot;brivanto:&quot; and the variable names as they are.</extracomment>
        <translation>brivanto: 디스플레이를 열 수 없습니다. DISPLAY 또는 WAYLAND_DISPLAY를 설정하세요</translation>
    </message>
</context>
</TS>
