// Documents for the editing core's tests: scripts loaded from text, and
// snapshots of a document that later states are compared with field by
// field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/document.h"
#include "designer/editor.h"
#include "designer/item_equality.h"
#include "scriptreader/loaded_script.h"
#include "scriptreader/script_loader.h"

namespace dlgtest {

// Loads `text` as a script into `script`; fails the test on a load error.
void LoadText(const std::string& text, dlg::LoadedScript& script, dlg::LoadOptions options = {});
// Loads one of the bundled example scripts.
void LoadExample(const std::string& name, dlg::LoadedScript& script);

// A script holding the dialog of the one-button example and `controls`,
// written as script tokens.
std::string ScriptWith(const std::string& controls);
// The tokens of a control of `kind` with the given names and bounds,
// followed by `own`, the tokens of its own fields.
std::string ControlTokens(int kind, const std::string& className, const std::string& varName,
                          int left, int top, int right, int bottom, const std::string& own,
                          const std::string& dataFieldName = "");

// Every item of a document, kept so a later state can be compared.
struct Snapshot {
  explicit Snapshot(const dlg::Document& document);
  std::vector<dlg::DocItem> items;  // the dialog first
};

// Empty when `document` holds exactly what `snapshot` held, else where it
// first differs.
std::string DifferenceFrom(const Snapshot& snapshot, const dlg::Document& document);

}  // namespace dlgtest
