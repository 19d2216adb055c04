/*
 * Holds three complete sets of text-mode attributes for a drawn dialog and picks one by the
 * script's palette number. DrawScreen asks for the set once per drawing and hands the same
 * reference to the frame and control drawing. The tables are constants with static storage, so
 * that reference stays valid for the whole run. Designated initialisers must keep the order of the
 * struct's fields, and a field left out would silently become 0, black on black.
 */
#include "screen/dialog_colours.h"

namespace dlg {
namespace {

// Black 0, blue 1, green 2, cyan 3, red 4, magenta 5, brown 6, light grey 7;
// 8 to 15 their bright forms. Written as background * 16 + foreground.
constexpr DialogColours kGreyDialog = {.interior = 0x70,
                                       .frame = 0x7F,
                                       .frameIcon = 0x7A,
                                       .staticText = 0x70,
                                       .label = 0x70,
                                       .labelHotKey = 0x7E,
                                       .button = 0x20,
                                       .defaultButton = 0x2B,
                                       .buttonHotKey = 0x2E,
                                       .buttonShadow = 0,
                                       .cluster = 0x30,
                                       .clusterHotKey = 0x3E,
                                       .clusterDisabled = 0x38,
                                       .inputLine = 0x1F,
                                       .historySides = 0x72,
                                       .historyArrow = 0x20,
                                       .listBox = 0x30,
                                       .listDivider = 0x31,
                                       .scrollPage = 0x31,
                                       .scrollControls = 0x13,
                                       .memo = 0x1F,
                                       .unsupported = 0x47,
                                       .unsupportedName = 0x4F};

// The interior's background is blue (0x17 is 1 * 16 + 7), so input lines and memos take 0x70 here:
// the 0x1F of the other two tables would have the same blue background and not stand out.
// historySides 0x12 puts green half blocks on that blue, joining the green cell of historyArrow
// 0x20, so its background must follow the interior's.
constexpr DialogColours kBlueDialog = {.interior = 0x17,
                                       .frame = 0x1F,
                                       .frameIcon = 0x1A,
                                       .staticText = 0x1F,
                                       .label = 0x17,
                                       .labelHotKey = 0x1E,
                                       .button = 0x20,
                                       .defaultButton = 0x2B,
                                       .buttonHotKey = 0x2E,
                                       .buttonShadow = 0,
                                       .cluster = 0x30,
                                       .clusterHotKey = 0x3E,
                                       .clusterDisabled = 0x38,
                                       .inputLine = 0x70,
                                       .historySides = 0x12,
                                       .historyArrow = 0x20,
                                       .listBox = 0x30,
                                       .listDivider = 0x31,
                                       .scrollPage = 0x31,
                                       .scrollControls = 0x13,
                                       .memo = 0x70,
                                       .unsupported = 0x47,
                                       .unsupportedName = 0x4F};

// Here the interior itself is 0x30, so clusters and list boxes move to a light grey background
// (0x70) to remain distinct from it. Their companions move too: disabled items become 0x78, the
// divider 0x71, and scrollControls 0x17 is scrollPage 0x71 with its two halves swapped.
constexpr DialogColours kCyanDialog = {.interior = 0x30,
                                       .frame = 0x3F,
                                       .frameIcon = 0x3A,
                                       .staticText = 0x30,
                                       .label = 0x30,
                                       .labelHotKey = 0x3E,
                                       .button = 0x20,
                                       .defaultButton = 0x2B,
                                       .buttonHotKey = 0x2E,
                                       .buttonShadow = 0,
                                       .cluster = 0x70,
                                       .clusterHotKey = 0x7E,
                                       .clusterDisabled = 0x78,
                                       .inputLine = 0x1F,
                                       .historySides = 0x32,
                                       .historyArrow = 0x20,
                                       .listBox = 0x70,
                                       .listDivider = 0x71,
                                       .scrollPage = 0x71,
                                       .scrollControls = 0x17,
                                       .memo = 0x1F,
                                       .unsupported = 0x47,
                                       .unsupportedName = 0x4F};

}  // namespace

// Has no failure result: whatever number the script holds, the caller gets a full table.
const DialogColours& ColoursForPalette(std::uint16_t palette) {
  // A palette field left at zero therefore gives blue, not the grey default.
  if (palette == 0) return kBlueDialog;
  if (palette == 2) return kGreyDialog;
  // Takes 1 and also numbers such as 3 or 65535, so an unexpected value still draws.
  return kCyanDialog;
}

}  // namespace dlg
