// dlgshow: draws a dialog script (.SCP) or shows a 16-colour bitmap (.BMP,
// .KVX) the way the text-mode screen and the display show them.
#include "dlgshow/show_run.h"

int main(int argc, char** argv) { return dlg::RunShow(argc, argv); }
