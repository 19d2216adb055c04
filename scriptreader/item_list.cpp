#include "scriptreader/item_list.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/bit_count.h"
namespace dlg {
namespace {

// Records start on 4-byte boundaries, so the item references of a cluster
// can be read where they are.
constexpr std::size_t kRecordAlign = 4;
// Room enough for any record but a cluster's item references: the kind,
// the common fields and the largest own fields (an input line's character
// set form).
constexpr std::size_t kFixedRecordBound = 160;

// A record starts with its kind, its length in units of kRecordAlign and
// the word that says which common texts it holds, their references behind.
constexpr std::size_t kLengthOffset = 1;
constexpr std::size_t kPresentOffset = 3;
constexpr std::size_t kCommonRefsOffset = 5;

std::size_t AlignUp(std::size_t n) { return (n + kRecordAlign - 1) & ~(kRecordAlign - 1); }

template <typename Value>
Value LoadAt(const unsigned char* at) {
  Value value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Puts the fields of an item one after the other at their own widths.
class RecordWriter {
 public:
  RecordWriter(unsigned char* at, const TextStore& texts) : start_(at), at_(at), texts_(texts) {}

  template <typename Value>
  void Field(const Value& value) {
    std::memcpy(at_, &value, sizeof value);
    at_ += sizeof value;
  }
  void Field(const StoredText& text) { Field(texts_.RefOf(text)); }
  // Set once the record is complete.
  void LengthSlot() { at_ += sizeof(std::uint16_t); }
  // Most of the common texts are empty: a word with one bit for each that
  // is not, then only their references.
  void Texts(std::initializer_list<const StoredText*> texts) {
    std::uint16_t present = 0;
    unsigned bit = 0;
    for (const StoredText* text : texts) {
      if (!text->empty()) present = static_cast<std::uint16_t>(present | 1u << bit);
      ++bit;
    }
    Field(present);
    for (const StoredText* text : texts) {
      if (!text->empty()) Field(*text);
    }
  }
  void Field(const TextList& list) {
    const auto count = static_cast<std::uint16_t>(list.size());
    Field(count);
    at_ = start_ + AlignUp(static_cast<std::size_t>(at_ - start_));
    if (count == 0) return;
    std::memcpy(at_, list.Refs(), count * sizeof(TextRef));
    at_ += count * sizeof(TextRef);
  }
  template <typename Fields>
  const Fields& Own(const ScriptItem& item) {
    return item.As<Fields>();
  }
  std::size_t Length() const { return static_cast<std::size_t>(at_ - start_); }

 private:
  unsigned char* start_;
  unsigned char* at_;
  const TextStore& texts_;
};

// Takes the fields back in the same order.
class RecordReader {
 public:
  RecordReader(const unsigned char* at, const TextStore& texts)
      : start_(at), at_(at), texts_(texts) {}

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
    text = texts_.At(ref);
  }
  void LengthSlot() { at_ += sizeof(std::uint16_t); }
  void Texts(std::initializer_list<StoredText*> texts) {
    std::uint16_t present;
    Field(present);
    for (StoredText* text : texts) {
      if ((present & 1u) != 0) {
        Field(*text);
      } else {
        *text = StoredText();
      }
      present = static_cast<std::uint16_t>(present >> 1);
    }
  }
  void Field(TextList& list) {
    std::uint16_t count;
    Field(count);
    at_ = start_ + AlignUp(static_cast<std::size_t>(at_ - start_));
    list = TextList(texts_, reinterpret_cast<const TextRef*>(at_), count);
    at_ += count * sizeof(TextRef);
  }
  template <typename Fields>
  Fields& Own(ScriptItem& item) {
    return item.own.emplace<Fields>();
  }
  std::size_t Length() const { return static_cast<std::size_t>(at_ - start_); }

 private:
  const unsigned char* start_;
  const unsigned char* at_;
  const TextStore& texts_;
};

// The one order of the fields in a record, for writing (`Item` const) and
// for reading back. The kind comes first: it decides the rest. The common
// texts are in CommonText order.
template <typename Io, typename Item>
void TransferFields(Io& io, Item& item) {
  io.Field(item.kind);
  io.LengthSlot();
  io.Texts({&item.typeName, &item.className, &item.optionIds[0], &item.optionIds[1],
            &item.optionIds[2], &item.optionIds[3], &item.optionIds[4], &item.optionIds[5],
            &item.helpCtxName, &item.dataFieldName, &item.varName});
  io.Field(item.left);
  io.Field(item.top);
  io.Field(item.right);
  io.Field(item.bottom);
  io.Field(item.defaultOptions);
  io.Field(item.options);
  io.Field(item.defaultEventMask);
  io.Field(item.eventMask);
  io.Field(item.helpCtx);
  io.Field(item.spareNumber);
  switch (item.kind) {
    case kDialogKind: {
      auto& f = io.template Own<DialogFields>(item);
      io.Field(f.palette);
      io.Field(f.windowFlags);
      io.Field(f.functionName);
      io.Field(f.spareText);
      io.Field(f.title);
      break;
    }
    case kButtonKind: {
      auto& f = io.template Own<ButtonFields>(item);
      io.Field(f.commandName);
      io.Field(f.title);
      io.Field(f.command);
      io.Field(f.buttonFlags);
      break;
    }
    case kStaticTextKind:
    case kColorTextKind: {
      auto& f = io.template Own<StaticTextFields>(item);
      io.Field(f.color);
      io.Field(f.text);
      break;
    }
    case kInputLineKind: {
      auto& f = io.template Own<InputLineFields>(item);
      io.Field(f.maxLen);
      io.Field(f.validatorKind);
      io.Field(f.validatorClass);
      switch (f.validatorKind) {  // only the fields of the line's own form
        case kPictureValidator:
          io.Field(f.autoFill);
          io.Field(f.picture);
          break;
        case kRangeValidator:
          io.Field(f.rangeMin);
          io.Field(f.rangeMax);
          io.Field(f.transfer);
          break;
        case kCharSetValidator:
          io.Field(f.validatorArgs);
          io.Field(f.charSet);
          break;
        case kArgsValidator:
          io.Field(f.validatorArgs);
          break;
        default:
          break;
      }
      break;
    }
    case kLabelKind: {
      auto& f = io.template Own<LabelFields>(item);
      io.Field(f.text);
      io.Field(f.linkName);
      break;
    }
    case kHistoryKind: {
      auto& f = io.template Own<HistoryFields>(item);
      io.Field(f.historyId);
      io.Field(f.linkName);
      break;
    }
    case kNumericKind: {
      auto& f = io.template Own<NumericFields>(item);
      io.Field(f.spareText);
      io.Field(f.numArg1);
      io.Field(f.numArg2);
      io.Field(f.numArg3);
      io.Field(f.numArg4);
      break;
    }
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: {
      auto& f = io.template Own<ClusterFields>(item);
      io.Field(f.itemCount);
      io.Field(f.enabledMask);
      if (item.kind == kMultiStateKind) {
        io.Field(f.clusterFlags);
        io.Field(f.selRange);
        io.Field(f.states);
      }
      io.Field(f.items);
      break;
    }
    case kListBoxKind: {
      auto& f = io.template Own<ListBoxFields>(item);
      io.Field(f.columns);
      io.Field(f.scrollBarName);
      break;
    }
    case kMemoKind: {
      auto& f = io.template Own<MemoFields>(item);
      io.Field(f.bufferFieldName);
      io.Field(f.bufSize);
      io.Field(f.scrollBarName);
      io.Field(f.scrollBar1Name);
      break;
    }
    default:
      io.template Own<ScrollBarFields>(item);
      break;
  }
}

bool IsCluster(ItemKind kind) { return kind >= kCheckBoxesKind && kind <= kMultiStateKind; }

}  // namespace

void ItemList::Append(const ScriptItem& item) {
  std::size_t bound = kFixedRecordBound;
  if (IsCluster(item.kind)) bound += item.As<ClusterFields>().items.size() * sizeof(TextRef);
  if (chunks_.empty() || kChunkBytes - chunks_.back().used < bound) {
    // The chunk exists before the list knows of it, and push_back leaves
    // the list as it was when it cannot grow: no empty chunk stays behind.
    Chunk chunk{NewStoreBlock(chunks_.empty()), 0};
    chunks_.push_back(std::move(chunk));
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

void ItemList::clear() {
  chunks_.clear();
  size_ = 0;
}

ItemList::Iterator::Iterator(const ItemList* list, std::size_t index)
    : list_(list), index_(index) {
  if (index_ < list_->size_) Locate();
}

ItemList::Iterator& ItemList::Iterator::operator++() {
  ++index_;
  offset_ += length_;
  if (offset_ == list_->chunks_[chunk_].used) {
    ++chunk_;
    offset_ = 0;
  }
  built_ = false;
  if (index_ < list_->size_) Locate();
  return *this;
}

void ItemList::Iterator::Locate() {
  record_ = list_->chunks_[chunk_].bytes.get() + offset_;
  length_ = std::size_t{LoadAt<std::uint16_t>(record_ + kLengthOffset)} * kRecordAlign;
}

void ItemList::Iterator::Rebuild() const {
  RecordReader reader(record_, *list_->texts_);
  TransferFields(reader, item_);
  built_ = true;
}

// The references of the texts present are in order: the text's own is
// behind those of the present texts before it.
StoredText ItemList::Iterator::Text(CommonText which) const {
  const auto present = LoadAt<std::uint16_t>(record_ + kPresentOffset);
  const auto bit = static_cast<unsigned>(which);
  if ((present >> bit & 1u) == 0) return StoredText();
  const auto before = static_cast<std::size_t>(CountBits(static_cast<std::uint16_t>(present & ((1u << bit) - 1u))));
  return list_->texts_->At(LoadAt<TextRef>(record_ + kCommonRefsOffset + before * sizeof(TextRef)));
}

}  // namespace dlg
