#include "stopsignal.h"

namespace veluna::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void noteInterrupt(int)
{
    interrupted = 1;
}

} // namespace

StopOnInterrupt::StopOnInterrupt()
{
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a read of the terminal gives up
    sigaction(SIGINT, &action, &previous_);
}

StopOnInterrupt::~StopOnInterrupt()
{
    sigaction(SIGINT, &previous_, nullptr);
}

bool StopOnInterrupt::asked()
{
    return interrupted != 0;
}

} // namespace veluna::cli
