#include "scriptreader/item_list.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/bit_count.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// Records start on 4-byte boundaries (kRecordAlign), so the item references
// of a cluster can be read where they are.
using item_record::kCommonRefsOffset;
using item_record::kLengthOffset;
using item_record::kRecordAlign;
using item_record::LoadAt;

constexpr std::size_t AlignUp(std::size_t n) {
  return (n + kRecordAlign - 1) & ~(kRecordAlign - 1);
}

// The bytes a field can take in a record, a text list's references aside:
// a text is a reference, a list its count and the padding to its
// references, which start aligned.
constexpr std::size_t FieldBound(const FieldInfo& field) {
  switch (field.token) {
    case FieldToken::kQuoted: return sizeof(TextRef);
    case FieldToken::kNumber: return field.bits / 8u;
    case FieldToken::kTextList: return sizeof(std::uint16_t) + kRecordAlign - 1;
  }
  return 0;
}

// Room enough for any record but a cluster's item references: the kind,
// the length, every common field (all texts present) and the largest own
// fields, each counted whether or not its item's form holds it.
constexpr std::size_t kFixedRecordBound = [] {
  std::size_t common = kCommonRefsOffset;
  for (const FieldInfo& field : kCommonFields) common += FieldBound(field);
  std::size_t largestOwn = 0;
  for (const KindInfo& kind : kKinds) {
    std::size_t own = 0;
    for (const FieldInfo& field : kind.ownFields) own += FieldBound(field);
    largestOwn = own > largestOwn ? own : largestOwn;
  }
  return AlignUp(common + largestOwn);
}();

// The largest record fits a chunk, and its length in units fits the word
// that holds it.
constexpr std::size_t kLargestRecord = kFixedRecordBound + kMaxClusterItems * sizeof(TextRef);
static_assert(kLargestRecord <= ItemList::kChunkBytes);
static_assert(kLargestRecord / kRecordAlign <= UINT16_MAX);
// The present-texts word has a bit for each common text, and the names by
// which a walk reads them are the table's.
static_assert(CommonTextCount() <= 16);
static_assert(CommonTextIndex("typeName") == static_cast<std::size_t>(CommonText::kTypeName));
static_assert(CommonTextIndex("className") == static_cast<std::size_t>(CommonText::kClassName));
static_assert(CommonTextIndex("optionIds[1]") == static_cast<std::size_t>(CommonText::kOptionId1));
static_assert(CommonTextIndex("optionIds[6]") == static_cast<std::size_t>(CommonText::kOptionId6));
static_assert(CommonTextIndex("helpCtxName") == static_cast<std::size_t>(CommonText::kHelpCtxName));
static_assert(CommonTextIndex("dataFieldName") ==
              static_cast<std::size_t>(CommonText::kDataFieldName));
static_assert(CommonTextIndex("varName") == static_cast<std::size_t>(CommonText::kVarName));
static_assert(CommonTextCount() == static_cast<std::size_t>(CommonText::kVarName) + 1);

// A record keeps no more texts of a list than a script can hold.
std::size_t ListTextsKept(const TextList& list) {
  return list.size() < kMaxClusterItems ? list.size() : kMaxClusterItems;
}

// The C++ type a number field keeps in a record: its own width.
template <unsigned Bits, bool Signed>
using SizedNumber = std::conditional_t<
    Bits == 8, std::conditional_t<Signed, std::int8_t, std::uint8_t>,
    std::conditional_t<Bits == 16, std::conditional_t<Signed, std::int16_t, std::uint16_t>,
                       std::conditional_t<Signed, std::int32_t, std::uint32_t>>>;
template <typename At>
using RecordNumber = SizedNumber<At::info.bits, At::info.storedSigned>;

// Puts the fields of an item one after the other at their own widths.
class RecordWriter {
 public:
  RecordWriter(unsigned char* at, const TextStore& texts) : start_(at), at_(at), texts_(&texts) {}

