#include "dlgedit/terminal_ui.h"

#include <curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/signal_handlers.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

volatile sig_atomic_t pendingSignal = 0;
bool terminalTaken = false;

// Only the flag is set here: the editor notices it between events, writes
// its recovery file and restores the terminal outside the handler.
extern "C" void OnStopSignal(int signal) { pendingSignal = signal; }

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a waiting read returns at once
  // Every signal that would end the run from outside: each leaves the
  // terminal given back and the unsaved changes kept.
  for (const int signal : TerminationSignals()) {
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) ::sigaction(signal, &action, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);  // a save over the size limit is a failed write
}

// What a crash leaves behind must not be a terminal in raw mode with mouse
// reports on: the handler of a fault puts back the modes saved before the
// screen was taken and the words that end the full-screen mode, with the
// calls a signal handler may make, then lets the fault end the run.
struct termios savedModes = {};
bool modesSaved = false;
char leaveScreen[128] = {};
std::size_t leaveScreenLength = 0;

void AddLeaveWords(const char* words) {
  if (words == nullptr || words == reinterpret_cast<char*>(-1)) return;
  for (; *words != '\0' && leaveScreenLength + 1 < sizeof leaveScreen; ++words) {
    leaveScreen[leaveScreenLength++] = *words;
  }
}

extern "C" void OnFault(int signal) {
  if (leaveScreenLength > 0) {
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, leaveScreen, leaveScreenLength);
  }
  if (modesSaved) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
  // The handler was reset on entry: the signal, raised again, ends the run
  // with its own status once this returns.
  ::raise(signal);
}

void CatchFaults() {
  struct sigaction action = {};
  action.sa_handler = OnFault;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    ::sigaction(signal, &action, nullptr);
  }
}

// Any button pressed and the pointer's moves while one is held (xterm's
// button-event mode): what a drag needs.
constexpr const char* kMouseOn = "\033[?1002h";
constexpr const char* kMouseOff = "\033[?1002l";

// Bracketed paste: the terminal sends a pasted text between two markers,
// which curses is taught to report as two key codes of their own, so the
// text arrives as one event and none of it is read as keys.
constexpr const char* kPasteOn = "\033[?2004h";
constexpr const char* kPasteOff = "\033[?2004l";
constexpr int kPasteStartCode = KEY_MAX + 1;
constexpr int kPasteEndCode = KEY_MAX + 2;

Key Ctrl(char32_t letter) { return Key::Char(letter, kControl); }

std::optional<Key> CursesKey(int code) {
  switch (code) {
    case KEY_UP: return Key::Named(NamedKey::kUp);
    case KEY_DOWN: return Key::Named(NamedKey::kDown);
    case KEY_LEFT: return Key::Named(NamedKey::kLeft);
    case KEY_RIGHT: return Key::Named(NamedKey::kRight);
    case KEY_SR: return Key::Named(NamedKey::kUp, kShift);
    case KEY_SF: return Key::Named(NamedKey::kDown, kShift);
    case KEY_SLEFT: return Key::Named(NamedKey::kLeft, kShift);
    case KEY_SRIGHT: return Key::Named(NamedKey::kRight, kShift);
    case KEY_HOME: return Key::Named(NamedKey::kHome);
    case KEY_END: return Key::Named(NamedKey::kEnd);
    case KEY_PPAGE: return Key::Named(NamedKey::kPageUp);
    case KEY_NPAGE: return Key::Named(NamedKey::kPageDown);
    case KEY_IC: return Key::Named(NamedKey::kInsert);
    case KEY_DC: return Key::Named(NamedKey::kDelete);
    case KEY_BACKSPACE: return Key::Named(NamedKey::kBackspace);
    case KEY_ENTER: return Key::Named(NamedKey::kEnter);
    case KEY_BTAB: return Key::Named(NamedKey::kTab, kShift);
    default: break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(12)) {
    return Key::Named(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + code - KEY_F(1)));
  }
  return std::nullopt;
}

