/*
 * Checks which folder documentsFolder picks from the text of user-dirs.dirs, handed over as a
 * string so that no file is needed.
 */
#include "app/documents_folder.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(DocumentsFolder, TheDesktopsChoiceElseDocumentsInTheHome) {
  // The row "$HOME/" becomes "/home/t/", loses its last slash and then equals the home, so the
  // fallback is taken.
  const struct {
    std::string userDirs, folder;
    const char* reason;
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       "/home/t/Dokumente", "a translated folder"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs/t/\"\n", "/srv/docs/t", "an absolute folder"},
      {"# comment\n", "/home/t/Documents", "none named"},
      {"", "/home/t/Documents", "no file"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/t/Documents",
       "the home itself means no documents folder"},
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/t/Documents", "a relative path is no folder"},
  };
  // EXPECT_EQ goes on after a failure, so one run reports each failing row with its reason.
  for (const auto& c : cases) EXPECT_EQ(documentsFolder(c.userDirs, "/home/t"), c.folder) << c.reason;
}

}  // namespace
}  // namespace mrv
