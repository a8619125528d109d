/*
 * Shows where pages go, offers the destinations available and hands the pick to the program's
 * printer switch. One offer is copied on entry, and the menu, the accepted keys and the
 * destination built from a key all come from it, so they agree. A choice leads back to the set-up
 * menu with a notice, while Escape in the folder field goes back to waiting for a key. Places and
 * reasons are held in UTF-8 and shown in code page 437; a typed folder is converted the other way.
 */
#include "setup/printer_screen.h"

#include <algorithm>
#include <optional>

#include "print_destinations/run_notice.h"
#include "shell/screen_kit.h"
#include "storage/cp437.h"
#include "storage/trimmed.h"

namespace mrv {

namespace {

constexpr int ROW_WIDTH = 80;
constexpr int MOST_QUEUES = 6;  // rows 13 to 18
constexpr int FOLDER_FIELD_COLUMN = 2;
constexpr int FOLDER_FIELD_LENGTH = 77;  // up to the "]" in column 79

const std::string PDF_KEY = "1";
const std::string TEXT_FILE_KEY = "2";
// With six queues at most, their keys run from 3 to 8 and leave 9 for the way back.
constexpr int FIRST_QUEUE_KEY = 3;

// Where pages go, in words that fit `width` columns (code page 437).
std::string placeWords(const PrintDestination& destination, int width) {
  const std::string home = noticeHome();
  // The words come off the width first and the place gets the rest: of 48 columns, "PDF files in "
  // takes 13 and leaves 35.
  auto with = [&](const std::string& before, const std::string& place) {
    return before + shownPlace(place, static_cast<size_t>(width) - before.size(), home);
  };
  switch (destination.kind) {
    case PrintDestination::Kind::PdfFolder: return with("PDF files in ", destination.place);
    case PrintDestination::Kind::Queue:
      if (destination.place.empty()) return "the default print queue";
      return with("the print queue ", destination.place);
    case PrintDestination::Kind::File: return with("the text file ", destination.place);
  }
  return "";
}

// `before`, then as much of `words` (UTF-8) as the row has room for: the
// middle gives way to "...", since a reason's end says the most.
std::string fittedLine(const std::string& before, const std::string& words) {
  // Converted before it is measured, since a character is one byte in code page 437 but may be
  // several in UTF-8.
  const std::string line = before + shownInCp437(words);
  if (line.size() <= ROW_WIDTH) return line;
  // After "Not changed: ", 13 characters, come the dots and the last 64 of the line, 80 in all.
  // `before` must not be longer than 77, or the unsigned count wraps.
  return line.substr(0, before.size()) + "..." +
         line.substr(line.size() - (ROW_WIDTH - before.size() - 3));
}

// "No print queues: REASON", its start kept whole.
std::string problemLine(const std::string& problem) {
  const std::string::size_type colon = problem.find(": ");
  // A colon beyond position 40 is not taken as the end of a heading. This holds the part kept
  // whole to 42 bytes and leaves room for the reason.
  if (colon == std::string::npos || colon > 40) return fittedLine("", problem);
  return fittedLine(shownInCp437(problem.substr(0, colon + 2)), problem.substr(colon + 2));
}

// The keys are fixed and the rows are not: without PDF files the text file moves up a row but is
// still chosen with 2.
Menu printerMenu(const PrinterOffer& offer) {
  Menu menu{"Printer", "", {}, ScreenId::SetupMenu};
  if (offer.pdfOffered) menu.items.push_back({PDF_KEY, "PDF files in a folder"});
  menu.items.push_back({TEXT_FILE_KEY, "The text file printout.txt in the data folder"});
  const int queues = std::min(static_cast<int>(offer.queues.size()), MOST_QUEUES);
  for (int i = 0; i < queues; ++i) {
    const std::string& name = offer.queues[static_cast<size_t>(i)];
    const std::string mark = name == offer.defaultQueue ? " (default)" : "";
    const std::string before = "Print queue ";
    // The words, the name and the mark share 55 columns. "Print queue " takes 12 and " (default)"
    // 10, so the default queue's name has 33 and another's 43.
    menu.items.push_back({std::to_string(FIRST_QUEUE_KEY + i),
                          before + shownPlace(name, 55 - before.size() - mark.size(), "") + mark});
  }
  menu.items.push_back({"9", "Return to Set Up Menu", ScreenId::SetupMenu});
  return menu;
}

void drawPrinterScreen(Program& program, const PrinterOffer& offer, const Menu& menu) {
  Console& console = program.console;
  drawMenu(console, program.state, menu);
  const std::string label = "Pages go to: ";
  writeAt(console, 9, 20, colours::NORMAL, label);
  console.setColour(colours::VALUE);
  // The label starts in column 20 and is 13 long, so 48 of the 80 columns are left.
  console.write(placeWords(offer.current, ROW_WIDTH - 19 - static_cast<int>(label.size())));
  if (offer.chosenForThisRun)
    writeAt(console, 10, 20, colours::NORMAL,
            "--printer wins for this run; a choice is kept for next start");
  // Signed on purpose: with fewer than six queues it is negative and the test below fails. A
  // problem has the first claim on row 20, and the count then goes unsaid.
  const int unlisted = static_cast<int>(offer.queues.size()) - MOST_QUEUES;
  if (!offer.problem.empty())
    writeAt(console, 20, 1, colours::NORMAL, problemLine(offer.problem));
  else if (unlisted > 0)
    writeAt(console, 20, 20, colours::NORMAL,
            std::to_string(unlisted) + " more print queues: --printer lp:QUEUE");
  console.setColour(colours::NORMAL);
}

// Asks for the folder of the PDF files below the choice, in a field that
// starts with the folder offered: Enter keeps it (whole, though the field
// shows it from "~" or cut to fit), a key typed replaces it. Empty for
// Escape.
std::string askPdfFolder(Console& console, const std::string& offered) {
  writeAt(console, 23, 1, colours::NORMAL, "Folder for PDF files (Enter keeps it, Escape goes back):");
  writeAt(console, 24, 1, colours::NORMAL, "[" + std::string(FOLDER_FIELD_LENGTH, ' ') + "]");
  const std::string shown = shownPlace(offered, FOLDER_FIELD_LENGTH, noticeHome());
  const FieldResult typed =
      editTextField(console, 24, FOLDER_FIELD_COLUMN, FOLDER_FIELD_LENGTH, shown);
  console.hideCursor();
  // Cleared whichever key ended the field, because after Escape the menu stays on the screen
  // without being drawn again.
  writeAt(console, 23, 1, colours::NORMAL, std::string(ROW_WIDTH, ' '));
  writeAt(console, 24, 1, colours::NORMAL, std::string(ROW_WIDTH, ' '));
  if (typed.isEscape()) return "";
  const std::string folder = trimmed(typed.text);
  // Gives back the folder offered and not the text of the field, which may be a shortened form
  // that names no real folder.
  if (typed.isEnter() || folder.empty() || typed.text == shown) return offered;
  return cp437ToUtf8(folder);
}

// What row 25 says after a choice.
std::string choiceNotice(const PrintDestination& chosen, const PrinterSwitch::Outcome& outcome) {
  // The order matters: once this case is gone, not used implies kept, and not kept implies used.
  if (!outcome.used && !outcome.kept) return fittedLine("Not changed: ", outcome.problem);
  if (!outcome.used) return "Kept for the next start; this run prints as --printer says";
  if (!outcome.kept) return fittedLine("Used for this run only: ", outcome.problem);
  const std::string before = "Pages now go to ";
  return before + placeWords(chosen, ROW_WIDTH - static_cast<int>(before.size()));
}

// The destination that `key` chooses; none for Escape in the folder field.
std::optional<PrintDestination> destinationOf(Console& console, const Key& key,
                                              const PrinterOffer& offer) {
  if (key == TEXT_FILE_KEY) return offer.textFile;
  if (key == PDF_KEY) {
    const std::string folder = askPdfFolder(console, offer.pdfFolder);
    if (folder.empty()) return std::nullopt;
    return PrintDestination{PrintDestination::Kind::PdfFolder, folder};
  }
  // Only queue keys get here, since the caller lets through just the menu's keys and takes 9
  // itself. Key 3 gives queue 0 and key 8 queue 5.
  return PrintDestination{PrintDestination::Kind::Queue,
                          offer.queues[static_cast<size_t>(keyValue(key) - FIRST_QUEUE_KEY)]};
}

}  // namespace

ScreenId PrinterScreen(Program& program) {
  Console& console = program.console;
  const PrinterOffer offer = program.printerSwitch.offer();
  const Menu menu = printerMenu(offer);
  drawPrinterScreen(program, offer, menu);
  for (;;) {
    // Accepts what the menu lists, so a queue or PDF choice that is not offered cannot reach
    // destinationOf.
    const Key key = waitForChoice(console, [&](const Key& k) {
      if (k == keys::ESCAPE || k == keys::ENTER) return true;
      for (const MenuItem& item : menu.items)
        if (k == item.number) return true;
      return false;
    });
    if (key == keys::ESCAPE || key == keys::ENTER || key == "9") return ScreenId::SetupMenu;
    const std::optional<PrintDestination> chosen = destinationOf(console, key, offer);
    if (!chosen) continue;
    const PrinterSwitch::Outcome outcome = program.printerSwitch.choose(*chosen);
    // Worded from the destination that the switch reports back, not from the one asked for.
    console.showNoticeUntilKey(choiceNotice(outcome.chosen, outcome));
    return ScreenId::SetupMenu;
  }
}

}  // namespace mrv
