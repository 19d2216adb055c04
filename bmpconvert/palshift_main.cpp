// palshift: remaps a 16-colour .BMP to the standard display colours (.KVX).
#include "bmpconvert/converter_run.h"

int main(int argc, char** argv) { return dlg::RunConverter(argc, argv); }