  template <typename Value>
  void Field(const Value& value) {
    std::memcpy(at_, &value, sizeof value);
    at_ += sizeof value;
  }
  void Field(const StoredText& text) { Field(texts_->RefOf(text)); }
  // Set once the record is complete.
  void LengthSlot() { at_ += sizeof(std::uint16_t); }
  // Most of the common texts are empty: a word with one bit for each that
  // is not, then only their references.
  void CommonTexts(const ScriptItem& item) {
    // One look at each text: the references go behind the word's place
    // as they are found, the word into its place once all are.
    unsigned char* presentAt = at_;
    at_ += sizeof(std::uint16_t);
    unsigned present = 0;
    unsigned bit = 1;
    VisitFields<CommonFieldList>([&](auto at) {
      constexpr const FieldInfo& field = decltype(at)::info;
      if constexpr (field.token == FieldToken::kQuoted) {
        constexpr auto text = field.text;
        const StoredText value = text(item);
        if (!value.empty()) {
          Field(value);
          present |= bit;
        }
        bit <<= 1;
      }
    });
    const auto word = static_cast<std::uint16_t>(present);
    std::memcpy(presentAt, &word, sizeof word);
  }
  template <typename At>
  void Number(const ScriptItem& item) {
    constexpr auto number = At::info.number;
    Field(static_cast<RecordNumber<At>>(number(item)));
  }
  template <typename At>
  void Text(const ScriptItem& item) {
    constexpr auto text = At::info.text;
    Field(text(item));
  }
  template <typename At>
  void List(const ScriptItem& item) {
    constexpr auto list = At::info.list;
    Field(list(item));
  }
  void Field(const TextList& list) {
    const auto count = static_cast<std::uint16_t>(ListTextsKept(list));
    Field(count);
    at_ = start_ + AlignUp(static_cast<std::size_t>(at_ - start_));
    if (count == 0) return;
    std::memcpy(at_, list.Refs(), count * sizeof(TextRef));
    at_ += count * sizeof(TextRef);
  }
  template <typename Fields>
  void Own(const ScriptItem&) {}
  std::size_t Length() const { return static_cast<std::size_t>(at_ - start_); }

 private:
  unsigned char* start_;
  unsigned char* at_;
  const TextStore* texts_;
};

// Takes the fields back in the same order.
class RecordReader {
 public:
  RecordReader(const unsigned char* at, const TextStore& texts)
      : start_(at), at_(at), texts_(&texts) {}

  // Through a local copy: a byte copy straight into the item could, for
  // the compiler, change `at_` itself, which would then live in memory.
  template <typename Value>
  void Field(Value& value) {
    Value read;
    std::memcpy(&read, at_, sizeof read);
    at_ += sizeof read;
    value = read;
  }
  void Field(StoredText& text) {
    TextRef ref;
    Field(ref);
    text = texts_->At(ref);
  }
  void LengthSlot() { at_ += sizeof(std::uint16_t); }
  void CommonTexts(ScriptItem& item) {
    std::uint16_t present;
    Field(present);
    VisitFields<CommonFieldList>([&](auto at) {
      constexpr const FieldInfo& field = decltype(at)::info;
      if constexpr (field.token == FieldToken::kQuoted) {
        constexpr auto setText = field.setText;
        StoredText text;
        if ((present & 1u) != 0) Field(text);
        setText(item, text);
        present = static_cast<std::uint16_t>(present >> 1);
      }
    });
  }
  template <typename At>
  void Number(ScriptItem& item) {
    constexpr auto setNumber = At::info.setNumber;
    RecordNumber<At> value;
    Field(value);
    setNumber(item, value);
  }
  template <typename At>
  void Text(ScriptItem& item) {
    constexpr auto setText = At::info.setText;
    StoredText text;
    Field(text);
    setText(item, text);
  }
  template <typename At>
  void List(ScriptItem& item) {
    constexpr auto setList = At::info.setList;
    TextList list;
    Field(list);
    setList(item, list);
  }
  void Field(TextList& list) {
    std::uint16_t count;
    Field(count);
    at_ = start_ + AlignUp(static_cast<std::size_t>(at_ - start_));
    list = TextList(*texts_, reinterpret_cast<const TextRef*>(at_), count);
    at_ += count * sizeof(TextRef);
  }
  template <typename Fields>
  void Own(ScriptItem& item) {
    item.own.emplace<Fields>();
  }
  std::size_t Length() const { return static_cast<std::size_t>(at_ - start_); }

