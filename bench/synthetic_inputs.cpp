/*
 * Builds the benchmarks' inputs in memory as strings, using no random source, so the same call
 * gives the same bytes each time. A script is a header, a dialog record, the controls in order and
 * a closing -1; the records share one block of common lines, and each control adds the fields of
 * its kind. The bitmap is filled in place, headers first, then palette and pixels.
 */
#include "bench/synthetic_inputs.h"

namespace dlgbench {
namespace {

// The fixed rectangle 2 3 30 4 piles all controls on one spot, which the overlap benchmarks rely
// on. The last line holds data before var, the reverse of the parameter order.
std::string Common(const char* type, const char* cls, const std::string& var,
                   const std::string& data) {
  return std::string("\"") + type + "\" \"" + cls +
         "\"\r\n2 3 30 4\r\n1 1 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"" + data +
         "\" \"" + var + "\"\r\n";
}

// The kind written is i % 13 + 1, so control 17 is a label of kind 5.
std::string Control(long i) {
  const std::string n = std::to_string(i);
  switch (i % 13) {
    case 0:
      // The comparison benchmark searches for this quoted title and skips it silently when absent,
      // so a new wording here would leave its scripts unedited.
      return "1 " + Common("TButton", "PButton", "Button" + n, "") + "\"cmOK\" \"~O~k number " + n +
             "\" 0 1\r\n";
    case 1:
      return "2 " + Common("TStaticText", "PStaticText", "Text" + n, "") +
             "0 \"A static text of an ordinary length, number " + n + "\"\r\n";
    case 2: return "3 " + Common("TColorText", "PColorText", "Color" + n, "") + "31 \"Hi\"\r\n";
    case 3:
      return "4 " + Common("TInputLine", "PInputLine", "Input" + n, "Field" + n) +
             "30 1 \"PRangeValidator\" 0 100 1\r\n";
    case 4:
      // Names the input line just before it: label 17 points to Input16, made by case 3.
      return "5 " + Common("TLabel", "PLabel", "", "") + "\"~N~ame " + n + "\" \"Input" +
             std::to_string(i - 1) + "\"\r\n";
    case 5:
      return "6 " + Common("THistory", "PHistory", "", "") + "3 \"Input" + std::to_string(i - 2) +
             "\"\r\n";
    case 6:
      return "7 " + Common("TSpinner", "PSpinner", "Spin" + n, "Spin" + n) + "\"\" 1 2 3 4\r\n";
    case 7:
      return "8 " + Common("TCheckBoxes", "PCheckBoxes", "Check" + n, "Check" + n) +
             "2 -1 \"One\" \"Two\"\r\n";
    case 8:
      return "9 " + Common("TRadioButtons", "PRadioButtons", "Radio" + n, "Radio" + n) +
             "2 -2 \"One\" \"Two\"\r\n";
    case 9:
      return "10 " + Common("TMultiCheckBoxes", "PMultiCheckBoxes", "Multi" + n, "Multi" + n) +
             "2 -1 \"A\" \"B\" 259 3 \" +-\"\r\n";
    case 10: return "11 " + Common("TListBox", "PListBox", "List" + n, "List" + n) + "1 \"\"\r\n";
    case 11:
      return "12 " + Common("TMemo", "PMemo", "Memo" + n, "Memo" + n) + "\"Buf" + n +
             "\" 512 \"\" \"Bar\"\r\n";
    default: return "13 " + Common("TScrollBar", "PScrollBar", "Bar" + n, "");
  }
}

// Lowest byte first, as bitmap headers need: 962 in 4 bytes becomes C2 03 00 00.
void Put(unsigned char* at, unsigned long value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

std::string SyntheticScript(long controls) {
  std::string text = "SCRIPT1\r\n\"demo\" 1\r\n0\r\n" +
                     Common("TDialog", "PDialog", "Dialog", "DlgData") +
                     "2 5 \"MakeDialog\" \"\" \"Big\"\r\n";
  // Only an estimate; a longer text still grows as needed.
  text.reserve(static_cast<std::size_t>(controls) * 120 + 256);
  for (long i = 0; i < controls; ++i) text += Control(i);
  return text + "-1\r\n";
}

// 130 pixels wide (68-byte rows) and 962 rows: 118 + 68 * 962 = 65,534;
// bfOffBits 119 makes it 65,535.
std::string SyntheticBitmap() {
  std::string bitmap(65535, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(bitmap.data());
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes + 2, bitmap.size(), 4);
  Put(bytes + 10, 119, 4);
  Put(bytes + 14, 40, 4);
  Put(bytes + 18, 130, 4);
  Put(bytes + 22, 962, 4);
  Put(bytes + 26, 1, 2);
  Put(bytes + 28, 4, 2);
  for (int i = 1; i < 15; ++i) {  // a palette in no particular order
    bytes[54 + 4 * i] = static_cast<unsigned char>(i * 37);
    bytes[55 + 4 * i] = static_cast<unsigned char>(i * 91);
    bytes[56 + 4 * i] = static_cast<unsigned char>(i * 53);
  }
  // Starts after the one spare zero byte at 118, where the 16-entry palette ends (54 + 64).
  for (std::size_t p = 119; p < bitmap.size(); ++p) bytes[p] = static_cast<unsigned char>(p * 7);
  return bitmap;
}

}  // namespace dlgbench
