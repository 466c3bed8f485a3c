#pragma once
// CLI11's own words in the interface's language, through its own hooks: the
// help's labels and headings (a formatter), and its parse errors reworded
// by their kind and shape. CLI11's English is the English interface's text.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veluna::cli {

// The help's formatter: labels (用法, 选项, ...) in the interface's language,
// and --help-all shows the commands under a command (pager set, prompts
// voice) with their options too, where CLI11 shows only their names.
std::shared_ptr<CLI::Formatter> helpFormatter();

// Once every option and command is added: the headings of the option and
// command groups, and the help flags' own descriptions, in the interface's
// language.
void wordHelp(CLI::App &app);

// A parse error's message in the interface's language; CLI11's own where
// no text fits its shape.
std::string reworded(const CLI::ParseError &error);

// A text of the terminal program (a table's source text, marked
// QT_TRANSLATE_NOOP) in the interface's language, as CLI11 takes it.
std::string said(const char *source);

// Installs the language the command line asks for (--lang), else the
// locale's. `arguments` as main() gets them.
void installAskedLanguage(const std::vector<std::string> &arguments);

} // namespace veluna::cli
