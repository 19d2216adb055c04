// One program reaching into the other.
#include "dlgweave/translator_run.h"
