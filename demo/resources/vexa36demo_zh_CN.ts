<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="about.ui" line="14"/>
        <source>About Vexa36DEMO</source>
        <translation>关于 Vexa36DEMO</translation>
    </message>
    <message>
        <location filename="about.ui" line="60"/>
        <source>Motion card demo</source>
        <translation>运动控制卡演示程序</translation>
    </message>
</context>
<context>
    <name>CVexa36DEMODlg</name>
    <message>
        <location filename="main_dialog.ui" line="14"/>
        <source>Vexa I/O DEMO</source>
        <translation>Vexa I/O 演示</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="75"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="76"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="77"/>
        <source>F&amp;unction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="78"/>
        <source>&amp;Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="80"/>
        <source>&amp;I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="83"/>
        <source>&amp;Scope...</source>
        <translation>示波器(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="81"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="81"/>
        <source>&amp;Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="83"/>
        <source>Inf&amp;omation</source>
        <translation>Inf&amp;ormation</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="84"/>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="107"/>
        <location filename="../tools/screenshots.cpp" line="86"/>
        <source>Can&apos;t open mutiple instances！</source>
        <translation>不能同时打开多个实例！</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="118"/>
        <source>&amp;About Vexa52DEMO...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="120"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="138"/>
        <source>Initialization Success！</source>
        <translation>初始化成功 ！</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="139"/>
        <source>Ready</source>
        <translation>准备就绪 ！</translation>
    </message>
    <message>
        <location filename="../src/main_dialog.cpp" line="141"/>
        <source>Initialization Fails！</source>
        <translation>初始化失败！</translation>
    </message>
</context>
<context>
    <name>CVexa36DEMODlgZh</name>
    <message>
        <location filename="main_dialog_zh.ui" line="14"/>
        <source>Vexa I/O DEMO</source>
        <translation>Vexa I/O 演示</translation>
    </message>
</context>
<context>
    <name>CVexaBCIODlg</name>
    <message>
        <location filename="io.ui" line="17"/>
        <source>Dedicated Input</source>
        <translation>专用输入</translation>
    </message>
    <message>
        <location filename="io.ui" line="330"/>
        <source>Encoder Feedback</source>
        <translation>编码器反馈</translation>
    </message>
    <message>
        <location filename="io.ui" line="588"/>
        <source>Card Selection</source>
        <translation>板卡选择</translation>
    </message>
    <message>
        <location filename="io.ui" line="616"/>
        <source>Universal Input</source>
        <translation>通用输入</translation>
    </message>
    <message>
        <location filename="io.ui" line="929"/>
        <source>Universal Output</source>
        <translation>通用输出</translation>
    </message>
</context>
<context>
    <name>CVexaBoardSettingsDlg</name>
    <message>
        <location filename="board_settings.ui" line="17"/>
        <source>Board Settings</source>
        <translation>板卡设置</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="23"/>
        <source>Pulse Mode</source>
        <translation>脉冲模式</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="46"/>
        <source>Position Mode</source>
        <translation>位置模式</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="69"/>
        <source>ORG Mode</source>
        <translation>回零模式</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="92"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="99"/>
        <source>A/B Phase Difference of 90 Degree</source>
        <translation>A/B 相位差 90 度</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="107"/>
        <source>Fre. Multi.</source>
        <translation>倍频</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="147"/>
        <source>Dedicated IO Settings</source>
        <translation>专用 IO 设置</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="153"/>
        <source>Axis #1</source>
        <translation>轴 #1</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="225"/>
        <source>Axis #2</source>
        <translation>轴 #2</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="297"/>
        <source>Axis #3</source>
        <translation>轴 #3</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="369"/>
        <source>Axis #4</source>
        <translation>轴 #4</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="441"/>
        <source>Axis #5</source>
        <translation>轴 #5</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="513"/>
        <source>Axis #6</source>
        <translation>轴 #6</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="585"/>
        <source>Alm</source>
        <translation>报警</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="631"/>
        <source>Card Selection</source>
        <translation>板卡选择</translation>
    </message>
    <message>
        <location filename="board_settings.ui" line="644"/>
        <source>CONFIRM</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>CVexaMessageDlg</name>
    <message>
        <location filename="message.ui" line="14"/>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>CVexaSimpleMotionDlg</name>
    <message>
        <location filename="simple_motion.ui" line="17"/>
        <source>Axis/Dir</source>
        <translation>轴/方向</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="23"/>
        <source>X：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="37"/>
        <location filename="simple_motion.ui" line="65"/>
        <location filename="simple_motion.ui" line="93"/>
        <location filename="simple_motion.ui" line="121"/>
        <source>neg. dir.</source>
        <translation>反向</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="44"/>
        <location filename="simple_motion.ui" line="72"/>
        <location filename="simple_motion.ui" line="100"/>
        <location filename="simple_motion.ui" line="128"/>
        <source>cw/ccw</source>
        <translation>双脉冲</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="51"/>
        <source>Y：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="79"/>
        <source>Z：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="107"/>
        <source>A：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="138"/>
        <source>Motion Type</source>
        <translation>运动类型</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="145"/>
        <source>constant speed</source>
        <translation>常速</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="150"/>
        <source>fast speed</source>
        <translation>快速</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="159"/>
        <source>pmove</source>
        <translation>点位</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="164"/>
        <source>vmove</source>
        <translation>连续</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="169"/>
        <source>hmove</source>
        <translation>回零</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="193"/>
        <source>Speed Para.</source>
        <translation>速度参数</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="199"/>
        <source>lowSpeed:</source>
        <translation>起始速度：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="213"/>
        <source>highSpeed:</source>
        <translation>最高速度：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="227"/>
        <source>Acceleration:</source>
        <translation>加速度：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="241"/>
        <source>Deceleration:</source>
        <translation>减速度：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="255"/>
        <source>Displacement:</source>
        <translation>位移：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="274"/>
        <location filename="simple_motion.ui" line="376"/>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="284"/>
        <source>sudden stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="294"/>
        <source>decel. stop</source>
        <translation>减速停止</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="304"/>
        <source>reset pos.</source>
        <translation>位置清零</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="314"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="326"/>
        <source>Reciprocating Motion</source>
        <translation>往复运动</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="332"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="339"/>
        <source>Times:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="353"/>
        <source>Delay Time:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="367"/>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="386"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="407"/>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="439"/>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <location filename="simple_motion.ui" line="471"/>
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
</context>
<context>
    <name>CVexaSystemInformationDlg</name>
    <message>
        <location filename="../src/system_information_dialog.cpp" line="18"/>
        <source> %1 card(s) inserted， %2 axe in total：<byte value="xd"/>
</source>
        <translation>共 %1 张板卡，共 %2 个轴：<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../src/system_information_dialog.cpp" line="23"/>
        <source>	Card Type： %1 , Firmware Ver.： %2.%3.%4 <byte value="xd"/>
</source>
        <translation>	板卡类型： %1 , 固件版本： %2.%3.%4 <byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../src/system_information_dialog.cpp" line="25"/>
        <source>	Library Ver.： %1.%2.%3 <byte value="xd"/>
</source>
        <translation>	函数库版本： %1.%2.%3 <byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../src/system_information_dialog.cpp" line="27"/>
        <source>	Driver Ver.： %1.%2.%3 <byte value="xd"/>
</source>
        <translation>	驱动程序版本： %1.%2.%3 <byte value="xd"/>
</translation>
    </message>
</context>
</TS>
