/*
 * Holds the argument names of the command line as Chinese source texts marked for translation, and
 * turns one into the string CLI11 takes. The constants carry just a text and a comment; named()
 * looks up the translation when it is called, so the interface's language has to be installed
 * before the commands are defined.
 */
#pragma once
// The names of the commands' arguments, as the help and the errors show
// them: in the interface's language (文件, FILE). One name, one text.
#include "core/texts/language.h"

#include <string>

namespace veluna::cli::arguments {

inline constexpr CommentedText kFile = QT_TRANSLATE_NOOP3("veluna", "文件", "argument name");
inline constexpr CommentedText kItem = QT_TRANSLATE_NOOP3("veluna", "项目", "argument name");
inline constexpr CommentedText kWhat = QT_TRANSLATE_NOOP3("veluna", "内容", "argument name");
inline constexpr CommentedText kWorkbook = QT_TRANSLATE_NOOP3("veluna", "工作簿", "argument name");
inline constexpr CommentedText kBefore = QT_TRANSLATE_NOOP3("veluna", "旧内容", "argument name");
inline constexpr CommentedText kAfter = QT_TRANSLATE_NOOP3("veluna", "新内容", "argument name");
// Same source text as the next one: the differing comments make them two entries, so one pager and
// several can be translated differently.
inline constexpr CommentedText kPager = QT_TRANSLATE_NOOP3("veluna", "传呼号", "argument name, one pager");
inline constexpr CommentedText kTablePagers = QT_TRANSLATE_NOOP3("veluna", "传呼号", "argument name, a table's pagers");
inline constexpr CommentedText kAddress = QT_TRANSLATE_NOOP3("veluna", "地址码", "argument name");
inline constexpr CommentedText kTable = QT_TRANSLATE_NOOP3("veluna", "餐桌号", "argument name");
inline constexpr CommentedText kReceiverFrequency
    = QT_TRANSLATE_NOOP3("veluna", "频率", "argument name, receiver frequency");
inline constexpr CommentedText kMegahertz = QT_TRANSLATE_NOOP3("veluna", "频率", "argument name, transmitter frequency");
inline constexpr CommentedText kNumber = QT_TRANSLATE_NOOP3("veluna", "号码", "argument name");
inline constexpr CommentedText kUnitType = QT_TRANSLATE_NOOP3("veluna", "类型", "argument name");
inline constexpr CommentedText kDisplayMode = QT_TRANSLATE_NOOP3("veluna", "方式", "argument name, display mode");
inline constexpr CommentedText kWay = QT_TRANSLATE_NOOP3("veluna", "方式", "argument name, way of calling");
inline constexpr CommentedText kPlace = QT_TRANSLATE_NOOP3("veluna", "地点", "argument name");

// The name as the command line takes it.
inline std::string named(const CommentedText &name)
{
    // CLI11 takes a name without a leading dash as a positional and splits names at commas, so a
    // translation must have neither.
    return translated(name).toStdString();
}

} // namespace veluna::cli::arguments