std::optional<Key> CharacterKey(wint_t c) {
  switch (c) {
    case 9: return Key::Named(NamedKey::kTab);
    case 10:
    case 13: return Key::Named(NamedKey::kEnter);
    case 27: return Key::Named(NamedKey::kEscape);
    case 8:
    case 127: return Key::Named(NamedKey::kBackspace);
    case 0: return Key::Char(U' ', kControl);
    default: break;
  }
  if (c >= 1 && c <= 26) return Ctrl(static_cast<char32_t>(U'a' + c - 1));
  if (c < 32) return std::nullopt;
  return Key::Char(static_cast<char32_t>(c));
}

}  // namespace

void RestoreTerminal() {
  if (!terminalTaken) return;
  terminalTaken = false;
  leaveScreenLength = 0;  // a fault from here on finds the screen given back
  std::fputs(kPasteOff, stdout);
  std::fputs(kMouseOff, stdout);
  std::fflush(stdout);
  endwin();
}

TerminalUi::TerminalUi() {
  std::setlocale(LC_ALL, "");
  CatchStopSignals();
  std::atexit(RestoreTerminal);
  // A lone Escape is a key of its own here; wait little for what follows.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  modesSaved = ::tcgetattr(STDIN_FILENO, &savedModes) == 0;
  initscr();
  terminalTaken = true;
  AddLeaveWords(kMouseOff);
  AddLeaveWords(kPasteOff);
  AddLeaveWords(tigetstr("cnorm"));
  AddLeaveWords(tigetstr("sgr0"));
  AddLeaveWords(tigetstr("rmkx"));
  AddLeaveWords(tigetstr("rmcup"));
  CatchFaults();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
  mouseinterval(0);
  std::fputs(kMouseOn, stdout);
  std::fputs(kPasteOn, stdout);
  std::fflush(stdout);
  define_key("\033[200~", kPasteStartCode);
  define_key("\033[201~", kPasteEndCode);
  // COLORS is known only once colours are started; the terminal's entry
  // says the same before.
  const int colours = has_colors() ? std::max(tigetnum("colors"), 0) : 0;
  depth_ = ChooseColourDepth(std::getenv("NO_COLOR"), std::getenv("COLORTERM"), colours);
  if (depth_ != ColourDepth::kMonochrome) {
    start_color();
    use_default_colors();
  }
  LearnModifiedKeys();
}

TerminalUi::~TerminalUi() { RestoreTerminal(); }

int TerminalUi::PendingSignal() { return pendingSignal; }

ScreenSize TerminalUi::Size() const { return {COLS, LINES}; }

// Keys with modifiers that have no curses name of their own (Shift+Up in
// some terminals, Ctrl+arrows) are found by their terminfo names: kUP2 is
// Shift+Up, the digit one more than the modifier bits (1 Shift, 2 Alt, 4
// Ctrl).
void TerminalUi::LearnModifiedKeys() {
  const struct {
    const char* cap;
    NamedKey named;
  } bases[] = {{"kUP", NamedKey::kUp},     {"kDN", NamedKey::kDown},  {"kLFT", NamedKey::kLeft},
               {"kRIT", NamedKey::kRight}, {"kHOM", NamedKey::kHome}, {"kEND", NamedKey::kEnd},
               {"kDC", NamedKey::kDelete}, {"kIC", NamedKey::kInsert}};
  for (const auto& base : bases) {
    for (int digit = 2; digit <= 8; ++digit) {
      const std::string cap = base.cap + std::to_string(digit);
      const char* sequence = tigetstr(cap.c_str());
      if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
      const int code = key_defined(sequence);
      if (code <= 0) continue;
      const int bits = digit - 1;
      std::uint8_t modifiers = kNoModifier;
      if (bits & 1) modifiers |= kShift;
      if (bits & 2) modifiers |= kAlt;
      if (bits & 4) modifiers |= kControl;
      modifiedKeys_[code] = Key::Named(base.named, modifiers);
    }
  }
}

