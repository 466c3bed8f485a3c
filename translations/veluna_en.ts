<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation>bind the table callers of a table list (餐桌号,传呼号1,传呼号2,传呼号3) one by one, as the read window&apos;s 导入… does: Enter for each row, then the caller&apos;s service key at the table; asks first</translation>
    </message>
    <message>
        <source>餐桌呼叫器列表：CSV（UTF-8或GB18030，逗号或制表符分隔，最大1 MB）或.xlsx</source>
        <translation>the site&apos;s table list: CSV (UTF-8 or GB18030, comma or tab, at most 1 MB) or .xlsx</translation>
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
        <source>%1：%2</source>
        <translation>%1: %2</translation>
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
        <translation>to bind</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>bound</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>未响应</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>绑定前先删除每个餐桌号在主机中已有的绑定</source>
        <translation>Delete each table&apos;s bindings in the host before binding it</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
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
