<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QHostInfoAgent</name>
    <message>
        <source>Host not found</source>
        <translation>Host not found</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>file to open is a directory</source>
        <translation>file to open is a directory</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
</context>
<context>
    <name>veluna</name>
    <message>
        <source>用法</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>选项</source>
        <comment>placeholder in the usage line</comment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>子命令</source>
        <comment>placeholder in the usage line</comment>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>子命令…</source>
        <comment>placeholder in the usage line</comment>
        <translation>SUBCOMMANDS</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>必填</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>需要</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>不能同用</source>
        <translation>Excludes</translation>
    </message>
    <message>
        <source>环境变量</source>
        <translation>Env</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>选项</source>
        <comment>heading of the options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>子命令</source>
        <comment>heading of the commands</comment>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>显示此帮助并退出</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>显示每个命令的帮助并退出</source>
        <translation>Print the help of every command and exit</translation>
    </message>
    <message>
        <source>显示版本并退出</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>需要一个子命令</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1：%2不在{%3}之中</source>
        <translation>%1: %2 not in {%3}</translation>
    </message>
    <message>
        <source>%1：缺少%2个值（%3）</source>
        <translation>%1: %2 required %3 missing</translation>
    </message>
    <message>
        <source>%1：最多%2个，却给了%3个</source>
        <translation>%1: At Most %2 required but received %3</translation>
    </message>
    <message>
        <source>%1：至少%2个，却只给了%3个</source>
        <translation>%1: At least %2 required but received %3</translation>
    </message>
    <message>
        <source>%2须有%1个值，却给了%3个</source>
        <translation>Expected exactly %1 arguments to %2, got %3</translation>
    </message>
    <message>
        <source>%2至少须有%1个值，却给了%3个</source>
        <translation>Expected at least %1 arguments to %2, got %3</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <comment>one argument</comment>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <comment>several arguments</comment>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1不能与%2同用</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>%1须与%2同用</source>
        <translation>%1 requires %2</translation>
    </message>
    <message>
        <source>%2不接受%1</source>
        <translation>The value %1 is not an allowed value for %2</translation>
    </message>
    <message>
        <source>无法转换：%1 = %2</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>%1：开关只能给一次</source>
        <translation>%1: too many inputs for a flag</translation>
    </message>
    <message>
        <source>%1：应为true、false或数字</source>
        <translation>%1: Should be true/false or a number</translation>
    </message>
    <message>
        <source>没有此端口</source>
        <translation>no such port</translation>
    </message>
    <message>
        <source>存在</source>
        <translation>present</translation>
    </message>
    <message>
        <source>不存在</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>界面的语言：zh（中文）或en（英文）；不给时随区域设置</source>
        <translation>The interface&apos;s language: zh (Chinese) or en (English); without it, the locale&apos;s</translation>
    </message>
    <message>
        <source>加--help可看用法。</source>
        <translation>Run with --help for more information.</translation>
    </message>
    <message>
        <source>无法写入标准输出，结果不完整</source>
        <translation>standard output could not be written; the result is incomplete</translation>
    </message>
    <message>
        <source>没有可回答的终端，什么也没有发送（--yes可代答）</source>
        <translation>no terminal to answer on; nothing sent (--yes answers it)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>找不到翻译文件%1，它所译的文字照原文显示</source>
        <translation>no translation file %1; its texts are shown as written</translation>
    </message>
    <message>
        <source>   请按呼叫器的服务键!     ……4秒钟后自动返回……</source>
        <translation>   Press Service key!     ...back in 4 s...</translation>
    </message>
    <message>
        <source> 请按催菜器的任意键加#键     ……4秒钟后自动返回……</source>
        <translation> Press any key + #     ...back in 4 s...</translation>
    </message>
    <message>
        <source>端口可以是COM1至COM9、设备路径、tcp://主机:端口或rfc2217://主机:端口</source>
        <translation>a port is COM1 to COM9, a device path, tcp://HOST:PORT or rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>端口“%1”：%2</source>
        <translation>port &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>主机后面缺少端口号</source>
        <translation>missing port number after the host</translation>
    </message>
    <message>
        <source>端口号“%1”无效（1至65535）</source>
        <translation>bad port number &quot;%1&quot; (1 to 65535)</translation>
    </message>
    <message>
        <source>IPv6地址前有“[”，后面缺少“]”</source>
        <translation>&apos;[&apos; without &apos;]&apos; around the IPv6 address</translation>
    </message>
    <message>
        <source>方括号中的“%1”不是IPv6地址</source>
        <translation>&quot;%1&quot; in brackets is no IPv6 address</translation>
    </message>
    <message>
        <source>“]”后面应是“:端口”，而不是“%1”</source>
        <translation>&quot;%1&quot; after &apos;]&apos; where &apos;:PORT&apos; belongs</translation>
    </message>
    <message>
        <source>IPv6地址要写在方括号中，例如tcp://[::1]:4001</source>
        <translation>an IPv6 address goes in brackets, e.g. tcp://[::1]:4001</translation>
    </message>
    <message>
        <source>缺少主机</source>
        <translation>empty host</translation>
    </message>
    <message>
        <source>主机“%1”无效</source>
        <translation>bad host &quot;%1&quot;</translation>
    </message>
    <message>
        <source>“%1”会连到%2；IPv4地址请写成四个数，例如192.0.2.7</source>
        <translation>&quot;%1&quot; would reach %2; write an IPv4 address as four numbers, e.g. 192.0.2.7</translation>
    </message>
    <message>
        <source>没有指定端口；%1</source>
        <translation>no port named; %1</translation>
    </message>
    <message>
        <source>COM端口是COM1至COM9</source>
        <translation>COM ports are COM1 to COM9</translation>
    </message>
    <message>
        <source>%1：本机没有这个串口</source>
        <translation>%1: no such serial port on this machine</translation>
    </message>
    <message>
        <source>读取</source>
        <comment>what failed on the line</comment>
        <translation>read</translation>
    </message>
    <message>
        <source>写入</source>
        <comment>what failed on the line</comment>
        <translation>write</translation>
    </message>
    <message>
        <source>%1: %2（用户须加入dialout组）</source>
        <translation>%1: %2 (the user must be in the dialout group)</translation>
    </message>
    <message>
        <source>%1失败：端口没有打开</source>
        <translation>%1 failed: the port is not open</translation>
    </message>
    <message>
        <source>%1: 设备已断开</source>
        <translation>%1: the device went away</translation>
    </message>
    <message>
        <source>%1: %2失败：%3</source>
        <translation>%1: %2 failed: %3</translation>
    </message>
    <message>
        <source>%1: 不是串口设备</source>
        <translation>%1: not a serial device</translation>
    </message>
    <message>
        <source>%1已打开</source>
        <translation>%1 opened</translation>
    </message>
    <message>
        <source>未知的故障</source>
        <translation>an unknown fault</translation>
    </message>
    <message>
        <source>%1波特，数据位%2，校验%3，停止位%4</source>
        <translation>%1 baud, data size %2, parity %3, stop size %4</translation>
    </message>
    <message>
        <source>不是网络端口</source>
        <translation>not a network port</translation>
    </message>
    <message>
        <source>%1秒内没有连上</source>
        <translation>no connection within %1 s</translation>
    </message>
    <message>
        <source>服务器%1秒内没有确认线路设置（RFC 2217）</source>
        <translation>the server confirmed no line settings (RFC 2217) within %1 s</translation>
    </message>
    <message>
        <source>服务器把线路设为%1，而不是%2</source>
        <translation>the server set the line to %1, not %2</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>传呼号，1至40</source>
        <translation>pager number, 1 to 40</translation>
    </message>
    <message>
        <source>地址码，最多7位数字</source>
        <translation>address code, up to 7 digits</translation>
    </message>
    <message>
        <source>传呼机机型</source>
        <translation>pager model</translation>
    </message>
    <message>
        <source>极性</source>
        <translation>polarity</translation>
    </message>
    <message>
        <source>速率</source>
        <translation>rate</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>tone</translation>
    </message>
    <message>
        <source>餐桌号，1至65535</source>
        <translation>table number, 1 to 65535</translation>
    </message>
    <message>
        <source>餐桌的传呼号1至3，每个1至199</source>
        <translation>pagers 1 to 3 of the table, each 1 to 199</translation>
    </message>
    <message>
        <source>频率，MHz</source>
        <translation>frequency, MHz</translation>
    </message>
    <message>
        <source>只设此号码的接收器，1至80</source>
        <translation>only the receiver of this number, 1 to 80</translation>
    </message>
    <message>
        <source>接收器号码，1至80</source>
        <translation>receiver number, 1 to 80</translation>
    </message>
    <message>
        <source>初始化内置接收器（命令8）</source>
        <translation>initialise the internal receiver (command 8)</translation>
    </message>
    <message>
        <source>清除主机存储的所有内容（命令9）；先询问</source>
        <translation>erase everything the host holds (command 9); asks first</translation>
    </message>
    <message>
        <source>不询问直接清除</source>
        <translation>erase without asking</translation>
    </message>
    <message>
        <source>频率，100至500 MHz，步进12.5 kHz</source>
        <translation>frequency, 100 to 500 MHz in steps of 12.5 kHz</translation>
    </message>
    <message>
        <source>清除发射机的设置（命令11）；先询问</source>
        <translation>clear the transmitter setting (command 11); asks first</translation>
    </message>
    <message>
        <source>不询问直接清除设置</source>
        <translation>clear without asking</translation>
    </message>
    <message>
        <source>设置信息机类型（命令19）</source>
        <translation>set the message unit&apos;s type (command 19)</translation>
    </message>
    <message>
        <source>数字（数字机）或语音（语音机）</source>
        <translation>Digital (a digital unit) or Voice (a voice unit)</translation>
    </message>
    <message>
        <source>设置显示屏的显示方式和间隔时间（命令12）</source>
        <translation>set the display&apos;s mode and interval (command 12)</translation>
    </message>
    <message>
        <source>闪烁（或数字）：闪烁显示；滚动（或语音）：滚动显示</source>
        <translation>Flashing (or Digital): flashing display; Scrolling (or Voice): scrolling display</translation>
    </message>
    <message>
        <source>秒数，2至30；不给时用该方式的默认值，并先提示</source>
        <translation>seconds, 2 to 30; without it the mode&apos;s default, after a note</translation>
    </message>
    <message>
        <source>默认间隔时间的提示视为已读</source>
        <translation>take the default interval&apos;s note as read</translation>
    </message>
    <message>
        <source>把按下服务键的呼叫器登记到转发器（命令3）</source>
        <translation>register the caller whose service key is pressed in the repeater (command 3)</translation>
    </message>
    <message>
        <source>把按下服务键的呼叫器从转发器中删除（命令7）</source>
        <translation>remove the caller whose service key is pressed from the repeater (command 7)</translation>
    </message>
    <message>
        <source>催菜器号码，1至9</source>
        <translation>device number, 1 to 9</translation>
    </message>
    <message>
        <source>语音信息机为餐桌呼叫器所说的内容（命令20）</source>
        <translation>what a voice message unit says for table callers (command 20)</translation>
    </message>
    <message>
        <source>数字号码的发音</source>
        <translation>language of the numbers</translation>
    </message>
    <message>
        <source>呼叫发起人；&quot;&quot;为不设</source>
        <translation>call initiator word; &quot;&quot; for none</translation>
    </message>
    <message>
        <source>1键的提示语；&quot;&quot;为不设</source>
        <translation>phrase of key 1; &quot;&quot; for none</translation>
    </message>
    <message>
        <source>2键的提示语</source>
        <translation>phrase of key 2</translation>
    </message>
    <message>
        <source>3键的提示语</source>
        <translation>phrase of key 3</translation>
    </message>
    <message>
        <source>2键没有提示语</source>
        <translation>key 2 without a phrase</translation>
    </message>
    <message>
        <source>3键没有提示语</source>
        <translation>key 3 without a phrase</translation>
    </message>
    <message>
        <source>手持呼叫器的呼叫让服务员去哪里（命令21和22）</source>
        <translation>where handheld callers&apos; calls send the staff (commands 21 and 22)</translation>
    </message>
    <message>
        <source>table：按餐桌号呼叫；pager：按传呼号呼叫</source>
        <translation>table: calls by table number; pager: calls by pager number</translation>
    </message>
    <message>
        <source>呼叫地点；不给时用窗口的默认值（按餐桌号为厨房，按传呼号为总台）</source>
        <translation>calling place; without it the window&apos;s default (Kitchen by table, Front desk by pager)</translation>
    </message>
    <message>
        <source>写入、删除和导入传呼机</source>
        <translation>write, delete and import pagers</translation>
    </message>
    <message>
        <source>把餐桌呼叫器绑定到传呼机，删除餐桌的绑定</source>
        <translation>bind table callers to pagers, delete a table&apos;s bindings</translation>
    </message>
    <message>
        <source>接收器的频率和号码，内置接收器的初始化</source>
        <translation>the receivers&apos; frequency and number, the internal receiver&apos;s initialisation</translation>
    </message>
    <message>
        <source>主机的初始化</source>
        <translation>the host&apos;s initialisation</translation>
    </message>
    <message>
        <source>发射机的频率</source>
        <translation>the paging transmitter&apos;s frequency</translation>
    </message>
    <message>
        <source>经转发器的呼叫器</source>
        <translation>callers served through the repeater</translation>
    </message>
    <message>
        <source>催菜器</source>
        <translation>urge-dish devices</translation>
    </message>
    <message>
        <source>语音信息机所说的内容</source>
        <translation>what a voice message unit says</translation>
    </message>
    <message>
        <source>两份内容中只能有一份是主机</source>
        <translation>only one of the two images can be the host</translation>
    </message>
    <message>
        <source>逐项对比两份内容，与读取窗口的“对比…”相同；状态0为相同，1为不同</source>
        <translation>compare two images item by item, as the read window&apos;s Compare… does; status 0 the same, 1 different</translation>
    </message>
    <message>
        <source>之前的内容：内容文件，或host（此时读取主机）</source>
        <translation>the image before: an image file, or host to read the host now</translation>
    </message>
    <message>
        <source>之后的内容：内容文件，或host</source>
        <translation>the image after: an image file, or host</translation>
    </message>
    <message>
        <source>以JSON输出差异</source>
        <translation>the differences as JSON</translation>
    </message>
    <message>
        <source>项目有：%1</source>
        <translation>the items are: %1</translation>
    </message>
    <message>
        <source>内容文件各项目的按类型显示，与读取窗口所显示的相同</source>
        <translation>the typed display of an image file&apos;s items, as the read window shows them</translation>
    </message>
    <message>
        <source>主机（2048字节）或接收机（256字节）的内容文件</source>
        <translation>a host (2048 bytes) or receiver (256 bytes) image file</translation>
    </message>
    <message>
        <source>读取窗口列表中的项目（%1）；不给时为全部</source>
        <translation>items of the read window&apos;s list (%1); all by default</translation>
    </message>
    <message>
        <source>以CSV输出传呼机列表（传呼号、pagers）或餐桌呼叫器列表（餐桌号、tables），与读取窗口导出的相同</source>
        <translation>the pager list (Pagers, pagers) or the table-caller list (Table callers, tables) as CSV, as the read window exports it</translation>
    </message>
    <message>
        <source>以JSON输出每个项目的值</source>
        <translation>every item&apos;s values as JSON</translation>
    </message>
    <message>
        <source>内容文件的内存排列，与读取窗口所显示的相同</source>
        <translation>the memory listing of an image file, as the read window shows it</translation>
    </message>
    <message>
        <source>主机或接收机的内容文件</source>
        <translation>a host or receiver image file</translation>
    </message>
    <message>
        <source>把CSV文件或工作簿中的传呼机（传呼号,地址码,机型,极性,速率,音调）写入主机，与读取窗口的“导入…”相同；先询问</source>
        <translation>write the pagers of a CSV file or workbook (Pager,Address,Model,Polarity,Rate,Tone), as the read window&apos;s Import… does; asks first</translation>
    </message>
    <message>
        <source>不询问直接写入</source>
        <translation>write without asking</translation>
    </message>
    <message>
        <source>，见上面的列表。</source>
        <translation>; see the list above.</translation>
    </message>
    <message>
        <source>把主机或接收机的内存读入内容文件</source>
        <translation>read the memory of the host or of a receiver into an image file</translation>
    </message>
    <message>
        <source>host（主机）、internal（内置接收机）或external（外置接收机）</source>
        <translation>host, internal (receiver) or external (receiver)</translation>
    </message>
    <message>
        <source>内容文件，要么完整写入，要么不写</source>
        <translation>the image file, written whole or not at all</translation>
    </message>
    <message>
        <source>把主机的内容文件写回主机，与“恢复到主机”相同；先询问</source>
        <translation>write a host image file back to the host, as the read window&apos;s Restore does; asks first</translation>
    </message>
    <message>
        <source>主机的内容文件（2048字节）</source>
        <translation>a host image file (2048 bytes)</translation>
    </message>
    <message>
        <source>不询问直接恢复</source>
        <translation>restore without asking</translation>
    </message>
    <message>
        <source>COM1至COM8：各自在本机所指的设备，以及它是否存在</source>
        <translation>COM1 to COM8: the device each one names here, and whether it is there</translation>
    </message>
    <message>
        <source>在终端上经一条RS-232线路（9600波特，8N1）设置无线餐厅呼叫系统的主机：窗口中的各项命令，读取主机和接收机的内存，内容文件的按类型显示和内存排列，两份内容的对比，恢复到主机，站点方案的导出、对比和应用。
