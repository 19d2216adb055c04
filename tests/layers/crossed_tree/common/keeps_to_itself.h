// Allowed: the lowest layer on its own.
#include "common/short_string.h"
