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
        <source>……另有 %1 行有误（加 --verbose 可逐行列出）。</source>
        <translation>…and %1 more bad rows (--verbose lists every one).</translation>
    </message>
    <message>
        <source>……另有 %1 行有误。</source>
        <translation>…and %1 more bad rows.</translation>
    </message>
    <message>
        <source>COM端口的变量应为设备路径、tcp://主机:端口或rfc2217://主机:端口</source>
        <translation>a COM port's variable names a device path, tcp://HOST:PORT or rfc2217://HOST:PORT</translation>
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
</context>
</TS>
