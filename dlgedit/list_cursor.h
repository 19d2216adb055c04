// The cursor of a list panel that may hold thousands of rows (the object
// list, the problems list): a line, a screen or the whole list at a time,
// and the wheel; the rows shown keep the cursor in sight.
#pragma once

#include <cstddef>

namespace dlg {

class ListCursor {
 public:
  std::size_t Row() const { return row_; }
  // Puts the cursor on `row` (kept inside the list).
  void Set(std::size_t row, std::size_t count);

  // `page` rows make one screen.
  void LineDown(std::size_t count) { Set(row_ + 1, count); }
  void LineUp(std::size_t count) { Set(row_ > 0 ? row_ - 1 : 0, count); }
  void ScreenDown(std::size_t count, int page);
  void ScreenUp(std::size_t count, int page);
  void ToTop() { row_ = 0; }
  void ToEnd(std::size_t count) { Set(count > 0 ? count - 1 : 0, count); }
  // A turn of the wheel moves by three rows (negative: up).
  void Wheel(int notches, std::size_t count);

 private:
  std::size_t row_ = 0;
};

}  // namespace dlg
