/*
 * Answers the command line's questions that need no window, and supplies the texts printed for
 * them. The argument scan only picks a request; the caller prints the text and chooses the exit
 * status. Help and the unknown-language message go through textIn for the language given, while
 * the version line is the same in each language.
 */
#include "commandline.h"

#include <algorithm>

namespace veluna {

namespace {

struct Flag {
    std::string_view name;
    StartRequest request;
};

// Two spellings share one request, so a new alias needs only a row here.
constexpr Flag kFlags[] = {
    {.name = "--help", .request = StartRequest::PrintHelp},
    {.name = "-h", .request = StartRequest::PrintHelp},
    {.name = "--version", .request = StartRequest::PrintVersion},
};

} // namespace

StartRequest startRequest(std::span<const std::string_view> arguments)
{
    // Skips the program name. The min keeps the offset at 0 for an empty list, where subspan(1)
    // would be undefined.
    for (const std::string_view argument : arguments.subspan(std::min<std::size_t>(1, arguments.size()))) {
        if (argument == "--")
            break;
        // Matches whole arguments only, and the first match decides: "--version --help" prints the
        // version.
        const auto flag = std::ranges::find(kFlags, argument, &Flag::name);
        if (flag != std::end(kFlags))
            return flag->request;
    }
    return StartRequest::OpenWindow;
}

std::string helpText(Language language)
{
    return textIn(language,
                  QT_TRANSLATE_NOOP("veluna",
                                    "用法：veluna [--lang zh|en] [--help | --version]\n"
                                    "经一条RS-232线路（9600波特，8N1）设置无线餐厅呼叫系统的主机。\n"
                                    "窗口在桌面会话中打开，端口在窗口中选择。\n"
                                    "\n"
                                    "选项：\n"
                                    "  -h, --help     显示此帮助并退出。\n"
                                    "  --version      显示版本并退出。\n"
                                    "  --lang zh|en   界面语言：zh（中文）或en（英文）。不给时，\n"
                                    "                 英文的区域设置用英文，其他都用中文。\n"
                                    "\n"
                                    "环境变量：\n"
                                    "  VELUNA_COM<n>  COM<n>所打开的设备（串口设备或伪终端），或网络端口\n"
                                    "                 tcp://主机:端口；未设置时，COM<n>为本机第n个串口。\n"
                                    "\n"
                                    "veluna-hostsim提供一台模拟的主机。详见veluna(1)。\n"))
        .toStdString();
}

std::string unknownLanguageText(Language language, std::string_view asked)
{
    // The view carries its own length and need not end in a null, so the size is passed along.
    return textIn(language, QT_TRANSLATE_NOOP("veluna", "veluna: --lang只接受zh或en，不接受“%1”\n"))
        .arg(QString::fromUtf8(asked.data(), qsizetype(asked.size())))
        .toStdString();
}

std::string versionText()
{
    return "veluna " VELUNA_VERSION "\n";
}

} // namespace veluna
