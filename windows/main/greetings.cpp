#include "greetings.h"

#include <array>
#include <chrono>
#include <cmath>
#include <random>

namespace veluna {

const Greeting &greetingFor(int r)
{
    static const std::array<Greeting, kGreetingCount> greetings = {{
        {QStringLiteral("注意，如果通讯不成功，请换个串口试试！"), QStringLiteral("提示")},
        {QStringLiteral("欢迎使用 Veluna 无线呼叫系统设置工具！"), QStringLiteral("欢迎使用")},
        {QStringLiteral("如需技术支持，请联系您的系统供应商。"), QStringLiteral("联系方式")},
        {QString(), QStringLiteral("Veluna 开发组")},
        {QStringLiteral("恭喜发财！"), QStringLiteral("888")},
    }};
    return greetings.at(static_cast<std::size_t>(r) % greetings.size());
}

int drawGreetingFromClock()
{
    std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return static_cast<int>(std::floor(uniform(generator) * kGreetingCount));
}

} // namespace veluna