退出状态：0 主机已确认；1 主机拒绝、没有回复或回复有误，或线路故障；2 用法或输入有误（什么也没有发送）；3 端口无法打开。</source>
        <translation>Configures the host unit of a wireless restaurant call system over one RS-232 line (9600 baud, 8N1) from a terminal: the commands of the windows, the reads of the host&apos;s and the receivers&apos; memory, the typed display and listing of an image file, the comparison of two images, the restore, a site plan exported, compared and applied.
Exit status: 0 the host confirmed; 1 the host refused, gave no reply or a wrong one, or the line failed; 2 bad usage or bad input (nothing sent); 3 the port could not be opened.</translation>
    </message>
    <message>
        <source>COM1至COM9（VELUNA_COM&lt;n&gt;指定其设备）、设备路径、tcp://主机:端口或rfc2217://主机:端口</source>
        <translation>COM1 to COM9 (VELUNA_COM&lt;n&gt; names its device), a device path, tcp://HOST:PORT or rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>在标准错误上记录每一步（端口的设备，恢复或导入的每条命令）</source>
        <translation>Log each step on standard error (the port&apos;s device, each command of a restore or an import)</translation>
    </message>
    <message>
        <source>确定(y) / 取消(n)? </source>
        <translation>OK (y) / Cancel (n)? </translation>
    </message>
    <message>
        <source>按回车键继续…</source>
        <translation>Press Enter to go on...</translation>
    </message>
    <message>
        <source>设置手持呼叫器的语音提示类型失败!</source>
        <translation>Setting the handheld caller prompt failed!</translation>
    </message>
    <message>
        <source>设置成功！</source>
        <translation>Set!</translation>
    </message>
    <message>
        <source>设置传呼号失败!</source>
        <translation>Writing the pager failed!</translation>
    </message>
    <message>
        <source>设置传呼号成功！</source>
        <translation>Pager written!</translation>
    </message>
    <message>
        <source>删除传呼号成功！</source>
        <translation>Pager deleted!</translation>
    </message>
    <message>
        <source>无此传呼号！</source>
        <translation>No such pager!</translation>
    </message>
    <message>
        <source>返回数据错误</source>
        <translation>Wrong reply data</translation>
    </message>
    <message>
        <source>删除传呼号失败，请检查与通讯端口的连接情况！</source>
        <translation>Deleting the pager failed; check the connection to the port!</translation>
    </message>
    <message>
        <source>删除传呼号失败!</source>
        <translation>Deleting the pager failed!</translation>
    </message>
    <message>
        <source>传呼号必须为1-40的数字！</source>
        <translation>The pager number must be a number from 1 to 40!</translation>
    </message>
    <message>
        <source>地址码应为7位数字！</source>
        <translation>The address code must be 7 digits!</translation>
    </message>
    <message>
        <source>ERR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>当前信息机类型为数字机，设置失败！</source>
        <translation>The message unit is digital; nothing was set!</translation>
    </message>
    <message>
        <source>接收器频率写入成功！</source>
        <translation>Receiver frequency written!</translation>
    </message>
    <message>
        <source>设置接收器号码成功！</source>
        <translation>Receiver number set!</translation>
    </message>
    <message>
        <source>初始化接收器成功！</source>
        <translation>Receiver initialised!</translation>
    </message>
    <message>
        <source>初始化主机成功！</source>
        <translation>Host initialised!</translation>
    </message>
    <message>
        <source>注意！！</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>执行此操作将清除主机内存储的所有信息！！<byte value="xd"/>
   您确认执行请按确定，否则请取消！</source>
        <translation>This erases everything the host holds!<byte value="xd"/>
Press OK to go on, otherwise Cancel.</translation>
    </message>
    <message>
        <source>请选择接收器的频率！</source>
        <translation>Choose the receiver frequency!</translation>
    </message>
    <message>
        <source>接收器号码必须为1-80的数字！</source>
        <translation>The receiver number must be a number from 1 to 80!</translation>
    </message>
    <message>
        <source>接收器号码必须为01-80的数字！</source>
        <translation>The receiver number must be a number from 01 to 80!</translation>
    </message>
    <message>
        <source>接收器频率写入失败!</source>
        <translation>Writing the receiver frequency failed!</translation>
    </message>
    <message>
        <source>设置接收器号码失败!</source>
        <translation>Setting the receiver number failed!</translation>
    </message>
    <message>
        <source>初始化接收器失败!</source>
        <translation>Initialising the receiver failed!</translation>
    </message>
    <message>
        <source>初始化主机失败!</source>
        <translation>Initialising the host failed!</translation>
    </message>
    <message>
        <source>设置转发器成功！</source>
        <translation>Caller registered in the repeater!</translation>
    </message>
    <message>
        <source>转发器记忆区已经存满，无法写入！</source>
        <translation>The repeater&apos;s memory is full; nothing written!</translation>
    </message>
    <message>
        <source>删除转发器内容成功！</source>
        <translation>Caller removed from the repeater!</translation>
    </message>
    <message>
        <source>转发器中无此呼叫器！</source>
        <translation>The repeater does not hold this caller!</translation>
    </message>
    <message>
        <source>转发器内容为空！</source>
        <translation>The repeater is empty!</translation>
    </message>
    <message>
        <source>设置转发器内容失败！</source>
        <translation>Registering in the repeater failed!</translation>
    </message>
    <message>
        <source>删除转发器内容失败!</source>
        <translation>Removing from the repeater failed!</translation>
    </message>
    <message>
        <source>发射机频率写入失败!</source>
        <translation>Writing the transmitter frequency failed!</translation>
    </message>
    <message>
        <source>不输入发射机频率值，将清除系统中对发射机的设置！<byte value="xd"/>
是否继续？</source>
        <translation>Without a frequency, the transmitter setting is cleared!<byte value="xd"/>
