// The records of a loaded script: the dialog and each of its controls,
// with the common fields every item has and the own fields of its kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <variant>

#include "common/stored_text.h"

namespace dlg {

// Kind codes, judged on the low 8 bits of the script's number read signed.
using ItemKind = std::int8_t;
inline constexpr ItemKind kDialogKind = 0;
inline constexpr ItemKind kButtonKind = 1;
inline constexpr ItemKind kStaticTextKind = 2;
inline constexpr ItemKind kColorTextKind = 3;
inline constexpr ItemKind kInputLineKind = 4;
inline constexpr ItemKind kLabelKind = 5;
inline constexpr ItemKind kHistoryKind = 6;
inline constexpr ItemKind kNumericKind = 7;
inline constexpr ItemKind kCheckBoxesKind = 8;
inline constexpr ItemKind kRadioButtonsKind = 9;
inline constexpr ItemKind kMultiStateKind = 10;
inline constexpr ItemKind kListBoxKind = 11;
inline constexpr ItemKind kMemoKind = 12;
inline constexpr ItemKind kScrollBarKind = 13;
inline constexpr ItemKind kLastControlKind = kScrollBarKind;

// Validator forms of an input line; any other value means no validator.
inline constexpr std::uint8_t kPictureValidator = 0;
inline constexpr std::uint8_t kRangeValidator = 1;
inline constexpr std::uint8_t kCharSetValidator = 2;
inline constexpr std::uint8_t kArgsValidator = 3;

struct DialogFields {
  std::uint16_t palette = 0;
  std::uint16_t windowFlags = 0;
  StoredText functionName;
  StoredText spareText;
  StoredText title;
};

struct ButtonFields {
  StoredText commandName;
  StoredText title;
  std::uint16_t command = 0;
  std::uint16_t buttonFlags = 0;
};

// Static texts, plain and coloured.
struct StaticTextFields {
  std::uint16_t color = 0;
  StoredText text;
};

struct InputLineFields {
  std::uint16_t maxLen = 0;
  std::uint8_t validatorKind = 0;
  StoredText validatorClass;
  std::uint8_t autoFill = 0;              // picture validator
  StoredText picture;                     // picture validator
  std::int32_t rangeMin = 0;              // range validator
  std::int32_t rangeMax = 0;              // range validator
  std::uint16_t transfer = 0;             // range validator
  StoredText validatorArgs;               // forms 2 and 3
  std::array<std::int32_t, 8> charSet{};  // form 2; kept, never written
};

struct LabelFields {
  StoredText text;
  StoredText linkName;
};

struct HistoryFields {
  std::uint16_t historyId = 0;
  StoredText linkName;
};

// A numeric control: four numeric constructor arguments.
struct NumericFields {
  StoredText spareText;
  std::uint16_t numArg1 = 0;
  std::int32_t numArg2 = 0;
  std::int32_t numArg3 = 0;
  std::uint16_t numArg4 = 0;
};

// The item texts of a cluster, in file order: references into the text
// store, held where the cluster's record is.
class TextList {
 public:
  class Iterator {
   public:
    Iterator(const TextList* list, std::size_t index) : list_(list), index_(index) {}
    StoredText operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const TextList* list_;
    std::size_t index_;
  };

  TextList() = default;
  TextList(const TextStore& texts, const TextRef* refs, std::size_t count)
      : texts_(&texts), refs_(refs), count_(count) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  StoredText operator[](std::size_t i) const { return texts_->At(refs_[i]); }
  const TextRef* Refs() const { return refs_; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

 private:
  const TextStore* texts_ = nullptr;
  const TextRef* refs_ = nullptr;
  std::size_t count_ = 0;
};

// Check boxes, radio buttons and multi-state boxes; the last three fields
// only for multi-state boxes.
struct ClusterFields {
  std::uint16_t itemCount = 0;
  std::int32_t enabledMask = 0;
  TextList items;
  std::uint16_t clusterFlags = 0;
  std::uint8_t selRange = 0;
  StoredText states;
};

struct ListBoxFields {
  std::uint16_t columns = 0;
  StoredText scrollBarName;
};

struct MemoFields {
  StoredText bufferFieldName;
  std::uint16_t bufSize = 0;
  StoredText scrollBarName;
  StoredText scrollBar1Name;
};

// A scroll bar has no own fields.
struct ScrollBarFields {};

using OwnFields = std::variant<DialogFields, ButtonFields, StaticTextFields, InputLineFields,
                               LabelFields, HistoryFields, NumericFields, ClusterFields,
                               ListBoxFields, MemoFields, ScrollBarFields>;

struct ScriptItem {
  ItemKind kind = kDialogKind;
  StoredText typeName;
  StoredText className;
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  std::uint16_t defaultOptions = 0;
  std::uint16_t options = 0;
  std::uint16_t defaultEventMask = 0;
  std::uint16_t eventMask = 0;
  std::uint16_t helpCtx = 0;
  std::uint16_t spareNumber = 0;
  std::array<StoredText, 6> optionIds;
  StoredText helpCtxName;
  StoredText dataFieldName;
  StoredText varName;
  OwnFields own;

  // The own fields of the item's kind group; only that group is meaningful.
  template <typename Fields>
  const Fields& As() const {
    return std::get<Fields>(own);
  }
  template <typename Fields>
  Fields& As() {
    return std::get<Fields>(own);
  }
};

}  // namespace dlg
