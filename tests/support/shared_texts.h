// Inputs and expected outputs that test files of both programs share.
#pragma once

#include <string>

namespace dlgtest {

// The dialog with one button, one token group per line: the smallest script
// a designer saves.
inline const std::string kOneButtonScript =
    "SCRIPT1\r\n\"demo\" 1\r\n0\r\n\"TDialog\" \"PDialog\"\r\n10 2 50 12\r\n0 0 0 0 0 0\r\n"
    "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Dialog\"\r\n2 5 \"MakeDialog\" \"\" "
    "\"Sample\"\r\n"
    "1\r\n\"TButton\" \"PButton\"\r\n15 6 25 8\r\n0 0 0 0 0 0\r\n"
    "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Control\"\r\n\"cmOK\" \"OK\" 0 1\r\n-1\r\n";

// The source the translator writes for kOneButtonScript.
inline const std::string kOneButtonSource =
    "function MakeDialog : PDialog;\r\n"
    "var\r\n"
    "  Dialog : PDialog;\r\n"
    "  R : TRect;\r\n"
    "  Control : PView;\r\n"
    "\r\n"
    "begin\r\n"
    "\r\n"
    "R.A.x := 10 * Charlen;    R.B.x := R.A.x + 40 * Charlen -1;\r\n"
    "R.A.y := 2 * Boxheight;  R.B.y := R.A.y + 10 * Boxheight -1;\r\n"
    "New(Dialog, Init(R, 'Sample'));\r\n"
    "\r\n"
    "R.A.x := 15 * Charlen;    R.B.x := R.A.x + 10 * Charlen -1;\r\n"
    "R.A.y := 6 * Boxheight;  R.B.y := R.A.y + DefaultButHt;\r\n"
    "Control := New(PButton, Init(R, 'OK', cmOK, bfDefault));\r\n"
    "Dialog^.Insert(Control);\r\n"
    "\r\n"
    "Dialog^.SelectNext(False);\r\n"
    "MakeDialog := Dialog;\r\n"
    "end;\r\n";

// The two lines the converter starts every run with, help included.
inline const std::string kConverterBanner =
    "Morvane Color conversion utility for .BMP files. Ver2.04\r\n"
    "  Reads a .BMP bitmap file and creates a corresponding .KVX file.\r\n";

}  // namespace dlgtest