Go on?</translation>
    </message>
    <message>
        <source>发射机频率写入成功！</source>
        <translation>Transmitter frequency written!</translation>
    </message>
    <message>
        <source>发射机设置清除成功！</source>
        <translation>Transmitter setting cleared!</translation>
    </message>
    <message>
        <source>信息机类型设为数字机！</source>
        <translation>Message unit set to digital!</translation>
    </message>
    <message>
        <source>信息机类型设为语音机！</source>
        <translation>Message unit set to voice!</translation>
    </message>
    <message>
        <source>设置信息机类型失败!</source>
        <translation>Setting the message unit type failed!</translation>
    </message>
    <message>
        <source>闪烁显示方式的默认闪烁时间为10秒</source>
        <translation>The flashing display flashes every 10 s by default</translation>
    </message>
    <message>
        <source>滚动显示方式的默认间隔时间为5秒</source>
        <translation>The scrolling display scrolls every 5 s by default</translation>
    </message>
    <message>
        <source>显示屏设置成功！</source>
        <translation>Display set!</translation>
    </message>
    <message>
        <source>频率值里不能输入非法数值!</source>
        <translation>The frequency must be a number!</translation>
    </message>
    <message>
        <source>频率值应在100到500之间！</source>
        <translation>The frequency must be from 100 to 500!</translation>
    </message>
    <message>
        <source>频率值必须为12.5K的倍数！</source>
        <translation>The frequency must be a multiple of 12.5 kHz!</translation>
    </message>
    <message>
        <source>显示的间隔时间必须为数字！</source>
        <translation>The display interval must be a number!</translation>
    </message>
    <message>
        <source>间隔时间必须在2-30秒之间！</source>
        <translation>The interval must be from 2 to 30 s!</translation>
    </message>
    <message>
        <source>显示屏设置失败！</source>
        <translation>Setting the display failed!</translation>
    </message>
    <message>
        <source>传呼号必须为1-199的数字！</source>
        <translation>The pager number must be a number from 1 to 199!</translation>
    </message>
    <message>
        <source>餐桌号只能为数字！</source>
        <translation>The table number must be a number!</translation>
    </message>
    <message>
        <source>餐桌号必须为1-65535的数字！</source>
        <translation>The table number must be a number from 1 to 65535!</translation>
    </message>
    <message>
        <source>餐桌号码只能为数字！</source>
        <translation>The table number must be a number!</translation>
    </message>
    <message>
        <source>餐桌号码必须为1-65535的数字！</source>
        <translation>The table number must be a number from 1 to 65535!</translation>
    </message>
    <message>
        <source>设置餐桌号成功！</source>
        <translation>Table caller bound!</translation>
    </message>
    <message>
        <source>接收器记忆区已经存满，无法写入！</source>
        <translation>The receiver&apos;s memory is full; nothing written!</translation>
    </message>
    <message>
        <source>删除餐桌号码成功！</source>
        <translation>Table deleted!</translation>
    </message>
    <message>
        <source>没有与餐桌号对应的呼叫器或接收器与主机连接不正常！！</source>
        <translation>No caller is bound to this table, or the receiver is not connected to the host properly!!</translation>
    </message>
    <message>
        <source>不存在此餐桌号码！！</source>
        <translation>No such table number!!</translation>
    </message>
    <message>
        <source>设置餐桌号失败!</source>
        <translation>Binding the table caller failed!</translation>
    </message>
    <message>
        <source>删除餐桌号码失败!</source>
        <translation>Deleting the table failed!</translation>
    </message>
    <message>
        <source>催菜器号码必须为1-9的数字！</source>
        <translation>The device number must be a number from 1 to 9!</translation>
    </message>
    <message>
        <source>设置催菜器号码成功！</source>
        <translation>Urge-dish device registered!</translation>
    </message>
    <message>
        <source>删除催菜器号码成功！</source>
        <translation>Urge-dish device removed!</translation>
    </message>
    <message>
        <source>设置催菜器器号码失败!</source>
        <translation>Registering the urge-dish device failed!</translation>
    </message>
    <message>
        <source>删除催菜器器号码失败!</source>
        <translation>Removing the urge-dish device failed!</translation>
    </message>
    <message>
        <source>语音信息机中关于呼叫器的设置成功！</source>
        <translation>Voice unit prompts for callers set!</translation>
    </message>
    <message>
        <source>设置呼叫器的语音提示类型失败!</source>
        <translation>Setting the caller prompts failed!</translation>
    </message>
    <message>
        <source>读取数据区为空，请先读取主机或分机内容后再点击此按钮！</source>
        <translation>Nothing has been read; read the host or a receiver first, then press this button!</translation>
    </message>
    <message>
        <source>对比：%1 → %2</source>
        <translation>Compare: %1 → %2</translation>
    </message>
    <message>
        <source>读取的主机内容</source>
        <translation>the host memory read</translation>
    </message>
    <message>
        <source>读取的分机内容</source>
        <translation>the receiver memory read</translation>
    </message>
    <message>
        <source>没有差异</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>传呼号 %1</source>
        <translation>Pager %1</translation>
    </message>
    <message>
        <source>餐桌号 %1（特征码 %2）</source>
        <translation>Table %1 (code %2)</translation>
    </message>
    <message>
        <source>新增（%1）</source>
        <translation>added (%1)</translation>
    </message>
    <message>
        <source>删除（%1）</source>
        <translation>removed (%1)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>没有设置</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>地址码</source>
        <translation>address</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>model</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <translation>Table callers</translation>
    </message>
    <message>
        <source>特征码</source>
        <translation>code</translation>
    </message>
    <message>
        <source>对应传呼号1</source>
        <translation>pager 1</translation>
    </message>
    <message>
        <source>对应传呼号2</source>
        <translation>pager 2</translation>
    </message>
    <message>
        <source>对应传呼号3</source>
        <translation>pager 3</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>间隔时间</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>按键1</source>
        <translation>key 1</translation>
    </message>
    <message>
        <source>按键2</source>
        <translation>key 2</translation>
    </message>
    <message>
        <source>按键3</source>
        <translation>key 3</translation>
    </message>
    <message>
        <source>按餐桌号呼叫的方式</source>
        <translation>calls by table number</translation>
    </message>
    <message>
        <source>按传呼号呼叫的方式</source>
        <translation>calls by pager number</translation>
    </message>
    <message>
        <source>文件大小为 %1 字节，主机内容应为 %2 字节，分机内容应为 %3 字节</source>
        <translation>The file has %1 bytes; a host image has %2 bytes, a receiver image %3</translation>
    </message>
    <message>
        <source>文件大小为 %1 字节，%2内容应为 %3 字节</source>
        <translation>The file has %1 bytes; a %2 image has %3 bytes</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>host</translation>
    </message>
    <message>
        <source>分机</source>
        <translation>receiver</translation>
    </message>
    <message>
        <source>保存%1内容失败！
%2
%3</source>
        <translation>Saving the %1 memory failed!
%2
%3</translation>
    </message>
    <message>
        <source>%1内容已保存到文件：
%2</source>
        <translation>The %1 memory was saved to the file:
%2</translation>
    </message>
    <message>
        <source>从文件读取%1内容成功！</source>
        <translation>The %1 memory was read from the file!</translation>
    </message>
    <message>
        <source>还没有读取主机内容，操作无效！</source>
        <translation>The host has not been read yet; nothing done!</translation>
    </message>
    <message>
        <source>此文件是接收机内容，不能恢复到主机！</source>
        <translation>This file holds a receiver&apos;s memory; it cannot be restored to the host!</translation>
    </message>
    <message>
        <source>主机未读取</source>
        <translation>Host not read</translation>
    </message>
    <message>
        <source>分机未读取</source>
        <translation>Receiver not read</translation>
    </message>
    <message>
        <source>出厂默认频率 430.225MHz</source>
        <translation> factory default 430.225MHz</translation>
    </message>
    <message>
        <source>“语音机”</source>
        <translation>“voice”</translation>
    </message>
    <message>
        <source>“数字机”</source>
        <translation>“digital”</translation>
    </message>
    <message>
        <source>“汉语”</source>
        <translation>“Chinese”</translation>
    </message>
    <message>
        <source>“英语”</source>
        <translation>“English”</translation>
    </message>
    <message>
        <source>出厂默认频率 315.6MHz</source>
        <translation> factory default 315.6MHz</translation>
    </message>
    <message>
        <source>闪烁显示方式</source>
        <translation>flashing</translation>
    </message>
    <message>
        <source>滚动显示方式</source>
        <translation>scrolling</translation>
    </message>
    <message>
        <source>显示方式代码%1</source>
        <translation>display mode code %1</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>主机文件已读取</source>
        <translation>Host file opened</translation>
    </message>
    <message>
        <source>主机内容已读取</source>
        <translation>Host read</translation>
    </message>
    <message>
        <source>分机文件已读取</source>
        <translation>Receiver file opened</translation>
    </message>
    <message>
        <source>分机内容已读取</source>
        <translation>Receiver read</translation>
    </message>
    <message>
        <source>不存在传呼号！</source>
        <translation>No pagers!</translation>
    </message>
    <message>
        <source>没有餐桌号！</source>
        <translation>No table callers!</translation>
    </message>
    <message>
        <source>共有%1个餐桌号：</source>
        <translation>Table callers:%1</translation>
    </message>
    <message>
        <source>发射机频率为%1</source>
        <translation>Transmitter frequency:%1</translation>
    </message>
    <message>
        <source>不存在接收器号！</source>
        <translation>No receiver number!</translation>
    </message>
    <message>
        <source>没设置接收机号码！</source>
        <translation>The receiver&apos;s number is not set!</translation>
    </message>
    <message>
        <source>此接收机的号码为：%1号</source>
        <translation>This receiver&apos;s number is%1</translation>
    </message>
    <message>
        <source>接收机的频率为%1</source>
        <translation>Receiver frequency:%1</translation>
    </message>
    <message>
        <source>信息机类型为%1</source>
        <translation>Message unit type: %1</translation>
    </message>
    <message>
        <source>当前没有设置过语音机的提示语种！</source>
        <translation>The voice unit&apos;s prompt language was never set!</translation>
    </message>
    <message>
        <source>当前语音机的提示语种为%1</source>
        <translation>Voice unit prompt language: %1</translation>
    </message>
    <message>
        <source>当前呼叫发起人的类型没有设置</source>
        <translation>The call initiator is not set</translation>
    </message>
    <message>
        <source>呼叫发起人的设置为：%1</source>
        <translation>Call initiator: %1</translation>
    </message>
    <message>
        <source>按键%1的语音提示内容为：%2</source>
        <translation>Key %1 prompt: %2</translation>
    </message>
    <message>
        <source>按键%1的语音提示内容没有设置</source>
        <translation>Key %1 prompt: not set</translation>
    </message>
    <message>
        <source>此内容没有设置</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>按餐桌号呼叫的方式为：</source>
        <translation>Calls by table number: </translation>
    </message>
    <message>
        <source>按传呼号呼叫的方式为：</source>
        <translation>Calls by pager number: </translation>
    </message>
    <message>
        <source>传呼号</source>
        <translation>Pagers</translation>
    </message>
    <message>
        <source>发射机频率</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>接收机号</source>
        <translation>Receiver number</translation>
    </message>
    <message>
        <source>接收机频率</source>
        <translation>Receiver frequency</translation>
    </message>
    <message>
        <source>信息机类型</source>
        <translation>Message unit type</translation>
    </message>
    <message>
        <source>提示语种类</source>
        <translation>Prompt language</translation>
    </message>
    <message>
        <source>呼叫发起人</source>
        <translation>Call initiator</translation>
    </message>
    <message>
        <source>按键对应语</source>
        <translation>Key phrases</translation>
    </message>
    <message>
        <source>手持呼叫器提示语</source>
        <translation>Handheld prompts</translation>
    </message>
    <message>
        <source>还没有读取分机内容，操作无效！</source>
        <translation>No receiver has been read yet; nothing done!</translation>
    </message>
    <message>
        <source>传呼号     地址码       极性      机型      速率     音调</source>
        <translation>Pager      Address      Polarity  Model     Rate     Tone</translation>
    </message>
    <message>
        <source>餐桌号    Pellora特征码   对应传呼号1 对应传呼号2 对应传呼号3</source>
        <translation>Table     Pellora code    Pager 1     Pager 2     Pager 3</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>%1应为%2或%3！</source>
        <translation>%1 must be %2 or %3!</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>传呼号%1与第 %2 等 %3 行重复！</source>
        <translation>Pager %1 is also in rows %2 and more (%3 rows)!</translation>
    </message>
    <message>
        <source>传呼号%1与第 %2 行重复！</source>
        <translation>Pager %1 is also in row %2!</translation>
    </message>
    <message>
        <source>文件中没有传呼机</source>
        <translation>The file holds no pagers</translation>
    </message>
    <message>
        <source>传呼号 %1：</source>
        <translation>Pager %1: </translation>
    </message>
    <message>
        <source>地址码%1含有非数字</source>
        <translation>address %1 holds a non-digit</translation>
    </message>
    <message>
        <source>第 %1 条餐桌呼叫器：餐桌号0</source>
        <translation>Table caller %1: table number 0</translation>
    </message>
    <message>
        <source>餐桌号 %1：对应传呼号%2为0</source>
        <translation>Table %1: pager %2 is 0</translation>
    </message>
    <message>
        <source>文件大小为 %1 字节，超过 %2 MB（%3 字节）</source>
        <translation>The file has %1 bytes, more than %2 MB (%3 bytes)</translation>
    </message>
    <message>
        <source>文件的编码既不是 UTF-8 也不是 GB18030</source>
        <translation>The file&apos;s encoding is neither UTF-8 nor GB18030</translation>
    </message>
    <message>
        <source>%1列表的列为%2</source>
        <translation>the columns of a %1 list are %2</translation>
    </message>
    <message>
        <source>请在表格程序中另存为 .xlsx 或 CSV 文件后再导入</source>
        <translation>save it as an .xlsx or CSV file in the spreadsheet program, then import it</translation>
    </message>
    <message>
        <source>文件中有 %1 行有误，没有写入任何传呼机：</source>
        <translation>The file has %1 bad rows; no pager was written:</translation>
    </message>
    <message>
        <source>将把文件中的 %1 个传呼机写入主机：
传呼机：%2
主机中已有而文件中没有的传呼机保持不变。

是否继续？</source>
        <translation>The %1 pagers of the file will be written to the host:
Pagers: %2
Pagers the host holds that the file lacks stay as they are.

