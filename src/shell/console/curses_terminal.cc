#include "shell/console/curses_terminal.h"

#include <langinfo.h>
#include <locale.h>
#include <ncursesw/curses.h>
#include <signal.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "storage/cp437.h"
#include "shell/console/box_drawing.h"
#include "shell/console/key_decoder.h"
#include "shell/console/terminal_paint.h"
#include "shell/console/window_size_notice.h"

namespace mrv {

namespace {

volatile sig_atomic_t active = 0;
// Off under NO_COLOR: brightness is shown bold and reverse bars stay.
bool colourShown = true;

// PC colour numbers to curses colours (the PC puts blue at 1, red at 4).
const short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr short NORMAL_PAIR = 8;  // white on black
constexpr short REVERSE_PAIR = 17;

void onFatalSignal(int signalNumber) {
  CursesTerminal::restore();
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

bool tooSmall() { return LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS; }

// Some terminals grow their window when asked; the others ignore the
// request. It is asked once a run, so a window the user keeps small on
// purpose is not fought over.
bool resizeAsked = false;

void askTerminalToGrow() {
  if (resizeAsked) return;
  resizeAsked = true;
  if (!windowResizeMayBeAsked(std::getenv("TERM"), std::getenv("TMUX"), std::getenv("STY")))
    return;
  const std::string request = windowResizeRequest();
  std::fflush(stdout);
  // The library's picture of the screen is untouched by this sequence, so
  // it goes straight to the terminal; a failed write only leaves the
  // window as it is.
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, request.data(), request.size());
}

constexpr int ESCAPE_DELAY_MS = 25;

Key scanKey(int scanCode) { return extendedKey(static_cast<unsigned char>(scanCode)); }

std::string terminalType() {
  const char* type = std::getenv("TERM");
  return type ? type : "";
}

std::string unknownTerminalMessage() {
  const std::string type = terminalType();
  if (type.empty()) return "TERM is not set; set it to your terminal's type";
  return "the terminal type \"" + type + "\" is not known here; set TERM to your terminal's type";
}

// Every screen is drawn by placing the cursor; a terminal that cannot do it
// would show a scrolling mess, so the program refuses to start there.
bool canPlaceCursor() {
  char name[] = "cup";
  const char* capability = tigetstr(name);
  return capability != nullptr && capability != reinterpret_cast<char*>(-1);
}

// The screens are for a person at a terminal; a pipe or a file is told so
// before anything is sent to it.
void checkStandardStreams() {
  const std::pair<int, const char*> streams[] = {{STDIN_FILENO, "input"},
                                                 {STDOUT_FILENO, "output"}};
  for (const auto& [descriptor, name] : streams)
    if (!isatty(descriptor))
      throw TerminalUnusable(std::string("standard ") + name +
                             " is not a terminal, and the screens need one; merivane help "
                             "lists the commands, which need none");
}

// Whether the terminal type is known and can place the cursor: asked of its
// description alone, so that a refusal leaves the terminal untouched.
void checkTerminalType() {
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK)
    throw TerminalUnusable(unknownTerminalMessage());
  const bool placesCursor = canPlaceCursor();
  del_curterm(cur_term);
  if (!placesCursor)
    throw TerminalUnusable("this terminal (TERM=" + terminalType() +
                           ") cannot place the cursor; please run Merivane in a "
                           "full-screen terminal");
}

// NO_COLOR, set and not empty, asks for no colours at all.
bool coloursWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || noColour[0] == '\0';
}

struct Palette {
  bool sixteenColours = false;
  short blankPair = 0;  // the pair of blanks on black
};

// The terminal's own background stands for black: blanks then need no
// colour, so the library can erase lines and the screen with the
// terminal's own operations (even where those erase only in the terminal's
// colours) instead of writing blanks, and each update ends with a plain
// reset instead of a switch back to white on black. A terminal without
// default colours gets black itself, and white on black for blanks.
Palette setUpColours() {
  start_color();
  const bool defaultColours = use_default_colors() == OK;
  const short black = defaultColours ? short{-1} : short{COLOR_BLACK};
  Palette palette;
  palette.sixteenColours = COLORS >= 16 && COLOR_PAIRS > 17;
  for (short c = 0; c < 16; ++c) {
    short fg = CURSES_COLOUR[c & 7];
    if (palette.sixteenColours && c >= 8) fg = static_cast<short>(fg + 8);
    if (palette.sixteenColours || c < 8) init_pair(static_cast<short>(c + 1), fg, black);
  }
  init_pair(REVERSE_PAIR, COLOR_BLACK, COLOR_WHITE);
  palette.blankPair = defaultColours ? short{0} : NORMAL_PAIR;
  return palette;
}

