// palshift: remaps a 16-colour .BMP to the standard display colours (.KVX).
#include "palshift/converter_run.h"

int main(int argc, char** argv) { return dlg::RunConverter(argc, argv); }