Go on?</translation>
    </message>
    <message>
        <source>标题“%1”不是%2之一！</source>
        <translation>The heading “%1” is none of %2!</translation>
    </message>
    <message>
        <source>“%1”列出现了两次！</source>
        <translation>The column “%1” is there twice!</translation>
    </message>
    <message>
        <source>标题行缺少“%1”列！</source>
        <translation>The header row lacks the column “%1”!</translation>
    </message>
    <message>
        <source>此行有 %1 列，标题行有 %2 列！</source>
        <translation>This row has %1 columns, the header row %2!</translation>
    </message>
    <message>
        <source>此行有 %1 列，应为 %2 到 %3 列（%4）！</source>
        <translation>This row has %1 columns; it should have %2 to %3 (%4)!</translation>
    </message>
    <message>
        <source>引号没有结束！</source>
        <translation>A quote is never closed!</translation>
    </message>
    <message>
        <source>引号用法不对！</source>
        <translation>A quote is out of place!</translation>
    </message>
    <message>
        <source>文件中没有餐桌呼叫器</source>
        <translation>The file holds no table callers</translation>
    </message>
    <message>
        <source>文件中有 %1 个餐桌呼叫器，主机最多能存 %2 个</source>
        <translation>The file holds %1 table callers; the host holds at most %2</translation>
    </message>
    <message>
        <source>文件中有 %1 行有误，没有绑定任何餐桌呼叫器：</source>
        <translation>The file has %1 bad rows; no table caller was bound:</translation>
    </message>
    <message>
        <source>餐桌号%1有 %2 个呼叫器：第 %3 行</source>
        <translation>Table %1 has %2 callers: rows %3</translation>
    </message>
    <message>
        <source>将按文件逐个绑定 %1 个餐桌呼叫器，每个都要到餐桌上按呼叫器的服务键：
餐桌号：%2</source>
        <translation>The file&apos;s %1 table callers are bound one by one; press each caller&apos;s service key at its table:
Tables: %2</translation>
    </message>
    <message>
        <source>是否继续？</source>
        <translation>Go on?</translation>
    </message>
    <message>
        <source>文件是%1列表</source>
        <translation>The file is a %1 list</translation>
    </message>
    <message>
        <source>无法判断文件是%1列表还是%2列表：第一行应为标题行，%3；%4</source>
        <translation>Cannot tell whether the file is a %1 list or a %2 list: its first row should be a header row; %3; %4</translation>
    </message>
    <message>
        <source>文件是%1列表，不是%2列表（%3）</source>
        <translation>The file is a %1 list, not a %2 list (%3)</translation>
    </message>
    <message>
        <source>%1列表（%2条）已导出到文件：
%3</source>
        <translation>The %1 list (%2 rows) was exported to the file:
%3</translation>
    </message>
    <message>
        <source>导出失败！
%1
%2</source>
        <translation>Export failed!
%1
%2</translation>
    </message>
    <message>
        <source>以下内容没有对应的列表文字，已按代码写入文件：
</source>
        <translation>These values have no list text; they were written by their code:
</translation>
    </message>
    <message>
        <source>文件是损坏的表格文件（ZIP 压缩包不完整或有误）</source>
        <translation>The file is a damaged workbook (its ZIP archive is incomplete or wrong)</translation>
    </message>
    <message>
        <source>表格文件已损坏：“%1”部分无法解压</source>
        <translation>The workbook is damaged: its part “%1” cannot be unpacked</translation>
    </message>
    <message>
        <source>文件是旧式的 Excel 文件（.xls）或加了密码的工作簿；</source>
        <translation>The file is an old Excel file (.xls) or a workbook with a password; </translation>
    </message>
    <message>
        <source>文件是 ZIP 压缩包，但其中没有工作簿；</source>
        <translation>The file is a ZIP archive without a workbook; </translation>
    </message>
    <message>
        <source>工作簿中没有工作表</source>
        <translation>The workbook has no worksheet</translation>
    </message>
    <message>
        <source>工作簿缺少“%1”部分</source>
        <translation>The workbook lacks its part “%1”</translation>
    </message>
    <message>
        <source>工作簿的“%1”部分有误（第 %2 行）</source>
        <translation>The workbook&apos;s part “%1” is wrong (line %2)</translation>
    </message>
    <message>
        <source>工作簿的“%1”部分含有文档类型声明（DTD），没有读取</source>
        <translation>The workbook&apos;s part “%1” declares a document type (DTD); not read</translation>
    </message>
    <message>
        <source>工作簿的“%1”部分解压后超过 %2 MB，没有读取</source>
        <translation>The workbook&apos;s part “%1” unpacks to more than %2 MB; not read</translation>
    </message>
    <message>
        <source>工作簿解压后超过 %1 MB，没有读取（到“%2”部分为止）</source>
        <translation>The workbook unpacks to more than %1 MB; not read (up to its part “%2”)</translation>
    </message>
    <message>
        <source>工作表“%1”有值的行超过 %2 行（到第 %3 行为止）</source>
        <translation>The worksheet “%1” has more than %2 rows with values (up to row %3)</translation>
    </message>
    <message>
        <source>工作表“%1”第 %2 行的值超过 %3 列</source>
        <translation>Row %2 of the worksheet “%1” has values in more than %3 columns</translation>
    </message>
    <message>
        <source>“%1”的单元格或字符串超过 %2 个</source>
        <translation>“%1” has more than %2 cells or strings</translation>
    </message>
    <message>
        <source>逻辑值 %1</source>
        <translation>the logical value %1</translation>
    </message>
    <message>
        <source>错误值 %1</source>
        <translation>the error value %1</translation>
    </message>
    <message>
        <source>日期或时间</source>
        <translation>a date or time</translation>
    </message>
    <message>
        <source>%1 列是没有计算结果的公式，请在表格程序中打开并保存后再导入！</source>
        <translation>Column %1 holds a formula never calculated; open and save the file in the spreadsheet program, then import it!</translation>
    </message>
    <message>
        <source>%1 列是%2，应为文字或数字！</source>
        <translation>Column %1 holds %2; it should be text or a number!</translation>
    </message>
    <message>
        <source>只有“%1”和“%2”两项可以导出，请先在列表中选择其中一项。</source>
        <translation>Only “%1” and “%2” can be exported; choose one of them in the list first.</translation>
    </message>
    <message>
        <source>导入传呼机</source>
        <translation>Import pagers</translation>
    </message>
    <message>
        <source>导入餐桌呼叫器</source>
        <translation>Import table callers</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>传呼机</source>
        <translation>pager</translation>
    </message>
    <message>
        <source>餐桌呼叫器</source>
        <translation>table caller</translation>
    </message>
    <message>
        <source>无法写入表格文件：%1</source>
        <translation>Cannot write the workbook: %1</translation>
    </message>
    <message>
        <source>读取进度条</source>
        <translation>Read progress</translation>
    </message>
    <message>
        <source>通讯失败！请检查连线！</source>
        <translation>Communication failed! Check the cable!</translation>
    </message>
    <message>
        <source>接收数据长度错误！</source>
        <translation>Wrong length of the data received!</translation>
    </message>
    <message>
        <source>正在读取主机内容……</source>
        <translation>Reading the host...</translation>
    </message>
    <message>
        <source>读取主机内容成功！</source>
        <translation>Host memory read!</translation>
    </message>
    <message>
        <source>读取主机内容失败！</source>
        <translation>Reading the host failed!</translation>
    </message>
    <message>
        <source>正在读取内置接收机内容……</source>
        <translation>Reading the internal receiver...</translation>
    </message>
    <message>
        <source>读取内置接收机内容成功！</source>
        <translation>Internal receiver memory read!</translation>
    </message>
    <message>
        <source>读取内置接收机内容失败！</source>
        <translation>Reading the internal receiver failed!</translation>
    </message>
    <message>
        <source>正在读取外置接收机内容……</source>
        <translation>Reading the external receiver...</translation>
    </message>
    <message>
        <source>读取外置接收机内容成功！</source>
        <translation>External receiver memory read!</translation>
    </message>
    <message>
        <source>读取外置接收机内容失败！</source>
        <translation>Reading the external receiver failed!</translation>
    </message>
    <message>
        <source>清除设置（出厂默认频率）</source>
        <translation>clear the setting (factory default frequency)</translation>
    </message>
    <message>
        <source>语音机</source>
        <translation>voice unit</translation>
    </message>
    <message>
        <source>数字机</source>
        <translation>digital unit</translation>
    </message>
    <message>
        <source>%1，间隔%2秒</source>
        <translation>%1, interval %2 s</translation>
    </message>
    <message>
        <source>%1，呼叫发起人%2，1键%3，2键%4，3键%5</source>
        <translation>%1, call initiator %2, key 1 %3, key 2 %4, key 3 %5</translation>
    </message>
    <message>
        <source>呼叫器语音提示</source>
        <translation>Caller voice prompts</translation>
    </message>
    <message>
        <source>手持呼叫器（餐桌号方式）</source>
        <translation>Handheld callers (by table)</translation>
    </message>
    <message>
        <source>手持呼叫器（传呼号方式）</source>
        <translation>Handheld callers (by pager)</translation>
    </message>
    <message>
        <source>餐桌号 %1，特征码 %2，传呼号 %3</source>
        <translation>table %1, code %2, pagers %3</translation>
    </message>
    <message>
        <source>餐桌呼叫器（%1个）</source>
        <translation>Table callers (%1)</translation>
    </message>
    <message>
        <source>将把以下内容写入主机：</source>
        <translation>This will be written to the host:</translation>
    </message>
    <message>
        <source>（%1个）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>不能写入，需在每个呼叫器上按服务键重新绑定。</source>
        <translation> cannot be written; bind each again by pressing its service key.</translation>
    </message>
    <message>
        <source>主机中已有而文件中没有的传呼机和餐桌呼叫器不会删除；要与文件完全一致，请先初始化主机。</source>
        <translation>Pagers and table callers the host holds that the file lacks are not deleted; to match the file exactly, initialise the host first.</translation>
    </message>
    <message>
        <source>正在写入第 %1 条，共 %2 条：%3</source>
        <translation>Writing %1 of %2: %3</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation> cancelled.</translation>
    </message>
    <message>
        <source>已结束。</source>
        <translation> finished.</translation>
    </message>
    <message>
        <source>已写入：%1 条</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>主机拒绝</source>
        <translation>Refused by the host</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1：%2 条</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>未写入（已取消）：%1 条</source>
        <translation>Not written (cancelled): %1</translation>
    </message>
    <message>
        <source>以下 %1 项不能写入主机，没有写入任何内容：</source>
        <translation>These %1 items cannot be written to the host; nothing was written:</translation>
    </message>
    <message>
        <source>需在每个呼叫器上按服务键重新绑定</source>
        <translation> must be bound again by pressing each caller&apos;s service key</translation>
    </message>
    <message>
        <source>恢复到主机</source>
        <translation>Restore to host</translation>
    </message>
    <message>
        <source>以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：</source>
        <translation>Bind these table callers again by pressing each caller&apos;s service key:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>超时没有返回数据!!</source>
        <translation>No reply in time!!</translation>
    </message>
    <message>
        <source>返回数据长度错误</source>
        <translation>Wrong reply length</translation>
    </message>
    <message>
        <source>CRC校验错误</source>
        <translation>Checksum (CRC) error</translation>
    </message>
    <message>
        <source>超时没有返回数据！</source>
        <translation>No reply in time!</translation>
    </message>
    <message>
        <source>返回数据长度错误！</source>
        <translation>Wrong reply length!</translation>
    </message>
    <message>
        <source>打开文件失败！
%1
%2</source>
        <translation>Cannot open the file!
