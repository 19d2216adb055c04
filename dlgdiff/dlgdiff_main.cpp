// dlgdiff: tells what changed between two dialog scripts (.SCP), and
// merges two scripts made from one base.
#include "dlgdiff/diff_run.h"

int main(int argc, char** argv) { return dlg::RunDiff(argc, argv); }
