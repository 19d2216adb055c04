// The colours of a drawn dialog, one attribute per part of a control, for
// each of the three palettes a script can choose.
#pragma once

#include <cstdint>

namespace dlg {

struct DialogColours {
  std::uint8_t interior;
  std::uint8_t frame;
  std::uint8_t frameIcon;
  std::uint8_t staticText;
  std::uint8_t label;
  std::uint8_t labelHotKey;
  std::uint8_t button;
  std::uint8_t defaultButton;
  std::uint8_t buttonHotKey;
  int buttonShadow;  // a foreground colour, drawn on what lies beneath
  std::uint8_t cluster;
  std::uint8_t clusterHotKey;
  std::uint8_t clusterDisabled;
  std::uint8_t inputLine;
  std::uint8_t historySides;
  std::uint8_t historyArrow;
  std::uint8_t listBox;
  std::uint8_t listDivider;
  std::uint8_t scrollPage;
  std::uint8_t scrollControls;
  std::uint8_t memo;
  std::uint8_t unsupported;
  std::uint8_t unsupportedName;
};

// The dialog's `palette` field: 0 blue, 2 the grey default (no palette
// chosen), any other value cyan.
const DialogColours& ColoursForPalette(std::uint16_t palette);

}  // namespace dlg