%1
%2</translation>
    </message>
    <message>
        <source>：</source>
        <comment>after the name of an entry</comment>
        <translation>: </translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>注意，如果通讯不成功，请换个串口试试！</source>
        <translation>Note: if the host does not answer, try another port!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>欢迎使用 Veluna 无线呼叫系统设置工具！</source>
        <translation>Welcome to Veluna, the set-up tool of the wireless call system!</translation>
    </message>
    <message>
        <source>欢迎使用</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>如需技术支持，请联系您的系统供应商。</source>
        <translation>For technical support, contact your system supplier.</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Veluna 开发组</source>
        <translation>Veluna team</translation>
    </message>
    <message>
        <source>恭喜发财！</source>
        <translation>Good fortune!</translation>
    </message>
    <message>
        <source>内存内容 (*.bin);;所有文件 (*)</source>
        <translation>Memory contents (*.bin);;All files (*)</translation>
    </message>
    <message>
        <source>表格文件 (*.xlsx)</source>
        <translation>Workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv *.txt)</source>
        <translation>CSV files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>保存读取的内容</source>
        <translation>Save memory</translation>
    </message>
    <message>
        <source>打开内容文件</source>
        <translation>Open memory file</translation>
    </message>
    <message>
        <source>导出列表</source>
        <translation>Export list</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <comment>a binding&apos;s table number</comment>
        <translation>table</translation>
    </message>
    <message>
        <source>机型和速率%1</source>
        <translation>model and rate %1</translation>
    </message>
    <message>
        <source>音调%1</source>
        <translation>tone %1</translation>
    </message>
    <message>
        <source>无</source>
        <comment>an empty pager slot, two cells wide</comment>
        <translation> -</translation>
    </message>
    <message>
        <source>……另有 %1 行有误（加 --verbose 可逐行列出）。</source>
        <translation>…and %1 more bad rows (--verbose lists every one).</translation>
    </message>
    <message>
        <source>写入后读取主机，与文件中的传呼机核对；有差异时列出差异，状态为1</source>
        <translation>read the host after writing and compare its pagers with the file&apos;s; differences are listed and give status 1</translation>
    </message>
    <message>
        <source>先读取主机，只写入与主机不同的项目；主机已有的不再写入</source>
        <translation>read the host first and write only the items that differ from it; what the host holds already is not written again</translation>
    </message>
    <message>
        <source>写入后读取主机，与要写入的内容核对；有差异时列出差异，状态为1</source>
        <translation>read the host after writing and compare with what was to be written; differences are listed and give status 1</translation>
    </message>
    <message>
        <source>……另有 %1 行有误。</source>
        <translation>…and %1 more bad rows.</translation>
    </message>
    <message>
        <source>餐桌呼叫器（%1个）与主机中的相同，不需重新绑定</source>
        <translation>Table callers (%1) are the same as on the host and need no new binding</translation>
    </message>
    <message>
        <source>与主机相同，未写入：%1 条</source>
        <translation>Left alone, the same as on the host: %1</translation>
    </message>
    <message>
        <source>%1：先读取主机内容失败：%2
没有写入任何内容。</source>
        <translation>%1: reading the host first failed: %2
Nothing was written.</translation>
    </message>
    <message>
        <source>%1：要写入的 %2 条与主机中的相同，没有写入任何内容。</source>
        <translation>%1: all %2 items to write are the same as on the host; nothing was written.</translation>
    </message>
    <message>
        <source>写入已停止，没有读取主机核对。</source>
        <translation>Writing was stopped; the host was not read back to check.</translation>
    </message>
    <message>
        <source>写入后读取主机核对失败：%1</source>
        <translation>Check after writing failed: %1</translation>
    </message>
    <message>
        <source>写入后读取主机核对：主机中的内容与要写入的相同。</source>
        <translation>Check after writing: the host holds what was to be written.</translation>
    </message>
    <message>
        <source>写入后读取主机核对：%1 处与要写入的不同：</source>
        <translation>Check after writing, differences from what was to be written (%1):</translation>
    </message>
    <message>
        <source>只写入与主机不同的项目（先读取主机）</source>
        <translation>Write only the items that differ from the host (reads the host first)</translation>
    </message>
    <message>
        <source>COM端口的变量应为设备路径、tcp://主机:端口或rfc2217://主机:端口</source>
        <translation>a COM port&apos;s variable names a device path, tcp://HOST:PORT or rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>传呼机</source>
        <comment>a group of the items a restore writes</comment>
        <translation>Pager</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>是（--replace）</source>
        <translation>yes (--replace)</translation>
    </message>
    <message>
        <source>否（加--replace可先删除）</source>
        <translation>no (--replace deletes them first)</translation>
    </message>
    <message>
        <source>回车或r再试一次，s跳过此行，q停止：</source>
        <translation>Enter or r to try again, s to skip this row, q to stop: </translation>
    </message>
    <message>
        <source>（s回车跳过此行，q回车停止）：</source>
        <translation> (s Enter skips this row, q Enter stops): </translation>
    </message>
    <message>
        <source>读取核对：没有读到主机内容，无法核对。</source>
        <translation>Check: the host was not read, nothing could be checked.</translation>
    </message>
    <message>
        <source>每一行都要在终端上按回车，但没有可回答的终端；什么也没有发送（--no-pause可不等按键）</source>
        <translation>each row waits for Enter on a terminal, and there is none to answer; nothing was sent (--no-pause walks without keys)</translation>
    </message>
    <message>
        <source>读取核对：串口已断开，无法核对。</source>
        <translation>Check: the port is gone, nothing could be checked.</translation>
    </message>
    <message>
        <source>按餐桌呼叫器列表（餐桌号,传呼号1,传呼号2,传呼号3）逐个绑定餐桌呼叫器，如读取窗口的导入…：每行按回车后，在餐桌上按呼叫器的服务键；先询问</source>
        <translation>bind the table callers of a table list (Table,Pager 1,Pager 2,Pager 3) one by one, as the read window&apos;s Import… does: Enter for each row, then the caller&apos;s service key at the table; asks first</translation>
    </message>
    <message>
        <source>每个餐桌号第一次绑定之前，先删除它在主机中已有的绑定（命令7）</source>
        <translation>delete each table&apos;s bindings in the host (command 7) before its first binding</translation>
    </message>
    <message>
        <source>不询问，直接开始</source>
        <translation>start without asking</translation>
    </message>
    <message>
        <source>不等按键，一行接一行地绑定（有人在餐桌上依次按呼叫器）；未响应的行不再重试</source>
        <translation>bind row after row without waiting for a key (someone at the tables presses the callers in order); a row with no reply is not tried again</translation>
    </message>
    <message>
        <source>绑定结果以餐桌呼叫器列表的导出格式（CSV）写到标准输出，摘要写到标准错误</source>
        <translation>write the record on standard output as CSV in the table list&apos;s export form, the summary on standard error</translation>
    </message>
    <message>
        <source>绑定之后读取主机内容，核对每个已绑定的呼叫器</source>
        <translation>read the host after the walk and check every bound caller</translation>
    </message>
    <message>
        <source>%1已结束。</source>
        <translation>%1 finished.</translation>
    </message>
    <message>
        <source>%1已停止，已绑定的保持不变。</source>
        <translation>%1 stopped; the callers bound stay bound.</translation>
    </message>
    <message>
        <source>%1没有完成：%2</source>
        <translation>%1 not finished: %2</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1没有开始。</source>
        <translation>%1 did not start.</translation>
    </message>
    <message>
        <source>%1（删除已有绑定时）：%2</source>
        <translation>%1 (deleting the table&apos;s bindings): %2</translation>
    </message>
    <message>
        <source>餐桌号 %1，传呼号 %2</source>
        <translation>table %1, pagers %2</translation>
    </message>
    <message>
        <source>请到餐桌 %1，按回车后按呼叫器的服务键</source>
        <translation>Go to table %1, press Enter, then the caller&apos;s service key</translation>
    </message>
    <message>
        <source>第 %1 个，共 %2 个</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>第 %1 行：%2：%3</source>
        <translation>row %1: %2: %3</translation>
    </message>
    <message>
        <source>%1。
%2</source>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>%1：%2 个</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>第 %1 行（餐桌号 %2，特征码 %3）：</source>
        <translation>Row %1 (table %2, caller code %3): </translation>
    </message>
    <message>
        <source>主机中没有这个呼叫器</source>
        <translation>the host does not hold this caller</translation>
    </message>
    <message>
        <source>主机中的绑定不同：%1</source>
        <translation>the host&apos;s binding differs: %1</translation>
    </message>
    <message>
        <source>读取核对：没有已绑定的呼叫器可以核对。</source>
        <translation>Check: no caller was bound, nothing to check.</translation>
    </message>
    <message>
        <source>读取核对：%1 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。</source>
        <translation>Check: all %1 callers bound are in the host with their tables and pagers.</translation>
    </message>
    <message>
        <source>读取核对：%1 个已绑定的呼叫器中有 %2 个与主机不一致：</source>
        <translation>Check: %2 of the %1 callers bound differ from the host:</translation>
    </message>
    <message>
        <source>待绑定</source>
        <translation>To bind</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Bound</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>未响应</source>
        <translation>No reply</translation>
    </message>
    <message>
        <source>绑定前先删除每个餐桌号在主机中已有的绑定</source>
        <translation>Delete each table&apos;s bindings in the host before binding it</translation>
    </message>
    <message>
        <source>数字标准</source>
        <comment>pager model</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>数字新型</source>
        <comment>pager model</comment>
        <translation>Digital new</translation>
    </message>
    <message>
        <source>中文字符</source>
        <comment>pager model</comment>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <comment>pager model</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>512</source>
        <comment>pager rate</comment>
        <translation>512</translation>
    </message>
    <message>
        <source>1200</source>
        <comment>pager rate</comment>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <comment>pager rate</comment>
        <translation>2400</translation>
    </message>
    <message>
        <source>反</source>
        <comment>pager polarity</comment>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>正</source>
        <comment>pager polarity</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>音调1</source>
        <comment>pager tone</comment>
        <translation>Tone 1</translation>
    </message>
    <message>
        <source>音调2</source>
        <comment>pager tone</comment>
        <translation>Tone 2</translation>
    </message>
    <message>
        <source>音调3</source>
        <comment>pager tone</comment>
        <translation>Tone 3</translation>
    </message>
    <message>
        <source>音调4</source>
        <comment>pager tone</comment>
        <translation>Tone 4</translation>
    </message>
    <message>
        <source>314.2</source>
        <comment>receiver frequency</comment>
        <translation>314.2</translation>
    </message>
    <message>
        <source>314.4</source>
        <comment>receiver frequency</comment>
        <translation>314.4</translation>
    </message>
    <message>
        <source>314.6</source>
        <comment>receiver frequency</comment>
        <translation>314.6</translation>
    </message>
    <message>
        <source>314.8</source>
        <comment>receiver frequency</comment>
        <translation>314.8</translation>
    </message>
    <message>
        <source>315.0</source>
        <comment>receiver frequency</comment>
        <translation>315.0</translation>
    </message>
    <message>
        <source>315.2</source>
        <comment>receiver frequency</comment>
        <translation>315.2</translation>
    </message>
    <message>
        <source>315.4</source>
        <comment>receiver frequency</comment>
        <translation>315.4</translation>
    </message>
    <message>
        <source>315.6</source>
        <comment>receiver frequency</comment>
        <translation>315.6</translation>
    </message>
    <message>
        <source>数字</source>
        <comment>message unit type</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>语音</source>
        <comment>message unit type</comment>
        <translation>Voice</translation>
    </message>
    <message>
        <source>闪烁</source>
        <comment>display mode</comment>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>滚动</source>
        <comment>display mode</comment>
        <translation>Scrolling</translation>
    </message>
    <message>
        <source>中文发音</source>
        <comment>spoken numbers</comment>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文发音</source>
        <comment>spoken numbers</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>号</source>
        <comment>spoken call initiator</comment>
        <translation>Number</translation>
    </message>
    <message>
        <source>桌</source>
        <comment>spoken call initiator</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>餐桌</source>
        <comment>spoken call initiator</comment>
        <translation>Dining table</translation>
    </message>
    <message>
        <source>厅</source>
        <comment>spoken call initiator</comment>
        <translation>Hall</translation>
    </message>
    <message>
        <source>餐厅</source>
        <comment>spoken call initiator</comment>
        <translation>Dining room</translation>
    </message>
    <message>
        <source>房</source>
        <comment>spoken call initiator</comment>
        <translation>Room</translation>
    </message>
    <message>
        <source>包房</source>
        <comment>spoken call initiator</comment>
        <translation>Private room</translation>
    </message>
    <message>
        <source>床</source>
        <comment>spoken call initiator</comment>
        <translation>Bed</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>spoken call initiator</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>取消</source>
        <comment>spoken key phrase</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务</source>
        <comment>spoken key phrase</comment>
        <translation>Service</translation>
    </message>
    <message>
        <source>需要服务</source>
        <comment>spoken key phrase</comment>
        <translation>Service needed</translation>
    </message>
    <message>
        <source>点菜</source>
        <comment>spoken key phrase</comment>
        <translation>Order</translation>
    </message>
    <message>
        <source>加水</source>
        <comment>spoken key phrase</comment>
        <translation>Water</translation>
    </message>
    <message>
        <source>酒水</source>
        <comment>spoken key phrase</comment>
        <translation>Drinks</translation>
    </message>
    <message>
        <source>茶水</source>
        <comment>spoken key phrase</comment>
        <translation>Tea</translation>
    </message>
    <message>
        <source>买单</source>
        <comment>spoken key phrase</comment>
        <translation>Bill</translation>
    </message>
    <message>
        <source>饮料</source>
        <comment>spoken key phrase</comment>
        <translation>Beverages</translation>
    </message>
    <message>
        <source>呼叫</source>
        <comment>spoken key phrase</comment>
        <translation>Call</translation>
    </message>
    <message>
        <source>紧急</source>
        <comment>spoken key phrase</comment>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>找您</source>
        <comment>spoken key phrase</comment>
        <translation>Looking for you</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>spoken key phrase</comment>
        <translation>Service</translation>
    </message>
    <message>
        <source>Drink</source>
        <comment>spoken key phrase</comment>
        <translation>Drink</translation>
    </message>
    <message>
        <source>Bill</source>
        <comment>spoken key phrase</comment>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Callsfor</source>
        <comment>spoken key phrase</comment>
        <translation>Callsfor</translation>
    </message>
    <message>
        <source>厨房</source>
        <comment>spoken calling place</comment>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>总台</source>
        <comment>spoken calling place</comment>
        <translation>Front desk</translation>
    </message>
    <message>
        <source>服务台</source>
        <comment>spoken calling place</comment>
        <translation>Service desk</translation>
    </message>
    <message>
        <source>找您取（去）**桌</source>
        <comment>spoken rest of the handheld callers&apos; prompt</comment>
        <translation>calls you to fetch (go to) table **</translation>
    </message>
    <message>
        <source>文件</source>
        <comment>argument name</comment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>项目</source>
        <comment>argument name</comment>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>内容</source>
        <comment>argument name</comment>
        <translation>WHAT</translation>
    </message>
    <message>
        <source>工作簿</source>
        <comment>argument name</comment>
        <translation>OUT</translation>
    </message>
    <message>
        <source>旧内容</source>
        <comment>argument name</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>新内容</source>
        <comment>argument name</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>传呼号</source>
        <comment>argument name, one pager</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>传呼号</source>
        <comment>argument name, a table&apos;s pagers</comment>
        <translation>PAGER</translation>
    </message>
    <message>
        <source>地址码</source>
        <comment>argument name</comment>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <comment>argument name</comment>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>频率</source>
        <comment>argument name, receiver frequency</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>频率</source>
        <comment>argument name, transmitter frequency</comment>
        <translation>MHZ</translation>
    </message>
    <message>
        <source>号码</source>
        <comment>argument name</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>类型</source>
        <comment>argument name</comment>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>方式</source>
        <comment>argument name, display mode</comment>
        <translation>MODE</translation>
    </message>
    <message>
        <source>方式</source>
        <comment>argument name, way of calling</comment>
        <translation>WAY</translation>
    </message>
    <message>
        <source>地点</source>
        <comment>argument name</comment>
        <translation>PLACE</translation>
    </message>
    <message>
        <source>写入一个传呼机及其地址码（命令1）</source>
        <translation>write pager N with its address code (command 1)</translation>
    </message>
    <message>
        <source>删除一个传呼机（命令4）</source>
        <translation>delete pager N (command 4)</translation>
    </message>
    <message>
        <source>把按下服务键的餐桌呼叫器绑定到一张餐桌及其传呼机（命令3）</source>
        <translation>bind the table caller whose service key is pressed to table TABLE and its pagers (command 3)</translation>
    </message>
    <message>
        <source>删除一张餐桌的所有绑定（命令7）</source>
        <translation>delete every binding of table TABLE (command 7)</translation>
    </message>
    <message>
        <source>设置接收器的频率（MHz，命令10）</source>
        <translation>set the receivers&apos; frequency to F MHz (command 10)</translation>
    </message>
    <message>
        <source>设置线路上接收器的号码（命令2）</source>
        <translation>set the number of the receiver on the line to N (command 2)</translation>
    </message>
    <message>
        <source>设置发射机的频率（MHz，命令11）</source>
        <translation>set the transmitter frequency to MHZ (command 11)</translation>
    </message>
    <message>
        <source>把按下任意键加#键的催菜器登记为给定的号码（命令17）</source>
        <translation>register the urge-dish device whose key and # are pressed as number N (command 17)</translation>
    </message>
    <message>
        <source>删除一个催菜器（命令18）</source>
        <translation>remove urge-dish device N (command 18)</translation>
    </message>
    <message>
        <source>把同一列表写入工作簿（.xlsx），与读取窗口导出的相同</source>
        <translation>the same list written to the workbook OUT (.xlsx), as the read window exports it</translation>
    </message>
    <message>
        <source>用法：veluna [--lang zh|en] [--help | --version]
