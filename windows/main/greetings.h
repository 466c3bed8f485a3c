#pragma once
// The boxes behind every fifteenth click on the main window's background.
#include <QString>

namespace veluna {

inline constexpr int kClicksPerGreeting = 15;
inline constexpr int kGreetingCount = 5;

struct Greeting {
    QString text;
    QString title;
};

// Greeting r, 0..4, in the interface's language.
Greeting greetingFor(int r);
// A whole number 0..4 with equal chance, from a generator seeded from the clock.
int drawGreetingFromClock();

} // namespace veluna
