// The inputs of a dlgshow run by their host names, used exactly as typed:
// what kind each is by its extension, the script a name without one stands
// for, and the pictures a directory holds.
#pragma once

#include <string>
#include <vector>

namespace dlg {

enum class InputKind { kScript, kBitmap, kConverted, kUnknown };

// By the extension of the name's last component, in any case: .SCP a
// script, .BMP a bitmap, .KVX a converted one; kUnknown for any other and
// for a name without extension.
InputKind KindOfName(const std::string& name);

// Whether the last component of `name` has an extension.
bool HasExtension(const std::string& name);

// For a name typed without extension: the script it stands for, `name`
// with ".scp" or ".SCP", whichever exists (".scp" when neither does), and
// in `others` the bitmaps of that name that exist (`name` with .bmp, .BMP,
// .kvx or .KVX), so a message can point at them.
std::string ScriptForBareName(const std::string& name, std::vector<std::string>& others);

// The scripts and bitmaps directly in `directory`, by name; empty with
// `error` set when the directory cannot be read.
std::vector<std::string> PicturesInDirectory(const std::string& directory, std::string& error);

bool IsDirectory(const std::string& name);

// Whether the host name `name` names anything, its links followed.
bool Exists(const std::string& name);

}  // namespace dlg