经一条RS-232线路（9600波特，8N1）设置无线餐厅呼叫系统的主机。
窗口在桌面会话中打开，端口在窗口中选择。

选项：
  -h, --help     显示此帮助并退出。
  --version      显示版本并退出。
  --lang zh|en   界面语言：zh（中文）或en（英文）。不给时，
                 英文的区域设置用英文，其他都用中文。

环境变量：
  VELUNA_COM&lt;n&gt;  COM&lt;n&gt;所打开的设备（串口设备或伪终端），或网络端口
                 tcp://主机:端口；未设置时，COM&lt;n&gt;为本机第n个串口。

veluna-hostsim提供一台模拟的主机。详见veluna(1)。
</source>
        <translation>Usage: veluna [--lang zh|en] [--help | --version]
Configures the host unit of a wireless restaurant call system over one
RS-232 line (9600 baud, 8N1). Opens its window in the desktop session;
the port is chosen there.

Options:
  -h, --help     Show this help and exit.
  --version      Show the version and exit.
  --lang zh|en   The interface&apos;s language: zh (Chinese) or en (English).
                 Without it, English for an English locale, otherwise
                 Chinese.

Environment:
  VELUNA_COM&lt;n&gt;  The device that COM&lt;n&gt; opens (a serial device or a
                 pseudo-terminal) or a network port, tcp://HOST:PORT;
                 unset, COM&lt;n&gt; is the n-th serial port.

veluna-hostsim serves a simulated host unit. See veluna(1).
</translation>
    </message>
    <message>
        <source>veluna: --lang只接受zh或en，不接受“%1”
</source>
        <translation>veluna: --lang takes zh or en, not &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>veluna: 需要桌面会话（DISPLAY和WAYLAND_DISPLAY都未设置）；
请在桌面中启动。veluna --help和--version在哪里都可用。
</source>
        <translation>veluna: needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set);
start it from the desktop. veluna --help and --version work anywhere.
</translation>
    </message>
    <message>
        <source>按键%1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>按餐桌号呼叫</source>
        <translation>Call by table number</translation>
    </message>
    <message>
        <source>按传呼号呼叫</source>
        <translation>Call by pager number</translation>
    </message>
    <message>
        <source>显示间隔</source>
        <translation>Display interval</translation>
    </message>
    <message>
        <source>显示屏方式</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>工作簿中没有“%1”工作表</source>
        <translation>The workbook has no sheet “%1”</translation>
    </message>
    <message>
        <source>工作簿的“%1”部分有超过 %2 个字符的文字（第 %3 行），没有读取</source>
        <translation>Part “%1” of the workbook holds a text longer than %2 characters (line %3); it was not read</translation>
    </message>
    <message>
        <source>端口%1无法打开</source>
        <translation>the port %1 cannot be opened</translation>
    </message>
    <message>
        <source>站点方案无法写入%1：%2</source>
        <translation>The site plan cannot be written to %1: %2</translation>
    </message>
    <message>
        <source>站点方案（传呼机 %1 个，餐桌呼叫器 %2 个）已导出到文件：%3</source>
        <translation>Site plan (%1 pagers, %2 table callers) exported to: %3</translation>
    </message>
    <message>
        <source>需要在餐桌上按呼叫器的服务键绑定：</source>
        <translation>To bind by pressing the caller&apos;s service key at the table:</translation>
    </message>
    <message>
        <source>请注意：</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>没有读到主机内容</source>
        <translation>the host was not read</translation>
    </message>
    <message>
        <source>已写入：</source>
        <translation>Written:</translation>
    </message>
    <message>
        <source>未成功：</source>
        <translation>Not written:</translation>
    </message>
    <message>
        <source>未绑定的餐桌行：</source>
        <translation>Table rows not bound:</translation>
    </message>
    <message>
        <source>读取核对：主机与站点方案相同。</source>
        <translation>Check: the host is as the site plan says.</translation>
    </message>
    <message>
        <source>读取核对：主机与站点方案仍有差异：</source>
        <translation>Check: the host still differs from the site plan:</translation>
    </message>
    <message>
        <source>站点方案：一个工作簿（站点、传呼机、餐桌、设置）保存整个餐厅，导出、对比并应用到主机</source>
        <translation>site plan: one workbook (site, pagers, tables, settings) that keeps a whole restaurant, exported, compared and applied to the host</translation>
    </message>
    <message>
        <source>把主机（先读取）或主机的内容文件写成站点方案，要么完整写入，要么不写</source>
        <translation>write the plan of the host (read first) or of a host image file; written whole or not at all</translation>
    </message>
    <message>
        <source>host（读取主机）或主机的内容文件</source>
        <translation>host (reads the host) or a host image file</translation>
    </message>
    <message>
        <source>站点方案（.xlsx）</source>
        <translation>the site plan (.xlsx)</translation>
    </message>
    <message>
        <source>站点的名称，写在“站点”表中</source>
        <translation>the site&apos;s name, written on the 站点 (site) sheet</translation>
    </message>
    <message>
        <source>列出应用站点方案会改变的项目；状态0为没有要改变的，1为有</source>
        <translation>list what applying the site plan would change; status 0 for nothing, 1 for something</translation>
    </message>
    <message>
        <source>host（读取主机，默认）或主机的内容文件</source>
        <translation>host (reads the host; the default) or a host image file</translation>
    </message>
    <message>
        <source>以JSON输出</source>
        <translation>output as JSON</translation>
    </message>
    <message>
        <source>读取主机，写入与站点方案不同的传呼机和设置，再逐个绑定主机没有的餐桌行；先询问</source>
        <translation>read the host, write the pagers and settings that differ from the site plan, then bind the table rows the host does not hold, one by one; asks first</translation>
    </message>
    <message>
        <source>不绑定餐桌行，只列出留待绑定的行（状态为1）</source>
        <translation>bind no table rows; only list the rows left to bind (status 1)</translation>
    </message>
    <message>
        <source>同时删除主机中有而站点方案中没有的传呼机和餐桌号</source>
        <translation>also delete the pagers and tables the host holds and the site plan does not</translation>
    </message>
    <message>
        <source>应用之后读取主机，与站点方案核对；仍有差异时列出，状态为1</source>
        <translation>read the host after applying and compare with the site plan; differences left are listed and give status 1</translation>
    </message>
    <message>
        <source>餐桌号 %1（待绑定）</source>
        <translation>table %1 (to bind)</translation>
    </message>
    <message>
        <source>将写入 %1 条：%2</source>
        <translation>Writes %1: %2</translation>
    </message>
    <message>
        <source>将在 %1 张餐桌上逐个按呼叫器的服务键绑定</source>
        <translation>Binds %1 table rows, one service-key press at each table</translation>
    </message>
    <message>
        <source>有 %1 行餐桌留待绑定（--no-walk）</source>
        <translation>%1 table rows are left to bind (--no-walk)</translation>
    </message>
    <message>
        <source>传呼号 %1 的地址码都是 %2</source>
        <translation>pagers %1 all have the address code %2</translation>
    </message>
    <message>
        <source>特征码 %1 在餐桌的第 %2 行</source>
        <translation>caller code %1 is on tables rows %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>没有叫“%1”的设置</source>
        <translation>no setting is called &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1已在第 %2 行</source>
        <translation>%1 is on row %2 already</translation>
    </message>
    <message>
        <source>%1，第 %2 行</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>工作簿中没有这张表（%1）</source>
        <translation>the workbook has no such sheet (%1)</translation>
    </message>
    <message>
        <source>另有 %1 个问题</source>
        <translation>more problems: %1</translation>
    </message>
    <message>
        <source>“%1”不是%2的值</source>
        <translation>&quot;%1&quot; is no value of %2</translation>
    </message>
    <message>
        <source>站点方案应为.xlsx工作簿</source>
        <translation>a site plan is an .xlsx workbook</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>item</translation>
    </message>
    <message>
        <source>值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>name</translation>
    </message>
    <message>
        <source>无法读取站点方案%1：%2</source>
        <translation>The site plan %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>站点方案%1有 %2 个问题，什么也没有发送：</source>
        <translation>Problems in the site plan %1: %2; nothing was sent:</translation>
    </message>
    <message>
        <source>餐桌第 %1 行：%2</source>
        <translation>tables row %1: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation> &quot;%1&quot;</translation>
    </message>
    <message>
        <source>站点方案%1与主机相同</source>
        <translation>The site plan%1 is as the host is</translation>
    </message>
    <message>
        <source>站点方案%1与主机有 %2 处不同：</source>
        <translation>Differences between the site plan%1 and the host (%2):</translation>
    </message>
    <message>
        <source>未写入（已停止）</source>
        <translation>not written (stopped)</translation>
    </message>
    <message>
        <source>端口没有打开，什么也没有发送</source>
        <translation>the port was not opened; nothing was sent</translation>
    </message>
    <message>
        <source>没有读到主机内容，什么也没有写入</source>
        <translation>the host was not read; nothing was written</translation>
    </message>
    <message>
        <source>已取消，没有写入</source>
        <translation>cancelled; nothing was written</translation>
    </message>
    <message>
        <source>主机已与站点方案相同，什么也没有写入</source>
        <translation>The host is as the site plan says already; nothing was written</translation>
    </message>
    <message>
        <source>已写入 %1 条，已绑定 %2 个餐桌呼叫器</source>
        <translation>%1 written, %2 table callers bound</translation>
    </message>
    <message>
        <source>站点方案已应用：%1</source>
        <translation>Site plan applied: %1</translation>
    </message>
    <message>
        <source>站点方案没有完全应用：%1，%2 条写入未成功，%3 行未绑定</source>
        <translation>Site plan not fully applied: %1, %2 writes not taken, %3 rows not bound</translation>
    </message>
    <message>
        <source>应用站点方案</source>
        <translation>Apply site plan</translation>
    </message>
    <message>
        <source>veluna: 需要桌面会话；无法连接窗口系统