// The line-drawing character of the terminal's own set with these arms.
chtype lineDrawingOf(const BoxArms& a) {
  if (a.up && a.down && a.left && a.right) return ACS_PLUS;
  if (a.up && a.down) return a.left && !a.right ? ACS_RTEE : a.right ? ACS_LTEE : ACS_VLINE;
  if (a.left && a.right) return a.up ? ACS_BTEE : a.down ? ACS_TTEE : ACS_HLINE;
  if (a.down) return a.right ? ACS_ULCORNER : ACS_URCORNER;
  return a.right ? ACS_LLCORNER : ACS_LRCORNER;
}

// Outside UTF-8 a box character comes from the terminal's line-drawing set
// when it has one, and is an ASCII character of the same shape when not.
wchar_t characterOf(unsigned char code, bool utf8, attr_t* attributes) {
  if (utf8) return static_cast<wchar_t>(cp437ToUnicode(code));
  const std::optional<BoxArms> arms = boxArmsOf(code);
  if (!arms) return static_cast<wchar_t>(cp437ToAscii(code));
  const chtype drawing = lineDrawingOf(*arms);
  if (!(drawing & A_ALTCHARSET)) return static_cast<wchar_t>(asciiForBox(*arms));
  *attributes |= A_ALTCHARSET;
  return static_cast<wchar_t>(drawing & A_CHARTEXT);
}

// The cell as the library draws it.
cchar_t glyphOf(const Cell& cell, bool utf8, bool sixteenColours, short blankPair) {
  attr_t attributes = A_NORMAL;
  wchar_t text[2] = {characterOf(cell.character, utf8, &attributes), 0};
  const bool coloured = has_colors() && colourShown;
  cchar_t glyph;
  if (cell == TERMINAL_BLANK) {
    setcchar(&glyph, text, attributes, coloured ? blankPair : short{0}, nullptr);
    return glyph;
  }
  int colour = cell.colour & 15;
  short pair;
  if (cell.background == 7 && colour == 0) {
    pair = REVERSE_PAIR;
  } else if (sixteenColours) {
    pair = static_cast<short>(colour + 1);
  } else {
    pair = static_cast<short>((colour & 7) + 1);
    if (colour >= 8) attributes |= A_BOLD;
  }
  if (cell.colour & BLINK) attributes |= A_BLINK;
  if (!coloured) {
    pair = 0;
    if (cell.background == 7) attributes |= A_REVERSE;
    if (colour >= 8) attributes |= A_BOLD;
  }
  setcchar(&glyph, text, attributes, pair, nullptr);
  return glyph;
}

}  // namespace

CursesTerminal::CursesTerminal() {
  // Only the character set is the user's: numbers, dates and messages are
  // the program's own, whatever the other settings of the locale.
  setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  checkTerminalType();
  checkStandardStreams();
  set_escdelay(ESCAPE_DELAY_MS);
  // newterm, unlike initscr, reports an unknown terminal type instead of
  // ending the program from inside the library.
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw TerminalUnusable(unknownTerminalMessage());
  set_term(screen);
  active = 1;
  // Ending signals and crashes alike give the terminal back before the
  // default action runs.
  for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    signal(s, onFatalSignal);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Descriptions name some of the keypad's application-mode sequences and
  // not others; the decoder takes them all, as the main keys they stand for.
  for (const std::string& sequence : keypadSequences()) define_key(sequence.c_str(), 0);
  curs_set(0);
  colourShown = coloursWanted();
  if (has_colors() && colourShown) {
    Palette palette = setUpColours();
    sixteenColours_ = palette.sixteenColours;
    blankPair_ = palette.blankPair;
  }
  // The background that clearing and erasing leave is the same blank that
  // paint() writes, so the library sees nothing to change in it.
  cchar_t blank = glyphOf(TERMINAL_BLANK, utf8_, sixteenColours_, blankPair_);
  bkgrndset(&blank);
  clear();
}

