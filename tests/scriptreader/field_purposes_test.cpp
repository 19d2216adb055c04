#include "scriptreader/field_purposes.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

// A field added to the table of kinds without a purpose would show a blank
// beside its name in the editor.
TEST(FieldPurposes, EveryFieldOfEveryKindHasOne) {
  for (const KindInfo& kind : kKinds) {
    for (const FieldInfo& field : kCommonFields) {
      EXPECT_FALSE(FieldPurpose(kind.kind, field).empty()) << field.name;
    }
    for (const FieldInfo& field : kind.ownFields) {
      EXPECT_FALSE(FieldPurpose(kind.kind, field).empty()) << kind.description << " " << field.name;
    }
  }
}

TEST(FieldPurposes, ANameSharedByKindsMeansWhatItsKindMakesOfIt) {
  EXPECT_NE(FieldPurpose(kDialogKind, *FindField(kDialogKind, "varName")),
            FieldPurpose(kButtonKind, *FindField(kButtonKind, "varName")));
  EXPECT_NE(FieldPurpose(kStaticTextKind, *FindField(kStaticTextKind, "color")),
            FieldPurpose(kColorTextKind, *FindField(kColorTextKind, "color")));
  EXPECT_NE(FieldPurpose(kListBoxKind, *FindField(kListBoxKind, "scrollBarName")),
            FieldPurpose(kMemoKind, *FindField(kMemoKind, "scrollBarName")));
}

}  // namespace
}  // namespace dlg