short TerminalUi::PairOf(std::uint8_t attr) {
  const auto found = pairs_.find(attr);
  if (found != pairs_.end()) return found->second;
  const int next = static_cast<int>(pairs_.size()) + 1;
  if (next >= COLOR_PAIRS || next > 0x7FFF) return 0;
  const int foreground = attr & 0x0F;
  const int background = attr >> 4;
  switch (depth_) {
    case ColourDepth::kDirect:
      if (COLORS >= 0x1000000) {
        init_extended_pair(next, static_cast<int>(DisplayRgb(foreground)),
                           static_cast<int>(DisplayRgb(background)));
      } else {
        init_pair(static_cast<short>(next), static_cast<short>(Nearest256(foreground)),
                  static_cast<short>(Nearest256(background)));
      }
      break;
    case ColourDepth::k256:
      init_pair(static_cast<short>(next), static_cast<short>(Nearest256(foreground)),
                static_cast<short>(Nearest256(background)));
      break;
    case ColourDepth::k16:
      // Bright backgrounds need 16 colours; with 8 they show as the dark one.
      init_pair(static_cast<short>(next),
                static_cast<short>(COLORS >= 16 ? Basic16(foreground) : Basic16(foreground) & 7),
                static_cast<short>(COLORS >= 16 ? Basic16(background) : Basic16(background) & 7));
      break;
    case ColourDepth::kMonochrome: return 0;
  }
  pairs_[attr] = static_cast<short>(next);
  return static_cast<short>(next);
}

void TerminalUi::SetClipboard(const std::string& text) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Terminals refuse (or cut) much larger reports; a copy that large stays
  // on the shared clipboard alone.
  constexpr std::size_t kLargest = 100000;
  if ((text.size() + 2) / 3 * 4 > kLargest) return;
  std::string report = "\033]52;c;";
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const std::size_t left = text.size() - at;
    const unsigned bits = static_cast<unsigned char>(text[at]) << 16 |
                          (left > 1 ? static_cast<unsigned char>(text[at + 1]) << 8 : 0u) |
                          (left > 2 ? static_cast<unsigned char>(text[at + 2]) : 0u);
    report += kDigits[bits >> 18 & 63];
    report += kDigits[bits >> 12 & 63];
    report += left > 1 ? kDigits[bits >> 6 & 63] : '=';
    report += left > 2 ? kDigits[bits & 63] : '=';
  }
  report += "\a";
  std::fwrite(report.data(), 1, report.size(), stdout);
  std::fflush(stdout);
}

void TerminalUi::Draw(const TermGrid& grid) {
  const int width = std::min(grid.Columns(), COLS);
  const int height = std::min(grid.Rows(), LINES);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The last cell of the screen is left alone: writing it scrolls some
      // terminals.
      if (y == LINES - 1 && x == COLS - 1) continue;
      const TermCell& cell = grid.At(x, y);
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (depth_ != ColourDepth::kMonochrome) {
        pair = PairOf(cell.attr);
        if (depth_ == ColourDepth::k16 && COLORS < 16 && (cell.attr & 0x08)) attrs |= A_BOLD;
      }
      if (cell.style & kReverseCell) attrs |= A_REVERSE;
      if (cell.style & kBoldCell) attrs |= A_BOLD;
      if (cell.style & kUnderlineCell) attrs |= A_UNDERLINE;
      wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
      cchar_t wide;
      setcchar(&wide, text, attrs, pair, nullptr);
      mvadd_wch(y, x, &wide);
    }
  }
  refresh();
}

std::optional<InputEvent> TerminalUi::MouseEvent() {
  MEVENT mouse;
  if (getmouse(&mouse) != OK) return std::nullopt;
  const bool shift = (mouse.bstate & BUTTON_SHIFT) != 0;
  if (mouse.bstate & BUTTON4_PRESSED)
    return InputEvent::Mouse(EventKind::kWheelUp, mouse.x, mouse.y);
#ifdef BUTTON5_PRESSED
  if (mouse.bstate & BUTTON5_PRESSED) {
    return InputEvent::Mouse(EventKind::kWheelDown, mouse.x, mouse.y);
  }
#endif
  if (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) {
    buttonHeld_ = (mouse.bstate & BUTTON1_PRESSED) != 0;
    return InputEvent::Mouse(EventKind::kPress, mouse.x, mouse.y, shift);
  }
  if (mouse.bstate & BUTTON1_RELEASED) {
    buttonHeld_ = false;
    return InputEvent::Mouse(EventKind::kRelease, mouse.x, mouse.y);
  }
  if ((mouse.bstate & REPORT_MOUSE_POSITION) && buttonHeld_) {
    return InputEvent::Mouse(EventKind::kDrag, mouse.x, mouse.y);
  }
  return std::nullopt;
}