 private:
  const unsigned char* start_;
  const unsigned char* at_;
  const TextStore* texts_;
};

// The one order of the fields in a record, for writing (`Item` const) and
// for reading back: the kind first, as it decides the rest, then the common
// texts, the common numbers and the own fields in the order of the kind
// table (a validator form's fields only for the item's own form).
template <typename Io, typename Item>
void TransferFields(Io& io, Item& item) {
  io.Field(item.kind);
  io.LengthSlot();
  io.CommonTexts(item);
  VisitFields<CommonFieldList>([&](auto at) {
    using At = decltype(at);
    if constexpr (At::info.token == FieldToken::kNumber) io.template Number<At>(item);
  });
  // Each kind's own fields are moved by a function of their own, which
  // works on a copy of `io`: one that the caller holds in its registers.
  io = WithKind(item.kind, [&item, start = io](auto kind) {
    constexpr ItemKind k = decltype(kind)::value;
    Io io = start;
    io.template Own<OwnGroupOf<k>>(item);
    VisitFields<OwnFieldList<k>>([&](auto at) {
      using At = decltype(at);
      if constexpr (At::info.presence == FieldPresence::kValidatorForm) {
        if (!FieldPresent(At::info, item)) return;
      }
      if constexpr (At::info.token == FieldToken::kNumber) {
        io.template Number<At>(item);
      } else if constexpr (At::info.token == FieldToken::kQuoted) {
        io.template Text<At>(item);
      } else {
        io.template List<At>(item);
      }
    });
    return io;
  });
}

}  // namespace

void ItemList::Append(const ScriptItem& item) {
  std::size_t bound = kFixedRecordBound;
  if (KindOf(item.kind).cluster != ClusterForm::kNone) {
    bound += ListTextsKept(item.As<ClusterFields>().items) * sizeof(TextRef);
  }
  if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < bound) {
    // The chunk exists before the list knows of it, and push_back leaves
    // the list as it was when it cannot grow: no empty chunk stays behind.
    // A first record too large for a small first chunk gets a whole one.
    if (chunks_.empty()) {
      const std::size_t size = bound <= firstChunkBytes_ ? firstChunkBytes_ : kChunkBytes;
      Chunk chunk{NewFirstStoreBlock(size), size, 0};
      chunks_.push_back(std::move(chunk));
    } else {
      Chunk chunk{NewStoreBlock(false), kChunkBytes, 0};
      chunks_.push_back(std::move(chunk));
    }
  }
  Chunk& chunk = chunks_.back();
  unsigned char* record = chunk.bytes.get() + chunk.used;
  RecordWriter writer(record, *texts_);
  TransferFields(writer, item);
  const std::size_t length = AlignUp(writer.Length());
  const auto units = static_cast<std::uint16_t>(length / kRecordAlign);
  std::memcpy(record + kLengthOffset, &units, sizeof units);
  chunk.used += length;
  ++size_;
}

// Records take about what their script text does, but numbers of 32 bits
// written as one digit and the room a record is given before its length is
// known take more: twice the script's bytes and one record's room.
void ItemList::ExpectScriptBytes(std::size_t scriptBytes) {
  if (chunks_.empty()) firstChunkBytes_ = FirstBlockSize(2 * scriptBytes + kFixedRecordBound);
}

void ItemList::clear() {
  chunks_.clear();
  size_ = 0;
}

ItemList::Iterator::Iterator(const ItemList* list, std::size_t index) : list_(list), index_(index) {
  if (index_ < list_->size_) Locate();
}

void ItemList::Iterator::Rebuild() const {
  RecordReader reader(record_, *list_->texts_);
  TransferFields(reader, item_);
  built_ = true;
}

}  // namespace dlg
