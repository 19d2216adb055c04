// A document's controls laid out as a real dialog would have them: in 20
// columns of 30 cells, one below the other every second row, inside a
// dialog just big enough for them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "designer/document.h"

namespace dlgbench {

inline void LayOutInGrid(dlg::Document& document) {
  constexpr int kColumns = 20;
  auto place = [&](std::size_t index, int left, int top, int right, int bottom) {
    dlg::DocItem entry = document.Entry(index);
    entry.item.left = static_cast<std::int16_t>(left);
    entry.item.top = static_cast<std::int16_t>(top);
    entry.item.right = static_cast<std::int16_t>(right);
    entry.item.bottom = static_cast<std::int16_t>(bottom);
    document.Replace(index, entry);
  };
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const int left = 1 + static_cast<int>(i % kColumns) * 30;
    const int top = 1 + static_cast<int>(i / kColumns) * 2;
    place(i, left, top, left + 28, top + 1);
  }
  place(dlg::kDialogIndex, 0, 0, kColumns * 30 + 2,
        static_cast<int>(document.Size() / kColumns) * 2 + 3);
}

}  // namespace dlgbench