// The characters up to the paste's end marker; a line break comes as the
// carriage return a terminal sends for Enter.
InputEvent TerminalUi::PastedText() {
  std::string text;
  int failures = 0;
  while (pendingSignal == 0 && failures < 100) {
    wint_t c = 0;
    const int got = get_wch(&c);
    if (got == ERR) {
      ++failures;
      continue;
    }
    failures = 0;
    if (got == KEY_CODE_YES) {
      if (static_cast<int>(c) == kPasteEndCode) break;
      if (static_cast<int>(c) == KEY_ENTER) text += '\n';
      continue;
    }
    if (c == U'\r') {
      text += '\n';
    } else {
      AppendUtf8(text, static_cast<char32_t>(c));
    }
  }
  return InputEvent::Paste(std::move(text));
}

// The rest of a control sequence that came at once after Escape and '['
// (parameters and intermediates, then one final character) or 'O' (one
// character).
void TerminalUi::SkipSequence(bool csi) {
  nodelay(stdscr, TRUE);
  wint_t c = 0;
  while (get_wch(&c) == OK) {
    if (!csi || (c >= 0x40 && c <= 0x7E)) break;
    if (c < 0x20 || c > 0x3F) break;  // no sequence after all: what came is lost
  }
  nodelay(stdscr, FALSE);
}

std::optional<InputEvent> TerminalUi::NextEvent() {
  // A read that keeps failing with no signal behind it is a terminal that
  // has gone away: the input has ended.
  int failures = 0;
  while (pendingSignal == 0) {
    wint_t c = 0;
    // A wait the session asked to end at a time of its own ends in a wake.
    timeout(wakeAt_ ? static_cast<int>(std::clamp<std::int64_t>(*wakeAt_ - NowMs(), 0, 60000))
                    : -1);
    const int got = get_wch(&c);
    if (pendingSignal != 0) break;
    if (got == ERR) {
      if (wakeAt_ && NowMs() >= *wakeAt_) return InputEvent::Wake();
      if (++failures == 100) return std::nullopt;
      continue;
    }
    failures = 0;
    if (got == KEY_CODE_YES) {
      const int code = static_cast<int>(c);
      if (code == KEY_RESIZE) {
        // The next picture starts from a cleared screen: the last cell,
        // which a picture never writes, would else keep what the larger
        // screen had there.
        clear();
        return InputEvent::Resize(COLS, LINES);
      }
      if (code == kPasteStartCode) return PastedText();
      if (code == kPasteEndCode) continue;  // an end whose start was lost
      if (code == KEY_MOUSE) {
        if (auto event = MouseEvent()) return event;
        continue;
      }
      if (const auto found = modifiedKeys_.find(code); found != modifiedKeys_.end()) {
        return InputEvent::OfKey(found->second);
      }
      if (auto key = CursesKey(code)) return InputEvent::OfKey(*key);
      continue;
    }
    // Escape and a printable character at once is that character with Alt;
    // anything else that follows is kept for the next call.
    if (c == 27) {
      nodelay(stdscr, TRUE);
      wint_t next = 0;
      const int more = get_wch(&next);
      nodelay(stdscr, FALSE);
      if (more == KEY_CODE_YES) {
        ungetch(static_cast<int>(next));
      } else if (more == OK && (next < 32 || next == 127)) {
        // Another Escape or a control key typed hard behind: keys of
        // their own.
        unget_wch(static_cast<wchar_t>(next));
      } else if (more == OK && (next == U'[' || next == U'O')) {
        // A key the terminal's description does not name (the terminal
        // sends what another one would): its sequence is dropped whole, so
        // that its digits and letters are not taken as typed.
        SkipSequence(next == U'[');
        continue;
      } else if (more == OK) {
        if (auto key = CharacterKey(next)) {
          key->modifiers |= kAlt;
          return InputEvent::OfKey(*key);
        }
      }
    }
    if (auto key = CharacterKey(c)) return InputEvent::OfKey(*key);
  }
  return std::nullopt;
}

}  // namespace dlg
