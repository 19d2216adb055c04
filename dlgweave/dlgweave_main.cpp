// dlgweave: translates a dialog script (.SCP) into Pascal source (.SRC).
#include "dlgweave/translator_run.h"

int main(int argc, char** argv) { return dlg::RunTranslator(argc, argv); }