CursesTerminal::~CursesTerminal() { restore(); }

void CursesTerminal::restore() {
  if (!active) return;
  active = 0;
  curs_set(1);
  endwin();
}

void CursesTerminal::beep() { ::beep(); }

void CursesTerminal::show(const ScreenBuffer& screen) {
  shown_.takeChanges(screen);
  paint();
}

void CursesTerminal::screenCleared() { screenCleared_ = true; }

void CursesTerminal::paint() {
  if (tooSmall()) {
    erase();
    curs_set(0);
    mvaddstr(0, 0, "Merivane needs a window of at least 80 x 25.");
    mvaddstr(1, 0, windowSizeRequestText(LINES, COLS).c_str());
    refresh();
    askTerminalToGrow();
    paintedValid_ = false;
    return;
  }
  // The small-window notice, or a resize, left the library's picture of the
  // screen with nothing of the program's: every cell goes to it again.
  if (!paintedValid_) shown_.markAllChanged();
  // A screen the program drew afresh goes to a cleared terminal when that
  // is cheaper than the library's cell-by-cell change of the old one.
  if (screenCleared_ && (!paintedValid_ || clearingIsCheaper(painted_, paintedLook(shown_))))
    clearok(stdscr, TRUE);
  screenCleared_ = false;
  // Only the cells whose look changed go to the library; a row with no
  // change costs nothing.
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    if (shown_.changed(row).empty()) continue;
    const PaintedRow look = paintedRowLook(shown_, row);
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = look[column - 1];
      if (paintedValid_ && cell == std::as_const(painted_).at(row, column)) continue;
      cchar_t glyph = glyphOf(cell, utf8_, sixteenColours_, blankPair_);
      mvadd_wch(row - 1, column - 1, &glyph);
      painted_.set(row, column, cell);
    }
  }
  if (shown_.cursorVisible) {
    move(shown_.cursorRow - 1, shown_.cursorColumn - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
  shown_.markPainted();
  paintedValid_ = true;
}

namespace {

// A key the terminal description names, as the PC would report it.
Key libraryKey(wint_t code) {
  switch (code) {
    case KEY_BACKSPACE: return keys::BACKSPACE;
    case KEY_ENTER: return keys::ENTER;
    case KEY_UP: return scanKey(72);
    case KEY_DOWN: return scanKey(80);
    case KEY_LEFT: return scanKey(75);
    case KEY_RIGHT: return scanKey(77);
    case KEY_HOME: return scanKey(71);
    case KEY_END: return scanKey(79);
    case KEY_PPAGE: return scanKey(73);
    case KEY_NPAGE: return scanKey(81);
    case KEY_IC: return scanKey(82);
    case KEY_DC: return scanKey(83);
    default: break;
  }
  for (int n = 1; n <= 10; ++n)
    if (code == static_cast<wint_t>(KEY_F(n))) return functionKey(n);
  return keys::UNKNOWN;
}

}  // namespace

std::optional<TerminalInput> CursesTerminal::readInput(InputWait wait) {
  timeout(wait == InputWait::Block ? -1 : wait == InputWait::None ? 0 : ESCAPE_DELAY_MS);
  for (;;) {
    wint_t c = 0;
    errno = 0;
    int status = get_wch(&c);
    if (status == ERR) {
      if (wait != InputWait::Block) return std::nullopt;
      if (errno == EINTR) continue;
      throw TerminalClosed{};  // the keyboard is gone: no key can ever come
    }
    if (status == KEY_CODE_YES && c == KEY_RESIZE) {
      clear();
      paintedValid_ = false;
      paint();
      continue;
    }
    if (status == KEY_CODE_YES) return libraryKey(c);
    // Outside UTF-8 the characters beyond ASCII cannot be told apart.
    if (c >= 128 && !utf8_) return keys::UNKNOWN;
    return static_cast<char32_t>(c);
  }
}

Key CursesTerminal::waitKey() {
  for (;;) {
    std::optional<Key> key = keys_.next(InputWait::Block);
    // Keys typed at the "make the window larger" notice would act on a
    // screen the user cannot see.
    if (key && !tooSmall()) return *key;
  }
}

std::optional<Key> CursesTerminal::pollKey() { return keys_.next(InputWait::None); }

}  // namespace mrv
