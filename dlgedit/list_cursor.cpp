/*
 * Moves a row number through a list whose length comes with each call; Set clamps the result, to 0
 * for an empty list.
 */
#include "dlgedit/list_cursor.h"

#include <algorithm>

namespace dlg {

void ListCursor::Set(std::size_t row, std::size_t count) {
  row_ = count == 0 ? 0 : std::min(row, count - 1);
}

void ListCursor::ScreenDown(std::size_t count, int page) {
  Set(row_ + static_cast<std::size_t>(std::max(1, page)), count);
}

void ListCursor::ScreenUp(std::size_t count, int page) {
  const auto step = static_cast<std::size_t>(std::max(1, page));
  Set(row_ > step ? row_ - step : 0, count);
}

void ListCursor::Wheel(int notches, std::size_t count) {
  constexpr int kRowsPerNotch = 3;
  // Signed, so that a turn past the top goes negative and is raised to 0 before the cast.
  const long target = static_cast<long>(row_) + static_cast<long>(notches) * kRowsPerNotch;
  Set(static_cast<std::size_t>(std::max(0L, target)), count);
}

}  // namespace dlg
