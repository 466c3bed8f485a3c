/*
 * Keeps the greetings as untranslated source texts, draws a number from the clock and turns a
 * number into a greeting, translating it at that moment.
 */
#include "greetings.h"

#include "core/texts/language.h"

#include <array>
#include <chrono>
#include <cmath>
#include <random>

namespace veluna {

namespace {

// Text and title, shown with translated().
struct GreetingText {
    const char *text;
    const char *title;
};
constexpr std::array<GreetingText, kGreetingCount> kGreetings = {{
    {QT_TRANSLATE_NOOP("veluna", "注意，如果通讯不成功，请换个串口试试！"), QT_TRANSLATE_NOOP("veluna", "提示")},
    {QT_TRANSLATE_NOOP("veluna", "欢迎使用 Veluna 无线呼叫系统设置工具！"), QT_TRANSLATE_NOOP("veluna", "欢迎使用")},
    {QT_TRANSLATE_NOOP("veluna", "如需技术支持，请联系您的系统供应商。"), QT_TRANSLATE_NOOP("veluna", "联系方式")},
    {"", QT_TRANSLATE_NOOP("veluna", "Veluna 开发组")},
    {QT_TRANSLATE_NOOP("veluna", "恭喜发财！"), "888"},
}};

} // namespace

Greeting greetingFor(int r)
{
    // The remainder keeps the index inside the table, so at() cannot throw: 7 gives entry 2.
    const GreetingText &greeting = kGreetings.at(static_cast<std::size_t>(r) % kGreetings.size());
    return {translated(greeting.text), translated(greeting.title)};
}

int drawGreetingFromClock()
{
    std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The draw lies from 0 up to 1; times 5 and rounded down, 0.5 becomes 2 and 0.99 becomes 4.
    return static_cast<int>(std::floor(uniform(generator) * kGreetingCount));
}

} // namespace veluna
