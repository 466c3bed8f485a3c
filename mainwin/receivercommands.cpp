// The receiver rows and the initialisations.
#include "form1.h"

namespace veluna {

void Form1::Command13_Click()
{
}

void Form1::Command2_Click()
{
}

void Form1::Command6_Click()
{
}

void Form1::Command7_Click()
{
}

} // namespace veluna
