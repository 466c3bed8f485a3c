// The table caller groups: bind a table caller, delete a binding.
#include "form1.h"

namespace veluna {

void Form1::Command3_Click() {}
void Form1::Command5_Click() {}

} // namespace veluna
