// Where a new user's PDF files go by default: "Merivane" in the desktop's
// documents folder.
#pragma once

#include <string>

namespace mrv {

// The documents folder that the text of user-dirs.dirs names
// (XDG_DOCUMENTS_DIR="$HOME/Documents"), with $HOME as `home`; "~/Documents"
// as `home` says when it names none, or names the home itself (which the
// desktop writes when the user has no such folder).
std::string documentsFolder(const std::string& userDirs, const std::string& home);

// documentsFolder of the user's own file in the config folder
// (XDG_CONFIG_HOME, else ~/.config), and "Merivane" in it.
std::string defaultPdfFolder(const std::string& home, const std::string& configHome);

}  // namespace mrv
