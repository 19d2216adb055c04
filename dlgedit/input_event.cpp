/*
 * Turns a string of written events into InputEvent values and back. ParseEvents walks the text
 * from left to right and cuts off one piece at a time: a paste is taken whole, a bracketed piece
 * goes first to ParseMouse and then to ParseKey, and a bare character goes straight to ParseKey. A
 * piece that none of them accepts ends the parse, and the events read before it are dropped.
 * EventName prints the same forms, leaving keys to KeyName.
 */
#include "dlgedit/input_event.h"

#include <charconv>

namespace dlg {
namespace {

// Each number must fill its side of the first comma: "12,5" gives 12 and 5, while "12,5,1", "12,
// 5" and a number too big for int are refused. A minus sign is accepted. On failure `first` may
// already have been changed.
bool ParseNumberPair(std::string_view text, int& first, int& second) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const char* end = text.data() + comma;
  auto [p, ec] = std::from_chars(text.data(), end, first);
  if (ec != std::errc() || p != end) return false;
  end = text.data() + text.size();
  auto [q, ec2] = std::from_chars(text.data() + comma + 1, end, second);
  return ec2 == std::errc() && q == end;
}

// `body` comes without its angle brackets. An empty result covers both an unknown word and bad
// numbers; ParseEvents then still tries the piece as a key.
std::optional<InputEvent> ParseMouse(std::string_view body) {
  struct Form {
    std::string_view word;
    EventKind kind;
    bool shift;
  };
  static constexpr Form kForms[] = {
      {"press:", EventKind::kPress, false},      {"s-press:", EventKind::kPress, true},
      {"drag:", EventKind::kDrag, false},        {"release:", EventKind::kRelease, false},
      {"wheel-up:", EventKind::kWheelUp, false}, {"wheel-down:", EventKind::kWheelDown, false},
      {"resize:", EventKind::kResize, false}};
  if (body.starts_with("wait:")) {
    int waited = 0;
    const std::string_view number = body.substr(5);
    auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), waited);
    if (ec != std::errc() || p != number.data() + number.size() || waited < 0) return std::nullopt;
    return InputEvent::Wake(waited);
  }
  // Every word ends in its only colon, so none can be the start of another and the order of the
  // table does not matter.
  for (const Form& form : kForms) {
    if (!body.starts_with(form.word)) continue;
    int x = 0;
    int y = 0;
    if (!ParseNumberPair(body.substr(form.word.size()), x, y)) return std::nullopt;
    if (form.kind == EventKind::kResize) return InputEvent::Resize(x, y);
    return InputEvent::Mouse(form.kind, x, y, form.shift);
  }
  return std::nullopt;
}

constexpr std::string_view kPasteStart = "<paste>";
constexpr std::string_view kPasteEnd = "</paste>";

// A stray continuation byte (0x80 to 0xBF) counts as one byte, so the walk in ParseEvents still
// moves on.
std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::optional<std::vector<InputEvent>> ParseEvents(std::string_view text, std::string* error) {
  std::vector<InputEvent> events;
  std::size_t at = 0;
  while (at < text.size()) {
    std::string_view part;
    // Must come before the general '<' case, which would stop at the first '>' and read the pasted
    // text as keys. The first closing mark ends the paste, so the text cannot contain one.
    if (text.substr(at).starts_with(kPasteStart)) {
      const std::size_t from = at + kPasteStart.size();
      const std::size_t end = text.find(kPasteEnd, from);
      if (end == std::string_view::npos) {
        if (error) *error = std::string(text.substr(at));
        return std::nullopt;
      }
      events.push_back(InputEvent::Paste(std::string(text.substr(from, end - from))));
      at = end + kPasteEnd.size();
      continue;
    }
    // With no '>' left, the piece is the whole rest of the text; ParseKey refuses it, and `error`
    // names all of it.
    if (text[at] == '<') {
      const std::size_t close = text.find('>', at);
      part = text.substr(at,
                         close == std::string_view::npos ? std::string_view::npos : close - at + 1);
    } else {
      part = text.substr(at, Utf8Length(static_cast<unsigned char>(text[at])));
    }
    at += part.size();
    if (part.size() > 2 && part.front() == '<' && part.back() == '>') {
      if (auto mouse = ParseMouse(part.substr(1, part.size() - 2))) {
        events.push_back(*mouse);
        continue;
      }
    }
    if (auto key = ParseKey(part)) {
      events.push_back(InputEvent::OfKey(*key));
      continue;
    }
    if (error) *error = std::string(part);
    return std::nullopt;
  }
  return events;
}

// Shift is printed for a press alone, since ParseMouse knows no shifted word for the other kinds.
std::string EventName(const InputEvent& event) {
  const std::string at = std::to_string(event.x) + "," + std::to_string(event.y) + ">";
  switch (event.kind) {
    case EventKind::kKey: return KeyName(event.key);
    case EventKind::kPress: return (event.shift ? "<s-press:" : "<press:") + at;
    case EventKind::kDrag: return "<drag:" + at;
    case EventKind::kRelease: return "<release:" + at;
    case EventKind::kWheelUp: return "<wheel-up:" + at;
    case EventKind::kWheelDown: return "<wheel-down:" + at;
    case EventKind::kPaste: return std::string(kPasteStart) + event.text + std::string(kPasteEnd);
    case EventKind::kResize: return "<resize:" + at;
    case EventKind::kWake: return "<wait:" + std::to_string(event.x) + ">";
  }
  return {};
}

}  // namespace dlg
