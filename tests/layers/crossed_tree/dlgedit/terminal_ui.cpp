// Allowed: the terminal face includes curses.
#include <curses.h>
