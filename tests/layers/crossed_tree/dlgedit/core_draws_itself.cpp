// The editor core reaching for the terminal: only the terminal face may.
#include <ncursesw/curses.h>