</source>
        <translation>veluna: needs a desktop session; the window system cannot be reached
</translation>
    </message>
    <message>
        <source>传呼号</source>
        <comment>list heading</comment>
        <translation>Pager</translation>
    </message>
    <message>
        <source>地址码</source>
        <comment>list heading</comment>
        <translation>Address</translation>
    </message>
    <message>
        <source>机型</source>
        <comment>list heading</comment>
        <translation>Model</translation>
    </message>
    <message>
        <source>极性</source>
        <comment>list heading</comment>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>速率</source>
        <comment>list heading</comment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>音调</source>
        <comment>list heading</comment>
        <translation>Tone</translation>
    </message>
    <message>
        <source>代码0x%1</source>
        <translation>code 0x%1</translation>
    </message>
    <message>
        <source>无</source>
        <comment>an empty pager slot of a table list</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <comment>list heading</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>传呼号1</source>
        <comment>list heading</comment>
        <translation>Pager 1</translation>
    </message>
    <message>
        <source>传呼号2</source>
        <comment>list heading</comment>
        <translation>Pager 2</translation>
    </message>
    <message>
        <source>传呼号3</source>
        <comment>list heading</comment>
        <translation>Pager 3</translation>
    </message>
    <message>
        <source>特征码</source>
        <comment>list heading</comment>
        <translation>Pellora code</translation>
    </message>
    <message>
        <source>命令%1%2：%3</source>
        <translation>command %1 %2: %3</translation>
    </message>
    <message>
        <source>命令%1%2</source>
        <translation>command %1 %2</translation>
    </message>
    <message>
        <source>命令%1失败：%2</source>
        <translation>command %1 failed: %2</translation>
    </message>
    <message>
        <source>无法显示其失败</source>
        <translation>could not show its failure</translation>
    </message>
    <message>
        <source>执行方案：%1次写入，%2行要逐个绑定</source>
        <translation>plan apply: %1 writes, %2 rows to walk</translation>
    </message>
    <message>
        <source>执行方案：%1次写入，%2行要逐个绑定（不绑定，留下）</source>
        <translation>plan apply: %1 writes, %2 rows to walk (left: no walk)</translation>
    </message>
    <message>
        <source>执行方案因故障中止：%1</source>
        <translation>plan apply ended by a fault: %1</translation>
    </message>
    <message>
        <source>执行方案</source>
        <comment>names a run in the log</comment>
        <translation>plan apply</translation>
    </message>
    <message>
        <source>读取中止：%1</source>
        <translation>read ended: %1</translation>
    </message>
    <message>
        <source>读取因未知故障中止</source>
        <translation>read ended by an unknown fault</translation>
    </message>
    <message>
        <source>导入</source>
        <comment>names a run in the log</comment>
        <translation>import</translation>
    </message>
    <message>
        <source>从%2导入%1个传呼机</source>
        <translation>importing %1 pagers from %2</translation>
    </message>
    <message>
        <source>回读主机：%1</source>
        <translation>host read back: %1</translation>
    </message>
    <message>
        <source>完整</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>写入后核对：%1处要紧的差异</source>
        <translation>check after writing: %1 differences that matter</translation>
    </message>
    <message>
        <source>已写入</source>
        <comment>a step in the log</comment>
        <translation>written</translation>
    </message>
    <message>
        <source>主机拒绝</source>
        <comment>a step in the log</comment>
        <translation>refused by the host</translation>
    </message>
    <message>
        <source>失败</source>
        <comment>a step in the log</comment>
        <translation>failed</translation>
    </message>
    <message>
        <source>未执行</source>
        <comment>a step in the log</comment>
        <translation>not run</translation>
    </message>
    <message>
        <source>%1在第%2步（共%3步）之前取消</source>
        <translation>%1 cancelled before %2 of %3</translation>
    </message>
    <message>
        <source>%1第%2步（共%3步）%4 命令%5 数据%6 -&gt; %7 %8</source>
        <translation>%1 %2 of %3 %4 command %5 payload %6 -&gt; %7 %8</translation>
    </message>
    <message>
        <source>恢复需要在%1的呼叫器上按键</source>
        <translation>restore needs a key press at the caller of %1</translation>
    </message>
    <message>
        <source>只恢复不同的项目：%1/%2个命令，%3/%4个餐桌呼叫器</source>
        <translation>restore of what differs: %1 of %2 commands, %3 of %4 table callers</translation>
    </message>
    <message>
        <source>恢复</source>
        <comment>names a run in the log</comment>
        <translation>restore</translation>
    </message>
    <message>
        <source>等待</source>
        <comment>a walk row in the log</comment>
        <translation>waiting</translation>
    </message>
    <message>
        <source>已绑定</source>
        <comment>a walk row in the log</comment>
        <translation>bound</translation>
    </message>
    <message>
        <source>已跳过</source>
        <comment>a walk row in the log</comment>
        <translation>skipped</translation>
    </message>
    <message>
        <source>无回复</source>
        <comment>a walk row in the log</comment>
        <translation>no reply</translation>
    </message>
    <message>
        <source>失败</source>
        <comment>a walk row in the log</comment>
        <translation>failed</translation>
    </message>
    <message>
        <source>绑定在第%1行（共%2行）停止</source>
        <translation>walk stopped at row %1 of %2</translation>
    </message>
    <message>
        <source>绑定先删除餐桌%1：已删除 %2</source>
        <translation>walk deletes table %1 -&gt; cleared %2</translation>
    </message>
    <message>
        <source>绑定先删除餐桌%1：失败 %2</source>
        <translation>walk deletes table %1 -&gt; failed %2</translation>
    </message>
    <message>
        <source>绑定第%1行（共%2行）餐桌%3 数据%4 -&gt; %5 %6</source>
        <translation>walk row %1 of %2 table %3 payload %4 -&gt; %5 %6</translation>
    </message>
    <message>
        <source>从%2逐个绑定%1个餐桌呼叫器，每张餐桌先删除其绑定</source>
        <translation>walking %1 table callers from %2, deleting each table&apos;s bindings first</translation>
    </message>
    <message>
        <source>从%2逐个绑定%1个餐桌呼叫器</source>
        <translation>walking %1 table callers from %2</translation>
    </message>
    <message>
        <source>绑定因故障中止：%1</source>
        <translation>walk ended by a fault: %1</translation>
    </message>
    <message>
        <source>绑定因未知故障中止</source>
        <translation>walk ended by an unknown fault</translation>
    </message>
    <message>
        <source>端口已不在，已关闭</source>
        <translation>the port went away; closed</translation>
    </message>
    <message>
        <source>通信中止：%1</source>
        <translation>exchange ended: %1</translation>
    </message>
    <message>
        <source>站点方案 (*.xlsx);;所有文件 (*)</source>
        <translation>Site plans (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>导出站点方案</source>
        <translation>Export site plan</translation>
    </message>
    <message>
        <source>打开站点方案</source>
        <translation>Open site plan</translation>
    </message>
    <message>
        <source>传呼机表中没有传呼号 %1，餐桌第 %2 行用到它</source>
        <translation>the pagers sheet does not hold pager %1, which tables rows %2 name</translation>
    </message>
    <message>
        <source>主机中没有以下 %1 行的绑定：</source>
        <translation>The host holds no binding of these %1 rows:</translation>
    </message>
    <message>
        <source>第 %1 行（餐桌号 %2，传呼号 %3）：%4</source>
        <translation>Line %1 (table %2, pagers %3): %4</translation>
    </message>
    <message>
        <source>无法把绑定结果导出到%1：%2</source>
        <translation>cannot export the walk to %1: %2</translation>
    </message>
    <message>
        <source>已把绑定结果的%1行导出到%2</source>
        <translation>exported the walk&apos;s %1 rows to %2</translation>
    </message>
    <message>
        <source>无法对比%1：%2</source>
        <translation>cannot compare %1: %2</translation>
    </message>
    <message>
        <source>已把%1与%2内容对比：%3处差异</source>
        <translation>compared %1 with the %2 image: %3 differences</translation>
    </message>
    <message>
        <source>无法导出到%1：%2</source>
        <translation>cannot export to %1: %2</translation>
    </message>
    <message>
        <source>已把%1个%2导出到%3</source>
        <translation>exported %1 %2 to %3</translation>
    </message>
    <message>
        <source>  按代码写出：%1</source>
        <translation>  written by its code: %1</translation>
    </message>
    <message>
        <source>主机</source>
        <comment>an image in the log</comment>
        <translation>host</translation>
    </message>
    <message>
        <source>接收器</source>
        <comment>an image in the log</comment>
        <translation>receiver</translation>
    </message>
    <message>
        <source>无法保存%1：%2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>已把%1内容保存到%2</source>
        <translation>saved the %1 image to %2</translation>
    </message>
    <message>
        <source>无法打开%1：%2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>已打开%1，作为%2内容</source>
        <translation>opened %1 as the %2 image</translation>
    </message>
    <message>
        <source>无法导入%1：%2</source>
        <translation>cannot import %1: %2</translation>
    </message>
    <message>
        <source>没有导入：%1有 %2 行有误</source>
        <translation>not imported: %1 has %2 bad rows</translation>
    </message>
    <message>
        <source>无法逐个绑定%1：%2</source>
        <translation>cannot walk %1: %2</translation>
    </message>
    <message>
        <source>没有逐个绑定：%1有 %2 行有误</source>
        <translation>not walked: %1 has %2 bad rows</translation>
    </message>
    <message>
        <source>工作表“%1”第 %2 行%3列的文字超过 %4 个字符，没有读取</source>
        <translation>Row %2, column %3 of the worksheet “%1” holds a text longer than %4 characters; it was not read</translation>
    </message>
    <message>
        <source>现场的传呼机列表：CSV（UTF-8、UTF-16或GB18030，以逗号、分号或制表符分隔，最多1 MB）或.xlsx</source>
        <translation>the site&apos;s pager list: CSV (UTF-8, UTF-16 or GB18030, comma, semicolon or tab, at most 1 MB) or .xlsx</translation>
    </message>
    <message>
        <source>餐桌呼叫器列表：CSV（UTF-8、UTF-16或GB18030，逗号、分号或制表符分隔，最大1 MB）或.xlsx</source>
        <translation>the site&apos;s table list: CSV (UTF-8, UTF-16 or GB18030, comma, semicolon or tab, at most 1 MB) or .xlsx</translation>
    </message>
    <message>
        <source>读取核对：已停止，没有核对。</source>
        <translation>Check: stopped, nothing checked.</translation>
    </message>
    <message>
        <source>已取消，没有发送</source>
        <translation>Cancelled, nothing sent</translation>
    </message>
    <message>
        <source>读取在第%1块（共%2块）之前停止</source>
        <translation>read stopped before block %1 of %2</translation>
    </message>
    <message>
        <source>读取已停止，没有读完，读到的内容没有保留。</source>
        <translation>Read stopped before its end; what was read is not kept.</translation>
    </message>
    <message>
        <source>%1 %2（没有听到回复，读取核对时在主机中找到）</source>
        <translation>%1 %2 (no reply heard; found in the host by the check)</translation>
    </message>
    <message>
        <source>其中没有听到回复、读取核对时在主机中找到的：%1 个</source>
        <translation>Of these, with no reply heard and found in the host by the check: %1</translation>
    </message>
    <message>
        <source>第 %1 行（餐桌号 %2）：特征码 %3</source>
        <translation>Row %1 (table %2): caller code %3</translation>
    </message>
    <message>
        <source>读取核对：%1 个没有听到回复的餐桌在主机中已绑定（呼叫器在等待结束后才按下），已记下主机中的特征码：</source>
        <translation>Check: %1 tables with no reply heard are bound in the host (the caller was pressed after the wait); the host&apos;s caller codes are recorded:</translation>
    </message>
    <message>
        <source>%1: 端口已被其它程序占用：%2</source>
        <translation>%1: the port is in use by another program: %2</translation>
    </message>
    <message>
        <source>（进程 %1）</source>
        <translation> (process %1)</translation>
    </message>
    <message>
        <source>（进程 %1，%2）</source>
        <translation> (process %1, %2)</translation>
    </message>
    <message>
        <source>传呼号</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Pager</translation>
    </message>
    <message>
        <source>地址码</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Address</translation>
    </message>
    <message>
        <source>机型</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Model</translation>
    </message>
    <message>
        <source>极性</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>速率</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>音调</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Tone</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Pellora特征码</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Pellora code</translation>
    </message>
    <message>
        <source>对应传呼号1</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Pager 1</translation>
    </message>
    <message>
        <source>对应传呼号2</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Pager 2</translation>
    </message>
    <message>
        <source>对应传呼号3</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Pager 3</translation>
    </message>
    <message>
        <source>设置</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Setting</translation>
    </message>
    <message>
        <source>内容</source>
        <comment>a grid&apos;s heading</comment>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>veluna::BindingWindow</name>
    <message>
        <source>读取核对</source>
        <translation>Read and check</translation>
    </message>
    <message>
        <source>（与主机不一致）</source>
        <translation> (differs from the host)</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>传呼号</source>
        <translation>Pagers</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>餐桌呼叫器列表</source>
        <translation>Table callers</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>餐桌号 %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>传呼号：%1</source>
        <translation>Pagers: %1</translation>
    </message>
    <message>
        <source>餐桌 %1 的呼叫器未响应。按回车再试一次，或按“跳过”到下一张餐桌。</source>
        <translation>The caller at table %1 did not answer. Press Enter to try again, or Skip for the next table.</translation>
    </message>
    <message>
        <source>绑定失败：%1
按回车再试一次，或按“跳过”到下一张餐桌。</source>
        <translation>Not bound: %1
Press Enter to try again, or Skip for the next table.</translation>
    </message>
    <message>
        <source>请按餐桌 %1 的呼叫器的服务键……</source>
        <translation>Press the service key of the caller at table %1…</translation>
    </message>
    <message>
        <source>正在绑定……</source>
        <translation>binding…</translation>
    </message>
    <message>
        <source>重试未响应</source>
        <translation>Retry unanswered</translation>
    </message>
    <message>
        <source>（主机中没有）</source>
        <translation> (not in the host)</translation>
    </message>
</context>
<context>
    <name>veluna::Form1</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>增强器内容</source>
        <translation>Repeater</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>信息机类型</source>
        <translation>Message unit type</translation>
    </message>
    <message>
        <source>设置传呼机</source>
        <translation>Set pager</translation>
    </message>
    <message>
        <source>删除传呼机</source>
        <translation>Delete pager</translation>
    </message>
    <message>
        <source>设置餐桌呼叫器</source>
        <translation>Set table caller</translation>
    </message>
    <message>
        <source>删除餐桌呼叫器</source>
        <translation>Delete table caller</translation>
    </message>
    <message>
        <source>语音提示类型设置</source>
        <translation>Voice prompt types</translation>
    </message>
    <message>
        <source>Pellora呼叫器</source>
        <translation>Pellora caller</translation>
    </message>
    <message>
        <source>手持呼叫器</source>
        <translation>Handheld caller</translation>
    </message>
    <message>
        <source>初始化接收器</source>
        <translation>Initialise receiver</translation>
    </message>
    <message>
        <source>初始化主机</source>
        <translation>Initialise host</translation>
    </message>
    <message>
        <source>读取内容</source>
        <translation>Read memory</translation>
    </message>
    <message>
        <source>退出(&amp;x)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>设置接收器号码</source>
        <translation>Set receiver number</translation>
    </message>
    <message>
        <source>删除催菜器</source>
        <translation>Delete urge-dish device</translation>
    </message>
    <message>
        <source>设置催菜器</source>
        <translation>Set urge-dish device</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>没发现此端口或端口已被其它程序占用!</source>
        <translation>The port was not found, or another program is using it!</translation>
    </message>
    <message>
        <source>串口关闭</source>
        <translation>Port closed</translation>
    </message>
    <message>
        <source>串口已关闭</source>
        <translation>Port closed</translation>
    </message>
    <message>
        <source>已打开</source>
        <translation> open</translation>
    </message>
    <message>
        <source>通讯端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>端口状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>端口状态</source>
        <translation>Port status</translation>
    </message>
    <message>
        <source>接收器频率   （MHZ）</source>
        <translation>Receiver (MHz)</translation>
    </message>
    <message>
        <source>发射机频率  （MHZ）</source>
        <translation>Transmitter (MHz)</translation>
    </message>
    <message>
        <source>按回车键(Enter)发送显示屏设置：数字为闪烁显示，语音为滚动显示</source>
        <translation>Enter sends the display setting: digital flashes, voice scrolls</translation>
    </message>
    <message>
        <source>显示间隔(秒)</source>
        <translation>Interval (s)</translation>
    </message>
    <message>
        <source>2-30秒，不填则用默认值；按回车键(Enter)发送显示屏设置</source>
        <translation>2 to 30 s, empty for the default; Enter sends the display setting</translation>
    </message>
    <message>
        <source>接收器号码</source>
        <translation>Receiver number</translation>
    </message>
    <message>
        <source>传呼号</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>地址码</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>极性</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>速率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>音调</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>餐桌号</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>传呼号1</source>
        <translation>Pager 1</translation>
    </message>
    <message>
        <source>传呼号2</source>
        <translation>Pager 2</translation>
    </message>
    <message>
        <source>传呼号3</source>
        <translation>Pager 3</translation>
    </message>
    <message>
        <source>催菜器号码</source>
        <translation>Device number</translation>
    </message>
    <message>
        <source>%1：没有这个端口。</source>
        <translation>%1: there is no such port.</translation>
    </message>
    <message>
        <source>%1：端口正被其它程序使用。</source>
        <translation>%1: the port is in use by another program.</translation>
    </message>
    <message>
        <source>%1：端口正被%2使用。</source>
        <translation>%1: the port is in use by %2.</translation>
    </message>
    <message>
        <source>%1：没有打开此端口的权限，用户须加入dialout组。</source>
        <translation>%1: no permission to open the port; the user must be in the dialout group.</translation>
    </message>
    <message>
        <source>%1：不是串口设备。</source>
        <translation>%1: not a serial device.</translation>
    </message>
    <message>
        <source>%1：连不上设备服务器。</source>
        <translation>%1: the device server cannot be reached.</translation>
    </message>
    <message>
        <source>没有此端口</source>
        <translation>no such port</translation>
    </message>
    <message>
        <source>端口被占用</source>
        <translation>port in use</translation>
    </message>
    <message>
        <source>没有权限（dialout组）</source>
        <translation>no permission (dialout group)</translation>
    </message>
    <message>
        <source>不是串口</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>连不上服务器</source>
        <translation>server unreachable</translation>
    </message>
    <message>
        <source>打不开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>端口名称无效</source>
        <translation>not a port name</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>veluna::Form6</name>
    <message>
        <source>手持呼叫器设置</source>
        <translation>Handheld callers</translation>
    </message>
    <message>
        <source>餐桌号方式</source>
        <translation>By table number</translation>
    </message>
    <message>
        <source>传呼号方式</source>
        <translation>By pager number</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>veluna::RecordGrid</name>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>veluna::SiteSheet</name>
    <message>
        <source>站点设置表</source>
        <translation>Site sheet</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>传呼机（%1个）</source>
        <translation>Pagers (%1)</translation>
    </message>
    <message>
        <source>餐桌呼叫器（%1个）</source>
        <translation>Table callers (%1)</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>veluna::form3</name>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>读取主机</source>
        <translation>Read host</translation>
    </message>
    <message>
        <source>读取内置接收机</source>
        <translation>Read internal</translation>
    </message>
    <message>
        <source>读取外置接收机</source>
        <translation>Read external</translation>
    </message>
    <message>
        <source>请选择显示的项目</source>
        <translation>Choose an item</translation>
    </message>
    <message>
        <source>内存排列</source>
        <translation>Hex list</translation>
    </message>
    <message>
        <source>主机状态</source>
        <translation>Host status</translation>
    </message>
    <message>
        <source>分机状态</source>
        <translation>Receiver status</translation>
    </message>
    <message>
        <source>按类型显示</source>
        <translation>Show item</translation>
    </message>
    <message>
        <source>读取的内容</source>
        <translation>Memory read</translation>
    </message>
    <message>
        <source>，见窗口中的列表。</source>
        <translation>; see the list in the window.</translation>
    </message>
    <message>
        <source>……另有 %1 行，见窗口中的列表。</source>
        <translation>...and %1 rows more; see the list in the window.</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>保存读取的内容到文件</source>
        <translation>Save the memory read to a file</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>从文件打开读取的内容</source>
        <translation>Open memory contents from a file</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>把文件与读取的内容对比</source>
        <translation>Compare a file with the memory read</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>从CSV文件导入传呼机并写入主机</source>
        <translation>Import pagers from a CSV file and write them to the host</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>把传呼号或餐桌号列表导出到CSV文件</source>
        <translation>Export the pager or table caller list to a CSV file</translation>
    </message>
    <message>
        <source>恢复到主机</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>把主机内容写回主机</source>
        <translation>Write the host memory back to the host</translation>
    </message>
    <message>
        <source>导出站点方案</source>
        <translation>Export site plan</translation>
    </message>
    <message>
        <source>站点方案</source>
        <translation>site plan</translation>
    </message>
    <message>
        <source>导出方案…</source>
        <translation>Export plan…</translation>
    </message>
    <message>
        <source>把主机内容写成站点方案</source>
        <translation>Writes the host image as a site plan</translation>
    </message>
    <message>
        <source>站点的名称：</source>
        <translation>Site name:</translation>
    </message>
    <message>
        <source>主机中的内容与窗口中的不同，应用站点方案将：</source>
        <translation>The host holds other than the window shows; applying the site plan will:</translation>
    </message>
    <message>
        <source>站点方案…</source>
        <translation>Site plan…</translation>
    </message>
    <message>
        <source>打开站点方案，列出它会改变的内容，并应用到主机</source>
        <translation>Opens a site plan, lists what it would change and applies it to the host</translation>
    </message>
    <message>
        <source>应用这个站点方案不会写入什么：主机中有而方案中没有的项目保持不变。</source>
        <translation>Applying this site plan writes nothing: what the host holds and the plan does not is left as it is.</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印主机内容的站点表，或保存为PDF文件</source>
        <translation>Print the host image as a site sheet, or save it as a PDF file</translation>
    </message>
    <message>
        <source>读取核对</source>
        <translation>Read and check</translation>
    </message>
    <message>
        <source>窗口中的主机内容</source>
        <translation>the host image in the window</translation>
    </message>
</context>
<context>
    <name>veluna::form5</name>
    <message>
        <source>语音提示类型设置</source>
        <translation>Voice prompts</translation>
    </message>
    <message>
        <source>数字号码</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>呼叫发起人</source>
        <translation>Initiator</translation>
    </message>
    <message>
        <source>按键提示语</source>
        <translation>Key phrases</translation>
    </message>
    <message>
        <source>1键：</source>
        <translation>Key 1:</translation>
    </message>
    <message>
        <source>2键：</source>
        <translation>Key 2:</translation>
    </message>
    <message>
        <source>2键有提示语</source>
        <translation>Key 2 has a phrase</translation>
    </message>
    <message>
        <source>3键：</source>
        <translation>Key 3:</translation>
    </message>
    <message>
        <source>3键有提示语</source>
        <translation>Key 3 has a phrase</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
</context>
</TS>
