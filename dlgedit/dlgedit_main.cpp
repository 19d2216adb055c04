// dlgedit: the dialog designer, on a terminal.
#include "dlgedit/edit_run.h"

int main(int argc, char** argv) { return dlg::RunEdit(argc, argv); }
