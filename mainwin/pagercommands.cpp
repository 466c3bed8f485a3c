// The pager groups: write a pager, delete a pager.
#include "form1.h"

namespace veluna {

void Form1::Command1_Click() {}
void Form1::Command4_Click() {}

} // namespace veluna
