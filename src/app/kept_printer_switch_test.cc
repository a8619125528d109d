/*
 * Runs the printer switch on real files in a scratch folder and checks both halves of a choice:
 * where the printer prints afterwards, and what the config file then holds. The tests that choose
 * write the config file first, since the switch edits what is there. The fixture and the switch
 * share one Printer, so a line printed through the fixture shows which port is in use.
 */
#include "app/kept_printer_switch.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "exchange/command_errors.h"
#include "testing/capture_printer.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Kind = PrintDestination::Kind;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A data folder and a config file in a scratch folder; the program prints
// to a capture at the start.
struct SwitchFolder : testing::Test {
  void SetUp() override {
    char pattern[] = "/tmp/merivane-switch-XXXXXX";
    // mkdtemp writes the name it made over the X's, so the pattern has to be a writable array.
    root = mkdtemp(pattern);
    fs::create_directories(root + "/data");
    fs::create_directories(root + "/config");
    config = root + "/config/merivane.conf";
  }
  void TearDown() override { fs::remove_all(root); }

  KeptPrinterSwitch makeSwitch(bool fromCommandLine) {
    auto port = std::make_unique<CapturePrinter>();
    // Taken before the move below, which leaves port empty. The pointer holds only while the
    // switch keeps this port: a choice that is used replaces the port and destroys it.
    capture = port.get();
    printer.usePort(*port);  // as the program's printer starts with it
    return KeptPrinterSwitch(printer, std::move(port),
                             {.destination = {Kind::Queue, "Office"},
                              .fromCommandLine = fromCommandLine,
                              .paper = Paper::A4,
                              .pdfPerStudent = false,
                              .configPath = config,
                              .dataFolder = root + "/data",
                              .home = "/home/pat",
                              .defaultPdfFolder = "/home/pat/Documents/Merivane"});
  }

  std::string root;
  std::string config;
  ThrowingHandler errors;
  CapturePrinter start;
  // Members are built in the order they are declared, so errors and start must stand above the
  // printer that is given them.
  Printer printer{start, errors};
  CapturePrinter* capture = nullptr;  // the switch's until it switches
};

TEST_F(SwitchFolder, TheTextFileTakesThePrintingAtOnceAndTakesTheLineOut) {
  std::ofstream(config) << "# mine\nprinter = lp:Office\npaper = a4\n";
  KeptPrinterSwitch printerSwitch = makeSwitch(false);
  // The same destination that choose() takes for the default, so the printer line is removed
  // instead of rewritten, while the user's comment and the paper setting stay.
  const PrintDestination textFile = textFileIn(root + "/data");
  const PrinterSwitch::Outcome outcome = printerSwitch.choose(textFile);
  EXPECT_TRUE(outcome.used);
  EXPECT_TRUE(outcome.kept);
  EXPECT_EQ(outcome.problem, "");
  EXPECT_EQ(printerSwitch.offer().current, textFile);
  printer.printLine("Math 7");
  printer.endJob("Math 7");
  EXPECT_EQ(contents(root + "/data/printout.txt"), "Math 7\n");
  EXPECT_EQ(contents(config), "# mine\npaper = a4\n");
}

TEST_F(SwitchFolder, WithThePrinterOfTheCommandLineTheChoiceIsOnlyKept) {
  std::ofstream(config) << "pdf-per-student = yes\nprinter = pdf:/old\n";
  KeptPrinterSwitch printerSwitch = makeSwitch(true);
  // "~" is the home folder; the folder is kept whole.
  PrinterSwitch::Outcome outcome = printerSwitch.choose({Kind::PdfFolder, "~/Reports/"});
  // For a printer from the command line choose() makes no port at all, so used stays false and the
  // offer below still names the queue Office.
  EXPECT_FALSE(outcome.used);
  EXPECT_TRUE(outcome.kept);
  EXPECT_EQ(outcome.chosen, (PrintDestination{Kind::PdfFolder, "/home/pat/Reports"}));
  // The new choice is a PDF folder as well, so pdf-per-student is left alone.
  EXPECT_EQ(contents(config), "pdf-per-student = yes\nprinter = pdf:/home/pat/Reports\n");
  EXPECT_EQ(printerSwitch.offer().current, (PrintDestination{Kind::Queue, "Office"}));
  EXPECT_TRUE(printerSwitch.offer().chosenForThisRun);

  // A file for each student is for PDF files alone; a queue takes it out,
  // or the next start would stop at it.
  outcome = printerSwitch.choose({Kind::Queue, "Lab"});
  EXPECT_TRUE(outcome.kept);
  EXPECT_EQ(contents(config), "printer = lp:Lab\n");
  printer.printLine("still here");
  // Reading the capture is allowed here because neither choice replaced the port it belongs to.
  EXPECT_EQ(capture->output, "still here\n");
}

TEST_F(SwitchFolder, TheFolderOfferedIsTheOneInUseElseTheDefault) {
  KeptPrinterSwitch printerSwitch = makeSwitch(false);
  // The printer in use is a queue, so the folder comes from defaultPdfFolder. offer() fills this
  // and the text file in before it looks for the print module, so the checks hold without one.
  EXPECT_EQ(printerSwitch.offer().pdfFolder, "/home/pat/Documents/Merivane");
  EXPECT_EQ(printerSwitch.offer().textFile, textFileIn(root + "/data"));
  EXPECT_EQ(textFileIn("."), (PrintDestination{Kind::File, "printout.txt"}));
}

}  // namespace
}  // namespace mrv
