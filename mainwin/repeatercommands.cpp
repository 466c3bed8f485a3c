// The repeater group and the urge-dish groups.
#include "form1.h"

namespace veluna {

void Form1::Command16_Click()
{
}

void Form1::Command17_Click()
{
}

void Form1::Command19_Click()
{
}

void Form1::Command10_Click()
{
}

} // namespace veluna
